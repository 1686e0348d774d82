// SPDX-License-Identifier: MIT
// The calculator window given a hostile paste: each text goes onto the
// clipboard, the Paste command puts it into the expression memo, and Enter
// runs the Calculate command. Prints, for each text, how long the paste and
// the calculation took and the longest time the user-interface thread went
// without handling an event (the gap between two ticks of a 5 ms timer);
// then how quickly a long calculation is cancelled. Asserts nothing.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "skin/fonts.h"
#include "ui/calculationrunner.h"
#include "ui/mainwindow.h"

namespace {

// The longest wait between two ticks of a fast timer on this thread since
// the last Reset: how long the window could not have answered the user.
class GapMeter : public QObject {
public:
    GapMeter()
    {
        FTimer.setTimerType(Qt::PreciseTimer);
        FTimer.setInterval(5);
        connect(&FTimer, &QTimer::timeout, this, [this] {
            FLongest = std::max(FLongest, FSince.restart());
        });
        FTimer.start();
        FSince.start();
    }
    void Reset()
    {
        FLongest = 0;
        FSince.restart();
    }
    qint64 Longest() const { return std::max(FLongest, FSince.elapsed()); }

private:
    QTimer FTimer;
    QElapsedTimer FSince;
    qint64 FLongest = 0;
};

// Runs the event loop until pred holds and everything queued is handled.
template <class Pred>
void RunUntil(Pred pred)
{
    while (!pred()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    while (!fired) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

long PeakRssMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
    return -1;
}

QString Repeated(const char* piece, int times) { return QString::fromLatin1(piece).repeated(times); }

QString Numbers(int count)
{
    QStringList numbers;
    for (int i = 1; i <= count; ++i) numbers << QString::number(i % 997);
    return numbers.join(QLatin1Char(','));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    tarvex::RegisterFonts();
    // An install record and a history in a fresh directory: the machine's
    // own are never touched, and the user's history keeps what it held.
    qputenv("TARVEX_INSTALL_RECORD", dir.filePath(QStringLiteral("absent/Tarvex.conf")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());

    tarvex::TFmTarvex window;
    window.show();
    // Active, as under the user's hands, so that Escape reaches its shortcut.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return 1;
    auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("mmo"));
    auto* resultLabel = window.findChild<QLabel*>(QStringLiteral("lblRet"));
    if (memo == nullptr || resultLabel == nullptr) return 1;

    // The size of the large texts, 10 MB unless the first argument says
    // otherwise; further arguments name the inputs to run, all by default.
    const int size = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000000;
    QStringList wanted;
    for (int i = 2; i < argc; ++i) wanted << QString::fromLocal8Bit(argv[i]);
    const struct {
        const char* name;
        QString text;
    } inputs[] = {
        {"digits", Repeated("7", size)},
        {"ones-blanks", Repeated("1 ", size / 2)},
        {"zeros-then-1", Repeated("0", size - 1) + QLatin1Char('1')},
        {"chain-10KB", Repeated("1+", 5000) + QLatin1Char('1')},
        {"chain-20000", Repeated("1+", 19999) + QLatin1Char('1')},
        {"sum-30000", QStringLiteral("sum(") + Numbers(30000) + QLatin1Char(')')},
    };
    GapMeter gaps;
    std::printf("Texts of %d bytes\n", size);
    std::printf("| %-14s | %-22s | %9s | %12s | %9s | %12s | %8s |\n", "input", "result", "paste", "longest gap",
                "calculate", "longest gap", "peak RSS");
    std::printf("|----------------|------------------------|-----------|--------------|-----------|--------------|----------|\n");
    std::fflush(stdout);
    for (const auto& input : inputs) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(input.name))) continue;
        window.action(tarvex::TAct::Clear)->trigger();
        RunUntil([] { return true; });
        QGuiApplication::clipboard()->setText(input.text);
        memo->setFocus();

        QElapsedTimer timer;
        gaps.Reset();
        timer.start();
        window.action(tarvex::TAct::Paste)->trigger();
        RunUntil([] { return true; });
        const qint64 paste = timer.elapsed();
        const qint64 pasteGap = gaps.Longest();

        gaps.Reset();
        timer.restart();
        QTest::keyClick(memo, Qt::Key_Return);
        RunUntil([&window] { return !window.Calculating(); });
        const qint64 calculate = timer.elapsed();
        const qint64 calculateGap = gaps.Longest();

        const QString result = resultLabel->text();
        std::printf("| %-14s | %-22s | %6lld ms | %9lld ms | %6lld ms | %9lld ms | %4ld MiB |\n", input.name,
                    qPrintable(result.left(14) + (result.size() > 14 ? QStringLiteral("… (%1)").arg(result.size())
                                                                     : QString())),
                    paste, pasteGap, calculate, calculateGap, PeakRssMiB());
        std::fflush(stdout);
    }

    // Cancelling: a chain as long as the texts above is started, Escape comes
    // 300 ms later. Control comes back at once; the engine itself stops at
    // its next step.
    if (wanted.isEmpty() || wanted.contains(QLatin1String("cancel"))) {
        window.action(tarvex::TAct::Clear)->trigger();
        QGuiApplication::clipboard()->setText(Repeated("1+", size / 2) + QLatin1Char('1'));
        window.action(tarvex::TAct::Paste)->trigger();
        RunUntil([] { return true; });
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::qWait(300);
        const bool wasRunning = window.Calculating() && tarvex::TCalculationRunner::Working() > 0;
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(memo, Qt::Key_Escape);
        const double back = timer.nsecsElapsed() / 1e6;
        RunUntil([] { return tarvex::TCalculationRunner::Working() == 0; });
        const double stopped = timer.nsecsElapsed() / 1e6;
        std::printf("\nEscape 300 ms into a chain of %d bytes%s: control back after %.2f ms, engine stopped after %.2f ms, "
                    "result row shows \"%s\"\n",
                    size, wasRunning ? "" : " (NOT RUNNING)", back, stopped, qPrintable(resultLabel->text()));
    }
    return 0;
}
