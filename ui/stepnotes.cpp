// SPDX-License-Identifier: MIT
// The notes under a working's lines.
#include "ui/stepnotes.h"

#include <algorithm>

namespace tarvex {

void TStepNotes::Add(qsizetype line, const QString& note)
{
    if (note.isEmpty() || line < 0) return;
    // Its own line break comes with every note.
    const qsizetype chars = note.size() + 1;
    if (chars > FLongestChars) {
        FLongestChars = chars;
        FLongest = line;
    }
    if (line == 0) {
        FFirst = note.toUtf8();
        FFirstChars = chars;
        return;
    }
    // Keeps FNotes strictly ascending, as the binary searches need; a second note for a line is
    // dropped.
    if (!FNotes.empty() && line <= FNotes.back().line) return;
    FText += note.toUtf8();
    FNotes.push_back({line, FText.size(), (FNotes.empty() ? 0 : FNotes.back().chars) + chars});
}

void TStepNotes::Clear()
{
    *this = TStepNotes();
}

// The pointer holds only until the next Add or Clear, which can move or drop the entries.
const TStepNotes::Entry* TStepNotes::Find(qsizetype line) const
{
    const auto at = std::lower_bound(FNotes.begin(), FNotes.end(), line,
                                     [](const Entry& e, qsizetype l) { return e.line < l; });
    return at != FNotes.end() && at->line == line ? &*at : nullptr;
}

// The entry must be the element inside FNotes, not a copy, since its address leads to the one
// before it.
qsizetype TStepNotes::Begin(const Entry& entry) const
{
    return &entry == FNotes.data() ? 0 : (&entry - 1)->end;
}

bool TStepNotes::Has(qsizetype line) const
{
    return line == 0 ? !FFirst.isEmpty() : Find(line) != nullptr;
}

QString TStepNotes::Note(qsizetype line) const
{
    if (line == 0) return QString::fromUtf8(FFirst);
    const Entry* entry = Find(line);
    if (entry == nullptr) return {};
    const qsizetype begin = Begin(*entry);
    return QString::fromUtf8(FText.constData() + begin, entry->end - begin);
}

qsizetype TStepNotes::CountBefore(qsizetype line) const
{
    if (line <= 0) return 0;
    const auto at = std::lower_bound(FNotes.begin(), FNotes.end(), line,
                                     [](const Entry& e, qsizetype l) { return e.line < l; });
    return (FFirst.isEmpty() ? 0 : 1) + static_cast<qsizetype>(at - FNotes.begin());
}

qsizetype TStepNotes::CharsBefore(qsizetype line) const
{
    if (line <= 0) return 0;
    const auto at = std::lower_bound(FNotes.begin(), FNotes.end(), line,
                                     [](const Entry& e, qsizetype l) { return e.line < l; });
    // The entry just before already holds the sum, so nothing is added up here.
    return FFirstChars + (at == FNotes.begin() ? 0 : (at - 1)->chars);
}

qsizetype TStepNotes::Chars() const
{
    return FFirstChars + (FNotes.empty() ? 0 : FNotes.back().chars);
}

QString TStepNotes::Longest() const
{
    return FLongest < 0 ? QString() : Note(FLongest);
}

}  // namespace tarvex
