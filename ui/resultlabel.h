// TResultLabel: the result of the last calculation, in a label whose text the
// mouse and the keyboard can select. A result too wide for the room before
// the collapse button is cut short with "…", and the whole of it is the
// label's tooltip.
#pragma once

#include <QLabel>
#include <QString>

class QContextMenuEvent;
class QKeyEvent;

namespace tarvex {

class TResultLabel : public QLabel {
    Q_OBJECT

public:
    // A result can be a typed number of millions of digits. The label lays
    // out no more than it can ever show, and its tooltip shows no more than
    // a person reads: each gives the beginning of a longer result and "…".
    static constexpr qsizetype kLongestLaidOut = 256;
    static constexpr qsizetype kLongestTooltip = 4096;

    explicit TResultLabel(QWidget* parent);

    // Shows text, cut short if it is wider than the room.
    void SetResult(const QString& text);
    // Shows note (a short word on what the program is doing) in place of
    // the result, which stays the label's result for Copy and comes back at
    // the next SetResult.
    void ShowNote(const QString& note);
    // The whole result, however it is shown.
    QString Result() const { return FResult; }
    bool IsCutShort() const { return !FNote && text() != FResult; }

    // The width the label may take, from its left edge.
    void SetRoom(int width);

    // What a copy of the selection puts on the clipboard: the selected text,
    // with a selected "…" standing for the rest of the result; with nothing
    // selected, the whole result.
    QString SelectionToCopy() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CopySelection();
    void Relayout();

    QString FResult;
    int FRoom = 0;
    bool FNote = false;
};

}  // namespace tarvex
