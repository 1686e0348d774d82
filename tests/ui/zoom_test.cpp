// SPDX-License-Identifier: MIT
// Zoom: the levels and their ends, the keys and the wheel with Ctrl held,
// the expression's and the working's text (and the marks over the working)
// scaling together while the window keeps its size, and the level kept
// across runs, whatever the settings file holds.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWheelEvent>

#include "qt_suite.h"
#include "ui/windowsettings.h"
#include "ui/zoom.h"
#include "windowtest.h"

using namespace tarvex;
using namespace tarvex::test;

class ZoomTest : public QObject, public WindowParts {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { w.reset(); }

    void levels_data();
    void levels();
    void keysZoomBothPanesWithinTheLimits_data();
    void keysZoomBothPanesWithinTheLimits();
    void wheelWithCtrlZoomsOverEitherPane_data();
    void wheelWithCtrlZoomsOverEitherPane();
    void marksScaleWithTheText();
    void levelIsKeptAcrossRuns();
    void storedLevelIsReadSafely_data();
    void storedLevelIsReadSafely();

private:
    void Start();
    int MemoPixels() const { return mmo()->font().pixelSize(); }
    int WorkingPixels() const { return mmoRet()->font().pixelSize(); }
    QString SettingsPath() const { return FDir.filePath(QStringLiteral("config/tarvex/settings.conf")); }

    QTemporaryDir FDir;
};

void ZoomTest::initTestCase()
{
    QVERIFY(FDir.isValid());
    PrepareWindowTests(FDir);
}

void ZoomTest::init()
{
    QDir(FDir.filePath(QStringLiteral("config"))).removeRecursively();
    Start();
}

void ZoomTest::Start()
{
    w = std::make_unique<TFmTarvex>();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void ZoomTest::levels_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("larger");
    QTest::addColumn<int>("smaller");
    QTest::addColumn<int>("nearest");
    QTest::newRow("designed") << 100 << 110 << 90 << 100;
    QTest::newRow("largest stays") << 400 << 400 << 300 << 400;
    QTest::newRow("smallest stays") << 50 << 67 << 50 << 50;
    // A value between two levels (written by hand) goes to the next level
    // its way, and reads as the nearest.
    QTest::newRow("between levels") << 120 << 125 << 110 << 125;
    QTest::newRow("far above") << 100000 << 400 << 400 << 400;
    QTest::newRow("below nothing") << -5 << 50 << 50 << 50;
    QTest::newRow("largest int") << INT_MAX << 400 << 400 << 400;
    QTest::newRow("smallest int") << INT_MIN << 50 << 50 << 50;
}

void ZoomTest::levels()
{
    QFETCH(int, from);
    QFETCH(int, larger);
    QFETCH(int, smaller);
    QFETCH(int, nearest);
    QCOMPARE(TZoom::Larger(from), larger);
    QCOMPARE(TZoom::Smaller(from), smaller);
    QCOMPARE(TZoom::Nearest(from), nearest);
}

void ZoomTest::keysZoomBothPanesWithinTheLimits_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("pixels");  // the 12-pixel face at the level reached
    QTest::newRow("Ctrl+plus once") << int(Qt::Key_Plus) << 1 << 13;
    QTest::newRow("Ctrl+= once") << int(Qt::Key_Equal) << 1 << 13;
    QTest::newRow("Ctrl+plus to 200 %") << int(Qt::Key_Plus) << 5 << 24;
    QTest::newRow("Ctrl+plus past 400 %") << int(Qt::Key_Plus) << 20 << 48;
    QTest::newRow("Ctrl+minus once") << int(Qt::Key_Minus) << 1 << 11;
    QTest::newRow("Ctrl+minus past 50 %") << int(Qt::Key_Minus) << 20 << 6;
}

// From the expression, where the keys would otherwise type; the window
// keeps its size and the expression its text.
void ZoomTest::keysZoomBothPanesWithinTheLimits()
{
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, pixels);
    QCOMPARE(MemoPixels(), 12);
    QCOMPARE(WorkingPixels(), 12);
    const QSize size = w->size();
    QTest::mouseClick(mmo()->viewport(), Qt::LeftButton);
    QTest::keyClicks(mmo(), QStringLiteral("1+2"));
    for (int i = 0; i < presses; ++i) QTest::keyClick(mmo(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(MemoPixels(), pixels);
    QCOMPARE(WorkingPixels(), pixels);
    QCOMPARE(w->size(), size);
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("1+2"));
    QTest::keyClick(mmo(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(MemoPixels(), 12);
    QCOMPARE(WorkingPixels(), 12);
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("1+2"));
}

void ZoomTest::wheelWithCtrlZoomsOverEitherPane_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("pixels");
    QTest::newRow("working, a notch up") << "mmoRet" << 120 << 13;
    QTest::newRow("working, two notches down") << "mmoRet" << -240 << 10;  // 80 % of 12, rounded
    QTest::newRow("expression, a notch up") << "mmo" << 120 << 13;
    // A touchpad's small turns add up to a step.
    QTest::newRow("expression, half a notch") << "mmo" << 60 << 12;
}

void ZoomTest::wheelWithCtrlZoomsOverEitherPane()
{
    QFETCH(QString, pane);
    QFETCH(int, delta);
    QFETCH(int, pixels);
    auto* area = Find<QAbstractScrollArea>(w.get(), qPrintable(pane));
    QWidget* viewport = area->viewport();
    const QPointF at(10, 10);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    QCOMPARE(MemoPixels(), pixels);
    QCOMPARE(WorkingPixels(), pixels);
}

// The value's mark and the caret's place are measured from the text: at
// 200 % a column is twice as wide, and so is its character's rectangle.
void ZoomTest::marksScaleWithTheText()
{
    TWorkingLines working;
    working.Append("1+2*3+4*5+6", {}, {6, 9});
    working.Append("1+2*3+20+6", {6, 8});
    mmoRet()->SetWorking(working);
    // Ten columns, measured between their places, so that no rounding of a
    // single character's rectangle counts.
    const auto span = [this] { return mmoRet()->CharacterRect(10).left() - mmoRet()->CharacterRect(0).left(); };
    const int before = span();
    const int height = mmoRet()->CharacterRect(0).height();
    for (int i = 0; i < 5; ++i) Action("actZoomIn")->trigger();
    QCOMPARE(WorkingPixels(), 24);
    QVERIFY2(qAbs(span() - 2 * before) <= 1, qPrintable(QStringLiteral("%1 then %2").arg(before).arg(span())));
    QVERIFY(qAbs(mmoRet()->CharacterRect(0).height() - 2 * height) <= 2);
    // The produced value is still drawn in its blue over its own column.
    const QImage image = mmoRet()->viewport()->grab().toImage();
    const QRect value = mmoRet()->CharacterRect(mmoRet()->Working().LineStart(1) + 7);
    bool blue = false;
    for (int x = value.left(); x <= value.right() && !blue; ++x)
        for (int y = value.top(); y <= value.bottom() && !blue; ++y) {
            const QColor c = image.pixelColor(x, y);
            blue = c.blue() > 200 && c.red() < 80 && c.green() < 80;
        }
    QVERIFY2(blue, "no blue in the produced value's column at 200 %");
}

void ZoomTest::levelIsKeptAcrossRuns()
{
    for (int presses : {5, -3, 0}) {
        Action("actZoomReset")->trigger();
        for (int i = 0; i < qAbs(presses); ++i) Action(presses > 0 ? "actZoomIn" : "actZoomOut")->trigger();
        const int pixels = WorkingPixels();
        w.reset();
        Start();
        QCOMPARE(WorkingPixels(), pixels);
        QCOMPARE(MemoPixels(), pixels);
    }
    QCOMPARE(TWindowSettings(SettingsPath()).Number(TZoom::kKey, -1), 100);
}

void ZoomTest::storedLevelIsReadSafely_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("pixels");
    QTest::newRow("a level") << QByteArray("250") << 30;
    QTest::newRow("too large") << QByteArray("99999") << 48;
    QTest::newRow("too small") << QByteArray("1") << 6;
    QTest::newRow("between levels") << QByteArray("104") << 12;
    QTest::newRow("not a number") << QByteArray("big") << 12;
    QTest::newRow("empty") << QByteArray("") << 12;
}

void ZoomTest::storedLevelIsReadSafely()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, pixels);
    w.reset();
    QVERIFY(QDir().mkpath(QFileInfo(SettingsPath()).path()));
    QFile file(SettingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Working]\nZoom=" + stored + "\n");
    file.close();
    Start();
    QCOMPARE(WorkingPixels(), pixels);
    QCOMPARE(MemoPixels(), pixels);
}

TARVEX_TEST_MAIN(ZoomTest)
#include "zoom_test.moc"
