// SPDX-License-Identifier: MIT
// TExPaintPanel: a plain coloured panel, and the owner's drawing once per
// paint between the panel's own painting and its children.
#include "qt_suite.h"
#include "pixels.h"
#include "skin/paintpanel.h"

#include <QPainter>
#include <QtTest>

using namespace tarvex;
using tarvex::test::Px;
using tarvex::test::Rgb;

class PaintPanelTest : public QObject {
    Q_OBJECT

private slots:
    void plainPanelShowsItsColourOnly()
    {
        TExPaintPanel panel;
        panel.resize(30, 20);
        // 16763080 = 255 * 65536 + 200 * 256 + 200, which is red 200, green 200, blue 255.
        panel.setColor(TColor(16763080));
        const QImage image = panel.grab().toImage();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) QCOMPARE(Px(image, x, y), Rgb(200, 200, 255));
    }

    void onPaintOncePerPaint()
    {
        TExPaintPanel panel;
        panel.resize(30, 20);
        int calls = 0;
        TExPaintPanel* sender = nullptr;
        bool hadCanvas = false;
        // Canvas() is read inside the callback because the painter is there just for the duration
        // of the paint; the last check expects null afterwards.
        panel.OnPaint = [&](TExPaintPanel* s) {
            ++calls;
            sender = s;
            hadCanvas = s->Canvas() != nullptr && s->Canvas()->isActive();
        };
        panel.grab();
        // One grab is one paint, so a second call within it would already fail here.
        QCOMPARE(calls, 1);
        panel.grab();
        QCOMPARE(calls, 2);
        QCOMPARE(sender, &panel);
        QVERIFY(hadCanvas);
        QCOMPARE(panel.Canvas(), nullptr);
    }

    void drawingLiesBetweenPanelAndChildren()
    {
        TExPaintPanel panel;
        panel.resize(30, 20);
        panel.setColor(TColor(16763080));
        auto* child = new QWidget(&panel);
        child->setGeometry(10, 5, 5, 5);
        // Without this the child would not fill itself with its palette colour, and the drawing
        // beneath would show through.
        child->setAutoFillBackground(true);
        QPalette p = child->palette();
        p.setColor(QPalette::Window, QColor(0, 128, 0));
        child->setPalette(p);
        // The rectangle covers the child and leaves columns 20 to 29 free. The three points below
        // therefore hit the drawing, the child above it and the bare panel.
        panel.OnPaint = [](TExPaintPanel* s) { s->Canvas()->fillRect(QRect(0, 0, 20, 20), QColor(255, 0, 0)); };
        const QImage image = panel.grab().toImage();
        QCOMPARE(Px(image, 2, 2), Rgb(255, 0, 0));
        QCOMPARE(Px(image, 12, 7), Rgb(0, 128, 0));
        QCOMPARE(Px(image, 25, 2), Rgb(200, 200, 255));
    }
};

TARVEX_TEST_MAIN(PaintPanelTest)
#include "paintpanel_test.moc"
