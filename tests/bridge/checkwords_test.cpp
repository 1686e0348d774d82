// SPDX-License-Identifier: MIT
// The sentences under the lines of a checked working, in English and in
// German, rendered from the checker's data for real pairs of lines.
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include "bridge/enginetext.h"
#include "bridge/words.h"
#include "engine/checkline.h"

namespace {

using namespace tarvex;

// Runs pairs of neighbouring lines through CheckLine and CheckSentence and compares the sentence
// shown to the user with the expected one. sentences_data fills a table, and Qt Test calls
// sentences once for each row of it. The german flag of a row decides two things together: whether
// the German translation is installed and which decimal separator CheckLine is given.
class CheckWordsTest : public QObject {
    Q_OBJECT

private slots:
    void sentences_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("sentence");
        // Takes plain literals and decodes them as UTF-8, because some rows hold characters
        // outside ASCII, such as × or ä.
        auto row = [](const char* name, bool german, const char* previous, const char* next, const char* sentence) {
            QTest::newRow(name) << german << QString::fromUtf8(previous) << QString::fromUtf8(next)
                                << QString::fromUtf8(sentence);
        };
        row("step", false, "1+2*3", "1+6", "One correct step");
        // Three steps: 2*3 gives 6, 4*5 gives 20, and 6+20 gives 26.
        row("steps", false, "2*3+4*5", "26", "3 correct steps in one line");
        row("equal", false, "1+2*3", "6+1", "The same value, but not a step of this calculation");
        row("value", false, "8+5", "12", "8 + 5 is 13, not 12");
        row("sign", false, "3-5+1", "2+1", "3 - 5 is -2, not 2: the sign is wrong");
        // Adding first gives 3*3, which is 9 where the line is worth 7; the sentence names the
        // operation that was due.
        row("order", false, "1+2*3", "3*3", "* comes before +: 2 * 3 first");
        // Here 2/2 was taken first, leaving 8/1 = 8, while left to right gives 4/2 = 2.
        row("left to right", false, "8/2/2", "8/1", "Equal strength goes left to right: 8 / 2 first");
        row("copy", false, "1+2*3+4", "1+6+5", "4 became 5, but no step changes it");
        row("unreadable", false, "1+2*3", "1+6/0", "This line has no value: division by zero");
        // The values differ, 27 against 5, and no single slip explains it, so the sentence offers
        // the next step instead.
        row("other", false, "1+2*3+4*5", "2+3", "This line does not follow from the one before; next comes 1 + 6 + 4 * 5");
        row("after an error", false, "not 1 = 0", "not FALSE",
            "The line before has no value: \"not 1\" is a truth value, not a number");
        row("truth values", false, "1<2 and 3<2", "TRUE and TRUE", "3 < 2 is FALSE, not TRUE");
        // The second line may open with "=" and hold spaces; neither counts against it.
        row("Unicode operators", false, "2 × 3 − 10 ÷ 4", "= 6 − 2.5", "2 correct steps in one line");
        row("Unicode value", false, "2 × 3 − 10", "= 6 − 10", "One correct step");
        row("Unicode wrong", false, "7 − 10", "= 3", "7 - 10 is -3, not 3: the sign is wrong");
        row("German step", true, "1+2*3", "1+6", "Ein richtiger Schritt");
        row("German steps", true, "2*3+4*5", "26", "3 richtige Schritte in einer Zeile");
        row("German equal", true, "1+2*3", "6+1", "Derselbe Wert, aber kein Schritt dieser Rechnung");
        row("German value", true, "8+5", "12", "8 + 5 ist 13, nicht 12");
        row("German sign", true, "3-5+1", "2+1", "3 - 5 ist -2, nicht 2: das Vorzeichen stimmt nicht");
        row("German order", true, "1+2*3", "3*3", "* kommt vor +: zuerst 2 * 3");
        row("German left to right", true, "8/2/2", "8/1",
            "Gleich starke Rechenzeichen: von links nach rechts, zuerst 8 / 2");
        row("German copy", true, "1+2*3+4", "1+6+5", "Aus 4 wurde 5, obwohl kein Schritt es ändert");
        row("German unreadable", true, "1+2*3", "1+6/0", "Diese Zeile hat keinen Wert: Division durch null");
        row("German other", true, "1+2*3+4*5", "2+3",
            "Diese Zeile folgt nicht aus der vorigen; als Nächstes kommt 1 + 6 + 4 * 5");
        // The comma is the decimal separator on the way in and in the sentence: 1.5 + 2.25 is
        // 3.75.
        row("German comma", true, "1,5+2,25", "3,5", "1,5 + 2,25 ist 3,75, nicht 3,5");
    }

    void sentences()
    {
        QFETCH(bool, german);
        QFETCH(QString, previous);
        QFETCH(QString, next);
        QFETCH(QString, sentence);
        QTranslator translator;
        if (german) {
            // A missing translation stops the row here, instead of showing up later as an English
            // sentence that fails to match.
            QVERIFY(translator.load(QStringLiteral(":/i18n/tarvex_de.qm")));
            QCoreApplication::installTranslator(&translator);
        }
        // As a front end hands lines over: Unicode operators become the
        // engine's own.
        const LineCheck check = CheckLine(ToEngineText(previous), ToEngineText(next), german ? ',' : '.');
        const QString got = CheckSentence(check);
        // Asked for while the German translator is still installed; after its removal the check
        // below would prove nothing.
        const QString english = CheckSentence(check, Wording::English);
        if (german) QCoreApplication::removeTranslator(&translator);
        // A failing comparison leaves the function at once, so both sentences are taken and the
        // translator removed before it.
        QCOMPARE(got, sentence);
        // The English wording stays English whatever is installed.
        if (german) QVERIFY(english != got);
    }
};

}  // namespace

// The translator needs an application object, which this main creates without any GUI.
QTEST_GUILESS_MAIN(CheckWordsTest)
#include "checkwords_test.moc"
