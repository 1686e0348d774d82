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
#include <vector>

namespace tarvex {

// One entry of the operator table.
struct TOp {
    std::string Name;
    double Priority = 0.0;
    int32_t Kind = 0;  // 1: operator called with operand texts; 2: bracketed (function or "(")
};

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
};

// Why a calculation gave "Error": a short reason in plain words ("division by
// zero") and the operator or function involved, if any.
struct Failure {
    std::string Reason;  // empty when the calculation did not fail
    std::string Op;
};

// Receives the step log line by line, as the engine writes it.
class StepSink {
public:
    virtual ~StepSink() = default;
    // `change` is null for the first line (the expression as typed), for a
    // lone "= result" line, for the closing "left out" line, and whenever
    // changes are not being recorded.
    virtual void Step(std::string_view line, const StepChange* change) = 0;
};

// What FindTopOp gives back: the chosen token, its 1-based position and the
// texts between it and its neighbouring tokens.
struct TopOp {
    TOp Op;            // Name is empty when the expression holds no token
    int32_t Pos = 0;
    std::string Left;
    std::string Right;
};

class TCal {
public:
    // Deepest nesting of brackets and function calls that is evaluated;
    // anything deeper gives "Error" instead of exhausting the stack.
    static constexpr int kMaxDepth = 1000;
    // Once the step log holds this many bytes, further steps are counted
    // but no longer written; one closing line says how many were left out.
    static constexpr std::size_t kLogBudget = 64u * 1024u * 1024u;

    explicit TCal(char decimalSeparator = '.');
    virtual ~TCal();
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
    // Why the last calculation failed; an empty reason when it did not.
    const Failure& LastFailure() const { return FFailure; }

    // Where the log goes: kept in Steps() (no sink, the default), handed line
    // by line to `sink` (not kept), or nowhere at all (SetLogEnabled(false)).
    void SetStepSink(StepSink* sink) { FSink = sink; }
    void SetLogEnabled(bool enabled) { FLogEnabled = enabled; }
    void SetRecordChanges(bool record) { FRecordChanges = record; }
    // A flag checked between steps: once it is set, the calculation stops,
    // Calculate gives "Error" and Cancelled() is true. Nothing more is logged.
    void SetCancelFlag(const std::atomic<bool>* flag) { FCancel = flag; }
    bool Cancelled() const { return FCancelled; }

    char DecimalSeparator() const { return FSep; }
    // A smaller log budget, for tests of what happens past it.
    void SetLogBudget(std::size_t bytes) { FLogBudget = bytes; }
    int32_t Errors() const { return FErrors; }

    // --- table and constants
    void InitOps();
    bool AddVar(const std::string& name, double value);
    int32_t IndexOfVar(const std::string& name) const;
    static bool IsEmpty(const std::string& expression) { return expression.empty(); }

    int32_t FOpCount = 0;
    std::vector<TOp> FOps;
    std::vector<std::unique_ptr<TVar>> FVars;

    // --- text routines
    bool IsNumber(const std::string& s) const;
    std::string ApplyVars(const std::string& s) const;
    std::string Normalize(const std::string& s) const;
    std::string SpaceOps(std::string_view s) const;

    // --- reduction engine
    TopOp FindTopOp(const std::string& s) const;
    std::string Evaluate(const std::string& s, const std::string& prefix, const std::string& suffix);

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

    std::vector<std::string> FSteps;
    int32_t FErrors = 0;

    // Where an evaluation stands in the whole expression (for log lines).
    struct Frame;

private:
    std::string EvaluateIn(std::string s, const Frame& frame);
    // Counts a failure and gives "Error". The first reason given in a
    // calculation is the one LastFailure() reports.
    std::string Fail(std::string_view reason = {});
    std::string Dispatch(const TopOp& top);
    std::string CallFunction(const std::string& name, Args& args);
    void LogStep(const std::string& s, const Frame& frame);
    void EmitLine(std::string line);
    bool ReadNum(const std::string& s, long double& v) const;
    std::string FormatNum(long double v) const;
    enum class Comparison { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };
    std::string Compare(const std::string& l, const std::string& r, Comparison how);
    std::string ArithFirst(const std::string& l, const std::string& r, char op);
    // "\" or "%" (op) on two 32-bit whole numbers.
    std::string IntDivision(const std::string& l, const std::string& r, char op);
    std::string MaxMin(Args& a, bool wantMax);
    // The double running sum of the list, read in place; false (the failure
    // counted, with its reason) when a text is no number or the sum overflows.
    // `fn` names the function in the reason for an empty list.
    bool SumOf(const Args& a, std::string_view fn, double& sum);
    // The sum, then the mean from the sum's text; false when the sum fails.
    bool SumAndMean(const Args& a, std::string_view fn, double& mean);
    enum class Single { Sin, Cos, Round, Sqr, Sqrt, Abs };
    std::string SingleArg(Args& a, Single fn);

    // Indices of the table entries by the first character of their name,
    // in table order, so a scan tries only the entries that can match.
    std::array<std::vector<int>, 256> FByFirst;
    char FSep;
    int FDepth = 0;
    std::size_t FLogBudget = kLogBudget;
    std::size_t FLogBytes = 0;
    std::size_t FLeftOut = 0;
    std::vector<std::optional<StepChange>> FChanges;
    Failure FFailure;
    StepSink* FSink = nullptr;
    bool FLogEnabled = true;
    bool FRecordChanges = false;
    const std::atomic<bool>* FCancel = nullptr;
    bool FCancelled = false;
};

}  // namespace tarvex
