// SPDX-License-Identifier: MIT
// TExPaintPanel: a plain panel that lets its owner draw over it after it has
// painted itself.
#pragma once

#include "skin/paint.h"

#include <QColor>
#include <QFrame>
#include <functional>

namespace tarvex {

class TExPaintPanel : public QFrame {
    Q_OBJECT

public:
    explicit TExPaintPanel(QWidget* parent = nullptr);

    // The panel's background colour; the window's face colour until set.
    QColor Color() const { return FColor; }
    void setColor(TColor color);
    void setColor(const QColor& color);

    // The surface being painted, valid only while OnPaint runs.
    QPainter* Canvas() const { return FCanvas; }

    // Called once per paint, after the panel's own painting and before its
    // child controls paint.
    std::function<void(TExPaintPanel* Sender)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FColor;
    QPainter* FCanvas = nullptr;
};

}  // namespace tarvex
