// SPDX-License-Identifier: MIT
// The steps pane on its own: lines in and out, selecting and copying with
// mouse and keyboard, and a working far larger than the pane.
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "qt_suite.h"
#include "skin/fonts.h"
#include "ui/workinglines.h"
#include "ui/workingview.h"

using tarvex::TWorkingLines;
using tarvex::TWorkingView;

namespace {

// Each string becomes one working line through Append, with no marks given. Lines appended this
// way end in a break in Text(), the last one too, as editingKeysChangeNothing checks.
TWorkingLines Lines(const QStringList& lines)
{
    TWorkingLines working;
    for (const QString& line : lines) working.Append(line.toStdString());
    return working;
}

// Where the gap before column of line (counted from the top of the view)
// lies in the viewport.
QPoint At(const TWorkingView& view, int line, int column)
{
    // The column's place is worked out from the unrounded advance and rounded once at the end.
    // Rounding the advance first would add up its error over the columns, 40 times at column 40.
    // The 4 is the text's left offset, and half a line's height aims at the middle of the row. The
    // place holds only while the view is scrolled to its start.
    const QFontMetricsF metrics(view.font());
    const int lineSpacing = QFontMetrics(view.font()).lineSpacing();
    return QPoint(qRound(4 + column * metrics.horizontalAdvance(QLatin1Char('0'))),
                  line * lineSpacing + lineSpacing / 2);
}

}  // namespace

// Qt Test runs init and cleanup around each data row, so no row inherits the selection, caret or
// scroll position of the one before.
class WorkingViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tarvex::RegisterFonts(); }
    void init();
    // The view is created without a parent, so it has to be deleted here. The pointer is left
    // stale until init sets it again.
    void cleanup() { delete FView; }

    void linesFromText_data();
    void linesFromText();
    void mouseSelection_data();
    void mouseSelection();
    void doubleClickTakesTheLine();
    void keyboardSelection_data();
    void keyboardSelection();
    void selectAllCopiesEverything();
    void newWorkingDropsTheSelection();
    void editingKeysChangeNothing();
    void hugeWorkingScrollsToItsEnd();

private:
    void Show(const QStringList& lines) { FView->SetWorking(Lines(lines)); }
    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }

    TWorkingView* FView = nullptr;
};

void WorkingViewTest::init()
{
    FView = new TWorkingView;
    FView->resize(415, 278);
    FView->show();
    QVERIFY(QTest::qWaitForWindowExposed(FView));
    // The clipboard outlives the view, so it is given a known text for each row. A test that
    // expects nothing to be copied looks for this word.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void WorkingViewTest::linesFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("one line with its break") << "  1+2\n" << QStringList({"  1+2"});
    QTest::newRow("the overflow's word, without a break") << "Error" << QStringList({"Error"});
    // A break ends a line and does not open another: three breaks here make three lines, the
    // middle one empty, with no fourth after "b".
    QTest::newRow("blank line kept") << "a\n\nb\n" << QStringList({"a", "", "b"});
    QTest::newRow("Latin-1 kept") << QStringLiteral("\u00e9\n") << QStringList({QStringLiteral("\u00e9")});
}

void WorkingViewTest::linesFromText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    TWorkingLines working;
    // The named array keeps the bytes alive while the string_view points into them. In Latin-1 the
    // accented letter is one byte, so it must come back as one character.
    const QByteArray bytes = text.toLatin1();
    working.SetText(std::string_view(bytes.constData(), bytes.size()));
    QCOMPARE(working.LineCount(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) QCOMPARE(working.LineText(i), lines.at(i));
    QCOMPARE(working.Text(), text);
}

void WorkingViewTest::mouseSelection_data()
{
    QTest::addColumn<QPoint>("from");  // line, column
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("copied");
    QTest::newRow("within a line") << QPoint(1, 2) << QPoint(1, 5) << "1 +";
    QTest::newRow("backwards") << QPoint(1, 5) << QPoint(1, 2) << "1 +";
    QTest::newRow("over a line break") << QPoint(0, 2) << QPoint(1, 3) << "1+2*3\n= 1";
    QTest::newRow("whole lines") << QPoint(1, 0) << QPoint(3, 0) << "= 1 + 6\n= 7\n";
    QTest::newRow("past the end of a line stops at its end") << QPoint(2, 0) << QPoint(2, 40) << "= 7";
    QTest::newRow("a click selects nothing") << QPoint(1, 3) << QPoint(1, 3) << "before";
}

void WorkingViewTest::mouseSelection()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, copied);
    Show({"  1+2*3", "= 1 + 6", "= 7", ""});
    QWidget* area = FView->viewport();
    QTest::mousePress(area, Qt::LeftButton, {}, At(*FView, from.x(), from.y()));
    // A drag's move event has no button of its own but reports the left one as held. sendEvent
    // delivers it before returning, so the view has handled the move before the release arrives.
    QMouseEvent move(QEvent::MouseMove, At(*FView, to.x(), to.y()), area->mapToGlobal(At(*FView, to.x(), to.y())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, At(*FView, to.x(), to.y()));
    QTest::keyClick(FView, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), copied);
}

void WorkingViewTest::doubleClickTakesTheLine()
{
    Show({"  1+2*3", "= 1 + 6", "= 7"});
    QTest::mouseDClick(FView->viewport(), Qt::LeftButton, {}, At(*FView, 1, 3));
    QCOMPARE(FView->SelectedText(), QStringLiteral("= 1 + 6"));
}

void WorkingViewTest::keyboardSelection_data()
{
    QTest::addColumn<QList<int>>("keys");  // each with Shift held
    QTest::addColumn<QString>("selected");
    QTest::newRow("to the end of the line") << QList<int>{Qt::Key_End} << "  1+2*3";
    QTest::newRow("two characters") << QList<int>{Qt::Key_Right, Qt::Key_Right} << "  ";
    QTest::newRow("a line down") << QList<int>{Qt::Key_Down} << "  1+2*3\n";
    QTest::newRow("right at a line's end goes on to the next")
        << QList<int>{Qt::Key_End, Qt::Key_Right} << "  1+2*3\n";
    // The selection runs from where it began to the caret, so coming back to the start leaves it
    // empty.
    QTest::newRow("down and back up is nothing") << QList<int>{Qt::Key_Down, Qt::Key_Up} << "";
}

void WorkingViewTest::keyboardSelection()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, selected);
    Show({"  1+2*3", "= 1 + 6", "= 7"});
    FView->setFocus();
    for (int key : keys) QTest::keyClick(FView, Qt::Key(key), Qt::ShiftModifier);
    QCOMPARE(FView->SelectedText(), selected);
}

void WorkingViewTest::selectAllCopiesEverything()
{
    Show({"  1+2*3", "= 1 + 6", "= 7"});
    FView->setFocus();
    QTest::keyClick(FView, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(FView, Qt::Key_C, Qt::ControlModifier);
    // No break follows the last line here, although Text() ends these same lines with one.
    QCOMPARE(Clipboard(), QStringLiteral("  1+2*3\n= 1 + 6\n= 7"));
}

void WorkingViewTest::newWorkingDropsTheSelection()
{
    Show({"  1+2*3", "= 1 + 6", "= 7"});
    FView->SelectAll();
    // The new text is shorter than the old selection, whose ends would lie outside it if they were
    // kept.
    Show({"  2"});
    QVERIFY(!FView->HasSelection());
    FView->Copy();
    QCOMPARE(Clipboard(), QStringLiteral("before"));
    FView->Clear();
    QCOMPARE(FView->LineCount(), 0);
    QCOMPARE(FView->Text(), QString());
}

void WorkingViewTest::editingKeysChangeNothing()
{
    Show({"  1+2*3", "= 7"});
    FView->setFocus();
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_X, Qt::Key_Return})
        QTest::keyClick(FView, key);
    // The clipboard holds "before" from init, so a paste that worked would show up in the text.
    QTest::keyClick(FView, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(FView->Text(), QStringLiteral("  1+2*3\n= 7\n"));
}

// Far more lines, and far longer ones, than fit: the scroll bars reach all
// of it, and the last line can be selected and copied whole.
void WorkingViewTest::hugeWorkingScrollsToItsEnd()
{
    TWorkingLines working;
    const std::string wide(100000, '7');
    // Every thousandth line, from 0 to 199000, is wide: 200 lines of 100,000 characters, about 20
    // MB in all. Moving the working into the view spares a second copy of that.
    for (int i = 0; i < 200000; ++i) working.Append(i % 1000 == 0 ? wide : "= " + std::to_string(i));
    working.Append("= end");
    FView->SetWorking(std::move(working));
    QScrollBar* vertical = FView->verticalScrollBar();
    // The vertical bar counts lines: its maximum is the 200,001 lines less about a paneful, hence
    // the loose bound. The horizontal bar counts pixels, and the check asks for more than five for
    // each of the 100,000 columns.
    QVERIFY(vertical->maximum() > 199000);
    QVERIFY(FView->horizontalScrollBar()->maximum() > 100000 * 5);
    FView->setFocus();
    QTest::keyClick(FView, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(vertical->value(), vertical->maximum());
    // Ctrl+End left the caret after the last character, so Shift+Home selects back from column 5
    // to column 0, the whole of "= end".
    QTest::keyClick(FView, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(FView->SelectedText(), QStringLiteral("= end"));
    QVERIFY(FView->TopLine() > 199000);
}

TARVEX_TEST_MAIN(WorkingViewTest)
#include "workingview_test.moc"
