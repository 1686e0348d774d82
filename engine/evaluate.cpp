// SPDX-License-Identifier: MIT
// The reduction engine: pick the strongest token of a stretch, compute it,
// put its value in place of the stretch it consumed, log the whole
// expression; repeat until a value is left. Bracket contents and function
// arguments are stretches of the same text, reduced by nested calls.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/arithmetic.h"
#include "engine/calc.h"
#include "engine/fpenv.h"
#include "engine/functions.h"
#include "engine/livetext.h"
#include "engine/logic.h"
#include "engine/numbers.h"
#include "engine/reasons.h"
#include "engine/text.h"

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

Reason NotAValue(std::string_view text)
{
    if (text.empty()) return ReasonKind::ValueMissing;
    return {ReasonKind::NotANumberOrTruth, {reasons::Operand(text)}};
}

// Whether the first argument of the failure's reason is the operand `text`.
bool NamesOperand(const Failure& failure, std::string_view text)
{
    return QuotesOperands(failure.Kind) && !failure.Args.empty() && reasons::IsOperand(failure.Args[0], text);
}

}  // namespace

std::string TCal::Calculate(const std::string& expression) { return Run(expression, nullptr); }

std::string TCal::CalculateInPlace(std::string& expression) { return Run(expression, &expression); }

std::string TCal::Run(const std::string& expression, std::string* own)
{
    if (expression.empty()) return {};
    FpEnvironment env;
    FFailures = {};
    FFailFrom = FFailTo = UINT32_MAX;
    FQuoted.clear();
    FCancelled = false;
    FDepth = 0;

    // The settings hold for the whole calculation, even if a sink changes
    // them on the way.
    const bool explain = FExplain;
    FReadingOn = FReadingWanted;
    FReadingTree.Clear();
    FReading.clear();
    // A reading the marks could not follow is made again from a record of
    // each step, once the caller's text is as typed again.
    bool readByParts = false;
    FExplained.reset();
    FLog.Begin(expression, FRecordChanges || explain);
    FExplaining = FLog.Recording() && explain;
    FUnrecorded = !FLog.Logging() && !FRecordChanges && !FReadingOn && !FParts && !FExplaining;
    // A text of the caller's that normalizes where it stands is reduced in
    // its own storage, so that a long line is held once. It holds the
    // normalized text until the end (which has no constant to glue) and is
    // as typed again on every way out, an exception's too.
    struct Typed {
        std::string* text = nullptr;  // the caller's text while it is normalized
        ~Typed()
        {
            if (text) RestoreTyped(*text);
        }
    } typed;
    // Normalizing in place keeps every character where it stands, so each
    // stands for itself in the text as typed.
    std::string normalized;
    if (own && (!FLog.Recording() || own->size() < LiveText::npos) && NormalizeInPlace(*own, FSep)) {
        typed.text = own;
        if (FLog.Recording()) FLog.Origins() = OriginRuns::Identity(static_cast<uint32_t>(own->size()));
    } else {
        normalized = Normalize(expression, FSep, FLog.Recording() ? &FLog.Origins() : nullptr);
    }
    std::string& reduced = typed.text ? *own : normalized;
    std::string result;
    if (MaxBracketDepth(reduced) > kMaxDepth) {
        result = Fail(ReasonKind::NestingTooDeep);
    } else if (reduced.size() >= LiveText::npos) {
        // Positions in the expression are 32-bit.
        result = Fail(ReasonKind::TooLong);
    } else if (GluedConstant(expression)) {
        result = "Error";
    } else if (Cancelling()) {
        // Reading a long text in takes a while before the first step.
        result = "Error";
    } else {
        // The text under reduction lives for this calculation only, also
        // when the overflow of std or ave leaves it as an exception. A short
        // one is kept aside, so that the next calculation reuses its storage.
        // The caller's text goes back to the caller first.
        struct Release {
            std::unique_ptr<LiveText>& text;
            std::unique_ptr<LiveText>& spare;
            std::string* lent = nullptr;  // the caller's text, once the reduction holds it
            ~Release()
            {
                if (!text) return;
                const bool keep = text->Size() <= kSpareTextSize;
                if (lent) *lent = text->TakeText();
                if (keep) spare = std::move(text);
                text.reset();
            }
        } release{FText, FSpareText};
        if (FParts && FPartText) *FPartText = reduced;
        const char argSeparator = ArgumentSeparatorFor(FSep);
        if (FSpareText && reduced.size() <= kSpareTextSize) {
            FText = std::move(FSpareText);
        } else if (typed.text) {
            // Made empty first: a text handed to a constructor that throws
            // would be gone.
            FText = std::make_unique<LiveText>(std::string(), FTable, argSeparator);
        }
        if (FText) {
            if (typed.text) release.lent = typed.text;
            FText->Reset(std::move(reduced), argSeparator);
        } else {
            FText = std::make_unique<LiveText>(std::move(reduced), FTable, argSeparator);
        }
        // Without a record of any kind, the brackets around values as typed
        // that the reduction would take out first go in one pass.
        if (FUnrecorded) {
            FText->DropPairsAroundValues([this](std::string_view s) {
                long double v;
                return s == "TRUE" || s == "FALSE" || ReadNumber(s, v, FSep);
            });
        }
        if (FReadingOn && !FReadingByParts) FReadingMarks.Reset(FText->Given(), argSeparator);
        if (!Evaluate(0, FText->Size(), &result, {})) {
            result = "Error";
            if (!FCancelled) LocateFailure();
        } else if (FReadingOn && FReadingByParts) {
            FReading = FReadingTree.Render(FText->Given(), ArgumentSeparatorFor(FSep));
        } else if (FReadingOn) {
            FReadingMarks.End();
            if (FReadingMarks.Lost()) readByParts = true;
            else FReading = FReadingMarks.Render(FText->Given(), FReadingSink);
        }
        FReadingTree.Clear();
        FReadingMarks.Clear();
    }
    if (typed.text) {
        RestoreTyped(*typed.text);
        typed.text = nullptr;
    }
    if (readByParts) {
        FReading = ReadByParts(expression);
        if (FReadingSink && !FReading.empty()) FReadingSink->Part(std::exchange(FReading, {}));
    }
    if (FFailures.Count != 0 && !FCancelled && !FQuoted.empty()) QuoteAsTyped(expression);
    FLog.EndText();

    Failure& failure = FFailures.First;
    if (FCancelled) {
        failure.From = failure.To = 0;
        return "Error";
    }
    const bool endsWithError = FLog.Close(FFailures.Count != 0 ? std::string_view("Error") : std::string_view(result));
    if (FFailures.Count != 0) {
        if (failure.Kind == ReasonKind::None) failure.Kind = ReasonKind::CannotCalculate;
        if (endsWithError) {
            // The failed part is not in the log: the line "= Error" is.
            failure.From = 2;
            failure.To = 2 + std::string_view("Error").size();
        }
        return "Error";
    }
    return result;
}

bool TCal::Cancel()
{
    FCancelled = true;
    Fail(ReasonKind::Cancelled);
    return true;
}

bool TCal::Evaluate(Pos lo, Pos hi, std::string* value, std::string_view owner)
{
    // A failure anywhere ends every evaluation still under way, uncounted.
    if (FFailures.Count != 0) return false;
    if (Cancelling()) return false;
    struct DepthGuard {
        int& d;
        explicit DepthGuard(int& depth) : d(depth) { ++d; }
        ~DepthGuard() { --d; }
    } guard(FDepth);
    if (FDepth > kMaxEvaluationDepth) {
        Fail(ReasonKind::NestingTooDeep);
        return false;
    }

    // `lo` moves on to the first position still standing whenever a step
    // consumes the start of the stretch, so that no search crosses the
    // text already reduced there.
    lo = FText->FirstStanding(lo, hi);
    // Tried once, when the first operator comes up: by then every bracket
    // and function of the stretch is reduced.
    bool foldable = FUnrecorded;
    for (;;) {
        if (Cancelling()) return false;
        Pos p = 0;
        const int op = FText->TopToken(lo, hi, p);
        if (op == LiveText::kNoToken) break;
        const TOp& top = FOps[static_cast<std::size_t>(op)];
        if (foldable && top.Kind == OpKind::Operator) {
            foldable = false;
            if (FoldStretch(lo, hi)) {
                // Its value stands at the stretch's last position, where
                // every value put in stands.
                lo = hi - 1;
                break;
            }
        }
        Change change;
        bool reduced;
        if (top.Kind == OpKind::Operator) reduced = ReduceOperator(op, p, lo, hi, change);
        else if (top.Function) reduced = ReduceFunction(op, p, lo, hi, change);
        else reduced = ReduceBracket(p, lo, hi, change);
        if (!reduced) return false;
        if (change.Start == lo) lo = change.Slot;
        if (FReadingOn) AddToReading(top, p, change);
        if (FParts) AddPart(op, p, change);
        FLog.Step(*FText, change, FExplained);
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
        const int32_t before = FFailures.Count;
        if (read.find(')') != std::string_view::npos) {
            Fail(ReasonKind::StrayClosingBracket, owner);
        } else {
            Fail(NotAValue(read), owner);
            if (!read.empty()) QuoteTyped(before, lo, hi, 0);
        }
        MarkFailed(before, lo, hi);
        return false;
    }
    // A bracket's value as typed stays where it is: its characters stand
    // for themselves, the brackets around them go, and no slot is made.
    // Only the reading, the parts and the explanations need a slot for
    // every value, which records the stretch it stands for.
    if (!value && plain && asItStands && !FReadingOn && !FParts && !FExplaining) return true;
    // Any other bracket's value becomes one checked slot, so that the
    // brackets around it need not read it again; an argument's value is
    // handed over and stays as it stands unless its text changed.
    if (!value) {
        FText->Replace(lo, hi, std::move(text), true);
    } else {
        if (!asItStands) FText->Replace(lo, hi, text, true);
        *value = std::move(text);
    }
    return true;
}

bool TCal::ReduceBracket(Pos p, Pos lo, Pos hi, Change& change)
{
    const Pos q = FText->Closing(p + 1, hi);
    if (q == LiveText::npos) {
        MarkFailed(FFailures.Count, p, hi);
        Fail(ReasonKind::ClosingBracketMissing, "(");
        return false;
    }
    if (Glued(p, q, lo, hi)) return false;
    if (!Evaluate(p + 1, q, nullptr, {})) return false;
    FText->RemovePair(p, q);
    change.Op = "(";
    change.Start = p;
    change.Slot = FText->FirstStanding(p + 1, q);
    FText->Widen(change.Slot, p, q + 1);
    change.ValueLength = FText->TextLength(p + 1, q);
    change.ReducedLength = change.ValueLength + 2;
    if (Explaining()) ExplainBrackets(change);
    return true;
}

bool TCal::ReduceFunction(int op, Pos p, Pos lo, Pos hi, Change& change)
{
    const TOp& fn = FOps[static_cast<std::size_t>(op)];
    const Pos bracket = p + static_cast<Pos>(fn.Spelled.size());
    // The character right after the name is taken as its bracket, whatever
    // it is; the arguments start after it.
    const Pos from = bracket + 1;
    const Pos q = FText->Closing(from, hi);
    if (q == LiveText::npos) {
        MarkFailed(FFailures.Count, p, hi);
        Fail(ReasonKind::ClosingBracketMissing, fn.Name);
        return false;
    }
    if (Glued(p, q, lo, hi)) return false;
    // Everything from the name to the end of the stretch is still as typed.
    // The first argument's tokens are those a scan from its start finds.
    FText->Realign(from, q);
    FText->DropToken(bracket);
    // Argument k stands between separator k - 1 (or the bracket) and
    // separator k (or the closing bracket).
    FunctionArgs args;
    LiveText::SeparatorScan scan = FText->ScanSeparators(from, q);
    for (Pos start = from; start <= q;) {
        const Pos end = FText->NextSeparator(scan);
        std::string value;
        const bool evaluated = Evaluate(start, end, &value, fn.Name);
        if (FReadingOn && !FReadingByParts) {
            if (evaluated) FReadingMarks.Argument(start, end, end < q);
            else FReadingMarks.Lose();
        }
        args.push_back(evaluated ? std::string_view(value) : std::string_view("Error"));
        start = end + 1;
    }

    const int32_t before = FFailures.Count;
    // The routine may consume its list.
    FunctionArgs operands;
    if (Explaining()) operands = args;
    std::string value = fn.Function(FFailures, FSep, args);
    if (value == "Error") {
        FFailures.Explain(before, fn.Name, {ReasonKind::FunctionCannot, {fn.Name}});
        MarkFailed(before, p, q + 1);
        // A reason that quotes an argument (the first that is no number)
        // quotes it as typed. A routine consumes its list only when it
        // succeeds, so the arguments are all there.
        long double v;
        std::size_t k = 0;
        for (auto it = args.begin(); before == 0 && it != args.end(); ++it, ++k) {
            if ((*it).empty() || ReadNumber(*it, v, FSep)) continue;
            if (NamesOperand(FFailures.First, *it)) {
                const auto [start, end] = FText->TypedArgument(from, q, k);
                QuoteTyped(before, start, end, 0);
            }
            break;
        }
        Fail();
        return false;
    }
    change.Op = fn.Name;
    change.Start = p;
    change.ValueLength = value.size();
    if (Explaining()) ExplainFunction(fn, std::move(operands), value);
    // The arguments were reduced in place, so the call is only as long as
    // it now stands; measured only when a log line will record it.
    if (FLog.Recording() && FLog.LeftOut() == 0) change.ReducedLength = FText->TextLength(p, q + 1);
    change.Slot = FText->Replace(p, q + 1, std::move(value), false);
    return true;
}

bool TCal::ReduceOperator(int op, Pos p, Pos lo, Pos hi, Change& change)
{
    const TOp& o = FOps[static_cast<std::size_t>(op)];
    const Pos end = p + static_cast<Pos>(o.Spelled.size());
    // The operands are the texts up to the neighbouring tokens.
    const Pos from = FText->OperandStart(p, lo);
    const Pos to = FText->OperandEnd(end, hi);
    FLeft.clear();
    FText->AppendText(from, p, FLeft);
    FRight.clear();
    FText->AppendText(end, to, FRight);

    const int32_t before = FFailures.Count;
    std::string value = o.Operator(FFailures, FSep, FLeft, FRight);
    if (value == "Error") {
        // Every operator routine gives its reason when it fails.
        FFailures.Explain(before, o.Shown());
        if (before == 0) {
            MarkFailed(before, from, to);
            // The operand the routine rejected, if it rejected one.
            const bool leftRejected = o.Operator != &OpNotRight && Rejects(o, FLeft);
            const bool rightRejected = !leftRejected && Rejects(o, FRight);
            const std::string& rejected = leftRejected ? FLeft : FRight;
            if ((leftRejected || rightRejected) && !rejected.empty()) {
                if (rejected.find(')') != std::string::npos) {
                    // A bracket pair is reduced before any operator: a
                    // closing bracket left in an operand opened nowhere.
                    FFailures.First.Kind = ReasonKind::StrayClosingBracket;
                    FFailures.First.Args.clear();
                } else if (NamesOperand(FFailures.First, rejected)) {
                    if (leftRejected) QuoteTyped(before, from, p, 0);
                    else QuoteTyped(before, end, to, 0);
                }
            }
        }
        Fail();
        return false;
    }
    change.Op = o.Shown();
    change.Start = from;
    change.ValueLength = value.size();
    if (Explaining()) ExplainOperator(o, from, to, lo, hi, value);
    change.ReducedLength = FLeft.size() + o.Spelled.size() + FRight.size();
    const Pos reducedTo = FUnrecorded ? FoldRun(op, value, to, hi) : to;
    change.Slot = FText->Replace(from, reducedTo, std::move(value), false);
    return true;
}

// --- steps taken together
//
// With nothing to record, steps of + - * on plain 32-bit whole numbers need
// not be taken one by one. On two such numbers these operators give their
// exact 64-bit result and never fail, so a value that is one again can be
// carried as a number to the step that takes it as an operand, instead of
// being written into the text and read back; the stretch the steps consume
// together is replaced once, and stands for what they stood for.
//
// FoldStretch takes a whole stretch whose operators are all + - * (its
// brackets and functions reduced, as they are before any operator): the
// reduction takes the strongest operator first, the leftmost among equals,
// which computes each operator on the same two operands as reading the
// stretch from left to right with a stack of the operators still waiting
// for their right operand. It gives up, leaving the stretch as it was, at
// the first operand or value that is no plain 32-bit whole number (the
// last value may be any), and at any other operator.
//
// FoldRun takes the steps right after one: the next step takes the token
// right after this step's right operand when that token has the same
// priority (it is the leftmost of the strongest priority left), with this
// step's value as its left operand. A value beyond 32 bits ends the run,
// as it would send the next step to the routine's other cases.

bool TCal::ReadPlainOperand(Pos from, Pos to, int64_t& value)
{
    if (const std::optional<std::string_view> run = FText->OneRun(from, to)) return ReadPlainInteger(*run, value);
    FRight.clear();
    FText->AppendText(from, to, FRight);
    return ReadPlainInteger(FRight, value);
}

namespace {

bool Within32Bits(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

}  // namespace

bool TCal::FoldStretch(Pos lo, Pos hi)
{
    struct Waiting {
        int64_t left;
        OperatorRoutine routine;
        uint8_t rank;
    };
    // From the bottom up, each binds more strongly than the one below it:
    // one for each priority at most.
    std::array<Waiting, LiveText::kMaxRanks> waiting;
    std::size_t count = 0;
    // An operator waiting takes `right`, if both operands are plain.
    auto apply = [&](int64_t& right) {
        const Waiting& w = waiting[--count];
        return Within32Bits(right) && PlainIntegerResult(w.routine, w.left, right, right);
    };
    Pos at = FText->OperandEnd(lo, hi);
    int64_t value;
    if (at == hi || !ReadPlainOperand(lo, at, value)) return false;
    // A stretch whose last operand is none, such as a line that ends in an
    // operator or a typo, is seen before the rest is read.
    int64_t last;
    if (!ReadPlainOperand(FText->OperandStart(hi, lo), hi, last)) return false;
    while (at < hi) {
        if (FCancel && FCancel->load(std::memory_order_relaxed)) return false;
        const int k = FText->TokenIndexAt(at);
        if (k == LiveText::kNoToken) return false;
        const TOp& o = FOps[static_cast<std::size_t>(k)];
        if (o.Kind != OpKind::Operator || !TakesPlainIntegers(o.Operator)) return false;
        const uint8_t rank = FTable.RankOf[static_cast<std::size_t>(k)];
        while (count > 0 && waiting[count - 1].rank <= rank)
            if (!apply(value)) return false;
        if (!Within32Bits(value)) return false;
        waiting[count++] = {value, o.Operator, rank};
        const Pos from = at + static_cast<Pos>(o.Spelled.size());
        at = FText->OperandEnd(from, hi);
        if (!ReadPlainOperand(from, at, value)) return false;
    }
    while (count > 0)
        if (!apply(value)) return false;
    FText->Replace(lo, hi, FormatInteger(value), false);
    return true;
}

Pos TCal::FoldRun(int op, std::string& value, Pos to, Pos hi)
{
    int64_t acc;
    if (to >= hi || !ReadPlainInteger(value, acc)) return to;
    const uint8_t rank = FTable.RankOf[static_cast<std::size_t>(op)];
    Pos end = to;
    while (end < hi && Within32Bits(acc)) {
        // A cancel is seen by the next step.
        if (FCancel && FCancel->load(std::memory_order_relaxed)) break;
        const int next = FText->TokenIndexAt(end);
        if (next == LiveText::kNoToken || FTable.RankOf[static_cast<std::size_t>(next)] != rank) break;
        const TOp& o = FOps[static_cast<std::size_t>(next)];
        const Pos from = end + static_cast<Pos>(o.Spelled.size());
        const Pos stop = FText->OperandEnd(from, hi);
        int64_t right, result;
        if (!ReadPlainOperand(from, stop, right) || !PlainIntegerResult(o.Operator, acc, right, result)) break;
        acc = result;
        end = stop;
    }
    if (end != to) value = FormatInteger(acc);
    return end;
}

bool TCal::Rejects(const TOp& op, const std::string& text) const
{
    long double v;
    int32_t i;
    bool b;
    switch (op.Reads) {
    case OperandKind::Number: return !ReadNumber(text, v, FSep);
    case OperandKind::Truth: return !ReadTruth(text, b, FSep);
    case OperandKind::WholeNumber: return !ReadInteger(text, i);
    case OperandKind::None: break;
    }
    return false;
}

// --- values glued together
//
// The engine puts a value in place of the text it came from, and its digits
// join whatever stands next to them: "3(2)" would read 32, "(1)(2)" 12,
// "Max(1,2)3" 23, "2PI" 23.1415926. No reading of such an input gives those
// numbers, so the engine refuses it: a bracket pair or a function call whose
// value would land right against a value is an error, "an operator is
// missing between ...".
//
// The rule is kept narrow on purpose. A neighbour joins the value when it
// is a character that forms part of a value: a digit, the decimal separator
// or a full stop, an ASCII letter (the exponent's "e", a hexadecimal digit
// or "x", the letters of TRUE and FALSE) or "$" (hexadecimal), standing in
// the text between the bracket or call and the nearest token on that side
// (so the letters of "and", "or", "not" and the token of a minus never
// count), or a value the engine put there. Everything else keeps its
// meaning: "-(2)" (a sign), "2*(3)", "(2)", "Max((1),2)" (nothing but a
// separator or the bracket of the call beside it), "1 000" (blanks inside a
// typed number join it, as always), "-2^2". A ")" or "(" beside the pair is
// left to the bracket it belongs to, which is reduced later and sees this
// value as its neighbour ("(1)(2)" fails when the second pair is reduced,
// next to the first one's value). Functions are reduced before brackets,
// and both before any operator, so the value is still beside its neighbour
// then. Characters that join no value ("#", "?") are left as they are: the
// text they make is no value and fails as before.

bool TCal::JoinsValue(char c) const
{
    return (c >= '0' && c <= '9') || c == FSep || c == '.' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           c == '$';
}

bool TCal::Glued(Pos p, Pos q, Pos lo, Pos hi)
{
    // On the left: the last character between the token before and p.
    const Pos from = FText->OperandStart(p, lo);
    const Pos last = FText->LastStanding(from, p);
    Pos a = LiveText::npos, b = 0, c = 0, d = 0;
    if (last != LiveText::npos && JoinsValue(FText->LastCharAt(last))) {
        a = from;
        b = c = p;
        d = q + 1;
    } else {
        // On the right: the first character after q, unless a token starts there.
        const Pos next = FText->FirstStanding(q + 1, hi);
        if (next < hi && !FText->TokenAt(next) && JoinsValue(FText->FirstCharAt(next))) {
            a = p;
            b = c = q + 1;
            d = FText->OperandEnd(q + 1, hi);
        }
    }
    if (a == LiveText::npos) return false;
    const int32_t before = FFailures.Count;
    if (before == 0) {
        Fail({ReasonKind::OperatorMissing, {reasons::Operand(FText->Text(a, b)), reasons::Operand(FText->Text(c, d))}});
        QuoteTyped(before, a, b, 0);
        QuoteTyped(before, c, d, 1);
        MarkFailed(before, a, d);
    } else {
        Fail();
    }
    return true;
}

bool TCal::GluedConstant(const std::string& expression)
{
    // A constant's digits join a number next to it ("2PI", "PI 2", "PIPI"),
    // blanks between them or not, since blanks go before the text is read.
    // Its neighbours that join: a digit, the decimal separator or a full
    // stop on either side, the exponent's "e" after it, and the same name.
    auto digitLike = [this](char c) { return (c >= '0' && c <= '9') || c == FSep || c == '.'; };
    for (const auto& var : Constants()) {
        const std::string& name = var.Name;
        if (name.empty()) continue;
        std::size_t previousEnd = std::string::npos;
        for (std::size_t at = expression.find(name); at != std::string::npos;
             at = expression.find(name, at + name.size())) {
            const std::size_t end = at + name.size();
            std::size_t l = at;
            while (l > 0 && expression[l - 1] == ' ') --l;
            std::size_t r = end;
            while (r < expression.size() && expression[r] == ' ') ++r;
            const bool afterName = previousEnd != std::string::npos && l == previousEnd;
            const bool leftJoins = afterName || (l > 0 && digitLike(expression[l - 1]));
            const bool rightJoins = r < expression.size() &&
                                    (digitLike(expression[r]) || expression[r] == 'e' || expression[r] == 'E');
            previousEnd = end;
            if (!leftJoins && !rightJoins) continue;
            // The neighbouring value as typed: the other name, or the run
            // of digits, separators, exponent letters and blanks.
            auto part = [&](std::size_t from, std::size_t to) {
                return reasons::Operand(std::string_view(expression).substr(from, to - from));
            };
            auto valueChar = [&](char c) { return digitLike(c) || c == 'e' || c == 'E' || c == ' '; };
            Reason reason(ReasonKind::OperatorMissing);
            if (leftJoins) {
                std::size_t from = l;
                if (afterName) from = l - name.size();
                else
                    while (from > 0 && valueChar(expression[from - 1])) --from;
                while (expression[from] == ' ') ++from;
                reason.Args = {part(from, l), part(at, end)};
            } else {
                std::size_t to = r;
                while (to < expression.size() && valueChar(expression[to])) ++to;
                while (to > r && expression[to - 1] == ' ') --to;
                reason.Args = {part(at, end), part(r, to)};
            }
            Fail(std::move(reason));
            return true;
        }
    }
    return false;
}

// --- where the failure stands

void TCal::MarkFailed(int32_t errorsBefore, Pos from, Pos to)
{
    if (errorsBefore != 0 || FFailFrom != UINT32_MAX) return;
    FFailFrom = from;
    FFailTo = to;
}

void TCal::QuoteTyped(int32_t errorsBefore, Pos quoteFrom, Pos quoteTo, std::size_t arg)
{
    if (errorsBefore != 0 || quoteFrom >= quoteTo) return;
    // A value the engine put in quotes the text it stands for.
    if (FText) std::tie(quoteFrom, quoteTo) = FText->Extent(quoteFrom, quoteTo);
    FQuoted.push_back({quoteFrom, quoteTo, arg});
}

void TCal::QuoteAsTyped(const std::string& expression)
{
    // Where each character of the normalized text came from: kept when
    // changes were recorded, else read once more, at the cost of one pass.
    OriginRuns read;
    const bool kept = FLog.Recording() && !FLog.Origins().Empty();
    if (!kept) Normalize(expression, FSep, &read);
    const OriginRuns& origins = kept ? FLog.Origins() : read;
    std::vector<std::string>& args = FFailures.First.Args;
    for (const QuotedPart& q : FQuoted) {
        if (q.To > origins.Size() || q.Arg >= args.size()) continue;
        const uint32_t first = origins[q.From].first;
        const uint32_t last = origins[q.To - 1].second;
        if (first >= last || last > expression.size()) continue;
        args[q.Arg] = reasons::Operand(std::string_view(expression).substr(first, last - first));
    }
    FQuoted.clear();
}

void TCal::LocateFailure()
{
    if (FText) FLog.Locate(*FText, FFailFrom, FFailTo, FFailures.First.From, FFailures.First.To);
}

}  // namespace tarvex
