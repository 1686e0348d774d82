// The Calculate command: result label, steps pane, the examples and copying
// the result.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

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
    void example2();
    void example1();
    void example1FromTheHelpMenu();
    void linesOfTheMemoJoin();
    void overflowShowsErrorInBothPlaces();
    void everyRunStartsAfresh();
    void calculatingLeavesTheMemoAlone();
    void copyPutsTheResultOnTheClipboard_data();
    void copyPutsTheResultOnTheClipboard();

private:
    void Calculate(const QString& expression);
    QStringList WorkingLines() const;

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
}

// The steps pane's lines; the text ends with a line break after the last.
QStringList CalculateTest::WorkingLines() const
{
    QString text = mmoRet()->toPlainText();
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

void CalculateTest::showsResultAndWorking()
{
    QFETCH(QString, expression);
    QFETCH(QString, result);
    QFETCH(QString, working);
    Calculate(expression);
    QCOMPARE(lblRet()->text(), result);
    QCOMPARE(mmoRet()->toPlainText(), working);
}

void CalculateTest::example2()
{
    mmo()->setPlainText(QStringLiteral("whatever was there"));
    Action("actExample2")->trigger();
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
    QCOMPARE(lblRet()->text(), QStringLiteral("TRUE"));
}

void CalculateTest::linesOfTheMemoJoin()
{
    // As pasted from another program: the first line ends in the plus sign.
    QGuiApplication::clipboard()->setText(QStringLiteral("1+\r\n2"));
    QTest::mouseClick(Button("btnPaste"), Qt::LeftButton);
    QCOMPARE(mmo()->blockCount(), 2);
    QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
    QCOMPARE(lblRet()->text(), QStringLiteral("3"));
    QCOMPARE(WorkingLines().first(), QStringLiteral("  1+2"));
}

// The sum of squares goes beyond the double range inside Std: the engine's
// one exception, which the command shows as "Error", with no working.
void CalculateTest::overflowShowsErrorInBothPlaces()
{
    Calculate(QStringLiteral("Std(1e300,1e300)"));
    QCOMPARE(lblRet()->text(), QStringLiteral("Error"));
    QCOMPARE(mmoRet()->toPlainText(), QStringLiteral("Error"));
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
    QTest::keyClicks(mmo(), QStringLiteral("2*3"));
    QTest::keyClick(mmo(), Qt::Key_Left);
    QTest::keyClick(mmo(), Qt::Key_Return);
    QCOMPARE(lblRet()->text(), QStringLiteral("6"));
    // Still the hint: the command does not look at the colour.
    QVERIFY(w->InHintState());
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("2*3"));
    QCOMPARE(mmo()->textCursor().position(), 2);
}

void CalculateTest::copyPutsTheResultOnTheClipboard_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("copied");
    QTest::newRow("number") << "1+2*3" << "7";
    QTest::newRow("truth") << "1<2" << "TRUE";
    QTest::newRow("an empty result copies the empty text") << "" << "";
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

QTEST_MAIN(CalculateTest)
#include "calculate_test.moc"
