// SPDX-License-Identifier: MIT
// How the window reads whatever the desktop: its own colours under a dark
// desktop palette, and bold captions drawn bold.
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>
#include <memory>
#include <utility>

#include "qt_suite.h"
#include "skin/about.h"
#include "ui/mainwindow.h"
#include "ui/resultlabel.h"
#include "windowtest.h"

using tarvex::TFmTarvex;

namespace {

// Relative luminance, from 0 for black to 1 for white: each channel is first taken out of its
// gamma curve, then weighted, green the most and blue the least. The weights add up to 1.
// DarkPalette's window grey of 45 comes to about 0.026 and its text grey of 235 to about 0.83.
double Luminance(const QColor& c)
{
    // Takes a channel from 0 to 1, as redF() gives it. Up to 0.03928 the curve is a straight line,
    // above that a power; 45 / 255 = 0.176 takes the power branch.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two colours, from 1 (none) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Sorting by luminance makes the order of the arguments irrelevant, and the 0.05 keeps the
    // divisor above zero for pure black: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop theme: light text on near-black.
QPalette DarkPalette()
{
    QPalette dark;
    const QColor window(45, 45, 45);
    const QColor base(25, 25, 25);
    const QColor text(235, 235, 235);
    // setColor without a colour group sets the role for active, inactive and disabled widgets
    // alike, so the dark colours hold in whatever state a control is.
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase, QPalette::ToolTipBase})
        dark.setColor(role, window);
    dark.setColor(QPalette::Base, base);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
                      QPalette::BrightText, QPalette::HighlightedText})
        dark.setColor(role, text);
    dark.setColor(QPalette::Highlight, QColor(60, 90, 140));
    return dark;
}

// How much darker than white the text makes the label, drawn on white.
qint64 Ink(QWidget* label)
{
    QImage image(label->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // Passing DrawChildren alone drops render's default DrawWindowBackground, so the white fill
    // stays as the ground and the caption is what darkens it.
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    qint64 ink = 0;
    // A white pixel adds 0 and a black one 255; the grey edges of smoothed strokes count in part.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

}  // namespace

// Every test opens its own window through OpenWindow, and where it sets the dark palette decides
// what it checks: before OpenWindow the window is built under a dark desktop, after it the theme
// changes under an open window.
class LookTest : public QObject, public tarvex::test::WindowParts {
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after each data row, a failed one included, so no row inherits a dark palette or an
    // open window.
    void cleanup();

    void readableUnderADarkDesktop_data();
    void readableUnderADarkDesktop();
    void readableWhenTheDesktopTurnsDark_data();
    void readableWhenTheDesktopTurnsDark();
    void menusReadableUnderADarkDesktop_data();
    void menusReadableUnderADarkDesktop();
    void reasonReadableOnEveryBand();
    void boldCaptionsAreDrawnBold_data();
    void boldCaptionsAreDrawnBold();

private:
    // Not a slot, so Qt Test does not run it as a test of its own.
    void OpenWindow();

    // Its directory is deleted with the test object, so it outlasts every window the tests open.
    QTemporaryDir FDir;
    // The application palette as it was before a test replaced it; cleanup puts it back.
    QPalette FDesktop;
};

void LookTest::initTestCase()
{
    tarvex::test::PrepareWindowTests(FDir);
    FDesktop = QApplication::palette();
}

void LookTest::cleanup()
{
    // The window goes first, so that restoring the palette does not send a theme change through a
    // window about to be destroyed.
    w.reset();
    QApplication::setPalette(FDesktop);
}

void LookTest::OpenWindow()
{
    w = std::make_unique<TFmTarvex>();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Something in every text control: an expression typed in black, its
    // result and working.
    QTest::mouseClick(mmo()->viewport(), Qt::LeftButton);
    // The click goes to the viewport, which takes the mouse for a scroll area, but keys go to the
    // memo itself.
    QTest::keyClicks(mmo(), QStringLiteral("1+2"));
    QTest::keyClick(mmo(), Qt::Key_Return);
}

void LookTest::readableUnderADarkDesktop_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");        // the text's colour
    QTest::addColumn<int>("background");  // a role of the control, or -1: the skin painted under it
    QTest::addColumn<QPoint>("under");    // where the skin shows, from the control's top left
    QTest::addColumn<double>("least");
    // Rows that name a background role never look at the picture, so their point is not used.
    const QPoint none;
    // One pixel above the label's top edge, so the sample is the skin and not a stroke of the
    // caption.
    const QPoint aboveLabel(5, -1);
    const QPoint keyCorner(1, 1);
    QTest::newRow("typed expression") << "mmo" << int(QPalette::Text) << int(QPalette::Base) << none << 7.0;
    QTest::newRow("selected expression") << "mmo" << int(QPalette::HighlightedText) << int(QPalette::Highlight)
                                         << none << 4.5;
    QTest::newRow("steps pane") << "mmoRet" << int(QPalette::Text) << int(QPalette::Base) << none << 7.0;
    QTest::newRow("Result: caption") << "lbl1" << int(QPalette::WindowText) << -1 << aboveLabel << 7.0;
    QTest::newRow("result") << "lblRet" << int(QPalette::WindowText) << -1 << aboveLabel << 4.5;
    // The title keeps the skin's soft green, whatever the theme's text colour.
    QTest::newRow("title") << "lblCap" << int(QPalette::WindowText) << -1 << aboveLabel << 2.5;
    QTest::newRow("digit key caption") << "btn1" << int(QPalette::ButtonText) << -1 << keyCorner << 7.0;
    QTest::newRow("TRUE key caption") << "btnTrue" << int(QPalette::ButtonText) << -1 << keyCorner << 7.0;
    QTest::newRow("function key caption") << "btn41" << int(QPalette::ButtonText) << -1 << keyCorner << 7.0;
}

void LookTest::readableUnderADarkDesktop()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(int, background);
    QFETCH(QPoint, under);
    QFETCH(double, least);
    // Set before the window exists, so its constructor and all its controls start out from the
    // dark colours.
    QApplication::setPalette(DarkPalette());
    OpenWindow();
    QWidget* control = tarvex::test::Find<QWidget>(w.get(), qPrintable(name));
    // Reads the colour for the control's present state, which is why OpenWindow waits until the
    // window is active.
    const QColor text = control->palette().color(QPalette::ColorRole(role));
    QColor surface;
    if (background >= 0) {
        surface = control->palette().color(QPalette::ColorRole(background));
    } else {
        // The skin is painted, not held in a palette role, so its colour is read from a picture of
        // the whole window. mapTo turns the control's own point into the window's: for a label at
        // (x, y), aboveLabel becomes (x + 5, y - 1).
        const QImage shot = w->grab().toImage();
        surface = shot.pixelColor(control->mapTo(w.get(), under));
    }
    const double contrast = Contrast(text, surface);
    QVERIFY2(contrast >= least, qPrintable(QStringLiteral("%1 on %2: %3")
                                               .arg(text.name(), surface.name())
                                               .arg(contrast, 0, 'f', 2)));
}

// The reason beside "Error" reads at 4.5:1 against every pixel of the
// window's ground behind it, the bands of its gradient included.
void LookTest::reasonReadableOnEveryBand()
{
    OpenWindow();
    QVERIFY(Calculated());
    // The 1/0 in the middle makes the calculation fail, which brings up the reason label.
    mmo()->setPlainText(QStringLiteral("1+2*3+1/0+4"));
    QTest::keyClick(mmo(), Qt::Key_Return);
    QVERIFY(Calculated());
    QLabel* reason = Label("lblReason");
    QVERIFY(reason->isVisible());
    const QColor text = reason->palette().color(QPalette::WindowText);
    // The ground is read from the window's background picture and not from a grab, where the
    // label's own letters would be among the pixels.
    const QImage& ground = w->background();
    const QRect behind = reason->geometry().intersected(ground.rect());
    // With no pixels to visit, least would stay at 21 and the test would pass without having
    // compared anything.
    QVERIFY(!behind.isEmpty());
    // Starts at the highest ratio there is, so any lower one replaces it; worst is kept for the
    // failure message.
    double least = 21;
    QColor worst;
    for (int y = behind.top(); y <= behind.bottom(); ++y)
        for (int x = behind.left(); x <= behind.right(); ++x) {
            const double contrast = Contrast(text, ground.pixelColor(x, y));
            if (contrast < least) {
                least = contrast;
                worst = ground.pixelColor(x, y);
            }
        }
    QVERIFY2(least >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), worst.name()).arg(least, 0, 'f', 2)));
}

void LookTest::readableWhenTheDesktopTurnsDark_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("background");
    QTest::newRow("typed expression") << "mmo" << int(QPalette::Text) << int(QPalette::Base);
    QTest::newRow("key caption") << "btn1" << int(QPalette::ButtonText) << int(QPalette::Button);
    QTest::newRow("popup menu") << "pmMenu" << int(QPalette::Text) << int(QPalette::Base);
}

// A theme changed while the window is open changes none of its colours.
void LookTest::readableWhenTheDesktopTurnsDark()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(int, background);
    OpenWindow();
    QWidget* control = tarvex::test::Find<QWidget>(w.get(), qPrintable(name));
    // A copy taken before the theme changes. The test asks for the very same colours afterwards,
    // not merely for readable ones.
    const QPalette before = control->palette();
    QApplication::setPalette(DarkPalette());
    // Lets events queued by the palette change reach the control before it is compared.
    QCoreApplication::processEvents();
    for (int r : {role, background})
        QCOMPARE(control->palette().color(QPalette::ColorRole(r)), before.color(QPalette::ColorRole(r)));
}

void LookTest::menusReadableUnderADarkDesktop_data()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("popup menu") << "pmMenu";
    QTest::newRow("Help sub-menu") << "mniHelp1";
    QTest::newRow("the memo's own menu") << "mmo";
    QTest::newRow("the result's own menu") << "lblRet";
    QTest::newRow("the about box") << "about";
}

void LookTest::menusReadableUnderADarkDesktop()
{
    QFETCH(QString, menu);
    QApplication::setPalette(DarkPalette());
    OpenWindow();
    // Owns the widgets made here, while popup may also point to a menu that belongs to the window.
    // As a local it is destroyed before cleanup drops the window, so the about box goes before its
    // parent.
    std::unique_ptr<QWidget> made;
    QWidget* popup = nullptr;
    if (menu == QLatin1String("mmo")) {
        made.reset(mmo()->createStandardContextMenu());
        popup = made.get();
    } else if (menu == QLatin1String("lblRet")) {
        // sendEvent delivers at once, so the menu the label opens is already the active popup on
        // the next line.
        QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(1, 1), lblRet()->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(lblRet(), &press);
        popup = QApplication::activePopupWidget();
    } else if (menu == QLatin1String("about")) {
        made = std::make_unique<tarvex::TFmAbout>(w.get());
        popup = made.get();
    } else {
        popup = Menu(qPrintable(menu));
    }
    QVERIFY(popup);
    // A widget that was never shown has not been through the style yet, and the style may still
    // change its palette; this forces that step first.
    popup->ensurePolished();
    const QPalette p = popup->palette();
    // Light like the window it opens from, not dark like the desktop.
    QVERIFY2(Luminance(p.color(QPalette::Window)) > 0.7, qPrintable(p.color(QPalette::Window).name()));
    // Contrast alone would let a dark menu through, as DarkPalette's text on its window grey
    // reaches about 11.5. The luminance check above rules that out: a grey passes it from 218 up,
    // and 45 is far below.
    for (auto [text, under] : {std::pair{QPalette::WindowText, QPalette::Window}, std::pair{QPalette::Text, QPalette::Base},
                               std::pair{QPalette::ButtonText, QPalette::Button},
                               std::pair{QPalette::HighlightedText, QPalette::Highlight}}) {
        const double contrast = Contrast(p.color(text), p.color(under));
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3")
                                                 .arg(p.color(text).name(), p.color(under).name())
                                                 .arg(contrast, 0, 'f', 2)));
    }
    // The label's menu is the one popup this test really opens; the others are only built or
    // looked up.
    if (menu == QLatin1String("lblRet")) popup->close();
}

void LookTest::boldCaptionsAreDrawnBold_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("title") << "lblCap";
    QTest::newRow("result") << "lblRet";
}

// The same caption drawn bold and then regular: bold strokes are thicker, so
// they darken clearly more of the picture.
void LookTest::boldCaptionsAreDrawnBold()
{
    QFETCH(QString, name);
    OpenWindow();
    auto* label = tarvex::test::Find<QLabel>(w.get(), qPrintable(name));
    // A longer text than the result of 1+2 gives more strokes to measure. The title is not a
    // TResultLabel, so the cast yields null and its caption stays.
    if (auto* result = qobject_cast<tarvex::TResultLabel*>(label)) result->SetResult(QStringLiteral("Tarvex 1234567890"));
    QVERIFY(label->font().bold());
    // QFontInfo names the font actually found, where font() would only repeat the one asked for.
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Tahoma"));

    // Measured before the font is changed on the same label, so text and size are equal in both
    // pictures.
    const qint64 bold = Ink(label);
    QFont regular = label->font();
    regular.setBold(false);
    label->setFont(regular);
    const qint64 plain = Ink(label);
    // Bold must have at least a quarter more ink: a regular caption of 1000 needs 1250.
    QVERIFY2(bold >= plain * 5 / 4, qPrintable(QStringLiteral("bold %1, regular %2").arg(bold).arg(plain)));
}

// The class has Q_OBJECT in a .cpp file, so the moc output is included below, after the class it
// describes.
TARVEX_TEST_MAIN(LookTest)
#include "look_test.moc"
