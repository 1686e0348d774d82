// SPDX-License-Identifier: MIT
// BuildBackground: the three bands with their shared and clipped rows, the
// frame rings, and the bitmap kept in place across rebuilds.
#include "qt_suite.h"
#include "pixels.h"
#include "skin/background.h"

#include <QPainter>
#include <QtTest>

using namespace tarvex;
using tarvex::test::Px;
using tarvex::test::Rgb;
using tarvex::test::kWhite;

// Checks the bitmap that BuildBackground fills pixel by pixel, and the painting of it through
// FormPaint on a small test window. Three of the tests come in pairs: a _data function fills a
// table of sizes, coordinates and expected colours, and Qt Test runs the slot of the same name
// once for each row, where QFETCH reads the columns back. The band limits depend on the height
// alone, so the expected rows follow from it. FrameRings is declared as a metatype so that a table
// column can hold it.
Q_DECLARE_METATYPE(tarvex::FrameRings)

namespace {

// The rings lie over the bands, so this colour replaces the band colour in the first and last row
// and column.
const QString kOuter = Rgb(112, 161, 186);
const QString kBand2Start = Rgb(234, 243, 251);
const QString kBand3Start = Rgb(218, 232, 247);

// A window that shows its background the way the skinned windows do.
struct Form : QWidget {
    QImage FBackground;
    // Reads the bitmap at paint time, so a rebuild shows at the next paint. The bitmap may be null
    // by then, as in degenerateSizes.
    void paintEvent(QPaintEvent*) override { FormPaint(this, FBackground); }
};

}  // namespace

class BackgroundTest : public QObject {
    Q_OBJECT

private slots:
    // Height 561 gives a = nearest(40.07) = 40 and b = 40 + nearest(56.1) = 96, so band 3 starts
    // at row 97. Height 139 gives a = nearest(9.93) = 10 and b = 10 + nearest(13.9) = 24, so it
    // starts at row 25.
    void pixels_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<FrameRings>("rings");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("colour");
        const QSize main(419, 561);
        const auto both = FrameRings::OuterAndInner;
        QTest::newRow("main: row 2, band 1") << main << both << 10 << 2 << Rgb(179, 214, 245);
        QTest::newRow("main: row 40 shared by bands 1 and 2") << main << both << 10 << 40 << kBand2Start;
        // Step 3 of 57 from band 2's start towards band 3's: red 234 - 16 * 3 / 57 = 233.16, green
        // 243 - 11 * 3 / 57 = 242.42, blue 251 - 4 * 3 / 57 = 250.79, each to the nearest.
        QTest::newRow("main: row 43, band 2") << main << both << 200 << 43 << Rgb(233, 242, 251);
        QTest::newRow("main: row 97 starts band 3") << main << both << 200 << 97 << kBand3Start;
        QTest::newRow("main: top row, outer ring") << main << both << 200 << 0 << kOuter;
        QTest::newRow("main: bottom row, outer ring") << main << both << 200 << 560 << kOuter;
        QTest::newRow("main: left column, outer ring") << main << both << 0 << 300 << kOuter;
        QTest::newRow("main: right column, outer ring") << main << both << 418 << 300 << kOuter;
        QTest::newRow("main: row 1, inner ring") << main << both << 200 << 1 << kWhite;
        QTest::newRow("main: row 559, inner ring") << main << both << 200 << 559 << kWhite;
        QTest::newRow("main: column 1, inner ring") << main << both << 1 << 300 << kWhite;
        QTest::newRow("main: column 417, inner ring") << main << both << 417 << 300 << kWhite;
        QTest::newRow("main: corner of the inner ring") << main << both << 417 << 559 << kWhite;

        const QSize about(370, 139);
        const auto outer = FrameRings::Outer;
        QTest::newRow("about: row 5") << about << outer << 10 << 5 << Rgb(202, 227, 248);
        QTest::newRow("about: row 10") << about << outer << 10 << 10 << Rgb(234, 243, 251);
        QTest::newRow("about: row 24") << about << outer << 10 << 24 << Rgb(219, 233, 247);
        QTest::newRow("about: row 25") << about << outer << 10 << 25 << Rgb(218, 232, 247);
        QTest::newRow("about: row 137") << about << outer << 10 << 137 << Rgb(254, 254, 255);
        QTest::newRow("about: row 0, outer ring") << about << outer << 10 << 0 << kOuter;
        QTest::newRow("about: row 138, outer ring") << about << outer << 10 << 138 << kOuter;
        QTest::newRow("about: column 0, outer ring") << about << outer << 0 << 5 << kOuter;
        QTest::newRow("about: column 369, outer ring") << about << outer << 369 << 5 << kOuter;
        // No inner ring: the second ring keeps the band colours.
        QTest::newRow("about: column 1 keeps band 1") << about << outer << 1 << 5 << Rgb(202, 227, 248);
        QTest::newRow("about: row 1 keeps band 1") << about << outer << 10 << 1 << Rgb(181, 216, 246);
        QTest::newRow("about: row 137 at column 1") << about << outer << 1 << 137 << Rgb(254, 254, 255);
    }
    void pixels()
    {
        QFETCH(QSize, size);
        QFETCH(FrameRings, rings);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, colour);
        QImage bitmap;
        BuildBackground(bitmap, size, rings);
        QCOMPARE(bitmap.size(), size);
        // This format has no alpha channel, so Px gives a colour for any pixel inside the image
        // and cannot answer "none".
        QCOMPARE(bitmap.format(), QImage::Format_RGB32);
        QCOMPARE(Px(bitmap, x, y), colour);
    }

    // a = nearest(H / 14) and b = a + nearest(H / 10), halves to even: row a
    // holds band 2's start exactly (band 1 stops short of it), row b + 1 band
    // 3's start (band 2 stops short of it).
    void bandLimits_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("rowB");  // band 2's last row, k = b - a of b - a + 1
        // Here k = 28 of 29: red 234 - 16 * 28 / 29 = 218.55 goes to 219, green 232.38 to 232,
        // blue 247.14 to 247.
        QTest::newRow("collapsed 278") << 278 << 20 << 48 << Rgb(219, 232, 247);
        QTest::newRow("expanded 588") << 588 << 42 << 101 << Rgb(218, 232, 247);
        QTest::newRow("35: 2.5 to 2 and 3.5 to 4") << 35 << 2 << 6 << Rgb(221, 234, 248);
        QTest::newRow("21: 1.5 to 2 and 2.1 to 2") << 21 << 2 << 4 << Rgb(223, 236, 248);
        // Green: 243 - 5.5 goes to 237.
        QTest::newRow("7: 0.5 to 0 and 0.7 to 1") << 7 << 0 << 1 << Rgb(226, 237, 249);
    }
    void bandLimits()
    {
        QFETCH(int, height);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, rowB);
        QImage bitmap;
        // The outer ring alone, because an inner one would cover row 1, which is row a - 1 at
        // height 21 and row b at height 7.
        BuildBackground(bitmap, QSize(40, height), FrameRings::Outer);
        const int x = 5;
        // Height 7 gives a = 0. Row 0 then shows the outer ring and there is no row above it, so
        // band 2's start cannot be looked for.
        if (a > 0) {
            QCOMPARE(Px(bitmap, x, a), kBand2Start);
            QVERIFY(Px(bitmap, x, a - 1) != kBand2Start);
        }
        QCOMPARE(Px(bitmap, x, b), rowB);
        QCOMPARE(Px(bitmap, x, b + 1), kBand3Start);
    }

    void rebuildKeepsTheSameBitmap()
    {
        QImage bitmap;
        const QImage* held = &bitmap;  // what a skin hook keeps
        BuildBackground(bitmap, QSize(419, 561), FrameRings::OuterAndInner);
        // Shrinking must move everything with the new height: a becomes 20, the outer ring goes to
        // row 277 and the inner one to row 276.
        BuildBackground(bitmap, QSize(419, 278), FrameRings::OuterAndInner);
        QCOMPARE(held->size(), QSize(419, 278));
        QCOMPARE(Px(*held, 10, 20), kBand2Start);
        QCOMPARE(Px(*held, 10, 277), kOuter);
        QCOMPARE(Px(*held, 10, 276), kWhite);
        // Growing past the first height puts band 2's start at row 42 and the outer ring at row
        // 587.
        BuildBackground(bitmap, QSize(419, 588), FrameRings::OuterAndInner);
        QCOMPARE(Px(*held, 10, 42), kBand2Start);
        QCOMPARE(Px(*held, 10, 587), kOuter);
    }

    void degenerateSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("height 0") << QSize(419, 0);
        QTest::newRow("width 0") << QSize(0, 561);
        QTest::newRow("negative") << QSize(-5, -5);
        QTest::newRow("one pixel") << QSize(1, 1);
        QTest::newRow("two by two") << QSize(2, 2);
    }
    void degenerateSizes()
    {
        QFETCH(QSize, size);
        Form form;
        form.resize(10, 10);
        // A real bitmap comes first, so an empty size has to clear it and not merely leave a null
        // image null.
        BuildBackground(form.FBackground, QSize(40, 40), FrameRings::OuterAndInner);
        BuildBackground(form.FBackground, size, FrameRings::OuterAndInner);
        // QSize::isEmpty holds when either side is zero or less, so the first three rows expect a
        // null image. The one-pixel and two-by-two sizes must still give a bitmap, though they
        // have no room for an inner ring.
        QCOMPARE(form.FBackground.isNull(), size.isEmpty());
        // Grabbing runs paintEvent although the form is never shown, so FormPaint meets the null
        // and the tiny bitmaps too.
        form.grab();
    }

    void formPaintDrawsAtOrigin()
    {
        Form form;
        form.resize(370, 139);
        BuildBackground(form.FBackground, form.size(), FrameRings::Outer);
        const QImage shown = form.grab().toImage();
        // Two opposite corners on the ring, row 5 in band 1 and row 100 in band 3: a shifted or
        // scaled copy would miss at least the corners.
        for (const QPoint p : {QPoint(0, 0), QPoint(10, 5), QPoint(369, 138), QPoint(100, 100)})
            QCOMPARE(Px(shown, p.x(), p.y()), Px(form.FBackground, p.x(), p.y()));
    }
};

// The test class is defined in a .cpp file, so the moc output for its Q_OBJECT has to be included
// after it.
TARVEX_TEST_MAIN(BackgroundTest)
#include "background_test.moc"
