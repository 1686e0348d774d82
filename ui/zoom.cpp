// SPDX-License-Identifier: MIT
// The Zoom commands.
#include "ui/zoom.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tarvex {

namespace {

// One notch of a common mouse wheel; a touchpad sends smaller turns, which
// add up to a step.
constexpr int kNotch = 120;

QFont Scaled(QFont font, int percent)
{
    // Scaled from the designed size each time, so that going up and down
    // again comes back to exactly that size.
    if (font.pixelSize() > 0) font.setPixelSize(std::max(1, (font.pixelSize() * percent + 50) / 100));
    else font.setPointSizeF(std::max<qreal>(1, font.pointSizeF() * percent / 100));
    return font;
}

// Where the wheel's events over a pane arrive: a scrolling pane's viewport.
QWidget* ViewportOf(QWidget* pane)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(pane)) return area->viewport();
    return pane;
}

}  // namespace

int TZoom::Larger(int percent)
{
    for (int level : kLevels)
        if (level > percent) return level;
    return kLevels.back();
}

int TZoom::Smaller(int percent)
{
    for (auto it = kLevels.rbegin(); it != kLevels.rend(); ++it)
        if (*it < percent) return *it;
    return kLevels.front();
}

int TZoom::Nearest(int percent)
{
    return *std::min_element(kLevels.begin(), kLevels.end(), [percent](int a, int b) {
        return std::abs(static_cast<long long>(a) - percent) < std::abs(static_cast<long long>(b) - percent);
    });
}

TZoom::TZoom(QAction* in, QAction* out, QAction* reset, QWidget* memo, QWidget* working, TWindowSettings settings)
    : QObject(working), FMemo(memo), FWorking(working), FMemoFont(memo->font()), FWorkingFont(working->font()),
      FSettings(std::move(settings))
{
    FPercent = Nearest(FSettings.Number(kKey, kDesigned));
    Apply();
    connect(in, &QAction::triggered, this, [this] { SetPercent(Larger(FPercent)); });
    connect(out, &QAction::triggered, this, [this] { SetPercent(Smaller(FPercent)); });
    connect(reset, &QAction::triggered, this, [this] { SetPercent(kDesigned); });
    for (QWidget* pane : {memo, working}) ViewportOf(pane)->installEventFilter(this);
}

void TZoom::AlsoOver(QWidget* pane)
{
    ViewportOf(pane)->installEventFilter(this);
}

void TZoom::SetPercent(int percent)
{
    percent = Nearest(percent);
    if (percent == FPercent) return;
    FPercent = percent;
    Apply();
    // A choice that cannot be kept still holds for this run.
    FSettings.SetNumber(kKey, FPercent);
}

void TZoom::Apply()
{
    // The steps pane measures its columns, marks and notes from its font,
    // so they all follow the text.
    FMemo->setFont(Scaled(FMemoFont, FPercent));
    FWorking->setFont(Scaled(FWorkingFont, FPercent));
}

bool TZoom::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Wheel) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
    FWheel += wheel->angleDelta().y();
    while (FWheel >= kNotch) {
        FWheel -= kNotch;
        SetPercent(Larger(FPercent));
    }
    while (FWheel <= -kNotch) {
        FWheel += kNotch;
        SetPercent(Smaller(FPercent));
    }
    // Taken here, so the pane does not scroll as well.
    return true;
}

}  // namespace tarvex
