// Calculation speed of the engine, with the size of the step log it writes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/calc.h"

namespace {

void Run(benchmark::State& state, const std::string& expression)
{
    std::size_t logBytes = 0, lines = 0;
    for (auto _ : state) {
        tarvex::TCal cal;
        benchmark::DoNotOptimize(cal.Calculate(expression));
        logBytes = 0;
        for (const std::string& line : cal.Steps()) logBytes += line.size();
        lines = cal.Steps().size();
    }
    state.counters["log_bytes"] = static_cast<double>(logBytes);
    state.counters["log_lines"] = static_cast<double>(lines);
}

void BM_Simple(benchmark::State& state) { Run(state, "1+2*3"); }
BENCHMARK(BM_Simple);

void BM_EveryArithmeticOperator(benchmark::State& state)
{
    Run(state, "((1+2)*3-4/5)^2 + (17\\5)%3 - (2.5*(1-0.5))/(0.25+0.75)");
}
BENCHMARK(BM_EveryArithmeticOperator);

void BM_AdditionChain(benchmark::State& state)
{
    std::string e = "1";
    for (int64_t i = 1; i < state.range(0); ++i) e += "+1";
    Run(state, e);
}
BENCHMARK(BM_AdditionChain)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Example1(benchmark::State& state)
{
    Run(state,
        "(1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + "
        "Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)");
}
BENCHMARK(BM_Example1);

void BM_Example2(benchmark::State& state) { Run(state, "Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)"); }
BENCHMARK(BM_Example2);

}  // namespace
