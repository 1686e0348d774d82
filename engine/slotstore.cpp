// SPDX-License-Identifier: MIT
// The slot store: a word's records form a group in the records' array. The
// last group grows where it stands, one record at a time, so values that
// come in the order of their positions take no more room than they fill;
// another group that fills moves to one of twice its room, and a group
// given back serves the next word that needs that room.
#include "engine/slotstore.h"

#include <algorithm>
#include <new>

// The records of a word are counted with a population count, at every
// lookup. Without POPCNT in the baseline instruction set (x86-64's first
// level, which Debian builds for), the compiler calls a library routine for
// it; the routines that count get a second version with the instruction,
// chosen when the program loads on a processor that has it.
// The sanitizers' builds keep one version: the choice is made while the
// program is being linked in memory, before a sanitizer's runtime is ready.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define TARVEX_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARVEX_SANITIZED 1
#endif
#if defined(__x86_64__) && defined(__ELF__) && !defined(__POPCNT__) && !defined(TARVEX_SANITIZED)
#define TARVEX_COUNTING __attribute__((target_clones("popcnt", "default")))
#else
#define TARVEX_COUNTING
#endif

namespace tarvex {

void SlotStore::ClearFree()
{
    if (!FAnyFree) return;
    for (auto& list : FFree) list.clear();
    FAnyFree = false;
}

void SlotStore::Reset(Pos size)
{
    // Zeroed storage for the bits and the groups: a text with few values
    // touches few of their pages.
    FWords = (static_cast<std::size_t>(size) + 63) / 64;
    FBits.Reset(size);
    FGroupOf.Reset(FWords);
    FCells.clear();
    ClearFree();
    FCount = 0;
    FFulls.clear();
    FFreeFulls.clear();
    FBuffer.clear();
    FHeld = 0;
}

TARVEX_COUNTING SlotStore::Cell* SlotStore::Find(Pos p)
{
    const std::size_t w = p >> 6;
    const unsigned bit = p & 63;
    if (!FBits.Contains(p)) return nullptr;
    return &FCells[First(w) + Rank(w, bit)];
}

SlotStore::Cell SlotStore::ShortCell(Pos p, std::string_view text, bool checked, Pos from, Pos to)
{
    Cell c;
    text.copy(c.text, text.size());
    c.meta = static_cast<uint16_t>((p - from) | (to - p - 1) << 8 | (checked ? 1u : 0u) << 12 | text.size() << 13);
    return c;
}

SlotStore::Full& SlotStore::MakeFull(Cell& c, bool checked, Pos from, Pos to)
{
    uint32_t index;
    if (!FFreeFulls.empty()) {
        index = FFreeFulls.back();
        FFreeFulls.pop_back();
    } else {
        // Indexes are counted in 31 bits: more full records than that are
        // more than any calculation can hold.
        if (FFulls.size() >= (std::size_t{1} << 31)) throw std::bad_alloc();
        index = static_cast<uint32_t>(FFulls.size());
        FFulls.push_back(Full{});
    }
    c.meta = static_cast<uint16_t>(kFull | index >> 16);
    c.text[0] = static_cast<char>((index >> 8) & 0xffu);
    c.text[1] = static_cast<char>(index & 0xffu);
    Full& f = FFulls[index];
    f = Full{};
    f.checked = checked ? 1u : 0u;
    f.from = from;
    f.to = to;
    return f;
}

void SlotStore::FreeFull(Cell& c)
{
    const uint32_t index = FullIndex(c);
    Full& f = FFulls[index];
    FHeld -= f.length;
    f.length = 0;
    FFreeFulls.push_back(index);
    c = Cell{};
}

void SlotStore::SetFullText(Full& f, std::string_view text)
{
    // A value's length is counted in 31 bits; one of 2 GiB or more is more
    // than any calculation can hold.
    if (text.size() >= kMaxLength) throw std::bad_alloc();
    if (text.size() <= f.length) {
        // The bytes it no longer fills are left behind, for Compact.
        text.copy(FBuffer.data() + f.at, text.size());
        FHeld -= f.length - text.size();
        f.length = static_cast<uint32_t>(text.size());
        return;
    }
    FHeld -= f.length;
    f.at = static_cast<uint32_t>(FBuffer.size());
    f.length = static_cast<uint32_t>(text.size());
    FBuffer.append(text);
    FHeld += f.length;
    if (FBuffer.size() > 2 * FHeld + 4096) Compact();
}

uint32_t SlotStore::TakeGroup(unsigned room)
{
    std::vector<uint32_t>& list = FFree[room];
    if (!list.empty()) {
        const uint32_t at = list.back();
        list.pop_back();
        return at;
    }
    const uint32_t at = static_cast<uint32_t>(FCells.size());
    FCells.resize(FCells.size() + room);
    return at;
}

void SlotStore::FreeGroup(std::size_t w)
{
    FFree[Room(w)].push_back(First(w));
    FAnyFree = true;
    SetGroup(w, kNone, 0);
}

TARVEX_COUNTING SlotStore::Cell& SlotStore::AddCell(Pos p)
{
    const std::size_t w = p >> 6;
    const unsigned bit = p & 63;
    const uint32_t count = static_cast<uint32_t>(std::popcount(FBits.Word(w)));
    const uint32_t rank = Rank(w, bit);
    if (First(w) == kNone) {
        SetGroup(w, TakeGroup(1), 1);
    } else if (count == Room(w) && First(w) + count == FCells.size()) {
        // Full, and the last group: it grows where it stands.
        FCells.resize(FCells.size() + 1);
        SetGroup(w, First(w), count + 1);
    } else if (count == Room(w)) {
        // Full: the group moves to one of twice the room.
        const uint32_t old = First(w);
        const unsigned room = std::min(64u, 2 * count);
        const uint32_t at = TakeGroup(room);
        std::copy(FCells.begin() + old, FCells.begin() + old + count, FCells.begin() + at);
        FreeGroup(w);
        SetGroup(w, at, room);
    }
    Cell* group = FCells.data() + First(w);
    std::copy_backward(group + rank, group + count, group + count + 1);
    group[rank] = Cell{};
    FBits.Insert(p);
    ++FCount;
    return group[rank];
}

void SlotStore::Add(Pos p, std::string_view text, bool checked, Pos from, Pos to)
{
    Cell& c = AddCell(p);
    if (FitsShort(p, text.size(), from, to)) c = ShortCell(p, text, checked, from, to);
    else SetFullText(MakeFull(c, checked, from, to), text);
}

void SlotStore::Write(Cell& c, Pos p, std::string_view text, bool checked, Pos from, Pos to)
{
    if (FitsShort(p, text.size(), from, to)) {
        if (IsFull(c)) FreeFull(c);
        c = ShortCell(p, text, checked, from, to);
        return;
    }
    if (!IsFull(c)) {
        SetFullText(MakeFull(c, checked, from, to), text);
        return;
    }
    Full& f = FFulls[FullIndex(c)];
    f.checked = checked ? 1u : 0u;
    f.from = from;
    f.to = to;
    SetFullText(f, text);
}

void SlotStore::Set(Pos p, std::string_view text, bool checked, Pos from, Pos to)
{
    Write(*Find(p), p, text, checked, from, to);
}

void SlotStore::Widen(Pos p, Pos from, Pos to)
{
    Cell* c = Find(p);
    if (c == nullptr) return;
    if (IsFull(*c)) {
        Full& f = FFulls[FullIndex(*c)];
        f.from = std::min(f.from, from);
        f.to = std::max(f.to, to);
        return;
    }
    const Value v = At(p);
    const std::string text(v.Text);  // the record holds it
    Write(*c, p, text, v.Checked, std::min(v.From, from), std::max(v.To, to));
}

void SlotStore::Move(Pos from, Pos to, std::string_view text, bool checked, Pos stretchFrom, Pos stretchTo)
{
    // Within one word, with no other slot between the two positions, the
    // record keeps its place in the group: only its bit moves.
    Cell* c = Find(from);
    const std::size_t w = from >> 6;
    const unsigned a = std::min(from, to) & 63, b = std::max(from, to) & 63;
    const uint64_t between = ((uint64_t{1} << b) - 1) & ~((uint64_t{2} << a) - 1);
    if ((to >> 6) == w && (FBits.Word(w) & between) == 0) {
        FBits.Erase(from);
        FBits.Insert(to);
    } else {
        const Cell kept = *c;
        DropCell(from);
        c = &AddCell(to);
        *c = kept;
    }
    Write(*c, to, text, checked, stretchFrom, stretchTo);
}

TARVEX_COUNTING void SlotStore::DropCell(Pos p)
{
    const std::size_t w = p >> 6;
    const unsigned bit = p & 63;
    const uint32_t count = static_cast<uint32_t>(std::popcount(FBits.Word(w)));
    const uint32_t rank = Rank(w, bit);
    Cell* group = FCells.data() + First(w);
    std::copy(group + rank + 1, group + count, group + rank);
    FBits.Erase(p);
    --FCount;
    if (count == 1) FreeGroup(w);
    if (FCells.size() > 4 * FCount + 64) PackRecords();
}

void SlotStore::Erase(Pos p)
{
    Cell* c = Find(p);
    if (c == nullptr) return;
    if (IsFull(*c)) FreeFull(*c);
    DropCell(p);
}

void SlotStore::Compact()
{
    // A full record given back holds no text.
    std::string packed;
    packed.reserve(2 * FHeld);
    for (Full& f : FFulls) {
        const uint32_t at = static_cast<uint32_t>(packed.size());
        packed.append(FBuffer.data() + f.at, f.length);
        f.at = at;
    }
    FBuffer = std::move(packed);
}

void SlotStore::PackRecords()
{
    // A group's records come first in it. Each group moves down to the end
    // of those before it, in place, in the order the groups lie in.
    std::vector<std::pair<uint32_t, uint32_t>> groups;  // (first record, word)
    groups.reserve(FCount);
    for (std::size_t w = 0; w < FWords; ++w)
        if (First(w) != kNone) groups.emplace_back(First(w), static_cast<uint32_t>(w));
    std::sort(groups.begin(), groups.end());
    std::size_t packed = 0;
    for (const auto& [first, w] : groups) {
        const uint32_t count = static_cast<uint32_t>(std::popcount(FBits.Word(w)));
        SetGroup(w, static_cast<uint32_t>(packed), count);
        std::copy(FCells.begin() + first, FCells.begin() + first + count, FCells.begin() + packed);
        packed += count;
    }
    FCells.resize(packed);
    // The room the records no longer fill goes back to the system, for
    // whatever the calculation builds next.
    FCells.shrink_to_fit();
    ClearFree();
}

}  // namespace tarvex
