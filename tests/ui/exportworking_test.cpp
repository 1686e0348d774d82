// SPDX-License-Identifier: MIT
// The working taken out of the window: Copy Working puts the text tarvex-cli
// prints beside an HTML version on the clipboard, Copy Working as puts the
// other forms, Save Working writes every form (the PDF read back by
// pdftotext) whole or not at all, and a working of twenty thousand steps is
// saved off the window's thread, shows its progress after a second and can
// be cancelled.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "qt_suite.h"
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

private:
    void Calculate(const QString& expression, bool explained);
    TSaveWorking* Saver() const { return Find<TSaveWorking>(w.get(), "saveWorking"); }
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
    if (byKey) QTest::keyClick(mmo(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    else Action("mniCopyWorking1")->trigger();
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
    Action(item.toLatin1().constData())->trigger();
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
    Calculate(QStringLiteral("1+").repeated(20000) + QLatin1Char('1'), true);
    QCOMPARE(lblRet()->text(), QStringLiteral("20001"));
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

#include "exportworking_test.moc"
TARVEX_TEST_MAIN(ExportWorkingTest)
