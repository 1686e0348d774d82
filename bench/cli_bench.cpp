// SPDX-License-Identifier: MIT
// tarvex-cli's output forms against the engine alone writing the same log to
// a sink that drops it: the difference is what converting, escaping and
// writing the working costs.
#include <benchmark/benchmark.h>

#include <string>

#include "cli/expressionoutput.h"
#include "cli/streams.h"
#include "engine/outcome.h"

namespace {

using tarvex::cli::OutputMode;

// An output that only counts what it is given.
class CountingOutput : public tarvex::cli::Output {
public:
    // Every write is reported as a full success and the bytes are dropped, so the timed code stays
    // on its success path and no disk or terminal speed enters the result.
    bool Write(std::string_view bytes) override
    {
        bytes_ += bytes.size();
        return true;
    }
    bool Flush() override { return true; }
    std::string Error() const override { return {}; }
    bool IsTerminal() const override { return false; }
    std::size_t Bytes() const { return bytes_; }

private:
    std::size_t bytes_ = 0;
};

// Builds a sum of ones: Chain(3) gives "1+1+1", which is 2 * terms - 1 characters. A count of 1 or
// less still gives "1".
std::string Chain(int64_t terms)
{
    std::string e = "1";
    for (int64_t i = 1; i < terms; ++i) e += "+1";
    return e;
}

// The baseline for the benchmarks below: the same chains, with each log line measured and then
// forgotten.
void BM_EngineLogDropped(benchmark::State& state)
{
    struct Drop : tarvex::StepSink {
        // Never reset between iterations, so it ends as the total over the whole run.
        std::size_t bytes = 0;
        // One byte is added per line for a line end, which the view is not counted as holding:
        // "1+1+1" adds 6.
        void Step(std::string_view line, const tarvex::StepChange*) override { bytes += line.size() + 1; }
    } sink;
    const std::string expression = Chain(state.range(0));
    for (auto _ : state) {
        tarvex::CalcOptions options;
        options.Sink = &sink;
        // Step ignores the change it is handed, but asking for changes keeps the cost of recording
        // them in the baseline.
        options.RecordChanges = true;
        benchmark::DoNotOptimize(tarvex::CalculateOutcome(expression, options));
    }
    // The total becomes an average per iteration. The cast comes before the division, which would
    // otherwise drop the fraction.
    state.counters["log_bytes"] = benchmark::Counter(static_cast<double>(sink.bytes) / state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EngineLogDropped)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// Shared body of the benchmarks below, which differ only in these arguments. The chain and the
// presentation are built before the loop and so are not timed.
void RunForm(benchmark::State& state, OutputMode mode, bool colour, bool explain = false,
             tarvex::ExportFormat format = tarvex::ExportFormat::Text)
{
    const std::string expression = Chain(state.range(0));
    tarvex::cli::Presentation presentation;
    presentation.mode = mode;
    presentation.colour = colour;
    presentation.explain = explain;
    presentation.format = format;
    CountingOutput out;
    for (auto _ : state) {
        // A fresh copy per iteration, so nothing done to the text in one run can reach the next.
        // The copy itself is timed.
        std::string text = expression;
        benchmark::DoNotOptimize(tarvex::cli::WriteExpression(text, presentation, out));
    }
    // One output serves all iterations, so its count is divided by them, as for log_bytes above.
    state.counters["output_bytes"] = benchmark::Counter(static_cast<double>(out.Bytes()) / state.iterations());
    state.SetComplexityN(state.range(0));
}

void BM_Working(benchmark::State& state) { RunForm(state, OutputMode::Working, false); }
BENCHMARK(BM_Working)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// Differs from BM_Working in colour alone, so the gap between the two is the price of
// highlighting.
void BM_WorkingHighlighted(benchmark::State& state) { RunForm(state, OutputMode::Working, true); }
BENCHMARK(BM_WorkingHighlighted)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// Each step followed by its sentence, the reading first.
void BM_WorkingExplained(benchmark::State& state) { RunForm(state, OutputMode::Working, false, true); }
BENCHMARK(BM_WorkingExplained)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// The export forms: each line converted (LaTeX math for Markdown and LaTeX,
// escaped for HTML) as it is written.
void BM_Markdown(benchmark::State& state) { RunForm(state, OutputMode::Working, false, false, tarvex::ExportFormat::Markdown); }
BENCHMARK(BM_Markdown)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Latex(benchmark::State& state) { RunForm(state, OutputMode::Working, false, false, tarvex::ExportFormat::Latex); }
BENCHMARK(BM_Latex)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Html(benchmark::State& state) { RunForm(state, OutputMode::Working, false, false, tarvex::ExportFormat::Html); }
BENCHMARK(BM_Html)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// The format argument stays at its default, Text; the mode alone selects this form.
void BM_Json(benchmark::State& state) { RunForm(state, OutputMode::Json, false); }
BENCHMARK(BM_Json)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// No log at all.
void BM_Result(benchmark::State& state) { RunForm(state, OutputMode::Result, false); }
BENCHMARK(BM_Result)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
