// SPDX-License-Identifier: MIT
// How far a presentation of a working has gone: which lines are on show
// after each key, and what each line is (the working's own lines, then the
// reason of a failed calculation as a line of its own).
#pragma once

#include <QString>

#include <vector>

#include "ui/checkmark.h"
#include "ui/workinglines.h"

namespace tarvex {

// What a key or a click does in a presentation.
enum class TPresentMove { None, Next, Back, First, Last, Close };

// Right, Down, Space, Page Down (a presenter's remote) and Enter show the
// next line; Left, Up, Page Up and Backspace hide the last; Home goes back
// to the expression alone, End shows everything; Escape and F5 close.
TPresentMove PresentMoveOf(int key);

// The lines on show after move, from shown of total: never fewer than the
// expression alone (one line), never more than total.
qsizetype Revealed(qsizetype shown, qsizetype total, TPresentMove move);

// A working to present, with the reason of a failed calculation after its
// lines. Copying the working is cheap: its text is shared.
class TPresentSteps {
public:
    TPresentSteps() = default;
    TPresentSteps(TWorkingLines working, QString reason, bool explained);
    // A learner's checked working: each line after the expression with its
    // mark in front of it, and the checker's sentence under a wrong one.
    explicit TPresentSteps(TCheckedWorking checked);

    // The lines in all: the working's and the reason's.
    qsizetype Count() const;
    bool IsReason(qsizetype line) const { return !FChecked && line >= FWorking.LineCount(); }
    // The calculator's working; empty for a checked one.
    const TWorkingLines& Working() const { return FWorking; }
    bool Checked() const { return FChecked; }
    // A checked line's mark (none for the expression and for the
    // calculator's own working).
    TLineMark Mark(qsizetype line) const;
    // The columns of the longest line, a checked line's mark included.
    qsizetype LongestLine() const;
    // A checked line's text stands this many columns in, after its mark.
    static constexpr qsizetype kMarkColumns = 4;
    QString Text(qsizetype line) const;
    // The words under line when the steps are explained; none otherwise.
    QString Note(qsizetype line) const;
    // What a screen reader says when line comes on show: the line and its
    // words.
    QString Spoken(qsizetype line) const;

private:
    TWorkingLines FWorking;
    bool FChecked = false;
    QStringList FLines;  // a checked working's
    std::vector<TLineMark> FMarks;
    QString FReason;
    bool FExplained = false;
};

}  // namespace tarvex
