// SPDX-License-Identifier: MIT
// The drawing rules every skinned painter shares: rounding, end points,
// outlines and gradients.
#include "qt_suite.h"
#include "pixels.h"
#include "skin/paint.h"

#include <QPainter>
#include <QtTest>

using namespace tarvex;
using tarvex::test::Px;
using tarvex::test::Rgb;

namespace {

// A new QImage holds undefined pixels. Painted() counts whatever is not fully transparent, so the
// fill has to come first.
QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The painted pixels of image as "x,y" texts, row by row.
QStringList Painted(const QImage& image)
{
    // The order is by row, then by column, whatever order the pixels were drawn in. The expected
    // lists have to be written that way.
    QStringList points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) points << QStringLiteral("%1,%2").arg(x).arg(y);
    return points;
}

}  // namespace

class PaintTest : public QObject {
    Q_OBJECT

private slots:
    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("2.5 goes down to even") << 2.5 << 2;
        QTest::newRow("3.5 goes up to even") << 3.5 << 4;
        QTest::newRow("0.5 goes to 0") << 0.5 << 0;
        QTest::newRow("-2.5 goes to -2") << -2.5 << -2;
        QTest::newRow("-1.5 goes to -2") << -1.5 << -2;
        QTest::newRow("below a half rounds down") << 2.4999 << 2;
        // 139 / 14 = 9.93, an ordinary case well away from a half.
        QTest::newRow("above a half rounds up") << 139 / 14.0 << 10;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(RoundHalfEven(value), expected);
    }

    void colours()
    {
        // Red is the low byte.
        QCOMPARE(ToQColor(12231024), QColor(112, 161, 186));
        // 12231024 = 186 * 65536 + 161 * 256 + 112, so blue sits in the high byte and the
        // conversion back must give the same number.
        QCOMPARE(FromQColor(QColor(112, 161, 186)), TColor(12231024));
    }

    void lineLeavesEndPoint_data()
    {
        // Four numbers: start x, start y, end x, end y.
        QTest::addColumn<QList<int>>("line");
        QTest::addColumn<QStringList>("painted");
        QTest::newRow("rightwards") << QList<int>{1, 2, 5, 2} << QStringList{"1,2", "2,2", "3,2", "4,2"};
        QTest::newRow("leftwards") << QList<int>{5, 2, 1, 2} << QStringList{"2,2", "3,2", "4,2", "5,2"};
        QTest::newRow("downwards") << QList<int>{3, 0, 3, 3} << QStringList{"3,0", "3,1", "3,2"};
        QTest::newRow("upwards") << QList<int>{3, 3, 3, 0} << QStringList{"3,1", "3,2", "3,3"};
        QTest::newRow("diagonal") << QList<int>{0, 0, 3, 3} << QStringList{"0,0", "1,1", "2,2"};
        // Drawn from (1, 4) up to, but not including, (4, 1). The list begins with the last pixel
        // drawn because it lies in the highest row.
        QTest::newRow("rising diagonal") << QList<int>{1, 4, 4, 1} << QStringList{"3,2", "2,3", "1,4"};
        QTest::newRow("zero length") << QList<int>{2, 2, 2, 2} << QStringList{};
    }
    void lineLeavesEndPoint()
    {
        QFETCH(QList<int>, line);
        QFETCH(QStringList, painted);
        QImage image = Blank(6, 6);
        QPainter p(&image);
        p.setPen(Qt::black);
        LineTo(p, line[0], line[1], line[2], line[3]);
        // Painting has to be finished before the image is read.
        p.end();
        QCOMPARE(Painted(image), painted);
    }

    void rectOutlineCoversLeftToRightMinusOne()
    {
        QImage image = Blank(6, 6);
        QPainter p(&image);
        p.setPen(Qt::black);
        RectOutline(p, GdiRect{1, 1, 4, 5});
        p.end();
        // Right 4 and bottom 5 are exclusive, so the outline runs along columns 1 and 3 and rows 1
        // and 4. The inner pixels (2,2) and (2,3) stay empty.
        QCOMPARE(Painted(image), (QStringList{"1,1", "2,1", "3,1", "1,2", "3,2", "1,3", "3,3", "1,4", "2,4", "3,4"}));
    }

    void gradientPaintsBottomRowToo()
    {
        // Rows 1 to 4 inclusive from black to (40, 80, 120): steps of a quarter.
        QImage image = Blank(4, 6);
        QPainter p(&image);
        // 0x785028 is blue 120, green 80, red 40. The right edge 3 is exclusive but the bottom row
        // 4 is painted, unlike in RectOutline.
        const TColor last = FillGradient(p, GdiRect{1, 1, 3, 4}, 0, 0x785028);
        p.end();
        QCOMPARE(Px(image, 1, 0), QStringLiteral("none"));
        QCOMPARE(Px(image, 1, 1), Rgb(0, 0, 0));
        QCOMPARE(Px(image, 2, 2), Rgb(10, 20, 30));
        QCOMPARE(Px(image, 1, 4), Rgb(30, 60, 90));
        QCOMPARE(Px(image, 3, 4), QStringLiteral("none"));
        QCOMPARE(Px(image, 1, 5), QStringLiteral("none"));
        // The result is the colour of the last painted row, three quarters of the way: (30, 60,
        // 90). The end colour itself is not reached.
        QCOMPARE(last, TColor(0x5A3C1E));
    }

    void gradientHalvesGoToEvenAndCapAt255()
    {
        // 5 over 2 rows is 2.5 a row: row 1 gets 2, not 3.
        QCOMPARE(GradientRow(0, 5, 2, 1), TColor(2));
        // 7 over 2 rows is 3.5 a row: row 1 gets 4.
        QCOMPARE(GradientRow(0, 7, 2, 1), TColor(4));
        // Equal start and end give a step of zero, so red stays at 255 and does not spill into the
        // next byte.
        QCOMPARE(GradientRow(0x0000FF, 0x0000FF, 3, 2), TColor(0x0000FF));
    }

    void emptyGradientPaintsNothing()
    {
        QImage image = Blank(4, 4);
        QPainter p(&image);
        // The bottom row counts, so a bottom one above the top is what makes zero rows. The start
        // colour comes back unchanged.
        QCOMPARE(FillGradient(p, GdiRect{0, 3, 4, 2}, 0x123456, 0), TColor(0x123456));
        p.end();
        QVERIFY(Painted(image).isEmpty());
    }
};

TARVEX_TEST_MAIN(PaintTest)
#include "paint_test.moc"
