// SPDX-License-Identifier: MIT
// The indexes the engine keeps over character positions, each against a
// plain model of what it stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <map>
#include <set>
#include <string>

#include "engine/brackettree.h"
#include "engine/originruns.h"
#include "engine/positionset.h"
#include "engine/slotstore.h"

namespace tarvex {
namespace {

// Sizes around the word and level boundaries of the bit tree.
class PositionSetSizes : public testing::TestWithParam<uint32_t> {};

// Applies the same random insertions and erasures to the set and to an ordered model, and compares
// the queries after each step, so a wrong summary of the bits shows up close to the change that
// caused it.
TEST_P(PositionSetSizes, AgreesWithAnOrderedSet)
{
    const uint32_t n = GetParam();
    PositionSet set(n);
    std::set<uint32_t> model;
    // Seeding with the size makes a failure repeat on the next run.
    std::mt19937 random(n);
    // The smallest member at or above p, or npos when there is none.
    auto next = [&](uint32_t p) {
        auto it = model.lower_bound(p);
        return it == model.end() ? PositionSet::npos : *it;
    };
    // The largest member at or below p: upper_bound finds the first one above it, and the member
    // before that is the answer unless the search already stands at the beginning.
    auto prev = [&](uint32_t p) {
        auto it = model.upper_bound(p);
        return it == model.begin() ? PositionSet::npos : *--it;
    };
    auto absent = [&](uint32_t p, uint32_t limit) {
        while (p < limit && model.count(p)) ++p;
        return p;
    };
    for (int step = 0; step < 4000; ++step) {
        // The range reaches two past the last valid position, so n and n + 1 turn up too. Changes
        // skip them, but the queries below use them to test asking from beyond the end.
        const uint32_t p = static_cast<uint32_t>(random() % (n + 2));
        if (p < n) {
            if (random() % 3 == 0) {
                set.Erase(p);
                model.erase(p);
            } else {
                set.Insert(p);
                model.insert(p);
            }
        }
        const uint32_t q = static_cast<uint32_t>(random() % (n + 2));
        ASSERT_EQ(set.Next(q), next(q)) << "next of " << q;
        // The bound is exclusive and may equal q, which makes the range empty and the answer npos,
        // or lie far past the end of the set.
        const uint32_t bound = q + static_cast<uint32_t>(random() % 5000);
        const uint32_t bounded = next(q) < bound ? next(q) : PositionSet::npos;
        ASSERT_EQ(set.Next(q, bound), bounded) << "next of " << q << " below " << bound;
        // A start past the end counts as the last position. The sizes here are at least 1, so n -
        // 1 cannot wrap.
        ASSERT_EQ(set.Prev(q), prev(q < n ? q : n - 1)) << "prev of " << q;
        if (q < n) {
            ASSERT_EQ(set.Contains(q), model.count(q) == 1);
            const uint32_t limit = std::min(n, q + static_cast<uint32_t>(random() % 300));
            ASSERT_EQ(set.NextAbsent(q, limit), absent(q, limit));
            // A limit beyond the size is cut to the size, so a set full from q onwards answers n
            // and not n + 5.
            ASSERT_EQ(set.NextAbsent(q, n + 5), absent(q, n));
        }
        ASSERT_EQ(set.Empty(), model.empty());
    }
}

// PositionBits differs from PositionSet in its failure value: a search that finds nothing returns
// the limit, not npos. Positions and limits are kept within the size here, unlike in the test
// above.
TEST_P(PositionSetSizes, PlainBitsAgreeWithAnOrderedSet)
{
    const uint32_t n = GetParam();
    PositionBits bits(n);
    std::set<uint32_t> model;
    std::mt19937 random(n + 1);
    for (int step = 0; step < 4000; ++step) {
        const uint32_t p = static_cast<uint32_t>(random() % n);
        if (random() % 3 == 0) {
            bits.Erase(p);
            model.erase(p);
        } else {
            bits.Insert(p);
            model.insert(p);
        }
        const uint32_t q = static_cast<uint32_t>(random() % n);
        const uint32_t limit = std::min(n, q + static_cast<uint32_t>(random() % 5000));
        auto it = model.lower_bound(q);
        ASSERT_EQ(bits.Next(q, limit), it != model.end() && *it < limit ? *it : limit) << q << " below " << limit;
        ASSERT_EQ(bits.Contains(q), model.count(q) == 1);
    }
}

// The values step across 64 and across 64 * 64 = 4096 by one on either side, and 300000 lies
// beyond 64 * 64 * 64 = 262144. None may be 0, since the plain-bits test takes remainders by the
// size.
INSTANTIATE_TEST_SUITE_P(Sizes, PositionSetSizes, testing::Values(1u, 63u, 64u, 65u, 4095u, 4096u, 4097u, 300000u));

// 130 is 2 * 64 + 2, so a full set ends partway through a 64-bit word. The unused bits behind
// position 129 must show neither as members nor as a later end of the full stretch. A set of size
// 0 is valid and answers npos.
TEST(PositionSet, FullAndEmptyEnds)
{
    const PositionSet full(130, true);
    EXPECT_EQ(full.Next(0), 0u);
    EXPECT_EQ(full.Next(129), 129u);
    EXPECT_EQ(full.Next(130), PositionSet::npos);
    EXPECT_EQ(full.Prev(500), 129u);
    EXPECT_EQ(full.NextAbsent(5, 1000), 130u);
    EXPECT_EQ(full.NextAbsent(5, 70), 70u);
    const PositionSet none(0);
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none.Next(0), PositionSet::npos);
    EXPECT_EQ(none.Prev(0), PositionSet::npos);
}

// A set started over keeps its storage when that is large enough, and must
// then hold none of the members it had.
TEST(PositionSet, StartsOverWithoutItsMembers)
{
    uint32_t held = 5000;
    PositionSet set(held);
    PositionBits bits(held);
    for (uint32_t size : {100u, 5000u, 9000u, 64u}) {
        for (uint32_t p = 3; p < held; p += 7) {
            set.Insert(p);
            bits.Insert(p);
        }
        held = size;
        set.Reset(size);
        bits.Reset(size);
        EXPECT_TRUE(set.Empty()) << size;
        EXPECT_EQ(set.Next(0), PositionSet::npos) << size;
        EXPECT_EQ(bits.Next(0, size), size) << size;
        set.Reset(size, true);
        EXPECT_EQ(set.NextAbsent(0, size), size) << size;
        set.Reset(size);
    }
}

// The closing bracket as a left-to-right count finds it.
uint32_t CountedClosing(const std::string& s, const std::vector<bool>& removed, uint32_t from, uint32_t to)
{
    // The search starts inside a bracket that is already open, so from is the position after it.
    // In "((1+(2))*(3))" a search from 1 goes up and down and reaches zero at 12, the partner of
    // the bracket at 0.
    int depth = 1;
    for (uint32_t q = from; q < to && q < s.size(); ++q) {
        if (removed[q]) continue;
        if (s[q] == '(') ++depth;
        else if (s[q] == ')' && --depth == 0) return q;
    }
    return BracketTree::npos;
}

struct BracketCase {
    const char* name;
    // Owns its text, because the long rows are put together at run time.
    std::string text;
};

class Brackets : public testing::TestWithParam<BracketCase> {};

TEST_P(Brackets, ClosingAgreesWithCounting)
{
    const std::string& s = GetParam().text;
    BracketTree tree(s);
    std::vector<bool> removed(s.size(), false);
    std::mt19937 random(static_cast<unsigned>(s.size()));
    const uint32_t n = static_cast<uint32_t>(s.size());
    for (int round = 0; round < 6; ++round) {
        for (uint32_t from = 0; from <= n; ++from)
            for (uint32_t to : {n, from + (n - from) / 2})
                ASSERT_EQ(tree.Closing(from, to), CountedClosing(s, removed, from, to))
                    << "from " << from << " to " << to << " round " << round;
        // Remove a few brackets, as reduced stretches do.
        for (int k = 0; k < 3 && n > 0; ++k) {
            const uint32_t p = static_cast<uint32_t>(random() % n);
            tree.Remove(p);
            if (s[p] == '(' || s[p] == ')') removed[p] = true;
        }
    }
    // Where the brackets stood is kept through the removals.
    for (uint32_t from = 0; from <= n; ++from)
        for (uint32_t to : {n, from + (n - from) / 2}) {
            const std::size_t at = s.find_first_of("()", from);
            const uint32_t expected = at < to ? static_cast<uint32_t>(at) : BracketTree::npos;
            ASSERT_EQ(tree.NextBracket(from, to), expected) << "from " << from << " to " << to;
        }
    // A tree whose removals come before its first search, and one reset over
    // another text before it, search alike.
    BracketTree removedFirst;
    removedFirst.Reset("((x)");
    removedFirst.Reset(s);
    for (uint32_t p = 0; p < n; ++p)
        if (removed[p]) removedFirst.Remove(p);
    for (uint32_t from = 0; from <= n; ++from)
        ASSERT_EQ(removedFirst.Closing(from, n), tree.Closing(from, n)) << "from " << from;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Brackets,
    testing::Values(BracketCase{"NoBrackets", "1+2"}, BracketCase{"Empty", ""},
                    BracketCase{"Nested", "((1+(2))*(3))"}, BracketCase{"ClosersFirst", "))(()("},
                    BracketCase{"Unclosed", "max(1,(2,3)"}, BracketCase{"Mixed", "(a)(b))((c)d)e)(("},
                    BracketCase{"Long", std::string(300, '(') + "x" + std::string(299, ')') + "+(1))"},
                    // A count of brackets that is no power of two, odd or not.
                    BracketCase{"ThreeBrackets", "(()"}, BracketCase{"SevenBrackets", "(()(())"},
                    // Hundreds of brackets in no pattern, so that searches and
                    // removals cross groups of them in every way.
                    BracketCase{"Scattered",
                                [] {
                                    std::string s;
                                    std::mt19937 random(11);
                                    for (int i = 0; i < 900; ++i) s += "(()x"[random() % 4];
                                    return s;
                                }()},
                    // Groups of 64 brackets that spread over many words of
                    // 64 positions, with words of none and of several.
                    BracketCase{"SparseGroups",
                                [] {
                                    std::string s;
                                    std::mt19937 random(5);
                                    for (int i = 0; i < 300; ++i)
                                        s += std::string(random() % 3 == 0 ? random() % 150 : 0, 'x') + "()"[random() % 2];
                                    return s;
                                }()},
                    // Brackets far apart, in blocks of the text with none.
                    BracketCase{"FarApart", "(" + std::string(100, 'x') + "(" + std::string(70, 'x') + ")" +
                                                std::string(130, 'x') + "))"}),
    [](const testing::TestParamInfo<BracketCase>& info) { return info.param.name; });

// Origins appended one by one read back the same, by index and by cursor,
// whatever mix of copied characters (each one on) and inserted words (one
// origin repeated) they come in.
TEST(OriginRuns, ReadBackWhatWasAppended)
{
    using Origin = OriginRuns::Origin;
    // A fixed seed, so that each run appends the same origins.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        OriginRuns runs;
        std::vector<Origin> plain;
        uint32_t next = 0;
        while (plain.size() < 400) {
            const uint32_t length = 1 + random() % 9;
            const bool repeated = random() % 3 == 0;
            // The number of source characters that one inserted word stands for, which is
            // independent of the word's length.
            const uint32_t width = 1 + random() % 3;
            next += random() % 3;  // dropped characters leave gaps
            for (uint32_t k = 0; k < length; ++k) {
                // Repeated characters all carry the same source range, while copied ones each
                // cover the next single character.
                const Origin o = repeated ? Origin{next, next + width} : Origin{next + k, next + k + 1};
                runs.Append(o);
                plain.push_back(o);
            }
            // Moves on by the source characters used, not by those written: a word of eight
            // characters with a width of 1 advances by 1.
            next += repeated ? width : length;
        }
        ASSERT_EQ(runs.Size(), plain.size());
        // Created after the last append and read in ascending order, the sequence in which it is
        // compared with plain indexing.
        OriginRuns::Cursor cursor(runs);
        for (uint32_t i = 0; i < plain.size(); ++i) {
            ASSERT_EQ(runs[i], plain[i]) << "round " << round << ", character " << i;
            ASSERT_EQ(cursor[i], plain[i]) << "round " << round << ", character " << i;
        }
    }
    const OriginRuns identity = OriginRuns::Identity(5);
    EXPECT_EQ(identity[0], (Origin{0, 1}));
    EXPECT_EQ(identity[4], (Origin{4, 5}));
}

// The slot store against a map: values added, rewritten (shorter and
// longer), widened, moved (within a word and across words, past other
// values or not) and erased in a random order over positions spread as the
// step of a row says, read back the same after every change. Texts and
// stretches are short enough for a record to hold them, or just too long,
// or far too long, so values pass from the short records to full ones and
// back.
struct SlotStoreCase {
    const char* name;
    uint32_t spread;  // positions are multiples of it
    int changes;
};

class SlotStoreTest : public testing::TestWithParam<SlotStoreCase> {};

TEST_P(SlotStoreTest, AgreesWithAMap)
{
    const SlotStoreCase& c = GetParam();
    const uint32_t size = 2004 * c.spread;
    SlotStore store(size);
    struct Held {
        std::string text;
        bool checked;
        uint32_t from, to;
    };
    std::map<uint32_t, Held> expected;
    std::mt19937 random(c.spread);
    auto someText = [&] {
        const std::size_t length = random() % 4 == 0 ? 3 + random() % 22 : random() % 3;
        return std::string(length, static_cast<char>('a' + random() % 26));
    };
    // Distances a short record holds, those just beyond, and far ones.
    auto distance = [&](uint32_t most) -> uint32_t {
        switch (random() % 4) {
        case 0: return most + static_cast<uint32_t>(random() % 3);
        case 1: return static_cast<uint32_t>(random() % 5000);
        default: return static_cast<uint32_t>(random() % (most + 1));
        }
    };
    auto someValue = [&](uint32_t p) {
        const uint32_t before = std::min(p, distance(255));
        return Held{someText(), random() % 2 == 0, p - before, std::min(size, p + 1 + distance(15))};
    };
    for (int k = 0; k < c.changes; ++k) {
        const uint32_t p = static_cast<uint32_t>(random() % 2000) * c.spread;
        const bool present = expected.count(p) != 0;
        switch (random() % 5) {
        case 0:
        case 1: {
            const Held v = someValue(p);
            if (!present) store.Add(p, v.text, v.checked, v.from, v.to);
            else store.Set(p, v.text, v.checked, v.from, v.to);
            expected[p] = v;
            break;
        }
        case 2:
            store.Erase(p);
            expected.erase(p);
            break;
        case 3:
            if (present) {
                const Held v = someValue(p);
                store.Widen(p, v.from, v.to);
                Held& held = expected[p];
                held.from = std::min(held.from, v.from);
                held.to = std::max(held.to, v.to);
            }
            break;
        default:
            if (present) {
                // Mostly forward, as a reduction moves a value; sometimes
                // back.
                const uint32_t distance = c.spread * (1 + random() % 3);
                const uint32_t to = random() % 4 == 0 && p >= distance ? p - distance : p + distance;
                if (expected.count(to) != 0) break;
                // The value moved keeps its text, or takes another.
                const Held v = random() % 2 == 0 ? expected[p] : someValue(to);
                store.Move(p, to, v.text, v.checked, v.from, v.to);
                expected[to] = v;
                expected.erase(p);
            }
        }
        if (k % 97 != 0) continue;
        for (const auto& [q, held] : expected) {
            ASSERT_TRUE(store.Holds(q)) << q << " after " << k;
            const SlotStore::Value v = store.At(q);
            ASSERT_EQ(v.Text, held.text) << q << " after " << k;
            ASSERT_EQ(store.Length(q), held.text.size()) << q << " after " << k;
            ASSERT_EQ(v.Checked, held.checked) << q << " after " << k;
            ASSERT_EQ(store.Checked(q), held.checked) << q << " after " << k;
            ASSERT_EQ(v.From, held.from) << q << " after " << k;
            ASSERT_EQ(v.To, held.to) << q << " after " << k;
            ASSERT_EQ(store.Stretch(q), std::make_pair(held.from, held.to)) << q << " after " << k;
        }
        for (uint32_t q = 0; q < 2000 * c.spread; q += c.spread) {
            if (expected.count(q) == 0) {
                ASSERT_FALSE(store.Holds(q)) << q << " after " << k;
            }
        }
    }
}

// The same changes over dense, loosely spaced and widely scattered positions. With a spread of
// 4096 they reach about 8.2 million, well within 32 bits.
INSTANTIATE_TEST_SUITE_P(Spreads, SlotStoreTest,
                         testing::Values(SlotStoreCase{"Neighbours", 1, 20000}, SlotStoreCase{"EveryFourth", 4, 20000},
                                         SlotStoreCase{"FarApart", 4096, 20000}),
                         [](const testing::TestParamInfo<SlotStoreCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvex
