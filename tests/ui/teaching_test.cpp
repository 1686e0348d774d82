// SPDX-License-Identifier: MIT
// The working that teaches: each line's value in the result's blue, bold,
// the part the next step reduces on a pale ground, and the reason for
// "Error" beside the result.
#include <QClipboard>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QtMath>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "qt_suite.h"
#include "ui/calculation.h"
#include "ui/mainwindow.h"
#include "ui/reasonlabel.h"
#include "windowtest.h"

using tarvex::TColumns;
using tarvex::TFmTarvex;
using tarvex::TReasonLabel;
using tarvex::TWorkingLines;

Q_DECLARE_METATYPE(tarvex::TColumns)

namespace {

const QColor kBlue(0, 0, 255);
const QColor kPale(255, 240, 176);
const QColor kFailedGround(255, 208, 208);

bool IsBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 100 && qGreen(pixel) < 100;
}

int BluePixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && IsBlue(image.pixel(x, y))) ++count;
    return count;
}

// How many pixels a character covers in the result's blue when drawn in
// font on white.
int InkOf(QChar c, const QFont& font)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(c) + 4, metrics.lineSpacing(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(kBlue);
    painter.drawText(2, metrics.ascent(), QString(c));
    painter.end();
    return BluePixels(image, image.rect());
}

QString Marked(const TWorkingLines& working, qsizetype line, TColumns columns)
{
    return working.LineText(line, columns.from, columns.to);
}

}  // namespace

class TeachingTest : public QObject, public tarvex::test::WindowParts {
    Q_OBJECT

private slots:
    void initTestCase() { tarvex::test::PrepareWindowTests(FDir); }
    void init();
    void cleanup() { w.reset(); }

    void marksOfEachLine_data();
    void marksOfEachLine();
    void marksPastTheLogBudget();
    void marksHeldToTheirLines_data();
    void marksHeldToTheirLines();
    void valueDrawnBlueAndBold();
    void nextStepOnAPaleGround();
    void failedPartOnARedGround_data();
    void failedPartOnARedGround();
    void selectionOverTheValue();
    void reasonBesideTheResult_data();
    void reasonBesideTheResult();
    void reasonGoesWithTheNextResult();
    void longReasonIsCutShort();
    void reasonStepsAsideWhileBusy();
    void longChainShowsAndScrolls();

private:
    void Calculate(const QString& expression);
    QLabel* Reason() const { return Label("lblReason"); }
    // The pane's viewport as drawn, and where a column of a line in view
    // stands on it.
    QImage Pane() const;
    QRect Cell(int line, int column, int columns = 1) const;

    QTemporaryDir FDir;
};

void TeachingTest::init()
{
    w = std::make_unique<TFmTarvex>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTest::mouseClick(mmo()->viewport(), Qt::LeftButton);  // past the hint
}

void TeachingTest::Calculate(const QString& expression)
{
    mmo()->setPlainText(expression);
    QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
    QVERIFY(Calculated());
}

QImage TeachingTest::Pane() const
{
    return mmoRet()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect TeachingTest::Cell(int line, int column, int columns) const
{
    // The face's own advance, unrounded: the pixels wholly inside the cells.
    const qreal width = QFontMetricsF(mmoRet()->font()).horizontalAdvance(QLatin1Char('0'));
    const int lineSpacing = QFontMetrics(mmoRet()->font()).lineSpacing();
    const int left = qCeil(4 + column * width);
    const int right = qFloor(4 + (column + columns) * width);
    return QRect(left, line * lineSpacing, right - left, lineSpacing);
}

void TeachingTest::marksOfEachLine_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("nexts");
    // The first line shows no value; the last reduces nothing.
    QTest::newRow("product before sum") << "1+2*3" << QStringList{"", "6", "7"} << QStringList{"2*3", "1 + 6", ""};
    QTest::newRow("a bracket pair removed") << "(1+2)*3" << QStringList{"", "3", "3", "9"}
                                            << QStringList{"1+2", "(3)", "3 * 3", ""};
    QTest::newRow("a call with a call inside") << "Max(3,Min(1,2))" << QStringList{"", "1", "3"}
                                               << QStringList{"Min(1,2)", "max(3,1)", ""};
    // The logical words are raised in the pane without moving a mark.
    QTest::newRow("logical words raised") << "NOT 1<2" << QStringList{"", "TRUE", "FALSE"}
                                          << QStringList{"1<2", "NOT TRUE", ""};
    QTest::newRow("a failure after a step") << "2*3+abc" << QStringList{"", "6"} << QStringList{"2*3", ""};
    QTest::newRow("a lone result") << "5" << QStringList{"", ""} << QStringList{"", ""};
    QTest::newRow("error at once") << "1/0" << QStringList{"", ""} << QStringList{"", ""};
}

void TeachingTest::marksOfEachLine()
{
    QFETCH(QString, expression);
    QFETCH(QStringList, values);
    QFETCH(QStringList, nexts);
    const tarvex::CalculationResult result = tarvex::Calculate(expression, '.');
    const TWorkingLines& working = result.working;
    QCOMPARE(working.LineCount(), values.size());
    for (qsizetype i = 0; i < working.LineCount(); ++i) {
        QCOMPARE(Marked(working, i, working.Value(i)), values.at(i));
        QCOMPARE(Marked(working, i, working.Next(i)), nexts.at(i));
    }
}

void TeachingTest::marksPastTheLogBudget()
{
    // The "left out" line and the result line after it mark nothing, and
    // the last step line written keeps no mark of a step never shown.
    const tarvex::CalculationResult result = tarvex::Calculate(QStringLiteral("1+1+1+1+1+1+1+1+1+1"), '.', nullptr, 40);
    const TWorkingLines& working = result.working;
    QCOMPARE(working.LineCount(), 4);
    QVERIFY(working.LineText(2).contains(QStringLiteral("left out")));
    QCOMPARE(working.LineText(3), QStringLiteral("= 10"));
    QCOMPARE(Marked(working, 1, working.Value(1)), QStringLiteral("2"));
    QVERIFY(working.Next(1).Empty());
    QVERIFY(working.Value(2).Empty());
    QVERIFY(working.Next(2).Empty());
    QVERIFY(working.Value(3).Empty());
}

void TeachingTest::marksHeldToTheirLines_data()
{
    QTest::addColumn<TColumns>("value");
    QTest::addColumn<TColumns>("replaced");
    QTest::addColumn<TColumns>("shownValue");
    QTest::addColumn<TColumns>("shownNext");
    // Lines "  1+2*3" (7 columns) and "= 1 + 6" (7 columns) appended with
    // the second line's marks as given.
    QTest::newRow("within both lines") << TColumns{6, 7} << TColumns{4, 7} << TColumns{6, 7} << TColumns{4, 7};
    QTest::newRow("past the end of the line") << TColumns{6, 99} << TColumns{4, 99} << TColumns{6, 7} << TColumns{4, 7};
    QTest::newRow("wholly past the end") << TColumns{50, 60} << TColumns{50, 60} << TColumns{7, 7} << TColumns{7, 7};
    QTest::newRow("nothing marked") << TColumns{} << TColumns{} << TColumns{} << TColumns{};
}

void TeachingTest::marksHeldToTheirLines()
{
    QFETCH(TColumns, value);
    QFETCH(TColumns, replaced);
    QFETCH(TColumns, shownValue);
    QFETCH(TColumns, shownNext);
    TWorkingLines working;
    // A replaced part given with the first line has no line before it.
    working.Append("  1+2*3", {}, {0, 3});
    working.Append("= 1 + 6", value, replaced);
    QCOMPARE(working.Value(1), shownValue);
    QCOMPARE(working.Next(0), shownNext);
    QVERIFY(working.Value(0).Empty());
    QVERIFY(working.Next(1).Empty());
    // Text set as it stands carries no marks.
    working.SetText("  1+2*3\n= 1 + 6\n");
    QVERIFY(working.Value(1).Empty());
    QVERIFY(working.Next(0).Empty());
}

void TeachingTest::valueDrawnBlueAndBold()
{
    Calculate(QStringLiteral("1+2*3"));
    const QImage pane = Pane();
    // "= 1 + 6": the "6" at column 6 of the second line.
    const int six = BluePixels(pane, Cell(1, 6));
    QFont bold = mmoRet()->font();
    bold.setBold(true);
    QVERIFY2(six > InkOf(QLatin1Char('6'), mmoRet()->font()),
             qPrintable(QStringLiteral("%1 blue pixels, no more than a regular 6").arg(six)));
    QVERIFY(six >= InkOf(QLatin1Char('6'), bold) * 3 / 4);
    // Only the value is blue: the rest of that line, and the first line.
    QCOMPARE(BluePixels(pane, Cell(1, 0, 6)), 0);
    QCOMPARE(BluePixels(pane, Cell(0, 0, 8)), 0);
    QVERIFY(BluePixels(pane, Cell(2, 2)) > 0);  // "= 7"
}

void TeachingTest::nextStepOnAPaleGround()
{
    Calculate(QStringLiteral("1+2*3"));
    const QImage pane = Pane();
    // The top-left pixel of a cell is ground, never ink.
    const auto ground = [&](int line, int column) { return QColor(pane.pixel(Cell(line, column).topLeft())); };
    QCOMPARE(ground(0, 4), kPale);  // "2*3", reduced first
    QCOMPARE(ground(0, 6), kPale);
    QVERIFY(ground(0, 2) != kPale);  // "1" waits
    QCOMPARE(ground(1, 2), kPale);  // "1 + 6", reduced next
    QVERIFY(ground(2, 2) != kPale);  // the result reduces nothing
}

void TeachingTest::failedPartOnARedGround_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("line");  // the working's last line
    QTest::addColumn<int>("from");  // the columns of the part that failed
    QTest::addColumn<int>("to");
    // Failing before any step: the last line is "= Error".
    QTest::newRow("division by zero alone") << "1/0" << 1 << 2 << 7;
    QTest::newRow("glued values") << "3(2)" << 1 << 2 << 7;
    // Failing halfway: "= 1 + 6 + 1 / 0 + 4", the division marked.
    QTest::newRow("division by zero halfway") << "1+2*3+1/0+4" << 1 << 10 << 15;
}

// The part that made the calculation fail stands on a red-tinted ground in
// the last line, as the next step's part stands on a pale one.
void TeachingTest::failedPartOnARedGround()
{
    QFETCH(QString, expression);
    QFETCH(int, line);
    QFETCH(int, from);
    QFETCH(int, to);
    Calculate(expression);
    QCOMPARE(lblRet()->text(), QStringLiteral("Error"));
    const QImage pane = Pane();
    const auto ground = [&](int l, int column) { return QColor(pane.pixel(Cell(l, column).topLeft())); };
    for (int column = from; column < to; ++column) QCOMPARE(ground(line, column), kFailedGround);
    QVERIFY(ground(line, from - 1) != kFailedGround);
    QVERIFY(ground(line, to) != kFailedGround);
    QVERIFY(ground(0, from) != kFailedGround);
}

void TeachingTest::selectionOverTheValue()
{
    Calculate(QStringLiteral("1+2*3"));
    mmoRet()->SelectAll();
    const QImage pane = Pane();
    // Selected, the value takes the selection's colours like the rest.
    QCOMPARE(BluePixels(pane, Cell(1, 6)), 0);
    QCOMPARE(QColor(pane.pixel(Cell(1, 6).topLeft())), mmoRet()->palette().color(QPalette::Highlight));
}

void TeachingTest::reasonBesideTheResult_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("reason");
    QTest::newRow("division by zero") << "1/0" << "division by zero";
    QTest::newRow("root of a negative number") << "sqrt(-1)" << "the square root of a negative number";
    QTest::newRow("a word") << "abc" << "\"abc\" is not a number or truth value";
    QTest::newRow("no reason without an error") << "1+1" << "";
}

void TeachingTest::reasonBesideTheResult()
{
    QFETCH(QString, expression);
    QFETCH(QString, reason);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Calculate(expression);
    QLabel* shown = Reason();
    QCOMPARE(shown->isVisible(), !reason.isEmpty());
    if (reason.isEmpty()) return;
    // Shown without hovering, whole, with the result still the one word.
    QCOMPARE(lblRet()->text(), QStringLiteral("Error"));
    QCOMPARE(shown->text(), reason);
    QCOMPARE(shown->toolTip(), reason);
    QCOMPARE(shown->accessibleName(), reason);
    // Beside the result, clear of it and of the collapse button, on the
    // result's row.
    QVERIFY(shown->geometry().left() > lblRet()->geometry().right());
    QVERIFY(shown->geometry().right() < Button("btnToggle")->geometry().left());
    QVERIFY(shown->geometry().intersects(QRect(0, lblRet()->y(), w->width(), lblRet()->height())));
    QTest::mouseClick(Button("btnCopy"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Error"));
}

void TeachingTest::reasonGoesWithTheNextResult()
{
    Calculate(QStringLiteral("1/0"));
    QVERIFY(Reason()->isVisible());
    Calculate(QStringLiteral("2*3"));
    QVERIFY(!Reason()->isVisible());
    QCOMPARE(lblRet()->text(), QStringLiteral("6"));
    Calculate(QStringLiteral("abc"));
    QCOMPARE(Reason()->text(), QStringLiteral("\"abc\" is not a number or truth value"));
}

void TeachingTest::longReasonIsCutShort()
{
    // Two values glued together are both quoted in the reason (each cut
    // after 20 characters), which makes a long reason.
    const QString word(60, QLatin1Char('x'));
    Calculate(QLatin1Char('(') + word + QLatin1Char(')') + word);
    QLabel* shown = Reason();
    QVERIFY(shown->isVisible());
    QVERIFY(shown->text().endsWith(QChar(0x2026)));
    QVERIFY(shown->toolTip().startsWith(QLatin1String("an operator is missing between \"(xxx")));
    QVERIFY(shown->toolTip().size() > shown->text().size());
    QVERIFY(shown->geometry().right() < Button("btnToggle")->geometry().left());
}

void TeachingTest::reasonStepsAsideWhileBusy()
{
    Calculate(QStringLiteral("1/0"));
    mmo()->setPlainText(tarvex::test::SlowExpression());
    QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
    if (!QTest::qWaitFor([this] { return lblRet()->text() != QLatin1String("Error"); }, tarvex::test::kWaitMs))
        QFAIL("the result row never changed");
    QVERIFY2(w->Calculating(), "the calculation ended before it was shown busy");
    // Beside "Calculating…" the old reason would answer the wrong question.
    QVERIFY(!Reason()->isVisible());
    // Escape empties the result row, reason and all: nothing of the earlier
    // calculation stays beside the emptied expression.
    QTest::keyClick(mmo(), Qt::Key_Escape);
    QCOMPARE(lblRet()->text(), QString());
    QVERIFY(!Reason()->isVisible());
    QCOMPARE(Reason()->toolTip(), QString());
    QCOMPARE(Reason()->text(), QStringLiteral("division by zero"));
}

void TeachingTest::longChainShowsAndScrolls()
{
    // A chain of 20,000 terms: its lines are tens of thousands of columns
    // wide and the pane marks only what it lays out, so showing the start,
    // the end and the far right of it are all ordinary paints.
    Calculate(QStringLiteral("1+").repeated(19999) + QLatin1Char('1'));
    QCOMPARE(lblRet()->text(), QStringLiteral("20000"));
    QVERIFY(mmoRet()->LineCount() > 2);
    QImage pane = Pane();
    QVERIFY(BluePixels(pane, Cell(1, 2)) > 0);  // "= 2 + 1 + ..."
    QCOMPARE(QColor(pane.pixel(Cell(0, 2).topLeft())), kPale);

    QScrollBar* horizontal = mmoRet()->horizontalScrollBar();
    horizontal->setValue(horizontal->maximum());
    pane = Pane();
    QVERIFY(!pane.isNull());
    mmoRet()->verticalScrollBar()->setValue(mmoRet()->verticalScrollBar()->maximum());
    horizontal->setValue(0);
    pane = Pane();
    // Near the end the lines are short again; one of them shows a value.
    QVERIFY(BluePixels(pane, pane.rect()) > 0);
}

TARVEX_TEST_MAIN(TeachingTest)
#include "teaching_test.moc"
