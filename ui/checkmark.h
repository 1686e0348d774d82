// SPDX-License-Identifier: MIT
// TLineMark: what the Check My Working sheet shows beside one line of a
// learner's working: nothing (the expression, a blank line), a line still
// being checked, or the checker's verdict with its sentence. The same mark
// stands in the sheet's margin, in a presentation and in what a screen
// reader says of the line.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "engine/checkline.h"

namespace tarvex {

struct TLineMark {
    enum class State : unsigned char { None, Pending, Judged };
    State state = State::None;
    Verdict verdict = Verdict::Equal;
    std::size_t skipped = 0;  // Steps: the reductions beyond the first
    QString sentence;         // what the checker says of the line
    QString value;            // the line's value as Tarvex writes it
    bool complete = false;    // the line is a single value

    bool Wrong() const { return state == State::Judged && verdict == Verdict::Wrong; }
    friend bool operator==(const TLineMark&, const TLineMark&) = default;
};

// The lines of a checked working with text, and their marks (none for the
// expression), as a presentation shows them.
struct TCheckedWorking {
    QStringList lines;
    std::vector<TLineMark> marks;
};

// The judged mark of a line, with its sentence in the installed language.
TLineMark MarkOf(const LineCheck& check);

// The mark's sign: "✓" for a step, "✓3" for three steps in one line, "≈"
// for an equal value, "✗" for a wrong line, "…" while the line is being
// checked; empty for no mark.
QString MarkSign(const TLineMark& mark);
// Green for steps, amber for an equal value, red for a wrong line, grey
// while checking.
QColor MarkColour(const TLineMark& mark);
// What a screen reader says of the mark after the line's text: "Wrong: 8 +
// 5 is 13, not 12", "One correct step", "Not checked yet".
QString SpokenMark(const TLineMark& mark);

}  // namespace tarvex
