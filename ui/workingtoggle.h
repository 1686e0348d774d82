// SPDX-License-Identifier: MIT
// TWorkingToggle: the result row's two buttons that hide the steps pane and
// bring it back, one showing at a time, with the window's height following.
// What the pane holds may change (the working, or a sheet in its place):
// the one it holds when a button is pressed is hidden or shown.
#pragma once

#include <QObject>
#include <functional>

class QToolButton;
class QWidget;

namespace tarvex {

class TWorkingToggle : public QObject {
public:
    // collapse shows while the pane does, expand while it is hidden; pane
    // gives what the pane holds now; setHeight makes the window that high.
    TWorkingToggle(QToolButton* collapse, QToolButton* expand, std::function<QWidget*()> pane,
                   std::function<void(int)> setHeight);

    void Collapse();
    void Expand();

private:
    QToolButton* FCollapse;
    QToolButton* FExpand;
    std::function<QWidget*()> FPane;
    std::function<void(int)> FSetHeight;
};

}  // namespace tarvex
