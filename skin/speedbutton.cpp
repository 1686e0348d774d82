// TExSpeedButton: the gradient faces, the looks' order of precedence, and the
// click that latches StatusDown.
#include "skin/speedbutton.h"

#include "skin/fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tarvex {

namespace {

// The standard colour set of the program's title-bar buttons.
constexpr TColor kFrameTop = 15257536;
constexpr TColor kFrameBottom = 15254441;
constexpr TColor kSelTop = 12096117;
constexpr TColor kSelBottom = 8810592;
constexpr TColor kClientTop = 16115422;
constexpr TColor kClientBottom = 16578289;
constexpr TColor kStandardFontColor = 7101517;

}  // namespace

TExSpeedButton::TExSpeedButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    resize(23, 22);
    connect(this, &QAbstractButton::clicked, this, &TExSpeedButton::InternalClick);
}

TExSpeedButton::~TExSpeedButton() = default;

void TExSpeedButton::setFrameColorTop(TColor value) { FFrameColorTop = value; repaint(); }
void TExSpeedButton::setFrameColorBottom(TColor value) { FFrameColorBottom = value; repaint(); }
void TExSpeedButton::setSelColorTop(TColor value) { FSelColorTop = value; repaint(); }
void TExSpeedButton::setSelColorBottom(TColor value) { FSelColorBottom = value; repaint(); }
void TExSpeedButton::setClientColorTop(TColor value) { FClientColorTop = value; repaint(); }
void TExSpeedButton::setClientColorBottom(TColor value) { FClientColorBottom = value; repaint(); }
void TExSpeedButton::setRoundCorner(bool value) { FRoundCorner = value; repaint(); }
void TExSpeedButton::setTrans(bool value) { FTrans = value; repaint(); }
void TExSpeedButton::setCaption(const QString& value) { FCaption = value; repaint(); }

void TExSpeedButton::setStatusDown(bool value)
{
    if (value == FStatusDown) return;
    FStatusDown = value;
    repaint();
}

void TExSpeedButton::applyStandardLook()
{
    setFrameColorTop(kFrameTop);
    setFrameColorBottom(kFrameBottom);
    setSelColorTop(kSelTop);
    setSelColorBottom(kSelBottom);
    setClientColorTop(kClientTop);
    setClientColorBottom(kClientBottom);
    setFont(SkinFont(QStringLiteral("Tahoma"), 12));
    setFontColor(ToQColor(kStandardFontColor));
    setCursor(Qt::PointingHandCursor);
    setRoundCorner(false);
    setStatusDown(false);
}

QColor TExSpeedButton::fontColor() const { return palette().color(QPalette::ButtonText); }

void TExSpeedButton::setFontColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, color);
    setPalette(p);
}

void TExSpeedButton::InternalClick()
{
    // Latched without a repaint: the selected look shows at the next paint and
    // stays until the owner clears StatusDown.
    FStatusDown = true;
    emit OnClick();
}

bool TExSpeedButton::Hovered() const { return FMouseIn && !isDown() && !FStatusDown; }

bool TExSpeedButton::Selected() const { return (FMouseIn && isDown()) || FStatusDown; }

QSize TExSpeedButton::sizeHint() const
{
    // The size a new button gets, widened to fit its caption.
    const int captionWidth = fontMetrics().horizontalAdvance(QString(FCaption).remove(QLatin1Char('&')));
    return QSize(qMax(23, captionWidth + 8), qMax(22, fontMetrics().height() + 6));
}

void TExSpeedButton::paintEvent(QPaintEvent*)
{
    // A disabled button keeps the flat base look: nothing of its own, no caption.
    if (!isEnabled()) return;
    QPainter canvas(this);
    GdiRect r{0, 0, width(), height()};
    if (OnDraw) {
        OnDraw(this, canvas, FMouseDown, FMouseIn, FStatusDown, r);
    } else if (!FTrans) {
        PaintOpaque(canvas);
    } else {
        canvas.setFont(font());
        QColor captionColor = fontColor();
        PaintLook(canvas, r, captionColor);
        PaintCaption(canvas, r, captionColor);
    }
    PaintFocus(canvas);
}

void TExSpeedButton::PaintFocus(QPainter& canvas)
{
    // Over whatever face was drawn, so that a button that took the focus
    // shows it even when its owner draws the face; the style decides, as for
    // every other control, whether the focus came from the keyboard and how
    // the frame looks.
    if (!hasFocus()) return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &canvas, this);
}

void TExSpeedButton::PaintOpaque(QPainter& canvas)
{
    GdiRect r{0, 0, width(), height()};
    canvas.setFont(font());
    QColor captionColor = fontColor();
    FillGradient(canvas, r, FFrameColorTop, FFrameColorBottom);
    r = {1, 1, width() - 1, height() - 2};
    FillGradient(canvas, r, FClientColorTop, FClientColorBottom);
    canvas.setPen(Qt::white);
    r.Bottom += 1;
    RectOutline(canvas, r);
    PaintLook(canvas, r, captionColor);
    PaintCaption(canvas, r, captionColor);
}

void TExSpeedButton::PaintLook(QPainter& canvas, GdiRect& r, QColor& captionColor)
{
    if (Hovered()) {
        if (FRoundCorner) {
            // The corner pixels stay unpainted, which rounds the face.
            canvas.setPen(ToQColor(FFrameColorTop));
            HLine(canvas, r.Left + 1, r.Right - 1, r.Top);
            r.Top += 1;
            r.Bottom -= 2;
            const TColor last = FillGradient(canvas, r, FFrameColorTop, FFrameColorBottom);
            canvas.setPen(ToQColor(last));
            HLine(canvas, r.Left + 1, r.Right - 1, r.Bottom + 1);
            r.Left += 1;
            r.Right -= 1;
        } else {
            FillGradient(canvas, r, FFrameColorTop, FFrameColorBottom);
            r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 2};
        }
        FillGradient(canvas, r, FClientColorTop, FClientColorBottom);
        canvas.setPen(Qt::white);
        r.Bottom += 1;
        RectOutline(canvas, r);
    } else if (Selected()) {
        captionColor = Qt::white;
        if (FRoundCorner) {
            canvas.setPen(ToQColor(FSelColorTop));
            HLine(canvas, r.Left + 1, r.Right - 1, r.Top);
            r.Top += 1;
            r.Bottom -= 2;
            FillGradient(canvas, r, FSelColorTop, FSelColorBottom);
            canvas.setPen(ToQColor(FSelColorBottom));
            HLine(canvas, r.Left + 1, r.Right - 1, r.Bottom + 1);
        } else {
            FillGradient(canvas, r, FSelColorTop, FSelColorBottom);
        }
    }
}

void TExSpeedButton::PaintCaption(QPainter& canvas, GdiRect r, const QColor& captionColor)
{
    canvas.setPen(captionColor);
    if (OnDrawText) {
        OnDrawText(this, canvas, FMouseDown, FMouseIn, FStatusDown, r);
        return;
    }
    if (FCaption.isEmpty() || r.Right <= r.Left || r.Bottom <= r.Top) return;
    // A single '&' underlines the next character and "&&" shows one '&'.
    canvas.drawText(r.toQRect(), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, FCaption);
}

void TExSpeedButton::mousePressEvent(QMouseEvent* event)
{
    FMouseDown = true;
    QAbstractButton::mousePressEvent(event);
    // Every button's press belongs to the button, as on a control of its
    // own; it must not reach the window below and start a move or a popup.
    event->accept();
}

void TExSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    FMouseDown = false;
    // The click handlers run inside the base handling and may close, or even
    // delete, what holds the button.
    const QPointer<TExSpeedButton> self(this);
    QAbstractButton::mouseReleaseEvent(event);
    event->accept();
    if (self != nullptr) update();
}

void TExSpeedButton::enterEvent(QEnterEvent* event)
{
    FMouseIn = true;
    QAbstractButton::enterEvent(event);
    update();
}

void TExSpeedButton::leaveEvent(QEvent* event)
{
    FMouseIn = false;
    QAbstractButton::leaveEvent(event);
    update();
}

}  // namespace tarvex
