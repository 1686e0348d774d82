// SPDX-License-Identifier: MIT
// The calculator window as a native Wayland client, under a headless Wayland
// compositor (run_weston.sh starts one): it starts without falling back to
// XWayland, takes typed keys through the platform, opens its popup menu and
// about box over itself, collapses and expands, and exits cleanly. Keys and
// presses are delivered as the platform delivers them, to the window rather
// than to a widget.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdio>
#include <memory>

#include "skin/fonts.h"
#include "ui/mainwindow.h"
#include "ui/presentwindow.h"

namespace {

// Exit status that ctest reports as a skipped test.
constexpr int kSkipped = 77;

QStringList g_platformWarnings;
QtMessageHandler g_previousHandler = nullptr;

// Warnings of Qt's platform layer ("qt.qpa.*") are how Qt says that a window
// asked for something the Wayland session cannot do.
void RecordPlatformWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type >= QtWarningMsg && context.category != nullptr && QByteArray(context.category).startsWith("qt.qpa"))
        g_platformWarnings.append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
    g_previousHandler(type, context, message);
}

bool WaylandPluginInstalled()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("*qwayland*")}, QDir::Files).isEmpty();
}

template <typename T>
T* Child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

}  // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void runsAsNativeWaylandClient();
    void calculatesTypedKeys();
    void popupOpensOverTheWindow();
    void aboutBoxBelongsToTheWindow();
    void collapsesAndExpands();
    void stayOnTopLeavesTheWindowShown();
    void pressesOnTheSurfaceLeaveTheWindowInPlace();
    void presentsFullScreen();
    void closesCleanly();

private:
    QWindow* handle() const { return FWindow->windowHandle(); }

    QTemporaryDir FDir;
    std::unique_ptr<tarvex::TFmTarvex> FWindow;
};

void WaylandTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
             qPrintable(QStringLiteral("platform is %1, not wayland").arg(QGuiApplication::platformName())));
    QVERIFY(FDir.isValid());
    qputenv("TARVEX_INSTALL_RECORD", FDir.filePath(QStringLiteral("absent/Tarvex.conf")).toLocal8Bit());
    // Calculating keeps the expression in the configuration folder's
    // history: the test's own, never the user's.
    qputenv("XDG_CONFIG_HOME", FDir.filePath(QStringLiteral("config")).toLocal8Bit());
    tarvex::RegisterFonts();

    // Centring the window asks for a place that only the compositor decides
    // on Wayland; the request must pass without complaint.
    FWindow = std::make_unique<tarvex::TFmTarvex>();
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
    QVERIFY2(g_platformWarnings.isEmpty(), qPrintable(g_platformWarnings.join(QLatin1Char('\n'))));
}

void WaylandTest::init()
{
    g_platformWarnings.clear();
}

void WaylandTest::cleanup()
{
    QVERIFY2(g_platformWarnings.isEmpty(), qPrintable(g_platformWarnings.join(QLatin1Char('\n'))));
}

void WaylandTest::cleanupTestCase()
{
    FWindow.reset();
}

void WaylandTest::runsAsNativeWaylandClient()
{
    QVERIFY(handle() != nullptr);
    QVERIFY(handle()->isExposed());
    // Borderless as everywhere: Qt drew no decorations of its own around it.
    QCOMPARE(handle()->frameMargins(), QMargins());
    QCOMPARE(handle()->size(), QSize(419, 561));
}

void WaylandTest::calculatesTypedKeys()
{
    auto* mmo = Child<QPlainTextEdit>(FWindow.get(), "mmo");
    auto* lblRet = Child<QLabel>(FWindow.get(), "lblRet");
    QVERIFY2(mmo != nullptr && lblRet != nullptr, "the window has no mmo memo or no lblRet label");

    // The keys go to the window, which hands them to its focused control.
    mmo->setFocus();
    for (const char key : QByteArray("1+2*3"))
        QTest::keyClick(handle(), key);
    QCOMPARE(mmo->toPlainText(), QStringLiteral("1+2*3"));
    // The calculation runs on a thread of its own; the result follows.
    QTest::keyClick(handle(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(lblRet->text(), QStringLiteral("7"), 20000);
}

void WaylandTest::popupOpensOverTheWindow()
{
    auto* pmMenu = Child<QMenu>(FWindow.get(), "pmMenu");
    auto* lblCap = Child<QLabel>(FWindow.get(), "lblCap");
    QVERIFY2(pmMenu != nullptr && lblCap != nullptr, "the window has no pmMenu popup or no lblCap caption");

    // A popup on Wayland is placed relative to its parent window, so it
    // appears where the press was only if it has one.
    const QPoint press = lblCap->mapTo(FWindow.get(), QPoint(20, 5));
    QTest::mousePress(handle(), Qt::RightButton, {}, press);
    QTRY_VERIFY(pmMenu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(pmMenu));
    QCOMPARE(pmMenu->windowHandle()->transientParent(), handle());
    QCOMPARE(pmMenu->geometry().topLeft(), FWindow->mapToGlobal(press));
    QTest::mouseRelease(handle(), Qt::RightButton, {}, press);
    pmMenu->close();
    QTRY_VERIFY(!pmMenu->isVisible());
}

void WaylandTest::aboutBoxBelongsToTheWindow()
{
    auto* actAbout = Child<QAction>(FWindow.get(), "actAbout");
    QVERIFY2(actAbout != nullptr, "the window has no actAbout action");

    // The compositor places a dialog, and places it over its parent only if
    // it knows the parent: the about box must be a child of the window's own
    // Wayland surface, shown while the window waits for it.
    bool exposed = false;
    QWindow* parent = nullptr;
    QTimer::singleShot(0, this, [&] {
        QPointer<QWidget> about = QApplication::activeModalWidget();
        if (about == nullptr) return;
        exposed = QTest::qWaitForWindowExposed(about);
        if (about != nullptr && about->windowHandle() != nullptr) parent = about->windowHandle()->transientParent();
        if (auto* dialog = qobject_cast<QDialog*>(about.data())) dialog->reject();
    });
    actAbout->trigger();
    QVERIFY2(exposed, "the about box was not shown");
    QCOMPARE(parent, handle());
}

void WaylandTest::collapsesAndExpands()
{
    auto* btnToggle = Child<QToolButton>(FWindow.get(), "btnToggle");
    auto* btnToggle2 = Child<QToolButton>(FWindow.get(), "btnToggle2");
    QVERIFY2(btnToggle != nullptr && btnToggle2 != nullptr, "the window has no btnToggle or btnToggle2 button");

    // The window sets its own size; a Wayland client tells the compositor by
    // its surface and its fixed minimum and maximum size.
    const int expanded = handle()->height();
    btnToggle->click();
    QTRY_VERIFY(handle()->height() < expanded);
    QCOMPARE(handle()->size(), FWindow->size());
    QCOMPARE(handle()->minimumSize(), handle()->size());
    QCOMPARE(handle()->maximumSize(), handle()->size());
    QVERIFY(handle()->isExposed());

    const int collapsed = handle()->height();
    btnToggle2->click();
    QTRY_VERIFY(handle()->height() > collapsed);
    QCOMPARE(handle()->size(), FWindow->size());
    QCOMPARE(handle()->minimumSize(), handle()->size());
    QCOMPARE(handle()->maximumSize(), handle()->size());
    QVERIFY(handle()->isExposed());
}

void WaylandTest::stayOnTopLeavesTheWindowShown()
{
    auto* actStayTop = Child<QAction>(FWindow.get(), "actStayTop");
    QVERIFY2(actStayTop != nullptr, "the window has no actStayTop action");

    // Wayland has no way to keep a window on top; the command only ticks its
    // menu item there, and the window stays as it was. Hiding and showing it
    // again would unmap its surface: the compositor would place it anew and
    // take the keyboard focus away. The surface is never hidden.
    const QSize size = handle()->size();
    QSignalSpy shownOrHidden(handle(), &QWindow::visibleChanged);
    for (const bool ticked : {true, false}) {
        actStayTop->trigger();
        QCOMPARE(actStayTop->isChecked(), ticked);
        QTRY_VERIFY(FWindow->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
        QCOMPARE(handle()->size(), size);
    }
    QCOMPARE(shownOrHidden.count(), 0);
}

void WaylandTest::pressesOnTheSurfaceLeaveTheWindowInPlace()
{
    auto* lblCap = Child<QLabel>(FWindow.get(), "lblCap");
    QVERIFY2(lblCap != nullptr, "the window has no lblCap caption");

    // A left press asks the compositor to move the window; headless, with no
    // pointer, it cannot, and the window must neither move itself nor break.
    const QPoint where = handle()->position();
    const QPoint press = lblCap->mapTo(FWindow.get(), QPoint(20, 5));
    QVERIFY(handle()->isExposed());
    QTest::mousePress(handle(), Qt::LeftButton, {}, press);
    QTest::mouseMove(handle(), press + QPoint(30, 20));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, press + QPoint(30, 20));
    QCOMPARE(handle()->position(), where);
    QVERIFY(handle()->isExposed());
}

void WaylandTest::closesCleanly()
{
    auto* actExit = Child<QAction>(FWindow.get(), "actExit");
    QVERIFY2(actExit != nullptr, "the window has no actExit action");
    actExit->trigger();
    QTRY_VERIFY(!FWindow->isVisible());
}

// Present asks for the platform's own full-screen state, which the
// compositor grants to a window of its own surface; keys go through the
// platform to it, and Escape closes it.
void WaylandTest::presentsFullScreen()
{
    auto* mmo = Child<QPlainTextEdit>(FWindow.get(), "mmo");
    auto* lblRet = Child<QLabel>(FWindow.get(), "lblRet");
    auto* actPresent = Child<QAction>(FWindow.get(), "actPresent");
    QVERIFY2(mmo != nullptr && lblRet != nullptr && actPresent != nullptr, "the window has no mmo, lblRet or actPresent");
    mmo->setPlainText(QStringLiteral("(1+2)*(3+4)-5"));
    QTest::keyClick(handle(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(lblRet->text(), QStringLiteral("16"), 20000);

    actPresent->trigger();
    QPointer<tarvex::TPresentWindow> present = FWindow->findChild<tarvex::TPresentWindow*>();
    QVERIFY2(present != nullptr, "Present opened no window");
    QVERIFY(QTest::qWaitForWindowExposed(present));
    QTRY_VERIFY(present->windowHandle()->windowStates() & Qt::WindowFullScreen);
    // The compositor makes the window as large as its output.
    QTRY_COMPARE(present->size(), present->screen()->size());
    QCOMPARE(present->Shown(), 1);
    QTest::keyClick(present->windowHandle(), Qt::Key_Right);
    QTest::keyClick(present->windowHandle(), Qt::Key_Space);
    QCOMPARE(present->Shown(), 3);
    QTest::keyClick(present->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(present.isNull());
    QVERIFY(FWindow->isVisible());
}

int main(int argc, char* argv[])
{
    if (!WaylandPluginInstalled()) {
        std::puts("SKIPPED: Qt's Wayland platform plugin (package qt6-wayland) is not installed");
        return kSkipped;
    }
    g_previousHandler = qInstallMessageHandler(RecordPlatformWarnings);
    QApplication app(argc, argv);
    WaylandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_test.moc"
