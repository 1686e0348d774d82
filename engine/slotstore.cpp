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
    // The records' places are made with the first slot: a text that is one
    // number needs none.
    FWords = (static_cast<std::size_t>(size) + 63) / 64;
    FBits.Reset(size);
    FFirst.clear();
    FRoom.clear();
    FSlots.clear();
    ClearFree();
    FCount = 0;
    FBuffer.clear();
    FHeld = 0;
}

TARVEX_COUNTING SlotStore::Slot* SlotStore::Find(Pos p)
{
    const std::size_t w = p >> 6;
    const unsigned bit = p & 63;
    if (!FBits.Contains(p)) return nullptr;
    return &FSlots[FFirst[w] + Rank(w, bit)];
}

uint32_t SlotStore::TakeGroup(unsigned room)
{
    std::vector<uint32_t>& list = FFree[room];
    if (!list.empty()) {
        const uint32_t at = list.back();
        list.pop_back();
        return at;
    }
    const uint32_t at = static_cast<uint32_t>(FSlots.size());
    FSlots.resize(FSlots.size() + room);
    return at;
}

void SlotStore::FreeGroup(std::size_t w)
{
    FFree[FRoom[w]].push_back(FFirst[w]);
    FAnyFree = true;
    FFirst[w] = kNone;
}

TARVEX_COUNTING SlotStore::Slot& SlotStore::Add(Pos p)
{
    const std::size_t w = p >> 6;
    const unsigned bit = p & 63;
    if (FFirst.empty()) {
        FFirst.assign(FWords, kNone);
        FRoom.assign(FWords, 0);
    }
    const uint32_t count = static_cast<uint32_t>(std::popcount(FBits.Word(w)));
    const uint32_t rank = Rank(w, bit);
    if (FFirst[w] == kNone) {
        FRoom[w] = 1;
        FFirst[w] = TakeGroup(1);
    } else if (count == FRoom[w] && FFirst[w] + count == FSlots.size()) {
        // Full, and the last group: it grows where it stands.
        FSlots.resize(FSlots.size() + 1);
        ++FRoom[w];
    } else if (count == FRoom[w]) {
        // Full: the group moves to one of twice the room.
        const uint32_t old = FFirst[w];
        const unsigned room = std::min(64u, 2 * count);
        const uint32_t at = TakeGroup(room);
        std::copy(FSlots.begin() + old, FSlots.begin() + old + count, FSlots.begin() + at);
        FreeGroup(w);
        FRoom[w] = static_cast<uint8_t>(room);
        FFirst[w] = at;
    }
    Slot* group = FSlots.data() + FFirst[w];
    std::copy_backward(group + rank, group + count, group + count + 1);
    group[rank] = Slot{};
    FBits.Insert(p);
    ++FCount;
    return group[rank];
}

SlotStore::Slot& SlotStore::Move(Pos from, Pos to)
{
    // Within one word, with no other slot between the two positions, the
    // record keeps its place in the group: only its bit moves.
    const std::size_t w = from >> 6;
    if ((to >> 6) == w) {
        const unsigned a = std::min(from, to) & 63, b = std::max(from, to) & 63;
        const uint64_t between = ((uint64_t{1} << b) - 1) & ~((uint64_t{2} << a) - 1);
        if ((FBits.Word(w) & between) == 0) {
            Slot& s = At(from);
            FBits.Erase(from);
            FBits.Insert(to);
            return s;
        }
    }
    const Slot kept = At(from);
    Erase(from);
    Slot& s = Add(to);
    s = kept;
    FHeld += s.length;
    return s;
}

TARVEX_COUNTING void SlotStore::Erase(Pos p)
{
    const std::size_t w = p >> 6;
    const unsigned bit = p & 63;
    if (!FBits.Contains(p)) return;
    const uint32_t count = static_cast<uint32_t>(std::popcount(FBits.Word(w)));
    const uint32_t rank = Rank(w, bit);
    Slot* group = FSlots.data() + FFirst[w];
    FHeld -= group[rank].length;
    std::copy(group + rank + 1, group + count, group + rank);
    FBits.Erase(p);
    --FCount;
    if (count == 1) FreeGroup(w);
    if (FSlots.size() > 4 * FCount + 64) PackRecords();
}

void SlotStore::SetText(Slot& s, std::string_view text)
{
    // A value's length is counted in 31 bits; one of 2 GiB or more is more
    // than any calculation can hold.
    if (text.size() >= kMaxLength) throw std::bad_alloc();
    if (text.size() <= s.length) {
        // The bytes it no longer fills are left behind, for Compact.
        text.copy(FBuffer.data() + s.at, text.size());
        FHeld -= s.length - text.size();
        s.length = static_cast<uint32_t>(text.size());
        return;
    }
    FHeld -= s.length;
    s.at = static_cast<uint32_t>(FBuffer.size());
    s.length = static_cast<uint32_t>(text.size());
    FBuffer.append(text);
    FHeld += s.length;
    if (FBuffer.size() > 2 * FHeld + 4096) Compact();
}

void SlotStore::Compact()
{
    std::string packed;
    packed.reserve(2 * FHeld);
    for (std::size_t w = 0; w < FFirst.size(); ++w) {
        if (FFirst[w] == kNone) continue;
        Slot* group = FSlots.data() + FFirst[w];
        for (int k = 0, count = std::popcount(FBits.Word(w)); k < count; ++k) {
            const uint32_t at = static_cast<uint32_t>(packed.size());
            packed.append(FBuffer, group[k].at, group[k].length);
            group[k].at = at;
        }
    }
    FBuffer = std::move(packed);
}

void SlotStore::PackRecords()
{
    // A group's records come first in it. Each group moves down to the end
    // of those before it, in place, in the order the groups lie in.
    std::vector<std::pair<uint32_t, uint32_t>> groups;  // (first record, word)
    groups.reserve(FCount);
    for (std::size_t w = 0; w < FFirst.size(); ++w)
        if (FFirst[w] != kNone) groups.emplace_back(FFirst[w], static_cast<uint32_t>(w));
    std::sort(groups.begin(), groups.end());
    std::size_t packed = 0;
    for (const auto& [first, w] : groups) {
        const uint32_t count = static_cast<uint32_t>(std::popcount(FBits.Word(w)));
        FFirst[w] = static_cast<uint32_t>(packed);
        FRoom[w] = static_cast<uint8_t>(count);
        std::copy(FSlots.begin() + first, FSlots.begin() + first + count, FSlots.begin() + packed);
        packed += count;
    }
    FSlots.resize(packed);
    // The room the records no longer fill goes back to the system, for
    // whatever the calculation builds next.
    FSlots.shrink_to_fit();
    ClearFree();
}

}  // namespace tarvex
