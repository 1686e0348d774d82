// SPDX-License-Identifier: MIT
// The window as assistive technology sees it, through Qt's accessibility
// interfaces: names, roles, states, relations, key bindings, Tab focus, and
// the events that announce a new result.
#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <memory>

#ifdef TARVEX_QT_PLATFORM_HEADERS
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#endif

#include "qt_suite.h"
#include "bridge/enginetext.h"
#include "bridge/words.h"
#include "engine/outcome.h"
#include "ui/accessibility/marks.h"
#include "ui/checksheet.h"
#include "ui/mainwindow.h"
#include "ui/presentwindow.h"
#include "ui/resultlabel.h"
#include "windowtest.h"

using tarvex::TFmTarvex;

namespace {

// What an event said when it was sent: the name it carried and, for a text
// change, the text put in.
struct SentEvent {
    QObject* object;
    QAccessible::Event type;
    QString name;
    QString inserted;
};

QList<SentEvent> gEvents;

void RecordEvent(QAccessibleEvent* event)
{
    SentEvent sent{event->object(), event->type(), {}, {}};
    if (QAccessibleInterface* iface = event->accessibleInterface()) sent.name = iface->text(QAccessible::Name);
    if (event->type() == QAccessible::TextUpdated)
        sent.inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    gEvents << sent;
}

QAccessibleInterface* Iface(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString Name(QObject* object)
{
    QAccessibleInterface* iface = Iface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString Native(const QKeySequence& key)
{
    return key.toString(QKeySequence::NativeText);
}

// The objects that a relation of iface points at.
QList<QObject*> Related(QAccessibleInterface* iface, QAccessible::Relation relation)
{
    QList<QObject*> objects;
    for (const auto& [target, kind] : iface->relations(relation))
        if (kind & relation) objects << target->object();
    return objects;
}

const QStringList kTabReached = {"btnMin",  "btnClose", "btnBack", "btnDel",    "btnCE",
                                 "btnCalc", "btnPaste", "btnCopy", "btnToggle", "btnToggle2"};

}  // namespace

class AccessibilityTest : public QObject, public tarvex::test::WindowParts {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { QAccessible::installUpdateHandler(FPreviousHandler); }
    void init();
    void cleanup() { w.reset(); }

    void keysAreNamedInWords_data();
    void keysAreNamedInWords();
    void noKeyIsNamedByABareSymbolOrTwice();
    void functionKeysAreDescribed_data();
    void functionKeysAreDescribed();
    void roles_data();
    void roles();
    void decorationsAreOutOfTheTree_data();
    void decorationsAreOutOfTheTree();
    void treeIsConsistent();
    void commandButtonsAreFocusable_data();
    void commandButtonsAreFocusable();
    void clickLeavesTheFocusInTheMemo_data();
    void clickLeavesTheFocusInTheMemo();
    void tabVisitsTheWindowInScreenOrder();
    void spaceRunsTheFocusedCommand();
    void toggleKeepsTheKeyboardFocus();
    void editCommandsFromTheKeyboardEditTheExpression_data();
    void editCommandsFromTheKeyboardEditTheExpression();
    void keyBindings_data();
    void keyBindings();
    void actionShortcutsBecomeKeyBindings_data();
    void actionShortcutsBecomeKeyBindings();
    void pressActionTypesAndCalculates();
    void resultIsSpokenWithItsValue_data();
    void resultIsSpokenWithItsValue();
    void resultIsLabelledByItsCaption();
    void newResultIsAnnounced_data();
    void newResultIsAnnounced();
    void resultTextFollowsWhatTheLabelShows();
    void resultSelectionIsTheLabels();
    void longResultIsReadWholeAndPlacedAsShown();
    void stayOnTopItemSaysItIsCheckable_data();
    void stayOnTopItemSaysItIsCheckable();
    void menuItemsReadAsWords_data();
    void menuItemsReadAsWords();
    void menuTreeIsConsistent();
    void workingIsReadableText();
    void workingIsReadLineByLine_data();
    void workingIsReadLineByLine();
    void workingLineIsReadWithItsWords_data();
    void workingLineIsReadWithItsWords();
    void workingCaretAndSelection();
    void presentAnnouncesEachRevealedLine();
    void checkSheetReadsEachLineWithItsMark();

private:
    void Calculate(const QString& expression);
    QAccessibleInterface* MenuItem(const char* name) const;

    QTemporaryDir FDir;
    QAccessible::UpdateHandler FPreviousHandler = nullptr;
};

void AccessibilityTest::initTestCase()
{
    tarvex::test::PrepareWindowTests(FDir);
    FPreviousHandler = QAccessible::installUpdateHandler(RecordEvent);
    // As when a screen reader listens: Qt sends no events otherwise.
#ifdef TARVEX_QT_PLATFORM_HEADERS
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
#endif
}

void AccessibilityTest::init()
{
    w = std::make_unique<TFmTarvex>();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    gEvents.clear();
}

void AccessibilityTest::Calculate(const QString& expression)
{
    mmo()->setPlainText(expression);
    QTest::mouseClick(Button("btnCalc"), Qt::LeftButton);
}

// An item of the popup as the menu's own interface hands it out, which is
// how a screen reader reaches it.
QAccessibleInterface* AccessibilityTest::MenuItem(const char* name) const
{
    QAction* item = tarvex::test::Find<QAction>(w.get(), name);
    for (QMenu* menu : w->findChildren<QMenu*>()) {
        const qsizetype index = menu->actions().indexOf(item);
        if (index >= 0) return Iface(menu)->child(int(index));
    }
    return nullptr;
}

void AccessibilityTest::keysAreNamedInWords_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("/") << "btn17" << "Divide";
    QTest::newRow("\\") << "btn16" << "Integer divide";
    QTest::newRow("^") << "btn15" << "Power";
    QTest::newRow("%") << "btn14" << "Modulo";
    QTest::newRow("<") << "btn11" << "Less than";
    QTest::newRow("<=") << "btn23" << "Less than or equal to";
    QTest::newRow("<>") << "btn12" << "Not equal to";
    QTest::newRow("=") << "btn10" << "Equal to";
    QTest::newRow(">") << "btn21" << "Greater than";
    QTest::newRow(">=") << "btn22" << "Greater than or equal to";
    QTest::newRow("(") << "btn26" << "Open bracket";
    QTest::newRow(")") << "btn27" << "Close bracket";
    QTest::newRow("picture key keeps its word") << "btn20" << "Plus";
    QTest::newRow("digit") << "btn7" << "7";
    QTest::newRow("function keeps what it types") << "btn39" << "Sqr";
    QTest::newRow("command") << "btnCalc" << "Calculate";
}

void AccessibilityTest::keysAreNamedInWords()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QCOMPARE(Name(Button(qPrintable(key))), name);
    // The caption on screen stays as it was.
    if (key == "btn17") QCOMPARE(Button("btn17")->text(), QStringLiteral("/"));
}

void AccessibilityTest::noKeyIsNamedByABareSymbolOrTwice()
{
    static const QRegularExpression wordOrDigit(QStringLiteral("[A-Za-z0-9]"));
    QSet<QString> names;
    for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
        const QString name = Name(button);
        QVERIFY2(name.contains(wordOrDigit), qPrintable(button->objectName() + ": " + name));
        QVERIFY2(!names.contains(name), qPrintable(button->objectName() + " repeats " + name));
        names << name;
    }
}

void AccessibilityTest::functionKeysAreDescribed_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("description");
    QTest::newRow("Sqr") << "btn39" << "Square";
    QTest::newRow("Std") << "btn29" << "Standard deviation";
    QTest::newRow("Ave") << "btn45" << "Average";
    QTest::newRow("Round") << "btn41" << "Round to a whole number";
    QTest::newRow("Sqrt") << "btn40" << "Square root";
    QTest::newRow("Abs") << "btn46" << "Absolute value";
    // A command key is described by its hint.
    QTest::newRow("Copy") << "btnCopy" << "Copy result to clipboard";
}

void AccessibilityTest::functionKeysAreDescribed()
{
    QFETCH(QString, key);
    QFETCH(QString, description);
    QCOMPARE(Iface(Button(qPrintable(key)))->text(QAccessible::Description), description);
}

void AccessibilityTest::roles_data()
{
    QTest::addColumn<QString>("part");  // empty: the window itself
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("window") << "" << QAccessible::Window << "Tarvex";
    QTest::newRow("digit strip") << "pnl1" << QAccessible::Grouping << "Numbers";
    QTest::newRow("operator strip") << "pnl2" << QAccessible::Grouping << "Operators";
    QTest::newRow("function strip") << "pnl9" << QAccessible::Grouping << "Functions";
    QTest::newRow("command strip") << "pnl3" << QAccessible::Grouping << "Commands";
    QTest::newRow("text key") << "btn1" << QAccessible::Button << "1";
    QTest::newRow("title button") << "btnClose" << QAccessible::Button << "Close";
    QTest::newRow("toggle") << "btnToggle" << QAccessible::Button << "Hide working";
    QTest::newRow("result caption") << "lbl1" << QAccessible::StaticText << "Result:";
    QTest::newRow("result, empty") << "lblRet" << QAccessible::StaticText << "Result";
    QTest::newRow("expression") << "mmo" << QAccessible::EditableText << "Expression";
    QTest::newRow("working") << "mmoRet" << QAccessible::EditableText << "Working";
}

void AccessibilityTest::roles()
{
    QFETCH(QString, part);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QObject* object = part.isEmpty() ? static_cast<QObject*>(w.get()) : tarvex::test::Find<QWidget>(w.get(), qPrintable(part));
    QAccessibleInterface* iface = Iface(object);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void AccessibilityTest::decorationsAreOutOfTheTree_data()
{
    QTest::addColumn<QString>("strip");
    QTest::addColumn<QStringList>("decorations");
    QTest::addColumn<int>("keys");
    QTest::newRow("digits") << "pnl1" << QStringList{"img1", "pnl8"} << 14;
    QTest::newRow("operators") << "pnl2" << QStringList{"img2", "pnl6", "pnl7"} << 16;
    QTest::newRow("functions") << "pnl9" << QStringList{"img4"} << 12;
    QTest::newRow("commands") << "pnl3" << QStringList{"img3", "pnl4", "pnl5"} << 6;
}

void AccessibilityTest::decorationsAreOutOfTheTree()
{
    QFETCH(QString, strip);
    QFETCH(QStringList, decorations);
    QFETCH(int, keys);
    QAccessibleInterface* iface = Iface(tarvex::test::Find<QWidget>(w.get(), qPrintable(strip)));
    QCOMPARE(iface->childCount(), keys);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        QVERIFY(child);
        QCOMPARE(child->role(), QAccessible::Button);
    }
    for (const QString& decoration : decorations)
        QCOMPARE(iface->indexOfChild(Iface(tarvex::test::Find<QWidget>(w.get(), qPrintable(decoration)))), -1);
}

// Every child that a parent lists names that parent, at the index it was
// found; screen readers walk the tree both ways.
void AccessibilityTest::treeIsConsistent()
{
    QList<QAccessibleInterface*> pending{Iface(w.get())};
    int visited = 0;
    while (!pending.isEmpty()) {
        QAccessibleInterface* parent = pending.takeFirst();
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            QVERIFY(child && child->isValid());
            QCOMPARE(child->parent(), parent);
            QCOMPARE(parent->indexOfChild(child), i);
            pending << child;
            ++visited;
        }
    }
    QVERIFY(visited > 60);
}

void AccessibilityTest::commandButtonsAreFocusable_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("focusable");
    for (const QString& name : kTabReached) QTest::newRow(qPrintable(name)) << name << true;
    // Keys that type text leave the focus in the memo; the keyboard types
    // their text directly.
    QTest::newRow("digit key") << "btn5" << false;
    QTest::newRow("function key") << "btn41" << false;
}

void AccessibilityTest::commandButtonsAreFocusable()
{
    QFETCH(QString, button);
    QFETCH(bool, focusable);
    QAbstractButton* control = Button(qPrintable(button));
    QCOMPARE(Iface(control)->state().focusable, focusable);
    QCOMPARE(control->focusPolicy(), focusable ? Qt::TabFocus : Qt::NoFocus);
}

void AccessibilityTest::clickLeavesTheFocusInTheMemo_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Calculate") << "btnCalc";
    QTest::newRow("Copy") << "btnCopy";
    QTest::newRow("Paste") << "btnPaste";
    QTest::newRow("Clear") << "btnCE";
    QTest::newRow("Backspace") << "btnBack";
    QTest::newRow("Hide working") << "btnToggle";
}

void AccessibilityTest::clickLeavesTheFocusInTheMemo()
{
    QFETCH(QString, button);
    mmo()->setFocus();
    QVERIFY(mmo()->hasFocus());
    QTest::mouseClick(Button(qPrintable(button)), Qt::LeftButton);
    QVERIFY(mmo()->hasFocus());
}

void AccessibilityTest::tabVisitsTheWindowInScreenOrder()
{
    // From the expression, in the screen's order: the result row, the steps
    // pane, and round to the title row and the command strip.
    const QStringList expected = {"lblRet", "btnToggle", "mmoRet",  "btnMin",   "btnClose", "btnBack",
                                  "btnDel", "btnCE",     "btnCalc", "btnPaste", "btnCopy",  "mmo"};
    mmo()->setFocus();
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    QCOMPARE(visited, expected);
    // Shift+Tab goes back the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnCopy"));
}

void AccessibilityTest::spaceRunsTheFocusedCommand()
{
    mmo()->setPlainText(QStringLiteral("2+3"));
    Button("btnCalc")->setFocus();
    QVERIFY(Button("btnCalc")->hasFocus());
    QTest::keyClick(Button("btnCalc"), Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(lblRet()->text(), QStringLiteral("5"), tarvex::test::kWaitMs);
}

// The collapse button hides itself; the keyboard focus moves to the button
// that takes its place rather than jumping elsewhere.
void AccessibilityTest::toggleKeepsTheKeyboardFocus()
{
    Button("btnToggle")->setFocus();
    QTest::keyClick(Button("btnToggle"), Qt::Key_Space);
    QVERIFY(!mmoRet()->isVisible());
    QVERIFY(Button("btnToggle2")->hasFocus());
    QTest::keyClick(Button("btnToggle2"), Qt::Key_Space);
    QVERIFY(mmoRet()->isVisible());
    QVERIFY(Button("btnToggle")->hasFocus());
}

void AccessibilityTest::editCommandsFromTheKeyboardEditTheExpression_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("after");
    QTest::newRow("Backspace") << "btnBack" << 2 << "13";
    QTest::newRow("Delete") << "btnDel" << 1 << "13";
}

// Space on a focused Backspace or Delete button edits the expression, as a
// click does, rather than sending the key to the button itself.
void AccessibilityTest::editCommandsFromTheKeyboardEditTheExpression()
{
    QFETCH(QString, button);
    QFETCH(int, caret);
    QFETCH(QString, after);
    QTest::mouseClick(mmo()->viewport(), Qt::LeftButton);  // past the hint
    mmo()->setPlainText(QStringLiteral("123"));
    QTextCursor cursor = mmo()->textCursor();
    cursor.setPosition(caret);
    mmo()->setTextCursor(cursor);
    Button(qPrintable(button))->setFocus();
    QTest::keyClick(Button(qPrintable(button)), Qt::Key_Space);
    QTRY_COMPARE(mmo()->toPlainText(), after);
}

void AccessibilityTest::keyBindings_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("bindings");  // the main key first, then others it has
    // The keys the expression takes for the same job.
    QTest::newRow("Backspace") << "btnBack" << QStringList{Native(Qt::Key_Backspace)};
    QTest::newRow("Delete") << "btnDel" << QStringList{Native(Qt::Key_Delete)};
    QTest::newRow("Calculate") << "btnCalc" << QStringList{Native(Qt::Key_Return)};
    QTest::newRow("Paste") << "btnPaste" << QStringList{Native(Qt::CTRL | Qt::Key_V)};
    // The window's own keys, as the popup shows them: Escape clears (stopping
    // a calculation too), Ctrl+C with nothing selected copies the result,
    // Ctrl+Q quits.
    QTest::newRow("Clear") << "btnCE" << QStringList{Native(Qt::Key_Escape)};
    QTest::newRow("Copy") << "btnCopy" << QStringList{Native(Qt::CTRL | Qt::Key_C)};
    QTest::newRow("Close quits") << "btnClose" << QStringList{Native(Qt::CTRL | Qt::Key_Q)};
    // No key minimizes, and keys type their text themselves.
    QTest::newRow("Minimize") << "btnMin" << QStringList{};
    QTest::newRow("text key") << "btn1" << QStringList{};
}

void AccessibilityTest::keyBindings()
{
    QFETCH(QString, button);
    QFETCH(QStringList, bindings);
    QAccessibleActionInterface* actions = Iface(Button(qPrintable(button)))->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The platform's readers take one key: the main one.
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), bindings.mid(0, 1));
    const QStringList all = tarvex::KeyBindings(Button(qPrintable(button)));
    for (const QString& binding : bindings) QVERIFY2(all.contains(binding), qPrintable(all.join(", ")));
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
}

void AccessibilityTest::actionShortcutsBecomeKeyBindings_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("Clear") << "btnCE" << "actClear" << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Copy") << "btnCopy" << "actCopy" << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("Close quits") << "btnClose" << "actExit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    // Ahead of the key the expression takes.
    QTest::newRow("Calculate") << "btnCalc" << "actCalc" << QKeySequence(Qt::Key_F9);
}

// A shortcut given to the command's action shows as the button's key
// binding, whenever it is given.
void AccessibilityTest::actionShortcutsBecomeKeyBindings()
{
    QFETCH(QString, button);
    QFETCH(QString, action);
    QFETCH(QKeySequence, shortcut);
    Action(qPrintable(action))->setShortcut(shortcut);
    const QStringList bindings = tarvex::KeyBindings(Button(qPrintable(button)));
    QVERIFY(!bindings.isEmpty());
    QCOMPARE(bindings.first(), Native(shortcut));
}

// A screen reader's user builds and calculates 2 + 3 without the mouse or
// the keyboard focus leaving the memo.
void AccessibilityTest::pressActionTypesAndCalculates()
{
    for (const char* key : {"btn2", "btn20", "btn3"}) {
        const QString before = mmo()->toPlainText();
        Iface(Button(key))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(mmo()->toPlainText() != before);
    }
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("2 + 3"));
    Iface(Button("btnCalc"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE_WITH_TIMEOUT(lblRet()->text(), QStringLiteral("5"), tarvex::test::kWaitMs);
    QCOMPARE(Name(lblRet()), QStringLiteral("Result: 5"));
    QVERIFY(mmo()->hasFocus());
}

void AccessibilityTest::resultIsSpokenWithItsValue_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name");
    QTest::newRow("number") << "2+3" << "5" << "Result: 5";
    QTest::newRow("truth value") << "1<2" << "TRUE" << "Result: TRUE";
    // Nothing to calculate: the label is empty and says only what it is.
    QTest::newRow("empty") << "" << "" << "Result";
    // An error says why, in the words of the bridge's table.
    const QString reason = tarvex::ReasonText(tarvex::CalculateOutcome("1/0").failure);
    QTest::newRow("error with its reason") << "1/0" << "Error" << QStringLiteral("Result: Error, ") + reason;
}

void AccessibilityTest::resultIsSpokenWithItsValue()
{
    QFETCH(QString, expression);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    Calculate(QStringLiteral("7"));  // something else shown first
    QTRY_COMPARE_WITH_TIMEOUT(lblRet()->text(), QStringLiteral("7"), tarvex::test::kWaitMs);
    Calculate(expression);
    QTRY_COMPARE_WITH_TIMEOUT(lblRet()->text(), shown, tarvex::test::kWaitMs);
    QAccessibleInterface* iface = Iface(lblRet());
    QCOMPARE(iface->text(QAccessible::Name), name);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(shown.size()));
    QCOMPARE(text->text(0, text->characterCount()), shown);
}

void AccessibilityTest::resultIsLabelledByItsCaption()
{
    QCOMPARE(Related(Iface(lblRet()), QAccessible::Label), QList<QObject*>{Label("lbl1")});
    QCOMPARE(Related(Iface(Label("lbl1")), QAccessible::Labelled), QList<QObject*>{lblRet()});
}

void AccessibilityTest::newResultIsAnnounced_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("value");
    QTest::newRow("number") << "2+3" << "5";
    QTest::newRow("error") << "1/0" << "Error";
    // The same result again is still news: the user asked again.
    QTest::newRow("same result again") << "7" << "7";
}

void AccessibilityTest::newResultIsAnnounced()
{
    QFETCH(QString, expression);
    QFETCH(QString, value);
    if (!QAccessible::isActive()) QSKIP("Qt's platform headers are not installed (qt6-base-private-dev)");
    Calculate(QStringLiteral("7"));
    QTRY_COMPARE_WITH_TIMEOUT(lblRet()->text(), QStringLiteral("7"), tarvex::test::kWaitMs);
    gEvents.clear();
    Calculate(expression);
    // The calculation may answer later; the announcement says when.
    const auto announced = [this](QAccessible::Event type) {
        for (const SentEvent& event : gEvents)
            if (event.object == lblRet() && event.type == type) return true;
        return false;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(announced(QAccessible::NameChanged), "no name change", tarvex::test::kWaitMs);
    QCOMPARE(lblRet()->text(), value);
    const QString spoken = Name(lblRet());
    QVERIFY(spoken.startsWith(QStringLiteral("Result: ") + value));
    bool named = false;
    bool inserted = false;
    for (const SentEvent& event : gEvents) {
        if (event.object != lblRet()) continue;
        // The event carries the new name at the moment it is sent.
        if (event.type == QAccessible::NameChanged) named = named || event.name == spoken;
        if (event.type == QAccessible::TextUpdated) inserted = inserted || event.inserted == value;
    }
    QVERIFY2(named, "no name change carrying the new result");
    QVERIFY2(inserted, "no text change carrying the new result");
}

// The label may show something else than the last announced result (a
// calculation in progress, or the result cut short); what it is read as
// follows it.
void AccessibilityTest::resultTextFollowsWhatTheLabelShows()
{
    Calculate(QStringLiteral("2+3"));
    QTRY_COMPARE_WITH_TIMEOUT(lblRet()->text(), QStringLiteral("5"), tarvex::test::kWaitMs);
    lblRet()->setText(QStringLiteral("Calculating…"));
    QCOMPARE(Name(lblRet()), QStringLiteral("Result: Calculating…"));

    // Shown cut short, read in full.
    lblRet()->setText(QStringLiteral("12345…"));
    tarvex::AnnounceResult(lblRet(), QStringLiteral("123456789"));
    QCOMPARE(Name(lblRet()), QStringLiteral("Result: 123456789"));
    QCOMPARE(Iface(lblRet())->textInterface()->characterCount(), 9);

    // A result of many thousand digits is named by its beginning; its text
    // is all of it, and no event carries it whole.
    const QString huge(100000, QLatin1Char('7'));
    gEvents.clear();
    tarvex::AnnounceResult(lblRet(), huge);
    const QString name = Name(lblRet());
    QVERIFY(name.startsWith(QStringLiteral("Result: 777")));
    QVERIFY(name.endsWith(QChar(0x2026)));
    QVERIFY(name.size() < 2000);
    QCOMPARE(Iface(lblRet())->textInterface()->characterCount(), int(huge.size()));
    for (const SentEvent& event : gEvents) QVERIFY(event.inserted.size() < 2000);
}

void AccessibilityTest::resultSelectionIsTheLabels()
{
    Action("actExample2")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(lblRet()->text(), QStringLiteral("15"), tarvex::test::kWaitMs);
    lblRet()->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QAccessibleTextInterface* text = Iface(lblRet())->textInterface();
    QCOMPARE(text->selectionCount(), 0);
    text->setSelection(0, 1, 2);
    QCOMPARE(lblRet()->selectedText(), QStringLiteral("5"));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 2);
    // Offsets past the end are held to the text.
    text->setSelection(0, 0, 99);
    QCOMPARE(lblRet()->selectedText(), QStringLiteral("15"));
}

// A result too long for the label is cut short on screen and read in full;
// only the characters shown have a place on screen.
void AccessibilityTest::longResultIsReadWholeAndPlacedAsShown()
{
    const QString digits = QStringLiteral("1234567890").repeated(10);
    Calculate(digits);
    QVERIFY(Calculated());
    QCOMPARE(tarvex::test::Find<tarvex::TResultLabel>(w.get(), "lblRet")->Result(), digits);
    const qsizetype shown = lblRet()->text().size();
    QVERIFY(shown < digits.size());
    QCOMPARE(Name(lblRet()), QStringLiteral("Result: ") + digits);
    QAccessibleTextInterface* text = Iface(lblRet())->textInterface();
    QCOMPARE(text->characterCount(), int(digits.size()));
    QCOMPARE(text->text(0, text->characterCount()), digits);

    // The shown characters lie one after another inside the label (to a
    // pixel, as their widths are fractions), and a point on one gives its
    // offset.
    const QRect label(lblRet()->mapToGlobal(QPoint(0, 0)), lblRet()->size());
    QRect previous;
    for (int offset = 0; offset < shown - 1; ++offset) {
        const QRect box = text->characterRect(offset);
        QVERIFY2(label.contains(box), qPrintable(QString::number(offset)));
        if (offset > 0) QVERIFY(qAbs(box.left() - (previous.left() + previous.width())) <= 1);
        QCOMPARE(text->offsetAtPoint(box.center()), offset);
        previous = box;
    }
    // Those past the mark are nowhere, and nothing right of the label is
    // any of them.
    QVERIFY(text->characterRect(int(shown)).isEmpty());
    QVERIFY(text->characterRect(int(digits.size()) - 1).isEmpty());
    QCOMPARE(text->offsetAtPoint(label.topRight() + QPoint(10, label.height() / 2)), -1);
}

void AccessibilityTest::stayOnTopItemSaysItIsCheckable_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void AccessibilityTest::stayOnTopItemSaysItIsCheckable()
{
    QFETCH(bool, on);
    if (on) Action("actStayTop")->trigger();
    QAccessibleInterface* item = MenuItem("mniStayontop1");
    QVERIFY(item && item->isValid());
    // Presented as a check box, the role through which the platform says
    // "not checked" as well as "checked".
    QCOMPARE(item->role(), QAccessible::CheckBox);
    QVERIFY(item->state().checkable);
    QCOMPARE(bool(item->state().checked), on);
    QCOMPARE(item->parent()->object(), static_cast<QObject*>(Menu("pmMenu")));
    // Pressed through the menu's interface, it runs the command.
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(Action("actStayTop")->isChecked(), !on);
    QCOMPARE(bool(item->state().checked), !on);
}

void AccessibilityTest::menuItemsReadAsWords_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    QTest::newRow("StayOnTop") << "mniStayontop1" << "Stay on top" << "StayOnTop" << "";
    QTest::newRow("HomePage") << "mniHomepage1" << "Home page" << "HomePage" << "";
    QTest::newRow("Exit, with its shortcut") << "mniExit1" << "Exit" << "&Exit" << Native(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Paste, with the first of its keys") << "mniN7" << "Paste" << "Paste" << Native(Qt::CTRL | Qt::Key_V);
    QTest::newRow("Present, with its key") << "mniPresent1" << "Present" << "Present" << Native(Qt::Key_F5);
    QTest::newRow("Zoom In, with the first of its keys")
        << "mniZoomIn1" << "Zoom In" << "Zoom In" << Native(Qt::CTRL | Qt::Key_Plus);
}

void AccessibilityTest::menuItemsReadAsWords()
{
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QAccessibleInterface* iface = MenuItem(qPrintable(item));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(tarvex::test::Find<QAction>(w.get(), qPrintable(item))->text(), caption);
    // One key chooses it: the shortcut shown beside it, or its underlined
    // letter.
    QFETCH(QString, key);
    QAccessibleActionInterface* actions = iface->actionInterface();
    QCOMPARE(actions->keyBindingsForAction(actions->actionNames().value(0)), key.isEmpty() ? QStringList() : QStringList{key});
}

// Every item of the popup, the check box among them, knows its place in its
// menu, and each sub-menu hangs below the item that opens it.
void AccessibilityTest::menuTreeIsConsistent()
{
    QAccessibleInterface* top = Iface(Menu("pmMenu"));
    QCOMPARE(top->role(), QAccessible::PopupMenu);
    QCOMPARE(top->childCount(), int(Menu("pmMenu")->actions().size()));
    // Depth first, as the menu reads from top to bottom.
    QList<QAccessibleInterface*> pending{top};
    QStringList names;
    while (!pending.isEmpty()) {
        QAccessibleInterface* parent = pending.takeFirst();
        QList<QAccessibleInterface*> children;
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            QVERIFY(child && child->isValid());
            QCOMPARE(child->parent(), parent);
            QCOMPARE(parent->indexOfChild(child), i);
            children << child;
        }
        if (parent != top && parent->role() != QAccessible::Separator) names << parent->text(QAccessible::Name);
        pending = children + pending;
    }
    QCOMPARE(names, (QStringList{"Stay on top", "Edit", "Edit", "Backspace", "Delete", "Clear", "Calculate",
                                 "Explain Steps", "Present", "Check My Working", "Show Tarvex's Working", "Zoom In", "Zoom Out", "Actual Size", "Paste", "Working",
                                 "Working", "Copy Working", "Copy Working as Markdown", "Copy Working as LaTeX",
                                 "Copy Working as HTML", "Save Working...", "Print Working...",
                                 "Help", "Help", "Show Example1", "Show Example2", "Home page", "About...", "Exit"}));
}

// The steps pane, which draws its own text, gives that text to assistive
// technology as read-only text.
void AccessibilityTest::workingIsReadableText()
{
    Action("actExample2")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(lblRet()->text(), QStringLiteral("15"), tarvex::test::kWaitMs);
    QAccessibleInterface* iface = Iface(mmoRet());
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->state().readOnly);
    QVERIFY(iface->state().multiLine);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Working"));
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    const QString whole = mmoRet()->Text();
    QCOMPARE(text->characterCount(), int(whole.size()));
    QCOMPARE(text->text(0, text->characterCount()), whole);
    QCOMPARE(text->text(2, 5), whole.mid(2, 3));
}

void AccessibilityTest::workingIsReadLineByLine_data()
{
    // "  1+2\n= 3\n= 4\n": lines start at 0, 6 and 10.
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const int line = QAccessible::LineBoundary;
    QTest::newRow("line, first") << line << 3 << "  1+2\n" << "" << "= 3\n";
    QTest::newRow("line, middle") << line << 7 << "= 3\n" << "  1+2\n" << "= 4\n";
    QTest::newRow("line, on its line break") << line << 9 << "= 3\n" << "  1+2\n" << "= 4\n";
    QTest::newRow("line, last") << line << 12 << "= 4\n" << "= 3\n" << "";
    QTest::newRow("line, caret at the end") << line << 14 << "" << "= 4\n" << "";
    QTest::newRow("character") << int(QAccessible::CharBoundary) << 8 << "3" << " " << "\n";
    QTest::newRow("word") << int(QAccessible::WordBoundary) << 8 << "3" << " " << "\n";
}

void AccessibilityTest::workingIsReadLineByLine()
{
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(QString, at);
    QFETCH(QString, before);
    QFETCH(QString, after);
    tarvex::TWorkingLines working;
    working.SetText("  1+2\n= 3\n= 4\n");
    mmoRet()->SetWorking(std::move(working));
    QAccessibleTextInterface* text = Iface(mmoRet())->textInterface();
    const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(offset, type, &start, &end), at);
    QCOMPARE(text->text(start, end), at);
    QCOMPARE(text->textBeforeOffset(offset, type, &start, &end), before);
    QCOMPARE(text->textAfterOffset(offset, type, &start, &end), after);
}

void AccessibilityTest::workingLineIsReadWithItsWords_data()
{
    // "  1+2\nRead as: 1 + 2\n= 3\nAdd 1 and 2 \u2192 3\n" with the steps
    // explained: rows start at 0, 6, 21 and 25.
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("at");
    const int line = QAccessible::LineBoundary;
    const QString first = QStringLiteral("  1+2\nRead as: 1 + 2\n");
    const QString step = QStringLiteral("= 3\nAdd 1 and 2 \u2192 3\n");
    QTest::newRow("line, on the expression") << line << 2 << first;
    QTest::newRow("line, on the reading") << line << 10 << first;
    QTest::newRow("line, on the step") << line << 22 << step;
    QTest::newRow("line, on the step's words") << line << 30 << step;
    QTest::newRow("sentence, on the step") << int(QAccessible::SentenceBoundary) << 22 << step;
    QTest::newRow("character in the words") << int(QAccessible::CharBoundary) << 25 << "A";
    QTest::newRow("word in the words") << int(QAccessible::WordBoundary) << 29 << "1";
}

// With the steps explained, a screen reader reads each line of the working
// with the words on it, and the text it reads is the text on show.
void AccessibilityTest::workingLineIsReadWithItsWords()
{
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(QString, at);
    tarvex::TWorkingLines working;
    working.SetText("  1+2\n= 3\n");
    working.Notes().Add(0, QStringLiteral("Read as: 1 + 2"));
    working.Notes().Add(1, QStringLiteral("Add 1 and 2 \u2192 3"));
    mmoRet()->SetWorking(std::move(working));
    mmoRet()->SetExplained(true);
    QAccessibleTextInterface* text = Iface(mmoRet())->textInterface();
    const QString whole = mmoRet()->Text();
    QCOMPARE(whole, QStringLiteral("  1+2\nRead as: 1 + 2\n= 3\nAdd 1 and 2 \u2192 3\n"));
    QCOMPARE(text->characterCount(), int(whole.size()));
    QCOMPARE(text->text(0, text->characterCount()), whole);
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(offset, static_cast<QAccessible::TextBoundaryType>(boundary), &start, &end), at);
    QCOMPARE(text->text(start, end), at);
    QCOMPARE(whole.mid(start, end - start), at);
    // The place of a character in the words is on the row under its line.
    const QRect line = text->characterRect(22);
    const QRect words = text->characterRect(offset);
    if (offset >= 25) QVERIFY(words.top() > line.top());
}

// Moving the caret in the pane tells a screen reader where it is, so the
// reader can say the line; a selection made through the interface is the
// pane's own.
void AccessibilityTest::workingCaretAndSelection()
{
    Action("actExample2")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(lblRet()->text(), QStringLiteral("15"), tarvex::test::kWaitMs);
    mmoRet()->setFocus();
    gEvents.clear();
    QTest::keyClick(mmoRet(), Qt::Key_Down);
    QAccessibleTextInterface* text = Iface(mmoRet())->textInterface();
    const int secondLine = int(mmoRet()->Text().indexOf(QLatin1Char('\n'))) + 1;
    QCOMPARE(text->cursorPosition(), secondLine);
    bool moved = false;
    for (const SentEvent& event : gEvents)
        moved = moved || (event.object == mmoRet() && event.type == QAccessible::TextCaretMoved);
    if (QAccessible::isActive()) QVERIFY2(moved, "no caret event");

    text->setSelection(0, 0, secondLine);
    QCOMPARE(text->selectionCount(), 1);
    QCOMPARE(mmoRet()->SelectedText(), mmoRet()->Text().left(secondLine - 1) + QLatin1Char('\n'));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, secondLine);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
}

// Each line a presentation reveals is said with the words on its step,
// through the change of the presentation's name that screen readers speak.
void AccessibilityTest::presentAnnouncesEachRevealedLine()
{
    if (!QAccessible::isActive()) QSKIP("Qt's platform headers are not installed (qt6-base-private-dev)");
    Calculate(QStringLiteral("(1+2)*(3+4)-5"));
    QTRY_COMPARE_WITH_TIMEOUT(lblRet()->text(), QStringLiteral("16"), tarvex::test::kWaitMs);
    QTest::keyClick(mmo(), Qt::Key_F5);
    auto* present = w->findChild<tarvex::TPresentWindow*>();
    QVERIFY(present != nullptr);
    present->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(present));
    const tarvex::TWorkingLines& working = mmoRet()->Working();
    for (qsizetype line : {1, 2}) {
        gEvents.clear();
        QTest::keyClick(present, Qt::Key_Right);
        const QString words = working.Notes().Note(line);
        QVERIFY2(!words.isEmpty(), "the step has no words");
        const QString spoken = working.LineText(line) + QStringLiteral(". ") + words;
        bool announced = false;
        for (const SentEvent& event : gEvents)
            announced = announced || (event.object == present && event.type == QAccessible::NameChanged &&
                                      event.name == spoken);
        QVERIFY2(announced, qPrintable(QStringLiteral("no name change saying \"%1\"").arg(spoken)));
        QCOMPARE(Name(present), spoken);
    }
    // Its keys are told to whoever asks what the window is.
    QVERIFY(Iface(present)->text(QAccessible::Description).contains(QStringLiteral("Escape")));
    present->close();
}

// The check sheet is editable text at the sheet's own offsets; a line read
// as a line says its verdict after its text, and a change of the verdict
// of the caret's line is announced through the sheet's description.
void AccessibilityTest::checkSheetReadsEachLineWithItsMark()
{
    Calculate(QStringLiteral("8+5"));
    QTRY_COMPARE_WITH_TIMEOUT(lblRet()->text(), QStringLiteral("13"), tarvex::test::kWaitMs);
    QTest::keyClick(mmo(), Qt::Key_F7);
    auto* sheet = tarvex::test::Find<tarvex::TCheckSheet>(w.get(), "mmoCheck");
    QTest::keyClicks(sheet, QStringLiteral("= 12"));
    QVERIFY(QTest::qWaitFor([sheet] { return !sheet->Checking(); }, tarvex::test::kWaitMs));
    QAccessibleInterface* iface = Iface(sheet);
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->state().editable && iface->state().multiLine && !iface->state().readOnly);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Check My Working"));
    QAccessibleTextInterface* text = iface->textInterface();
    QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
    QVERIFY(text != nullptr && editable != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("8+5\n= 12"));
    QCOMPARE(text->cursorPosition(), sheet->textCursor().position());

    struct Row {
        int offset;
        QString line;
    };
    auto expectLines = [&](const QList<Row>& rows) {
        for (const Row& row : rows) {
            int start = 0, end = 0;
            QCOMPARE(text->textAtOffset(row.offset, QAccessible::LineBoundary, &start, &end), row.line);
            QVERIFY(start <= row.offset && row.offset <= end);
        }
    };
    // The last line says too how the working ends.
    const QString wrong =
        QStringLiteral("= 12. Wrong: 8 + 5 is 13, not 12. The working ends with 12, but the result is 13");
    expectLines({{0, QStringLiteral("8+5\n")}, {2, QStringLiteral("8+5\n")}, {4, wrong}, {8, wrong}});
    int start = 0, end = 0;
    QCOMPARE(text->textBeforeOffset(5, QAccessible::LineBoundary, &start, &end), QStringLiteral("8+5\n"));
    QCOMPARE(text->textAfterOffset(1, QAccessible::LineBoundary, &start, &end), wrong);
    QCOMPARE(text->textAtOffset(6, QAccessible::WordBoundary, &start, &end), QStringLiteral("12"));

    // Mended through the interface, the line is judged again and the new
    // verdict of the caret's line is announced.
    text->setCursorPosition(5);
    QCOMPARE(sheet->CaretLine(), 1);
    gEvents.clear();
    editable->replaceText(6, 8, QStringLiteral("13"));
    QCOMPARE(sheet->toPlainText(), QStringLiteral("8+5\n= 13"));
    QVERIFY(QTest::qWaitFor([sheet] { return !sheet->Checking(); }, tarvex::test::kWaitMs));
    const QString right = QStringLiteral("The working ends with the result, 13. One correct step");
    expectLines({{6, QStringLiteral("= 13. ") + right}});
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Line 2: ") + right);
    if (!QAccessible::isActive()) QSKIP("Qt's platform headers are not installed (qt6-base-private-dev)");
    bool announced = false;
    for (const SentEvent& event : gEvents)
        announced = announced || (event.object == sheet && event.type == QAccessible::DescriptionChanged);
    QVERIFY2(announced, "the new verdict was not announced");
}

TARVEX_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
