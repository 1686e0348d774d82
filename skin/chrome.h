// SPDX-License-Identifier: MIT
// The skinned windows' chrome: dragging by the surface, the popup on the other
// mouse buttons, and the title-bar buttons' glyphs and commands.
#pragma once

#include "skin/speedbutton.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QMenu;
class QWidget;

namespace tarvex {

// The mouse-press handling shared by a window and the controls whose presses
// act like the window's surface. A left press moves the window; any other
// button opens the popup at the pointer, or moves the window too when there
// is no popup.
class TFormMouseDown : public QObject {
    Q_OBJECT

public:
    TFormMouseDown(QWidget* window, QMenu* popup);

    // Routes w's mouse presses here; the window itself is attached the same way.
    void attach(QWidget* w);
    void detach(QWidget* w);

    // True while the window follows the pointer without the window manager's help.
    bool following() const { return FFollowing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartMove(QWidget* source, Qt::MouseButton button, QPointF globalPos);

    QList<QPointer<QWidget>> FAttached;
    QPointer<QWidget> FWindow;
    QPointer<QMenu> FPopup;
    QPointer<QWidget> FSource;
    bool FFollowing = false;
    Qt::MouseButton FButton = Qt::NoButton;
    QPoint FGrabOffset;
};

// Glyph painters for the title-bar buttons' OnDraw; the glyph sits one pixel
// lower while the pointer is over the button.
void btnCloseDraw(TExSpeedButton* Sender, QPainter& Canvas, bool MouseDown, bool MouseIn, bool Down,
                  GdiRect DrawRect);
void btnMinDraw(TExSpeedButton* Sender, QPainter& Canvas, bool MouseDown, bool MouseIn, bool Down,
                GdiRect DrawRect);

void btnMinClick(QWidget* window);
// A dialog ends its modal display with the cancel result; any other window closes.
void btnCloseClick(QWidget* window);

}  // namespace tarvex
