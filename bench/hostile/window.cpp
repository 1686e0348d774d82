// The calculator window given a hostile paste: each text goes onto the
// clipboard, the Paste command puts it into the expression memo, and Enter
// runs the Calculate command. Prints how long each part keeps the window from
// handling events; asserts nothing.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "skin/fonts.h"
#include "ui/mainwindow.h"

namespace {

// Milliseconds until the event loop gets round to a timer posted now, that
// is, until everything already queued (layout, painting) is done.
qint64 UntilIdle()
{
    QElapsedTimer timer;
    timer.start();
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    while (!fired) QCoreApplication::processEvents(QEventLoop::AllEvents);
    return timer.elapsed();
}

QString Repeated(const char* piece, int times) { return QString::fromLatin1(piece).repeated(times); }

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    tarvex::RegisterFonts();
    // An install record in a fresh directory: the machine's own is never touched.
    qputenv("TARVEX_INSTALL_RECORD", dir.filePath(QStringLiteral("absent/Tarvex.conf")).toLocal8Bit());

    tarvex::TFmTarvex window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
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
    };
    std::printf("Texts of %d bytes\n", size);
    std::printf("| %-18s | %-24s | %10s | %10s | %10s | %10s |\n", "input", "result", "paste", "paste idle",
                "Enter", "Enter idle");
    std::printf("|--------------------|--------------------------|------------|------------|------------|------------|\n");
    std::fflush(stdout);
    for (const auto& input : inputs) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(input.name))) continue;
        window.actClearExecute();
        UntilIdle();
        QGuiApplication::clipboard()->setText(input.text);
        memo->setFocus();

        QElapsedTimer timer;
        timer.start();
        window.actPasteExecute();
        const qint64 paste = timer.elapsed();
        const qint64 pasteIdle = UntilIdle();

        timer.restart();
        QTest::keyClick(memo, Qt::Key_Return);
        const qint64 enter = timer.elapsed();
        const qint64 enterIdle = UntilIdle();

        const QString result = resultLabel->text();
        std::printf("| %-18s | %-24s | %7lld ms | %7lld ms | %7lld ms | %7lld ms |\n", input.name,
                    qPrintable(result.left(16) + (result.size() > 16 ? QStringLiteral("... (%1)").arg(result.size())
                                                                     : QString())),
                    paste, pasteIdle, enter, enterIdle);
        std::fflush(stdout);
    }
    return 0;
}
