// SPDX-License-Identifier: MIT
// Window chrome: moving by the surface, the popup on the other buttons, the
// title-bar glyphs and their commands.
#include "qt_suite.h"
#include "events.h"
#include "pixels.h"
#include "skin/chrome.h"

#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvex;
using tarvex::test::Drag;
using tarvex::test::Px;
using tarvex::test::Rgb;

namespace {

// Drives the window chrome with events sent straight to the widgets and then reads back positions,
// visibility and pixels. Window bundles a frameless form, two labels and a menu with a
// TFormMouseDown attached to the form and one label, and the mouse tests press on these and see
// whether the form moved or the menu opened. The glyph tests draw a TExSpeedButton over a form of
// known colour, so that each pixel is either glyph or background. The last test calls the
// title-bar commands directly.
const QString kGlyph = Rgb(69, 109, 144);
// What shows where a glyph paints nothing: the window behind the button.
const QString kBehindGlyph = Rgb(10, 20, 30);

// Sets the window colour to the one in kBehindGlyph, so that a pixel the transparent button leaves
// alone can be told from a glyph pixel.
void Paint(QWidget& form)
{
    QPalette p = form.palette();
    p.setColor(QPalette::Window, QColor(10, 20, 30));
    form.setPalette(p);
}

// Takes the button that caused the event apart from the buttons held during it, since a move has
// no causing button. sendEvent returns once the event is handled, so callers can check the result
// on the next line.
void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint local, Qt::MouseButtons held)
{
    const QPointF global = w->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The labels and the menu are children of form and are deleted with it, so the raw pointers need
// no cleanup.
struct Window {
    QWidget form;
    QLabel* label;
    QLabel* other;
    QMenu* menu;
    TFormMouseDown* mouseDown;

    explicit Window(bool withPopup)
    {
        form.setWindowFlag(Qt::FramelessWindowHint);
        form.setGeometry(100, 100, 200, 120);
        label = new QLabel(QStringLiteral("Title"), &form);
        label->setGeometry(10, 8, 60, 16);
        other = new QLabel(QStringLiteral("Not a handle"), &form);
        other->setGeometry(10, 60, 80, 16);
        menu = new QMenu(&form);
        menu->addAction(QStringLiteral("Item"));
        // Without a popup the menu still exists but the handler gets null, so a test can check in
        // both cases that the menu stayed hidden.
        mouseDown = new TFormMouseDown(&form, withPopup ? menu : nullptr);
        // Only the form and the title label are attached; the second label is left out on purpose
        // for unattachedControlsDoNothing.
        mouseDown->attach(&form);
        mouseDown->attach(label);
        form.show();
    }
    // A test may end with the popup still open, so it is closed before the form and its children
    // go.
    ~Window() { menu->hide(); }
};

}  // namespace

class ChromeTest : public QObject {
    Q_OBJECT

private slots:
    // With a popup the left button alone moves the window. Without one the right and middle
    // buttons move it as well, as the about box rows expect.
    void pressMovesWindowUntilRelease_data()
    {
        QTest::addColumn<bool>("withPopup");
        QTest::addColumn<bool>("onLabel");
        QTest::addColumn<int>("button");
        QTest::newRow("main window, left on background") << true << false << int(Qt::LeftButton);
        QTest::newRow("main window, left on title label") << true << true << int(Qt::LeftButton);
        QTest::newRow("about box, left on background") << false << false << int(Qt::LeftButton);
        QTest::newRow("about box, right on background") << false << false << int(Qt::RightButton);
        QTest::newRow("about box, middle on title label") << false << true << int(Qt::MiddleButton);
    }
    void pressMovesWindowUntilRelease()
    {
        QFETCH(bool, withPopup);
        QFETCH(bool, onLabel);
        QFETCH(int, button);
        Window w(withPopup);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        // The label lies inside the form, so its local (5, 5) is another screen point, yet the
        // window must move by the same distance.
        QWidget* target = onLabel ? static_cast<QWidget*>(w.label) : &w.form;
        const QPoint start = w.form.pos();
        // The headless platform has no system move, so the window follows.
        Drag(target, Qt::MouseButton(button), QPoint(5, 5), QPoint(30, 20));
        // The form starts at (100, 100) and ends at (130, 120): it moves by the pointer's path,
        // wherever in the widget the press fell.
        QCOMPARE(w.form.pos(), start + QPoint(30, 20));
        QVERIFY(!w.mouseDown->following());
        QVERIFY(!w.menu->isVisible());
        // After the release the pointer no longer drags it.
        SendMouse(target, QEvent::MouseMove, Qt::NoButton, QPoint(50, 50), Qt::NoButton);
        QCOMPARE(w.form.pos(), start + QPoint(30, 20));
    }

    void otherButtonsOpenPopupAtPointer_data()
    {
        QTest::addColumn<bool>("onLabel");
        QTest::addColumn<int>("button");
        QTest::newRow("right on background") << false << int(Qt::RightButton);
        QTest::newRow("middle on background") << false << int(Qt::MiddleButton);
        QTest::newRow("right on title label") << true << int(Qt::RightButton);
    }
    void otherButtonsOpenPopupAtPointer()
    {
        QFETCH(bool, onLabel);
        QFETCH(int, button);
        Window w(true);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        QWidget* target = onLabel ? static_cast<QWidget*>(w.label) : &w.form;
        // The cursor is put away from the press, which lands at (105, 105) on the background or
        // (115, 113) on the label. The menu's position then shows that it follows the cursor and
        // not the event's coordinates.
        QCursor::setPos(QPoint(150, 140));
        const QPoint start = w.form.pos();
        SendMouse(target, QEvent::MouseButtonPress, Qt::MouseButton(button), QPoint(5, 5), Qt::MouseButton(button));
        // This line is reached with the menu still open, so the handler must open it without
        // waiting for a choice.
        QVERIFY(w.menu->isVisible());
        QCOMPARE(w.menu->pos(), QCursor::pos());
        QCOMPARE(w.form.pos(), start);
        QVERIFY(!w.mouseDown->following());
    }

    // A press on a control without the handler does nothing, even though Qt
    // hands a press that the control ignores on to the window.
    void unattachedControlsDoNothing_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }
    void unattachedControlsDoNothing()
    {
        QFETCH(int, button);
        // The popup is given, so both wrong outcomes could show: a moved window for the left
        // button and an open menu for the right.
        Window w(true);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        const QPoint start = w.form.pos();
        Drag(w.other, Qt::MouseButton(button), QPoint(5, 5), QPoint(30, 20));
        QCOMPARE(w.form.pos(), start);
        QVERIFY(!w.menu->isVisible());
        QVERIFY(!w.mouseDown->following());
    }

    void glyphMovesOnePixelWhileHovered_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("close cross") << true;
        QTest::newRow("minimise bar") << false;
    }
    void glyphMovesOnePixelWhileHovered()
    {
        QFETCH(bool, close);
        QWidget form;
        Paint(form);
        form.resize(419, 100);
        auto* button = new TExSpeedButton(&form);
        button->setGeometry(close ? 397 : 379, 8, 12, 12);
        button->applyStandardLook();
        button->setTrans(true);
        button->OnDraw = close ? btnCloseDraw : btnMinDraw;
        form.show();
        const QImage still = button->grab().toImage();
        // The event is sent by hand, so the hover state does not depend on where the real pointer
        // happens to be.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(button, &enter);
        const QImage hovered = button->grab().toImage();
        int glyphPixels = 0;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                if (Px(still, x, y) != kBehindGlyph) ++glyphPixels;
                // Every row of the still image must reappear one row lower. The still image's last
                // row has no place to go, so y stops at 10 here.
                if (y + 1 < 12) QCOMPARE(Px(hovered, x, y + 1), Px(still, x, y));
            }
            // The button is square, so y serves as a column here and the loop walks along the top
            // row, which the shifted glyph must leave empty.
            QCOMPARE(Px(hovered, y, 0), kBehindGlyph);
        }
        // Guards against two blank images, which would pass the comparison above. The bar covers 8
        // * 2 = 16 pixels and the cross 30.
        QVERIFY(glyphPixels > 10);
        // Pressing does not move it further.
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        // The pointer still counts as inside, so the whole image must equal the hovered one, with
        // the shift neither doubled nor undone.
        QCOMPARE(button->grab().toImage(), hovered);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    }

    void minimiseBarOnTheMainWindow_data()
    {
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<int>("row");
        QTest::newRow("still: rows 6 and 7") << false << 6;
        QTest::newRow("hovered: rows 7 and 8") << true << 7;
    }
    // Checks the two rows of the bar and the row on either side of it, so a bar of the wrong
    // thickness or in the wrong row fails.
    void minimiseBarOnTheMainWindow()
    {
        QFETCH(bool, hovered);
        QFETCH(int, row);
        QWidget form;
        Paint(form);
        form.resize(419, 100);
        auto* button = new TExSpeedButton(&form);
        button->setGeometry(379, 8, 12, 12);  // Top 8, Height 12
        button->setTrans(true);
        button->OnDraw = btnMinDraw;
        if (hovered) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(button, &enter);
        }
        const QImage image = button->grab().toImage();
        for (int x = 0; x < 12; ++x) {
            const bool inBar = x >= 2 && x <= 9;  // the end point, x = 10, is not painted
            QCOMPARE(Px(image, x, row), inBar ? kGlyph : kBehindGlyph);
            QCOMPARE(Px(image, x, row + 1), inBar ? kGlyph : kBehindGlyph);
            QCOMPARE(Px(image, x, row - 1), kBehindGlyph);
            QCOMPARE(Px(image, x, row + 2), kBehindGlyph);
        }
    }

    void closeCrossIsDiagonal()
    {
        QWidget form;
        Paint(form);
        auto* button = new TExSpeedButton(&form);
        button->setGeometry(397, 8, 12, 12);
        button->setTrans(true);
        button->OnDraw = btnCloseDraw;
        const QImage image = button->grab().toImage();
        // Two strokes two pixels wide, from row 2 down to row 9, mirrored.
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                // In row 5 this stroke covers x = 5 and 6, and the other one x = 7 and 6, so they
                // share one pixel there.
                const bool down = y >= 2 && y <= 9 && (x == y || x == y + 1);
                // The mirror image about column 6: x = y becomes 12 - y and x = y + 1 becomes 11 -
                // y. Both strokes thus span columns 2 to 10.
                const bool up = y >= 2 && y <= 9 && (x == 12 - y || x == 11 - y);
                QCOMPARE(Px(image, x, y), down || up ? kGlyph : kBehindGlyph);
            }
        }
    }

    void titleBarCommands()
    {
        QWidget form;
        form.show();
        btnMinClick(&form);
        QVERIFY(form.isMinimized());
        btnCloseClick(&form);
        // Qt counts a minimised window as visible, so this shows that the form was really closed.
        QVERIFY(!form.isVisible());

        QDialog dialog;
        QSignalSpy finished(&dialog, &QDialog::finished);
        // Shows the dialog without blocking, unlike exec, so that the test can go on and close it.
        dialog.open();
        btnCloseClick(&dialog);
        // Rejected is 0, which is also the result of a dialog nobody has answered, so the signal
        // is what proves that the dialog ended, and ended once.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Both commands must accept a null window; the test passes here by returning.
        btnMinClick(nullptr);
        btnCloseClick(nullptr);
    }
};

TARVEX_TEST_MAIN(ChromeTest)
#include "chrome_test.moc"
