// SPDX-License-Identifier: MIT
// The sentences that say what each step of a working did, in English and in
// German, rendered from the engine's data of real calculations.
#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QTranslator>

#include "bridge/stepwords.h"
#include "bridge/words.h"
#include "engine/outcome.h"

namespace {

using namespace tarvex;

// Explain and Reading are both switched on, as the helpers below draw their sentences from the
// outcome's changes and the reading line from its reading. The separator given to the engine must
// match the one used for the sentences.
Outcome Explained(const QString& expression, char sep)
{
    CalcOptions options;
    options.DecimalSeparator = sep;
    options.Explain = true;
    options.Reading = true;
    return CalculateOutcome(expression.toStdString(), options);
}

// Walks the changes in order and keeps one sentence for each that has an explanation. A null
// change or one without an explanation is passed over, so the list can be shorter than the
// changes.
QStringList Sentences(const QString& expression, char sep, QString* reading = nullptr)
{
    const Outcome o = Explained(expression, sep);
    QStringList out;
    for (const auto& change : o.changes)
        if (change && change->Explanation) out << StepSentence(*change->Explanation, sep);
    if (reading) *reading = ReadingLine(o.reading);
    return out;
}

// The same from one StepWords kept for all of them, as tarvex-cli keeps one.
QStringList KeptSentences(StepWords& words, const QString& expression, char sep, QString* reading = nullptr)
{
    const Outcome o = Explained(expression, sep);
    QStringList out;
    for (const auto& change : o.changes) {
        if (!change || !change->Explanation) continue;
        // A fresh string for each step, since the words are appended to what it holds and each
        // entry must be one sentence alone.
        std::string sentence;
        words.AppendSentence(sentence, *change->Explanation, sep);
        out << QString::fromStdString(sentence);
    }
    // Rendered even when the caller wants no reading, so a first run whose result is dropped still
    // takes the words through this path.
    std::string line;
    words.AppendReading(line, o.reading);
    if (reading) *reading = QString::fromStdString(line);
    return out;
}

// A translation of one step sentence, "Add %1 and %2 → %3", as a translator
// might have written it.
class OneSentence : public QTranslator {
public:
    explicit OneSentence(QString text) : text_(std::move(text)) {}
    // A QTranslator with no file loaded calls itself empty. This one has its text from the
    // constructor, so it must say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Context and source must both match. For other texts the null string returned below tells
        // Qt to look further and, in the end, to use the source text.
        if (qstrcmp(context, "Step") == 0 && qstrcmp(source, "Add %1 and %2 → %3") == 0) return text_;
        return {};
    }

private:
    QString text_;
};

class StepWordsTest : public QObject {
    Q_OBJECT

private slots:
    void sentences_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<QString>("reading");
        // Streams the values in the order the columns were added; Qt Test matches them by position
        // and type.
        auto row = [](const char* name, bool german, const char* expression, QStringList sentences, const char* reading) {
            QTest::newRow(name) << german << QString::fromUtf8(expression) << sentences << QString::fromUtf8(reading);
        };
        // Dropping the brackets is a step of its own between 4-1 and 3^2. The last step gives no
        // reason in brackets, as no other operation is left to come before.
        row("precedence", false, "12+3*(4-1)^2/6",
            {"Subtract 1 from 4 → 3 (brackets first)", "Drop the brackets around 3",
             "Raise 3 to the power 2 → 9 (^ before *)", "Multiply 3 by 9 → 27 (equal strength: left to right)",
             "Divide 27 by 6 → 4.5 (/ before +)", "Add 12 and 4.5 → 16.5"},
            "Read as: 12 + ((3 * ((4 - 1) ^ 2)) / 6)");
        // The half in Round(2.5) goes to 2, not up to 3, and so the last step is 11 - 2 = 9.
        row("functions", false, "Max(3,7,5)+Sqrt(16)-Round(2.5)",
            {"Max of 3, 7 and 5 → 7 (functions first)", "Square root of 16 → 4 (functions first)",
             "Round 2.5 → 2 (functions first)", "Add 7 and 4 → 11 (equal strength: left to right)",
             "Subtract 2 from 11 → 9"},
            "Read as: (max(3, 7, 5) + sqrt(16)) - round(2.5)");
        // The three operators are equally strong, and the grouping shows in the result: from the
        // left 7\2 is 3, 3*7 is 21 and 21%4 is 1, while 7\(2*7) would start with 0.
        row("whole numbers", false, "7\\2*7%4",
            {"Divide 7 by 2 in whole numbers → 3 (equal strength: left to right)",
             "Multiply 3 by 7 → 21 (equal strength: left to right)", "Remainder of 21 divided by 4 → 1"},
            "Read as: ((7 \\ 2) * 7) % 4");
        // NOT is weaker than a comparison, so it negates 2>=4 as a whole. The comparison 1<>1 is
        // worked out before the AND to its left.
        row("logic", false, "3<5 and not 2>=4 or 1<>1",
            {"3 < 5 → TRUE (< before AND)", "2 >= 4 → FALSE (>= before NOT)", "NOT FALSE → TRUE (NOT before AND)",
             "1 <> 1 → FALSE (<> before OR)", "TRUE AND TRUE → TRUE (AND before OR)", "TRUE OR FALSE → TRUE"},
            "Read as: ((3 < 5) AND (NOT (2 >= 4))) OR (1 <> 1)");
        // The sign belongs to the number, so the result is 9 and not -9, in a single step.
        row("sign", false, "-3^2", {"Raise -3 to the power 2 → 9"}, "Read as: (-3) ^ 2");
        // The semicolons make sentences() choose the decimal comma, so 1,5 is one number and Min
        // has three arguments.
        row("comma", false, "Min(1,5;2;3)*2",
            {"Min of 1,5; 2 and 3 → 1,5 (functions first)", "Multiply 1,5 by 2 → 3"}, "Read as: min(1,5; 2; 3) * 2");
        row("German precedence", true, "12+3*(4-1)^2/6",
            {"4 minus 1 → 3 (Klammern zuerst)", "Klammern um 3 weglassen", "3 hoch 2 → 9 (^ vor *)",
             "3 mal 9 → 27 (gleich stark: von links nach rechts)", "27 geteilt durch 6 → 4,5 (/ vor +)",
             "12 plus 4,5 → 16,5"},
            "Gelesen als: 12 + ((3 * ((4 - 1) ^ 2)) / 6)");
        // The sentences translate the function names, but the reading line keeps max and ave.
        row("German functions", true, "Max(3;7;5)+Ave(1;2)",
            {"Maximum von 3; 7 und 5 → 7 (Funktionen zuerst)", "Mittelwert von 1 und 2 → 1,5 (Funktionen zuerst)",
             "7 plus 1,5 → 8,5"},
            "Gelesen als: max(3; 7; 5) + ave(1; 2)");
    }

    void sentences()
    {
        QFETCH(bool, german);
        QFETCH(QString, expression);
        QFETCH(QStringList, sentences);
        QFETCH(QString, reading);
        QTranslator translator;
        if (german) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/tarvex_de.qm")));
            QCoreApplication::installTranslator(&translator);
        }
        // German rows use the comma even without a semicolon, as "12+3*(4-1)^2/6" expects 4,5. An
        // English row needs a semicolon to get it.
        const bool comma = german || expression.contains(u';');
        const char sep = comma ? ',' : '.';
        QString shownReading, keptReading;
        const QStringList got = Sentences(expression, sep, &shownReading);
        // Twice from the same words: the second time from what the first kept.
        StepWords words;
        KeptSentences(words, expression, sep);
        const QStringList kept = KeptSentences(words, expression, sep, &keptReading);
        // All texts are rendered by now; the comparisons below work on finished strings whatever
        // the language.
        if (german) QCoreApplication::removeTranslator(&translator);
        QCOMPARE(got, sentences);
        QCOMPARE(shownReading, reading);
        QCOMPARE(kept, sentences);
        QCOMPARE(keptReading, reading);
    }

    // StepSentence speaks the language installed at the moment; words
    // made after a change speak the new one.
    void followsLanguageChange()
    {
        const Outcome o = Explained(QStringLiteral("2+1"), '.');
        QVERIFY(!o.changes.empty() && o.changes.back() && o.changes.back()->Explanation);
        // A reference into o, so o must outlive it. The check above comes first because an empty
        // list or a null pointer must not be dereferenced.
        const StepExplanation& step = *o.changes.back()->Explanation;
        const QString english = QStringLiteral("Add 2 and 1 → 3");
        QCOMPARE(StepSentence(step), english);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/tarvex_de.qm")));
        QCoreApplication::installTranslator(&translator);
        const QString german = StepSentence(step);
        // Made while German is installed, since kept words take the language they are made under.
        StepWords words;
        std::string kept;
        words.AppendSentence(kept, step, '.');
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(german, QStringLiteral("2 plus 1 → 3"));
        QCOMPARE(QString::fromStdString(kept), german);
        QCOMPARE(StepSentence(step), english);
    }

    // However a translation places its markers, the words kept put the
    // arguments where QString::arg puts them.
    void translationsMarkers_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("sentence");
        // The step is 2+1, so the arguments are 2, 1 and 3 for the first, second and third marker
        // in every row.
        QTest::newRow("reordered") << QStringLiteral("%3 = %2 + %1") << QStringLiteral("3 = 1 + 2");
        QTest::newRow("repeated") << QStringLiteral("%1+%2 (%1)") << QStringLiteral("2+1 (2)");
        // QString::arg goes by rank, not by the number itself: the lowest marker, %2, takes 2,
        // then %5 takes 1 and %7 takes 3.
        QTest::newRow("numbered higher") << QStringLiteral("%2 %5 %7") << QStringLiteral("2 1 3");
        // %10 is marker ten, not %1 followed by a zero. It ranks fourth, and with three arguments
        // it stays as written.
        QTest::newRow("marker of two digits") << QStringLiteral("%1%2%3 %10") << QStringLiteral("213 %10");
        QTest::newRow("too few markers") << QStringLiteral("Summe %1") << QStringLiteral("Summe 2");
        QTest::newRow("no markers") << QStringLiteral("Summe") << QStringLiteral("Summe");
        QTest::newRow("noncharacter in the text") << QStringLiteral(u"\uFDD0%1\uFDD1%2%3")
                                                  << QStringLiteral(u"\uFDD02\uFDD113");
        // A percent sign with no digit after it is plain text, so in "%%1" the first sign stays
        // and the marker behind it becomes 2.
        QTest::newRow("percent signs") << QStringLiteral("%%1 %a %2%%3") << QStringLiteral("%2 %a 1%3");
    }

    void translationsMarkers()
    {
        QFETCH(QString, translation);
        QFETCH(QString, sentence);
        const Outcome o = Explained(QStringLiteral("2+1"), '.');
        QVERIFY(!o.changes.empty() && o.changes.back() && o.changes.back()->Explanation);
        const StepExplanation& step = *o.changes.back()->Explanation;
        OneSentence translator(translation);
        QCoreApplication::installTranslator(&translator);
        const QString once = StepSentence(step);
        StepWords words;
        std::string first, second;
        words.AppendSentence(first, step, '.');
        // The second call can draw on what the first kept, so both the first use and the reuse are
        // held against the expected text.
        words.AppendSentence(second, step, '.');
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(once, sentence);
        QCOMPARE(QString::fromStdString(first), sentence);
        QCOMPARE(QString::fromStdString(second), sentence);
    }
};

}  // namespace

// Supplies the QCoreApplication that installing a translator needs, without a GUI.
QTEST_GUILESS_MAIN(StepWordsTest)
#include "stepwords_test.moc"
