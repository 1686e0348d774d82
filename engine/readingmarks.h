// SPDX-License-Identifier: MIT
// The reading of an expression (see reading.h) recorded as marks on the
// positions of its text, two bytes a position, instead of a record for
// each step: a chain of millions of operators is read in a few times its own
// size. A step's stretch holds the stretches of the steps it consumed, so
// when a step comes, the parts inside its operands are known, and so is all
// that the reading shows of them but whether their own brackets stay; that
// is settled when the part around them comes, or at the end for the whole
// text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/pagedarray.h"
#include "engine/reading.h"

namespace tarvex {

struct OpTable;
struct TOp;

class ReadingMarks {
public:
    explicit ReadingMarks(const OpTable& table) : FTable(table) {}

    // Starts the reading of `text`, the text under reduction, whose
    // positions and characters keep their place until Render; a call's
    // arguments are separated by `argSeparator`.
    void Reset(std::string_view text, char argSeparator);
    // Forgets the marks; a long text's storage is given back.
    void Clear();

    // A step of the operator `op`, whose name stands at `at`, consumed
    // [from, to); a prefix reads its right operand only, and whatever stands
    // on its left is dropped.
    void Operator(uint32_t from, uint32_t to, uint32_t at, const TOp& op, bool prefix);
    // The argument [start, end) of a call is reduced; a separator stands at
    // `end` unless it is the last.
    void Argument(uint32_t start, uint32_t end, bool separated);
    // A step applied the function `fn` to its arguments: [from, to) is the
    // call, name to closing bracket.
    void Call(uint32_t from, uint32_t to, const TOp& fn);
    // A step took out the bracket pair [from, to).
    void Pair(uint32_t from, uint32_t to);
    // An argument failed: the parts it holds are in no order the marks can
    // follow.
    void Lose() { FLost = true; }

    // The calculation succeeded: a part that is the whole text needs no
    // brackets around it.
    void End();
    // Whether a step came that the marks cannot record; the reading must
    // then be made from a record of each step.
    bool Lost() const { return FLost; }
    // The reading of `text`, the same as at Reset, as ReadingTree::Render
    // makes it from a record of each step; with a sink, handed to it a
    // part at a time instead.
    std::string Render(std::string_view text, ReadingSink* sink = nullptr);

private:
    // A part of the reading dropped with the left side of a prefix: from
    // `from` to `at`, with the brackets the parts inside it open at `from`.
    struct Silenced {
        uint32_t from, at, opens;
    };

    // How many brackets open before, or close before, the character at x.
    uint32_t Count(const std::unordered_map<uint32_t, uint32_t>& more, uint32_t x, unsigned shift) const;
    void Add(std::unordered_map<uint32_t, uint32_t>& more, uint32_t x, unsigned shift);
    void Remove(std::unordered_map<uint32_t, uint32_t>& more, uint32_t x, unsigned shift);
    // The part that the operand or argument [a, b) holds, taken inside the
    // step's part: where it starts, or npos when [a, b) holds none. Sets Lost
    // when the part does not end with [a, b).
    uint32_t Take(uint32_t a, uint32_t b);
    // The part [from, to) fills a place where it needs no brackets: those it
    // opened go, or those of the part a bracket pair around it fills.
    void Bare(uint32_t from, uint32_t to);
    // The part [from, to) of the kind `kind` is now outermost where it stands.
    void Open(uint32_t from, uint32_t to, uint16_t kind);
    // The table's entry spelled at x, which a step there applied: `op`, or
    // another one kept aside.
    void Note(uint32_t x, const TOp& op);
    const TOp& EntryAt(uint32_t x) const;
    // Whether a call's arguments are separated at x.
    bool SeparatorAt(uint32_t x) const;
    // The first entry of the table spelled at x, as a scan of the text finds it.
    const TOp* FirstAt(uint32_t x) const;

    const OpTable& FTable;
    std::string_view FText;
    char FArgSeparator = ',';
    std::size_t FSize = 0;
    // Per position: its flags, with the brackets opening and closing before
    // it while they are few (readingmarks.cpp). Where they are more, a byte
    // of FCounts holds them: those opening before it in the low four bits
    // and those closing before it in the high four, fifteen meaning that the
    // count is in FMoreOpens or FMoreCloses. Only the blocks of positions
    // with more take its storage.
    PagedArray<uint16_t> FFlags;
    PagedArray<uint8_t> FCounts;
    // A bit for each position where a call's arguments are separated: a
    // call of a million numbers marks no other position.
    PagedArray<uint64_t> FSeparators;
    std::unordered_map<uint32_t, uint32_t> FMoreOpens, FMoreCloses;
    // Where a step applied an entry other than the first spelled there.
    std::unordered_map<uint32_t, const TOp*> FEntries;
    std::vector<Silenced> FSilenced;
    // Parts recorded, and those not inside another yet.
    std::size_t FParts = 0;
    std::size_t FOutermost = 0;
    bool FLost = false;
};

}  // namespace tarvex
