// SPDX-License-Identifier: MIT
// The Copy Working commands: the working on the clipboard, as plain text
// beside an HTML version with the window's colours (what a word processor or
// a mail takes), or as the source text of Markdown, LaTeX or HTML.
#pragma once

#include "bridge/workingexport.h"

namespace tarvex {

struct TExportedWorking;

// Plain text as tarvex-cli prints it, and HTML; nothing happens for an
// empty working.
void CopyWorking(const TExportedWorking& working);
// The working's source text in format.
void CopyWorkingAs(const TExportedWorking& working, ExportFormat format);

}  // namespace tarvex
