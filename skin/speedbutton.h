// TExSpeedButton: a flat button that paints its own gradient face and lets
// its owner take over the face or the caption.
#pragma once

#include "skin/paint.h"

#include <QAbstractButton>
#include <QString>
#include <functional>

namespace tarvex {

class TExSpeedButton;

// Sender, the canvas being painted, the mouse-press flag, the pointer-over
// flag, StatusDown, and the rectangle to draw in.
using TExSpdDrawEvent = std::function<void(TExSpeedButton* Sender, QPainter& Canvas, bool MouseDown,
                                           bool MouseIn, bool Down, GdiRect DrawRect)>;

class TExSpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit TExSpeedButton(QWidget* parent = nullptr);
    ~TExSpeedButton() override;

    TColor FrameColorTop() const { return FFrameColorTop; }
    TColor FrameColorBottom() const { return FFrameColorBottom; }
    TColor SelColorTop() const { return FSelColorTop; }
    TColor SelColorBottom() const { return FSelColorBottom; }
    TColor ClientColorTop() const { return FClientColorTop; }
    TColor ClientColorBottom() const { return FClientColorBottom; }
    bool RoundCorner() const { return FRoundCorner; }
    bool Trans() const { return FTrans; }
    bool StatusDown() const { return FStatusDown; }
    QString Caption() const { return FCaption; }

    // Every setter repaints at once, even when the value is unchanged;
    // setStatusDown repaints only when the value changes.
    void setFrameColorTop(TColor value);
    void setFrameColorBottom(TColor value);
    void setSelColorTop(TColor value);
    void setSelColorBottom(TColor value);
    void setClientColorTop(TColor value);
    void setClientColorBottom(TColor value);
    void setRoundCorner(bool value);
    void setTrans(bool value);
    void setStatusDown(bool value);
    void setCaption(const QString& value);

    // The colour set, font and flags that every button of the program's
    // windows carries.
    void applyStandardLook();

    // The caption colour of the normal and hover looks.
    QColor fontColor() const;
    void setFontColor(const QColor& color);

    QSize sizeHint() const override;

    // True from a press of any mouse button on the button until its release.
    bool MouseDown() const { return FMouseDown; }
    // True while the pointer is over the button.
    bool MouseIn() const { return FMouseIn; }

    // OnDraw replaces the whole face and the caption; OnDrawText replaces
    // only the caption.
    TExSpdDrawEvent OnDraw;
    TExSpdDrawEvent OnDrawText;

signals:
    // Emitted on every click, after StatusDown has been set.
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void InternalClick();
    void PaintOpaque(QPainter& canvas);
    // The hover or selected look inside r, if either applies; r becomes the
    // caption rectangle of the look drawn.
    void PaintLook(QPainter& canvas, GdiRect& r, QColor& captionColor);
    void PaintCaption(QPainter& canvas, GdiRect r, const QColor& captionColor);
    // The style's focus frame while the button has the keyboard focus.
    void PaintFocus(QPainter& canvas);
    bool Hovered() const;
    bool Selected() const;

    TColor FFrameColorTop = 0;
    TColor FSelColorTop = 0;
    TColor FClientColorBottom = 0;
    bool FRoundCorner = false;
    TColor FSelColorBottom = 0;
    TColor FClientColorTop = 0;
    TColor FFrameColorBottom = 0;
    bool FStatusDown = false;
    bool FTrans = false;
    QString FCaption;
    bool FMouseDown = false;
    bool FMouseIn = false;
};

}  // namespace tarvex
