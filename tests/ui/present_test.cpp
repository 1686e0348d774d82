// SPDX-License-Identifier: MIT
// Present: the lines on show after each key and click, the reason of a
// failed calculation as the last line, the newest line kept in view in a
// working longer than the screen, the window full screen on the
// calculator's screen, and the size of its text, fitted to the longest
// line on common screens at both scale factors.
#include <QFontMetricsF>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <string>

#include "qt_suite.h"
#include "ui/checksheet.h"
#include "ui/presentfit.h"
#include "ui/presentwindow.h"
#include "ui/reasonlabel.h"
#include "windowtest.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// The window's first example, whose working runs to many steps of lines
// around a hundred characters long.
const char* const kExample1 = "(1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + "
                              "Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)";

}  // namespace

class PresentTest : public QObject, public WindowParts {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysRevealLines_data();
    void keysRevealLines();
    void clicksRevealAndHide();
    void opensFullScreenOnTheCalculatorsScreen();
    void failedCalculationEndsWithItsReason();
    void newestLineStaysInView();
    void explainedStepsShowTheirWords();
    void nothingCalculatedPresentsNothing();
    void hugeLineIsSaidInPart();
    void checkedWorkingShowsItsMarks();
    void longestLineFitsTheScreen_data();
    void longestLineFitsTheScreen();

private:
    void Calculate(const QString& expression);
    TPresentWindow* Present();

    QTemporaryDir FDir;
};

void PresentTest::initTestCase()
{
    QVERIFY(FDir.isValid());
    PrepareWindowTests(FDir);
}

void PresentTest::init()
{
    w = std::make_unique<TFmTarvex>();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void PresentTest::cleanup()
{
    w.reset();
}

void PresentTest::Calculate(const QString& expression)
{
    mmo()->setPlainText(expression);
    Action("actCalc")->trigger();
    QVERIFY(Calculated());
}

// Opens the presentation with F5, as a teacher would.
TPresentWindow* PresentTest::Present()
{
    // The keys reach the window that is active as the application sees it,
    // which follows the platform's a moment later.
    const auto active = [](QWidget* window) {
        window->activateWindow();
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    };
    if (!active(w.get())) return nullptr;
    QTest::keyClick(mmo(), Qt::Key_F5);
    auto* present = w->findChild<TPresentWindow*>();
    return present != nullptr && active(present) ? present : nullptr;
}

// A working checked on the sheet is presented as it stands there: each
// line after the expression with its mark, the checker's sentence under a
// wrong one, a line more at each key, and said with its verdict.
void PresentTest::checkedWorkingShowsItsMarks()
{
    Calculate(QStringLiteral("1+2*3"));
    QTest::keyClick(mmo(), Qt::Key_F7);
    auto* sheet = Find<TCheckSheet>(w.get(), "mmoCheck");
    QVERIFY(sheet->hasFocus());
    for (const char* line : {"= 3 * 3", "= 9"}) {
        QTest::keyClicks(sheet, QLatin1String(line));
        QTest::keyClick(sheet, Qt::Key_Return);
    }
    QVERIFY(QTest::qWaitFor([sheet] { return !sheet->Checking(); }, kWaitMs));
    TPresentWindow* present = Present();
    QVERIFY(present != nullptr);
    const TPresentSteps& steps = present->Steps();
    QVERIFY(steps.Checked());
    QCOMPARE(present->Count(), 3);
    QCOMPARE(steps.Text(0), QStringLiteral("1+2*3"));
    QCOMPARE(MarkSign(steps.Mark(0)), QString());
    QCOMPARE(MarkSign(steps.Mark(1)), QStringLiteral("\u2717"));
    QCOMPARE(MarkSign(steps.Mark(2)), QStringLiteral("\u2713"));
    QCOMPARE(steps.Note(1), QStringLiteral("* comes before +: 2 * 3 first"));
    QCOMPARE(steps.Note(2), QString());

    // The red of the wrong line's mark and sentence is on show only once
    // its line is.
    auto redIn = [present](qsizetype line) {
        const QRect rect = present->LineRect(line);
        if (rect.isEmpty()) return false;
        const QImage image = present->grab(rect).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80) return true;
            }
        return false;
    };
    QCOMPARE(present->Shown(), 1);
    QVERIFY(!redIn(0));
    QTest::keyClick(present, Qt::Key_Right);
    QCOMPARE(present->Shown(), 2);
    QVERIFY(redIn(1));
    QVERIFY(present->LineRect(1).height() > present->LineRect(0).height());
    QCOMPARE(present->accessibleName(), QStringLiteral("= 3 * 3. Wrong: * comes before +: 2 * 3 first"));
    QTest::keyClick(present, Qt::Key_End);
    QCOMPARE(present->Shown(), 3);
    QVERIFY(!redIn(2));
    QCOMPARE(present->accessibleName(), QStringLiteral("= 9. One correct step"));
    QTest::keyClick(present, Qt::Key_Escape);
    QTRY_VERIFY(w->findChild<TPresentWindow*>() == nullptr);
    // Back on the calculator's working, F5 presents that one.
    w->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == w.get());
    QTest::keyClick(sheet, Qt::Key_Escape);
    QVERIFY(sheet->isHidden());
    present = Present();
    QVERIFY(present != nullptr);
    QVERIFY(!present->Steps().Checked());
    QCOMPARE(present->Count(), mmoRet()->LineCount());
}

void PresentTest::keysRevealLines_data()
{
    // (1+2)*(3+4)-5 takes seven lines, from the expression to 16.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("shown");
    using K = QList<int>;
    QTest::newRow("opens with the expression alone") << K{} << 1;
    QTest::newRow("Right") << K{Qt::Key_Right} << 2;
    QTest::newRow("Down") << K{Qt::Key_Down} << 2;
    QTest::newRow("Space") << K{Qt::Key_Space} << 2;
    QTest::newRow("Page Down, a presenter's remote") << K{Qt::Key_PageDown} << 2;
    QTest::newRow("Right Down Space") << K{Qt::Key_Right, Qt::Key_Down, Qt::Key_Space} << 4;
    QTest::newRow("past the end") << K(8, Qt::Key_Right) << 7;
    QTest::newRow("Left at the start") << K{Qt::Key_Left} << 1;
    QTest::newRow("Right Right Left") << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << 2;
    QTest::newRow("Right Right Up") << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Up} << 2;
    QTest::newRow("End") << K{Qt::Key_End} << 7;
    QTest::newRow("End Left") << K{Qt::Key_End, Qt::Key_Left} << 6;
    QTest::newRow("End Home") << K{Qt::Key_End, Qt::Key_Home} << 1;
    QTest::newRow("Right Right Home Right") << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Home, Qt::Key_Right} << 2;
    // Keys of no meaning here change nothing.
    QTest::newRow("a letter") << K{Qt::Key_Right, Qt::Key_A} << 2;
}

void PresentTest::keysRevealLines()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, shown);
    Calculate(QStringLiteral("(1+2)*(3+4)-5"));
    QCOMPARE(mmoRet()->LineCount(), 7);
    TPresentWindow* present = Present();
    QVERIFY(present != nullptr);
    for (int key : keys) QTest::keyClick(present, Qt::Key(key));
    QCOMPARE(present->Shown(), qsizetype(shown));
    for (qsizetype line = 0; line < present->Count(); ++line)
        QCOMPARE(!present->LineRect(line).isEmpty(), line < shown);
    // Escape and F5 close it; the calculator keeps its expression.
    for (Qt::Key close : {Qt::Key_Escape, Qt::Key_F5}) {
        QPointer<TPresentWindow> open = present;
        QTest::keyClick(present, close);
        QTRY_VERIFY(open.isNull());
        QCOMPARE(mmo()->toPlainText(), QStringLiteral("(1+2)*(3+4)-5"));
        if (close == Qt::Key_Escape) QVERIFY((present = Present()) != nullptr);
    }
}

void PresentTest::clicksRevealAndHide()
{
    Calculate(QStringLiteral("(1+2)*(3+4)-5"));
    TPresentWindow* present = Present();
    QVERIFY(present != nullptr);
    const QPoint middle = present->rect().center();
    QTest::mouseClick(present, Qt::LeftButton, {}, middle);
    QTest::mouseClick(present, Qt::LeftButton, {}, middle);
    QCOMPARE(present->Shown(), 3);
    QTest::mouseClick(present, Qt::RightButton, {}, middle);
    QCOMPARE(present->Shown(), 2);
}

void PresentTest::opensFullScreenOnTheCalculatorsScreen()
{
    Calculate(QStringLiteral("1+2*3"));
    TPresentWindow* present = Present();
    QVERIFY(present != nullptr);
    QVERIFY(present->isWindow());
    QVERIFY(present->windowState() & Qt::WindowFullScreen);
    QCOMPARE(present->screen(), w->screen());
    QCOMPARE(present->geometry(), w->screen()->geometry());
    // The menu's item runs the same command: a second time, it closes.
    QPointer<TPresentWindow> open = present;
    Action("actPresent")->trigger();
    QTRY_VERIFY(open.isNull());
    QCOMPARE(Action("mniPresent1")->shortcut(), QKeySequence(Qt::Key_F5));
}

void PresentTest::failedCalculationEndsWithItsReason()
{
    Calculate(QStringLiteral("1+2/0"));
    TPresentWindow* present = Present();
    QVERIFY(present != nullptr);
    QCOMPARE(present->Count(), mmoRet()->LineCount() + 1);
    const QString last = present->Steps().Text(present->Count() - 1);
    QVERIFY(!last.isEmpty());
    QCOMPARE(last, Find<TReasonLabel>(w.get(), "lblReason")->Reason());
    QTest::keyClick(present, Qt::Key_End);
    QVERIFY(!present->LineRect(present->Count() - 1).isEmpty());
}

// A hundred steps do not fit a screen: the newest line stands in view, the
// first ones have gone up out of it, and going back brings them down again.
void PresentTest::newestLineStaysInView()
{
    Calculate(QStringLiteral("1") + QStringLiteral("+1").repeated(100));
    TPresentWindow* present = Present();
    QVERIFY(present != nullptr);
    const qsizetype count = present->Count();
    QVERIFY(count > 100);
    QTest::keyClick(present, Qt::Key_End);
    const QRect newest = present->LineRect(count - 1);
    QVERIFY(!newest.isEmpty());
    QVERIFY(present->rect().contains(newest));
    QVERIFY(present->LineRect(0).isEmpty());
    QTest::keyClick(present, Qt::Key_Home);
    QVERIFY(present->rect().contains(present->LineRect(0)));
    for (int i = 0; i < 60; ++i) QTest::keyClick(present, Qt::Key_Space);
    QVERIFY(present->rect().contains(present->LineRect(60)));
}

// With the steps explained, each line's words stand under it, and the
// presentation grows by both.
void PresentTest::explainedStepsShowTheirWords()
{
    Action("actExplain")->setChecked(true);
    Calculate(QStringLiteral("(1+2)*(3+4)-5"));
    TPresentWindow* present = Present();
    QVERIFY(present != nullptr);
    QVERIFY(!present->Steps().Note(1).isEmpty());
    QCOMPARE(present->Steps().Note(1), mmoRet()->Working().Notes().Note(1));
    QTest::keyClick(present, Qt::Key_Right);
    const int lineHeight = QFontMetrics([&] {
                               QFont f = mmoRet()->font();
                               f.setPixelSize(present->PixelSize());
                               return f;
                           }()).lineSpacing();
    QVERIFY(present->LineRect(1).height() > lineHeight);
    Action("actExplain")->setChecked(false);
}

void PresentTest::nothingCalculatedPresentsNothing()
{
    QTest::keyClick(mmo(), Qt::Key_F5);
    QVERIFY(w->findChild<TPresentWindow*>() == nullptr);
}

// A line of millions of characters is said by its beginning, and drawn by
// the part the screen holds.
void PresentTest::hugeLineIsSaidInPart()
{
    TWorkingLines working;
    const std::string huge = "1" + std::string(2'000'000, '0');
    working.Append(huge);
    working.Append(huge, {0, 2'000'001});
    TPresentWindow present(TPresentSteps(std::move(working), QString(), false), mmoRet()->font(), nullptr);
    present.resize(1920, 1080);
    present.Move(TPresentMove::Last);
    QCOMPARE(present.Shown(), 2);
    QVERIFY(present.accessibleName().size() <= 1001);
    QVERIFY(present.accessibleName().startsWith(QStringLiteral("10000")));
    QCOMPARE(present.PixelSize(), kPresentSmallest);
    const QImage image = present.grab().toImage();
    QVERIFY(!image.isNull());
}

void PresentTest::longestLineFitsTheScreen_data()
{
    QTest::addColumn<QSize>("pixels");  // the screen's, in device pixels
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("columns");
    const QSize hd(1920, 1080);
    const QSize uhd(3840, 2160);
    for (qreal scale : {1.0, 2.0})
        for (const QSize& size : {hd, uhd})
            // Example 1's first line; a line of 200 characters, which at
            // 2x on a full-HD screen runs off at the smallest size; a short
            // one, which stops at the largest.
            for (int columns : {int(qstrlen(kExample1)), 200, 5})
                QTest::addRow("%dx%d at %gx, %d columns", size.width(), size.height(), scale, columns)
                    << size << scale << columns;
}

void PresentTest::longestLineFitsTheScreen()
{
    QFETCH(QSize, pixels);
    QFETCH(qreal, scale);
    QFETCH(int, columns);
    QFont face = mmoRet()->font();
    const QSizeF screen = QSizeF(pixels) / scale;
    const int size = PresentPixelSize(face, columns, screen);
    QVERIFY(size >= kPresentSmallest && size <= kPresentLargest);
    auto width = [&](int pixelSize) {
        QFont f = face;
        f.setPixelSize(pixelSize);
        return QFontMetricsF(f).horizontalAdvance(QString(columns, QLatin1Char('0')));
    };
    auto spacing = [&](int pixelSize) {
        QFont f = face;
        f.setPixelSize(pixelSize);
        return QFontMetricsF(f).lineSpacing();
    };
    const qreal room = screen.width() - 2 * kPresentMargin;
    // The line fits, in device pixels too, and one pixel more would not
    // (unless the size is already the largest, or the height stops it). A
    // line too long even at the smallest size runs off the edge there.
    if (width(size) > room) {
        QCOMPARE(size, kPresentSmallest);
        QVERIFY(columns == 200 && screen.width() < 1920);
        return;
    }
    QVERIFY(width(size) * scale <= pixels.width() - 2 * kPresentMargin * scale);
    if (size < kPresentLargest)
        QVERIFY(width(size + 1) > room ||
                spacing(size + 1) * kPresentRowsAtLeast > screen.height() - 2 * kPresentMargin);
    // Example 1 reads from the back of a room on a full-HD projector.
    if (columns == int(qstrlen(kExample1)) && screen.width() >= 1920) QVERIFY(size >= 24);
}

TARVEX_TEST_MAIN(PresentTest)
#include "present_test.moc"
