// SPDX-License-Identifier: MIT
// One calculation, from the expression's text to what the window shows.
#include "ui/calculation.h"

#include <new>

#include "bridge/enginetext.h"
#include "bridge/stepwords.h"
#include "bridge/translations.h"
#include "bridge/words.h"
#include "engine/logtext.h"
#include "engine/outcome.h"

namespace tarvex {

namespace {

// Takes the log line by line straight into the working, with the logical
// words raised (which moves no character), so the log is never held twice.
// Each line keeps where its step's value stands and, on the line before it,
// what that step replaced, and the words on what its step did.
class WorkingSink : public StepSink {
public:
    WorkingSink(TWorkingLines& working, char decimalSeparator) : FWorking(working), FSeparator(decimalSeparator) {}
    void Step(std::string_view line, const StepChange* change) override
    {
        TColumns value;
        TColumns replaced;
        if (change) {
            value = {static_cast<qsizetype>(change->From), static_cast<qsizetype>(change->To)};
            replaced = {static_cast<qsizetype>(change->ReducedFrom), static_cast<qsizetype>(change->ReducedTo)};
        }
        FWorking.Append(CapitaliseLogicWords(line), value, replaced);
        if (change && change->Explanation) {
            FSentence.clear();
            FWords.AppendSentence(FSentence, *change->Explanation, FSeparator);
            FWorking.Notes().Add(FWorking.LineCount() - 1, QString::fromStdString(FSentence));
        }
    }
    // The line that says how many steps the log budget left out, in the
    // user's language.
    void LeftOut(std::string_view, std::size_t count) override { FWorking.Append(ToEngineText(LeftOutLine(count))); }

private:
    TWorkingLines& FWorking;
    char FSeparator;
    // The words of the calculation's sentences, each template translated
    // once for all its steps.
    StepWords FWords;
    std::string FSentence;
};

}  // namespace

CalculationResult Calculate(QString expression, char decimalSeparator, const std::atomic<bool>* cancel,
                            std::size_t logBudget)
{
    CalculationResult out;
    try {
        // An expression pasted over two lines reads as one.
        expression.remove(QLatin1Char('\n'));
        WorkingSink sink(out.working, decimalSeparator);
        CalcOptions options;
        options.DecimalSeparator = decimalSeparator;
        options.LogBudget = logBudget;
        options.Sink = &sink;
        options.RecordChanges = true;
        // Always: the pane shows or hides the words without calculating again.
        options.Explain = true;
        options.Reading = true;
        options.Cancel = cancel;
        const Outcome outcome = CalculateOutcome(ToEngineText(expression), options);
        out.cancelled = outcome.cancelled;
        out.result = FromEngineText(outcome.result);
        // How the expression was read, under its line.
        if (!outcome.reading.empty()) out.working.Notes().Add(0, ReadingLine(outcome.reading));
        if (outcome.error) {
            out.reason = ReasonText(outcome.failure);
            // The part that failed, on the working's last line.
            out.working.MarkFailure({static_cast<qsizetype>(outcome.failure.From),
                                     static_cast<qsizetype>(outcome.failure.To)});
        }
        // A calculation cut short (the overflow of std or ave, or too little
        // memory, the sink's included) leaves the one word as its working,
        // as its result.
        if (outcome.cutShort) out.working.SetText(WorkingText(outcome, "\n"));
    } catch (const std::bad_alloc&) {
        // The calculation reports its own shortage in the outcome; this is
        // the window's, in the texts it makes of the expression and of the
        // outcome. The user sees "Error" with that reason all the same.
        out.result = QStringLiteral("Error");
        out.reason = ReasonText(ReasonKind::OutOfMemory);
        out.working.SetText("Error");
    }
    return out;
}

}  // namespace tarvex
