// SPDX-License-Identifier: MIT
// Explain Steps: the command and its key, the choice kept across runs (and
// never written where the settings file is not Tarvex's own), the words on
// each step in rows of their own under their lines, as the line's tip when
// they are not on show, copied with their lines, and a working of a
// hundred thousand explained steps that scrolls to its end.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <initializer_list>
#include <string>

#include "qt_suite.h"
#include "ui/windowsettings.h"
#include "windowtest.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// The pane's text as the rows show it, each row followed by its break.
QString RowsText(const TWorkingRows& rows)
{
    QString text;
    for (qsizetype row = 0; row < rows.Count(); ++row) text += rows.Text(row) + QLatin1Char('\n');
    return text;
}

}  // namespace

class ExplainStepsTest : public QObject, public WindowParts {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandIsACheckableItemWithItsKey();
    void choiceIsKeptAcrossRuns();
    void settingsNotOursAreLeftAlone_data();
    void settingsNotOursAreLeftAlone();
    void wordsStandUnderTheirLines();
    void lineShowsItsWordsAsATipWhenTheyAreHidden();
    void selectionCopiesTheWordsWithTheirLine();
    void hugeExplainedWorkingScrollsToItsEnd();
    void longWordsAreSelectedUnderThePointer();

private:
    void Start();
    void Calculate(const QString& expression);
    QAction* Explain() const { return Action("actExplain"); }
    QString SettingsPath() const { return FDir.filePath(QStringLiteral("config/tarvex/settings.conf")); }

    QTemporaryDir FDir;
};

void ExplainStepsTest::initTestCase()
{
    QVERIFY(FDir.isValid());
    PrepareWindowTests(FDir);
}

void ExplainStepsTest::init()
{
    QDir(FDir.filePath(QStringLiteral("config"))).removeRecursively();
    Start();
}

void ExplainStepsTest::cleanup()
{
    QToolTip::hideText();
    w.reset();
}

void ExplainStepsTest::Start()
{
    w = std::make_unique<TFmTarvex>();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void ExplainStepsTest::Calculate(const QString& expression)
{
    mmo()->setPlainText(expression);
    Action("actCalc")->trigger();
    QVERIFY(Calculated());
}

// The item in the popup is checkable, follows the command, and shows the
// key; the key switches the words on and off from the expression without
// touching what was typed.
void ExplainStepsTest::commandIsACheckableItemWithItsKey()
{
    QAction* item = Action("mniExplainSteps1");
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    QVERIFY(!mmoRet()->Explained());
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QTest::mouseClick(mmo()->viewport(), Qt::LeftButton);
    QTest::keyClicks(mmo(), QStringLiteral("1+2*3"));
    for (bool on : {true, false}) {
        QTest::keyClick(mmo(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(Explain()->isChecked(), on);
        QCOMPARE(item->isChecked(), on);
        QCOMPARE(mmoRet()->Explained(), on);
    }
    QCOMPARE(mmo()->toPlainText(), QStringLiteral("1+2*3"));
    item->trigger();
    QVERIFY(mmoRet()->Explained());
}

// The choice outlives the window, in an INI file of Tarvex's own.
void ExplainStepsTest::choiceIsKeptAcrossRuns()
{
    for (bool on : {true, false}) {
        Explain()->setChecked(on);
        w.reset();
        Start();
        QCOMPARE(Explain()->isChecked(), on);
        QCOMPARE(mmoRet()->Explained(), on);
        QCOMPARE(TWindowSettings(SettingsPath()).Flag(QStringLiteral("Working/ExplainSteps"), !on), on);
    }
    QVERIFY(QFileInfo(SettingsPath()).isFile());
}

void ExplainStepsTest::settingsNotOursAreLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to another file") << "link";
    QTest::newRow("a folder in the file's place") << "folder";
    QTest::newRow("the settings folder a link") << "folder link";
}

// Where the settings file is not a file of Tarvex's own, nothing is written
// there or through it; the command still works for this run.
void ExplainStepsTest::settingsNotOursAreLeftAlone()
{
    QFETCH(QString, kind);
    const QString other = FDir.filePath(QStringLiteral("other.conf"));
    const QString otherFolder = FDir.filePath(QStringLiteral("elsewhere"));
    QFile::remove(other);
    QDir(otherFolder).removeRecursively();
    QVERIFY(QDir().mkpath(otherFolder));
    {
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nkept=yes\n");
    }
    const QString folder = QFileInfo(SettingsPath()).path();
    if (kind == u"folder link") {
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        QVERIFY(QFile::link(otherFolder, folder));
    } else {
        QVERIFY(QDir().mkpath(folder));
        if (kind == u"link") QVERIFY(QFile::link(other, SettingsPath()));
        else QVERIFY(QDir().mkpath(SettingsPath()));
    }
    Explain()->setChecked(true);
    QVERIFY(mmoRet()->Explained());
    QFile file(other);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[General]\nkept=yes\n"));
    QVERIFY(QDir(otherFolder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    if (kind == u"link") QVERIFY(QFileInfo(SettingsPath()).isSymLink());
    if (kind == u"folder") QVERIFY(QFileInfo(SettingsPath()).isDir());
    w.reset();
    Start();
    QVERIFY(!Explain()->isChecked());
}

// On, the reading stands under the expression and each step's sentence
// under its line; off, the pane is the working alone. The working's lines
// stay as they were.
void ExplainStepsTest::wordsStandUnderTheirLines()
{
    Calculate(QStringLiteral("12+3*(4-1)^2/6"));
    const TWorkingLines& working = mmoRet()->Working();
    const QString lines = working.Text();
    QCOMPARE(mmoRet()->Text(), lines);
    QCOMPARE(mmoRet()->Rows().Count(), working.LineCount());

    Explain()->setChecked(true);
    QCOMPARE(working.Text(), lines);
    const TWorkingRows rows = mmoRet()->Rows();
    QString expected;
    for (qsizetype line = 0; line < working.LineCount(); ++line) {
        expected += working.LineText(line) + QLatin1Char('\n');
        const QString note = working.Notes().Note(line);
        // Every step has its words; the expression has the reading.
        QVERIFY2(!note.isEmpty(), qPrintable(working.LineText(line)));
        expected += note + QLatin1Char('\n');
    }
    QCOMPARE(RowsText(rows), expected);
    QCOMPARE(mmoRet()->Text(), expected);
    QCOMPARE(rows.Count(), 2 * working.LineCount());
    QCOMPARE(rows.Text(1), QStringLiteral("Read as: 12 + ((3 * ((4 - 1) ^ 2)) / 6)"));
    QCOMPARE(rows.Text(3), QStringLiteral("Subtract 1 from 4 \u2192 3 (brackets first)"));

    Explain()->setChecked(false);
    QCOMPARE(mmoRet()->Text(), lines);
}

// Off, resting the pointer on a step's line shows its words as the tip;
// on, they are on show already and no tip comes.
void ExplainStepsTest::lineShowsItsWordsAsATipWhenTheyAreHidden()
{
    Calculate(QStringLiteral("1+2*3"));
    QWidget* area = mmoRet()->viewport();
    const int lineHeight = QFontMetrics(mmoRet()->font()).lineSpacing();
    auto hover = [&](int row) {
        const QPoint at(40, row * lineHeight + lineHeight / 2);
        QHelpEvent help(QEvent::ToolTip, at, area->mapToGlobal(at));
        QApplication::sendEvent(area, &help);
    };
    hover(1);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), mmoRet()->Working().Notes().Note(1));
    QCOMPARE(QToolTip::text(), QStringLiteral("Multiply 2 by 3 \u2192 6 (* before +)"));
    hover(0);
    QCOMPARE(QToolTip::text(), QStringLiteral("Read as: 1 + (2 * 3)"));

    Explain()->setChecked(true);
    hover(2);
    QTRY_VERIFY(!QToolTip::isVisible());
}

// A selection from a step's line into the row under it copies the line and
// its words, each on its own line.
void ExplainStepsTest::selectionCopiesTheWordsWithTheirLine()
{
    Calculate(QStringLiteral("1+2*3"));
    Explain()->setChecked(true);
    const TWorkingLines& working = mmoRet()->Working();
    mmoRet()->setFocus();
    QTest::keyClick(mmoRet(), Qt::Key_Home, Qt::ControlModifier);
    // Past the expression and the reading, to the first step's line.
    QTest::keyClick(mmoRet(), Qt::Key_Down);
    QTest::keyClick(mmoRet(), Qt::Key_Down);
    QTest::keyClick(mmoRet(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(mmoRet(), Qt::Key_End, Qt::ShiftModifier);
    const QString expected = working.LineText(1) + QLatin1Char('\n') + working.Notes().Note(1);
    QCOMPARE(mmoRet()->SelectedText(), expected);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(mmoRet(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);

    // Switched off, the selection keeps to the line it covered: the end in
    // the words goes to the end of their line.
    Explain()->setChecked(false);
    QCOMPARE(mmoRet()->SelectedText(), working.LineText(1));
}

// A hundred thousand steps, each explained: the rows and the places in the
// text agree everywhere, and the end is reached and copied.
void ExplainStepsTest::hugeExplainedWorkingScrollsToItsEnd()
{
    TWorkingLines working;
    working.Append("  1+1+...");
    working.Notes().Add(0, QStringLiteral("Read as: 1 + 1 + ..."));
    for (int i = 1; i <= 100000; ++i) {
        working.Append("= " + std::to_string(i), TColumns{2, 3});
        // Every third step without words, as past the log's budget.
        if (i % 3 != 0) working.Notes().Add(i, QStringLiteral("Add 1 \u2192 %1").arg(i));
    }
    TWorkingView* view = mmoRet();
    view->SetWorking(std::move(working));
    Explain()->setChecked(true);
    const TWorkingRows rows = view->Rows();
    for (const qsizetype row : std::initializer_list<qsizetype>{0, 1, 2, 3, 4, 5, 99999, 100000, 150000, rows.Count() - 1}) {
        QCOMPARE(rows.At(rows.Start(row)), row);
        QCOMPARE(rows.Slice(rows.Start(row), rows.Start(row + 1)), rows.Text(row) + QLatin1Char('\n'));
    }
    QCOMPARE(rows.Chars(), rows.Start(rows.Count()));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QScrollBar* vertical = view->verticalScrollBar();
    QCOMPARE(vertical->value(), vertical->maximum());
    QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(view->SelectedText(), QStringLiteral("= 100000\nAdd 1 \u2192 100000"));
    QVERIFY(!view->grab().isNull());
}

// The words on a function of thousands of arguments run far past the pane:
// scrolled there, the pointer selects the characters it is over, and the
// highlight lies under them.
void ExplainStepsTest::longWordsAreSelectedUnderThePointer()
{
    QStringList arguments;
    for (int i = 0; i < 3000; ++i) arguments << QString::number(i);
    const QString words = QStringLiteral("Max of %1 \u2192 2999").arg(arguments.join(QStringLiteral(", ")));
    TWorkingLines working;
    working.Append("  Max(0,...,2999)");
    working.Append("= 2999", TColumns{2, 6});
    working.Notes().Add(1, words);
    TWorkingView* view = mmoRet();
    view->SetWorking(std::move(working));
    Explain()->setChecked(true);
    const qsizetype column = words.indexOf(QStringLiteral(" 1500,")) + 1;
    const qsizetype offset = view->Rows().Start(2) + column;
    view->ShowOffset(offset + 4);
    QVERIFY(view->horizontalScrollBar()->value() > 1000);
    const QRect first = view->CharacterRect(offset);
    const QRect last = view->CharacterRect(offset + 3);
    QVERIFY(view->viewport()->rect().contains(first) && view->viewport()->rect().contains(last));
    QCOMPARE(first.top(), last.top());
    QWidget* area = view->viewport();
    const QPoint from(first.left() + 1, first.center().y());
    const QPoint to(last.right(), last.center().y());
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
    QCOMPARE(view->SelectedText(), QStringLiteral("1500"));
    const QImage image = area->grab().toImage();
    const QColor highlight = view->palette().color(QPalette::Highlight);
    for (const QRect& cell : {first, last})
        QCOMPARE(image.pixelColor(cell.left() + 1, cell.top() + 1), highlight);
}

TARVEX_TEST_MAIN(ExplainStepsTest)
#include "explainsteps_test.moc"
