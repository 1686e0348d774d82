// SPDX-License-Identifier: MIT
// The expression history: its file (format, limits, and what a damaged file
// gives), and recalling expressions into the memo with Up and Down, within a
// run and across runs.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QWindow>
#include <memory>

#include "ui/history.h"
#include "ui/mainwindow.h"
#include "windowtest.h"

using tarvex::TFmTarvex;
using tarvex::THistory;

class HistoryTest : public QObject, public tarvex::test::WindowParts {
    Q_OBJECT

private slots:
    void initTestCase() { tarvex::test::PrepareWindowTests(FDir); }
    void init();
    void cleanup() { w.reset(); }

    void fileKeepsEachExpressionAsTyped_data();
    void fileKeepsEachExpressionAsTyped();
    void damagedFileIsAnEmptyHistory_data();
    void damagedFileIsAnEmptyHistory();
    void damagedFileIsReplacedOnlyIfAHistory_data();
    void damagedFileIsReplacedOnlyIfAHistory();
    void keepsTheLastHundred();
    void whatIsNotKept_data();
    void whatIsNotKept();
    void anotherWindowsExpressionsStay();
    void unwritableFolderIsNoError();

    void fileIsInTheConfigurationFolder();
    void nothingWrittenWhenNothingCalculated();
    void everyWayOfCalculatingIsKept_data();
    void everyWayOfCalculatingIsKept();
    void upAndDownStepThroughTheHistory();
    void recalledEntryEditsAsACopy();
    void arrowsMoveWithinAMultiLineExpressionFirst();
    void shiftArrowsSelectInstead();
    void historyOutlivesTheWindow();
    void calculateEscapeRecallCopy();
    void recallEndsTheHintState_data();
    void recallEndsTheHintState();
    void recallWorksAfterAnError_data();
    void recallWorksAfterAnError();

private:
    QString HistoryFile() const { return FDir.filePath(QStringLiteral("config/tarvex/history")); }
    QString ScratchFile(const char* name) const { return FScratch->filePath(QLatin1String(name)); }
    void NewWindow();
    void Type(const QString& text, bool enter);
    void Calculate(const QString& text) { Type(text, true); }
    QString Memo() const { return mmo()->toPlainText(); }
    bool CaretAtEnd() const { return mmo()->textCursor().atEnd(); }
    static void WriteBytes(const QString& path, const QByteArray& bytes);

    QTemporaryDir FDir;
    std::unique_ptr<QTemporaryDir> FScratch;
};

void HistoryTest::init()
{
    FScratch = std::make_unique<QTemporaryDir>();
    QDir(QFileInfo(HistoryFile()).absolutePath()).removeRecursively();
    NewWindow();
}

void HistoryTest::NewWindow()
{
    w = std::make_unique<TFmTarvex>();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void HistoryTest::Type(const QString& text, bool enter)
{
    if (w->InHintState()) QTest::mouseClick(mmo()->viewport(), Qt::LeftButton);
    QTest::keyClicks(mmo(), text);
    if (!enter) return;
    QTest::keyClick(mmo(), Qt::Key_Return);
    QVERIFY(Calculated());
}

void HistoryTest::WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void HistoryTest::fileKeepsEachExpressionAsTyped_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("plain") << QStringList{"1+2*3", "Max(3,Cos(2))"};
    QTest::newRow("integer division and remainder") << QStringList{"7 \\ 2", "7 % 2", "100%"};
    QTest::newRow("text that looks like a code") << QStringList{"%0A", "%25", "%"};
    QTest::newRow("pasted over lines") << QStringList{"1+\n2", "3\r\n+4", "5\r"};
    QTest::newRow("blanks kept") << QStringList{"  1 + 2  ", "\t3"};
    QTest::newRow("beyond Latin-1") << QStringList{"2\u00D73", "\u03C0", "\U0001F600"};
    // Megabytes of them, so the file is read in many pieces.
    QStringList longest;
    for (int i = 0; i < THistory::kLimit; ++i)
        longest << QString::number(i) + QStringLiteral("+1").repeated(THistory::kLongestKept / 2 - 2);
    QTest::newRow("a hundred of the longest kept") << longest;
}

void HistoryTest::fileKeepsEachExpressionAsTyped()
{
    QFETCH(QStringList, entries);
    const QString path = ScratchFile("history");
    QVERIFY(THistory::Write(path, entries));
    QCOMPARE(THistory::Read(path), entries);
    // One line for the format and one per expression, whatever it holds.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), entries.size() + 1);
}

void HistoryTest::damagedFileIsAnEmptyHistory_data()
{
    QTest::addColumn<QByteArray>("bytes");  // what the file holds
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("no format line") << QByteArray("1+2\n3+4\n");
    QTest::newRow("another format") << QByteArray("Tarvex history 2\n1+2\n");
    QTest::newRow("not UTF-8") << QByteArray("Tarvex history 1\n1+\xff\xfe\n");
    QTest::newRow("a NUL byte") << QByteArray("Tarvex history 1\n1+2\0\n", 22);
    QTest::newRow("unknown code") << QByteArray("Tarvex history 1\n1+2\n50%zz\n");
    QTest::newRow("code cut short at the end") << QByteArray("Tarvex history 1\n1+2\n50%0");
    QTest::newRow("another system's line ends") << QByteArray("Tarvex history 1\r\n1+2\r\n");
    QTest::newRow("an unwritten carriage return") << QByteArray("Tarvex history 1\n1+2\r+3\n");
    QTest::newRow("binary") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    // Well-formed, but larger than any history this program writes.
    QTest::newRow("7 MB") << QByteArray("Tarvex history 1\n") + QByteArray("1\n").repeated(3500000);
}

void HistoryTest::damagedFileIsAnEmptyHistory()
{
    QFETCH(QByteArray, bytes);
    const QString path = ScratchFile("history");
    WriteBytes(path, bytes);
    QCOMPARE(THistory::Read(path), QStringList());
    QCOMPARE(THistory(path).entries(), QStringList());
}

void HistoryTest::damagedFileIsReplacedOnlyIfAHistory_data()
{
    QTest::addColumn<QByteArray>("bytes");  // what the file holds
    QTest::addColumn<bool>("replaced");
    QTest::newRow("garbage after the format line") << QByteArray("Tarvex history 1\n\x00\x01\xff garbage") << true;
    QTest::newRow("the format line alone, no line end") << QByteArray("Tarvex history 1") << true;
    QTest::newRow("an empty file") << QByteArray() << true;
    // Not a history: someone's file in its place, or a newer format.
    QTest::newRow("binary") << QByteArray::fromHex("0001ff") + "garbage" << false;
    QTest::newRow("notes") << QByteArray("my notes\n") << false;
    QTest::newRow("another format") << QByteArray("Tarvex history 2\n1+2\n") << false;
    QTest::newRow("the format line, not as a line") << QByteArray("Tarvex history 1+2\n") << false;
}

// A file that is no history stays as it is, and the window keeps what it
// calculates in memory instead, without a word.
void HistoryTest::damagedFileIsReplacedOnlyIfAHistory()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, replaced);
    QVERIFY(QDir().mkpath(QFileInfo(HistoryFile()).absolutePath()));
    WriteBytes(HistoryFile(), bytes);
    NewWindow();
    QTest::keyClick(mmo(), Qt::Key_Up);
    QVERIFY(Memo().isEmpty());
    Calculate(QStringLiteral("6*7"));
    Calculate(QStringLiteral("+1"));
    QTest::keyClick(mmo(), Qt::Key_Escape);
    QTest::keyClick(mmo(), Qt::Key_Up);
    QCOMPARE(Memo(), QStringLiteral("6*7+1"));
    QTest::keyClick(mmo(), Qt::Key_Up);
    QCOMPARE(Memo(), QStringLiteral("6*7"));
    w.reset();
    if (replaced) {
        QCOMPARE(THistory::Read(HistoryFile()), QStringList({"6*7", "6*7+1"}));
    } else {
        QFile file(HistoryFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }
}

void HistoryTest::keepsTheLastHundred()
{
    const QString path = ScratchFile("history");
    THistory history(path);
    for (int i = 1; i <= 150; ++i) QVERIFY(history.Add(QString::number(i) + QStringLiteral("+0")));
    QCOMPARE(history.entries().size(), THistory::kLimit);
    QCOMPARE(history.entries().first(), QStringLiteral("51+0"));
    QCOMPARE(history.entries().last(), QStringLiteral("150+0"));
    QCOMPARE(THistory::Read(path), history.entries());

    // A longer file, as an older or edited one might be, reads as its last hundred.
    QStringList many;
    for (int i = 0; i < 130; ++i) many << QString::number(i);
    QVERIFY(THistory::Write(path, many));
    QCOMPARE(THistory::Read(path), many.mid(30));
}

void HistoryTest::whatIsNotKept_data()
{
    QTest::addColumn<QString>("expression");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks and line breaks only") << " \n\t\r\n ";
    QTest::newRow("a repeat of the newest") << "1+1";
    QTest::newRow("longer than is kept") << QString(THistory::kLongestKept + 1, QLatin1Char('1'));
}

void HistoryTest::whatIsNotKept()
{
    QFETCH(QString, expression);
    const QString path = ScratchFile("history");
    THistory history(path);
    QVERIFY(history.Add(QStringLiteral("1+1")));
    QVERIFY(!history.Add(expression));
    QCOMPARE(history.entries(), QStringList{"1+1"});
    QCOMPARE(THistory::Read(path), QStringList{"1+1"});
}

// Two windows open at once each keep what they calculated.
void HistoryTest::anotherWindowsExpressionsStay()
{
    const QString path = ScratchFile("history");
    THistory first(path);
    THistory second(path);
    first.Add(QStringLiteral("1+1"));
    second.Add(QStringLiteral("2+2"));
    first.Add(QStringLiteral("3+3"));
    QCOMPARE(THistory::Read(path), QStringList({"1+1", "2+2", "3+3"}));
    // Each recalls its own, in its own order.
    QCOMPARE(first.entries(), QStringList({"1+1", "3+3"}));
}

void HistoryTest::unwritableFolderIsNoError()
{
    // The folder the file should go in is a file.
    WriteBytes(ScratchFile("config"), "not a folder");
    const QString path = ScratchFile("config") + QStringLiteral("/tarvex/history");
    THistory history(path);
    QVERIFY(history.Add(QStringLiteral("1+2")));
    QCOMPARE(history.entries(), QStringList{"1+2"});
    QVERIFY(!THistory::Write(path, history.entries()));
    // A path that is a folder is no file to read or to replace.
    QVERIFY(QDir().mkpath(ScratchFile("folder")));
    QCOMPARE(THistory::Read(ScratchFile("folder")), QStringList());
    QVERIFY(!THistory::Write(ScratchFile("folder"), {QStringLiteral("1")}));
    QVERIFY(QFileInfo(ScratchFile("folder")).isDir());
}

void HistoryTest::fileIsInTheConfigurationFolder()
{
    QCOMPARE(THistory::DefaultPath(), HistoryFile());
    Calculate(QStringLiteral("1+2"));
    QVERIFY(QFile::exists(HistoryFile()));
}

void HistoryTest::nothingWrittenWhenNothingCalculated()
{
    Type(QStringLiteral("1+2"), false);
    QTest::keyClick(mmo(), Qt::Key_Up);
    QTest::keyClick(mmo(), Qt::Key_Escape);
    // Calculating an empty expression calculates nothing.
    QTest::keyClick(mmo(), Qt::Key_Return);
    w.reset();
    QVERIFY(!QFile::exists(HistoryFile()));
    QVERIFY(!QFileInfo::exists(QFileInfo(HistoryFile()).absolutePath()));
}

void HistoryTest::everyWayOfCalculatingIsKept_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Enter") << "enter" << "6*7";
    QTest::newRow("Calculate button") << "button" << "6*7";
    QTest::newRow("Calculate menu item") << "menu" << "6*7";
    QTest::newRow("Show Example2") << "example" << "Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)";
}

void HistoryTest::everyWayOfCalculatingIsKept()
{
    QFETCH(QString, how);
    QFETCH(QString, kept);
    Type(QStringLiteral("6*7"), false);
    if (how == QLatin1String("enter")) QTest::keyClick(mmo(), Qt::Key_Return);
    else if (how == QLatin1String("button")) QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
    else if (how == QLatin1String("menu")) Action("mniN5")->trigger();
    else Action("mniShowExample21")->trigger();
    QCOMPARE(THistory::Read(HistoryFile()), QStringList{kept});
}

void HistoryTest::upAndDownStepThroughTheHistory()
{
    for (const char* e : {"1+1", "2+2", "3+3"}) {
        Calculate(QLatin1String(e));
        QTest::keyClick(mmo(), Qt::Key_Escape);
    }
    Type(QStringLiteral("9*"), false);

    // Up goes back from the newest, keeping the unfinished text; there is
    // nothing before the oldest.
    const char* const up[] = {"3+3", "2+2", "1+1", "1+1"};
    for (const char* expected : up) {
        QTest::keyClick(mmo(), Qt::Key_Up);
        QCOMPARE(Memo(), QLatin1String(expected));
        QVERIFY(CaretAtEnd());
    }
    // Down comes forward to the unfinished text, and no further.
    const char* const down[] = {"2+2", "3+3", "9*", "9*"};
    for (const char* expected : down) {
        QTest::keyClick(mmo(), Qt::Key_Down);
        QCOMPARE(Memo(), QLatin1String(expected));
        QVERIFY(CaretAtEnd());
    }
    // Undo brings back what a recall replaced.
    QTest::keyClick(mmo(), Qt::Key_Up);
    QTest::keyClick(mmo(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Memo(), QStringLiteral("9*"));
}

void HistoryTest::recalledEntryEditsAsACopy()
{
    Calculate(QStringLiteral("1+1"));
    Calculate(QStringLiteral("+2"));  // the memo now holds 1+1+2
    QTest::keyClick(mmo(), Qt::Key_Escape);

    QTest::keyClick(mmo(), Qt::Key_Up);
    QTest::keyClick(mmo(), Qt::Key_Up);
    QCOMPARE(Memo(), QStringLiteral("1+1"));
    QTest::keyClicks(mmo(), QStringLiteral("*5"));
    // The edit stays with its place while the user looks elsewhere ...
    QTest::keyClick(mmo(), Qt::Key_Down);
    QCOMPARE(Memo(), QStringLiteral("1+1+2"));
    QTest::keyClick(mmo(), Qt::Key_Up);
    QCOMPARE(Memo(), QStringLiteral("1+1*5"));
    // ... and calculating it keeps it as a new entry, the old one unchanged.
    QTest::keyClick(mmo(), Qt::Key_Return);
    QVERIFY(Calculated());
    QCOMPARE(lblRet()->text(), QStringLiteral("6"));
    QCOMPARE(THistory::Read(HistoryFile()), QStringList({"1+1", "1+1+2", "1+1*5"}));
    // The next recall starts from the newest again, with no edits left over.
    QTest::keyClick(mmo(), Qt::Key_Escape);
    QTest::keyClick(mmo(), Qt::Key_Up);
    QCOMPARE(Memo(), QStringLiteral("1+1*5"));
    QTest::keyClick(mmo(), Qt::Key_Up);
    QCOMPARE(Memo(), QStringLiteral("1+1+2"));
}

void HistoryTest::arrowsMoveWithinAMultiLineExpressionFirst()
{
    Calculate(QStringLiteral("5+5"));
    QTest::keyClick(mmo(), Qt::Key_Escape);
    mmo()->setPlainText(QStringLiteral("1+\n2"));
    mmo()->moveCursor(QTextCursor::End);
    QTest::keyClick(mmo(), Qt::Key_Up);
    QCOMPARE(Memo(), QStringLiteral("1+\n2"));
    QCOMPARE(mmo()->textCursor().blockNumber(), 0);
    QTest::keyClick(mmo(), Qt::Key_Up);
    QCOMPARE(Memo(), QStringLiteral("5+5"));

    QTest::keyClick(mmo(), Qt::Key_Down);
    QCOMPARE(Memo(), QStringLiteral("1+\n2"));
    mmo()->moveCursor(QTextCursor::Start);
    QTest::keyClick(mmo(), Qt::Key_Down);
    QCOMPARE(Memo(), QStringLiteral("1+\n2"));
    QCOMPARE(mmo()->textCursor().blockNumber(), 1);
}

void HistoryTest::shiftArrowsSelectInstead()
{
    Calculate(QStringLiteral("5+5"));
    QTest::keyClick(mmo(), Qt::Key_Escape);
    Type(QStringLiteral("7-1"), false);
    QTest::keyClick(mmo(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(Memo(), QStringLiteral("7-1"));
    QTest::keyClick(mmo(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(Memo(), QStringLiteral("7-1"));
}

void HistoryTest::historyOutlivesTheWindow()
{
    Calculate(QStringLiteral("6*7"));
    Calculate(QStringLiteral("+1"));
    NewWindow();
    QTest::mouseClick(mmo()->viewport(), Qt::LeftButton);
    QTest::keyClick(mmo(), Qt::Key_Up);
    QCOMPARE(Memo(), QStringLiteral("6*7+1"));
    QTest::keyClick(mmo(), Qt::Key_Up);
    QCOMPARE(Memo(), QStringLiteral("6*7"));
}

// Type 6*7, Enter, Escape, Up, Enter, Ctrl+C: 42 is on the clipboard, and a
// new window recalls 6*7.
void HistoryTest::calculateEscapeRecallCopy()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Type(QStringLiteral("6*7"), true);
    QTest::keyClick(mmo(), Qt::Key_Escape);
    QTest::keyClick(mmo(), Qt::Key_Up);
    QTest::keyClick(mmo(), Qt::Key_Return);
    QVERIFY(Calculated());
    QTest::keyClick(mmo(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));

    NewWindow();
    QTest::keyClick(mmo(), Qt::Key_Up);
    QCOMPARE(Memo(), QStringLiteral("6*7"));
}

void HistoryTest::recallEndsTheHintState_data()
{
    QTest::addColumn<QString>("start");  // how the memo comes to be in its red hint state
    QTest::addColumn<QString>("recalled");
    QTest::newRow("a new window's empty memo") << "new window" << "6*7";
    QTest::newRow("an example, calculated and still red") << "example"
                                                          << "Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)";
}

// A recalled expression is the user's own, as if typed: it is black, and a
// keypad key goes on from it rather than starting afresh.
void HistoryTest::recallEndsTheHintState()
{
    QFETCH(QString, start);
    QFETCH(QString, recalled);
    if (start == QLatin1String("new window")) {
        Calculate(QStringLiteral("6*7"));
        NewWindow();
    } else {
        Action("mniShowExample21")->trigger();
        QVERIFY(Calculated());
    }
    QVERIFY(w->InHintState());

    QTest::keyClick(mmo(), Qt::Key_Up);
    QCOMPARE(Memo(), recalled);
    QVERIFY(!w->InHintState());
    QCOMPARE(mmo()->palette().color(QPalette::Text), QColor(Qt::black));
    QTest::mouseClick(Button("btn7"), Qt::LeftButton);
    QCOMPARE(Memo(), recalled + QLatin1Char('7'));
    QVERIFY(mmo()->hasFocus());
}

void HistoryTest::recallWorksAfterAnError_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("cleared");  // Escape after the failure
    QTest::newRow("division by zero, left in the memo") << "1/0" << false;
    QTest::newRow("division by zero, cleared") << "1/0" << true;
    QTest::newRow("letters, left in the memo") << "2*abc" << false;
    QTest::newRow("an overflow, cleared") << "Std(1e300,1e300)" << true;
}

// A calculation that ends in "Error" is kept like any other, and the history
// goes on working around it.
void HistoryTest::recallWorksAfterAnError()
{
    QFETCH(QString, failing);
    QFETCH(bool, cleared);
    Calculate(QStringLiteral("2+2"));
    QTest::keyClick(mmo(), Qt::Key_Escape);
    Calculate(failing);
    QCOMPARE(lblRet()->text(), QStringLiteral("Error"));
    if (cleared) QTest::keyClick(mmo(), Qt::Key_Escape);

    // From here the keys go where a user's would, to the control with the
    // focus: the failure has not taken it from the expression.
    QTest::keyClick(w->windowHandle(), Qt::Key_Up);
    QCOMPARE(Memo(), failing);
    QVERIFY(CaretAtEnd());
    QTest::keyClick(w->windowHandle(), Qt::Key_Up);
    QCOMPARE(Memo(), QStringLiteral("2+2"));
    QTest::keyClick(w->windowHandle(), Qt::Key_Down);
    QCOMPARE(Memo(), failing);
    QTest::keyClick(w->windowHandle(), Qt::Key_Up);
    QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    QVERIFY(Calculated());
    QCOMPARE(lblRet()->text(), QStringLiteral("4"));
    QCOMPARE(THistory::Read(HistoryFile()), QStringList({"2+2", failing, "2+2"}));
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
