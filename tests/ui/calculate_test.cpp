// SPDX-License-Identifier: MIT
// The Calculate command: result label, steps pane, the examples and copying
// the result.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <memory>

#include "qt_suite.h"
#include "ui/calculation.h"
#include "ui/mainwindow.h"
#include "windowtest.h"

using tarvex::TFmTarvex;

class CalculateTest : public QObject, public tarvex::test::WindowParts {
    Q_OBJECT

private slots:
    void initTestCase() { tarvex::test::PrepareWindowTests(FDir); }
    void init();
    void cleanup() { w.reset(); }

    void showsResultAndWorking_data();
    void showsResultAndWorking();
    void longResultIsShownInPart();
    void example2();
    void example1();
    void example1FromTheHelpMenu();
    void linesOfTheMemoJoin();
    void overflowShowsErrorInBothPlaces();
    void everyRunStartsAfresh();
    void calculatingLeavesTheMemoAlone();
    void calculateReturnsBeforeTheResult();
    void slowCalculationShowsItIsBusy();
    void cancelling_data();
    void cancelling();
    void closingDuringACalculation();
    void longWorkingIsCut();
    void copyPutsTheResultOnTheClipboard_data();
    void copyPutsTheResultOnTheClipboard();

private:
    void Calculate(const QString& expression);
    QStringList WorkingLines() const;
    static QString LongChain(int terms = 20000);

    QTemporaryDir FDir;
};

void CalculateTest::init()
{
    w = std::make_unique<TFmTarvex>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTest::mouseClick(mmo()->viewport(), Qt::LeftButton);  // past the hint
}

void CalculateTest::Calculate(const QString& expression)
{
    mmo()->setPlainText(expression);
    QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
    QVERIFY(Calculated());
}

// The steps pane's lines; the text ends with a line break after the last.
QStringList CalculateTest::WorkingLines() const
{
    QString text = mmoRet()->Text();
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void CalculateTest::showsResultAndWorking_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("working");
    QTest::newRow("arithmetic") << "1+2*3" << "7" << "  1+2*3\n= 1 + 6\n= 7\n";
    // The engine writes the logical words in lower case; the display raises
    // them, while the first line keeps what the user typed.
    QTest::newRow("logic") << "1<2 AND 3>4 OR NOT 0" << "TRUE"
                           << "  1<2 AND 3>4 OR NOT 0\n"
                              "= TRUE AND 3 > 4 OR  NOT 0\n"
                              "= TRUE AND FALSE OR  NOT 0\n"
                              "= TRUE AND FALSE OR TRUE\n"
                              "= FALSE OR TRUE\n"
                              "= TRUE\n";
    QTest::newRow("logical words typed in lower case") << "true and false" << "FALSE"
                                                       << "  TRUE AND FALSE\n= FALSE\n";
    QTest::newRow("function names stay lower case") << "Max(3,Min(1,2))" << "3" << "  Max(3,Min(1,2))\n= max(3,1)\n= 3\n";
    QTest::newRow("Error keeps its letters") << "abc" << "Error" << "  abc\n= Error\n";
    QTest::newRow("a failure keeps the lines before it") << "2*3+abc" << "Error" << "  2*3+abc\n= 6 + abc\n";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("only line breaks") << "\n\n" << "" << "";
    QTest::newRow("outside Latin-1") << QStringLiteral("1+\u20AC") << "Error" << "  1+?\n= Error\n";
}

void CalculateTest::longResultIsShownInPart()
{
    // A number stands for itself, leading zeros and all.
    const QString number = QString(99999, QLatin1Char('0')) + QLatin1Char('1');
    Calculate(number);
    // The label shows the beginning, cut short with "…"; the whole number is
    // still what Copy copies.
    QVERIFY(lblRet()->text().endsWith(QChar(0x2026)));
    QVERIFY(number.startsWith(lblRet()->text().chopped(1)));
    QCOMPARE(mmoRet()->Working().LineText(0), QStringLiteral("  ") + number);
}

void CalculateTest::showsResultAndWorking()
{
    QFETCH(QString, expression);
    QFETCH(QString, result);
    QFETCH(QString, working);
    Calculate(expression);
    QCOMPARE(lblRet()->text(), result);
    QCOMPARE(mmoRet()->Text(), working);
}

void CalculateTest::example2()
{
    mmo()->setPlainText(QStringLiteral("whatever was there"));
    Action("actExample2")->trigger();
    QVERIFY(Calculated());
    const QString expression = QStringLiteral("Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)");
    QCOMPARE(mmo()->toPlainText(), expression);
    QCOMPARE(lblRet()->text(), QStringLiteral("15"));
    QCOMPARE(WorkingLines(), QStringList({
                                 QStringLiteral("  ") + expression,
                                 QStringLiteral("= 1 + min(7,8) + max(2,3,5) + ave(1,2,3)"),
                                 QStringLiteral("= 1 + 7 + max(2,3,5) + ave(1,2,3)"),
                                 QStringLiteral("= 1 + 7 + 5 + ave(1,2,3)"),
                                 QStringLiteral("= 1 + 7 + 5 + 2"),
                                 QStringLiteral("= 8 + 5 + 2"),
                                 QStringLiteral("= 13 + 2"),
                                 QStringLiteral("= 15"),
                             }));
}

void CalculateTest::example1()
{
    Action("actExample1")->trigger();
    QVERIFY(Calculated());
    const QString expression = QStringLiteral(
        "(1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + "
        "Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)");
    QCOMPARE(mmo()->toPlainText(), expression);
    QCOMPARE(lblRet()->text(), QStringLiteral("TRUE"));
    const QStringList lines = WorkingLines();
    QCOMPARE(lines.size(), 1 + 26);
    QCOMPARE(lines.first(), QStringLiteral("  ") + expression);
    QCOMPARE(lines.mid(24), QStringList({QStringLiteral("= 6 AND 2 OR 55.1585290151921"),
                                         QStringLiteral("= TRUE OR 55.1585290151921"), QStringLiteral("= TRUE")}));
}

void CalculateTest::example1FromTheHelpMenu()
{
    Action("mniShowExample11")->trigger();
    QVERIFY(Calculated());
    QCOMPARE(lblRet()->text(), QStringLiteral("TRUE"));
}

void CalculateTest::linesOfTheMemoJoin()
{
    // As pasted from another program: the first line ends in the plus sign.
    QGuiApplication::clipboard()->setText(QStringLiteral("1+\r\n2"));
    QTest::mouseClick(Button("btnPaste"), Qt::LeftButton);
    QCOMPARE(mmo()->blockCount(), 2);
    QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
    QVERIFY(Calculated());
    QCOMPARE(lblRet()->text(), QStringLiteral("3"));
    QCOMPARE(WorkingLines().first(), QStringLiteral("  1+2"));
}

// The sum of squares goes beyond the double range inside Std: the engine's
// one exception, which the command shows as "Error", with no working.
void CalculateTest::overflowShowsErrorInBothPlaces()
{
    Calculate(QStringLiteral("Std(1e300,1e300)"));
    QCOMPARE(lblRet()->text(), QStringLiteral("Error"));
    QCOMPARE(mmoRet()->Text(), QStringLiteral("Error"));
    // And the next calculation is unaffected.
    Calculate(QStringLiteral("1+1"));
    QCOMPARE(lblRet()->text(), QStringLiteral("2"));
}

void CalculateTest::everyRunStartsAfresh()
{
    Calculate(QStringLiteral("1/0"));
    QCOMPARE(lblRet()->text(), QStringLiteral("Error"));
    Calculate(QStringLiteral("8/2/2"));
    QCOMPARE(lblRet()->text(), QStringLiteral("2"));
    QCOMPARE(WorkingLines(), QStringList({QStringLiteral("  8/2/2"), QStringLiteral("= 4 / 2"), QStringLiteral("= 2")}));
}

void CalculateTest::calculatingLeavesTheMemoAlone()
{
    w = std::make_unique<TFmTarvex>();  // still in the hint state
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    Action("actExample2")->trigger();
    QVERIFY(Calculated());
    QTextCursor cursor = mmo()->textCursor();
    cursor.setPosition(3);
    mmo()->setTextCursor(cursor);
    QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
    QVERIFY(Calculated());
    QCOMPARE(lblRet()->text(), QStringLiteral("15"));
    // Still the hint: the command does not look at the colour.
    QVERIFY(w->InHintState());
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)"));
    QCOMPARE(mmo()->textCursor().position(), 3);
}

// 1+1+...+1 with terms ones; twenty thousand take a while on any engine,
// since every step writes the whole expression into the working.
QString CalculateTest::LongChain(int terms)
{
    return QStringLiteral("1+").repeated(terms - 1) + QLatin1Char('1');
}

void CalculateTest::calculateReturnsBeforeTheResult()
{
    Calculate(QStringLiteral("2+2"));
    mmo()->setPlainText(LongChain(2000));
    QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
    // Back in the test, which runs on the user-interface thread: the result
    // can only arrive through the event loop, so the old one still shows.
    QVERIFY(w->Calculating());
    QCOMPARE(lblRet()->text(), QStringLiteral("4"));
    QVERIFY(Calculated());
    QCOMPARE(lblRet()->text(), QStringLiteral("2000"));
    QVERIFY(WorkingLines().first().startsWith(QStringLiteral("  1+1+1")));
}

// A calculation without an answer after a moment says so in the result row
// and with the pointer.
void CalculateTest::slowCalculationShowsItIsBusy()
{
    Calculate(QStringLiteral("2+2"));
    mmo()->setPlainText(tarvex::test::SlowExpression());
    QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
    if (!QTest::qWaitFor([this] { return lblRet()->text() != QLatin1String("4"); }, tarvex::test::kWaitMs))
        QFAIL("the result row never changed");
    QVERIFY2(w->Calculating(), "the calculation ended before it was shown busy");
    QCOMPARE(lblRet()->text(), QStringLiteral("Calculating\u2026"));
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // Escape empties the result row with the expression (no earlier result
    // stays beside it) and gives back the pointer.
    QTest::keyClick(mmo(), Qt::Key_Escape);
    QCOMPARE(lblRet()->text(), QString());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void CalculateTest::cancelling_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape in the memo") << "escape memo";
    QTest::newRow("Escape in the steps pane") << "escape working";
    QTest::newRow("a new Calculate") << "calculate";
    QTest::newRow("Clear does not cancel") << "clear";
}

void CalculateTest::cancelling()
{
    QFETCH(QString, how);
    Calculate(QStringLiteral("2+2"));
    const QString working = mmoRet()->Text();
    mmo()->setPlainText(LongChain());
    QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
    QVERIFY(w->Calculating());
    if (how == QLatin1String("escape memo")) {
        QTest::keyClick(mmo(), Qt::Key_Escape);
    } else if (how == QLatin1String("escape working")) {
        mmoRet()->setFocus();
        QTest::keyClick(mmoRet(), Qt::Key_Escape);
    } else if (how == QLatin1String("calculate")) {
        mmo()->setPlainText(QStringLiteral("3*3"));
        QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
    } else {
        QTest::mouseClick(Button("btnCE"), Qt::LeftButton);
        QVERIFY(w->Calculating());
        w->CancelCalculation();
        return;
    }
    if (how == QLatin1String("calculate")) {
        QVERIFY(Calculated());
        QCOMPARE(lblRet()->text(), QStringLiteral("9"));
    } else {
        QVERIFY(!w->Calculating());
        QCOMPARE(lblRet()->text(), QString());
    }
    // The dropped calculation never shows up, however long it is given.
    QTest::qWait(300);
    QVERIFY(lblRet()->text() != QLatin1String("20000"));
    // Escape also clears the expression and the working, as Clear does;
    // a new Calculate keeps the working of the one before until its own.
    if (how == QLatin1String("calculate")) QVERIFY(mmoRet()->Text() != working);
    else QVERIFY(mmoRet()->Text().isEmpty() && mmo()->toPlainText().isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
}

// Closing ends the program at once, whatever the engine is doing.
void CalculateTest::closingDuringACalculation()
{
    mmo()->setPlainText(LongChain());
    QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
    QVERIFY(w->Calculating());
    QTest::mouseClick(Button("btnClose"), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->Calculating());
    w.reset();
    QTest::qWait(100);  // a late result would now reach a window that is gone
}

// A working longer than the window keeps ends with the engine's line that
// says how much was left out, then the result line.
void CalculateTest::longWorkingIsCut()
{
    // Some 25 MB of working.
    Calculate(LongChain(5000));
    QCOMPARE(lblRet()->text(), QStringLiteral("5000"));
    const QStringList lines = WorkingLines();
    // The budget counts the step lines, not the input line above them nor
    // the line breaks.
    QVERIFY(mmoRet()->Working().Bytes() <=
            qsizetype(tarvex::kWindowLogBudget) + lines.first().size() + lines.size() + 200);
    QVERIFY(lines.size() >= 3);
    QVERIFY2(lines.at(lines.size() - 2).contains(QLatin1String("more steps left out")),
             qPrintable(lines.at(lines.size() - 2).left(80)));
    QCOMPARE(lines.last(), QStringLiteral("= 5000"));
    QVERIFY(lines.size() < 5000);
}

void CalculateTest::copyPutsTheResultOnTheClipboard_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("copied");
    QTest::newRow("number") << "1+2*3" << "7";
    QTest::newRow("truth") << "1<2" << "TRUE";
    QTest::newRow("an empty result copies the empty text") << "" << "";
    // The label shows the start of a result too long to lay out; the copy
    // is whole.
    const QString digits = QString(299, QLatin1Char('0')) + QLatin1Char('1');  // a number as it was typed
    QTest::newRow("a result of 300 digits") << digits << digits;
}

void CalculateTest::copyPutsTheResultOnTheClipboard()
{
    QFETCH(QString, expression);
    QFETCH(QString, copied);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Calculate(expression);
    QTest::mouseClick(Button("btnCopy"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

TARVEX_TEST_MAIN(CalculateTest)
#include "calculate_test.moc"
