// SPDX-License-Identifier: MIT
// The working taken out of the window: Copy Working puts the text tarvex-cli
// prints beside an HTML version on the clipboard, Copy Working as puts the
// other forms, Save Working writes every form (the PDF read back by
// pdftotext) whole or not at all and never through a link, Print Working
// opens the preview, and a working of twenty thousand steps is copied,
// laid out, printed and saved off the window's thread, shows its progress
// after a second and can be cancelled.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <memory>

#include "qt_suite.h"
#include "ui/copyworking.h"
#include "ui/exportjob.h"
#include "ui/printworking.h"
#include "ui/saveworking.h"
#include "ui/workingfile.h"
#include "windowtest.h"

extern const char* const kCli;

using namespace tarvex;
using namespace tarvex::test;

namespace {

const char* const kExample2 = "Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)";

// What tarvex-cli prints for expression, in UTF-8.
QString CliOutput(const QString& expression, const QStringList& options)
{
    QProcess cli;
    cli.start(QString::fromLocal8Bit(kCli), QStringList(options) << QStringLiteral("--") << expression);
    if (!cli.waitForFinished(kWaitMs)) return QStringLiteral("(tarvex-cli did not finish)");
    return QString::fromUtf8(cli.readAllStandardOutput());
}

// Whitespace in runs of one, as pdftotext's reading may space a line.
QString Squeezed(QString text)
{
    return text.simplified();
}

}  // namespace

class ExportWorkingTest : public QObject, public WindowParts {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysOfTheWorkingCommands_data();
    void keysOfTheWorkingCommands();
    void copyWorkingPutsTextAndHtml_data();
    void copyWorkingPutsTextAndHtml();
    void copyWorkingAsEachForm_data();
    void copyWorkingAsEachForm();
    void saveWritesEachForm_data();
    void saveWritesEachForm();
    void savedPdfHoldsEveryLine();
    void refusedPlaceGivesAMessageAndNoFile_data();
    void refusedPlaceGivesAMessageAndNoFile();
    void longWorkingIsSavedOffTheWindowAndCancels();
    void linkPutInTheFilesPlaceIsNotWrittenThrough();
    void longWorkingIsCopiedOffTheWindowAndCancels();
    void printWorkingOpensThePreview();
    void longWorkingIsPrintedOffTheWindowAndCancels();

private:
    void Calculate(const QString& expression, bool explained);
    // Twenty thousand steps, as many as the window keeps of them.
    void CalculateLong();
    TSaveWorking* Saver() const { return Find<TSaveWorking>(w.get(), "saveWorking"); }
    TCopyWorking* Copier() const { return Find<TCopyWorking>(w.get(), "copyWorking"); }
    TPrintWorking* Printer() const { return Find<TPrintWorking>(w.get(), "printWorking"); }
    // Runs the copy command item; whether the copy ended on the clipboard.
    bool Copy(const char* item);
    // The progress dialog named name, once it shows; null when the job
    // ended first (spy caught its end).
    QProgressDialog* ShownProgress(const char* name, const QSignalSpy& spy);
    // Saves at path as the suffix says; whether the file was written.
    bool Save(const QString& path);
    QString Path(const char* name) const { return FDir.filePath(QLatin1String(name)); }

    QTemporaryDir FDir;
};

void ExportWorkingTest::initTestCase()
{
    QVERIFY(FDir.isValid());
    PrepareWindowTests(FDir);
}

void ExportWorkingTest::init()
{
    w = std::make_unique<TFmTarvex>();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void ExportWorkingTest::cleanup()
{
    for (QWidget* box : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(box)) box->close();
    w.reset();
}

void ExportWorkingTest::Calculate(const QString& expression, bool explained)
{
    if (Action("actExplain")->isChecked() != explained) Action("actExplain")->trigger();
    mmo()->setPlainText(expression);
    Action("actCalc")->trigger();
    QVERIFY(Calculated());
}

void ExportWorkingTest::CalculateLong()
{
    Calculate(QStringLiteral("1+").repeated(20000) + QLatin1Char('1'), true);
    QCOMPARE(lblRet()->text(), QStringLiteral("20001"));
}

bool ExportWorkingTest::Copy(const char* item)
{
    QSignalSpy copied(Copier(), &TCopyWorking::copied);
    Action(item)->trigger();
    if (copied.isEmpty() && !copied.wait(kWaitMs)) return false;
    return copied.first().first().toBool();
}

QProgressDialog* ExportWorkingTest::ShownProgress(const char* name, const QSignalSpy& spy)
{
    // The dialogs of the jobs before go (the test's own waits hold them
    // back), so that the one found is this job's.
    auto* progress = w->findChild<QProgressDialog*>(QLatin1String(name));
    if (!progress) return nullptr;
    if (!QTest::qWaitFor([&] { return progress->isVisible() || !spy.isEmpty(); }, kWaitMs) || !spy.isEmpty())
        return nullptr;
    progress->activateWindow();
    if (!QTest::qWaitForWindowActive(progress)) return nullptr;
    return progress;
}

bool ExportWorkingTest::Save(const QString& path)
{
    QSignalSpy saved(Saver(), &TSaveWorking::saved);
    Saver()->Save(path, *WorkingFileKind(path));
    // A refusal is told at once, a save when its thread is done.
    if (saved.isEmpty() && !saved.wait(kWaitMs)) return false;
    return saved.first().first().toBool();
}

void ExportWorkingTest::keysOfTheWorkingCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("copy") << "mniCopyWorking1" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    QTest::newRow("save") << "mniSaveWorking1" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("print") << "mniPrintWorking1" << QKeySequence(Qt::CTRL | Qt::Key_P);
}

// The Working menu shows each command's key beside it.
void ExportWorkingTest::keysOfTheWorkingCommands()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, key);
    QAction* action = Action(item.toLatin1().constData());
    QCOMPARE(action->shortcut(), key);
    QCOMPARE(action->parent(), Menu("mniWorking1"));
}

void ExportWorkingTest::copyWorkingPutsTextAndHtml_data()
{
    QTest::addColumn<bool>("explained");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("lines, from the menu") << false << false;
    QTest::newRow("lines and words, by Ctrl+Shift+C") << true << true;
}

// Plain text exactly as tarvex-cli prints it, words and all when they show,
// and HTML with the values in the window's blue bold.
void ExportWorkingTest::copyWorkingPutsTextAndHtml()
{
    QFETCH(bool, explained);
    QFETCH(bool, byKey);
    const QString expression = QStringLiteral("(1+2*3)^2 < 50 AND 2>1");
    Calculate(expression, explained);
    QApplication::clipboard()->clear();
    QSignalSpy copied(Copier(), &TCopyWorking::copied);
    if (byKey) QTest::keyClick(mmo(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    else Action("mniCopyWorking1")->trigger();
    QVERIFY(copied.wait(kWaitMs));
    QCOMPARE(copied.first().first().toBool(), true);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasText() && data->hasHtml());
    QStringList options;
    if (explained) options << QStringLiteral("--explain");
    QCOMPARE(data->text(), CliOutput(expression, options));
    QVERIFY(data->html().contains(QStringLiteral("<strong style=\"color:#0000ff\">7</strong>")));
    QCOMPARE(data->html().contains(QStringLiteral("color:#595959")), explained);
}

void ExportWorkingTest::copyWorkingAsEachForm_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("format");
    QTest::newRow("Markdown") << "mniCopyMarkdown1" << "markdown";
    QTest::newRow("LaTeX") << "mniCopyLatex1" << "latex";
    QTest::newRow("HTML") << "mniCopyHtml1" << "html";
}

// The source text of each form, as tarvex-cli writes the same block, the
// user's text escaped as that form needs.
void ExportWorkingTest::copyWorkingAsEachForm()
{
    QFETCH(QString, item);
    QFETCH(QString, format);
    const QString expression = QStringLiteral("2^3*{x}&$%#_<b>");
    Calculate(expression, true);
    QVERIFY(Copy(item.toLatin1().constData()));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasText());
    // tarvex-cli ends each block with a blank line, to part it from the next.
    QCOMPARE(data->text() + QLatin1Char('\n'),
             CliOutput(expression, {QStringLiteral("--explain"), QStringLiteral("--format=") + format}));
}

void ExportWorkingTest::saveWritesEachForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("end");
    QTest::newRow("text") << "w.txt" << QByteArray("  ").append(kExample2) << QByteArray("\n");
    QTest::newRow("Markdown") << "w.md" << QByteArray("# Working\n\n$$\n") << QByteArray("**Result:** 15\n");
    QTest::newRow("LaTeX") << "w.tex" << QByteArray("\\documentclass[fleqn]{article}") << QByteArray("\\end{document}\n");
    QTest::newRow("HTML") << "w.html" << QByteArray("<!DOCTYPE html>\n<html lang=\"en\">") << QByteArray("</html>\n");
    QTest::newRow("PDF") << "w.pdf" << QByteArray("%PDF-") << QByteArray("%%EOF\n");
}

// Each form as a whole document, in the file named and nowhere else.
void ExportWorkingTest::saveWritesEachForm()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, end);
    Calculate(QLatin1String(kExample2), true);
    QDir folder(FDir.filePath(QStringLiteral("each")));
    folder.removeRecursively();
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QVERIFY(Save(folder.filePath(name)));
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{name});
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.startsWith(start), bytes.left(200).constData());
    QVERIFY2(bytes.endsWith(end), bytes.right(200).constData());
}

// pdftotext finds every line of the working, every word on the steps and the
// result on the PDF's page.
void ExportWorkingTest::savedPdfHoldsEveryLine()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    Calculate(QLatin1String(kExample2), true);
    const QString path = Path("example.pdf");
    QVERIFY(Save(path));
    QProcess reader;
    reader.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(kWaitMs));
    const QString text = Squeezed(QString::fromUtf8(reader.readAllStandardOutput()));
    const TWorkingLines& working = mmoRet()->Working();
    QVERIFY(working.LineCount() > 3);
    for (qsizetype i = 0; i < working.LineCount(); ++i) {
        QVERIFY2(text.contains(Squeezed(working.LineText(i))), qPrintable(working.LineText(i)));
        if (working.Notes().Has(i))
            QVERIFY2(text.contains(Squeezed(working.Notes().Note(i))), qPrintable(working.Notes().Note(i)));
    }
    QVERIFY(text.contains(QStringLiteral("Result: 15")));
}

void ExportWorkingTest::refusedPlaceGivesAMessageAndNoFile_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("a folder that does not exist") << "missing/w.txt";
    QTest::newRow("a link to a file") << "link.txt";
    QTest::newRow("a folder") << "folder.txt";
}

// A place that cannot or must not be written gets a message saying why, and
// nothing is written there or anywhere a link points.
void ExportWorkingTest::refusedPlaceGivesAMessageAndNoFile()
{
    QFETCH(QString, place);
    Calculate(QStringLiteral("1+2"), false);
    QDir folder(FDir.filePath(QStringLiteral("refused")));
    folder.removeRecursively();
    QVERIFY(folder.mkpath(QStringLiteral("folder.txt")));
    QFile target(folder.filePath(QStringLiteral("target.txt")));
    QVERIFY(target.open(QIODevice::WriteOnly) && target.write("kept\n") == 5);
    target.close();
    QVERIFY(QFile::link(target.fileName(), folder.filePath(QStringLiteral("link.txt"))));
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    QVERIFY(!Save(folder.filePath(place)));
    QMessageBox* box = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
        box = w->findChild<QMessageBox*>(QStringLiteral("dlgSaveFailed"));
        return box && box->isVisible();
    }));
    QVERIFY2(!box->text().isEmpty(), qPrintable(box->text()));
    box->close();
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("folder.txt"))).isDir());
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("kept\n"));
}

// Twenty thousand steps: Save returns at once, with the window free and its
// progress dialog waiting to show; a cancel leaves no file, not even a
// temporary one, and the next save writes the whole working. A longer save
// shows its progress, whose Cancel (Escape) stops it.
void ExportWorkingTest::longWorkingIsSavedOffTheWindowAndCancels()
{
    CalculateLong();
    QDir folder(FDir.filePath(QStringLiteral("long")));
    folder.removeRecursively();
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath(QStringLiteral("long.md"));

    QSignalSpy saved(Saver(), &TSaveWorking::saved);
    Saver()->Save(path, TWorkingFile::Markdown);
    QVERIFY(Saver()->Running());
    QVERIFY(w->findChild<QWidget*>(QStringLiteral("dlgSaveProgress")));
    Saver()->Cancel();
    QVERIFY(saved.wait(kWaitMs));
    QCOMPARE(saved.first().first().toBool(), false);
    QVERIFY(!w->findChild<QMessageBox*>(QStringLiteral("dlgSaveFailed")));
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    QVERIFY(Save(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("\\end{aligned}\n$$\n"));
    QVERIFY(bytes.endsWith("**Result:** 20001\n"));
    // Its thousands of PDF pages take longer than a second: the progress
    // shows, and its Cancel button stops the writing.
    saved.clear();
    // The dialogs of the saves before go (the test's own waits hold them
    // back), so that the one found is this save's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w->findChild<QProgressDialog*>(QStringLiteral("dlgSaveProgress")));
    const QString pdf = folder.filePath(QStringLiteral("long.pdf"));
    Saver()->Save(pdf, TWorkingFile::Pdf);
    auto* progress = w->findChild<QProgressDialog*>(QStringLiteral("dlgSaveProgress"));
    QVERIFY(progress);
    QVERIFY(QTest::qWaitFor([&] { return progress->isVisible() || !saved.isEmpty(); }, kWaitMs));
    QVERIFY2(saved.isEmpty(), "the PDF was written before its progress showed");
    progress->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(progress));
    QTest::keyClick(progress, Qt::Key_Escape);
    QVERIFY(saved.wait(kWaitMs));
    QCOMPARE(saved.first().first().toBool(), false);
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"long.md"});
}

// A link put in the file's place while a long working is being written is
// refused as one standing there before is: the file it points to keeps
// what it held, the link stays, no temporary file is left, and a message
// says why.
void ExportWorkingTest::linkPutInTheFilesPlaceIsNotWrittenThrough()
{
    CalculateLong();
    QDir folder(FDir.filePath(QStringLiteral("planted")));
    folder.removeRecursively();
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QFile target(folder.filePath(QStringLiteral("target.md")));
    QVERIFY(target.open(QIODevice::WriteOnly) && target.write("kept\n") == 5);
    target.close();
    const QString path = folder.filePath(QStringLiteral("working.md"));

    QSignalSpy saved(Saver(), &TSaveWorking::saved);
    Saver()->Save(path, TWorkingFile::Markdown);
    QVERIFY(Saver()->Running());
    QVERIFY(QFile::link(target.fileName(), path));
    QVERIFY(saved.wait(kWaitMs));
    QCOMPARE(saved.first().first().toBool(), false);
    QMessageBox* box = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
        box = w->findChild<QMessageBox*>(QStringLiteral("dlgSaveFailed"));
        return box && box->isVisible();
    }));
    QVERIFY2(box->text().contains(QStringLiteral("is a link")), qPrintable(box->text()));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("kept\n"));
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             (QStringList{"target.md", "working.md"}));
}

// Twenty thousand steps: Copy returns at once and the window's events go on
// while it runs; a cancel from its progress dialog leaves the clipboard as
// it was; a copy let run puts the whole working there.
void ExportWorkingTest::longWorkingIsCopiedOffTheWindowAndCancels()
{
    CalculateLong();
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QSignalSpy copied(Copier(), &TCopyWorking::copied);
    Action("mniCopyWorking1")->trigger();
    QVERIFY(Copier()->Running());
    bool served = false;
    QTimer::singleShot(0, this, [&] { served = Copier()->Running(); });
    QVERIFY(QTest::qWaitFor([&] { return served || !copied.isEmpty(); }, kWaitMs));
    QVERIFY2(served, "the window's events waited for the copy");
    Copier()->Cancel();
    QVERIFY(copied.wait(kWaitMs));
    QCOMPARE(copied.first().first().toBool(), false);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));

    // The progress, shown at once rather than after a second (a copy takes
    // about that long here), shows how far the copy got; Escape there stops
    // it.
    copied.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w->findChild<QProgressDialog*>(QStringLiteral("dlgCopyProgress")));
    auto* job = Copier()->findChild<TExportJob*>();
    QVERIFY(job);
    job->SetProgressDelay(0);
    Action("mniCopyMarkdown1")->trigger();
    QProgressDialog* progress = ShownProgress("dlgCopyProgress", copied);
    QVERIFY2(progress, "the copy ended before its progress showed");
    QVERIFY(progress->labelText().contains(QStringLiteral("Copying")));
    QCOMPARE(progress->maximum(), int(mmoRet()->Working().LineCount()));
    QTest::keyClick(progress, Qt::Key_Escape);
    QVERIFY(copied.wait(kWaitMs));
    QCOMPARE(copied.first().first().toBool(), false);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));

    job->SetProgressDelay(1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Copy("mniCopyWorking1"));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasText() && data->hasHtml());
    const TWorkingLines& working = mmoRet()->Working();
    QCOMPARE(data->text().count(QLatin1Char('\n')), working.LineCount() + working.Notes().CountBefore(working.LineCount()));
    QVERIFY(data->text().endsWith(working.LineText(working.LineCount() - 1) + QLatin1Char('\n')));
}

// A working of a page opens Qt's print preview, which shows its page.
void ExportWorkingTest::printWorkingOpensThePreview()
{
    Calculate(QLatin1String(kExample2), true);
    QSignalSpy opened(Printer(), &TPrintWorking::opened);
    QTest::keyClick(mmo(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(opened.wait(kWaitMs));
    auto* preview = w->findChild<QPrintPreviewDialog*>(QStringLiteral("dlgPrintPreview"));
    QVERIFY(preview);
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    QVERIFY(!w->findChild<QPrintDialog*>(QStringLiteral("dlgPrint")));
    preview->reject();
}

// Twenty thousand steps run to thousands of pages, more than a preview
// holds: laid out off the window's thread (a cancel there opens nothing),
// they go to the print dialog straight away; printed off the window's
// thread, their progress shows,
// Cancel stops the printing and a print to a file leaves no file.
void ExportWorkingTest::longWorkingIsPrintedOffTheWindowAndCancels()
{
    CalculateLong();
    QSignalSpy opened(Printer(), &TPrintWorking::opened);
    // Laying out cancelled: no dialog follows.
    Action("mniPrintWorking1")->trigger();
    QVERIFY(Printer()->Running());
    Printer()->Cancel();
    QVERIFY(QTest::qWaitFor([&] { return !Printer()->Running(); }, kWaitMs));
    QVERIFY(opened.isEmpty());
    QVERIFY(!w->findChild<QPrintDialog*>(QStringLiteral("dlgPrint")));
    QVERIFY(!w->findChild<QPrintPreviewDialog*>(QStringLiteral("dlgPrintPreview")));

    Action("mniPrintWorking1")->trigger();
    QVERIFY(Printer()->Running());
    bool served = false;
    QTimer::singleShot(0, this, [&] { served = true; });
    QVERIFY(opened.wait(kWaitMs));
    QVERIFY(served);
    QVERIFY(!w->findChild<QPrintPreviewDialog*>(QStringLiteral("dlgPrintPreview")));
    auto* dialog = w->findChild<QPrintDialog*>(QStringLiteral("dlgPrint"));
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->reject();

    QDir folder(FDir.filePath(QStringLiteral("printed")));
    folder.removeRecursively();
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
    QSignalSpy printed(Printer(), &TPrintWorking::printed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Printer()->Print(printer);
    QVERIFY(Printer()->Running());
    QProgressDialog* progress = ShownProgress("dlgPrintProgress", printed);
    QVERIFY2(progress, "the pages were printed before their progress showed");
    QTest::keyClick(progress, Qt::Key_Escape);
    QVERIFY(printed.wait(kWaitMs));
    QCOMPARE(printed.first().first().toBool(), false);
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

#include "exportworking_test.moc"
TARVEX_TEST_MAIN(ExportWorkingTest)
