// SPDX-License-Identifier: MIT
// The window under a locale that writes numbers with a decimal comma: the
// keypad types the comma, the examples are shown with ";" between arguments,
// and both still calculate.
#include <QTest>

#include "qt_suite.h"
#include "bridge/enginetext.h"
#include "ui/mainwindow.h"
#include "windowtest.h"

using tarvex::TFmTarvex;

// Drives a real window by keypad clicks and command actions, then compares the memo, the result
// label and the steps pane with text in the locale's form. Each test gets its own window from
// init() and loses it in cleanup(), so typed text can't leak into the next; only FDir is shared.
class CommaLocaleTest : public QObject, public tarvex::test::WindowParts {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Skipping here, before any window exists, skips every test in the class, since the
        // expected texts below hold only with a decimal comma.
        if (tarvex::LocaleDecimalSeparator() != ',')
            QSKIP("the locale this test runs under does not write numbers with a decimal comma");
        tarvex::test::PrepareWindowTests(FDir);
    }
    void init()
    {
        w = std::make_unique<TFmTarvex>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup() { w.reset(); }

    void numberKeysTypeTheComma_data();
    void numberKeysTypeTheComma();
    void decimalKeyShowsTheComma();
    void examplesAreShownAndCalculatedInTheLocaleForm_data();
    void examplesAreShownAndCalculatedInTheLocaleForm();

private:
    QTemporaryDir FDir;
};

void CommaLocaleTest::numberKeysTypeTheComma_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    QTest::newRow("one and a half plus one") << QStringList{"btn1", "btnDot", "btn5", "btn20", "btn1"}
                                             << "1,5 + 1" << "2,5";
    QTest::newRow("pi times two") << QStringList{"btnPI", "btn18", "btn2"} << "3,14159 * 2" << "6,28318";
    // The comma is a decimal sign here, not an argument separator: Round gets the single value 1.2
    // and gives 1.
    QTest::newRow("round of a fraction") << QStringList{"btn41", "btn1", "btnDot", "btn2", "btn27"}
                                         << "Round(1,2)" << "1";
}

void CommaLocaleTest::numberKeysTypeTheComma()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, expression);
    QFETCH(QString, result);
    // The QByteArray made by toLatin1() lives until the end of the whole statement, so the pointer
    // from constData() stays valid during the click.
    for (const QString& key : keys) QTest::mouseClick(Button(key.toLatin1().constData()), Qt::LeftButton);
    // Checked before calculating, so a key that types the wrong text fails here and not as a wrong
    // result.
    QCOMPARE(mmo()->toPlainText(), expression);
    Action("actCalc")->trigger();
    QVERIFY(Calculated());
    QCOMPARE(lblRet()->text(), result);
}

void CommaLocaleTest::decimalKeyShowsTheComma()
{
    QAbstractButton* key = Button("btnDot");
    QCOMPARE(key->accessibleName(), QStringLiteral("Comma"));
    // The comma's picture is the full stop's dot with a tail below it.
    const QImage comma = key->icon().pixmap(21, 21).toImage();
    // Must come before the pixel test, as a null image has no pixels to read.
    QVERIFY(!comma.isNull());
    QVERIFY(comma.pixelColor(9, 16).alpha() > 0);
}

void CommaLocaleTest::examplesAreShownAndCalculatedInTheLocaleForm_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    // Both signs occur in one expression: Round(1,2) holds a decimal comma, while Max, Min and Ave
    // separate arguments with ";". The left side gives 6 AND 2, which is already TRUE.
    QTest::newRow("Example1") << QByteArray("actExample1")
                              << "(1+2)*2 AND (1-Round(1,2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + "
                                 "Max(3;Cos(2);Min(2*3;Ave(1;2;3)))+Abs(-2)"
                              << "TRUE";
    // The four calls give 1 + 7 + 5 + 2 = 15.
    QTest::newRow("Example2") << QByteArray("actExample2")
                              << "Min(1;2;3;4;5;6) + Min(7;8) + Max(2;3;5) + Ave(1;2;3)" << "15";
}

void CommaLocaleTest::examplesAreShownAndCalculatedInTheLocaleForm()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, expression);
    QFETCH(QString, result);
    // The example's action fills the memo and also starts the calculation, so actCalc isn't
    // triggered here.
    Action(action.constData())->trigger();
    QVERIFY(Calculated());
    QCOMPARE(mmo()->toPlainText(), expression);
    QCOMPARE(lblRet()->text(), result);
    // The working starts from the expression as it was shown.
    QVERIFY(mmoRet()->Text().startsWith(QStringLiteral("  ") + expression + QLatin1Char('\n')));
}

TARVEX_TEST_MAIN(CommaLocaleTest)
#include "commalocale_test.moc"
