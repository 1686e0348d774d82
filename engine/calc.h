// SPDX-License-Identifier: MIT
// TCal: the calculator object. One instance turns an expression text into a
// result text and records every intermediate form of the expression.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/op.h"
#include "engine/originruns.h"
#include "engine/reading.h"
#include "engine/reasons.h"
#include "engine/reducedpart.h"
#include "engine/steprule.h"

namespace tarvex {

// One named constant.
struct TVar {
    std::string Name;
    double Value = 0.0;
};

// The only failure that leaves Calculate as an exception: an overflow in the
// arithmetic that std and ave do after their sum (the mean, or the sum of
// squares, stored beyond the double range). Front ends show "Error" for both
// the result and the working when they catch it.
class ArithmeticOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// What one logged step did, in terms of the line exactly as it was logged
// (offsets are 0-based byte offsets into the line, ranges half-open).
struct StepChange {
    // The operator or function applied, as the log shows it ("*", "-",
    // "sqrt", "not", ...), or "(" for a bracket pair that was removed.
    std::string Op;
    // Where the value the step produced stands in this line.
    std::size_t From = 0;
    std::size_t To = 0;
    // Where the text that the step replaced stood in the line before.
    std::size_t ReducedFrom = 0;
    std::size_t ReducedTo = 0;
    // With explanations recorded: the rule, operands, value and reason for
    // the order of this step.
    std::optional<StepExplanation> Explanation;

    bool operator==(const StepChange&) const = default;
};

// Why a calculation gave "Error": the kind of reason with its arguments
// (the bridge's table of words says it in a sentence) and the operator or
// function involved, if any.
struct Failure {
    ReasonKind Kind = ReasonKind::None;  // None when the calculation did not fail
    std::vector<std::string> Args;       // what the reason names, as ReasonKind says
    std::string Op;
    // Where the part that failed stands in the LAST line of the step log, as
    // 0-based byte offsets, half-open; To <= From means unknown. When a step
    // failed halfway ("1+2*3+1/0+4", last line "= 1 + 6 + 1 / 0 + 4") it
    // covers that part ("1 / 0"): the operator with its operands, the whole
    // function call, the bracket pair, or the text that is no value. When the
    // last line is the lone result line "= Error" (a failure before any step
    // was logged, or after the log budget ran out) it covers "Error".
    // Unknown without a log, after a cancel, and for the overflow of std or
    // ave. The log itself is the same with or without it.
    std::size_t From = 0;
    std::size_t To = 0;

    bool operator==(const Failure&) const = default;
};

// Receives the step log line by line, as the engine writes it.
class StepSink {
public:
    virtual ~StepSink() = default;
    // `change` is null for the first line (the expression as typed), for a
    // lone "= result" line, for the closing "left out" line, and whenever
    // changes are not being recorded.
    virtual void Step(std::string_view line, const StepChange* change) = 0;
    // The closing line of a log cut by its budget, "= ... (N more steps left
    // out of this log)" in English, and N as a number, so that a front end
    // can show the line in its own words without reading the text. It is
    // always followed by the result line. By default it is a step like any.
    virtual void LeftOut(std::string_view line, std::size_t count)
    {
        (void)count;
        Step(line, nullptr);
    }
};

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
    static constexpr std::size_t kLogBudget = 64u * 1024u * 1024u;

    explicit TCal(char decimalSeparator = '.');
    ~TCal();
    TCal(const TCal&) = delete;
    TCal& operator=(const TCal&) = delete;

    // Public entry point: the expression as typed (line breaks already
    // removed) to its result text: a number, "TRUE", "FALSE", "Error", or the
    // empty text for an empty expression.
    std::string Calculate(const std::string& expression);
    // The step log of the last non-empty calculation (empty when the log
    // went to a sink or was switched off).
    const std::vector<std::string>& Steps() const { return FSteps; }
    // Hands the step log over without copying it; Steps() is empty after.
    std::vector<std::string> TakeSteps() { return std::move(FSteps); }
    // With changes recorded: one entry per line of Steps(), empty where the
    // line records no step (see StepSink::Step).
    const std::vector<std::optional<StepChange>>& Changes() const { return FChanges; }
    // Why the last calculation failed; ReasonKind::None when it did not.
    const Failure& LastFailure() const { return FFailure; }
    // Steps of the last calculation that the log budget left out (0 when the
    // log is whole); when non-zero the log ends with the "left out" line and
    // then the result line.
    std::size_t LeftOut() const { return FLeftOut; }
    // The English "left out" line for `count` steps, as the log holds it.
    static std::string LeftOutLine(std::size_t count);

    // Where the log goes: kept in Steps() (no sink, the default), handed line
    // by line to `sink` (not kept), or nowhere at all (SetLogEnabled(false)).
    void SetStepSink(StepSink* sink) { FSink = sink; }
    void SetLogEnabled(bool enabled) { FLogEnabled = enabled; }
    void SetRecordChanges(bool record) { FRecordChanges = record; }
    // Records with each change what the step did and why it came first
    // (StepChange::Explanation); changes are recorded with them. Steps past
    // the log budget are not explained.
    void SetExplain(bool explain) { FExplain = explain; }
    // Makes the reading of the expression, with the log switched off too.
    void SetReading(bool reading) { FReadingWanted = reading; }
    // Each step of the next calculations as a part of the normalized text,
    // appended to `parts` (null: none recorded), and that text in
    // `normalized`. Recorded with the log switched off too; a failed
    // calculation leaves the steps before it.
    void SetPartLog(std::vector<ReducedPart>* parts, std::string* normalized = nullptr)
    {
        FParts = parts;
        FPartText = normalized;
    }
    // With the reading on: the expression fully bracketed as the calculation
    // read it, when it succeeded; empty otherwise.
    const std::string& Reading() const { return FReading; }
    // A flag checked between steps: once it is set, the calculation stops,
    // Calculate gives "Error" and Cancelled() is true. Nothing more is logged.
    void SetCancelFlag(const std::atomic<bool>* flag) { FCancel = flag; }
    bool Cancelled() const { return FCancelled; }

    char DecimalSeparator() const { return FSep; }
    // What separates function arguments: ";" where the decimal separator is
    // the comma, "," everywhere else.
    char ArgumentSeparator() const { return ArgumentSeparatorFor(FSep); }
    static constexpr char ArgumentSeparatorFor(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }
    // A smaller log budget, for tests of what happens past it.
    void SetLogBudget(std::size_t bytes) { FLogBudget = bytes; }
    // Failures counted in the last calculation; only whether it is zero
    // means anything.
    int32_t Errors() const { return FErrors; }

    // --- table and constants
    const std::vector<TOp>& Ops() const { return FOps; }
    int32_t OpCount() const { return static_cast<int32_t>(FOps.size()); }
    const std::vector<TVar>& Vars() const { return FVars; }
    bool AddVar(const std::string& name, double value);
    int32_t IndexOfVar(const std::string& name) const;

    // --- text routines
    bool IsNumber(const std::string& s) const;
    std::string ApplyVars(const std::string& s) const;
    std::string Normalize(const std::string& s) const;
    // As Normalize; `origins` gets, for each character of the result, the
    // stretch [first, second) of `s` it stands for.
    std::string Normalize(const std::string& s, OriginRuns* origins) const;
    std::string SpaceOps(std::string_view s) const;

    // --- arithmetic operators
    std::string OpAdd(const std::string& l, const std::string& r);
    std::string OpSubtract(const std::string& l, const std::string& r);
    std::string OpMultiply(const std::string& l, const std::string& r);
    std::string OpDivide(const std::string& l, const std::string& r);
    std::string OpIntDivide(const std::string& l, const std::string& r);
    std::string OpModulo(const std::string& l, const std::string& r);
    std::string OpPower(const std::string& l, const std::string& r);

    // --- logic and comparisons
    bool ReadTruth(const std::string& s, bool& value) const;
    std::string OpAnd(const std::string& l, const std::string& r);
    std::string OpOr(const std::string& l, const std::string& r);
    std::string OpNot(const std::string& r);
    std::string OpLess(const std::string& l, const std::string& r);
    std::string OpLessEqual(const std::string& l, const std::string& r);
    std::string OpGreater(const std::string& l, const std::string& r);
    std::string OpGreaterEqual(const std::string& l, const std::string& r);
    std::string OpEqual(const std::string& l, const std::string& r);
    std::string OpNotEqual(const std::string& l, const std::string& r);

    // --- functions; each takes the evaluated argument list
    using Args = std::vector<std::string>;
    std::string FnSin(Args& a);
    std::string FnCos(Args& a);
    std::string FnRound(Args& a);
    std::string FnSqr(Args& a);
    std::string FnSqrt(Args& a);
    std::string FnAbs(Args& a);
    std::string FnMax(Args& a);
    std::string FnMin(Args& a);
    std::string FnSum(Args& a);
    std::string FnAve(Args& a);
    std::string FnStd(Args& a);

private:
    friend struct OpTable;  // the table names the private routine of "not"
    enum class Comparison { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };
    enum class SingleFunction { Sin, Cos, Round, Sqr, Sqrt, Abs };
    // What one step did, for its log line.
    struct Change {
        std::string_view Op;           // as the log shows it
        uint32_t Start = 0;            // the first position of the text it replaced
        uint32_t Slot = 0;             // where the value it produced stands
        std::size_t ValueLength = 0;
        std::size_t ReducedLength = 0; // length of the text it replaced, in the whole text before it
    };
    // Where a logged line shows an operator it spaced: the operator's offset
    // and length in the whole text, its offset and length in the line.
    struct SpacedOp {
        uint32_t At, Length, Out, Shown;
    };

    // Counts a failure and gives "Error". The first failure of a calculation
    // sets the reason LastFailure() reports and the operator or function
    // involved.
    std::string Fail(Reason reason = {}, std::string_view op = {});
    // Names the operator or function of the first failure, and gives a
    // reason where its routine gave none; only when the failure counted
    // since `errorsBefore` was the first.
    void Explain(int32_t errorsBefore, std::string_view op, Reason reason = {});
    bool ReadNum(const std::string& s, long double& v) const;
    std::string FormatNum(long double v) const;
    std::string Compare(const std::string& l, const std::string& r, Comparison how);
    std::string ArithFirst(const std::string& l, const std::string& r, char op);
    // "\" or "%" (op) on two 32-bit whole numbers.
    std::string IntDivision(const std::string& l, const std::string& r, char op);
    std::string MaxMin(Args& a, bool wantMax);
    // "not" reads its right operand only.
    std::string OpNotRight(const std::string& l, const std::string& r);
    // The double running sum of the list, read in place; false (the failure
    // counted, with its reason) when a text is no number or the sum overflows.
    // `fn` names the function in the reason for an empty list.
    bool SumOf(const Args& a, std::string_view fn, double& sum);
    // The sum, then the mean from the sum's text; false when the sum fails.
    bool SumAndMean(const Args& a, std::string_view fn, double& mean);
    std::string SingleArg(Args& a, SingleFunction fn);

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
    // Fills FFailure.From/To from the failed stretch and the text as it
    // stands (the last logged line); called while FText lives.
    void LocateFailure();
    bool ReduceOperator(int op, uint32_t p, uint32_t lo, uint32_t hi, Change& change);
    // --- explanations
    // Whether the step under way is explained: explanations are on and the
    // log budget still lasts.
    bool Explaining() const { return FExplaining && FLeftOut == 0; }
    // What the step under way did, into FExplained: brackets dropped around
    // the value in change's slot, the function `fn` applied to `operands`, or
    // the operator `op` applied to FLeft and FRight, whose operands span
    // [from, to) of the stretch [lo, hi). Kept out of the reduction's own
    // code, which runs for every step with or without them.
    void ExplainBrackets(const Change& change);
    void ExplainFunction(const TOp& fn, std::vector<std::string> operands, const std::string& value);
    void ExplainOperator(const TOp& op, uint32_t from, uint32_t to, uint32_t lo, uint32_t hi, const std::string& value);
    // Records the stretch a step consumed for the reading.
    void AddToReading(const TOp& top, uint32_t p, const Change& change);
    // Records the step under way in the part log.
    void AddPart(int op, uint32_t p, const Change& change);
    bool Cancelling();
    // Whether `op` cannot read `text` as its operand.
    bool Rejects(const TOp& op, const std::string& text) const;

    // --- step log
    void LogStep(const Change& change);
    void EmitLine(std::string line, const StepChange* change);
    // "= " and the whole text with its operators spaced, "Subtract" shown as
    // "-"; `spaced` gets where each spaced operator went.
    std::string RenderLine(std::string_view whole, std::vector<SpacedOp>* spaced) const;
    // The size of the line RenderLine would give, counted without building
    // it; once past `limit` the count stops and is returned as it stands.
    std::size_t LineLength(std::string_view whole, std::size_t limit) const;
    // The operator whose name starts at whole[i], if any.
    const TOp* OperatorAt(std::string_view whole, std::size_t i) const;

    const OpTable& FTable;
    const std::vector<TOp>& FOps;
    std::vector<TVar> FVars;
    std::vector<std::string> FSteps;
    int32_t FErrors = 0;
    const std::array<std::vector<int>, 256>& FByFirst;
    const std::array<bool, 256>& FStartsOperator;
    char FSep;

    std::unique_ptr<LiveText> FText;  // the expression under reduction
    // The text of a short calculation, kept for the next one's storage.
    static constexpr std::size_t kSpareTextSize = 4096;
    std::unique_ptr<LiveText> FSpareText;
    // The operand texts of the step under way, kept to reuse their storage.
    std::string FLeft, FRight;
    int FDepth = 0;
    std::size_t FLogBudget = kLogBudget;
    std::size_t FLogBytes = 0;
    std::size_t FLeftOut = 0;
    std::vector<std::optional<StepChange>> FChanges;
    Failure FFailure;
    // The first failure's stretch of the normalized text (npos: unknown),
    // and the arguments of its reason that quote the expression.
    uint32_t FFailFrom = UINT32_MAX;
    uint32_t FFailTo = UINT32_MAX;
    struct QuotedPart {
        uint32_t From, To;
        std::size_t Arg;
    };
    std::vector<QuotedPart> FQuoted;
    // The last line the log got was the lone "= Error" line.
    bool FEndsWithError = false;
    StepSink* FSink = nullptr;
    bool FLogEnabled = true;
    bool FRecordChanges = false;
    bool FExplain = false;
    bool FReadingWanted = false;
    // The log switch, change recording and explanations for the
    // calculation under way.
    bool FLogging = true;
    bool FRecording = false;
    bool FExplaining = false;
    bool FReadingOn = false;
    // With explanations: what the step under way did, until its line takes it.
    std::optional<StepExplanation> FExplained;
    // With explanations: the normalized text, the stretches its steps
    // consumed, and the reading made of them at the end.
    std::string FReadText;
    ReadingTree FReadingTree;
    std::string FReading;
    std::vector<ReducedPart>* FParts = nullptr;
    std::string* FPartText = nullptr;
    const std::atomic<bool>* FCancel = nullptr;
    bool FCancelled = false;
    // With changes recorded: where the previous logged line placed each
    // operator it spaced, to find the stretch the next step reduces there.
    std::vector<SpacedOp> FPrevSpaced;
    // With changes recorded: the stretch of the typed expression each
    // character of the normalized text stands for (the first step marks
    // the expression as typed).
    OriginRuns FOrigins;
};

}  // namespace tarvex
