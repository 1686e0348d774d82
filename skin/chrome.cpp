// SPDX-License-Identifier: MIT
// Window chrome shared by the skinned windows: moving by the surface, the
// popup, and the title-bar glyphs.
#include "skin/chrome.h"

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace tarvex {

namespace {

constexpr TColor kGlyphColor = 9465157;

}  // namespace

TFormMouseDown::TFormMouseDown(QWidget* window, QMenu* popup) : QObject(window), FWindow(window), FPopup(popup) {}

void TFormMouseDown::attach(QWidget* w)
{
    if (w == nullptr || FAttached.contains(w)) return;
    w->installEventFilter(this);
    FAttached.append(w);
}

void TFormMouseDown::detach(QWidget* w)
{
    if (w == nullptr) return;
    w->removeEventFilter(this);
    FAttached.removeAll(w);
}

bool TFormMouseDown::eventFilter(QObject* watched, QEvent* event)
{
    auto* source = qobject_cast<QWidget*>(watched);
    if (source == nullptr || FWindow == nullptr) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (FFollowing) return true;  // a second button during a move changes nothing
        // Qt passes a press that a control ignores on to its parent; only
        // presses on the attached widgets' own surface count.
        if (QWidget* hit = source->childAt(mouse->position().toPoint()); hit != nullptr && !FAttached.contains(hit))
            return false;
        if (mouse->button() != Qt::LeftButton && FPopup != nullptr) {
            FPopup->popup(QCursor::pos());
        } else {
            StartMove(source, mouse->button(), mouse->globalPosition());
        }
        event->accept();
        return true;
    }
    case QEvent::MouseMove:
        if (!FFollowing || source != FSource) return false;
        FWindow->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - FGrabOffset);
        return true;
    case QEvent::MouseButtonRelease:
        if (!FFollowing || source != FSource) return false;
        if (static_cast<QMouseEvent*>(event)->button() == FButton) FFollowing = false;
        return true;
    default:
        return false;
    }
}

void TFormMouseDown::StartMove(QWidget* source, Qt::MouseButton button, QPointF globalPos)
{
    // X11 window managers run a system move on the first button only, so other
    // buttons follow the pointer here; Wayland takes any button, and offers
    // no other way to move a window.
    const bool systemMove = button == Qt::LeftButton || QGuiApplication::platformName() == QLatin1String("wayland");
    QWindow* handle = FWindow->windowHandle();
    if (systemMove && handle != nullptr && handle->startSystemMove()) return;
    FFollowing = true;
    FSource = source;
    FButton = button;
    FGrabOffset = globalPos.toPoint() - FWindow->pos();
}

void btnCloseDraw(TExSpeedButton* Sender, QPainter& Canvas, bool, bool MouseIn, bool, GdiRect)
{
    if (Sender == nullptr) return;
    const int m = MouseIn ? 1 : 0;
    const int w = Sender->width();
    const int h = Sender->height();
    // Each stroke is two pixels wide: the line and its neighbour to the
    // outside, which keeps the cross symmetric.
    Canvas.save();
    Canvas.setPen(ToQColor(kGlyphColor));
    LineTo(Canvas, 2, 2 + m, w - 2, h - 2 + m);
    LineTo(Canvas, 3, 2 + m, w - 1, h - 2 + m);
    LineTo(Canvas, w - 2, 2 + m, 2, h - 2 + m);
    LineTo(Canvas, w - 3, 2 + m, 1, h - 2 + m);
    Canvas.restore();
}

void btnMinDraw(TExSpeedButton* Sender, QPainter& Canvas, bool, bool MouseIn, bool, GdiRect)
{
    if (Sender == nullptr) return;
    const int m = MouseIn ? 1 : 0;
    const int w = Sender->width();
    // Placed from the button's own height and its top in the window, so the
    // bar sits low in the title-bar button: row 6 for a 12-high button at 8.
    const int y = (Sender->height() - Sender->y()) / 2 + 4 + m;
    Canvas.save();
    Canvas.setPen(ToQColor(kGlyphColor));
    HLine(Canvas, 2, w - 2, y);
    HLine(Canvas, 2, w - 2, y + 1);
    Canvas.restore();
}

void btnMinClick(QWidget* window)
{
    if (window != nullptr) window->showMinimized();
}

void btnCloseClick(QWidget* window)
{
    if (window == nullptr) return;
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

}  // namespace tarvex
