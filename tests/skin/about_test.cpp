// SPDX-License-Identifier: MIT
// TFmAbout: texts and layout, the link, the close result, its background and
// moving it with any mouse button.
#include "qt_suite.h"
#include "events.h"
#include "pixels.h"
#include "skin/about.h"
#include "skin/fonts.h"
#include "skin/speedbutton.h"
#include "tarvex_config.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvex;
using tarvex::test::Enter;
using tarvex::test::Leave;
using tarvex::test::Drag;
using tarvex::test::Px;
using tarvex::test::Rgb;

// Stands in for the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Filled in call order, so comparing the whole list checks both the address and that it was
    // opened exactly once.
    QList<QUrl> opened;

public slots:
    // setUrlHandler is given this slot as the string "open" and reaches it through the
    // meta-object. A new name or parameter type here would still compile and fail only at run
    // time.
    void open(const QUrl& url) { opened << url; }
};

namespace {

// The about box's parts, found as UI automation finds them: by name.
QLabel* Label(const TFmAbout& about, const char* name)
{
    // findChild searches the whole child tree and returns null when no QLabel has that name, so a
    // renamed label shows up at the assert and not at some later use.
    auto* label = about.findChild<QLabel*>(QLatin1String(name));
    Q_ASSERT(label);
    return label;
}

TExSpeedButton* CloseButton(const TFmAbout& about)
{
    auto* button = about.findChild<TExSpeedButton*>(QStringLiteral("btnClose"));
    Q_ASSERT(button);
    return button;
}

}  // namespace

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test function, so the boxes below are built after
    // RegisterFonts.
    void initTestCase() { RegisterFonts(); }

    void textsAndLayout()
    {
        // Declared before the box on purpose. Locals are destroyed in reverse order, so the box
        // leaves its parent first; the other way round the parent would delete a child that lives
        // on the stack.
        QWidget owner;
        TFmAbout about(&owner);
        QCOMPARE(Label(about, "lblCap")->text(), QStringLiteral("About Tarvex 2.0"));
        QCOMPARE(about.windowTitle(), QStringLiteral("Tarvex"));
        QCOMPARE(about.size(), QSize(370, 139));
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(Label(about, "lblCap")->pos(), QPoint(14, 6));
        QCOMPARE(CloseButton(about)->geometry(), QRect(345, 8, 12, 12));
        QVERIFY(CloseButton(about)->Trans());
        QCOMPARE(Label(about, "img1")->geometry(), QRect(4, 38, 55, 55));
        QCOMPARE(Label(about, "lbl1")->geometry(), QRect(72, 116, 214, 14));
        QVERIFY(!Label(about, "lbl1")->text().isEmpty());
        QCOMPARE(Label(about, "lbl1")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(Label(about, "lbl1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(Label(about, "lblCap")->palette().color(QPalette::WindowText), QColor(102, 118, 99));
        QCOMPARE(Label(about, "lbl1")->font().pixelSize(), 12);
    }

    void linkUnderlinesUnderPointer()
    {
        TFmAbout about(nullptr);
        QVERIFY(!Label(about, "lbl1")->font().underline());
        Enter(Label(about, "lbl1"));
        QVERIFY(Label(about, "lbl1")->font().underline());
        Leave(Label(about, "lbl1"));
        QVERIFY(!Label(about, "lbl1")->font().underline());
    }

    void linkOpensHomePageAndBoxStays()
    {
        UrlCatcher catcher;
        const QUrl home(QStringLiteral(TARVEX_HOMEPAGE));
        // The handler holds for the whole application and for this scheme. It has to be in place
        // before the click, or the address would go to the desktop.
        QDesktopServices::setUrlHandler(home.scheme(), &catcher, "open");
        TFmAbout about(nullptr);
        about.show();
        const QPoint start = about.pos();
        // (10, 7) lies inside the link's 214 by 14 area, halfway down.
        QTest::mouseClick(Label(about, "lbl1"), Qt::LeftButton, {}, QPoint(10, 7));
        // Removed before the checks, because a failing QCOMPARE returns from the function at once
        // and would skip anything placed after it.
        QDesktopServices::unsetUrlHandler(home.scheme());
        QCOMPARE(catcher.opened, QList<QUrl>{home});
        QVERIFY(about.isVisible());
        // The background moves the box on a left press, but a click on the link must not.
        QCOMPARE(about.pos(), start);
    }

    void closeButtonEndsWithCancel()
    {
        TFmAbout about(nullptr);
        QSignalSpy finished(&about, &QDialog::finished);
        // open() shows the dialog modally and returns, so the test can go on to click; exec()
        // would block here.
        about.open();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::mouseClick(CloseButton(about), Qt::LeftButton, {}, QPoint(6, 6));
        QCOMPARE(finished.count(), 1);
        // The first argument of finished is the dialog's result code.
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        QVERIFY(!about.isVisible());
    }

    void modalDisplayEndsWithCancel()
    {
        QWidget owner;
        owner.show();
        TFmAbout about(&owner);
        // Clicked from inside the modal loop, as soon as it runs.
        QMetaObject::invokeMethod(
            &about, [&about] { QTest::mouseClick(CloseButton(about), Qt::LeftButton, {}, QPoint(6, 6)); },
            Qt::QueuedConnection);
        // exec() runs the event loop that delivers the queued click, and returns once the dialog
        // has ended. A direct call would have clicked before the loop existed.
        QCOMPARE(about.exec(), int(QDialog::Rejected));
    }

    void backgroundHasOuterRingOnly()
    {
        TFmAbout about(nullptr);
        // grab() renders the box and its child widgets without showing it.
        const QImage shown = about.grab().toImage();
        QCOMPARE(Px(shown, 200, 0), Rgb(112, 161, 186));
        QCOMPARE(Px(shown, 0, 70), Rgb(112, 161, 186));
        QCOMPARE(Px(shown, 200, 5), Rgb(202, 227, 248));
        // Column 1 has the same colour as column 200 in this row, which rules out a white inner
        // ring at the side.
        QCOMPARE(Px(shown, 1, 5), Rgb(202, 227, 248));
        // Row 137 is the one just inside the bottom ring of a box 139 high. An inner ring would
        // make it 255, 255, 255.
        QCOMPARE(Px(shown, 200, 137), Rgb(254, 254, 255));
        // The picture's key colour, its lower-left pixel, lets the background through.
        QCOMPARE(Px(shown, 4, 38 + 54), Px(about.background(), 4, 38 + 54));
        // The centre of the 55 by 55 picture differs from the background, so the previous check
        // cannot pass merely because no picture was painted.
        QVERIFY(Px(shown, 4 + 27, 38 + 27) != Px(about.background(), 4 + 27, 38 + 27));
    }

    void anyButtonMovesTheBox_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("button");
        QTest::newRow("left on the background") << QStringLiteral("window") << int(Qt::LeftButton);
        QTest::newRow("right on the background") << QStringLiteral("window") << int(Qt::RightButton);
        QTest::newRow("right on the title") << QStringLiteral("lblCap") << int(Qt::RightButton);
        QTest::newRow("middle on the picture") << QStringLiteral("img1") << int(Qt::MiddleButton);
    }
    void anyButtonMovesTheBox()
    {
        QFETCH(QString, where);
        QFETCH(int, button);
        TFmAbout about(nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QWidget* target = where == QStringLiteral("lblCap") ? static_cast<QWidget*>(Label(about, "lblCap"))
                          : where == QStringLiteral("img1") ? static_cast<QWidget*>(Label(about, "img1"))
                                                            : static_cast<QWidget*>(&about);
        const QPoint local = target == &about ? QPoint(200, 60) : QPoint(3, 3);
        const QPoint start = about.pos();
        // The two parts of the offset differ in size and sign, so swapped axes or a lost sign
        // would show in the final position.
        Drag(target, Qt::MouseButton(button), local, QPoint(-25, 15));
        QCOMPARE(about.pos(), start + QPoint(-25, 15));
    }

    void everyControlIsHooked()
    {
        TFmAbout about(nullptr);
        QList<QWidget*> hooked;
        for (TSkinedObj* skin : about.skins()) hooked << skin->control();
        // List equality checks the order and the number of hooks too, so hooking another control
        // or changing the order means changing this list.
        QCOMPARE(hooked, (QList<QWidget*>{Label(about, "lblCap"), CloseButton(about), Label(about, "img1"),
                                          Label(about, "lbl1"), Label(about, "lblKeys")}));
    }
};

// The classes above carry Q_OBJECT in a .cpp file, so their moc output has to be included here,
// after the definitions.
TARVEX_TEST_MAIN(AboutTest)
#include "about_test.moc"
