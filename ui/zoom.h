// SPDX-License-Identifier: MIT
// TZoom: the Zoom commands: the expression's and the working's text from
// 50 % to 400 % of its designed size, by keys, by the menu and by the wheel
// with Ctrl held over either pane, remembered across runs. The window keeps
// its size; the panes scroll over the larger text.
#pragma once

#include <QFont>
#include <QObject>
#include <array>

#include "ui/windowsettings.h"

class QAction;
class QWidget;

namespace tarvex {

class TZoom : public QObject {
public:
    // The sizes offered, as browsers and office programs offer them: small
    // steps near the designed size, larger ones far from it.
    static constexpr std::array kLevels{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
    static constexpr int kDesigned = 100;
    // The level after percent, up or down, held to the ends; a percent
    // between two levels goes to the next level its way.
    static int Larger(int percent);
    static int Smaller(int percent);
    // The level nearest percent, for a value read back from the settings
    // file, where anyone may have written anything.
    static int Nearest(int percent);

    // Sets both panes from the settings, and runs in, out and reset from
    // then on; the wheel with Ctrl held over either pane zooms too.
    TZoom(QAction* in, QAction* out, QAction* reset, QWidget* memo, QWidget* working, TWindowSettings settings);

    // The wheel with Ctrl held over pane zooms as well; pane follows the
    // steps pane's font itself.
    void AlsoOver(QWidget* pane);

    int Percent() const { return FPercent; }
    // Shows both panes at level percent (made a level) and keeps it.
    void SetPercent(int percent);

    static inline const QString kKey = QStringLiteral("Working/Zoom");

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QWidget* FMemo;
    QWidget* FWorking;
    QFont FMemoFont;  // each pane's designed font
    QFont FWorkingFont;
    TWindowSettings FSettings;
    int FPercent = kDesigned;
    int FWheel = 0;  // the wheel's turn not yet taken as a step
};

}  // namespace tarvex
