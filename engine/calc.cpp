// SPDX-License-Identifier: MIT
// The calculator object: its operator table and named constants.
#include "engine/calc.h"

#include <algorithm>
#include <functional>

#include "engine/livetext.h"
#include "engine/numbers.h"

namespace tarvex {

// The reference members bind to the single shared table, so an instance copies no operator data.
// FTable has to stay declared before the three members that are read from it, since members are
// initialized in order of declaration.
TCal::TCal(char decimalSeparator)
    : FTable(OpTable::Get()), FOps(FTable.Ops), FByFirst(FTable.ByFirst), FStartsOperator(FTable.StartsOperator),
      FSep(decimalSeparator)
{
    AddVar("PI", 3.1415926);
}

// Defined here because calc.h only forward-declares LiveText, and destroying the unique_ptr FText
// needs the complete type.
TCal::~TCal() = default;

const OpTable& OpTable::Get()
{
    // Built by the first call and constant afterwards; initialization of a local static is
    // thread-safe, so calculators on several threads can share it.
    static const OpTable table = [] {
        OpTable t;
        constexpr OpKind op = OpKind::Operator, fn = OpKind::Bracketed;
        constexpr OperandKind number = OperandKind::Number, truth = OperandKind::Truth,
                              whole = OperandKind::WholeNumber;
        // Order matters: at each position the first matching name wins, so
        // "sqrt" precedes "sqr", and "<>", "<=", ">=" precede "<" and ">".
        t.Ops = {
            {"Subtract", 200, op, &TCal::OpSubtract, nullptr, number},
            {"round", 11000, fn, nullptr, &TCal::FnRound},
            {"sqrt", 11000, fn, nullptr, &TCal::FnSqrt},
            {"sqr", 11000, fn, nullptr, &TCal::FnSqr},
            {"and", 100, op, &TCal::OpAnd, nullptr, truth},
            {"not", 120, op, &TCal::OpNotRight, nullptr, truth},
            {"sin", 11000, fn, nullptr, &TCal::FnSin},
            {"cos", 11000, fn, nullptr, &TCal::FnCos},
            {"max", 11000, fn, nullptr, &TCal::FnMax},
            {"min", 11000, fn, nullptr, &TCal::FnMin},
            {"sum", 11000, fn, nullptr, &TCal::FnSum},
            {"std", 11000, fn, nullptr, &TCal::FnStd},
            {"ave", 11000, fn, nullptr, &TCal::FnAve},
            {"abs", 11000, fn, nullptr, &TCal::FnAbs},
            {"or", 90, op, &TCal::OpOr, nullptr, truth},
            {"<>", 120, op, &TCal::OpNotEqual, nullptr, number},
            {"<=", 130, op, &TCal::OpLessEqual, nullptr, number},
            {">=", 130, op, &TCal::OpGreaterEqual, nullptr, number},
            {"=", 120, op, &TCal::OpEqual, nullptr, number},
            {"<", 130, op, &TCal::OpLess, nullptr, number},
            {">", 130, op, &TCal::OpGreater, nullptr, number},
            {"+", 200, op, &TCal::OpAdd, nullptr, number},
            {"*", 300, op, &TCal::OpMultiply, nullptr, number},
            {"/", 300, op, &TCal::OpDivide, nullptr, number},
            // The bracket pair has no routine: the engine reduces its contents.
            {"(", 10000, fn},
            {"^", 5000, op, &TCal::OpPower, nullptr, number},
            {"\\", 300, op, &TCal::OpIntDivide, nullptr, whole},
            {"%", 300, op, &TCal::OpModulo, nullptr, whole},
        };
        for (std::size_t k = 0; k < t.Ops.size(); ++k) {
            TOp& entry = t.Ops[k];
            entry.Rule = RuleOfEntry(entry.Name);
            // Indexes go in ascending, so each list keeps the table's order: 's' gets 2, 3, 6, 10,
            // 11, with "sqrt" before "sqr". The cast keeps a negative char from indexing before
            // the array.
            t.ByFirst[static_cast<unsigned char>(entry.Name[0])].push_back(static_cast<int>(k));
            // One operator is enough to mark a character: 'a' is set by "and" although "abs" and
            // "ave" share it, while 's' and '(' stay false.
            if (entry.Kind == OpKind::Operator) t.StartsOperator[static_cast<unsigned char>(entry.Name[0])] = true;
        }
        // Ranks number the distinct priorities from the highest down: 11000 is 0, 10000 is 1, "^"
        // is 2, "+" is 4 and "or" is 8. Sorting must come first, as unique drops only adjacent
        // duplicates.
        std::vector<double> priorities;
        for (const TOp& entry : t.Ops) priorities.push_back(entry.Priority);
        std::sort(priorities.begin(), priorities.end(), std::greater<>());
        priorities.erase(std::unique(priorities.begin(), priorities.end()), priorities.end());
        for (const TOp& entry : t.Ops)
            t.RankOf.push_back(static_cast<uint8_t>(std::find(priorities.begin(), priorities.end(), entry.Priority) -
                                                    priorities.begin()));
        return t;
    }();
    return table;
}

// True means the name was already taken, and its old value stays; false means the constant was
// added.
bool TCal::AddVar(const std::string& name, double value)
{
    if (IndexOfVar(name) != -1) return true;
    FVars.push_back(TVar{name, value});
    return false;
}

int32_t TCal::IndexOfVar(const std::string& name) const
{
    for (std::size_t i = 0; i < FVars.size(); ++i)
        if (FVars[i].Name == name) return static_cast<int32_t>(i);
    return -1;
}

// Only the first failure of a calculation sets the reason and operator; later ones just raise the
// count. The returned text stands in for the routine's result.
std::string TCal::Fail(Reason reason, std::string_view op)
{
    if (FErrors == 0) {
        FFailure.Kind = reason.Kind;
        FFailure.Args = std::move(reason.Args);
        FFailure.Op = op;
    }
    ++FErrors;
    return "Error";
}

// Gives "not" the two-operand signature the table expects; the left text is ignored.
std::string TCal::OpNotRight(const std::string&, const std::string& r) { return OpNot(r); }

bool TCal::ReadNum(const std::string& s, long double& v) const { return ReadNumber(s, v, FSep); }

std::string TCal::FormatNum(long double v) const { return FormatNumber(v, FSep); }

}  // namespace tarvex
