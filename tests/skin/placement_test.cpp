// SPDX-License-Identifier: MIT
// Placing skinned windows: centred over a rectangle, and kept on the screen
// with the title row and the close button in reach.
#include "qt_suite.h"
#include "skin/placement.h"

#include <QtTest>

using namespace tarvex;

// Runs CentredOver and KeptOnScreen over tables of rectangles and compares the top left corner
// they return. Qt Test pairs a _data slot with the slot of the same name and runs that slot once
// per row. QFETCH finds its value by column name and type, so both must match in the two slots. No
// state is kept between rows.
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void centredOver_data();
    void centredOver();
    void keptOnScreen_data();
    void keptOnScreen();
};

void PlacementTest::centredOver_data()
{
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("even differences") << QRect(0, 0, 800, 600) << QSize(400, 200) << QPoint(200, 200);
    // Across, (419 - 370) / 2 = 24.5 drops to 24 and 10 + 24 = 34; down, 422 / 2 = 211 is exact
    // and 20 + 211 = 231.
    QTest::newRow("odd differences round toward the top left") << QRect(10, 20, 419, 561) << QSize(370, 139)
                                                                 << QPoint(34, 231);
    // The height difference is negative: (540 - 561) / 2 = -10.5 becomes -10, so halves are cut
    // toward zero, not down to -11.
    QTest::newRow("larger than the rectangle") << QRect(0, 0, 960, 540) << QSize(419, 561) << QPoint(270, -10);
}

void PlacementTest::centredOver()
{
    QFETCH(QRect, over);
    QFETCH(QSize, size);
    QFETCH(QPoint, at);
    QCOMPARE(CentredOver(over, size), at);
}

void PlacementTest::keptOnScreen_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("at");
    const QRect screen(0, 0, 1920, 1080);
    QTest::newRow("inside: unchanged") << QRect(100, 100, 419, 561) << screen << QPoint(100, 100);
    QTest::newRow("above the top") << QRect(100, -22, 419, 561) << screen << QPoint(100, 0);
    QTest::newRow("past the left") << QRect(-50, 100, 419, 561) << screen << QPoint(0, 100);
    // The right edges meet: 1920 - 419 = 1501. The next row does the same for the bottom, 1080 -
    // 561 = 519.
    QTest::newRow("past the right") << QRect(1700, 100, 419, 561) << screen << QPoint(1501, 100);
    QTest::newRow("past the bottom") << QRect(100, 900, 419, 561) << screen << QPoint(100, 519);
    QTest::newRow("a panel at the top") << QRect(100, 10, 419, 561) << QRect(0, 32, 1920, 1048) << QPoint(100, 32);
    QTest::newRow("second screen to the left") << QRect(-2000, 50, 419, 561) << QRect(-1920, 0, 1920, 1080)
                                               << QPoint(-1920, 50);
    // At twice the scale a 1920 x 1080 screen with a 44-pixel panel offers
    // 960 x 518: the window is taller, and its top row stays on screen.
    QTest::newRow("taller than the screen: top row shown") << QRect(270, -22, 419, 561) << QRect(0, 0, 960, 518)
                                                           << QPoint(270, 0);
    // Lining up the bottom edges would give 22 + 518 - 561 = -21; the top edge wins, so y is 22.
    QTest::newRow("taller, below a panel") << QRect(270, -22, 419, 561) << QRect(0, 22, 960, 518) << QPoint(270, 22);
    // Here the right edge wins, 384 - 419 = -35, and the left part of the window goes off screen.
    QTest::newRow("wider than the screen: close button shown") << QRect(0, 0, 419, 561) << QRect(0, 0, 384, 1080)
                                                               << QPoint(-35, 0);
    // An empty rectangle stands for no screen; it must not pull the corner to (0, 0).
    QTest::newRow("no screen: unchanged") << QRect(-5, -5, 419, 561) << QRect() << QPoint(-5, -5);
}

void PlacementTest::keptOnScreen()
{
    QFETCH(QRect, window);
    QFETCH(QRect, available);
    QFETCH(QPoint, at);
    QCOMPARE(KeptOnScreen(window, available), at);
}

TARVEX_TEST_MAIN(PlacementTest)
#include "placement_test.moc"
