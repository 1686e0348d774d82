// SPDX-License-Identifier: MIT
// Hiding the steps pane and bringing it back.
#include "ui/workingtoggle.h"

#include <QToolButton>
#include <utility>

namespace tarvex {

namespace {

// After the steps pane comes back the window is this high, 27 pixels more
// than at start, with background showing below the pane.
constexpr int kExpandedHeight = 588;

}  // namespace

TWorkingToggle::TWorkingToggle(QToolButton* collapse, QToolButton* expand, std::function<QWidget*()> pane,
                               std::function<void(int)> setHeight)
    : QObject(collapse), FCollapse(collapse), FExpand(expand), FPane(std::move(pane)), FSetHeight(std::move(setHeight))
{
    connect(collapse, &QToolButton::clicked, this, &TWorkingToggle::Collapse);
    connect(expand, &QToolButton::clicked, this, &TWorkingToggle::Expand);
}

void TWorkingToggle::Collapse()
{
    // Pressed from the keyboard, the button hands the focus to its partner,
    // which takes its place, rather than losing it to the next control.
    const bool focused = FCollapse->hasFocus();
    FPane()->hide();
    FCollapse->hide();
    FExpand->show();
    if (focused) FExpand->setFocus(Qt::OtherFocusReason);
    // The result row becomes the window's last row.
    FSetHeight(FCollapse->y() + FCollapse->height() + 1);
}

void TWorkingToggle::Expand()
{
    const bool focused = FExpand->hasFocus();
    FPane()->show();
    FExpand->hide();
    FCollapse->show();
    if (focused) FCollapse->setFocus(Qt::OtherFocusReason);
    FSetHeight(kExpandedHeight);
}

}  // namespace tarvex
