// What keeping a calculated expression costs: the history file is read and
// written whole, on the window's thread, after every calculation. A full
// history of typed expressions beside one of the longest kept ones.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "ui/history.h"

namespace {

void BM_HistoryAdd(benchmark::State& state)
{
    const int length = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history"));
    QStringList full;
    for (int i = 0; i < tarvex::THistory::kLimit; ++i) full << QString(length, QLatin1Char('1')) + QString::number(i);
    tarvex::THistory::Write(path, full);
    tarvex::THistory history(path);
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(history.Add(QString(length, QLatin1Char('2')) + QString::number(n++)));
    state.SetBytesProcessed(state.iterations() * qint64(tarvex::THistory::kLimit) * length);
}
// Typed expressions, and the longest kept.
BENCHMARK(BM_HistoryAdd)->Arg(40)->Arg(tarvex::THistory::kLongestKept - 8)->Unit(benchmark::kMillisecond);

void BM_HistoryRead(benchmark::State& state)
{
    const int length = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history"));
    QStringList full;
    for (int i = 0; i < tarvex::THistory::kLimit; ++i) full << QString(length, QLatin1Char('1')) + QString::number(i);
    tarvex::THistory::Write(path, full);
    for (auto _ : state) benchmark::DoNotOptimize(tarvex::THistory::Read(path));
}
BENCHMARK(BM_HistoryRead)->Arg(40)->Arg(tarvex::THistory::kLongestKept - 8)->Unit(benchmark::kMillisecond);

}  // namespace
