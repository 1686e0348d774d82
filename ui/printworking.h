// SPDX-License-Identifier: MIT
// The Print Working command: Qt's print preview of the working's pages, from
// which its print dialog chooses the printer and prints.
#pragma once

class QWidget;

namespace tarvex {

struct TExportedWorking;

// Modal over window; nothing happens for an empty working.
void PrintWorking(QWidget* window, const TExportedWorking& working);

}  // namespace tarvex
