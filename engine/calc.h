// SPDX-License-Identifier: MIT
// TCal: the calculator object. One instance turns an expression text into a
// result text and records every intermediate form of the expression.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/failures.h"
#include "engine/op.h"
#include "engine/reading.h"
#include "engine/readingmarks.h"
#include "engine/reducedpart.h"
#include "engine/steplog.h"

namespace tarvex {

class LiveText;

class TCal {
public:
    // Deepest nesting of brackets that is evaluated; anything deeper gives
    // "Error" instead of exhausting the stack.
    static constexpr int kMaxDepth = 1000;
    // Levels of evaluation allowed: the whole expression is the first, the
    // deepest accepted bracket nesting adds kMaxDepth more, and one level is
    // spare. A function whose bracket character is not "(" adds a level that
    // the bracket count does not see; two of them around the deepest
    // accepted nesting go past this limit and give "Error".
    static constexpr int kMaxEvaluationDepth = kMaxDepth + 2;
    // Once the step log holds this many bytes, further steps are counted
    // but no longer written; one closing line says how many were left out.
    static constexpr std::size_t kLogBudget = StepLog::kBudget;

    explicit TCal(char decimalSeparator = '.');
    ~TCal();
    TCal(const TCal&) = delete;
    TCal& operator=(const TCal&) = delete;

    // Public entry point: the expression as typed (line breaks already
    // removed) to its result text: a number, "TRUE", "FALSE", "Error", or the
    // empty text for an empty expression. The overflow of std or ave leaves
    // it as ArithmeticOverflow (CalculateOutcome turns that into "Error").
    std::string Calculate(const std::string& expression);
    // The same, reducing `expression` in its own storage instead of a copy
    // where it can: it holds the same text again when this returns or
    // throws.
    std::string CalculateInPlace(std::string& expression);

    // --- settings for the calculations to come
    // Where the log goes: kept in Steps() (no sink, the default), handed line
    // by line to `sink` (not kept), or nowhere at all (SetLogEnabled(false)).
    void SetStepSink(StepSink* sink) { FLog.SetSink(sink); }
    void SetLogEnabled(bool enabled) { FLog.SetEnabled(enabled); }
    void SetRecordChanges(bool record) { FRecordChanges = record; }
    // Records with each change what the step did and why it came first
    // (StepChange::Explanation); changes are recorded with them. Steps past
    // the log budget are not explained.
    void SetExplain(bool explain) { FExplain = explain; }
    // Makes the reading of the expression, with the log switched off too;
    // with a sink, hands it to the sink a part at a time as it is made,
    // and TakeReading gives nothing.
    void SetReading(bool reading, ReadingSink* sink = nullptr)
    {
        FReadingWanted = reading;
        FReadingSink = sink;
    }
    // Each step of the next calculations as a part of the normalized text,
    // appended to `parts` (null: none recorded), and that text in
    // `normalized`. Recorded with the log switched off too; a failed
    // calculation leaves the steps before it.
    void SetPartLog(PartLog* parts, std::string* normalized = nullptr)
    {
        FParts = parts;
        FPartText = normalized;
    }
    // A flag checked between steps: once it is set, the calculation stops,
    // Calculate gives "Error" and Cancelled() is true. Nothing more is logged.
    void SetCancelFlag(const std::atomic<bool>* flag) { FCancel = flag; }
    // A smaller log budget, for tests of what happens past it.
    void SetLogBudget(std::size_t bytes) { FLog.SetBudget(bytes); }

    // --- the last non-empty calculation
    // Its step log (empty when the log went to a sink or was switched off).
    const std::vector<std::string>& Steps() const { return FLog.Steps(); }
    // Hands the step log over without copying it; Steps() is empty after.
    std::vector<std::string> TakeSteps() { return FLog.TakeSteps(); }
    // With changes recorded: one entry per line of Steps(), empty where the
    // line records no step (see StepSink::Step).
    const std::vector<std::optional<StepChange>>& Changes() const { return FLog.Changes(); }
    // Why it failed; ReasonKind::None when it did not.
    const Failure& LastFailure() const { return FFailures.First; }
    // Steps that the log budget left out (0 when the log is whole); when
    // non-zero the log ends with the "left out" line (StepLog::LeftOutLine)
    // and then the result line.
    std::size_t LeftOut() const { return FLog.LeftOut(); }
    // With the reading on: the expression fully bracketed as the calculation
    // read it, when it succeeded; empty otherwise. Handed over without
    // copying it; empty after.
    std::string TakeReading() { return std::move(FReading); }
    bool Cancelled() const { return FCancelled; }
    // Failures counted; only whether it is zero means anything to a front
    // end, the reference engine counts the same.
    int32_t Errors() const { return FFailures.Count; }

private:
    using Change = StepLog::Change;

    // A calculation of `expression`, reduced in `own` (the same text) where
    // it normalizes in place; null: always in a copy.
    std::string Run(const std::string& expression, std::string* own);

    // Counts a failure and gives "Error" (see Failures::Fail).
    std::string Fail(Reason reason = {}, std::string_view op = {}) { return FFailures.Fail(std::move(reason), op); }
    // --- reduction, in place on FText
    // Reduces the stretch [lo, hi) of the expression to its value, step by
    // step, in place; false when the calculation failed. `value` gets the
    // value's text; `owner` is the function whose argument the stretch is.
    bool Evaluate(uint32_t lo, uint32_t hi, std::string* value, std::string_view owner);
    bool ReduceBracket(uint32_t p, uint32_t lo, uint32_t hi, Change& change);
    bool ReduceFunction(int op, uint32_t p, uint32_t lo, uint32_t hi, Change& change);
    // Whether a character makes one value with the value put next to it.
    bool JoinsValue(char c) const;
    // Fails when the value that the bracket pair or function call [p, q]
    // gives would land right against a value in [lo, hi) (see evaluate.cpp).
    bool Glued(uint32_t p, uint32_t q, uint32_t lo, uint32_t hi);
    // Fails when a constant's name in the typed text touches a value, which
    // its digits would join; true when it did.
    bool GluedConstant(const std::string& expression);
    // The first failure of a calculation: where it stands ([from, to) of the
    // normalized text), and the argument `arg` of its reason, which holds
    // the stretch [quoteFrom, quoteTo) as the engine has rewritten it, to be
    // replaced by the text as typed once the calculation ends.
    void MarkFailed(int32_t errorsBefore, uint32_t from, uint32_t to);
    void QuoteTyped(int32_t errorsBefore, uint32_t quoteFrom, uint32_t quoteTo, std::size_t arg);
    // Puts the typed text in every argument of the reason that quotes it.
    void QuoteAsTyped(const std::string& expression);
    // Fills LastFailure's From/To from the failed stretch and the text as it
    // stands (the last logged line); called while FText lives.
    void LocateFailure();
    bool ReduceOperator(int op, uint32_t p, uint32_t lo, uint32_t hi, Change& change);
    // Without a record of the steps, the steps of + - * on plain 32-bit
    // whole numbers are taken together where the reduction would take them
    // one after another (see evaluate.cpp). FoldStretch reduces [lo, hi)
    // at once when every step of it is such a step, and says whether it
    // did. FoldRun takes the steps that come right after a step of the
    // operator `op` ending at `to`, as far as they go on such numbers; it
    // gives `value` the last one's value and where that step ends (`to`:
    // none taken).
    bool FoldStretch(uint32_t lo, uint32_t hi);
    uint32_t FoldRun(int op, std::string& value, uint32_t to, uint32_t hi);
    // Reads the operand [from, to) as a plain 32-bit whole number, through
    // FRight when it is not one run of the text.
    bool ReadPlainOperand(uint32_t from, uint32_t to, int64_t& value);
    // --- explanations
    // Whether the step under way is explained: explanations are on and the
    // log budget still lasts.
    bool Explaining() const { return FExplaining && FLog.LeftOut() == 0; }
    // What the step under way did, into FExplained: brackets dropped around
    // the value in change's slot, the function `fn` applied to `operands`, or
    // the operator `op` applied to FLeft and FRight, whose operands span
    // [from, to) of the stretch [lo, hi). Kept out of the reduction's own
    // code, which runs for every step with or without them.
    void ExplainBrackets(const Change& change);
    void ExplainFunction(const TOp& fn, TextList operands, const std::string& value);
    void ExplainOperator(const TOp& op, uint32_t from, uint32_t to, uint32_t lo, uint32_t hi, const std::string& value);
    // Records the stretch a step consumed for the reading.
    void AddToReading(const TOp& top, uint32_t p, const Change& change);
    // The reading of `expression` by another calculator that records each
    // step for it, for a calculation whose reading the marks lost.
    std::string ReadByParts(const std::string& expression) const;
    // Records the step under way in the part log.
    void AddPart(int op, uint32_t p, const Change& change);
    // Whether the cancel flag is up; the first time it is seen, the
    // calculation fails as cancelled. Checked before every step.
    bool Cancelling() { return FCancel && FCancel->load(std::memory_order_relaxed) && Cancel(); }
    bool Cancel();
    // Whether `op` cannot read `text` as its operand.
    bool Rejects(const TOp& op, const std::string& text) const;

    const OpTable& FTable;
    const std::vector<TOp>& FOps;
    Failures FFailures;
    char FSep;
    StepLog FLog;

    std::unique_ptr<LiveText> FText;  // the expression under reduction
    // The text of a short calculation, kept for the next one's storage.
    static constexpr std::size_t kSpareTextSize = 4096;
    std::unique_ptr<LiveText> FSpareText;
    // The operand texts of the step under way, kept to reuse their storage.
    std::string FLeft, FRight;
    int FDepth = 0;
    // The first failure's stretch of the normalized text (npos: unknown),
    // and the arguments of its reason that quote the expression.
    uint32_t FFailFrom = UINT32_MAX;
    uint32_t FFailTo = UINT32_MAX;
    struct QuotedPart {
        uint32_t From, To;
        std::size_t Arg;
    };
    std::vector<QuotedPart> FQuoted;
    bool FRecordChanges = false;
    bool FExplain = false;
    bool FReadingWanted = false;
    // Explanations and the reading for the calculation under way.
    bool FExplaining = false;
    bool FReadingOn = false;
    // Nothing records the steps of the calculation under way: no log, no
    // changes, no reading, no parts, no explanations.
    bool FUnrecorded = false;
    // With explanations: what the step under way did, until its line takes it.
    std::optional<StepExplanation> FExplained;
    // With the reading: what each step showed, marked on the positions of
    // the text under reduction, or (FReadingByParts) the stretch each step
    // consumed; and the reading made of them at the end.
    ReadingMarks FReadingMarks{FTable};
    ReadingTree FReadingTree;
    bool FReadingByParts = false;
    ReadingSink* FReadingSink = nullptr;
    std::string FReading;
    PartLog* FParts = nullptr;
    std::string* FPartText = nullptr;
    const std::atomic<bool>* FCancel = nullptr;
    bool FCancelled = false;
};

}  // namespace tarvex
