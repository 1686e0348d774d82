// SPDX-License-Identifier: MIT
// The working's lines.
#include "ui/workinglines.h"

#include <algorithm>
#include <limits>

namespace tarvex {

namespace {

// Keeps a working as one byte array plus two parallel vectors, the start and the marks of each
// line, which grow together in NoteLine. Append builds it line by line with marks, SetText in one
// go without them. Readers find a line through its start and clip columns to its length, so a mark
// too wide for the line shortens or comes out empty. Columns are clamped to 32 bits when stored,
// so a huge one cannot wrap round to a small one.
std::uint32_t Column(qsizetype column)
{
    return static_cast<std::uint32_t>(
        std::clamp<qsizetype>(column, 0, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

void TWorkingLines::NoteLine(qsizetype start, qsizetype length)
{
    FStarts.push_back(start);
    FMarks.emplace_back();
    FLongest = std::max(FLongest, length);
}

void TWorkingLines::Append(std::string_view line, TColumns value, TColumns replaced)
{
    // This has to precede NoteLine, while back() is still the line before; the first line has
    // none, so its replaced part is dropped.
    if (!replaced.Empty() && !FMarks.empty()) {
        FMarks.back().nextFrom = Column(replaced.from);
        FMarks.back().nextTo = Column(replaced.to);
    }
    // FText.size() is the new line's start only until the text is appended. After "12+3" and its
    // break, the next line starts at 5.
    NoteLine(FText.size(), static_cast<qsizetype>(line.size()));
    FMarks.back().valueFrom = Column(value.from);
    FMarks.back().valueTo = Column(value.to);
    FText.append(line.data(), static_cast<qsizetype>(line.size()));
    FText.append('\n');
}

void TWorkingLines::SetText(std::string_view text)
{
    Clear();
    FText = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    qsizetype start = 0;
    const qsizetype size = FText.size();
    // "a\nb" and "a\nb\n" both give two lines, at 0 and 2: after a final break start equals size
    // and the loop ends. Empty text gives no lines.
    while (start < size) {
        qsizetype end = FText.indexOf('\n', start);
        if (end < 0) end = size;
        NoteLine(start, end - start);
        start = end + 1;
    }
}

void TWorkingLines::Clear()
{
    FText.clear();
    FStarts.clear();
    FMarks.clear();
    FFailed = {};
    FNotes.Clear();
    FLongest = 0;
}

std::string_view TWorkingLines::Line(qsizetype i) const
{
    if (i < 0 || i >= LineCount()) return {};
    const qsizetype start = FStarts[static_cast<std::size_t>(i)];
    qsizetype end = i + 1 < LineCount() ? FStarts[static_cast<std::size_t>(i + 1)] : FText.size();
    // The last line may lack a break, so it is checked for. The view returned points into FText
    // and lasts only until the text changes.
    if (end > start && FText.at(end - 1) == '\n') --end;
    return std::string_view(FText.constData() + start, static_cast<std::size_t>(end - start));
}

QString TWorkingLines::LineText(qsizetype i, qsizetype from, qsizetype to) const
{
    const std::string_view line = Line(i);
    const qsizetype length = static_cast<qsizetype>(line.size());
    if (to < 0 || to > length) to = length;
    from = std::clamp<qsizetype>(from, 0, to);
    return QString::fromLatin1(line.data() + from, to - from);
}

TColumns TWorkingLines::Clipped(qsizetype i, std::uint32_t from, std::uint32_t to) const
{
    const qsizetype length = LineLength(i);
    const qsizetype end = std::min<qsizetype>(to, length);
    // On a line of 5 columns, marks 3..9 become 3..5, and 7..9 become 5..5, which is empty.
    return TColumns{std::min<qsizetype>(from, end), end};
}

TColumns TWorkingLines::Value(qsizetype i) const
{
    if (i < 0 || i >= LineCount()) return {};
    const Marks& m = FMarks[static_cast<std::size_t>(i)];
    return Clipped(i, m.valueFrom, m.valueTo);
}

TColumns TWorkingLines::Next(qsizetype i) const
{
    if (i < 0 || i >= LineCount()) return {};
    const Marks& m = FMarks[static_cast<std::size_t>(i)];
    return Clipped(i, m.nextFrom, m.nextTo);
}

void TWorkingLines::MarkFailure(TColumns failed)
{
    FFailed = failed;
}

TColumns TWorkingLines::Failed(qsizetype i) const
{
    if (i != LineCount() - 1 || FFailed.Empty()) return {};
    return Clipped(i, Column(FFailed.from), Column(FFailed.to));
}

qsizetype TWorkingLines::LineStart(qsizetype i) const
{
    if (i < 0) return 0;
    if (i >= LineCount()) return FText.size();
    return FStarts[static_cast<std::size_t>(i)];
}

qsizetype TWorkingLines::LineAt(qsizetype offset) const
{
    // The last line that starts at or before offset.
    const auto after = std::upper_bound(FStarts.begin(), FStarts.end(), offset);
    return std::max<qsizetype>(0, static_cast<qsizetype>(after - FStarts.begin()) - 1);
}

QString TWorkingLines::Slice(qsizetype from, qsizetype to) const
{
    to = std::clamp<qsizetype>(to, 0, FText.size());
    from = std::clamp<qsizetype>(from, 0, to);
    return QString::fromLatin1(FText.constData() + from, to - from);
}

}  // namespace tarvex
