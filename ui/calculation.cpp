// One calculation, from the expression's text to what the window shows.
#include "ui/calculation.h"

#include "bridge/enginetext.h"
#include "engine/logtext.h"
#include "engine/outcome.h"

namespace tarvex {

namespace {

// Takes the log line by line straight into the working, with the logical
// words raised, so the log is never held twice.
class WorkingSink : public StepSink {
public:
    explicit WorkingSink(TWorkingLines& working) : FWorking(working) {}
    void Step(std::string_view line, const StepChange*) override { FWorking.Append(CapitaliseLogicWords(line)); }

private:
    TWorkingLines& FWorking;
};

}  // namespace

CalculationResult Calculate(QString expression, char decimalSeparator, const std::atomic<bool>* cancel,
                            std::size_t logBudget)
{
    CalculationResult out;
    try {
        // An expression pasted over two lines reads as one.
        expression.remove(QLatin1Char('\n'));
        WorkingSink sink(out.working);
        CalcOptions options;
        options.DecimalSeparator = decimalSeparator;
        options.LogBudget = logBudget;
        options.Sink = &sink;
        options.Cancel = cancel;
        const Outcome outcome = CalculateOutcome(ToEngineText(expression), options);
        out.cancelled = outcome.cancelled;
        out.result = FromEngineText(outcome.result);
        if (outcome.error) out.reason = FromEngineText(outcome.failure.Reason);
        // After the overflow the working is the one word, as the result is.
        if (outcome.overflow) out.working.SetText(WorkingText(outcome, "\n"));
    } catch (...) {
        // Whatever goes wrong (memory, above all), the user sees "Error"
        // and nothing else.
        out.result = QStringLiteral("Error");
        out.working.SetText("Error");
    }
    return out;
}

}  // namespace tarvex
