// SPDX-License-Identifier: MIT
// The steps pane's marks and selection stand on the characters they belong
// to, far along a line too: checked against where the toolkit's own text
// layout puts those characters, for the monospace faces fontconfig may pick
// for the pane and at the scale factors of common screens.
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <memory>
#include <string>

#include "qt_suite.h"
#include "ui/workinglines.h"
#include "ui/workingview.h"

using tarvex::TColumns;
using tarvex::TWorkingLines;
using tarvex::TWorkingView;

namespace {

// Text starts this far into the viewport, as in the expression memo.
constexpr int kMargin = 4;

std::string Repeated(const char* part, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i) s += part;
    return s;
}

// A long chain whose interesting part lies far past column 80: the line
// before reduces "6 * 7" there, and the line after shows its value, 42.
const std::string kChain = "= " + Repeated("1 + ", 40);
const std::string kTail = Repeated(" + 1", 40);
const std::string kBefore = kChain + "6 * 7 + Max(10,Min(6,2))" + kTail;
const std::string kAfter = kChain + "42 + Max(10,Min(6,2))" + kTail;
const qsizetype kAt = static_cast<qsizetype>(kChain.size());  // column 162

QFont Face(const QString& family)
{
    QFont font(family);
    font.setPixelSize(12);
    return font;
}

// Where the toolkit lays out the gap before column of text in font.
qreal LayoutX(const std::string& text, const QFont& font, qsizetype column)
{
    QTextLayout layout(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line.cursorToX(static_cast<int>(column));
}

// The horizontal extent, in logical pixels, of the pixels of row band
// [top, top + height) that match, or an empty range.
template <typename Match>
QPair<qreal, qreal> Extent(const QImage& image, int top, int height, Match match)
{
    const qreal ratio = image.devicePixelRatio();
    int left = image.width(), right = -1;
    for (int y = qRound(top * ratio); y < qRound((top + height) * ratio) && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixelColor(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    if (right < 0) return {0, -1};
    return {left / ratio, (right + 1) / ratio};
}

bool IsValueInk(const QColor& c) { return c.blue() > 160 && c.red() < 110 && c.green() < 110; }

bool IsNextGround(const QColor& c) { return c == QColor(255, 240, 176); }

bool IsFailedGround(const QColor& c)
{
    return c.red() == 255 && c.green() == c.blue() && c.green() < 235 && c.green() > 150;
}

// A pane in font, on screen, showing working (its steps explained or not)
// scrolled right by scrolled pixels; null when it could not be shown so.
std::unique_ptr<TWorkingView> ShowScrolled(const QFont& font, TWorkingLines working, int scrolled,
                                           bool explained = false)
{
    auto view = std::make_unique<TWorkingView>();
    view->setFont(font);
    view->resize(1400, 120);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get())) return nullptr;
    view->SetWorking(std::move(working));
    view->SetExplained(explained);
    view->horizontalScrollBar()->setValue(scrolled);
    if (view->horizontalScrollBar()->value() != scrolled) return nullptr;
    return view;
}

}  // namespace

class MarkPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void marksStandOnTheirCharacters_data();
    void marksStandOnTheirCharacters();
    void dragSelectsTheCharactersUnderThePointer_data();
    void dragSelectsTheCharactersUnderThePointer();
};

void MarkPlacementTest::marksStandOnTheirCharacters_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("scrolled");  // pixels scrolled to the right
    QTest::addColumn<bool>("explained");  // the words on the steps in rows between the lines
    for (const char* family : {"Liberation Mono", "DejaVu Sans Mono"})
        for (qreal scale : {1.0, 1.5, 2.0})
            for (int scrolled : {0, 700})
                for (bool explained : {false, true}) {
                    const QByteArray name = QByteArray(family) + " at " + QByteArray::number(scale) + "x, scrolled " +
                                            QByteArray::number(scrolled) + (explained ? ", steps explained" : "");
                    QTest::newRow(name.constData()) << QString::fromLatin1(family) << scale << scrolled << explained;
                }
}

// The value's blue ink lies on its own characters, the pale ground of the
// step to come lies under "6 * 7", and the red-tinted ground of a failure
// under the part that failed, each within a device pixel of the place the
// toolkit's text layout gives those characters. With the steps explained,
// each line's marks stay on its own row, below the words on the line above.
void MarkPlacementTest::marksStandOnTheirCharacters()
{
    QFETCH(QString, family);
    QFETCH(qreal, scale);
    QFETCH(int, scrolled);
    QFETCH(bool, explained);
    const QFont font = Face(family);
    if (QFontInfo(font).family() != family) QSKIP(qPrintable(family + QStringLiteral(" is not installed")));

    TWorkingLines working;
    working.Append(kBefore);
    working.Append(kAfter, TColumns{kAt, kAt + 2}, TColumns{kAt, kAt + 5});
    // "Min(6,2)" on the last line stands for a failed part.
    const qsizetype failedFrom = kAt + 12;
    working.MarkFailure(TColumns{failedFrom, failedFrom + 8});
    working.Notes().Add(0, QStringLiteral("Read as: (1 + 1) + \u2026"));
    working.Notes().Add(1, QStringLiteral("Multiply 6 by 7 \u2192 42 (* before +)"));

    const std::unique_ptr<TWorkingView> shown = ShowScrolled(font, std::move(working), scrolled, explained);
    QVERIFY(shown);
    TWorkingView& view = *shown;
    const int lineHeight = QFontMetrics(font).lineSpacing();
    // The second line's row: under the words on the first when they show.
    const int second = (explained ? 2 : 1) * lineHeight;

    QImage image((view.viewport()->size() * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    view.viewport()->render(&image);

    const qreal origin = kMargin - scrolled;
    const qreal tolerance = 1 / scale + 0.01;
    auto expect = [&](QPair<qreal, qreal> got, const std::string& line, qsizetype from, qsizetype to, bool whole) {
        const qreal left = origin + LayoutX(line, font, from);
        const qreal right = origin + LayoutX(line, font, to);
        QVERIFY2(got.second > got.first, "the mark is not drawn");
        QVERIFY2(got.first >= left - tolerance && got.second <= right + tolerance,
                 qPrintable(QStringLiteral("drawn at %1..%2, the characters stand at %3..%4")
                                .arg(got.first)
                                .arg(got.second)
                                .arg(left)
                                .arg(right)));
        // A ground fills its characters' cells; ink covers most of them.
        const qreal least = whole ? (right - left) - 2 * tolerance : (right - left) * 0.6;
        QVERIFY2(got.second - got.first >= least, qPrintable(QStringLiteral("drawn at %1..%2, short of %3..%4")
                                                                 .arg(got.first)
                                                                 .arg(got.second)
                                                                 .arg(left)
                                                                 .arg(right)));
    };
    expect(Extent(image, 0, lineHeight, IsNextGround), kBefore, kAt, kAt + 5, true);
    expect(Extent(image, second, lineHeight, IsValueInk), kAfter, kAt, kAt + 2, false);
    expect(Extent(image, second, lineHeight, IsFailedGround), kAfter, failedFrom, failedFrom + 8, true);
    // The words' row carries none of the line's marks.
    if (explained) QCOMPARE(Extent(image, lineHeight, lineHeight, IsValueInk).second, qreal(-1));
}

void MarkPlacementTest::dragSelectsTheCharactersUnderThePointer_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("scrolled");
    for (const char* family : {"Liberation Mono", "DejaVu Sans Mono"})
        for (int scrolled : {0, 700})
            QTest::newRow((QByteArray(family) + ", scrolled " + QByteArray::number(scrolled)).constData())
                << QString::fromLatin1(family) << scrolled;
}

// The pointer goes where the layout puts the gaps around "Max(10,Min(6,2))",
// past column 160; the selection copies exactly those characters.
void MarkPlacementTest::dragSelectsTheCharactersUnderThePointer()
{
    QFETCH(QString, family);
    QFETCH(int, scrolled);
    const QFont font = Face(family);
    if (QFontInfo(font).family() != family) QSKIP(qPrintable(family + QStringLiteral(" is not installed")));

    TWorkingLines working;
    working.Append(kAfter);
    const std::unique_ptr<TWorkingView> shown = ShowScrolled(font, std::move(working), scrolled);
    QVERIFY(shown);
    TWorkingView& view = *shown;

    const qsizetype from = kAt + 5, to = kAt + 21;
    const int y = QFontMetrics(font).lineSpacing() / 2;
    auto at = [&](qsizetype column) { return QPoint(qRound(kMargin - scrolled + LayoutX(kAfter, font, column)), y); };
    QWidget* area = view.viewport();
    QTest::mousePress(area, Qt::LeftButton, {}, at(from));
    QMouseEvent move(QEvent::MouseMove, at(to), area->mapToGlobal(at(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, at(to));
    QCOMPARE(view.SelectedText(), QStringLiteral("Max(10,Min(6,2))"));
    view.Copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Max(10,Min(6,2))"));
}

TARVEX_TEST_MAIN(MarkPlacementTest)
#include "markplacement_test.moc"
