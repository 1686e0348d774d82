// SPDX-License-Identifier: MIT
// The commands that act on the window as a whole.
#include "ui/windowcommands.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include "skin/about.h"
#include "tarvex_config.h"

namespace tarvex {

void SetStaysOnTop(QWidget* window, bool onTop)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    QWindow* handle = window->windowHandle();
    if (handle == nullptr) {
        window->setWindowFlags(flags);
        return;
    }
    // Setting the widget's flags would destroy the native window and make a
    // new one (a new id, a flash, the place lost under a window manager);
    // telling the existing window changes only its stacking.
    window->overrideWindowFlags(flags);
    handle->setFlags(flags);
}

void OpenHomePage()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral(TARVEX_HOMEPAGE)));
}

void ShowAbout(QWidget* window)
{
    TFmAbout about(window);
    about.exec();
    // Window managers hand the keyboard back to the window a dialog belonged
    // to; without one it would go nowhere and the window's keys stop working.
    window->activateWindow();
}

}  // namespace tarvex
