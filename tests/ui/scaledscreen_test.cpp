// SPDX-License-Identifier: MIT
// The window's place at start on a 1920 x 1080 screen at twice the scale,
// where the screen offers fewer logical pixels than the window is high: the
// title row and the close button stay on the screen. The test makes that
// screen itself, on the headless platform, from a description its build names.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <memory>

#include "qt_suite.h"
#include "ui/mainwindow.h"
#include "windowtest.h"

// The offscreen platform's description of the screen.
extern const char* const kScreenConfig;

using tarvex::TFmTarvex;

class ScaledScreenTest : public QObject, public tarvex::test::WindowParts {
    Q_OBJECT

private slots:
    void initTestCase();
    void titleRowStaysOnTheScreen_data();
    void titleRowStaysOnTheScreen();

private:
    QTemporaryDir FDir;
};

void ScaledScreenTest::initTestCase()
{
    tarvex::test::PrepareWindowTests(FDir);
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(screen->devicePixelRatio(), 2.0);
    QCOMPARE(screen->size(), QSize(960, 540));
}

void ScaledScreenTest::titleRowStaysOnTheScreen_data()
{
    QTest::addColumn<QString>("part");
    QTest::newRow("title") << "lblCap";
    QTest::newRow("minimise button") << "btnMin";
    QTest::newRow("close button") << "btnClose";
}

void ScaledScreenTest::titleRowStaysOnTheScreen()
{
    QFETCH(QString, part);
    w = std::make_unique<TFmTarvex>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QRect available = w->screen()->availableGeometry();
    QVERIFY(w->height() > available.height());
    QCOMPARE(w->y(), available.y());
    QWidget* control = tarvex::test::Find<QWidget>(w.get(), qPrintable(part));
    const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
    QVERIFY2(available.contains(onScreen), qPrintable(QStringLiteral("%1 at %2,%3")
                                                          .arg(part)
                                                          .arg(onScreen.x())
                                                          .arg(onScreen.y())));
}

namespace {

int Run(int argc, char* argv[])
{
    // Logical DPI twice the base: Qt scales by two, as on a desktop at 200 %.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + kScreenConfig);
    QApplication app(argc, argv);
    ScaledScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace

TARVEX_TEST_RUN(Run)
#include "scaledscreen_test.moc"
