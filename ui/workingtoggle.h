// SPDX-License-Identifier: MIT
// TWorkingToggle: the result row's two buttons that hide the steps pane and
// bring it back, one showing at a time, with the window's height following.
#pragma once

#include <QObject>
#include <functional>

class QToolButton;
class QWidget;

namespace tarvex {

class TWorkingToggle : public QObject {
public:
    // collapse shows while the pane does, expand while it is hidden;
    // setHeight makes the window that high.
    TWorkingToggle(QToolButton* collapse, QToolButton* expand, QWidget* working, std::function<void(int)> setHeight);

    void Collapse();
    void Expand();

private:
    QToolButton* FCollapse;
    QToolButton* FExpand;
    QWidget* FWorking;
    std::function<void(int)> FSetHeight;
};

}  // namespace tarvex
