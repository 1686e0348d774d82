// SPDX-License-Identifier: MIT
// The result label: selectable by mouse and keyboard, a long result cut short
// with "…" before the collapse button, the whole in its tooltip and copies.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>

#include "qt_suite.h"
#include "ui/mainwindow.h"
#include "ui/resultlabel.h"
#include "windowtest.h"

using tarvex::TFmTarvex;
using tarvex::TResultLabel;

class ResultLabelTest : public QObject, public tarvex::test::WindowParts {
    Q_OBJECT

private slots:
    void initTestCase() { tarvex::test::PrepareWindowTests(FDir); }
    void init();
    void cleanup() { w.reset(); }

    void resultFitsOrIsCutShort_data();
    void resultFitsOrIsCutShort();
    void copyCommandsCopyTheWholeResult_data();
    void copyCommandsCopyTheWholeResult();
    void keyboardSelectsAndCopies_data();
    void keyboardSelectsAndCopies();
    void mouseSelects();
    void noteStandsOverTheResult();
    void calculatedResultIsShownThroughTheLabel();

private:
    TResultLabel* Result() const { return tarvex::test::Find<TResultLabel>(w.get(), "lblRet"); }
    static QString Long() { return QStringLiteral("1234567890").repeated(8); }

    QTemporaryDir FDir;
};

void ResultLabelTest::init()
{
    w = std::make_unique<TFmTarvex>();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void ResultLabelTest::resultFitsOrIsCutShort_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("cutShort");
    QTest::addColumn<QString>("tooltip");
    const QString longest(TResultLabel::kLongestTooltip, QLatin1Char('W'));
    QTest::newRow("a number") << "4611686014132420609" << false << "";
    QTest::newRow("Error") << "Error" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("eighty digits: all in the tooltip") << Long() << true << Long();
    QTest::newRow("as long as a tooltip shows: all in it") << longest << true << longest;
    // A result of millions of digits would make a tooltip nobody can read
    // and that takes seconds to lay out: it shows the beginning.
    QTest::newRow("longer than a tooltip shows: its beginning")
        << longest + QLatin1Char('X') << true << longest.chopped(1) + QChar(0x2026);
}

void ResultLabelTest::resultFitsOrIsCutShort()
{
    QFETCH(QString, result);
    QFETCH(bool, cutShort);
    QFETCH(QString, tooltip);
    Result()->SetResult(result);
    QCOMPARE(Result()->Result(), result);
    QCOMPARE(Result()->IsCutShort(), cutShort);
    // Whatever its length, the result stops before the collapse button.
    QVERIFY(Result()->geometry().right() < Button("btnToggle")->x());
    if (cutShort) {
        QVERIFY(Result()->text().endsWith(QChar(0x2026)));
        QVERIFY(result.startsWith(Result()->text().chopped(1)));
        // Cut no shorter than it must be: it fills the room but for about a character.
        QVERIFY(Result()->geometry().right() > Button("btnToggle")->x() - 2 * Result()->fontMetrics().maxWidth());
    } else {
        QCOMPARE(Result()->text(), result);
    }
    QCOMPARE(Result()->toolTip(), tooltip);
}

void ResultLabelTest::copyCommandsCopyTheWholeResult_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Copy button") << "button";
    QTest::newRow("Ctrl+C in the memo with nothing selected") << "memo";
    QTest::newRow("Ctrl+C on the result with nothing selected") << "label";
}

void ResultLabelTest::copyCommandsCopyTheWholeResult()
{
    QFETCH(QString, how);
    Result()->SetResult(Long());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    if (how == QLatin1String("button")) {
        QTest::mouseClick(Button("btnCopy"), Qt::LeftButton);
    } else {
        QWidget* target = how == QLatin1String("memo") ? static_cast<QWidget*>(mmo()) : Result();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), Long());
}

void ResultLabelTest::keyboardSelectsAndCopies_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("from");   // selection start, by Right presses from Home
    QTest::addColumn<int>("count");  // -1: to the end with Shift+End
    QTest::addColumn<QString>("copied");
    QTest::newRow("whole short result") << "-12.5" << 0 << -1 << "-12.5";
    QTest::newRow("part of a short result") << "-12.5" << 1 << 2 << "12";
    QTest::newRow("the shown beginning of a long result") << Long() << 0 << 5 << "12345";
    QTest::newRow("through the mark of a long result: the rest of it") << Long() << 3 << -1 << Long().mid(3);
}

void ResultLabelTest::keyboardSelectsAndCopies()
{
    QFETCH(QString, result);
    QFETCH(int, from);
    QFETCH(int, count);
    QFETCH(QString, copied);
    Result()->SetResult(result);
    // The result takes the focus from the keyboard, after the memo.
    mmo()->setFocus();
    QTest::keyClick(mmo(), Qt::Key_Tab);
    QVERIFY(Result()->hasFocus());
    QTest::keyClick(Result(), Qt::Key_Home);
    for (int i = 0; i < from; ++i) QTest::keyClick(Result(), Qt::Key_Right);
    if (count < 0) QTest::keyClick(Result(), Qt::Key_End, Qt::ShiftModifier);
    for (int i = 0; i < count; ++i) QTest::keyClick(Result(), Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(Result()->hasSelectedText());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(Result(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void ResultLabelTest::mouseSelects()
{
    Result()->SetResult(QStringLiteral("123456"));
    QVERIFY(Result()->textInteractionFlags() & Qt::TextSelectableByMouse);
    const int y = Result()->height() / 2;
    QTest::mousePress(Result(), Qt::LeftButton, Qt::NoModifier, QPoint(1, y));
    QTest::mouseMove(Result(), QPoint(Result()->width() - 1, y));
    QTest::mouseRelease(Result(), Qt::LeftButton, Qt::NoModifier, QPoint(Result()->width() - 1, y));
    QCOMPARE(Result()->selectedText(), QStringLiteral("123456"));
}

// While a calculation is busy the label says so; the result before it is
// still the one Copy copies, but neither its tooltip nor its "…" stand over
// the note.
void ResultLabelTest::noteStandsOverTheResult()
{
    const QString note = QStringLiteral("Calculating\u2026");
    Result()->SetResult(Long());
    Result()->ShowNote(note);
    QCOMPARE(Result()->text(), note);
    QVERIFY(Result()->toolTip().isEmpty());
    QVERIFY(!Result()->IsCutShort());
    QCOMPARE(Result()->Result(), Long());
    QVERIFY(Result()->geometry().right() < Button("btnToggle")->x());

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(Button("btnCopy"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), Long());
    // What is selected of the note is copied as it shows.
    Result()->setFocus();
    QTest::keyClick(Result(), Qt::Key_Home);
    QTest::keyClick(Result(), Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(Result(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), note);

    Result()->SetResult(QStringLiteral("42"));
    QCOMPARE(Result()->text(), QStringLiteral("42"));
    QVERIFY(Result()->toolTip().isEmpty());
}

void ResultLabelTest::calculatedResultIsShownThroughTheLabel()
{
    mmo()->setPlainText(QStringLiteral("6*7"));
    Action("actCalc")->trigger();
    QVERIFY(Calculated());
    QCOMPARE(Result()->Result(), QStringLiteral("42"));
    QCOMPARE(Result()->text(), QStringLiteral("42"));
}

TARVEX_TEST_MAIN(ResultLabelTest)
#include "resultlabel_test.moc"
