// The window-level commands: collapsing and expanding the steps pane, stay
// on top, the home page, the about box and exit.
#include <QAction>
#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include "skin/about.h"
#include "skin/background.h"
#include "tarvex_config.h"
#include "ui/mainwindow.h"
#include "ui/workingview.h"

namespace tarvex {

namespace {

// After the steps pane comes back the window is this high, 27 pixels more
// than at start, with background showing below the pane.
constexpr int kExpandedHeight = 588;

}  // namespace

void TFmTarvex::SetClientHeight(int height)
{
    setFixedSize(width(), height);
    BuildBackground(FBackground, size(), FrameRings::OuterAndInner);
    update();
}

void TFmTarvex::btnToggleClick()
{
    // Pressed from the keyboard, the button hands the focus to its partner,
    // which takes its place, rather than losing it to the next control.
    const bool focused = btnToggle->hasFocus();
    mmoRet->hide();
    btnToggle->hide();
    btnToggle2->show();
    if (focused) btnToggle2->setFocus(Qt::OtherFocusReason);
    // The result row becomes the window's last row.
    SetClientHeight(btnToggle->y() + btnToggle->height() + 1);
}

void TFmTarvex::btnToggle2Click()
{
    const bool focused = btnToggle2->hasFocus();
    mmoRet->show();
    btnToggle2->hide();
    btnToggle->show();
    if (focused) btnToggle->setFocus(Qt::OtherFocusReason);
    SetClientHeight(kExpandedHeight);
}

void TFmTarvex::actStayTopExecute()
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, actStayTop->isChecked());
    QWindow* handle = windowHandle();
    if (handle == nullptr) {
        setWindowFlags(flags);
        return;
    }
    // Setting the widget's flags would destroy the native window and make a
    // new one (a new id, a flash, the place lost under a window manager);
    // telling the existing window changes only its stacking.
    overrideWindowFlags(flags);
    handle->setFlags(flags);
}

void TFmTarvex::actGotoWebExecute()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral(TARVEX_HOMEPAGE)));
}

void TFmTarvex::actAboutExecute()
{
    TFmAbout about(this);
    about.exec();
    // Window managers hand the keyboard back to the window a dialog belonged
    // to; without one it would go nowhere and the window's keys stop working.
    activateWindow();
}

void TFmTarvex::actExitExecute()
{
    close();
}

}  // namespace tarvex
