// SPDX-License-Identifier: MIT
// Building the expression: keypad, typing, the red hint state, Backspace,
// Delete, Clear, Paste and the Enter key.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <memory>

#include "qt_suite.h"
#include "ui/expressioninput.h"
#include "ui/expressionmemo.h"
#include "ui/mainwindow.h"
#include "windowtest.h"

using tarvex::TFmTarvex;

namespace {

// Records the key presses and releases that reach a widget.
class KeyRecorder : public QObject, public tarvex::test::WindowParts {
public:
    // The target is not owned. Qt drops an event filter when its object is destroyed, so a
    // recorder on a test's stack may go before the widget it watches.
    explicit KeyRecorder(QWidget* target) { target->installEventFilter(this); }
    // One entry for each event in order of arrival, as "press" or "release", a blank and the key
    // code in hexadecimal without a prefix: Qt::Key_Delete gives "press 1000007" and then "release
    // 1000007".
    QStringList events;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            events << QStringLiteral("%1 %2")
                          .arg(event->type() == QEvent::KeyPress ? QStringLiteral("press") : QStringLiteral("release"))
                          .arg(key->key(), 0, 16);
        }
        // False passes the event on to the widget. With true the key would be swallowed, and the
        // tests that compare the text after a key would find it unchanged.
        return false;
    }
};

}  // namespace

// Qt Test calls init() and cleanup() around every data row, not just every function, so each row
// gets a new window that starts in the hint state. Nothing typed in one row reaches the next
// through the window; the clipboard, though, is shared, and the tests that paste set it themselves
// first.
class InputTest : public QObject, public tarvex::test::WindowParts {
    Q_OBJECT

private slots:
    void initTestCase() { tarvex::test::PrepareWindowTests(FDir); }
    void init();
    // Destroys the window even after a failed row, so the next init() does not build a second one
    // beside it.
    void cleanup() { w.reset(); }

    void keypadTypesItsText_data();
    void keypadTypesItsText();
    void keypadInsertsAtTheCaretReplacingTheSelection();
    void keypadAndTypingBuildOneExpression();
    void inputSurvivesTheEndOfTheHint_data();
    void inputSurvivesTheEndOfTheHint();
    void theHintStateEndsOnce();
    void clearAndExamplesKeepTheHintColour();
    void longPastedLinesAreBroken_data();
    void longPastedLinesAreBroken();
    void editKeys_data();
    void editKeys();
    void editKeyIsOnePressAndOneRelease();
    void editKeyGoesToTheFocusedControl();
    void backspaceEndsTheHintState();
    void editMenuRunsTheSameCommands();
    void clearKeepsTheResult();
    void pasteInsertsAtTheCaret();
    void enterCalculatesWithoutALineBreak_data();
    void enterCalculatesWithoutALineBreak();

private:
    QAbstractButton* Key(const char* name) const { return Button(name); }
    // Ends the hint state the way a user does, with a click into the memo.
    void StartTyping() { QTest::mouseClick(mmo()->viewport(), Qt::LeftButton); }
    // The anchor is the fixed end of the selection and the position is where the caret stands.
    // Equal values mean a bare caret, and the anchor may lie after the position. It does not end
    // the hint state, so tests that need that over call StartTyping() first.
    void SetExpression(const QString& text, int anchor, int position);

    // A member rather than a local of initTestCase(), so that the folder lasts until the test
    // object itself is destroyed.
    QTemporaryDir FDir;
};

void InputTest::init()
{
    w = std::make_unique<TFmTarvex>();
    w->show();
    w->activateWindow();
    // Without an active window no widget has the keyboard focus, and the hasFocus() checks below
    // would fail for reasons that have nothing to do with the input.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void InputTest::SetExpression(const QString& text, int anchor, int position)
{
    // Replacing the text resets the caret, so this has to come before the selection is made.
    mmo()->setPlainText(text);
    QTextCursor cursor = mmo()->textCursor();
    // The first call moves both ends to the anchor, the second drags only the caret. With "1+234",
    // anchor 4 and position 1, the selection is "+23" and the caret stands before the "+".
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    // textCursor() returns a copy; the memo's own caret does not move until the copy is handed
    // back.
    mmo()->setTextCursor(cursor);
}

void InputTest::keypadTypesItsText_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("inserts");
    const char* const digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    // The digit is both the end of the button's object name and the text expected: "7" makes the
    // row btn7, which inserts "7".
    for (const char* d : digits) QTest::newRow(d) << QStringLiteral("btn") + QLatin1String(d) << QString::fromLatin1(d);
    QTest::newRow("dot") << "btnDot" << ".";
    QTest::newRow("pi is a number, not the constant") << "btnPI" << "3.14159";
    QTest::newRow("TRUE") << "btnTrue" << "TRUE";
    QTest::newRow("FALSE") << "btnFalse" << "FALSE";
    QTest::newRow("plus") << "btn20" << " + ";
    QTest::newRow("minus") << "btn19" << " - ";
    QTest::newRow("times") << "btn18" << " * ";
    QTest::newRow("divide") << "btn17" << " / ";
    QTest::newRow("integer divide") << "btn16" << " \\ ";
    QTest::newRow("power has no blanks") << "btn15" << "^";
    QTest::newRow("remainder") << "btn14" << " % ";
    QTest::newRow("OR") << "btn13" << " OR ";
    QTest::newRow("NOT") << "btn24" << " NOT ";
    QTest::newRow("AND") << "btn25" << " AND ";
    QTest::newRow("greater") << "btn21" << " > ";
    QTest::newRow("less") << "btn11" << " < ";
    QTest::newRow("equal") << "btn10" << " = ";
    QTest::newRow("not equal") << "btn12" << " <> ";
    QTest::newRow("greater or equal") << "btn22" << " >= ";
    QTest::newRow("less or equal") << "btn23" << " <= ";
    QTest::newRow("open bracket") << "btn26" << "(";
    QTest::newRow("close bracket") << "btn27" << ")";
    // Function keys insert the opening bracket but not the closing one, which the user adds with
    // btn27 or by typing.
    QTest::newRow("Round") << "btn41" << "Round(";
    QTest::newRow("Sqrt") << "btn40" << "Sqrt(";
    QTest::newRow("Sqr") << "btn39" << "Sqr(";
    QTest::newRow("Sin") << "btn38" << "Sin(";
    QTest::newRow("Cos") << "btn37" << "Cos(";
    QTest::newRow("Max") << "btn36" << "Max(";
    QTest::newRow("Min") << "btn35" << "Min(";
    QTest::newRow("Std") << "btn29" << "Std(";
    QTest::newRow("Ave") << "btn45" << "Ave(";
    QTest::newRow("Abs") << "btn46" << "Abs(";
}

// From the start-up state: the first key ends the hint, so the memo holds
// exactly the key's text, in black, with the caret after it and the focus.
void InputTest::keypadTypesItsText()
{
    QFETCH(QString, button);
    QFETCH(QString, inserts);
    QVERIFY(w->InHintState());
    // The byte array from toLatin1() lives until the end of this statement, long enough for the
    // lookup but not for keeping the pointer.
    QAbstractButton* key = Key(button.toLatin1().constData());
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton);
    QCOMPARE(mmo()->toPlainText(), inserts);
    QVERIFY(!w->InHintState());
    QCOMPARE(mmo()->palette().color(QPalette::Text), QColor(Qt::black));
    // The memo held nothing else, so the caret's position is the length of the inserted text: 3
    // for " + ", 5 for "Sqrt(".
    QCOMPARE(mmo()->textCursor().position(), inserts.size());
    QVERIFY(mmo()->hasFocus());
    // A button that took the focus would receive whatever is typed next in place of the memo.
    QVERIFY(!key->hasFocus());
}

void InputTest::keypadInsertsAtTheCaretReplacingTheSelection()
{
    StartTyping();
    SetExpression(QStringLiteral("12+34"), 2, 3);  // "+" selected
    QTest::mouseClick(Key("btn18"), Qt::LeftButton);
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("12 * 34"));
    // The selection began at 2 and the three characters " * " replaced it, so the caret is at 2 +
    // 3 = 5, just before "34".
    QCOMPARE(mmo()->textCursor().position(), 5);
    QVERIFY(!mmo()->textCursor().hasSelection());

    // The keys leave the caret where it is, so they keep typing there.
    QTest::mouseClick(Key("btn15"), Qt::LeftButton);
    QTest::mouseClick(Key("btn2"), Qt::LeftButton);
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("12 * ^234"));
}

void InputTest::keypadAndTypingBuildOneExpression()
{
    // No StartTyping() here: the first keypad key has to end the hint state by itself, and the
    // typed digits then follow at the caret it left.
    QTest::mouseClick(Key("btn40"), Qt::LeftButton);
    QTest::keyClicks(mmo(), QStringLiteral("16"));
    QTest::mouseClick(Key("btn27"), Qt::LeftButton);
    QTest::mouseClick(Key("btn20"), Qt::LeftButton);
    QTest::mouseClick(Key("btn2"), Qt::LeftButton);
    QTest::keyClicks(mmo(), QStringLiteral(",5"));
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("Sqrt(16) + 2,5"));
    // Two Backspaces take away ",5" and leave "Sqrt(16) + 2", which is 4 + 2 = 6.
    QTest::keyClick(mmo(), Qt::Key_Backspace);
    QTest::keyClick(mmo(), Qt::Key_Backspace);
    QTest::keyClick(mmo(), Qt::Key_Return);
    QVERIFY(Calculated());
    QCOMPARE(lblRet()->text(), QStringLiteral("6"));
}

// What the user puts into the memo is theirs: whatever ends the hint state
// afterwards keeps it, in black.
void InputTest::inputSurvivesTheEndOfTheHint_data()
{
    // A value of "then" is either the name of a mouse press or the object name of a button; the
    // test tells them apart by looking for it in its map of presses.
    QTest::addColumn<QString>("how");    // how the text gets into the memo
    QTest::addColumn<QString>("then");   // what ends the hint state, if anything still can
    QTest::addColumn<QString>("expected");
    QTest::newRow("typed, then a click into the memo") << "type" << "left press" << "125*8+1";
    QTest::newRow("typed, then a right press") << "type" << "right press" << "125*8+1";
    QTest::newRow("typed, then a middle press") << "type" << "middle press" << "125*8+1";
    QTest::newRow("typed, then a keypad key at the caret") << "type" << "btn7" << "125*8+17";
    QTest::newRow("typed, Enter, then a click into the memo") << "type and calculate" << "left press"
                                                              << "125*8+1";
    QTest::newRow("typed, Enter, then a keypad key") << "type and calculate" << "btn20" << "125*8+1 + ";
    QTest::newRow("pasted, then a keypad key") << "paste" << "btn7" << "125*8+17";
    QTest::newRow("pasted, then a click into the memo") << "paste" << "left press" << "125*8+1";
    QTest::newRow("example, then a click into the memo") << "example" << "left press" << "2*3";
    // An expression set this way leaves the caret at the start, unlike typed or pasted text. So 7
    // goes in front, giving "72*3", and Delete in the next row takes the "2".
    QTest::newRow("example, then a keypad key at the caret") << "example" << "btn7" << "72*3";
    QTest::newRow("example, then the Delete command") << "example" << "btnDel" << "*3";
}

void InputTest::inputSurvivesTheEndOfTheHint()
{
    QFETCH(QString, how);
    QFETCH(QString, then);
    QFETCH(QString, expected);
    const QString text = QStringLiteral("125*8+1");
    QVERIFY(w->InHintState());
    if (how == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(Button("btnPaste"), Qt::LeftButton);
    } else if (how == QLatin1String("example")) {
        // The examples set the memo as they always have, hint and all; this
        // one is put in the same way.
        w->findChild<tarvex::TExpressionInput*>()->SetExpression(QStringLiteral("2*3"));
        QVERIFY(w->InHintState());
    } else {
        QTest::keyClicks(mmo(), text);
    }
    if (how != QLatin1String("example")) {
        // Typing and pasting end the hint at once: the expression is never
        // shown in red beside its result.
        QVERIFY(!w->InHintState());
        QCOMPARE(mmo()->palette().color(QPalette::Text), QColor(Qt::black));
    }
    if (how == QLatin1String("type and calculate")) {
        QTest::keyClick(mmo(), Qt::Key_Return);
        QVERIFY(Calculated());
        // 125*8+1 = 1000 + 1.
        QCOMPARE(lblRet()->text(), QStringLiteral("1001"));
    }
    const QMap<QString, Qt::MouseButton> presses{{QStringLiteral("left press"), Qt::LeftButton},
                                                {QStringLiteral("right press"), Qt::RightButton},
                                                {QStringLiteral("middle press"), Qt::MiddleButton}};
    if (presses.contains(then)) {
        QTest::mousePress(mmo()->viewport(), presses[then], {}, QPoint(300, 60));
        QTest::mouseRelease(mmo()->viewport(), presses[then], {}, QPoint(300, 60));
    } else {
        QTest::mouseClick(Key(then.toLatin1().constData()), Qt::LeftButton);
    }
    // Retried because the Delete command only sends its key: the text is still "2*3" when the
    // click returns and changes once the event loop delivers the key.
    QTRY_COMPARE(mmo()->toPlainText(), expected);
    QVERIFY(!w->InHintState());
    QCOMPARE(mmo()->palette().color(QPalette::Text), QColor(Qt::black));
}

// Once ended, the hint state never comes back.
void InputTest::theHintStateEndsOnce()
{
    QTest::mouseClick(mmo()->viewport(), Qt::LeftButton);
    QVERIFY(!w->InHintState());
    // An example and Clear both replace the memo's text from outside, which makes them the
    // likeliest commands to bring the hint state back.
    Action("actExample2")->trigger();
    QVERIFY(Calculated());
    QTest::mouseClick(Button("btnCE"), Qt::LeftButton);
    QVERIFY(!w->InHintState());
    QTest::keyClicks(mmo(), QStringLiteral("3"));
    QTest::mouseClick(mmo()->viewport(), Qt::LeftButton);
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("3"));
}

void InputTest::clearAndExamplesKeepTheHintColour()
{
    // The counterpart of theHintStateEndsOnce: here the hint has not ended yet, and neither the
    // example nor Clear may end it, even with a result on show.
    Action("actExample2")->trigger();
    QVERIFY(Calculated());
    QVERIFY(w->InHintState());
    QCOMPARE(lblRet()->text(), QStringLiteral("15"));
    QTest::mouseClick(Button("btnCE"), Qt::LeftButton);
    QCOMPARE(mmo()->toPlainText(), QString());
    QVERIFY(w->InHintState());
}

// A pasted line too long to lay out as one word comes in as several lines,
// which the Calculate command joins again: the same expression, shown at
// once.
void InputTest::longPastedLinesAreBroken_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("lines");
    const qsizetype longest = tarvex::TExpressionMemo::kLongestPastedLine;
    const qsizetype piece = tarvex::TExpressionMemo::kPastedLineLength;
    QTest::newRow("an ordinary expression") << QStringLiteral("1 + 2") << 1;
    QTest::newRow("at the limit") << QString(longest, QLatin1Char('7')) << 1;
    // Division rounded up: a last piece that is not full still takes a line. With a piece of 10,
    // for instance, 101 characters would give (101 + 9) / 10 = 11 lines.
    QTest::newRow("just past it") << QString(longest + 1, QLatin1Char('7')) << int((longest + 1 + piece - 1) / piece);
    // The two short lines count as 2. The long one is divided without rounding up, so this count
    // holds only while kPastedLineLength divides 3 * kLongestPastedLine evenly; keep that in mind
    // when changing either constant.
    QTest::newRow("a long line between short ones")
        << QStringLiteral("1+\n") + QString(3 * longest, QLatin1Char('1')) + QStringLiteral("\n+2")
        << 2 + int(3 * longest / piece);
}

void InputTest::longPastedLinesAreBroken()
{
    QFETCH(QString, pasted);
    QFETCH(int, lines);
    StartTyping();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::mouseClick(Button("btnPaste"), Qt::LeftButton);
    // Blocks are separated by real line breaks. Lines that are merely wrapped to the memo's width
    // do not count, so the result does not depend on the window's size or font.
    QCOMPARE(mmo()->blockCount(), lines);
    // Breaks are taken out of both sides, since one row pastes some of its own. What is left must
    // match character for character: breaking a line may not lose or reorder anything.
    QCOMPARE(mmo()->toPlainText().remove(QLatin1Char('\n')), QString(pasted).remove(QLatin1Char('\n')));
}

void InputTest::editKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    // Every row starts from "1+234", where position 2 is just after the "+" and 5 is the end. At
    // either edge, where there is nothing to remove, the text must stay as it was.
    QTest::newRow("backspace at the end") << "btnBack" << 5 << 5 << "1+23";
    QTest::newRow("backspace in the middle") << "btnBack" << 2 << 2 << "1234";
    QTest::newRow("backspace at the start") << "btnBack" << 0 << 0 << "1+234";
    QTest::newRow("backspace over a selection") << "btnBack" << 1 << 4 << "14";
    QTest::newRow("delete at the start") << "btnDel" << 0 << 0 << "+234";
    QTest::newRow("delete in the middle") << "btnDel" << 1 << 1 << "1234";
    QTest::newRow("delete at the end") << "btnDel" << 5 << 5 << "1+234";
    // Same selection as in the Backspace row but made backwards, with the caret at its front: the
    // direction must not matter.
    QTest::newRow("delete over a selection") << "btnDel" << 4 << 1 << "14";
}

void InputTest::editKeys()
{
    QFETCH(QString, button);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, expected);
    StartTyping();
    SetExpression(QStringLiteral("1+234"), anchor, position);
    KeyRecorder recorder(mmo());
    QTest::mouseClick(Key(button.toLatin1().constData()), Qt::LeftButton);
    // The filter notes the press before the memo acts on it. Waiting for the release as well means
    // that the press has been dealt with when the text is compared.
    QTRY_COMPARE(recorder.events.size(), 2);
    QCOMPARE(mmo()->toPlainText(), expected);
    QVERIFY(mmo()->hasFocus());
}

void InputTest::editKeyIsOnePressAndOneRelease()
{
    StartTyping();
    SetExpression(QStringLiteral("123"), 0, 0);
    KeyRecorder recorder(mmo());
    QTest::mouseClick(Button("btnDel"), Qt::LeftButton);
    // The command returns before the key arrives, as a real key would.
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("123"));
    // Hexadecimal, to match the way KeyRecorder writes key codes.
    const QString del = QString::number(Qt::Key_Delete, 16);
    QTRY_COMPARE(recorder.events, QStringList({QStringLiteral("press ") + del, QStringLiteral("release ") + del}));
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("23"));
}

void InputTest::editKeyGoesToTheFocusedControl()
{
    StartTyping();
    // The caret is at the end so that a Backspace reaching the memo by mistake would show, as
    // "12".
    SetExpression(QStringLiteral("123"), 3, 3);
    Action("actCalc")->trigger();
    QVERIFY(Calculated());
    const QString working = mmoRet()->Text();
    mmoRet()->setFocus();
    QVERIFY(mmoRet()->hasFocus());
    KeyRecorder recorder(mmoRet());
    QTest::mouseClick(Button("btnBack"), Qt::LeftButton);
    // These two events prove that the key arrived at the steps pane. Without them, the unchanged
    // texts below could just as well mean that it was never sent.
    QTRY_COMPARE(recorder.events.size(), 2);
    // The steps pane is read-only and the memo never sees the key.
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("123"));
    QCOMPARE(mmoRet()->Text(), working);
    QVERIFY(mmoRet()->hasFocus());
}

void InputTest::backspaceEndsTheHintState()
{
    w->findChild<tarvex::TExpressionInput*>()->SetExpression(QStringLiteral("12"));
    // The text was set with the caret at the start, where Backspace would have nothing to remove.
    mmo()->moveCursor(QTextCursor::End);
    QVERIFY(w->InHintState());
    // With the hint over, the key would go to this pane, as in editKeyGoesToTheFocusedControl. In
    // the hint state the memo has to get the focus first.
    mmoRet()->setFocus();
    KeyRecorder recorder(mmo());
    QTest::mouseClick(Button("btnBack"), Qt::LeftButton);
    // Ending the hint keeps the text and gives the memo the focus, so the
    // key lands there and takes the last digit.
    QVERIFY(!w->InHintState());
    QVERIFY(mmo()->hasFocus());
    QTRY_COMPARE(recorder.events.size(), 2);
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("1"));
}

void InputTest::editMenuRunsTheSameCommands()
{
    StartTyping();
    SetExpression(QStringLiteral("123"), 0, 0);
    KeyRecorder recorder(mmo());
    Action("mniN21")->trigger();  // Edit > Delete
    QTRY_COMPARE(recorder.events.size(), 2);
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("23"));
    // Clear works directly and sends no key, so the text can be compared at once, whereas Delete
    // above has to be waited for.
    Action("mniN31")->trigger();  // Edit > Clear
    QCOMPARE(mmo()->toPlainText(), QString());
}

void InputTest::clearKeepsTheResult()
{
    StartTyping();
    QTest::keyClicks(mmo(), QStringLiteral("1+2"));
    QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
    QVERIFY(Calculated());
    QCOMPARE(lblRet()->text(), QStringLiteral("3"));
    // Checked first, so that the empty pane after Clear is known to be the work of Clear.
    QVERIFY(!mmoRet()->Text().isEmpty());
    QTest::mouseClick(Button("btnCE"), Qt::LeftButton);
    QCOMPARE(mmo()->toPlainText(), QString());
    QCOMPARE(mmoRet()->Text(), QString());
    // Clear empties the memo and the steps pane but leaves the result label alone.
    QCOMPARE(lblRet()->text(), QStringLiteral("3"));
}

void InputTest::pasteInsertsAtTheCaret()
{
    StartTyping();
    SetExpression(QStringLiteral("2+3"), 1, 2);  // "+" selected
    QGuiApplication::clipboard()->setText(QStringLiteral(" * "));
    // Unlike Backspace and Delete, Paste does not follow the focus: the text goes into the memo
    // while the steps pane has it.
    mmoRet()->setFocus();
    QTest::mouseClick(Button("btnPaste"), Qt::LeftButton);
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("2 * 3"));
    // The "+" at position 1 gave way to three characters: 1 + 3 = 4.
    QCOMPARE(mmo()->textCursor().position(), 4);
    // Paste leaves the focus where it was.
    QVERIFY(mmoRet()->hasFocus());
}

void InputTest::enterCalculatesWithoutALineBreak_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("shift return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void InputTest::enterCalculatesWithoutALineBreak()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    StartTyping();
    QTest::keyClicks(mmo(), QStringLiteral("1+2*3"));
    QTest::keyClick(mmo(), Qt::Key(key), modifiers);
    QVERIFY(Calculated());
    QCOMPARE(lblRet()->text(), QStringLiteral("7"));
    QCOMPARE(mmoRet()->Text(), QStringLiteral("  1+2*3\n= 1 + 6\n= 7\n"));
    // Shift+Return normally puts a line separator into a QPlainTextEdit, which starts no new block
    // but reads as a line break in toPlainText(). This comparison catches that case; the block
    // count alone would not.
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("1+2*3"));
    QCOMPARE(mmo()->blockCount(), 1);
    QVERIFY(mmo()->hasFocus());
}

TARVEX_TEST_MAIN(InputTest)
#include "input_test.moc"
