// SPDX-License-Identifier: MIT
// The window from the keyboard: Escape, Ctrl+C, Ctrl+Q and F1, the popup menu
// on the Menu key and Shift+F10, and the keys the popup shows beside its items.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <memory>

#include "qt_suite.h"
#include "skin/about.h"
#include "ui/mainwindow.h"
#include "windowtest.h"

using tarvex::TFmTarvex;

// Drives the real main window with key and mouse events and checks what a user would then find in
// the memo, the steps pane, the result, the clipboard and the popup menu. A new window is shown
// and made active before a test or data row, because keyboard focus depends on it, and is
// destroyed afterwards. Most tests begin with Type, which enters an expression and can wait for
// its result, so that the keys under test meet a finished calculation. The window's parts are
// reached through the WindowParts base.
class KeyboardTest : public QObject, public tarvex::test::WindowParts {
    Q_OBJECT

private slots:
    // Runs once, before the first window is built. FDir is a member so that the directory lasts as
    // long as the suite.
    void initTestCase() { tarvex::test::PrepareWindowTests(FDir); }
    void init();
    void cleanup();

    void escapeClearsTheExpression_data();
    void escapeClearsTheExpression();
    void nothingStale_data();
    void nothingStale();
    void menuTellsTheTruth_data();
    void menuTellsTheTruth();
    void copyKey_data();
    void copyKey();
    void quitKeyCloses();
    void helpKeyOpensTheAboutBox();
    void popupShowsTheKeys_data();
    void popupShowsTheKeys();
    void menuKeysOpenThePopupAtTheCaret_data();
    void menuKeysOpenThePopupAtTheCaret();
    void popupFromTheKeyboardOffersTheMemosEditCommands();
    void editCommandRunsOnTheMemo();
    void mouseKeepsTheMemosOwnMenu();

private:
    // Ends the hint the way a user does, with a click into the memo, then
    // types text and, if asked, Enter, waiting for its result.
    void Type(const QString& text, bool enter);
    // Lets a data row name the widget that gets the focus. The text made by qPrintable lives only
    // until the call ends.
    QWidget* Focusable(const QString& name) const { return tarvex::test::Find<QWidget>(w.get(), qPrintable(name)); }
    QStringList PopupTexts() const;

    QTemporaryDir FDir;
};

void KeyboardTest::init()
{
    w = std::make_unique<TFmTarvex>();
    w->show();
    w->activateWindow();
    // Activation is a request the window system answers later, so focus can be relied on only
    // after this wait.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void KeyboardTest::cleanup()
{
    // A check that fails midway returns with the popup still open. It is closed here while its
    // window still exists, so that it does not catch the next test's events.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    w.reset();
}

void KeyboardTest::Type(const QString& text, bool enter)
{
    // A text edit receives its mouse events through the viewport, not on the outer widget.
    QTest::mouseClick(mmo()->viewport(), Qt::LeftButton);
    QTest::keyClicks(mmo(), text);
    if (!enter) return;
    QTest::keyClick(mmo(), Qt::Key_Return);
    // A failure here leaves only Type; the calling test goes on to its own checks.
    QVERIFY(Calculated());
}

QStringList KeyboardTest::PopupTexts() const
{
    QStringList out;
    // Separators become "-" so that their position can be compared too. The ampersands marking the
    // menu letters stay in the texts.
    for (const QAction* item : Menu("pmMenu")->actions()) out << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return out;
}

void KeyboardTest::escapeClearsTheExpression_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("in the memo") << "mmo";
    QTest::newRow("in the steps pane") << "mmoRet";
    QTest::newRow("on the result") << "lblRet";
}

// The expression, the working and the result go together: nothing of the
// calculation stays beside an emptied window.
void KeyboardTest::escapeClearsTheExpression()
{
    QFETCH(QString, focus);
    Type(QStringLiteral("6*7"), true);
    QCOMPARE(lblRet()->text(), QStringLiteral("42"));
    Focusable(focus)->setFocus();
    // Sent to the widget that really has the focus, so the row also depends on setFocus having
    // worked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(mmo()->toPlainText().isEmpty());
    QVERIFY(mmoRet()->Text().isEmpty());
    QCOMPARE(lblRet()->text(), QString());
}

void KeyboardTest::nothingStale_data()
{
    QTest::addColumn<QString>("typed");      // typed into the memo, then Enter
    QTest::addColumn<bool>("slow");          // then a slow calculation is started
    QTest::addColumn<QString>("keys");       // E: Escape, C: the CE key, Z: Ctrl+Z in the memo
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("memo");
    QTest::newRow("Escape takes an Error and its reason") << "1/0" << false << "E" << "" << "" << "";
    // The 2 from 1+1 is on show when the slow calculation starts, and must not come back once that
    // is cancelled.
    QTest::newRow("Escape during a long calculation leaves no earlier result")
        << "1+1" << true << "E" << "" << "" << "";
    // Escape has to clear the memo as an edit that can be undone; setPlainText would drop the undo
    // history. Undo brings back the expression alone, so the result stays empty.
    QTest::newRow("Ctrl+Z after Escape brings the expression back") << "6*7" << false << "EZ" << "" << "" << "6*7";
    QTest::newRow("Ctrl+Z after CE brings it back, the result stayed") << "6*7" << false << "CZ" << "42" << ""
                                                                         << "6*7";
    // CE empties only the memo, so the result and its reason must stay together.
    QTest::newRow("CE keeps an Error's reason with its result")
        << "1/0" << false << "C" << "Error" << "division by zero" << "";
}

void KeyboardTest::nothingStale()
{
    QFETCH(QString, typed);
    QFETCH(bool, slow);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(QString, reason);
    QFETCH(QString, memo);
    Type(typed, true);
    auto* lblReason = Label("lblReason");
    if (slow) {
        mmo()->setPlainText(tarvex::test::SlowExpression());
        w->action(tarvex::TAct::Calc)->trigger();
        // Waits until the earlier 2 has gone from the result, the sign that the slow calculation
        // has begun. This works only because the slow row types 1+1.
        QVERIFY(QTest::qWaitFor([this] { return lblRet()->text() != QLatin1String("2"); }, tarvex::test::kWaitMs));
        // Had it already finished, Escape would cancel nothing and the row would prove nothing.
        QVERIFY2(w->Calculating(), "the calculation ended before it could be cancelled");
    }
    // The letters are carried out in order, so EZ is Escape and then undo.
    for (const QChar key : keys) {
        if (key == QLatin1Char('E')) QTest::keyClick(mmo(), Qt::Key_Escape);
        if (key == QLatin1Char('C')) QTest::mouseClick(Button("btnCE"), Qt::LeftButton);
        if (key == QLatin1Char('Z')) QTest::keyClick(mmo(), Qt::Key_Z, Qt::ControlModifier);
    }
    QVERIFY(!w->Calculating());
    QCOMPARE(lblRet()->text(), result);
    // A hidden label counts as no reason, whatever text it still holds. The tooltip has no such
    // allowance and must itself be empty.
    QCOMPARE(lblReason->isVisible() ? lblReason->text() : QString(), reason);
    QCOMPARE(lblReason->toolTip(), reason);
    QCOMPARE(mmo()->toPlainText(), memo);
}

void KeyboardTest::menuTellsTheTruth_data()
{
    QTest::addColumn<QString>("typed");      // Enter after it when calculate is set
    QTest::addColumn<bool>("calculate");
    QTest::addColumn<bool>("select");        // the memo's text selected
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("copyEnabled");
    QTest::addColumn<QString>("copied");     // after choosing the popup's Copy, if enabled
    QTest::addColumn<bool>("pasteEnabled");  // the popup's Paste and Edit > Paste alike
    // Without Enter the expression is not calculated, so Copy has neither a result nor a selection
    // to take.
    QTest::newRow("no result, nothing selected, nothing to paste") << "1+" << false << false << "" << false << "" << false;
    QTest::newRow("a result and nothing selected: Copy copies it") << "6*7" << true << false << "x" << true << "42" << true;
    QTest::newRow("a selection: Copy copies it") << "6*7" << true << true << "x" << true << "6*7" << true;
}

void KeyboardTest::menuTellsTheTruth()
{
    QFETCH(QString, typed);
    QFETCH(bool, calculate);
    QFETCH(bool, select);
    QFETCH(QString, clipboard);
    QFETCH(bool, copyEnabled);
    QFETCH(QString, copied);
    QFETCH(bool, pasteEnabled);
    Type(typed, calculate);
    if (select) mmo()->selectAll();
    if (clipboard.isEmpty()) QGuiApplication::clipboard()->clear();
    else QGuiApplication::clipboard()->setText(clipboard);

    QTest::keyClick(mmo(), Qt::Key_Menu);
    QMenu* popup = Menu("pmMenu");
    QVERIFY(popup->isVisible());
    // Found by object name because the shown texts can carry ampersands and shortcuts. The first
    // match wins.
    auto item = [popup](const char* objectName) {
        for (QAction* action : popup->actions())
            if (action->objectName() == QLatin1String(objectName)) return action;
        // The cast gives this return the same type as the one above, which the lambda's deduced
        // return type requires.
        return static_cast<QAction*>(nullptr);
    };
    QAction* copy = item("edit-copy");
    QAction* paste = item("edit-paste");
    // Stops here if either is missing, before the pointers are used.
    QVERIFY(copy && paste);
    QCOMPARE(copy->isEnabled(), copyEnabled);
    QCOMPARE(paste->isEnabled(), pasteEnabled);
    // Edit > Paste says the same as the popup's own Paste.
    QMenu* edit = Menu("mniEdit1");
    // The menu is not opened, so its signal is sent by hand to let the window bring the items up
    // to date as it would on opening.
    emit edit->aboutToShow();
    QCOMPARE(tarvex::test::Find<QAction>(w.get(), "mniN7")->isEnabled(), pasteEnabled);
    if (copyEnabled) {
        // Chosen as a user would, with the item highlighted and then Enter. The clipboard held x
        // before, so a Copy that did nothing would show.
        popup->setActiveAction(copy);
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }
    popup->hide();
}

void KeyboardTest::copyKey_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("select");  // the memo's last two characters, or the working's first line
    QTest::addColumn<QString>("copied");
    QTest::newRow("nothing selected in the memo: the result, as the Copy command") << "mmo" << false << "42";
    QTest::newRow("text selected in the memo: the selection, as in any editor") << "mmo" << true << "+8";
    QTest::newRow("nothing selected in the steps pane: the result") << "mmoRet" << false << "42";
    // Shift+Down from the top takes the whole first line, with its indent and its line end.
    QTest::newRow("steps selected: the selection") << "mmoRet" << true << "  34+8\n";
}

void KeyboardTest::copyKey()
{
    QFETCH(QString, focus);
    QFETCH(bool, select);
    QFETCH(QString, copied);
    Type(QStringLiteral("34+8"), true);
    // A known text, so that a key that copies nothing is told apart from one that copies the
    // result.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QWidget* target = Focusable(focus);
    target->setFocus();
    if (focus == QLatin1String("mmo")) {
        QTextCursor cursor = mmo()->textCursor();
        cursor.movePosition(QTextCursor::End);
        // Two steps left from the end of 34+8 with the anchor kept select +8. Without this the
        // cursor has no selection, and the result is expected.
        if (select) cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 2);
        mmo()->setTextCursor(cursor);
    } else if (select) {
        QTest::keyClick(target, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Down, Qt::ShiftModifier);
    }
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // Copying must not change the expression.
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("34+8"));
}

void KeyboardTest::quitKeyCloses()
{
    QTest::keyClick(mmo(), Qt::Key_Q, Qt::ControlModifier);
    // Closing only hides the window here; w still owns it, so it can be asked.
    QVERIFY(!w->isVisible());
}

void KeyboardTest::helpKeyOpensTheAboutBox()
{
    QString seen;
    // Queued before the key is sent: a modal box runs its own event loop, and keyClick would not
    // return until something closed the box. This runs inside that loop, notes which box it is and
    // closes it.
    QTimer::singleShot(0, this, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* about = qobject_cast<tarvex::TFmAbout*>(modal);
        seen = about ? QStringLiteral("about") : QStringLiteral("other");
        if (modal) modal->close();
    });
    QTest::keyClick(mmo(), Qt::Key_F1);
    QCOMPARE(seen, QStringLiteral("about"));
    QVERIFY(w->isVisible());
}

void KeyboardTest::popupShowsTheKeys_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Clear: Escape") << "mniN31" << QKeySequence(Qt::Key_Escape);
    // Key_Return is the main Enter key; Qt counts the keypad's as Key_Enter.
    QTest::newRow("Calculate: Enter") << "mniN5" << QKeySequence(Qt::Key_Return);
    QTest::newRow("Paste: Ctrl+V") << "mniN7" << QKeySequence(Qt::CTRL | Qt::Key_V);
    QTest::newRow("About: F1") << "mniN9" << QKeySequence(Qt::Key_F1);
    QTest::newRow("Exit: Ctrl+Q") << "mniExit1" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Explain Steps: Ctrl+E") << "mniExplainSteps1" << QKeySequence(Qt::CTRL | Qt::Key_E);
}

void KeyboardTest::popupShowsTheKeys()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, key);
    // shortcut() gives the action's first key only, the one shown in the menu.
    QCOMPARE(Action(qPrintable(item))->shortcut(), key);
}

void KeyboardTest::menuKeysOpenThePopupAtTheCaret_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");  // 0: a context-menu request from the keyboard, as X11 sends for the Menu key
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Menu key in the memo") << "mmo" << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10 in the memo") << "mmo" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Shift+F10 in the steps pane") << "mmoRet" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menu key on the result") << "lblRet" << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("keyboard context request in the memo") << "mmo" << 0 << int(Qt::NoModifier);
    QTest::newRow("keyboard context request on the result") << "lblRet" << 0 << int(Qt::NoModifier);
}

void KeyboardTest::menuKeysOpenThePopupAtTheCaret()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Typed text moves the caret away from the memo's left edge, so a menu opened at the widget's
    // corner would be noticed.
    Type(QStringLiteral("12+34"), true);
    QWidget* target = Focusable(focus);
    target->setFocus();
    QVERIFY(target->hasFocus());

    QMenu* popup = Menu("pmMenu");
    if (key != 0) {
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
        // The point lies in the corner, away from the caret: for a keyboard request the menu must
        // go by the caret and not by the event's position.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(1, 1), target->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(target, &request);
        // An event not accepted would be passed on to the parent widget.
        QVERIFY(request.isAccepted());
    }
    QVERIFY(popup->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(popup));

    // Just below the caret, at its left edge.
    QPoint caret;
    // A text edit gives its caret in viewport coordinates. Any other widget is asked through the
    // input method query, which answers in the widget's own.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(target))
        caret = edit->viewport()->mapToGlobal(edit->cursorRect().bottomLeft());
    else
        caret = target->mapToGlobal(target->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft());
    // Allows two pixels in all: off by 1 and 1 passes, off by 2 and 1 does not.
    QVERIFY2((popup->pos() - caret).manhattanLength() <= 2,
             qPrintable(QStringLiteral("menu at %1,%2, caret at %3,%4")
                            .arg(popup->x()).arg(popup->y()).arg(caret.x()).arg(caret.y())));
    popup->hide();
}

void KeyboardTest::popupFromTheKeyboardOffersTheMemosEditCommands()
{
    // Taken before the popup first opens, while it holds the window's items alone.
    const QStringList windowItems = PopupTexts();
    Type(QStringLiteral("1+2"), false);
    QTest::keyClick(mmo(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* popup = Menu("pmMenu");
    QVERIFY(popup->isVisible());
    const QStringList shown = PopupTexts();
    // The memo's own commands, a separator, then the window's items.
    QCOMPARE(shown.mid(shown.size() - windowItems.size()), windowItems);
    // Counted from the end, as the number of memo commands is not fixed here. With 8 window items
    // among 16 shown, they start at index 8, the separator is at 7 and the memo's commands are 0
    // to 6.
    QCOMPARE(shown.at(shown.size() - windowItems.size() - 1), QStringLiteral("-"));
    QString edits = shown.mid(0, shown.size() - windowItems.size() - 1).join(QLatin1Char('|'));
    // The ampersand can stand inside a word, as in Cu&t, and would hide it from the search.
    edits.remove(QLatin1Char('&'));
    for (const char* command : {"Undo", "Cut", "Copy", "Paste", "Select All"})
        QVERIFY2(edits.contains(QLatin1String(command)), qPrintable(edits));

    popup->hide();
    // One turn of the event loop, as the memo's commands need not be gone the moment the popup
    // hides.
    QTest::qWait(0);
    QCOMPARE(PopupTexts(), windowItems);
    // A press of the mouse's other button on the window opens it without them.
    QTest::mousePress(w.get(), Qt::RightButton, Qt::NoModifier, QPoint(200, 20));
    QVERIFY(popup->isVisible());
    QCOMPARE(PopupTexts(), windowItems);
    popup->hide();
    // Completes the click after the popup is hidden, so no button stays pressed.
    QTest::mouseRelease(w.get(), Qt::RightButton, Qt::NoModifier, QPoint(200, 20));
}

void KeyboardTest::editCommandRunsOnTheMemo()
{
    Type(QStringLiteral("12+34"), false);
    mmo()->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(mmo(), Qt::Key_Menu);
    QMenu* popup = Menu("pmMenu");
    QAction* cut = nullptr;
    // text() returns a copy, so removing the ampersand leaves the menu as it is. Only the start is
    // compared, because a shortcut may follow the word.
    for (QAction* item : popup->actions())
        if (item->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Cut"))) cut = item;
    QVERIFY(cut);
    popup->setActiveAction(cut);
    QTest::keyClick(popup, Qt::Key_Return);
    QVERIFY(!popup->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12+34"));
    QVERIFY(mmo()->toPlainText().isEmpty());
    QTest::qWait(0);
    // The window's own items, separators included; the number changes with any item added to or
    // taken from the popup.
    QCOMPARE(popup->actions().size(), 8);
}

// A press of the mouse's other button in the memo opens the memo's own menu.
void KeyboardTest::mouseKeepsTheMemosOwnMenu()
{
    Type(QStringLiteral("1+2"), false);
    const QPoint at(10, 10);
    QContextMenuEvent press(QContextMenuEvent::Mouse, at, mmo()->viewport()->mapToGlobal(at));
    // Returns only if the memo's menu opens without an event loop of its own; a blocking menu
    // would hang the test here.
    QApplication::sendEvent(mmo()->viewport(), &press);
    QWidget* shown = QApplication::activePopupWidget();
    QVERIFY(shown != nullptr);
    // Both checks are needed: the menu on show is another one, and the window's popup has not
    // opened beside it.
    QVERIFY(shown != Menu("pmMenu"));
    QVERIFY(!Menu("pmMenu")->isVisible());
    shown->close();
}

TARVEX_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
