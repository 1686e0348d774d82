// SPDX-License-Identifier: MIT
// TSkinedObj: a hook on one control that lets the control do all its own work
// and then paints the skin's frame or face over it.
#pragma once

#include <QImage>
#include <QList>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include "skin/paint.h"

class QPainter;
class QWidget;

namespace tarvex {

// The one-pixel ring the skin gives a memo, and the blue it turns while the
// pointer is in; a control that should look like a memo draws the same.
inline constexpr TColor kMemoFrame = 14205355;
inline constexpr TColor kMemoHoverFrame = 12572159;

class TSkinedObj : public QObject {
    Q_OBJECT

public:
    enum class Kind { Other, Memo, Edit, DropDown, CheckBox, RadioButton };

    // bitmap is the window's background, kept alive and in place by the window.
    TSkinedObj(const QImage* bitmap, QWidget* control, QWidget* form);
    ~TSkinedObj() override;

    bool MouseIn() const { return FMouseIn; }
    QWidget* control() const { return FControl; }
    Kind kind() const { return FKind; }

    static Kind KindOf(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MemoProc(QPainter& canvas);
    void DropDownProc(QPainter& canvas);
    void EditProc(QPainter& canvas);
    void CheckBoxProc(QPainter& canvas);
    void RadioButtonProc(QPainter& canvas);
    void Paint();
    bool IsTrigger(QEvent::Type type, const QEvent* event) const;
    void RequestOverlay();
    QPoint GetFormOffset() const;
    void DrawBackground(QPainter& canvas);

    const QImage* FBitmap;
    bool FMouseIn = false;
    QPointer<QWidget> FControl;
    QPointer<QWidget> FForm;
    Kind FKind;
};

// attach true: one hook per control of form, in creation order; false: every
// hook removed and deleted, last first, leaving skins empty.
void AttachSkins(QWidget* form, const QImage* background, QList<TSkinedObj*>& skins, bool attach);

}  // namespace tarvex
