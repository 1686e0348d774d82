// SPDX-License-Identifier: MIT
// The operator table, built once for the whole program.
#include "engine/op.h"

#include <algorithm>
#include <functional>

#include "engine/arithmetic.h"
#include "engine/functions.h"
#include "engine/logic.h"

namespace tarvex {

// Builds the operator table on the first call and returns that same object on each later one. The
// entries are written out by hand and the rest is derived from them in a fixed order: the rule and
// spelling of an entry first, then the indexes by character, which read the spelling, and last the
// priority ranks. A function-local static is initialised once even when several threads arrive
// together, and the table is const from then on, so readers need no lock.
const OpTable& OpTable::Get()
{
    static const OpTable table = [] {
        OpTable t;
        constexpr OpKind op = OpKind::Operator, fn = OpKind::Bracketed;
        constexpr OperandKind number = OperandKind::Number, truth = OperandKind::Truth,
                              whole = OperandKind::WholeNumber;
        // Order matters: at each position the first matching name wins, so
        // "sqrt" precedes "sqr", and "<>", "<=", ">=" precede "<" and ">".
        t.Ops = {
            {"Subtract", 200, op, &OpSubtract, nullptr, number},
            {"round", 11000, fn, nullptr, &FnRound},
            {"sqrt", 11000, fn, nullptr, &FnSqrt},
            {"sqr", 11000, fn, nullptr, &FnSqr},
            {"and", 100, op, &OpAnd, nullptr, truth},
            {"not", 120, op, &OpNotRight, nullptr, truth},
            {"sin", 11000, fn, nullptr, &FnSin},
            {"cos", 11000, fn, nullptr, &FnCos},
            {"max", 11000, fn, nullptr, &FnMax},
            {"min", 11000, fn, nullptr, &FnMin},
            {"sum", 11000, fn, nullptr, &FnSum},
            {"std", 11000, fn, nullptr, &FnStd},
            {"ave", 11000, fn, nullptr, &FnAve},
            {"abs", 11000, fn, nullptr, &FnAbs},
            {"or", 90, op, &OpOr, nullptr, truth},
            {"<>", 120, op, &OpNotEqual, nullptr, number},
            {"<=", 130, op, &OpLessEqual, nullptr, number},
            {">=", 130, op, &OpGreaterEqual, nullptr, number},
            {"=", 120, op, &OpEqual, nullptr, number},
            {"<", 130, op, &OpLess, nullptr, number},
            {">", 130, op, &OpGreater, nullptr, number},
            {"+", 200, op, &OpAdd, nullptr, number},
            {"*", 300, op, &OpMultiply, nullptr, number},
            {"/", 300, op, &OpDivide, nullptr, number},
            // The bracket pair has no routine: the engine reduces its contents.
            {"(", 10000, fn},
            {"^", 5000, op, &OpPower, nullptr, number},
            {"\\", 300, op, &OpIntDivide, nullptr, whole},
            {"%", 300, op, &OpModulo, nullptr, whole},
        };
        for (std::size_t k = 0; k < t.Ops.size(); ++k) {
            TOp& entry = t.Ops[k];
            entry.Rule = RuleOfEntry(entry.Name);
            // The indexes go by the spelling, not the name, so this must be set before them:
            // "Subtract" is filed under 'M', and its long name is not looked for in the text.
            entry.Spelled = entry.Rule == StepRule::Subtract ? std::string(kSubtractSpelled) : entry.Name;
            // The cast keeps a negative char from becoming an index outside the 256 slots. As k
            // rises, each list stays in table order.
            t.ByFirst[static_cast<unsigned char>(entry.Spelled[0])].push_back(static_cast<int>(k));
            if (entry.Kind == OpKind::Operator) t.StartsOperator[static_cast<unsigned char>(entry.Spelled[0])] = true;
        }
        for (std::size_t c = 0; c < 256; ++c) {
            const std::vector<int>& entries = t.ByFirst[c];
            // Looking at the first entry is enough, since it is the first one tried. '=' gets its
            // own index, while '<' gets -1 because "<>" comes before "<" and needs a look at the
            // next character.
            const bool single = !entries.empty() && t.Ops[static_cast<std::size_t>(entries[0])].Spelled.size() == 1;
            t.AlwaysAt[c] = static_cast<int16_t>(single ? entries[0] : -1);
        }
        std::vector<double> priorities;
        for (const TOp& entry : t.Ops) priorities.push_back(entry.Priority);
        std::sort(priorities.begin(), priorities.end(), std::greater<>());
        // std::unique drops only neighbouring duplicates, hence the sort before it. Nine
        // priorities remain, so 11000 has rank 0, 10000 rank 1 and 90 rank 8.
        priorities.erase(std::unique(priorities.begin(), priorities.end()), priorities.end());
        for (const TOp& entry : t.Ops)
            t.RankOf.push_back(static_cast<uint8_t>(std::find(priorities.begin(), priorities.end(), entry.Priority) -
                                                    priorities.begin()));
        return t;
    }();
    return table;
}

}  // namespace tarvex
