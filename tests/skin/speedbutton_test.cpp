// SPDX-License-Identifier: MIT
// TExSpeedButton: its looks to the pixel, the caption rectangles, the drawing
// events, the latched StatusDown and the repaint rules of its setters.
#include "qt_suite.h"
#include "events.h"
#include "pixels.h"
#include "skin/fonts.h"
#include "skin/speedbutton.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace tarvex;
using tarvex::test::Leave;
using tarvex::test::Px;

namespace {
// The pointer enters a button near its corner.
void EnterCorner(QWidget* w) { tarvex::test::Enter(w, QPointF(1, 1)); }
}  // namespace
using tarvex::test::Rgb;

// GdiRect travels through QVariant in the captionRectangle table, so addColumn and QFETCH need it
// registered as a metatype. The macro specialises a Qt template and has to stand at global scope,
// outside the unnamed namespaces around it.
Q_DECLARE_METATYPE(tarvex::GdiRect)

namespace {

// Look is not registered as a metatype, so the data tables store it as int(Look::Hover) and the
// tests turn it back with Look(look).
enum class Look { Normal, Hover, Selected };

// The colour of the window behind the buttons: what shows where a button
// paints nothing.
const QColor kBehind(10, 20, 30);
// Holds the same three numbers as kBehind, in the form that Px results are compared with. Change
// both together, or the checks for unpainted pixels fail.
const QString kUnpainted = Rgb(10, 20, 30);

// A shown window holding one button with the program's standard colours.
struct Fixture {
    // The window is the parent of the button and deletes it, which is why the button is a plain
    // pointer that nobody deletes here.
    QWidget window;
    TExSpeedButton* button;

    explicit Fixture(QSize size = QSize(12, 12), bool trans = true)
    {
        window.resize(100, 60);
        // The child button inherits the Window colour from this palette, and QWidget::grab fills
        // the background with it. A pixel the button leaves alone therefore comes out as kBehind.
        QPalette p = window.palette();
        p.setColor(QPalette::Window, kBehind);
        window.setPalette(p);
        button = new TExSpeedButton(&window);
        button->setGeometry(QRect(QPoint(10, 10), size));
        button->applyStandardLook();
        button->setTrans(trans);
        // There is no wait for exposure or activation here, because grab renders without either.
        // Tests that depend on real paint events or on the focus do their own waiting.
        window.show();
    }

    void setLook(Look look)
    {
        // Hover comes from an enter event and Selected from the latched flag, with no pointer
        // involved. Normal matches neither line and leaves the button as it was built.
        if (look == Look::Hover) EnterCorner(button);
        if (look == Look::Selected) button->setStatusDown(true);
    }

    // Rendering runs the paint code before grab returns, so OnDraw and OnDrawText handlers have
    // been called by then. Some tests call it for that effect and drop the image.
    QImage grab() { return button->grab().toImage(); }
};

}  // namespace

// QtTest runs the private slots as tests. A slot named like a test with _data added fills its
// table first, and the test then runs once per row, so the two names must stay in step.
class SpeedButtonTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFonts(); }

    void constructedState()
    {
        // Unlike the button in Fixture, this one never gets applyStandardLook, so its colours are
        // still zero.
        TExSpeedButton button;
        QCOMPARE(button.FrameColorTop(), TColor(0));
        QCOMPARE(button.ClientColorBottom(), TColor(0));
        QVERIFY(!button.Trans());
        QVERIFY(!button.StatusDown());
        QVERIFY(!button.RoundCorner());
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    }

    // A 12 x 12 transparent button under the pointer: the frame gradient runs
    // over 13 rows (row 12 clipped), a white ring inside it, and the client
    // gradient over rows 1 to 10 inside that.
    void hoverLookTransparent_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("colour");
        // The frame colour depends on the row alone: red falls from 192 in row 0 to 183 in row 5
        // and 173 in row 11, while blue stays at 232. That is why the left and right columns share
        // one value in row 5.
        QTest::newRow("frame, top row") << 0 << 0 << Rgb(192, 207, 232);
        QTest::newRow("frame, left column row 5") << 0 << 5 << Rgb(183, 202, 232);
        QTest::newRow("frame, right column row 5") << 11 << 5 << Rgb(183, 202, 232);
        QTest::newRow("frame, bottom row is row 11 of 13") << 6 << 11 << Rgb(173, 197, 232);
        QTest::newRow("frame, bottom right corner") << 11 << 11 << Rgb(173, 197, 232);
        QTest::newRow("white ring, top left") << 1 << 1 << Rgb(255, 255, 255);
        QTest::newRow("white ring, bottom right") << 10 << 10 << Rgb(255, 255, 255);
        QTest::newRow("white ring, bottom edge") << 5 << 10 << Rgb(255, 255, 255);
        QTest::newRow("white ring, right edge") << 10 << 4 << Rgb(255, 255, 255);
        // The ring covers rows 1 and 10, so the client gradient is first seen in row 2, already
        // one step past its start, and last seen in row 9.
        QTest::newRow("client, row 2 is row 1 of 10") << 2 << 2 << Rgb(224, 232, 246);
        QTest::newRow("client, row 9 is row 8 of 10") << 9 << 9 << Rgb(237, 243, 251);
    }
    void hoverLookTransparent()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, colour);
        Fixture f;
        f.setLook(Look::Hover);
        QCOMPARE(Px(f.grab(), x, y), colour);
    }

    void normalTransparentLookPaintsNothing()
    {
        Fixture f;
        const QImage image = f.grab();
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) QCOMPARE(Px(image, x, y), kUnpainted);
    }

    void roundCornersStayUnpainted_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("edge");  // a pixel next to the corner
        QTest::newRow("hover") << int(Look::Hover) << Rgb(192, 207, 232);
        QTest::newRow("selected") << int(Look::Selected) << Rgb(117, 146, 184);
    }
    void roundCornersStayUnpainted()
    {
        QFETCH(int, look);
        QFETCH(QString, edge);
        Fixture f(QSize(20, 14));
        f.button->setRoundCorner(true);
        f.setLook(Look(look));
        const QImage image = f.grab();
        // The corners are the size less one: a width of 20 and a height of 14 end at x = 19 and y
        // = 13.
        for (const QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 13), QPoint(19, 13)})
            QCOMPARE(Px(image, corner.x(), corner.y()), kUnpainted);
        // The neighbours of the corners must be painted. Without these checks a button that
        // painted nothing at all would pass.
        QCOMPARE(Px(image, 1, 0), edge);
        QVERIFY(Px(image, 1, 13) != kUnpainted);
        QVERIFY(Px(image, 0, 1) != kUnpainted);
    }

    void opaqueBaseFace()
    {
        // The base face: frame gradient, a white ring, the client gradient.
        Fixture f(QSize(12, 12), false);
        // The pointer is not over the button, yet the colours equal those of the transparent hover
        // look at the same pixels.
        const QImage image = f.grab();
        QCOMPARE(Px(image, 0, 0), Rgb(192, 207, 232));
        QCOMPARE(Px(image, 1, 1), Rgb(255, 255, 255));
        QCOMPARE(Px(image, 10, 10), Rgb(255, 255, 255));
        QCOMPARE(Px(image, 2, 2), Rgb(224, 232, 246));
        QCOMPARE(Px(image, 6, 11), Rgb(173, 197, 232));
    }

    void captionRectangle_data()
    {
        QTest::addColumn<bool>("trans");
        QTest::addColumn<bool>("round");
        QTest::addColumn<int>("look");
        QTest::addColumn<GdiRect>("expected");
        // These must equal the size given to Fixture in captionRectangle, since the expected
        // rectangles are worked out from them.
        const int w = 40;
        const int h = 20;
        QTest::newRow("transparent normal") << true << false << int(Look::Normal) << GdiRect{0, 0, w, h};
        QTest::newRow("transparent hover") << true << false << int(Look::Hover) << GdiRect{1, 1, w - 1, h - 1};
        QTest::newRow("transparent hover round") << true << true << int(Look::Hover) << GdiRect{1, 1, w - 1, h - 1};
        // Round corners move the selected rectangle's top down by 1 and its bottom up by 2, so {0,
        // 0, 40, 20} becomes {0, 1, 40, 18}. The hover rectangle is the same with or without them.
        QTest::newRow("transparent selected round") << true << true << int(Look::Selected) << GdiRect{0, 1, w, h - 2};
        QTest::newRow("transparent selected") << true << false << int(Look::Selected) << GdiRect{0, 0, w, h};
        // Each opaque row is its transparent counterpart drawn in by one more pixel on every side:
        // normal goes from {0, 0, 40, 20} to {1, 1, 39, 19}, and hover from {1, 1, 39, 19} to {2,
        // 2, 38, 18}.
        QTest::newRow("opaque normal") << false << false << int(Look::Normal) << GdiRect{1, 1, w - 1, h - 1};
        QTest::newRow("opaque hover") << false << false << int(Look::Hover) << GdiRect{2, 2, w - 2, h - 2};
        QTest::newRow("opaque selected round") << false << true << int(Look::Selected) << GdiRect{1, 2, w - 1, h - 3};
        QTest::newRow("opaque selected") << false << false << int(Look::Selected) << GdiRect{1, 1, w - 1, h - 1};
    }
    void captionRectangle()
    {
        QFETCH(bool, trans);
        QFETCH(bool, round);
        QFETCH(int, look);
        QFETCH(GdiRect, expected);
        Fixture f(QSize(40, 20), trans);
        f.button->setRoundCorner(round);
        f.setLook(Look(look));
        // Starts at values that no row expects, so the comparison fails if the handler is never
        // called.
        GdiRect got{-1, -1, -1, -1};
        QColor pen;
        // The pen is read inside the handler to see what the button set on the painter before
        // handing it over.
        f.button->OnDrawText = [&](TExSpeedButton*, QPainter& canvas, bool, bool, bool, GdiRect r) {
            got = r;
            pen = canvas.pen().color();
        };
        f.grab();
        QCOMPARE(got, expected);
        // White under the selected look, the font colour under the others.
        QCOMPARE(pen, Look(look) == Look::Selected ? QColor(Qt::white) : QColor(77, 92, 108));
    }

    void captionIsCentred()
    {
        Fixture f(QSize(40, 20));
        f.button->setCaption(QStringLiteral("I"));
        const QImage image = f.grab();
        // Both start outside the image on the wrong side, so if no pixel is painted, right stays
        // below left and the first check fails.
        int left = 40, right = -1;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                if (Px(image, x, y) != kUnpainted) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        QVERIFY(right >= left);
        // The middle is a whole-number division: columns 18 to 21 give 39 / 2 = 19, which is 1
        // away from 20 and within the tolerance of 2.
        QVERIFY(qAbs((left + right) / 2 - 20) <= 2);
    }

    void onDrawReplacesEverything()
    {
        Fixture f(QSize(30, 16), false);
        f.button->setCaption(QStringLiteral("Caption"));
        // An opaque, hovered button with a caption would normally paint a face and text, so any of
        // it leaking past OnDraw would show.
        f.setLook(Look::Hover);
        int textCalls = 0;
        GdiRect drawRect;
        f.button->OnDrawText = [&](TExSpeedButton*, QPainter&, bool, bool, bool, GdiRect) { ++textCalls; };
        f.button->OnDraw = [&](TExSpeedButton*, QPainter&, bool, bool, bool, GdiRect r) { drawRect = r; };
        const QImage image = f.grab();
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 30; ++x) QCOMPARE(Px(image, x, y), kUnpainted);
        QCOMPARE(textCalls, 0);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(drawRect, (GdiRect{0, 0, 30, 16}));
    }

    // A button that Tab reaches shows that it has the focus, whether it
    // paints its own face or its owner draws it.
    void keyboardFocusShows_data()
    {
        QTest::addColumn<bool>("ownerDraws");
        QTest::newRow("own face") << false;
        QTest::newRow("face drawn by OnDraw") << true;
    }

    void keyboardFocusShows()
    {
        QFETCH(bool, ownerDraws);
        Fixture f(QSize(16, 16), false);
        // The handler draws nothing, so in this row a difference between the images can only come
        // from what the button adds itself for the focus.
        if (ownerDraws) f.button->OnDraw = [](TExSpeedButton*, QPainter&, bool, bool, bool, GdiRect) {};
        auto* before = new QPushButton(&f.window);
        before->move(50, 10);
        before->show();
        // The button is built with Qt::NoFocus, and Tab would pass over it without this.
        f.button->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(before, f.button);
        f.window.activateWindow();
        // A widget has the keyboard focus only while its window is active, so hasFocus below
        // depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        before->setFocus();
        const QImage unfocused = f.grab();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(f.button->hasFocus());
        QVERIFY(f.grab() != unfocused);
        // Taking the focus away takes the frame with it.
        before->setFocus();
        QCOMPARE(f.grab(), unfocused);
    }

    void disabledShowsNoCaption()
    {
        Fixture f(QSize(40, 20), false);
        f.button->setCaption(QStringLiteral("Caption"));
        int textCalls = 0;
        f.button->OnDrawText = [&](TExSpeedButton*, QPainter&, bool, bool, bool, GdiRect) { ++textCalls; };
        f.button->setEnabled(false);
        const QImage image = f.grab();
        QCOMPARE(textCalls, 0);
        // The middle of the 40 x 20 button shows the window colour, so a disabled button leaves
        // out its client gradient there as well as the caption.
        QCOMPARE(Px(image, 20, 10), kUnpainted);
    }

    void clickLatchesStatusDown()
    {
        Fixture f;
        bool downAtClick = false;
        // The flag is read while the signal is being sent, which proves that StatusDown is set
        // before OnClick and not after it.
        connect(f.button, &TExSpeedButton::OnClick, this, [&] { downAtClick = f.button->StatusDown(); });
        QSignalSpy clicks(f.button, &TExSpeedButton::OnClick);
        EnterCorner(f.button);
        QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks.count(), 1);
        QVERIFY(downAtClick);
        // The selected look stays after the pointer has gone ...
        Leave(f.button);
        QCOMPARE(Px(f.grab(), 0, 0), Rgb(117, 146, 184));
        bool reportedDown = false;
        // While a handler is set the button paints no face. It has to be removed before the last
        // pixel check, or that pixel would be unpainted whatever StatusDown said.
        f.button->OnDraw = [&](TExSpeedButton*, QPainter&, bool, bool, bool down, GdiRect) { reportedDown = down; };
        f.grab();
        QVERIFY(reportedDown);
        // ... until the owner clears it.
        f.button->OnDraw = nullptr;
        f.button->setStatusDown(false);
        QCOMPARE(Px(f.grab(), 0, 0), kUnpainted);
    }

    void pressedUnderPointerIsSelected()
    {
        Fixture f;
        EnterCorner(f.button);
        QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(f.button->MouseDown());
        QCOMPARE(Px(f.grab(), 0, 0), Rgb(117, 146, 184));
        // Holding the button down gives the selected look through MouseDown alone; the latch is
        // not yet set.
        QVERIFY(!f.button->StatusDown());
        QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!f.button->MouseDown());
    }

    void otherButtonsSetMouseDownButDoNotClick()
    {
        Fixture f;
        QSignalSpy clicks(f.button, &TExSpeedButton::OnClick);
        bool mouseDownSeen = false;
        f.button->OnDraw = [&](TExSpeedButton*, QPainter&, bool mouseDown, bool, bool, GdiRect) {
            mouseDownSeen = mouseDown;
        };
        // MouseDown follows the right button too, but its release neither sends OnClick nor
        // latches StatusDown.
        QTest::mousePress(f.button, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(f.button->MouseDown());
        f.grab();
        QVERIFY(mouseDownSeen);
        QTest::mouseRelease(f.button, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(!f.button->MouseDown());
        QCOMPARE(clicks.count(), 0);
        QVERIFY(!f.button->StatusDown());
    }

    void settersRepaint_data()
    {
        QTest::addColumn<int>("setter");
        QTest::addColumn<int>("paints");
        // The first number is an index into the setters array in settersRepaint, so the rows and
        // the array must keep the same order.
        QTest::newRow("colour to the same value") << 0 << 1;
        QTest::newRow("RoundCorner to the same value") << 1 << 1;
        QTest::newRow("Trans to the same value") << 2 << 1;
        QTest::newRow("Caption to the same value") << 3 << 1;
        // A new button already has StatusDown false, so setter 4 changes nothing and no paint is
        // expected. The other setters repaint even for an equal value.
        QTest::newRow("StatusDown to the same value") << 4 << 0;
        QTest::newRow("StatusDown changed") << 5 << 1;
    }
    void settersRepaint()
    {
        QFETCH(int, setter);
        QFETCH(int, paints);
        Fixture f;
        // A window not yet exposed does not paint, and its first paints could otherwise arrive in
        // the middle of counting.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        int count = 0;
        f.button->OnDraw = [&](TExSpeedButton*, QPainter&, bool, bool, bool, GdiRect) { ++count; };
        const std::function<void(TExSpeedButton*)> setters[] = {
            [](TExSpeedButton* b) { b->setClientColorTop(b->ClientColorTop()); },
            [](TExSpeedButton* b) { b->setRoundCorner(b->RoundCorner()); },
            [](TExSpeedButton* b) { b->setTrans(b->Trans()); },
            [](TExSpeedButton* b) { b->setCaption(b->Caption()); },
            [](TExSpeedButton* b) { b->setStatusDown(false); },
            [](TExSpeedButton* b) { b->setStatusDown(true); },
        };
        // Delivers paints still queued from showing the window, so that the count reset after it
        // starts clean.
        QCoreApplication::processEvents();
        count = 0;
        // A setter that merely scheduled a paint with update() would leave the count at 0 here; a
        // count of 1 means it painted before returning.
        setters[setter](f.button);
        // At once: no event loop between the setter and the count.
        QCOMPARE(count, paints);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output is included below, after
// the complete class.
TARVEX_TEST_MAIN(SpeedButtonTest)
#include "speedbutton_test.moc"
