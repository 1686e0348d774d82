// SPDX-License-Identifier: MIT
// Check My Working in the window: the marks a typed working gets, the
// sentence of the caret's line beside the result, a sheet of 20,000 lines
// checked while the learner goes on typing, the calculator's working back
// on leaving, all by keys alone, and each mark on its own line's text at
// every zoom and scale, scrolled or not.
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "qt_suite.h"
#include "ui/checksheet.h"
#include "ui/reasonlabel.h"
#include "ui/zoom.h"
#include "windowtest.h"

using namespace tarvex;
using namespace tarvex::test;

class CheckWorkingTest : public QObject, public WindowParts {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedWorkingGetsItsMarks_data();
    void typedWorkingGetsItsMarks();
    void caretLineSaysItsSentence();
    void workingEndIsSaid_data();
    void workingEndIsSaid();
    void longSheetIsCheckedWhileTyping();
    void leavingShowsTheCalculatorsWorking_data();
    void leavingShowsTheCalculatorsWorking();
    void collapsingTakesTheSheetAlong_data();
    void collapsingTakesTheSheetAlong();
    void marksStandOnTheirLines_data();
    void marksStandOnTheirLines();

private:
    TCheckSheet* Sheet() const { return Find<TCheckSheet>(w.get(), "mmoCheck"); }
    TReasonLabel* Reason() const { return Find<TReasonLabel>(w.get(), "lblReason"); }
    // Types expression into the memo, calculates it with Enter and opens
    // the sheet with F7, as a learner at the keyboard would.
    // working and reason get the calculator's working and the reason beside
    // the result before the sheet opens.
    void Open(const QString& expression, QString* working = nullptr, QString* reason = nullptr);
    // Types each line at the sheet's caret, each ended with Enter.
    void Type(const QStringList& lines);
    bool Checked() const
    {
        return QTest::qWaitFor([this] { return !Sheet()->Checking(); }, kWaitMs);
    }
    QStringList Signs() const;

    QTemporaryDir FDir;
};

void CheckWorkingTest::initTestCase()
{
    QVERIFY(FDir.isValid());
    PrepareWindowTests(FDir);
}

void CheckWorkingTest::init()
{
    w = std::make_unique<TFmTarvex>();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void CheckWorkingTest::cleanup()
{
    w.reset();
}

namespace {

// Types text at widget's caret; a character beyond ASCII comes as a key
// whose text it is, as an input method or a compose key sends it.
void KeyIn(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

}  // namespace

void CheckWorkingTest::Open(const QString& expression, QString* working, QString* reason)
{
    mmo()->setFocus();
    KeyIn(mmo(), expression);
    QTest::keyClick(mmo(), Qt::Key_Return);
    QVERIFY(Calculated());
    if (working) *working = mmoRet()->Text();
    if (reason) *reason = Reason()->Reason();
    QTest::keyClick(mmo(), Qt::Key_F7);
    QVERIFY(Sheet()->isVisible());
    QVERIFY(Sheet()->hasFocus());
    QVERIFY(!mmoRet()->isVisible());
}

void CheckWorkingTest::Type(const QStringList& lines)
{
    for (const QString& line : lines) {
        KeyIn(Sheet(), line);
        QTest::keyClick(Sheet(), Qt::Key_Return);
    }
}

QStringList CheckWorkingTest::Signs() const
{
    QStringList signs;
    for (const TLineMark& mark : Sheet()->Marks()) signs << MarkSign(mark);
    return signs;
}

void CheckWorkingTest::typedWorkingGetsItsMarks_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("signs");
    const QString step = QStringLiteral("\u2713");
    const QString wrong = QStringLiteral("\u2717");
    const QString equal = QStringLiteral("\u2248");
    QTest::newRow("steps one at a time") << "1+2*3" << QStringList{"= 1 + 6", "= 7"} << QStringList{step, step};
    QTest::newRow("the sum first") << "1+2*3" << QStringList{"= 3 * 3", "= 9"} << QStringList{wrong, step};
    QTest::newRow("both products in one line")
        << "2*3+4*5" << QStringList{"= 6 + 20", "= 26"} << QStringList{step + "2", step};
    QTest::newRow("everything at once") << "2*3+4*5" << QStringList{"= 26"} << QStringList{step + "3"};
    QTest::newRow("terms swapped") << "1+2*3" << QStringList{"= 2*3 + 1"} << QStringList{equal};
    QTest::newRow("a wrong sum") << "8+5" << QStringList{"= 12"} << QStringList{wrong};
    QTest::newRow("Unicode operators, blank lines passed over")
        << QString::fromUtf8("7 \u2212 10 + 2 \u00d7 3") << QStringList{"", "= \u22123 + 2 \u00d7 3", "", "= -3+6", "=3"}
        << QStringList{step, step, step};
    QTest::newRow("a line that gives Error") << "1+2" << QStringList{"= 1 +"} << QStringList{wrong};
}

// Each line's mark comes as it is typed; the expression has none.
void CheckWorkingTest::typedWorkingGetsItsMarks()
{
    QFETCH(QString, expression);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, signs);
    Open(expression);
    QCOMPARE(Sheet()->Expression(), expression);
    Type(lines);
    QVERIFY(Checked());
    QCOMPARE(Signs(), signs);
    QCOMPARE(Sheet()->Mark(0).state, TLineMark::State::None);
}

// The sentence of the line at the caret stands where the reason of an
// Error stands, and goes with the caret; a screen reader hears it as the
// sheet's description. Under the working's last line stands how it ends.
void CheckWorkingTest::caretLineSaysItsSentence()
{
    Open(QStringLiteral("8+5"));
    Type({QStringLiteral("= 12")});
    QVERIFY(Checked());
    const QString end = QStringLiteral("The working ends with 12, but the result is 13");
    QCOMPARE(Reason()->Reason(), end);
    QTest::keyClick(Sheet(), Qt::Key_Up);
    QCOMPARE(Sheet()->CaretLine(), 1);
    QCOMPARE(Reason()->Reason(), QStringLiteral("8 + 5 is 13, not 12. ") + end);
    QVERIFY(Reason()->isVisible());
    QCOMPARE(Sheet()->accessibleDescription(), QStringLiteral("Line 2: Wrong: 8 + 5 is 13, not 12. ") + end);
    QCOMPARE(Sheet()->SpokenLine(1), QStringLiteral("= 12. Wrong: 8 + 5 is 13, not 12. ") + end);
    // Mended, the line is a step, and the label says so at once.
    QTest::keyClick(Sheet(), Qt::Key_End);
    QTest::keyClick(Sheet(), Qt::Key_Backspace);
    QTest::keyClick(Sheet(), Qt::Key_3);
    QVERIFY(Checked());
    const QString right = QStringLiteral("The working ends with the result, 13. One correct step");
    QCOMPARE(Reason()->Reason(), right);
    QCOMPARE(Sheet()->accessibleDescription(), QStringLiteral("Line 2: ") + right);
    QTest::keyClick(Sheet(), Qt::Key_Up);
    QCOMPARE(Reason()->Reason(), QString());
}

void CheckWorkingTest::workingEndIsSaid_data()
{
    QTest::addColumn<QString>("expression");
    // The sheet's first line retyped once the lines are checked; empty to
    // keep it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("sentence");
    const QStringList sumFirst{"= 3 * 3", "= 9"};
    const QStringList right{"= 1 + 6", "= 7"};
    const QString wrongEnd = QStringLiteral("The working ends with 9, but the result is 7");
    QTest::newRow("a right step to a wrong end") << "1+2*3" << "" << sumFirst << 2
                                                 << wrongEnd + ". One correct step";
    QTest::newRow("under the last line") << "1+2*3" << "" << sumFirst << 3 << wrongEnd;
    QTest::newRow("a line above the last") << "1+2*3" << "" << right << 1 << "One correct step";
    QTest::newRow("the result reached") << "1+2*3" << "" << right << 2
                                        << "The working ends with the result, 7. One correct step";
    QTest::newRow("a truth value") << "1<2" << "" << QStringList{"= TRUE"} << 1
                                   << "The working ends with the result, TRUE. One correct step";
    QTest::newRow("not a value yet") << "1+2*3" << "" << QStringList{"= 1 + 6"} << 1 << "One correct step";
    QTest::newRow("nothing under an unfinished working") << "1+2*3" << "" << QStringList{"= 1 + 6"} << 2 << "";
    QTest::newRow("the expression retyped on the sheet")
        << "1+2*3" << "1+2*4" << QStringList{"= 1 + 8", "= 9"} << 2
        << "The working ends with the result, 9. One correct step";
}

// Once the last line is a single value, its sentence and what a screen
// reader hears of it say whether the working ends with Tarvex's result,
// the result of the sheet's own first line.
void CheckWorkingTest::workingEndIsSaid()
{
    QFETCH(QString, expression);
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    QFETCH(int, caret);
    QFETCH(QString, sentence);
    Open(expression);
    Type(lines);
    QVERIFY(Checked());
    if (!typed.isEmpty()) {
        QTest::keyClick(Sheet(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(Sheet(), Qt::Key_End, Qt::ShiftModifier);
        KeyIn(Sheet(), typed);
        QVERIFY(Checked());
    }
    Sheet()->setTextCursor(QTextCursor(Sheet()->document()->findBlockByNumber(caret)));
    QCOMPARE(Reason()->Reason(), sentence);
    QCOMPARE(Sheet()->accessibleDescription(),
             sentence.isEmpty() ? QString() : QStringLiteral("Line %1: %2").arg(caret + 1).arg(sentence));
}

// A sheet of 20,000 lines is checked on the checker's own thread: the
// window takes the learner's keys and shows the first marks while most
// lines still wait, every line gets its mark in the end, and what was
// judged before a key is not judged again.
void CheckWorkingTest::longSheetIsCheckedWhileTyping()
{
    Open(QStringLiteral("1+1"));
    constexpr int kLines = 20000;
    QString text = QStringLiteral("1+1\n= 2\n");
    text += QStringLiteral("= 1 + 1\n= 2\n").repeated(kLines / 2 - 1);
    Sheet()->setPlainText(text);
    Sheet()->CheckNow();
    const auto judged = [this] {
        int n = 0;
        for (const TLineMark& mark : Sheet()->Marks()) n += mark.state == TLineMark::State::Judged;
        return n;
    };
    QVERIFY(QTest::qWaitFor([&] { return judged() > 0; }, kWaitMs));
    Sheet()->moveCursor(QTextCursor::End);
    QTest::keyClicks(Sheet(), QStringLiteral("= 2"));
    QCOMPARE(Sheet()->LineText(Sheet()->CaretLine()), QStringLiteral("= 2"));
    QVERIFY2(judged() < kLines - 1, "the sheet was checked before the window took a key");
    QVERIFY(Checked());
    const QList<TLineMark> marks = Sheet()->Marks();
    QCOMPARE(marks.size(), kLines);
    QCOMPARE(judged(), kLines);
    QCOMPARE(MarkSign(marks.front()), QStringLiteral("\u2713"));
    QCOMPARE(MarkSign(marks.at(1)), QStringLiteral("\u2248"));
    QCOMPARE(MarkSign(marks.back()), QStringLiteral("\u2248"));
}

void CheckWorkingTest::leavingShowsTheCalculatorsWorking_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("F7 again") << "F7";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Show Tarvex's Working") << "actShowWorking";
    QTest::newRow("a new calculation") << "actCalc";
}

// The calculator's own working comes back, with the reason beside the
// result as before; the learner's lines wait for the next look.
void CheckWorkingTest::leavingShowsTheCalculatorsWorking()
{
    QFETCH(QString, how);
    QString working, reason;
    Open(QStringLiteral("1/0"), &working, &reason);
    QVERIFY(!reason.isEmpty());
    QVERIFY(Action("actShowWorking")->isEnabled());
    Type({QStringLiteral("= 5")});
    if (how == u"F7" || how == u"Escape") QTest::keyClick(Sheet(), how == u"F7" ? Qt::Key_F7 : Qt::Key_Escape);
    else Action(qPrintable(how))->trigger();
    if (how == u"actCalc") QVERIFY(Calculated());
    QVERIFY(!Sheet()->isVisible());
    QVERIFY(mmoRet()->isVisible());
    QVERIFY(!Action("actCheck")->isChecked());
    QVERIFY(!Action("actShowWorking")->isEnabled());
    QCOMPARE(mmoRet()->Text(), working);
    QCOMPARE(Reason()->Reason(), reason);
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("1/0"));
    Action("actCheck")->trigger();
    QVERIFY(Sheet()->isVisible());
    QCOMPARE(Sheet()->LineText(1), QStringLiteral("= 5"));
}

void CheckWorkingTest::collapsingTakesTheSheetAlong_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QByteArray>("leave");  // the command run while the pane is hidden
    QTest::newRow("by the buttons") << false << QByteArray();
    QTest::newRow("by keys") << true << QByteArray();
    QTest::newRow("left while hidden") << false << QByteArray("actShowWorking");
    QTest::newRow("a new calculation while hidden") << true << QByteArray("actCalc");
}

// Hiding the steps pane hides the sheet that stands in its place, and the
// label beside the result is the calculation's again; brought back, the
// pane shows the sheet as the learner left it, or the calculator's working
// once the sheet was left meanwhile, never both.
void CheckWorkingTest::collapsingTakesTheSheetAlong()
{
    QFETCH(bool, keyboard);
    QFETCH(QByteArray, leave);
    QString working, reason;
    Open(QStringLiteral("1/0"), &working, &reason);
    Type({QStringLiteral("= 5")});
    QVERIFY(Checked());
    const auto press = [keyboard](QAbstractButton* button) {
        if (!keyboard) return QTest::mouseClick(button, Qt::LeftButton);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    };
    press(Button("btnToggle"));
    QVERIFY(!Sheet()->isVisible());
    QVERIFY(!mmoRet()->isVisible());
    QVERIFY(Action("actCheck")->isChecked());
    QCOMPARE(Reason()->Reason(), reason);
    if (!leave.isEmpty()) {
        Action(leave.constData())->trigger();
        QVERIFY(Calculated());
        QVERIFY(!Action("actCheck")->isChecked());
        QVERIFY(!mmoRet()->isVisible());
        QCOMPARE(Reason()->Reason(), reason);
    }
    press(Button("btnToggle2"));
    QCOMPARE(Sheet()->isVisible(), leave.isEmpty());
    QCOMPARE(mmoRet()->isVisible(), !leave.isEmpty());
    if (!leave.isEmpty()) {
        QCOMPARE(mmoRet()->Text(), working);
        return;
    }
    QCOMPARE(Sheet()->toPlainText(), QStringLiteral("1/0\n= 5\n"));
    QCOMPARE(Signs(), QStringList{QStringLiteral("\u2717")});
    QCOMPARE(Reason()->Reason(), Sheet()->CaretSentence());
    QVERIFY(!Reason()->Reason().isEmpty());
}

void CheckWorkingTest::marksStandOnTheirLines_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("bottom");
    for (int zoom : {100, 200, 400})
        for (qreal scale : {1.0, 2.0})
            for (bool bottom : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 %, %2x, %3")
                                             .arg(zoom)
                                             .arg(scale)
                                             .arg(bottom ? QStringLiteral("last of 300 lines")
                                                         : QStringLiteral("first lines"))))
                    << zoom << scale << bottom;
}

// The red of a wrong line's mark is drawn within that line's height, and
// nowhere else: the only wrong line is the second one, or the last of a
// long sheet scrolled to its end.
void CheckWorkingTest::marksStandOnTheirLines()
{
    QFETCH(int, zoom);
    QFETCH(qreal, scale);
    QFETCH(bool, bottom);
    Open(QStringLiteral("8+5"));
    Action("actZoomReset")->trigger();
    for (int level = TZoom::kDesigned; level < zoom; level = TZoom::Larger(level)) Action("actZoomIn")->trigger();
    QStringList lines{QStringLiteral("8+5")};
    for (int i = 1; i < 300; ++i) lines << (bottom ? QStringLiteral("= 13") : QStringLiteral("= 12"));
    if (bottom) lines.last() = QStringLiteral("= 12");
    Sheet()->setPlainText(lines.join(QLatin1Char('\n')));
    const int wrongLine = bottom ? 299 : 1;
    Sheet()->setTextCursor(QTextCursor(Sheet()->document()->findBlockByNumber(wrongLine)));
    Sheet()->ensureCursorVisible();
    Sheet()->CheckNow();
    QVERIFY(Checked());
    QCOMPARE(MarkSign(Sheet()->Mark(wrongLine)), QStringLiteral("\u2717"));
    QCOMPARE(Sheet()->font().pixelSize(), (12 * zoom + 50) / 100);

    QWidget* margin = Sheet()->Margin();
    QImage image(margin->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    margin->render(&image);
    int top = image.height(), end = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80) {
                top = std::min(top, y);
                end = std::max(end, y);
            }
        }
    QVERIFY2(end >= 0, "no mark of a wrong line is drawn");
    // The line's text as the sheet lays it out, in the margin's coordinates
    // (the margin stands level with the text's viewport).
    const QRect caret = Sheet()->cursorRect();
    const qreal lineTop = caret.top(), lineBottom = caret.bottom() + 1;
    const qreal tolerance = 1 / scale + 0.01;
    QVERIFY2(top / scale >= lineTop - tolerance && (end + 1) / scale <= lineBottom + tolerance,
             qPrintable(QStringLiteral("red drawn at %1..%2, the line stands at %3..%4")
                            .arg(top / scale)
                            .arg((end + 1) / scale)
                            .arg(lineTop)
                            .arg(lineBottom)));
    QVERIFY2((end + 1 - top) / scale >= 0.4 * (lineBottom - lineTop), "the mark is smaller than its text");
    QCOMPARE(Sheet()->MarkRect(wrongLine).top(), caret.top());
}

TARVEX_TEST_MAIN(CheckWorkingTest)
#include "checkworking_test.moc"
