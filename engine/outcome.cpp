// SPDX-License-Identifier: MIT
// One calculation on a fresh calculator, as a front end runs it.
#include "engine/outcome.h"

#include <new>

#include "engine/logtext.h"

namespace tarvex {

namespace {

// The outcome of a calculation that ended before its end, for `why`.
Outcome CutShort(ReasonKind why)
{
    Outcome o;
    o.result = "Error";
    o.steps = {"Error"};
    o.changes.assign(1, std::nullopt);
    o.failure.Kind = why;
    o.cutShort = true;
    return o;
}

}  // namespace

Outcome CalculateOutcome(const std::string& expression, const CalcOptions& options)
{
    TCal cal(options.DecimalSeparator);
    return CalculateOutcome(cal, expression, options);
}

namespace {

// One calculation on `cal`, in `own` (the same text as `expression`) when
// it is given.
Outcome Run(TCal& cal, const std::string& expression, std::string* own, const CalcOptions& options)
{
    Outcome o;
    // An empty expression is no calculation: nothing of the last one's
    // is reported for it.
    if (expression.empty()) return o;
    try {
        cal.SetLogBudget(options.LogBudget);
        cal.SetLogEnabled(options.Log);
        cal.SetRecordChanges(options.RecordChanges);
        cal.SetExplain(options.Explain);
        cal.SetReading(options.Reading, options.ReadingTo);
        cal.SetStepSink(options.Sink);
        cal.SetCancelFlag(options.Cancel);
        cal.SetPartLog(options.Parts, options.PartText);
        o.result = own ? cal.CalculateInPlace(*own) : cal.Calculate(expression);
        o.steps = cal.TakeSteps();
        o.changes = cal.Changes();
        o.reading = cal.TakeReading();
        o.failure = cal.LastFailure();
        o.cancelled = cal.Cancelled();
        o.leftOut = cal.LeftOut();
    } catch (const ArithmeticOverflow&) {
        o = CutShort(ReasonKind::BeyondRange);
    } catch (const std::bad_alloc&) {
        // What was copied out of the calculation goes first, before the few
        // bytes of the outcome are asked for.
        o = Outcome{};
        o = CutShort(ReasonKind::OutOfMemory);
    }
    o.error = o.result == "Error";
    return o;
}

}  // namespace

Outcome CalculateOutcome(TCal& cal, const std::string& expression, const CalcOptions& options)
{
    return Run(cal, expression, nullptr, options);
}

Outcome CalculateOutcomeInPlace(TCal& cal, std::string& expression, const CalcOptions& options)
{
    return Run(cal, expression, &expression, options);
}

std::string WorkingText(const Outcome& outcome, std::string_view eol)
{
    if (outcome.cutShort) return "Error";
    return CapitaliseLogicWords(JoinSteps(outcome.steps, eol));
}

}  // namespace tarvex
