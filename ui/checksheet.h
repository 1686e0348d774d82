// SPDX-License-Identifier: MIT
// TCheckSheet: the sheet of Check My Working. The learner's working is typed
// into it a line at a time under the expression, its first line; each line
// gets its mark in a margin at its left (✓ a step, ✓3 three steps in one
// line, ≈ the same value, ✗ wrong) as soon as the checker has judged it
// against the line above. Checking runs on a thread of its own a moment
// after the last key, so typing never waits for it, and a line whose text
// and line above are unchanged keeps its mark. Blank lines are passed over:
// a line is judged against the nearest line with text above it. A working
// whose last line is a single value is held against the expression's
// result: that line's sentence says whether the working ends with it.
#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/checkmark.h"
#include "ui/checkrunner.h"

class QAction;
class QTimer;

namespace tarvex {

class TCheckSheet : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TCheckSheet(QWidget* parent = nullptr);

    // Starts a fresh sheet: expression on the first line, the caret on the
    // empty line under it.
    void Begin(const QString& expression);
    // The sheet's first line with text: the expression the working is for.
    QString Expression() const;

    qsizetype LineCount() const { return blockCount(); }
    QString LineText(qsizetype line) const;
    TLineMark Mark(qsizetype line) const;
    // The marks of the lines with text after the expression, in order.
    QList<TLineMark> Marks() const;
    // A check is waiting for the keys to rest, or running.
    bool Checking() const;
    // The line the caret is on, and what the checker says of it (empty for
    // the expression, a line not checked yet, or a blank line other than
    // one under the working's last line, which says how the working ends).
    qsizetype CaretLine() const { return textCursor().blockNumber(); }
    QString CaretSentence() const;
    // What the checker says of the working's end once its last line is a
    // single value: "The working ends with 9, but the result is 7", or that
    // it ends with the result; empty before.
    QString EndSentence() const;
    // What the checker says of line: its mark's sentence, and for the last
    // line with text the end sentence with it (after a wrong line's mistake,
    // before the words of a correct one).
    QString Sentence(qsizetype line) const;
    // What a screen reader says of line's verdict ("Wrong: 8 + 5 is 13, not
    // 12", with the end sentence on the last line), and of the line: its
    // text, then its verdict.
    QString SpokenVerdict(qsizetype line) const;
    QString SpokenLine(qsizetype line) const;
    // Where line's mark is drawn in the margin, in the margin's
    // coordinates; empty for a line out of view.
    QRect MarkRect(qsizetype line) const;
    QWidget* Margin() const { return FMargin; }
    TCheckedWorking Checked() const;

    // A command offered in the sheet's context menu, after its own.
    void AddCommand(QAction* action) { FCommands.append(action); }

    // Checks what is waiting at once rather than after the keys rest.
    void CheckNow();

signals:
    // The sentence of the caret's line changed: the caret went to another
    // line, or its line was judged.
    void caretSentenceChanged(const QString& sentence);
    // A batch of lines was judged, or every line has been.
    void marksChanged();
    void checkDone();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class TCheckMargin;
    void Edited(int position, int removed, int added);
    void StartCheck();
    void Apply(const QList<TCheckVerdict>& verdicts);
    // The last line with text after the expression; -1 for none.
    qsizetype LastLine() const;
    void UpdateMargin();
    int MarginWidth() const;
    void PaintMargin(QPainter& painter, const QRect& area) const;
    // The mark's box for a block laid out at top, in the margin.
    QRectF MarkBox(qreal top) const;
    void CaretMoved();

    QWidget* FMargin;
    QList<QAction*> FCommands;
    TCheckRunner* FRunner;
    QTimer* FRest;
    char FSeparator;
    // The expression's result, as Tarvex writes it, and the expression it
    // is for; the expression whose result the runner was asked for.
    QString FResult;
    QString FResultFor;
    QString FAskedFor;
    qsizetype FShownLine = -1;  // the line whose sentence is on show
    QString FShownSentence;
};

}  // namespace tarvex
