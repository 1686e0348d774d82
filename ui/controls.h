// Factories for the window's plain controls: flat speed buttons, sunken
// separators, labels and the two memos.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QToolButton;
class QWidget;

namespace tarvex {

// A flat button that never takes the keyboard focus, so the memo keeps its
// caret and selection while the button is used.
QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QRect& geometry);

// A two-pixel sunken line between groups of keys on a strip.
QFrame* MakeSeparator(QWidget* strip, const char* name, int left);

// A label sized to its text, in font, with its top left at position.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, QPoint position);

// Names and places a memo, in a one-pixel ring and the fixed-pitch face.
void PlaceMemo(QFrame* memo, const char* name, const QRect& geometry);

}  // namespace tarvex
