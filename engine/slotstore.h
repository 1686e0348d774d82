// SPDX-License-Identifier: MIT
// The values put into the expression while it is reduced, by the position
// each stands at. A bit for each position says where a value stands; the
// records of the values within one word of 64 positions lie side by side in
// one array, in the order of their positions, so a record is found from its
// word's first record and the number of bits below it, with no search.
// Their texts lie in one shared buffer, where a value no longer than the one
// before it takes its place. Sixteen bytes a value and its text, and a few
// bits a position, with no allocation of its own.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/growingarray.h"
#include "engine/positionset.h"

namespace tarvex {

class SlotStore {
public:
    using Pos = uint32_t;
    static constexpr uint32_t kNone = UINT32_MAX;
    // A value's text is shorter than this.
    static constexpr std::size_t kMaxLength = std::size_t{1} << 31;

    // A record names no position: its place among its word's records does.
    struct Slot {
        uint32_t at = 0;             // where its text starts in the shared buffer
        uint32_t length : 31 = 0;    // the text's length, and the bytes it may fill there
        uint32_t checked : 1 = 0;    // passed the value test as it stands
        // The stretch of positions the value stands for.
        Pos from = 0, to = 0;
    };
    static_assert(sizeof(Slot) == 16);

    SlotStore() = default;
    // A store for positions 0..size-1.
    explicit SlotStore(Pos size) { Reset(size); }
    // Forgets every slot and takes positions 0..size-1, keeping the storage.
    void Reset(Pos size);

    // The positions that hold a slot.
    const PositionBits& Positions() const { return FBits; }
    bool Holds(Pos p) const { return FBits.Contains(p); }
    Slot* Find(Pos p);
    const Slot* Find(Pos p) const { return const_cast<SlotStore*>(this)->Find(p); }
    Slot& At(Pos p) { return *Find(p); }
    const Slot& At(Pos p) const { return *Find(p); }
    // A new slot at `p`, where none stands, without text. Records of other
    // slots may move: a reference to one is good until the next change.
    Slot& Add(Pos p);
    // Moves the slot at `from` to `to`, where none stands, text and all.
    Slot& Move(Pos from, Pos to);
    void Erase(Pos p);

    std::string_view Text(const Slot& s) const { return std::string_view(FBuffer).substr(s.at, s.length); }
    void SetText(Slot& s, std::string_view text);

private:
    // The records below position `bit` of word `w`.
    uint32_t Rank(std::size_t w, unsigned bit) const
    {
        return static_cast<uint32_t>(std::popcount(FBits.Word(w) & ((uint64_t{1} << bit) - 1)));
    }
    // A group of room for `room` records: one given back, or new at the end.
    uint32_t TakeGroup(unsigned room);
    void FreeGroup(std::size_t w);
    void ClearFree();
    // Drops the text of slots no longer held, once it outweighs the rest.
    void Compact();
    // Packs the records into the least room, once most of their array is free.
    void PackRecords();

    std::size_t FWords = 0;        // words of 64 positions
    PositionBits FBits;            // a bit for each position that holds a slot
    std::vector<uint32_t> FFirst;  // per word: its records' place in FSlots, or kNone
    std::vector<uint8_t> FRoom;    // per word: the records its group has room for
    GrowingArray<Slot> FSlots;
    std::array<std::vector<uint32_t>, 65> FFree;  // groups given back, by their room
    bool FAnyFree = false;                        // whether one of FFree holds a group
    std::size_t FCount = 0;  // slots held
    std::string FBuffer;
    std::size_t FHeld = 0;  // bytes of FBuffer held by slots
};

}  // namespace tarvex
