// SPDX-License-Identifier: MIT
// TWorkingView: the steps pane. It shows a calculation's working one line
// per step, never wrapped, and lays out only the lines and columns in view,
// so a working of millions of characters scrolls as easily as a short one.
// Lines can be selected with the mouse or the keyboard and copied. With the
// steps explained, the words on each step stand in a row of their own under
// its line, smaller and grey, and are scrolled, selected, copied and read
// with the lines; without, they show when the pointer rests on the line.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "ui/workinglines.h"
#include "ui/workingrows.h"

class QAction;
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

    // Shows the notes under the lines, or takes them away; the lines, the
    // selection and the line at the top stay.
    void SetExplained(bool explained);
    bool Explained() const { return FExplained; }
    // The rows on show: the lines, and the notes when explained.
    TWorkingRows Rows() const { return {FLines, FExplained}; }
    // A command offered in the pane's context menu, after its own.
    void AddCommand(QAction* action) { FCommands.append(action); }

    // The whole text on show, each row followed by its line break.
    QString Text() const { return Rows().Slice(0, Rows().Chars()); }
    qsizetype LineCount() const { return FLines.LineCount(); }

    QString SelectedText() const;
    bool HasSelection() const { return FAnchor != FCaret; }
    void SelectAll();
    // Puts the selection on the clipboard; nothing happens without one.
    void Copy() const;

    // The first row in view.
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
    bool viewportEvent(QEvent* event) override;

private:
    // A place in the pane: a row and a column (the gap before that column's
    // character).
    struct Spot {
        qsizetype line = 0;  // the row
        qsizetype column = 0;
        friend auto operator<=>(const Spot&, const Spot&) = default;
    };

    qsizetype OffsetOf(Spot spot) const { return Rows().Start(spot.line) + spot.column; }
    Spot SpotOf(qsizetype offset) const;
    // Tells assistive technology where the caret and the selection are.
    void NotifyCaret();
    void UpdateScrollBars();
    void UpdateMetrics();
    Spot SpotAt(QPoint viewportPos) const;
    // Where the gap before column stands, across the viewport, for the
    // horizontal scroll position in view.
    qreal ColumnX(qsizetype column) const;
    // Draws text, a column advance wide a character, from x on, given the
    // baseline, in the painter's font.
    void DrawRun(QPainter& painter, const QString& text, qreal x, qreal advance, qreal baseline) const;
    // Where the gap before a note's column stands across the viewport, and
    // where a spot's of either kind.
    qreal NoteLeft() const;
    qreal NoteX(qsizetype column) const;
    qreal SpotX(Spot spot) const;
    void DrawNote(QPainter& painter, qsizetype row, int y, TColumns selected) const;
    // The words on the line under pos, as a tip, when they are not on show.
    void ShowNoteTip(QPoint pos, QPoint globalPos);
    void MoveCaret(Spot to, bool extend);
    void EnsureVisible(Spot spot);
    QMenu* MakeContextMenu();
    void PaintRing();

    TWorkingLines FLines;
    bool FExplained = false;
    QFont FNoteFont;
    QList<QAction*> FCommands;
    Spot FAnchor;
    Spot FCaret;
    int FLineHeight = 1;
    int FAscent = 0;
    // The face's advance, unrounded: a column is this wide. Rounding it
    // would move every mark a fraction of a pixel further off its
    // character at each column, a whole character by column 30.
    qreal FAdvance = 1;
    qreal FNoteAdvance = 1;  // the same in the notes' smaller face
    bool FMouseIn = false;
};

}  // namespace tarvex
