// SPDX-License-Identifier: MIT
// TSkinedObj: the per-control skin hook, its painters, and AttachSkins.
#include "skin/skinedobj.h"

#include "skin/paint.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>
#include <QRadioButton>
#include <QRegion>
#include <QScrollArea>
#include <QTextEdit>
#include <QWidget>

namespace tarvex {

namespace {

constexpr TColor kFrame = kMemoFrame;  // edit frame and check box rim too
constexpr TColor kDropDownFrame = 12632256;  // silver
constexpr TColor kDropDownHover = 16312016;
constexpr TColor kHoverRing = 3257087;       // check box and radio button
constexpr TColor kGreen = 41472;             // radio rim and dot, check mark

// With pen and brush as given: the outline drawn over everything the
// control painted beneath it.
void DrawCheckMark(QPainter& canvas, int x, int y)
{
    for (int i = 0; i < 3; ++i) {
        LineTo(canvas, x + 2, y - 5 - i, x + 4, y - 3 - i);
        LineTo(canvas, x + 4, y - 3 - i, x + 9, y - 8 - i);
    }
}

// Composite controls whose inner widgets are their own business: a hook goes
// on the control, not on its parts.
bool IsCompound(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) != nullptr || qobject_cast<const QComboBox*>(w) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(w) != nullptr || qobject_cast<const QLineEdit*>(w) != nullptr ||
           qobject_cast<const QAbstractButton*>(w) != nullptr;
}

void HookChildren(QWidget* parent, QWidget* form, const QImage* background, QList<TSkinedObj*>& skins)
{
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Separate windows (popups, dialogs) and Qt's own helper widgets are
        // not controls of this window.
        if (w == nullptr || w->isWindow() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        skins.append(new TSkinedObj(background, w, form));
        if (auto* area = qobject_cast<QScrollArea*>(w); area != nullptr && area->widget() != nullptr)
            HookChildren(area->widget(), form, background, skins);
        else if (!IsCompound(w))
            HookChildren(w, form, background, skins);
    }
}

}  // namespace

TSkinedObj::TSkinedObj(const QImage* bitmap, QWidget* control, QWidget* form)
    : FBitmap(bitmap), FControl(control), FForm(form), FKind(KindOf(control))
{
    if (FControl != nullptr) {
        FControl->installEventFilter(this);
        if (FKind != Kind::Other) FControl->update();
    }
}

TSkinedObj::~TSkinedObj()
{
    if (FControl == nullptr) return;
    FControl->removeEventFilter(this);
    // Without the hook the control's own look comes back at the next paint.
    if (FKind != Kind::Other) FControl->update();
}

TSkinedObj::Kind TSkinedObj::KindOf(const QWidget* control)
{
    // A memo is tested before an edit, as a memo is an edit too.
    if (qobject_cast<const QPlainTextEdit*>(control) != nullptr || qobject_cast<const QTextEdit*>(control) != nullptr)
        return Kind::Memo;
    if (qobject_cast<const QLineEdit*>(control) != nullptr) return Kind::Edit;
    if (qobject_cast<const QComboBox*>(control) != nullptr) return Kind::DropDown;
    if (qobject_cast<const QCheckBox*>(control) != nullptr) return Kind::CheckBox;
    if (qobject_cast<const QRadioButton*>(control) != nullptr) return Kind::RadioButton;
    return Kind::Other;
}

bool TSkinedObj::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FControl || FControl == nullptr) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter) FMouseIn = true;
    if (type == QEvent::Leave) FMouseIn = false;
    if (FKind == Kind::Other) return false;
    if (type == QEvent::Paint) {
        // The control paints first; the overlay goes on top while the paint
        // event, and with it the right to paint on the control, still lasts.
        static_cast<QObject*>(FControl.data())->event(event);
        Paint();
        return true;
    }
    if (IsTrigger(type, event)) RequestOverlay();
    return false;
}

bool TSkinedObj::IsTrigger(QEvent::Type type, const QEvent* event) const
{
    switch (type) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    case QEvent::MouseButtonDblClick:
        return (FKind == Kind::CheckBox || FKind == Kind::RadioButton) &&
               static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    default:
        return false;
    }
}

void TSkinedObj::RequestOverlay()
{
    QWidget* control = FControl;
    if (FKind == Kind::Memo) {
        // Only the frame ring: the memo's text area need not repaint for it.
        const QRect all = control->rect();
        control->update(QRegion(all).subtracted(QRegion(all.adjusted(1, 1, -1, -1))));
    } else {
        control->update();
    }
}

void TSkinedObj::Paint()
{
    QPainter canvas(FControl);
    switch (FKind) {
    case Kind::Memo: MemoProc(canvas); break;
    case Kind::DropDown: DropDownProc(canvas); break;
    case Kind::Edit: EditProc(canvas); break;
    case Kind::CheckBox: CheckBoxProc(canvas); break;
    case Kind::RadioButton: RadioButtonProc(canvas); break;
    case Kind::Other: break;
    }
}

void TSkinedObj::MemoProc(QPainter& canvas)
{
    canvas.setPen(ToQColor(FMouseIn ? kMemoHoverFrame : kFrame));
    RectOutline(canvas, GdiRect{0, 0, FControl->width(), FControl->height()});
}

void TSkinedObj::EditProc(QPainter& canvas)
{
    canvas.setPen(ToQColor(kFrame));
    RectOutline(canvas, GdiRect{0, 0, FControl->width(), FControl->height()});
}

void TSkinedObj::DropDownProc(QPainter& canvas)
{
    GdiRect r{0, 0, FControl->width(), FControl->height()};
    const int s = FControl->height() - 4;
    GdiRect b;
    b.Right = r.Right - 2;
    b.Top = r.Top + 2;
    b.Left = b.Right - s;
    b.Bottom = b.Top + s;
    canvas.setPen(ToQColor(kDropDownFrame));
    RectOutline(canvas, r);
    r = r.inflated(-1);
    canvas.setPen(Qt::white);
    RectOutline(canvas, r);
    if (b.Right > b.Left && b.Bottom > b.Top)
        canvas.fillRect(b.toQRect(), FMouseIn ? ToQColor(kDropDownHover) : QColor(Qt::white));
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(Qt::black);
    canvas.setBrush(Qt::black);
    canvas.drawPolygon(QPolygon({QPoint(b.Left + 8, b.Top + 10), QPoint(b.Left + 11, b.Top + 7),
                                 QPoint(b.Left + 5, b.Top + 7)}));
    canvas.restore();
}

QPoint TSkinedObj::GetFormOffset() const
{
    if (FForm == nullptr) return QPoint(0, 0);
    if (FForm->isAncestorOf(FControl)) return FControl->mapTo(FForm, QPoint(0, 0));
    // Outside the window's own chain: its place on the screen relative to the window.
    return FForm->mapFromGlobal(FControl->mapToGlobal(QPoint(0, 0)));
}

void TSkinedObj::DrawBackground(QPainter& canvas)
{
    // The face colour first, so that nothing of the control's own drawing
    // survives where the background bitmap does not reach.
    canvas.fillRect(FControl->rect(), FForm != nullptr ? FForm->palette().color(QPalette::Window)
                                                       : FControl->palette().color(QPalette::Window));
    if (FBitmap == nullptr || FBitmap->isNull()) return;
    const QPoint offset = GetFormOffset();
    canvas.drawImage(-offset.x(), -offset.y(), *FBitmap);
}

void TSkinedObj::CheckBoxProc(QPainter& canvas)
{
    auto* box = static_cast<QCheckBox*>(FControl.data());
    canvas.setFont(box->font());
    DrawBackground(canvas);
    GdiRect r{0, 0, box->width(), box->height()};
    r.Right = 13;
    r.Top += 2;
    r.Bottom -= 2;
    FilledRect(canvas, r, ToQColor(kFrame), Qt::white);
    if (FMouseIn) {
        canvas.setPen(ToQColor(kHoverRing));
        RectOutline(canvas, r.inflated(-1));
    }
    canvas.setPen(box->palette().color(QPalette::WindowText));
    canvas.drawText(QRect(r.Right + 5, r.Top - 1, qMax(0, box->width() - r.Right - 5), box->height()),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, box->text());
    canvas.setPen(ToQColor(kGreen));
    if (box->checkState() == Qt::Checked) DrawCheckMark(canvas, r.Left + 1, r.Bottom - 1);
}

void TSkinedObj::RadioButtonProc(QPainter& canvas)
{
    auto* radio = static_cast<QRadioButton*>(FControl.data());
    canvas.setFont(radio->font());
    DrawBackground(canvas);
    GdiRect r{0, 0, radio->width(), radio->height()};
    r.Right = 11;
    r.Top += 3;
    r.Bottom -= 3;
    Ellipse(canvas, r, ToQColor(kGreen), Qt::white);
    if (FMouseIn) Ellipse(canvas, r.inflated(-1), ToQColor(kHoverRing), QColor());
    canvas.setPen(radio->palette().color(QPalette::WindowText));
    canvas.drawText(QRect(r.Right + 5, r.Top - 1, qMax(0, radio->width() - r.Right - 5), radio->height()),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, radio->text());
    if (radio->isChecked()) Ellipse(canvas, r.inflated(-3), ToQColor(kGreen), ToQColor(kGreen));
}

void AttachSkins(QWidget* form, const QImage* background, QList<TSkinedObj*>& skins, bool attach)
{
    // Hooks come off last first, undoing the attachment in reverse.
    while (!skins.isEmpty()) delete skins.takeLast();
    if (attach && form != nullptr) HookChildren(form, form, background, skins);
}

}  // namespace tarvex
