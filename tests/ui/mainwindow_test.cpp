// SPDX-License-Identifier: MIT
// The calculator window: start-up state, layout, the collapsible steps pane,
// the popup menu, stay on top, home page, about, exit and the install record.
#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <memory>

#include "qt_suite.h"
#include "skin/about.h"
#include "skin/paintpanel.h"
#include "skin/speedbutton.h"
#include "tarvex_config.h"
#include "ui/mainwindow.h"
#include "windowtest.h"

using tarvex::TFmTarvex;

// The built program.
extern const char* const kProgram;

namespace {

// Takes the addresses handed to the desktop instead of opening a browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Arrivals are kept in order and repeats are not merged, so comparing the whole list checks
    // both the address and how many times it was opened.
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds this by the name "open" passed as a string, so a rename compiles but
    // breaks homePage() at run time. It has to stay a slot taking one QUrl.
    void open(const QUrl& url) { opened << url; }
};

}  // namespace

// Qt Test runs init() before each test function, and again for each data row, then cleanup() after
// it, so no test sees a window another one changed. The window w and lookups such as Button(),
// Action() and Menu() come from WindowParts; the tests reach controls by object name, which makes
// those names part of what is tested.
class MainWindowTest : public QObject, public tarvex::test::WindowParts {
    Q_OBJECT

private slots:
    // Runs once, before the first init() builds a window.
    void initTestCase() { tarvex::test::PrepareWindowTests(FDir); }
    void init();
    // Also runs after a failed row, so the old window is destroyed before init() builds the next.
    void cleanup() { w.reset(); }

    void startState();
    void freeFontsStandInForTheDesignFonts();
    void layout_data();
    void layout();
    void stripPicture();
    void buttonsCanBeFoundByName();
    void collapseAndExpand();
    void popupOpensOnTheWindowsSurface_data();
    void popupOpensOnTheWindowsSurface();
    void popupMenuItems();
    void stayOnTop();
    void homePage();
    void aboutIsModalAndFreed();
    void aboutIsCentredOverTheWindow_data();
    void aboutIsCentredOverTheWindow();
    void exitCloses_data();
    void exitCloses();
    void installRecord_data();
    void installRecord();
    void programWithoutDisplay();

private:
    // Asking for a plain QWidget lets one data table name buttons, labels, panels and memos alike.
    // The text from qPrintable() lives only until the call returns, so it must not be stored.
    QWidget* Control(const QString& name) const { return tarvex::test::Find<QWidget>(w.get(), qPrintable(name)); }

    // A member rather than a local of initTestCase(), because QTemporaryDir deletes its directory
    // when destroyed and the tests run after that function has returned.
    QTemporaryDir FDir;
};

void MainWindowTest::init()
{
    // Replacing w would also destroy a window still held there, but cleanup() has normally emptied
    // it.
    w = std::make_unique<TFmTarvex>();
    w->show();
    w->activateWindow();
    // Showing and activating are asynchronous. Without this wait hasFocus() in startState() could
    // still be false, since a widget has focus only while its window is active. A failure here
    // makes Qt Test skip the test body.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void MainWindowTest::startState()
{
    // The steps pane ends at 279 + 278 = 557 (see layout_data()), which leaves four pixels below
    // it in the 561.
    QCOMPARE(w->size(), QSize(419, 561));
    QCOMPARE(w->windowTitle(), QStringLiteral("Tarvex"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Tarvex"));
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    // The list comparison checks order as well as content: 48 first, then 256, and no further
    // size.
    QCOMPARE(w->windowIcon().availableSizes(), (QList<QSize>{QSize(48, 48), QSize(256, 256)}));
    // Empty text and the hint state are checked together: the hint must not count as something the
    // user typed.
    QVERIFY(mmo()->toPlainText().isEmpty());
    QVERIFY(w->InHintState());
    QVERIFY(mmo()->hasFocus());
    QVERIFY(lblRet()->text().isEmpty());
    QVERIFY(mmoRet()->isVisible());
    QCOMPARE(mmoRet()->LineCount(), 0);
    QVERIFY(Button("btnToggle")->isVisible());
    QVERIFY(!Button("btnToggle2")->isVisible());
    QVERIFY(!Action("actStayTop")->isChecked());
    // The background is a picture of its own and has to match the window's size;
    // collapseAndExpand() checks that it follows each resize.
    QCOMPARE(w->background().size(), QSize(419, 561));
    QVERIFY(!w->skins().isEmpty());
}

void MainWindowTest::freeFontsStandInForTheDesignFonts()
{
    // Debian's fonts-wine carries a free Tahoma, fonts-liberation2 a font
    // with Courier New's metrics.
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        QSKIP("the free Tahoma is not installed");
    // QFontInfo tells which font was really matched, while font().family() would only repeat the
    // name that was asked for.
    QCOMPARE(QFontInfo(Button("btn1")->font()).family(), QStringLiteral("Tahoma"));
    QCOMPARE(QFontInfo(Button("btn1")->font()).pixelSize(), 11);
    QVERIFY(QFontInfo(lblRet()->font()).bold());
    QCOMPARE(QFontInfo(mmo()->font()).fixedPitch(), true);
}

void MainWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");  // in the window's client area
    QTest::newRow("btnMin") << "btnMin" << QRect(379, 8, 12, 12);
    QTest::newRow("btnClose") << "btnClose" << QRect(397, 8, 12, 12);
    // Each strip starts one pixel above the end of the one before: this one ends at 33 + 26 = 59
    // and the next begins at 58. The same holds at 83 and 108.
    QTest::newRow("digit strip") << "pnl1" << QRect(2, 33, 415, 26);
    QTest::newRow("operator strip") << "pnl2" << QRect(2, 58, 415, 26);
    QTest::newRow("function strip") << "pnl9" << QRect(2, 83, 415, 26);
    QTest::newRow("command strip") << "pnl3" << QRect(2, 108, 415, 25);
    // The picture is a pixel taller than its strip and shares its lower edge: 107 + 26 = 133 = 108
    // + 25. Hence it starts one pixel above pnl3.
    QTest::newRow("command strip picture, bottom-aligned") << "img3" << QRect(2, 107, 415, 26);
    QTest::newRow("mmo") << "mmo" << QRect(2, 133, 415, 119);
    QTest::newRow("btnToggle") << "btnToggle" << QRect(394, 254, 23, 23);
    QTest::newRow("btnToggle2, a pixel higher") << "btnToggle2" << QRect(394, 253, 23, 23);
    QTest::newRow("mmoRet") << "mmoRet" << QRect(2, 279, 415, 278);
    QTest::newRow("btn1") << "btn1" << QRect(14, 34, 23, 23);
    QTest::newRow("btnFalse") << "btnFalse" << QRect(346, 34, 37, 23);
    QTest::newRow("separator pnl8") << "pnl8" << QRect(304, 35, 2, 22);
    QTest::newRow("btn25") << "btn25" << QRect(247, 59, 26, 23);
    // Its right edge, 394 + 23 = 417, is also the strip's: 2 + 415.
    QTest::newRow("btn23 at the strip's end") << "btn23" << QRect(394, 59, 23, 23);
    QTest::newRow("btn41") << "btn41" << QRect(62, 84, 43, 23);
    QTest::newRow("btn46") << "btn46" << QRect(353, 84, 30, 23);
    QTest::newRow("btnCalc") << "btnCalc" << QRect(92, 109, 23, 23);
    QTest::newRow("btnCopy") << "btnCopy" << QRect(147, 109, 23, 23);
}

void MainWindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget* control = Control(name);
    QVERIFY(control);
    // geometry() would be relative to the control's direct parent. Mapping the top-left corner to
    // the window lets the table give window coordinates however deeply a control is nested.
    QCOMPARE(QRect(control->mapTo(w.get(), QPoint(0, 0)), control->size()), geometry);
}

void MainWindowTest::stripPicture()
{
    const QImage strip = Label("img1")->pixmap().toImage();
    QCOMPARE(strip.size(), QSize(496, 26));
    // One column is sampled at its first and last row, 0 and 25, to pin both ends of the shading
    // from light to darker.
    QCOMPARE(QColor(strip.pixel(200, 0)), QColor(234, 239, 245));
    QCOMPARE(QColor(strip.pixel(200, 25)), QColor(195, 213, 239));
    // Drawn unscaled, so the strip shows only its left 415 pixels.
    QCOMPARE(Label("img1")->width(), 415);
    QCOMPARE(Label("img1")->pixmap().size(), QSize(496, 26));
}

// Screen readers and UI automation find every button by a name, the picture
// keys by what their picture shows; the command keys show their hints. Keys
// that type text never take the focus from the memo; the buttons that run a
// command take it from Tab only, never from a click.
void MainWindowTest::buttonsCanBeFoundByName()
{
    // These ten are the buttons expected to take focus from Tab; a button not listed must refuse
    // focus altogether. A new command button has to be added here.
    const QStringList commands = {"btnMin",  "btnClose", "btnBack", "btnDel",    "btnCE",
                                  "btnCalc", "btnPaste", "btnCopy", "btnToggle", "btnToggle2"};
    const QList<QAbstractButton*> buttons = w->findChildren<QAbstractButton*>();
    // The search is recursive and includes hidden buttons, so btnToggle2 counts although it is not
    // shown. The 6, 2 and 2 match the ten names in commands, leaving 42 other keys, 52 in all.
    QCOMPARE(buttons.size(), 42 + 6 + 2 + 2);
    for (QAbstractButton* button : buttons) {
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
        QCOMPARE(button->focusPolicy(), commands.contains(button->objectName()) ? Qt::TabFocus : Qt::NoFocus);
    }
    QCOMPARE(Button("btn20")->accessibleName(), QStringLiteral("Plus"));
    QCOMPARE(Button("btnBack")->accessibleName(), QStringLiteral("Backspace"));
    QCOMPARE(Button("btnCalc")->accessibleName(), QStringLiteral("Calculate"));
    QCOMPARE(Button("btn41")->accessibleName(), QStringLiteral("Round"));
    // Each key's tooltip says what it does and the keyboard's way to the same.
    QCOMPARE(Button("btnCopy")->toolTip(), QStringLiteral("Copy result to clipboard (Ctrl+C)"));
    QCOMPARE(Button("btnCE")->toolTip(), QStringLiteral("Clear"));
    QCOMPARE(Button("btn16")->toolTip(), QStringLiteral("Whole-number division. Type \\"));
    QCOMPARE(Button("btn29")->toolTip(), QStringLiteral("Standard deviation of the arguments. Type Std("));
    QCOMPARE(Button("btn7")->toolTip(), QStringLiteral("The digit 7. Type 7"));
    // Only names starting with "btn" need a tooltip, and the two toggles, btnMin and btnClose are
    // excused. The message names the button, since a failure inside a loop would not show which
    // one it was.
    for (QAbstractButton* button : buttons)
        QVERIFY2(!button->toolTip().isEmpty() || !button->objectName().startsWith(QLatin1String("btn")) ||
                     button->objectName().startsWith(QLatin1String("btnToggle")) ||
                     button->objectName() == QLatin1String("btnMin") || button->objectName() == QLatin1String("btnClose"),
                 qPrintable(button->objectName() + QStringLiteral(" has no tooltip")));
    // This asks the way assistive tools do, through the accessibility interface instead of the
    // widget's own property. Qt's cache owns the interface, so it must not be deleted here.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Button("btnDel"));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Delete"));
}

void MainWindowTest::collapseAndExpand()
{
    // Fills the pane and the result first, so the end of the test can show that collapsing loses
    // neither the answer 15 nor the eight lines.
    Action("actExample2")->trigger();
    QVERIFY(Calculated());
    QTest::mouseClick(Button("btnToggle"), Qt::LeftButton);
    // With the pane hidden the window ends just below the toggle: btnToggle2 lies at 253 and is 23
    // high, so 253 + 23 + 2 = 278.
    QCOMPARE(w->size(), QSize(419, 278));
    QCOMPARE(w->background().size(), QSize(419, 278));
    QVERIFY(!mmoRet()->isVisible());
    QVERIFY(!Button("btnToggle")->isVisible());
    QVERIFY(Button("btnToggle2")->isVisible());
    // The result row is the last: btnToggle2 ends two pixels above the edge.
    QCOMPARE(w->height() - (Button("btnToggle2")->y() + Button("btnToggle2")->height()), 2);

    QTest::mouseClick(Button("btnToggle2"), Qt::LeftButton);
    // Taller than the 561 at start-up, because the example has been worked out by now. Expanding
    // must not fall back to the start-up height.
    QCOMPARE(w->size(), QSize(419, 588));
    QCOMPARE(w->background().size(), QSize(419, 588));
    QVERIFY(mmoRet()->isVisible());
    QVERIFY(Button("btnToggle")->isVisible());
    QVERIFY(!Button("btnToggle2")->isVisible());

    // A second round trip shows that the sizes repeat exactly and do not drift with each toggle.
    QTest::mouseClick(Button("btnToggle"), Qt::LeftButton);
    QCOMPARE(w->size(), QSize(419, 278));
    QTest::mouseClick(Button("btnToggle2"), Qt::LeftButton);
    QCOMPARE(w->size(), QSize(419, 588));
    // Nothing shown was touched.
    QCOMPARE(lblRet()->text(), QStringLiteral("15"));
    QCOMPARE(mmoRet()->LineCount(), 8);
}

void MainWindowTest::popupOpensOnTheWindowsSurface_data()
{
    QTest::addColumn<QString>("name");  // empty: the window itself
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("opens");
    QTest::newRow("window surface") << "" << QPoint(200, 20) << Qt::RightButton << true;
    QTest::newRow("window surface, middle button") << "" << QPoint(200, 20) << Qt::MiddleButton << true;
    QTest::newRow("lblCap") << "lblCap" << QPoint(5, 5) << Qt::RightButton << true;
    QTest::newRow("lbl1") << "lbl1" << QPoint(5, 5) << Qt::RightButton << true;
    QTest::newRow("digit strip picture") << "img1" << QPoint(400, 12) << Qt::RightButton << true;
    QTest::newRow("function strip picture") << "img4" << QPoint(400, 12) << Qt::RightButton << true;
    QTest::newRow("command strip picture") << "img3" << QPoint(300, 12) << Qt::RightButton << true;
    // The one strip picture in this table that must not open the menu, unlike those of the digit,
    // function and command strips.
    QTest::newRow("operator strip picture") << "img2" << QPoint(5, 12) << Qt::RightButton << false;
    QTest::newRow("result label") << "lblRet" << QPoint(1, 1) << Qt::RightButton << false;
    QTest::newRow("keypad button") << "btn5" << QPoint(10, 10) << Qt::RightButton << false;
    QTest::newRow("command button") << "btnCalc" << QPoint(10, 10) << Qt::RightButton << false;
    QTest::newRow("separator") << "pnl8" << QPoint(1, 5) << Qt::RightButton << false;
    QTest::newRow("toggle button") << "btnToggle" << QPoint(10, 10) << Qt::RightButton << false;
    QTest::newRow("left press drags instead") << "" << QPoint(200, 20) << Qt::LeftButton << false;
}

void MainWindowTest::popupOpensOnTheWindowsSurface()
{
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, opens);
    QWidget* target = name.isEmpty() ? w.get() : Control(name);
    QVERIFY(target);
    // The spy has to exist before the press, as it records only signals emitted after it is
    // connected.
    QSignalSpy shown(Menu("pmMenu"), &QMenu::aboutToShow);
    // Only a press is sent, so the checks below run with the button still down: the menu must open
    // on the press, not on the release.
    QTest::mousePress(target, button, Qt::NoModifier, at);
    QCOMPARE(shown.size(), opens ? 1 : 0);
    QCOMPARE(Menu("pmMenu")->isVisible(), opens);
    // An open popup grabs the mouse, so it is closed before the release goes to the target. Where
    // nothing opened, hiding does nothing.
    Menu("pmMenu")->hide();
    QTest::mouseRelease(target, button, Qt::NoModifier, at);
}

void MainWindowTest::popupMenuItems()
{
    // Turns one menu level into a list with "-" for a separator. A submenu appears as its title
    // only, and text() keeps the mnemonic mark, as in "&Exit".
    auto texts = [](const QMenu* menu) {
        QStringList out;
        for (const QAction* item : menu->actions()) out << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return out;
    };
    QCOMPARE(texts(Menu("pmMenu")), QStringList({"StayOnTop", "-", "Edit", "Working", "-", "Help", "-", "&Exit"}));
    QCOMPARE(texts(Menu("mniEdit1")), QStringList({"Backspace", "Delete", "Clear", "-", "Calculate", "Explain Steps",
                                                   "Present", "Check My Working", "Show Tarvex's Working", "-", "Zoom In", "Zoom Out", "Actual Size", "-", "Paste"}));
    QCOMPARE(texts(Menu("mniWorking1")),
             QStringList({"Copy Working", "Copy Working as Markdown", "Copy Working as LaTeX", "Copy Working as HTML", "-",
                          "Save Working...", "Print Working..."}));
    QCOMPARE(texts(Menu("mniHelp1")),
             QStringList({"Show Example1", "Show Example2", "HomePage", "-", "About..."}));
    QVERIFY(Action("mniStayontop1")->isCheckable());
    // Separators count as entries, so index 2 is "Edit", after "StayOnTop" and "-". Comparing the
    // action itself proves that the entry opens this very submenu, not just one with the same
    // title.
    QCOMPARE(Menu("pmMenu")->actions().at(2), Menu("mniEdit1")->menuAction());
}

void MainWindowTest::stayOnTop()
{
    // QWidget::setWindowFlags() hides a visible window, and it may come back elsewhere. That is
    // why position, visibility and native id are all compared around the switch.
    const QPoint position = w->pos();
    // Only the stacking changes: the native window stays the same one.
    const WId id = w->winId();
    Action("mniStayontop1")->trigger();
    QCOMPARE(w->winId(), id);
    QVERIFY(w->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    // The widget and its QWindow each hold their own flags, so a change made to one alone would
    // leave the other out of date.
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(Action("mniStayontop1")->isChecked());
    QVERIFY(Action("actStayTop")->isChecked());
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), position);

    // Switched on through the menu item and off through the other action, which shows that the two
    // share one state in both directions.
    Action("actStayTop")->trigger();
    QCOMPARE(w->winId(), id);
    QVERIFY(!(w->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!Action("mniStayontop1")->isChecked());
    QVERIFY(w->isVisible());
}

void MainWindowTest::homePage()
{
    const QUrl home(QStringLiteral(TARVEX_HOMEPAGE));
    UrlCatcher catcher;
    // Must be set before the action fires, or the address would go to the real desktop. The
    // handler covers just this one scheme.
    QDesktopServices::setUrlHandler(home.scheme(), &catcher, "open");
    Action("mniHomepage1")->trigger();
    // Removed while catcher still exists, as the handler must not outlive the object it calls.
    QDesktopServices::unsetUrlHandler(home.scheme());
    QCOMPARE(catcher.opened, QList<QUrl>({home}));
}

void MainWindowTest::aboutIsModalAndFreed()
{
    QString seen;
    // Scheduled before the action because a modal box runs its own event loop and the trigger
    // returns only once it is closed. The timer fires inside that loop, looks at the box and
    // closes it. If no such loop ran, seen would still be empty at the comparison.
    QTimer::singleShot(0, this, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* about = qobject_cast<tarvex::TFmAbout*>(modal);
        seen = about ? QStringLiteral("about") : QStringLiteral("other");
        if (about) QTest::mouseClick(about->findChild<QWidget*>(QStringLiteral("btnClose")), Qt::LeftButton);
        else if (modal) modal->close();
    });
    Action("mniN9")->trigger();  // Help > About...
    QCOMPARE(seen, QStringLiteral("about"));
    // The box must not linger as a child of the window, or each opening would add another.
    QCOMPARE(w->findChildren<tarvex::TFmAbout*>().size(), 0);
}

void MainWindowTest::aboutIsCentredOverTheWindow_data()
{
    QTest::addColumn<QPoint>("windowAt");
    QTest::addColumn<QPoint>("aboutAt");  // null: centred over the window
    // (-1, -1) is a marker for leaving the window where it is, not a position to move to.
    QTest::newRow("window where it starts") << QPoint(-1, -1) << QPoint();
    QTest::newRow("window moved") << QPoint(40, 200) << QPoint();
    // Centring gives x = -200 + 24 = -176 and y = 100 + 211 = 311. Only x lies off the screen, so
    // it becomes 0 and y stays.
    QTest::newRow("window partly off the screen's left: the box stays on it") << QPoint(-200, 100) << QPoint(0, 311);
}

void MainWindowTest::aboutIsCentredOverTheWindow()
{
    QFETCH(QPoint, windowAt);
    QFETCH(QPoint, aboutAt);
    if (windowAt != QPoint(-1, -1)) w->move(windowAt);
    // Read after the move, so the expected place follows where the window really is.
    const QRect window = w->geometry();
    QRect seen;
    QTimer::singleShot(0, this, [&seen] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            seen = modal->geometry();
            modal->close();
        }
    });
    Action("actAbout")->trigger();
    QCOMPARE(seen.size(), QSize(370, 139));
    // For the start-up size the offsets are 49 / 2 = 24 and 422 / 2 = 211, integer division
    // dropping the half. isNull() is true for (0, 0), so no row can expect the box exactly at the
    // origin.
    if (aboutAt.isNull()) {
        // Centred to the pixel, the odd one of an odd difference to the left and above.
        QCOMPARE(seen.topLeft(), window.topLeft() + QPoint((419 - 370) / 2, (561 - 139) / 2));
    } else {
        QCOMPARE(seen.topLeft(), aboutAt);
    }
}

void MainWindowTest::exitCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit item") << "menu";
    QTest::newRow("close button") << "button";
}

void MainWindowTest::exitCloses()
{
    QFETCH(QString, how);
    if (how == QLatin1String("menu")) Action("mniExit1")->trigger();
    else QTest::mouseClick(Button("btnClose"), Qt::LeftButton);
    QVERIFY(!w->isVisible());
}

void MainWindowTest::installRecord_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("record present: refreshed") << true;
    QTest::newRow("record missing: left missing") << false;
}

void MainWindowTest::installRecord()
{
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tarvex.conf"));
    // The block ends before the window is built: QSettings writes its values at the latest when
    // destroyed, so the old record is on disk by then.
    if (exists) {
        QSettings seed(path, QSettings::IniFormat);
        seed.setValue(QStringLiteral("Default"), QStringLiteral("/old/place/tarvex"));
        seed.setValue(QStringLiteral("Ver"), QStringLiteral("1.0"));
        seed.setValue(QStringLiteral("Owner"), QStringLiteral("kept"));
    }
    const QByteArray saved = qgetenv("TARVEX_INSTALL_RECORD");
    // Points the record at the temporary directory before the window below is constructed. That
    // window is destroyed again at once, before the file is read back.
    qputenv("TARVEX_INSTALL_RECORD", path.toLocal8Bit());
    { TFmTarvex started; }
    qputenv("TARVEX_INSTALL_RECORD", saved);

    // A start may refresh a record but must not create one.
    QCOMPARE(QFile::exists(path), exists);
    if (!exists) return;
    QSettings record(path, QSettings::IniFormat);
    // The window runs inside the test process, so the path recorded is that of the test binary,
    // not of the built program.
    QCOMPARE(record.value(QStringLiteral("Default")).toString(), QCoreApplication::applicationFilePath());
    QCOMPARE(record.value(QStringLiteral("Ver")).toString(), QStringLiteral("2.0"));
    // A key the window has no business with must survive the refresh.
    QCOMPARE(record.value(QStringLiteral("Owner")).toString(), QStringLiteral("kept"));
}

void MainWindowTest::programWithoutDisplay()
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since a value such as "offscreen" would let the program start
    // without any display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(name));
    program.setProcessEnvironment(env);
    program.start(QString::fromUtf8(kProgram), {});
    QVERIFY(program.waitForFinished(10000));
    // Qt aborts by itself when no platform plugin can start. A normal exit with code 1 shows that
    // the program noticed the lack of a display and ended in order.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString message = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(message.contains(QLatin1String("xvfb-run")), qPrintable(message));
}

TARVEX_TEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
