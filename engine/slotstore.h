// SPDX-License-Identifier: MIT
// The values put into the expression while it is reduced, by the position
// each stands at. The records lie side by side in one array, found through
// an open-addressing table of their indices; their texts lie in one shared
// buffer, where a value that fits the room of the one before it takes its
// place. A few dozen bytes a value, with no allocation of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

class SlotStore {
public:
    using Pos = uint32_t;

    struct Slot {
        Pos key = 0;          // the position the value stands at
        uint32_t at = 0;      // where its text starts in the shared buffer
        uint32_t length = 0;  // the text's length
        uint32_t room = 0;    // the bytes it may fill there
        // The stretch of positions the value stands for.
        Pos from = 0, to = 0;
        bool checked = false;  // passed the value test as it stands
    };

    Slot* Find(Pos p);
    const Slot* Find(Pos p) const { return const_cast<SlotStore*>(this)->Find(p); }
    Slot& At(Pos p) { return *Find(p); }
    const Slot& At(Pos p) const { return *Find(p); }
    // A new slot at `p`, where none stands, without text.
    Slot& Add(Pos p);
    // Moves the slot at `from` to `to`, where none stands, text and all.
    Slot& Move(Pos from, Pos to);
    void Erase(Pos p);
    // Forgets every slot, keeping the storage.
    void Clear();

    std::string_view Text(const Slot& s) const { return std::string_view(FBuffer).substr(s.at, s.length); }
    void SetText(Slot& s, std::string_view text);

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;
    std::size_t Home(Pos p) const { return (static_cast<std::size_t>(p) * 0x9E3779B97F4A7C15ull) >> FShift; }
    // The table cell that holds the index of the slot at `p`, or the empty
    // cell where it would go.
    std::size_t Cell(Pos p) const;
    void Grow();
    // Drops the text of slots no longer held, once it outweighs the rest.
    void Compact();

    std::vector<Slot> FSlots;
    std::vector<uint32_t> FTable;  // indices into FSlots, or kEmpty; a power of two in size
    unsigned FShift = 64;
    std::string FBuffer;
    std::size_t FHeld = 0;  // bytes of FBuffer held by slots (their room)
};

}  // namespace tarvex
