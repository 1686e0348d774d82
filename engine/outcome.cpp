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
    Outcome o;
    try {
        TCal cal(options.DecimalSeparator);
        cal.SetLogBudget(options.LogBudget);
        cal.SetLogEnabled(options.Log);
        cal.SetRecordChanges(options.RecordChanges);
        cal.SetExplain(options.Explain);
        cal.SetReading(options.Reading);
        cal.SetStepSink(options.Sink);
        cal.SetCancelFlag(options.Cancel);
        cal.SetPartLog(options.Parts, options.PartText);
        o.result = cal.Calculate(expression);
        o.steps = cal.TakeSteps();
        o.changes = cal.Changes();
        o.reading = cal.Reading();
        o.failure = cal.LastFailure();
        o.cancelled = cal.Cancelled();
        o.leftOut = cal.LeftOut();
    } catch (const ArithmeticOverflow&) {
        o = CutShort(ReasonKind::BeyondRange);
    } catch (const std::bad_alloc&) {
        // The calculator is gone by now; what was copied out of it goes too,
        // before the few bytes of the outcome are asked for.
        o = Outcome{};
        o = CutShort(ReasonKind::OutOfMemory);
    }
    o.error = o.result == "Error";
    return o;
}

std::string WorkingText(const Outcome& outcome, std::string_view eol)
{
    if (outcome.cutShort) return "Error";
    return CapitaliseLogicWords(JoinSteps(outcome.steps, eol));
}

}  // namespace tarvex
