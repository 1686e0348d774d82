// SPDX-License-Identifier: MIT
// The values put into the expression while it is reduced, by the position
// each stands at. A bit for each position says where a value stands; the
// records of the values within one word of 64 positions lie side by side in
// one array, in the order of their positions, so a record is found from its
// word's first record and the number of bits below it, with no search.
// A record is four bytes. Most values a reduction holds at once are short
// and stand for a short stretch that ends at or just past them, such as the
// "6" that replaced "2*3": such a record holds the value's text and its
// stretch itself. Any other record names a full one, which keeps the
// stretch and where the text lies in a shared buffer; there a value no
// longer than the one before it takes its place.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/growingarray.h"
#include "engine/positionset.h"
#include "engine/zerowords.h"

namespace tarvex {

class SlotStore {
public:
    using Pos = uint32_t;
    static constexpr uint32_t kNone = UINT32_MAX;
    // A value's text is shorter than this.
    static constexpr std::size_t kMaxLength = std::size_t{1} << 31;

    // What a slot holds. The text is good until the store next changes.
    struct Value {
        std::string_view Text;
        Pos From = 0, To = 0;  // the stretch of positions the value stands for
        bool Checked = false;  // passed the value test as it stands
    };

    SlotStore() = default;
    // A store for positions 0..size-1.
    explicit SlotStore(Pos size) { Reset(size); }
    // Forgets every slot and takes positions 0..size-1, keeping the storage.
    void Reset(Pos size);

    // The positions that hold a slot.
    const PositionBits& Positions() const { return FBits; }
    bool Holds(Pos p) const { return FBits.Contains(p); }
    // The slot at `p`, which must hold one.
    Value At(Pos p) const
    {
        const Cell& c = *Find(p);
        if (IsFull(c)) {
            const Full& f = FFulls[FullIndex(c)];
            return {std::string_view(FBuffer.data() + f.at, f.length), f.from, f.to, f.checked != 0};
        }
        return {std::string_view(c.text, ShortLength(c)), p - ShortBefore(c), p + 1 + ShortAfter(c), ShortChecked(c)};
    }
    // Its stretch, its text's length and its mark, each read alone.
    std::pair<Pos, Pos> Stretch(Pos p) const
    {
        const Cell& c = *Find(p);
        if (IsFull(c)) {
            const Full& f = FFulls[FullIndex(c)];
            return {f.from, f.to};
        }
        return {p - ShortBefore(c), p + 1 + ShortAfter(c)};
    }
    std::size_t Length(Pos p) const
    {
        const Cell& c = *Find(p);
        return IsFull(c) ? FFulls[FullIndex(c)].length : ShortLength(c);
    }
    bool Checked(Pos p) const
    {
        const Cell& c = *Find(p);
        return IsFull(c) ? FFulls[FullIndex(c)].checked != 0 : ShortChecked(c);
    }

    // A new slot at `p`, where none stands.
    void Add(Pos p, std::string_view text, bool checked, Pos from, Pos to);
    // Gives the slot at `p` another value and stretch.
    void Set(Pos p, std::string_view text, bool checked, Pos from, Pos to);
    // The stretch of the slot at `p`, if any, takes in [from, to) too.
    void Widen(Pos p, Pos from, Pos to);
    // Moves the slot at `from` to `to`, where none stands, and gives it
    // this value and stretch: its record, and its text's room, serve again.
    void Move(Pos from, Pos to, std::string_view text, bool checked, Pos stretchFrom, Pos stretchTo);
    void Erase(Pos p);

private:
    // A record. Bit 15 of `meta` clear: the value's text (up to two bytes)
    // and its stretch are here, the stretch as its distances from the
    // slot. Set: the other bits of `meta` and the two bytes of `text` name a
    // full record.
    struct Cell {
        char text[2] = {};
        uint16_t meta = 0;
    };
    static_assert(sizeof(Cell) == 4);
    static constexpr uint16_t kFull = 0x8000;
    static constexpr unsigned kShortText = 2;  // bytes of text a record holds
    static constexpr Pos kShortBefore = 255;   // positions of the stretch before the slot it may hold
    static constexpr Pos kShortAfter = 15;     // and after it
    struct Full {
        uint32_t at = 0;           // where its text starts in the shared buffer
        uint32_t length : 31 = 0;  // the text's length, and the bytes it may fill there
        uint32_t checked : 1 = 0;
        Pos from = 0, to = 0;
    };
    static_assert(sizeof(Full) == 16);

    static bool IsFull(const Cell& c) { return (c.meta & kFull) != 0; }
    // A short record's meta: the positions of the stretch before the slot
    // in bits 0-7, after it in bits 8-11, the mark in bit 12 and the text's
    // length in bits 13-14.
    static Pos ShortBefore(const Cell& c) { return c.meta & 0xffu; }
    static Pos ShortAfter(const Cell& c) { return (c.meta >> 8) & 0xfu; }
    static bool ShortChecked(const Cell& c) { return ((c.meta >> 12) & 1u) != 0; }
    static std::size_t ShortLength(const Cell& c) { return (c.meta >> 13) & 3u; }
    static uint32_t FullIndex(const Cell& c)
    {
        return static_cast<uint32_t>(c.meta & ~kFull) << 16 | static_cast<uint32_t>(static_cast<unsigned char>(c.text[0])) << 8 |
               static_cast<unsigned char>(c.text[1]);
    }
    // Whether a value at `p` with this text and stretch fits in a record.
    static bool FitsShort(Pos p, std::size_t length, Pos from, Pos to)
    {
        return length <= kShortText && from <= p && p - from <= kShortBefore && to > p && to - p - 1 <= kShortAfter;
    }
    static Cell ShortCell(Pos p, std::string_view text, bool checked, Pos from, Pos to);
    // Gives the record of the slot at `p` this value and stretch.
    void Write(Cell& c, Pos p, std::string_view text, bool checked, Pos from, Pos to);
    // A full record for the cell, which names none, with this mark and
    // stretch and no text yet.
    Full& MakeFull(Cell& c, bool checked, Pos from, Pos to);
    void FreeFull(Cell& c);
    void SetFullText(Full& f, std::string_view text);

    Cell* Find(Pos p);
    const Cell* Find(Pos p) const { return const_cast<SlotStore*>(this)->Find(p); }
    Cell& AddCell(Pos p);
    // Takes the record at `p` out of its group, leaving its full record.
    void DropCell(Pos p);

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
    // Per word: its records' place in FCells plus one (0: none) in the low
    // 32 bits, and the records its group has room for in the next eight.
    // Zeroed storage: a long text with few slots pays for the pages its
    // slots touch.
    ZeroWords FGroupOf;
    uint32_t First(std::size_t w) const { return static_cast<uint32_t>(FGroupOf[w]) - 1u; }
    unsigned Room(std::size_t w) const { return static_cast<unsigned>(FGroupOf[w] >> 32); }
    void SetGroup(std::size_t w, uint32_t first, unsigned room)
    {
        FGroupOf[w] = static_cast<uint32_t>(first + 1u) | uint64_t{room} << 32;
    }
    GrowingArray<Cell> FCells;
    std::array<std::vector<uint32_t>, 65> FFree;  // groups given back, by their room
    bool FAnyFree = false;                        // whether one of FFree holds a group
    std::size_t FCount = 0;                       // slots held
    GrowingArray<Full> FFulls;
    std::vector<uint32_t> FFreeFulls;  // full records given back
    std::string FBuffer;
    std::size_t FHeld = 0;  // bytes of FBuffer held by full records
};

}  // namespace tarvex
