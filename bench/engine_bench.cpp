// SPDX-License-Identifier: MIT
// Calculation speed of the engine, with the size of the step log it writes.
// Growing inputs state their complexity; the worked examples run beside the
// reference engine (the whole text rewritten at every step) as a peer.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/calc.h"
#include "reference/textcal.h"

namespace {

enum class Log { Kept, Off, Streamed };

class CountingSink : public tarvex::StepSink {
public:
    void Step(std::string_view line, const tarvex::StepChange*) override
    {
        bytes += line.size();
        ++lines;
    }
    std::size_t bytes = 0, lines = 0;
};

void Run(benchmark::State& state, const std::string& expression, Log log = Log::Kept)
{
    std::size_t logBytes = 0, lines = 0;
    for (auto _ : state) {
        tarvex::TCal cal;
        CountingSink sink;
        if (log == Log::Off) cal.SetLogEnabled(false);
        if (log == Log::Streamed) cal.SetStepSink(&sink);
        benchmark::DoNotOptimize(cal.Calculate(expression));
        logBytes = sink.bytes;
        lines = sink.lines;
        for (const std::string& line : cal.Steps()) logBytes += line.size();
        lines += cal.Steps().size();
    }
    state.counters["log_bytes"] = static_cast<double>(logBytes);
    state.counters["log_lines"] = static_cast<double>(lines);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * expression.size()));
}

void RunReference(benchmark::State& state, const std::string& expression)
{
    for (auto _ : state) {
        tarvex::reference::TextCal cal;
        benchmark::DoNotOptimize(cal.Calculate(expression));
    }
}

std::string Chain(int64_t terms)
{
    std::string e = "1";
    e.reserve(static_cast<std::size_t>(terms) * 2);
    for (int64_t i = 1; i < terms; ++i) e += "+1";
    return e;
}

std::string List(const char* fn, int64_t count)
{
    std::string e = fn;
    e += '(';
    for (int64_t i = 0; i < count; ++i) {
        if (i) e += ',';
        e += std::to_string((i * 7919) % 1000);
    }
    return e + ")";
}

std::string Nested(const std::string& open, int64_t depth, const std::string& core)
{
    std::string e;
    for (int64_t i = 0; i < depth; ++i) e += open;
    e += core;
    e.append(static_cast<std::size_t>(depth), ')');
    return e;
}

const char* const kExample1 =
    "(1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + "
    "Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)";
const char* const kExample2 = "Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)";

void BM_Simple(benchmark::State& state) { Run(state, "1+2*3"); }
BENCHMARK(BM_Simple);

void BM_EveryArithmeticOperator(benchmark::State& state)
{
    Run(state, "((1+2)*3-4/5)^2 + (17\\5)%3 - (2.5*(1-0.5))/(0.25+0.75)");
}
BENCHMARK(BM_EveryArithmeticOperator);

void BM_Example1(benchmark::State& state) { Run(state, kExample1); }
BENCHMARK(BM_Example1);
void BM_Example1Reference(benchmark::State& state) { RunReference(state, kExample1); }
BENCHMARK(BM_Example1Reference);

void BM_Example2(benchmark::State& state) { Run(state, kExample2); }
BENCHMARK(BM_Example2);

// One calculator for expression after expression, as tarvex-cli keeps one
// for the lines of its input: the text structures of the last are reused.
void RunKept(benchmark::State& state, const std::string& expression)
{
    tarvex::TCal cal;
    cal.SetLogEnabled(false);
    for (auto _ : state) benchmark::DoNotOptimize(cal.Calculate(expression));
}
void BM_ShortLineKeptCalculator(benchmark::State& state) { RunKept(state, "1+1"); }
BENCHMARK(BM_ShortLineKeptCalculator);
void BM_Example2KeptCalculator(benchmark::State& state) { RunKept(state, kExample2); }
BENCHMARK(BM_Example2KeptCalculator);
void BM_Example2Reference(benchmark::State& state) { RunReference(state, kExample2); }
BENCHMARK(BM_Example2Reference);

// The log of a chain holds the whole expression once per step: its bytes
// grow with the square of the terms, and so does the time to write them.
void BM_AdditionChain(benchmark::State& state) { Run(state, Chain(state.range(0))); }
BENCHMARK(BM_AdditionChain)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Result only: the steps themselves.
void BM_AdditionChainResult(benchmark::State& state)
{
    Run(state, Chain(state.range(0)), Log::Off);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AdditionChainResult)
    ->RangeMultiplier(8)
    ->Range(1 << 9, 1 << 21)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// A log that ends at the budget: past it the steps are only counted.
void BM_AdditionChainStreamedPastBudget(benchmark::State& state)
{
    Run(state, Chain(state.range(0)), Log::Streamed);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AdditionChainStreamedPastBudget)
    ->RangeMultiplier(8)
    ->Range(1 << 15, 1 << 21)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_SumArguments(benchmark::State& state)
{
    Run(state, List("sum", state.range(0)), Log::Off);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SumArguments)
    ->RangeMultiplier(8)
    ->Range(1 << 9, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_MaxArguments(benchmark::State& state)
{
    Run(state, List("max", state.range(0)), Log::Off);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MaxArguments)
    ->RangeMultiplier(8)
    ->Range(1 << 9, 1 << 17)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// Nesting up to the limit; each level logs a line of the whole expression.
void BM_DeepBrackets(benchmark::State& state)
{
    Run(state, Nested("(", state.range(0), "1+1"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeepBrackets)->RangeMultiplier(4)->Range(4, 1000)->Complexity(benchmark::oNSquared);

void BM_DeepFunctions(benchmark::State& state)
{
    Run(state, Nested("abs(", state.range(0), "-1"), Log::Off);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeepFunctions)->RangeMultiplier(4)->Range(4, 1000)->Complexity(benchmark::oNLogN);

// A long number read once, however many brackets stand around it.
void BM_LongLeafInBrackets(benchmark::State& state)
{
    Run(state, Nested("(", 1000, std::string(static_cast<std::size_t>(state.range(0)), '7')), Log::Off);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LongLeafInBrackets)
    ->RangeMultiplier(8)
    ->Range(1 << 10, 1 << 22)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
