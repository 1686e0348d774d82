// The steps pane: the working of the last calculation, one line per step,
// read-only, never wrapped.
#pragma once

#include <QRect>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace tarvex {

QPlainTextEdit* MakeWorkingView(QWidget* parent, const QRect& geometry);

// Shows text, replacing what the pane held.
void ShowWorking(QPlainTextEdit* view, const QString& text);

}  // namespace tarvex
