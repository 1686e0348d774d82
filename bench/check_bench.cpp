// SPDX-License-Identifier: MIT
// Checking a learner's working: a whole working of 200 lines, and the check
// of one line beside one calculation of that line, as the line grows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/calc.h"
#include "engine/checkline.h"

namespace {

// "2*3+2*3+...": `pairs` products and the sums between them.
std::string Products(int64_t pairs)
{
    std::string e = "2*3";
    for (int64_t i = 1; i < pairs; ++i) e += "+2*3";
    return e;
}

// Tarvex's own working of `expression`, as a learner who makes no mistake
// writes it: the expression, then one line a step.
std::vector<std::string> WorkingOf(const std::string& expression)
{
    tarvex::TCal cal;
    cal.Calculate(expression);
    std::vector<std::string> lines = cal.Steps();
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

// A working of about 200 lines: 100 products and 99 sums, each line as long
// as what is left of the expression.
void BM_CheckWorking200Lines(benchmark::State& state)
{
    const std::vector<std::string> lines = WorkingOf(Products(100));
    for (auto _ : state) {
        tarvex::WorkingChecker checker;
        checker.Start(lines[0]);
        for (std::size_t k = 1; k < lines.size(); ++k) benchmark::DoNotOptimize(checker.Next(lines[k]));
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_CheckWorking200Lines)->Unit(benchmark::kMillisecond);

// One line of a working checked: read once by the engine, into buffers made
// for it alone, and judged against the line before it, read already; beside
// it, BM_CalculateOneLine, one calculation of the line: the peer.
void BM_CheckOneLine(benchmark::State& state)
{
    const std::string text = Products(state.range(0));
    const tarvex::LineForm before = tarvex::LineForm::Read(text, '.');
    const std::string after = "6" + text.substr(3);
    for (auto _ : state) {
        const tarvex::LineForm line = tarvex::LineForm::Read(after, '.');
        benchmark::DoNotOptimize(tarvex::CheckLine(before, line));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CheckOneLine)->RangeMultiplier(4)->Range(16, 16384)->Complexity();

// Both lines as written, each read here: what CheckLine on two texts costs.
void BM_CheckTwoTexts(benchmark::State& state)
{
    const std::string before = Products(state.range(0));
    const std::string after = "6" + before.substr(3);
    for (auto _ : state) benchmark::DoNotOptimize(tarvex::CheckLine(before, after));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CheckTwoTexts)->RangeMultiplier(4)->Range(16, 16384)->Complexity();

void BM_CalculateOneLine(benchmark::State& state)
{
    const std::string before = "6" + Products(state.range(0)).substr(3);
    for (auto _ : state) {
        tarvex::TCal cal;
        cal.SetLogEnabled(false);
        benchmark::DoNotOptimize(cal.Calculate(before));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CalculateOneLine)->RangeMultiplier(4)->Range(16, 16384)->Complexity();

// What checking a line costs beside what calculating it costs, as the line
// grows: each pair has the same sizes, so the ratio of their coefficients
// (the _BigO rows) is what a check costs in calculations of the line. The
// check is what a working does for each learner's line: the line is read
// once, into buffers kept from the line before, and judged against the
// line before it, read already. The calculation is one with the log off,
// the cheapest the engine does.
enum class LineWork { Check, Calculate };

void BM_LineCost(benchmark::State& state, LineWork work)
{
    const std::string before = Products(state.range(0));
    const std::string after = "6" + before.substr(3);
    tarvex::LineFormReader reader;
    const tarvex::LineForm previous = reader.Read(before);
    tarvex::LineForm line;
    for (auto _ : state) {
        if (work == LineWork::Check) {
            reader.Read(after, line);
            benchmark::DoNotOptimize(tarvex::CheckLine(previous, line));
        } else {
            tarvex::TCal cal;
            cal.SetLogEnabled(false);
            benchmark::DoNotOptimize(cal.Calculate(after));
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_LineCost, check, LineWork::Check)->RangeMultiplier(4)->Range(1, 16384)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_LineCost, calculate, LineWork::Calculate)
    ->RangeMultiplier(4)
    ->Range(1, 16384)
    ->Complexity(benchmark::oN);

// The same for a whole working, Tarvex's own for `pairs` products: each
// line checked against the one before it, beside each line calculated.
void BM_WorkingCost(benchmark::State& state, LineWork work)
{
    const std::vector<std::string> lines = WorkingOf(Products(state.range(0)));
    // The calculator is handed each line without its "= ", as the checker
    // hands it.
    std::vector<std::string> expressions;
    for (const std::string& line : lines) expressions.push_back(line.substr(line.find_first_not_of("= ")));
    for (auto _ : state) {
        if (work == LineWork::Check) {
            tarvex::WorkingChecker checker;
            checker.Start(lines[0]);
            for (std::size_t k = 1; k < lines.size(); ++k) benchmark::DoNotOptimize(checker.Next(lines[k]));
        } else {
            for (const std::string& expression : expressions) {
                tarvex::TCal cal;
                cal.SetLogEnabled(false);
                benchmark::DoNotOptimize(cal.Calculate(expression));
            }
        }
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_WorkingCost, check, LineWork::Check)
    ->RangeMultiplier(4)
    ->Range(16, 256)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNSquared);
BENCHMARK_CAPTURE(BM_WorkingCost, calculate, LineWork::Calculate)
    ->RangeMultiplier(4)
    ->Range(16, 256)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNSquared);

// A wrong line: the search for an operation done before its turn runs.
void BM_CheckWrongLine(benchmark::State& state)
{
    const std::string before = Products(state.range(0));
    const std::string after = "2*5*3" + before.substr(7);
    for (auto _ : state) benchmark::DoNotOptimize(tarvex::CheckLine(before, after));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CheckWrongLine)->RangeMultiplier(4)->Range(16, 16384)->Complexity();

}  // namespace
