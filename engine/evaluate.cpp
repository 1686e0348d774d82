// SPDX-License-Identifier: MIT
// The reduction engine: pick the strongest token of a stretch, compute it,
// put its value in place of the stretch it consumed, log the whole
// expression; repeat until a value is left. Bracket contents and function
// arguments are stretches of the same text, reduced by nested calls.
#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/calc.h"
#include "engine/fpenv.h"
#include "engine/livetext.h"
#include "engine/numbers.h"

namespace tarvex {
namespace {

using Pos = LiveText::Pos;

// Deepest nesting of "(" anywhere in the text: the largest excess of opening
// over closing brackets in any stretch of it.
int MaxBracketDepth(const std::string& s)
{
    int depth = 0, deepest = 0;
    for (char c : s) {
        if (c == '(') deepest = std::max(deepest, ++depth);
        else if (c == ')' && depth > 0) --depth;
    }
    return deepest;
}

// A text as a failure reason quotes it: in quotes, cut short when long.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t kShown = 24;
    if (text.size() <= kShown) return '"' + std::string(text) + '"';
    return '"' + std::string(text.substr(0, kShown)) + "...\"";
}

std::string NotAValue(std::string_view text)
{
    if (text.empty()) return "a value is missing";
    return Quoted(text) + " is not a number or truth value";
}

}  // namespace

std::string TCal::Calculate(const std::string& expression)
{
    if (IsEmpty(expression)) return {};
    FpEnvironment env;
    FSteps.clear();
    FChanges.clear();
    FFailure = {};
    FCancelled = false;
    FErrors = 0;
    FDepth = 0;
    FLogBytes = 0;
    FLeftOut = 0;
    FPrevSpaced.clear();
    FOrigins.Clear();

    // The settings hold for the whole calculation, even if a sink changes
    // them on the way.
    FLogging = FLogEnabled;
    FRecording = FLogEnabled && FRecordChanges;
    if (FLogging) EmitLine("  " + expression, nullptr);
    std::string normalized = Normalize(expression, FRecording ? &FOrigins : nullptr);
    std::string result;
    if (MaxBracketDepth(normalized) > kMaxDepth) {
        result = Fail("nesting deeper than 1,000");
    } else if (normalized.size() >= LiveText::npos) {
        // Positions in the expression are 32-bit.
        result = Fail("the expression is too long");
    } else if (Cancelling()) {
        // Reading a long text in takes a while before the first step.
        result = "Error";
    } else {
        // The text under reduction lives for this calculation only, also
        // when the overflow of std or ave leaves it as an exception.
        struct Release {
            std::unique_ptr<LiveText>& text;
            ~Release() { text.reset(); }
        } release{FText};
        FText = std::make_unique<LiveText>(std::move(normalized), FOps, FByFirst, ArgumentSeparator());
        if (!Evaluate(0, FText->Size(), &result, {})) result = "Error";
    }
    FOrigins.Clear();
    FPrevSpaced.clear();

    if (FCancelled) return "Error";
    if (FLeftOut > 0) EmitLine("= ... (" + std::to_string(FLeftOut) + " more steps left out of this log)", nullptr);
    else if (FLogBytes == 0) EmitLine("= " + result, nullptr);
    if (FErrors != 0) {
        if (FFailure.Reason.empty()) FFailure.Reason = "the expression cannot be calculated";
        return "Error";
    }
    return result;
}

bool TCal::Cancelling()
{
    if (!FCancel || !FCancel->load(std::memory_order_relaxed)) return false;
    FCancelled = true;
    Fail("the calculation was cancelled");
    return true;
}

bool TCal::Evaluate(Pos lo, Pos hi, std::string* value, std::string_view owner)
{
    // A failure anywhere ends every evaluation still under way, uncounted.
    if (FErrors != 0) return false;
    if (Cancelling()) return false;
    struct DepthGuard {
        int& d;
        explicit DepthGuard(int& depth) : d(depth) { ++d; }
        ~DepthGuard() { --d; }
    } guard(FDepth);
    if (FDepth > kMaxEvaluationDepth) {
        Fail("nesting deeper than 1,000");
        return false;
    }

    // `lo` moves on to the first position still standing whenever a step
    // consumes the start of the stretch, so that no search crosses the
    // text already reduced there.
    lo = FText->FirstStanding(lo, hi);
    for (;;) {
        if (Cancelling()) return false;
        Pos p = 0;
        const int op = FText->TopToken(lo, hi, p);
        if (op == LiveText::kNoToken) break;
        Change change;
        const TOp& top = FOps[static_cast<std::size_t>(op)];
        bool reduced;
        if (top.Kind == TOp::kOperator) reduced = ReduceOperator(op, p, lo, hi, change);
        else if (top.Function) reduced = ReduceFunction(op, p, hi, change);
        else reduced = ReduceBracket(p, hi, change);
        if (!reduced) return false;
        if (change.Start == lo) lo = change.Slot;
        LogStep(change);
    }

    // No token is left: the stretch is a value as it stands, or a truth word
    // typed in lower case, or a failure.
    if (FText->IsCheckedValue(lo, hi)) {
        if (value) *value = FText->SlotText(lo);
        return true;
    }
    // Plain characters are read where they stand; only a value is copied
    // out of the text, so a huge stretch that is none costs no copy.
    std::string joined;
    std::optional<std::string_view> plain = FText->Plain(lo, hi);
    if (!plain) joined = FText->Text(lo, hi);
    const std::string_view read = plain ? *plain : std::string_view(joined);
    long double v;
    const bool asItStands = read == "TRUE" || read == "FALSE" || ReadNumber(read, v, FSep);
    std::string text;
    if (asItStands) {
        text = plain ? std::string(read) : std::move(joined);
    } else if (read == "true") {
        text = "TRUE";
    } else if (read == "false") {
        text = "FALSE";
    } else {
        Fail(NotAValue(read), owner);
        return false;
    }
    // A bracket's value becomes one checked slot, so that the brackets
    // around it need not read it again; an argument's value is handed over
    // and stays as it stands unless its text changed.
    if (!value) {
        FText->Replace(lo, hi, std::move(text), true);
    } else {
        if (!asItStands) FText->Replace(lo, hi, text, true);
        *value = std::move(text);
    }
    return true;
}

bool TCal::ReduceBracket(Pos p, Pos hi, Change& change)
{
    const Pos q = FText->Closing(p + 1, hi);
    if (q == LiveText::npos) {
        Fail("a closing bracket is missing", "(");
        return false;
    }
    if (!Evaluate(p + 1, q, nullptr, {})) return false;
    FText->Remove(p);
    FText->Remove(q);
    change.Op = "(";
    change.Start = p;
    change.Slot = FText->FirstStanding(p + 1, q);
    change.ValueLength = FText->SlotText(change.Slot).size();
    change.ReducedLength = change.ValueLength + 2;
    return true;
}

bool TCal::ReduceFunction(int op, Pos p, Pos hi, Change& change)
{
    const TOp& fn = FOps[static_cast<std::size_t>(op)];
    const Pos bracket = p + static_cast<Pos>(fn.Name.size());
    // The character right after the name is taken as its bracket, whatever
    // it is; the arguments start after it.
    const Pos from = bracket + 1;
    const Pos q = FText->Closing(from, hi);
    if (q == LiveText::npos) {
        Fail("a closing bracket is missing", fn.Name);
        return false;
    }
    // Everything from the name to the end of the stretch is still as typed.
    // The first argument's tokens are those a scan from its start finds.
    FText->Realign(from, q);
    FText->DropToken(bracket);
    std::vector<Pos> separators;
    FText->TopLevelSeparators(from, q, separators);

    Args args;
    args.reserve(separators.size() + 1);
    Pos start = from;
    for (std::size_t k = 0; k <= separators.size(); ++k) {
        const Pos end = k < separators.size() ? separators[k] : q;
        std::string value;
        args.push_back(Evaluate(start, end, &value, fn.Name) ? std::move(value) : std::string("Error"));
        start = end + 1;
    }

    const int32_t before = FErrors;
    const std::size_t count = args.size();
    std::string value = (this->*fn.Function)(args);
    if (value == "Error") {
        Explain(before, fn.Name,
                fn.OneArgument && count != 1 ? fn.Name + " takes one argument"
                                             : fn.Name + " cannot be calculated for these arguments");
        Fail();
        return false;
    }
    change.Op = fn.Name;
    change.Start = p;
    change.ValueLength = value.size();
    // The arguments were reduced in place, so the call is only as long as
    // it now stands; measured only when a log line will record it.
    if (FRecording && FLeftOut == 0) change.ReducedLength = FText->TextLength(p, q + 1);
    change.Slot = FText->Replace(p, q + 1, std::move(value), false);
    return true;
}

bool TCal::ReduceOperator(int op, Pos p, Pos lo, Pos hi, Change& change)
{
    const TOp& o = FOps[static_cast<std::size_t>(op)];
    const Pos end = p + static_cast<Pos>(o.Name.size());
    // The operands are the texts up to the neighbouring tokens.
    const Pos from = FText->OperandStart(p, lo);
    const Pos to = FText->OperandEnd(end, hi);
    FLeft.clear();
    FText->AppendText(from, p, FLeft);
    FRight.clear();
    FText->AppendText(end, to, FRight);

    const int32_t before = FErrors;
    std::string value = (this->*o.Operator)(FLeft, FRight);
    if (value == "Error") {
        Explain(before, o.Shown(), OperandReason(o, FLeft, FRight));
        Fail();
        return false;
    }
    change.Op = o.Shown();
    change.Start = from;
    change.ValueLength = value.size();
    change.ReducedLength = FLeft.size() + o.Name.size() + FRight.size();
    change.Slot = FText->Replace(from, to, std::move(value), false);
    return true;
}

std::string TCal::OperandReason(const TOp& op, const std::string& l, const std::string& r) const
{
    auto reason = [&](const std::string& text) -> std::string {
        long double v;
        int32_t i;
        bool b;
        switch (op.Reads) {
        case OperandKind::Number:
            if (ReadNum(text, v)) return {};
            return text.empty() ? "a number is missing" : Quoted(text) + " is not a number";
        case OperandKind::Truth:
            if (ReadTruth(text, b)) return {};
            return NotAValue(text);
        case OperandKind::WholeNumber:
            if (ReadInteger(text, i)) return {};
            return text.empty() ? "a whole number is missing" : Quoted(text) + " is not a whole number";
        case OperandKind::None:
            break;
        }
        return {};
    };
    // "not" reads its right operand only.
    std::string why = op.Operator == &TCal::OpNotRight ? std::string() : reason(l);
    if (why.empty()) why = reason(r);
    return why;
}

void TCal::Explain(int32_t errorsBefore, std::string_view op, const std::string& reason)
{
    if (errorsBefore != 0) return;
    if (FFailure.Op.empty()) FFailure.Op = op;
    if (FFailure.Reason.empty()) FFailure.Reason = reason;
}

}  // namespace tarvex
