// SPDX-License-Identifier: MIT
// Pointer events sent straight to a widget, shared by the skin tests.
#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tarvex::test {

inline void Enter(QWidget* w, QPointF at = QPointF(2, 2))
{
    QEnterEvent enter(at, w->mapToGlobal(at), w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &enter);
}

inline void Leave(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
}

// A press at local, a drag by delta (in screen coordinates) and a release.
inline void Drag(QWidget* w, Qt::MouseButton button, QPoint local, QPoint delta)
{
    const QPointF global = w->mapToGlobal(QPointF(local));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), global, button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(local + delta), global + QPointF(delta), Qt::NoButton, button,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local + delta), global + QPointF(delta), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

}  // namespace tarvex::test
