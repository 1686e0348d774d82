// SPDX-License-Identifier: MIT
// TWorkingView: the steps pane. It shows a calculation's working one line
// per step, never wrapped, and lays out only the lines and columns in view,
// so a working of millions of characters scrolls as easily as a short one.
// Lines can be selected with the mouse or the keyboard and copied.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>
#include <QString>

#include "ui/workinglines.h"

class QMenu;
class QPainter;

namespace tarvex {

class TWorkingView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TWorkingView(QWidget* parent = nullptr);

    // Shows working in place of what the pane held, scrolled to its start.
    void SetWorking(TWorkingLines working);
    void Clear() { SetWorking({}); }
    const TWorkingLines& Working() const { return FLines; }

    // The whole working, each line followed by its line break.
    QString Text() const { return FLines.Text(); }
    qsizetype LineCount() const { return FLines.LineCount(); }

    QString SelectedText() const;
    bool HasSelection() const { return FAnchor != FCaret; }
    void SelectAll();
    // Puts the selection on the clipboard; nothing happens without one.
    void Copy() const;

    // The first line in view.
    qsizetype TopLine() const;

    // The caret and the other end of the selection as places in Text(), and
    // the selection set from two such places: what assistive technology
    // reads and moves. Offsets past the text are held to its ends.
    qsizetype CaretOffset() const { return OffsetOf(FCaret); }
    qsizetype AnchorOffset() const { return OffsetOf(FAnchor); }
    void SetSelection(qsizetype anchor, qsizetype caret);
    // Where the character at offset stands on the viewport, and the offset
    // nearest a point of the viewport.
    QRect CharacterRect(qsizetype offset) const;
    qsizetype OffsetAt(QPoint viewportPos) const { return OffsetOf(SpotAt(viewportPos)); }
    // Scrolls the character at offset into view.
    void ShowOffset(qsizetype offset) { EnsureVisible(SpotOf(offset)); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    // A place in the working: a line and a column (the gap before that
    // column's character).
    struct Spot {
        qsizetype line = 0;
        qsizetype column = 0;
        friend auto operator<=>(const Spot&, const Spot&) = default;
    };

    qsizetype OffsetOf(Spot spot) const { return FLines.LineStart(spot.line) + spot.column; }
    Spot SpotOf(qsizetype offset) const;
    // Tells assistive technology where the caret and the selection are.
    void NotifyCaret();
    void UpdateScrollBars();
    void UpdateMetrics();
    Spot SpotAt(QPoint viewportPos) const;
    // Where the gap before column stands, across the viewport, for the
    // horizontal scroll position in view.
    qreal ColumnX(qsizetype column) const;
    // Draws columns [from, to) of line at their places, given the baseline.
    void DrawColumns(QPainter& painter, qsizetype line, qsizetype from, qsizetype to, qreal baseline) const;
    void MoveCaret(Spot to, bool extend);
    void EnsureVisible(Spot spot);
    QMenu* MakeContextMenu();
    void PaintRing();

    TWorkingLines FLines;
    Spot FAnchor;
    Spot FCaret;
    int FLineHeight = 1;
    int FAscent = 0;
    // The face's advance, unrounded: a column is this wide. Rounding it
    // would move every mark a fraction of a pixel further off its
    // character at each column, a whole character by column 30.
    qreal FAdvance = 1;
    bool FMouseIn = false;
};

}  // namespace tarvex
