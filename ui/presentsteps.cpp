// SPDX-License-Identifier: MIT
// A presentation's lines and the keys that move through them.
#include "ui/presentsteps.h"

#include <algorithm>
#include <utility>

namespace tarvex {

namespace {

struct KeyMove {
    int key;
    TPresentMove move;
};

const KeyMove kKeys[] = {
    {Qt::Key_Right, TPresentMove::Next},    {Qt::Key_Down, TPresentMove::Next},
    {Qt::Key_Space, TPresentMove::Next},    {Qt::Key_PageDown, TPresentMove::Next},
    {Qt::Key_Return, TPresentMove::Next},   {Qt::Key_Enter, TPresentMove::Next},
    {Qt::Key_Left, TPresentMove::Back},     {Qt::Key_Up, TPresentMove::Back},
    {Qt::Key_PageUp, TPresentMove::Back},   {Qt::Key_Backspace, TPresentMove::Back},
    {Qt::Key_Home, TPresentMove::First},    {Qt::Key_End, TPresentMove::Last},
    {Qt::Key_Escape, TPresentMove::Close},  {Qt::Key_F5, TPresentMove::Close},
};

// A screen reader says this much of a line at most; a line can run to
// millions of characters.
constexpr qsizetype kLongestSpokenStep = 1000;

QString Shortened(const QString& text)
{
    return text.size() > kLongestSpokenStep ? text.left(kLongestSpokenStep) + QChar(0x2026) : text;
}

}  // namespace

TPresentMove PresentMoveOf(int key)
{
    for (const KeyMove& row : kKeys)
        if (row.key == key) return row.move;
    return TPresentMove::None;
}

qsizetype Revealed(qsizetype shown, qsizetype total, TPresentMove move)
{
    if (total <= 0) return 0;
    switch (move) {
    case TPresentMove::Next: shown += 1; break;
    case TPresentMove::Back: shown -= 1; break;
    case TPresentMove::First: shown = 1; break;
    case TPresentMove::Last: shown = total; break;
    case TPresentMove::None:
    case TPresentMove::Close: break;
    }
    return std::clamp<qsizetype>(shown, 1, total);
}

TPresentSteps::TPresentSteps(TWorkingLines working, QString reason, bool explained)
    : FWorking(std::move(working)), FReason(std::move(reason)), FExplained(explained)
{
}

TPresentSteps::TPresentSteps(TCheckedWorking checked)
    : FChecked(true), FLines(std::move(checked.lines)), FMarks(std::move(checked.marks))
{
    FMarks.resize(static_cast<std::size_t>(FLines.size()));
}

qsizetype TPresentSteps::Count() const
{
    if (FChecked) return FLines.size();
    return FWorking.LineCount() + (FReason.isEmpty() ? 0 : 1);
}

TLineMark TPresentSteps::Mark(qsizetype line) const
{
    if (!FChecked || line < 0 || line >= FLines.size()) return {};
    return FMarks[static_cast<std::size_t>(line)];
}

qsizetype TPresentSteps::LongestLine() const
{
    if (!FChecked) return FWorking.LongestLine();
    qsizetype longest = 0;
    for (const QString& line : FLines) longest = std::max(longest, line.size());
    return longest + kMarkColumns;
}

QString TPresentSteps::Text(qsizetype line) const
{
    if (line < 0 || line >= Count()) return {};
    if (FChecked) return FLines.at(line);
    return IsReason(line) ? FReason : FWorking.LineText(line);
}

QString TPresentSteps::Note(qsizetype line) const
{
    // What is wrong with a line is said under it; the other marks speak
    // for themselves.
    if (FChecked) return Mark(line).Wrong() ? Mark(line).sentence : QString();
    if (!FExplained || line < 0 || IsReason(line)) return {};
    return FWorking.Notes().Note(line);
}

QString TPresentSteps::Spoken(qsizetype line) const
{
    if (FChecked) {
        const QString text = Shortened(Text(line).trimmed());
        const QString mark = SpokenMark(Mark(line));
        return mark.isEmpty() ? text : text + QStringLiteral(". ") + Shortened(mark);
    }
    // Only the beginning of a line of millions of characters is made into
    // text; the first line's indent only lines it up with the steps under it.
    const QString whole = IsReason(line) ? FReason : FWorking.LineText(line, 0, kLongestSpokenStep + 1);
    const QString text = Shortened(whole.trimmed());
    // The words are said after the line, as they stand under it, whether
    // they are on show or not: a listener has no tip to hover over.
    const QString words = IsReason(line) ? QString() : Shortened(FWorking.Notes().Note(line));
    return words.isEmpty() ? text : text + QStringLiteral(". ") + words;
}

}  // namespace tarvex
