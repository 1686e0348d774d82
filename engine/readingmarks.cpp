// SPDX-License-Identifier: MIT
// Each step marks what the reading shows at its positions: the brackets it
// opens and closes, its name spaced or its call's name, the characters it
// hides. The part it consumed stays "open" (inside no other yet) until the
// next part around it takes it; that part finds it at the start of its
// operand, past any signs, and decides whether its brackets go.
#include "engine/readingmarks.h"

#include <algorithm>

#include "engine/logtext.h"
#include "engine/op.h"

namespace tarvex {
namespace {

constexpr uint32_t kNone = UINT32_MAX;

bool IsSign(char c) { return c == '-' || c == '+'; }

enum : uint16_t {
    kName = 1u << 0,       // an operator's name starts here: shown with blanks
    kHidden = 1u << 1,     // not shown: a name's other characters, a pair's brackets
    kCall = 1u << 2,       // a call starts here: its name and "(" are shown first
    kWrapsLeft = 1u << 3,  // at a name: its signed left operand is closed first
    kWrapsRight = 1u << 4, // at a name: its signed right operand is opened after it
    kSpaced = 1u << 5,     // at a name: a blank before it, for its left operand
    kStarts = 1u << 6,     // a part starts here
    kOpenStart = 1u << 7,  // the outermost part starting here is inside no other yet
    kOpenEnd = 1u << 8,    // the outermost part ending here is inside no other yet
    kFilled = 1u << 9,     // a pair holding one part whose brackets go when the pair's place needs none
    kFilledByPair = 1u << 10,  // that part is a pair too
    kKind = 3u << 11,      // the kind of the outermost part starting here:
    kIsOperator = 1u << 11,    // its brackets are its own, or
    kIsPair = 2u << 11,        // those of the part it fills, or
    kIsCall = 3u << 11,        // it keeps its brackets wherever it stands
    // The brackets opening and closing before the character, while they
    // are few: opens + 2 * closes for at most one opening and two closing,
    // which is what all but a few positions of a long text ever hold; or
    // kFar, the counts kept in FCounts instead.
    kFew = 7u << 13,
};
constexpr unsigned kFewShift = 13;
constexpr uint16_t kFar = 7;
constexpr uint32_t kFewOpens = 1, kFewCloses = 2;

constexpr unsigned kOpens = 0;
constexpr unsigned kCloses = 4;
constexpr uint8_t kMany = 15;

uint16_t FewOf(uint16_t flags) { return static_cast<uint16_t>(flags >> kFewShift); }
uint32_t FewCount(uint16_t few, unsigned shift) { return shift == kOpens ? few % 2 : few / 2; }
constexpr std::size_t kKept = 4096;
// The size of the parts a sink is handed.
constexpr std::size_t kPart = 64 * 1024;

}  // namespace

void ReadingMarks::Reset(std::string_view text, char argSeparator)
{
    Clear();
    FText = text;
    FArgSeparator = argSeparator;
    FSize = text.size();
    FCounts.Reset(FSize + 1);
    FFlags.Reset(FSize + 1);
    FSeparators.Reset(FSize / 64 + 1);
}

bool ReadingMarks::SeparatorAt(uint32_t x) const
{
    return FText[x] == FArgSeparator && ((FSeparators.Get(x / 64) >> (x % 64)) & 1u) != 0;
}

void ReadingMarks::Clear()
{
    // A short text's marks stay for the next one's.
    if (FSize > kKept) {
        FCounts.Release();
        FFlags.Release();
        FSeparators.Release();
    }
    // What only odd texts need is given back when it was needed.
    if (!FMoreOpens.empty()) FMoreOpens = {};
    if (!FMoreCloses.empty()) FMoreCloses = {};
    if (!FEntries.empty()) FEntries = {};
    if (FSilenced.capacity() != 0) std::vector<Silenced>().swap(FSilenced);
    FText = {};
    FSize = 0;
    FParts = FOutermost = 0;
    FLost = false;
}

uint32_t ReadingMarks::Count(const std::unordered_map<uint32_t, uint32_t>& more, uint32_t x, unsigned shift) const
{
    const uint16_t few = FewOf(FFlags.Get(x));
    if (few != kFar) return FewCount(few, shift);
    const auto n = static_cast<uint8_t>((FCounts.Get(x) >> shift) & 15u);
    if (n != kMany) return n;
    const auto it = more.find(x);
    return it == more.end() ? kMany : it->second;
}

void ReadingMarks::Add(std::unordered_map<uint32_t, uint32_t>& more, uint32_t x, unsigned shift)
{
    uint16_t& flags = FFlags.At(x);
    const uint16_t few = FewOf(flags);
    if (few != kFar) {
        uint32_t opens = FewCount(few, kOpens), closes = FewCount(few, kCloses);
        const uint8_t before = static_cast<uint8_t>(opens | (closes << kCloses));
        (shift == kOpens ? opens : closes) += 1;
        if (opens <= kFewOpens && closes <= kFewCloses) {
            flags = static_cast<uint16_t>((flags & ~kFew) | ((opens + 2 * closes) << kFewShift));
            return;
        }
        // Too many for the flags: the counts move to a byte of their own.
        flags = static_cast<uint16_t>(flags | kFew);
        FCounts.At(x) = before;
    }
    uint8_t& counts = FCounts.At(x);
    const auto n = static_cast<uint8_t>((counts >> shift) & 15u);
    if (n == kMany) {
        ++more[x];
    } else if (n + 1 == kMany) {
        more[x] = kMany;
        counts = static_cast<uint8_t>(counts | (kMany << shift));
    } else {
        counts = static_cast<uint8_t>(counts + (1u << shift));
    }
}

void ReadingMarks::Remove(std::unordered_map<uint32_t, uint32_t>& more, uint32_t x, unsigned shift)
{
    const uint16_t few = FewOf(FFlags.Get(x));
    if (few != kFar) {
        uint32_t opens = FewCount(few, kOpens), closes = FewCount(few, kCloses);
        uint32_t& n = shift == kOpens ? opens : closes;
        if (n == 0) {
            FLost = true;
            return;
        }
        --n;
        uint16_t& flags = FFlags.At(x);
        flags = static_cast<uint16_t>((flags & ~kFew) | ((opens + 2 * closes) << kFewShift));
        return;
    }
    const auto n = static_cast<uint8_t>((FCounts.Get(x) >> shift) & 15u);
    if (n == 0) {
        FLost = true;
    } else if (n != kMany) {
        FCounts.At(x) = static_cast<uint8_t>(FCounts.At(x) - (1u << shift));
    } else if (--more[x] + 1 == kMany) {
        more.erase(x);
        FCounts.At(x) = static_cast<uint8_t>(FCounts.At(x) - (1u << shift));
    }
}

uint32_t ReadingMarks::Take(uint32_t a, uint32_t b)
{
    // Before the part only signs stand, characters of no part: the first
    // open start is the part's own.
    uint32_t x = a;
    while (x < b && !(FFlags.Get(x) & kOpenStart)) ++x;
    if (x == b) return kNone;
    if (!(FFlags.Get(b - 1) & kOpenEnd)) {
        FLost = true;
        return kNone;
    }
    FFlags.At(x) &= static_cast<uint16_t>(~kOpenStart);
    FFlags.At(b - 1) &= static_cast<uint16_t>(~kOpenEnd);
    --FOutermost;
    return x;
}

void ReadingMarks::Bare(uint32_t from, uint32_t to)
{
    const uint16_t kind = FFlags.Get(from) & kKind;
    if (kind == kIsPair) {
        // Down the pairs that each fill the one around them, to the part
        // whose brackets they are.
        while (true) {
            const uint16_t f = FFlags.Get(from);
            if (!(f & kFilled)) return;
            ++from;
            --to;
            if (!(f & kFilledByPair)) break;
        }
    } else if (kind != kIsOperator) {
        return;
    }
    Remove(FMoreOpens, from, kOpens);
    Remove(FMoreCloses, to, kCloses);
}

void ReadingMarks::Open(uint32_t from, uint32_t to, uint16_t kind)
{
    uint16_t& start = FFlags.At(from);
    start = static_cast<uint16_t>((start & ~kKind) | kind | kStarts | kOpenStart);
    FFlags.At(to - 1) |= kOpenEnd;
    ++FOutermost;
    ++FParts;
}

const TOp* ReadingMarks::FirstAt(uint32_t x) const
{
    const auto c = static_cast<unsigned char>(FText[x]);
    if (FTable.AlwaysAt[c] >= 0) return &FTable.Ops[static_cast<std::size_t>(FTable.AlwaysAt[c])];
    for (int k : FTable.ByFirst[c]) {
        const TOp& op = FTable.Ops[static_cast<std::size_t>(k)];
        if (FText.compare(x, op.Spelled.size(), op.Spelled) == 0) return &op;
    }
    return nullptr;
}

const TOp& ReadingMarks::EntryAt(uint32_t x) const
{
    if (!FEntries.empty()) {
        const auto it = FEntries.find(x);
        if (it != FEntries.end()) return *it->second;
    }
    // Note kept aside every entry that is not the first spelled here.
    return *FirstAt(x);
}

void ReadingMarks::Note(uint32_t x, const TOp& op)
{
    if (FirstAt(x) != &op) FEntries[x] = &op;
}

void ReadingMarks::Operator(uint32_t from, uint32_t to, uint32_t at, const TOp& op, bool prefix)
{
    const auto length = static_cast<uint32_t>(op.Spelled.size());
    if (FLost || from >= to || at < from || at + length > to || to > FSize || length == 0 || length > UINT8_MAX) {
        FLost = true;
        return;
    }
    Take(from, at);
    Take(at + length, to);
    if (FLost) return;
    Note(at, op);
    // The left side a prefix drops hides the brackets its parts opened at
    // its start: all those recorded there so far, the parts around it come
    // later.
    if (prefix && from < at) FSilenced.push_back({from, at, Count(FMoreOpens, from, kOpens)});
    Add(FMoreOpens, from, kOpens);
    Add(FMoreCloses, to, kCloses);
    // A signed operand that is no part is bracketed: (-3) ^ 2.
    uint16_t& name = FFlags.At(at);
    if (!prefix && from < at) {
        name |= kSpaced;
        if (IsSign(FText[from]) && !(FFlags.Get(from) & kStarts)) {
            name |= kWrapsLeft;
            Add(FMoreOpens, from, kOpens);
        }
    }
    const uint32_t right = at + length;
    if (right < to && IsSign(FText[right]) && !(FFlags.Get(right) & kStarts)) {
        name |= kWrapsRight;
        Add(FMoreCloses, to, kCloses);
    }
    name |= kName;
    for (uint32_t x = at + 1; x < right; ++x) FFlags.At(x) |= kHidden;
    Open(from, to, kIsOperator);
}

void ReadingMarks::Argument(uint32_t start, uint32_t end, bool separated)
{
    if (FLost || start > end || end > FSize) {
        FLost = true;
        return;
    }
    // A part that is the whole argument needs no brackets.
    const uint32_t part = Take(start, end);
    if (part == start) Bare(start, end);
    if (separated && end < FSize) FSeparators.At(end / 64) |= uint64_t{1} << (end % 64);
}

void ReadingMarks::Call(uint32_t from, uint32_t to, const TOp& fn)
{
    const auto length = static_cast<uint32_t>(fn.Spelled.size());
    if (FLost || from >= to || to > FSize || from + length + 1 >= to || length == 0 || length > UINT8_MAX) {
        FLost = true;
        return;
    }
    Note(from, fn);
    FFlags.At(from) |= kCall;
    for (uint32_t x = from; x <= from + length; ++x) FFlags.At(x) |= kHidden;
    FFlags.At(to - 1) |= kHidden;
    Add(FMoreCloses, to, kCloses);
    Open(from, to, kIsCall);
}

void ReadingMarks::Pair(uint32_t from, uint32_t to)
{
    if (FLost || to < from + 2 || to > FSize) {
        FLost = true;
        return;
    }
    // The pair is read through: what fills it needs brackets only when the
    // pair's place does.
    const uint32_t part = Take(from + 1, to - 1);
    if (FLost) return;
    if (part == from + 1) {
        const uint16_t kind = FFlags.Get(part) & kKind;
        if (kind == kIsOperator) FFlags.At(from) |= kFilled;
        else if (kind == kIsPair && (FFlags.Get(part) & kFilled)) FFlags.At(from) |= kFilled | kFilledByPair;
    }
    FFlags.At(from) |= kHidden;
    FFlags.At(to - 1) |= kHidden;
    Open(from, to, kIsPair);
}

void ReadingMarks::End()
{
    // The whole text needs no brackets around it.
    if (FOutermost == 1 && FSize > 0 && (FFlags.Get(0) & kOpenStart) && (FFlags.Get(FSize - 1) & kOpenEnd))
        Bare(0, static_cast<uint32_t>(FSize));
}

std::string ReadingMarks::Render(std::string_view text, ReadingSink* sink)
{
    FText = text;
    if (FSilenced.size() > 1)
        std::stable_sort(FSilenced.begin(), FSilenced.end(),
                         [](const Silenced& a, const Silenced& b) { return a.from < b.from; });
    std::string out;
    // Room for the longest reading at once (see ReadingTree::Render), or
    // for a part of it.
    out.reserve(std::min(2 * FSize + 8 * FParts, sink ? 2 * kPart : SIZE_MAX));
    std::size_t next = 0;
    // The text before `silentTo` is the left side of a prefix: not shown.
    uint32_t silentTo = 0;
    bool silenced = false;
    const auto size = static_cast<uint32_t>(FSize);
    // The marks of the block of positions under way (null: none there).
    const uint16_t* flags = nullptr;
    const std::size_t mask = FFlags.BlockSize() - 1;
    uint32_t blockEnd = 0;
    // A run of brackets, which a long chain opens by the million at its
    // first position, goes to the sink a part at a time.
    auto brackets = [&](std::size_t n, char bracket) {
        while (sink && out.size() + n > 2 * kPart) {
            const std::size_t some = std::min(n, 2 * kPart - std::min(out.size(), kPart));
            out.append(some, bracket);
            n -= some;
            sink->Part(out);
            out.clear();
        }
        out.append(n, bracket);
    };
    for (uint32_t x = 0; x <= size; ++x) {
        if (sink && out.size() >= kPart && !IsWordLetter(out.back())) {
            sink->Part(out);
            out.clear();
        }
        if (x == blockEnd) {
            flags = FFlags.BlockAt(x);
            blockEnd = static_cast<uint32_t>((x | mask) + 1);
        }
        const uint16_t f = flags ? flags[x & mask] : 0;
        // The counts of brackets before x: the few in the flags, or a byte
        // of their own.
        const uint16_t few = FewOf(f);
        const uint8_t c = few == kFar ? FCounts.Get(x)
                                      : static_cast<uint8_t>(FewCount(few, kOpens) | (FewCount(few, kCloses) << kCloses));
        const bool dropStarts = next < FSilenced.size() && FSilenced[next].from == x;
        // What closes at the end of a dropped left side was inside it.
        const bool dropped = silenced && x <= silentTo;
        if (c == 0 && f == 0 && !dropStarts && !dropped && x < size) {
            out += FText[x];
            if (SeparatorAt(x)) out += ' ';
            continue;
        }
        if (!dropped && (c >> kCloses) != 0) brackets(Count(FMoreCloses, x, kCloses), ')');
        if (x == size) break;
        // The outermost prefix starting here drops the most.
        const Silenced* drop = nullptr;
        for (; next < FSilenced.size() && FSilenced[next].from == x; ++next)
            if (!drop || FSilenced[next].at > drop->at) drop = &FSilenced[next];
        if (silenced && x < silentTo) continue;
        uint32_t opens = (c & 15u) != 0 ? Count(FMoreOpens, x, kOpens) : 0;
        if (drop) {
            opens -= std::min(opens, drop->opens);
            silentTo = drop->at;
            silenced = true;
        }
        brackets(opens, '(');
        if (silenced && x < silentTo) continue;
        if (f & kCall) {
            out += EntryAt(x).Name;
            out += '(';
        }
        if (f & kHidden) continue;
        if (f & kName) {
            const TOp& op = EntryAt(x);
            if (f & kWrapsLeft) out += ')';
            if (f & kSpaced) out += ' ';
            out += op.Shown();
            out += ' ';
            if (f & kWrapsRight) out += '(';
            continue;
        }
        out += FText[x];
        if (SeparatorAt(x)) out += ' ';
    }
    if (!sink) return out;
    if (!out.empty()) sink->Part(out);
    return {};
}

}  // namespace tarvex
