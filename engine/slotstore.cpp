// SPDX-License-Identifier: MIT
// The slot store: linear probing, deletion by moving later cells back, so
// no cell is ever marked as deleted.
#include "engine/slotstore.h"

#include <algorithm>
#include <bit>

namespace tarvex {

std::size_t SlotStore::Cell(Pos p) const
{
    const std::size_t mask = FTable.size() - 1;
    std::size_t c = Home(p);
    while (FTable[c] != kEmpty && FSlots[FTable[c]].key != p) c = (c + 1) & mask;
    return c;
}

SlotStore::Slot* SlotStore::Find(Pos p)
{
    if (FTable.empty()) return nullptr;
    const uint32_t index = FTable[Cell(p)];
    return index == kEmpty ? nullptr : &FSlots[index];
}

void SlotStore::Grow()
{
    // At most seven eighths of the cells in use.
    if (!FTable.empty() && (FSlots.size() + 1) * 8 <= FTable.size() * 7) return;
    const std::size_t size = FTable.empty() ? 16 : FTable.size() * 2;
    FTable.assign(size, kEmpty);
    FShift = 64 - static_cast<unsigned>(std::countr_zero(size));
    for (std::size_t i = 0; i < FSlots.size(); ++i) FTable[Cell(FSlots[i].key)] = static_cast<uint32_t>(i);
}

SlotStore::Slot& SlotStore::Add(Pos p)
{
    Grow();
    FTable[Cell(p)] = static_cast<uint32_t>(FSlots.size());
    FSlots.push_back(Slot{p});
    return FSlots.back();
}

SlotStore::Slot& SlotStore::Move(Pos from, Pos to)
{
    Slot kept = At(from);
    Erase(from);
    Slot& s = Add(to);
    kept.key = to;
    s = kept;
    FHeld += s.room;
    return s;
}

void SlotStore::Erase(Pos p)
{
    if (FTable.empty()) return;
    const std::size_t mask = FTable.size() - 1;
    std::size_t hole = Cell(p);
    const uint32_t index = FTable[hole];
    if (index == kEmpty) return;
    FHeld -= FSlots[index].room;
    // Cells after the hole whose home does not lie between the hole and
    // them move back into it.
    for (std::size_t c = (hole + 1) & mask; FTable[c] != kEmpty; c = (c + 1) & mask) {
        const std::size_t home = Home(FSlots[FTable[c]].key);
        if (((c - home) & mask) >= ((c - hole) & mask)) {
            FTable[hole] = FTable[c];
            hole = c;
        }
    }
    FTable[hole] = kEmpty;
    // The last record takes the erased one's place.
    const uint32_t last = static_cast<uint32_t>(FSlots.size() - 1);
    if (index != last) {
        FSlots[index] = FSlots[last];
        FTable[Cell(FSlots[index].key)] = index;
    }
    FSlots.pop_back();
}

void SlotStore::Clear()
{
    FSlots.clear();
    std::fill(FTable.begin(), FTable.end(), kEmpty);
    FBuffer.clear();
    FHeld = 0;
}

void SlotStore::SetText(Slot& s, std::string_view text)
{
    if (text.size() <= s.room) {
        text.copy(FBuffer.data() + s.at, text.size());
        s.length = static_cast<uint32_t>(text.size());
        return;
    }
    FHeld -= s.room;
    s.at = static_cast<uint32_t>(FBuffer.size());
    s.length = s.room = static_cast<uint32_t>(text.size());
    FBuffer.append(text);
    FHeld += s.room;
    if (FBuffer.size() > 2 * FHeld + 4096) Compact();
}

void SlotStore::Compact()
{
    std::string packed;
    packed.reserve(2 * FHeld);
    for (Slot& s : FSlots) {
        const uint32_t at = static_cast<uint32_t>(packed.size());
        packed.append(FBuffer, s.at, s.room);
        s.at = at;
    }
    FBuffer = std::move(packed);
}

}  // namespace tarvex
