// SPDX-License-Identifier: MIT
// The window and its About box in the language of the user's locale: German
// under a German locale, and exactly the English texts under C or English.
// The run says which language it expects in TARVEX_TEST_LANGUAGE.
#include <QApplication>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include "bridge/enginetext.h"
#include "bridge/translations.h"
#include "skin/about.h"
#include "ui/checksheet.h"
#include "ui/presentwindow.h"
#include "ui/reasonlabel.h"
#include "tarvex_config.h"
#include "windowtest.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// A box that was never read is closed after this long, so that a failing
// run ends instead of waiting for a click.
constexpr int kGiveUpMs = 20000;

bool German()
{
    return qEnvironmentVariable("TARVEX_TEST_LANGUAGE") == u"de";
}

// What a part shows or says.
enum class Text { Caption, MenuTitle, Label, AccessibleName, AccessibleDescription };

}  // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    WindowParts parts;

    static void AddRow(const char* name, Text what, const char* english, const char* german)
    {
        QTest::newRow(name) << QByteArray(name) << what << QString::fromUtf8(english) << QString::fromUtf8(german);
    }

    QString Shown(const QByteArray& name, Text what) const
    {
        switch (what) {
        case Text::Caption: return Find<QAction>(parts.w.get(), name.constData())->text();
        case Text::MenuTitle: return parts.Menu(name.constData())->title();
        case Text::Label: return parts.Label(name.constData())->text();
        case Text::AccessibleName: return Find<QWidget>(parts.w.get(), name.constData())->accessibleName();
        case Text::AccessibleDescription: return Find<QWidget>(parts.w.get(), name.constData())->accessibleDescription();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        PrepareWindowTests(dir);
        // As the program does, from the locale the run was started under.
        QCOMPARE(InstallTranslations(), German());
        parts.w = std::make_unique<TFmTarvex>();
        parts.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(parts.w.get()));
    }

    void cleanupTestCase() { parts.w.reset(); }

    void texts_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<Text>("what");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // The popup menu, in its order.
        AddRow("mniStayontop1", Text::Caption, "StayOnTop", "Immer im Vordergrund");
        AddRow("mniEdit1", Text::MenuTitle, "Edit", "Bearbeiten");
        AddRow("mniN11", Text::Caption, "Backspace", "Rückschritt");
        AddRow("mniN21", Text::Caption, "Delete", "Entfernen");
        AddRow("mniN31", Text::Caption, "Clear", "Alles löschen");
        AddRow("mniN5", Text::Caption, "Calculate", "Berechnen");
        AddRow("mniExplainSteps1", Text::Caption, "Explain Steps", "Schritte erklären");
        AddRow("mniPresent1", Text::Caption, "Present", "Präsentieren");
        AddRow("mniCheck1", Text::Caption, "Check My Working", "Meinen Rechenweg prüfen");
        AddRow("mniShowWorking1", Text::Caption, "Show Tarvex's Working", "Rechenweg von Tarvex zeigen");
        AddRow("mniZoomIn1", Text::Caption, "Zoom In", "Vergrößern");
        AddRow("mniZoomOut1", Text::Caption, "Zoom Out", "Verkleinern");
        AddRow("mniZoomReset1", Text::Caption, "Actual Size", "Originalgröße");
        AddRow("mniN7", Text::Caption, "Paste", "Einfügen");
        AddRow("mniHelp1", Text::MenuTitle, "Help", "Hilfe");
        AddRow("mniShowExample11", Text::Caption, "Show Example1", "Beispiel 1 zeigen");
        AddRow("mniShowExample21", Text::Caption, "Show Example2", "Beispiel 2 zeigen");
        AddRow("mniHomepage1", Text::Caption, "HomePage", "Homepage");
        AddRow("mniN9", Text::Caption, "About...", "Über...");
        AddRow("mniExit1", Text::Caption, "&Exit", "&Beenden");
        // The window's own captions and what it tells a screen reader.
        AddRow("lbl1", Text::Label, "Result:", "Ergebnis:");
        AddRow("mmo", Text::AccessibleName, "Expression", "Ausdruck");
        AddRow("mmoRet", Text::AccessibleName, "Working", "Rechenweg");
        AddRow("mmoCheck", Text::AccessibleName, "Check My Working", "Meinen Rechenweg prüfen");
        AddRow("btnToggle", Text::AccessibleName, "Hide working", "Rechenweg ausblenden");
        AddRow("btn17", Text::AccessibleName, "Divide", "Geteilt durch");
        // The German run's locale writes numbers with a comma, which the
        // decimal key types and is named after.
        AddRow("btnDot", Text::AccessibleName, "Dot", "Komma");
        AddRow("btnCalc", Text::AccessibleName, "Calculate", "Berechnen");
        AddRow("pnl9", Text::AccessibleName, "Functions", "Funktionen");
        AddRow("btn38", Text::AccessibleDescription, "Sine", "Sinus");
        // Keys that type expression text are named by it in every language.
        AddRow("btn38", Text::AccessibleName, "Sin", "Sin");
        AddRow("btnTrue", Text::AccessibleName, "TRUE", "TRUE");
        AddRow("lblCap", Text::Label, "Tarvex", "Tarvex");
    }

    void texts()
    {
        QFETCH(QByteArray, name);
        QFETCH(Text, what);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QCOMPARE(Shown(name, what), German() ? german : english);
    }

    // No caption of the popup names two different commands, the
    // expression's own editing commands (which come first when the popup is
    // opened from the keyboard) included; the two Pastes and the two
    // Deletes are one command each.
    void menuItemsAreDistinct()
    {
        QHash<QString, QString> command;  // caption -> the command it names
        auto note = [&command](const QList<QAction*>& items) {
            static const QHash<QString, QString> same = {{QStringLiteral("edit-paste"), QStringLiteral("mniN7")},
                                                         {QStringLiteral("edit-delete"), QStringLiteral("mniN21")}};
            for (const QAction* item : items) {
                if (item->isSeparator() || item->menu() != nullptr) continue;
                QString text = item->text().remove(QLatin1Char('&'));
                text = text.left(text.indexOf(QLatin1Char('\t')));
                const QString name = same.value(item->objectName(), item->objectName());
                QVERIFY2(command.value(text, name) == name, qPrintable(text + QStringLiteral(" names two commands")));
                command.insert(text, name);
            }
        };
        std::unique_ptr<QMenu> edits(parts.mmo()->createStandardContextMenu());
        note(edits->actions());
        note(parts.Menu("mniEdit1")->actions());
        note(parts.Menu("mniHelp1")->actions());
        note(parts.Menu("pmMenu")->actions());
    }

    // The words on the steps in the window's language: exactly the English
    // ones in an English run; in a German run, German ones (the test says
    // SKIPPED while the translation has no German for them yet).
    void explainedStepsSpeakTheLanguage()
    {
        parts.mmo()->setPlainText(QStringLiteral("1+2*3"));
        parts.Action("actCalc")->trigger();
        QVERIFY(parts.Calculated());
        parts.Action("actExplain")->setChecked(true);
        const TWorkingRows rows = parts.mmoRet()->Rows();
        QCOMPARE(rows.Count(), 6);
        const QString reading = rows.Text(1);
        const QString step = rows.Text(3);
        parts.Action("actExplain")->setChecked(false);
        const QString english = QStringLiteral("Read as: 1 + (2 * 3)");
        const QString englishStep = QStringLiteral("Multiply 2 by 3 \u2192 6 (* before +)");
        if (!German()) {
            QCOMPARE(reading, english);
            QCOMPARE(step, englishStep);
            return;
        }
        if (QCoreApplication::translate("Step", "Read as: %1") == u"Read as: %1")
            QSKIP("the translation has no German for the words on the steps yet");
        QVERIFY2(reading != english && reading.contains(QStringLiteral("1 + (2 * 3)")), qPrintable(reading));
        QVERIFY2(step != englishStep && step.contains(QStringLiteral("\u2192 6")), qPrintable(step));
    }

    // The About box lists the keys of zoom, of a presentation and of the
    // check of a working, whole
    // within its room in either language.
    void aboutListsTheKeys()
    {
        TFmAbout about(parts.w.get());
        const auto* keys = Find<QLabel>(&about, "lblKeys");
        QVERIFY(keys->text().contains(QStringLiteral("F5")));
        QVERIFY(keys->text().contains(QStringLiteral("F7")));
        QVERIFY(keys->text().contains(German() ? QStringLiteral("Strg+0") : QStringLiteral("Ctrl+0")));
        QVERIFY2(keys->heightForWidth(keys->width()) <= keys->height(),
                 qPrintable(QStringLiteral("%1 px of %2").arg(keys->heightForWidth(keys->width())).arg(keys->height())));
    }

    // A presentation tells a screen reader its keys in the window's language.
    void presentationNamesItsKeys()
    {
        parts.mmo()->setPlainText(QStringLiteral("1+2*3"));
        parts.Action("actCalc")->trigger();
        QVERIFY(parts.Calculated());
        parts.Action("actPresent")->trigger();
        auto* present = parts.w->findChild<TPresentWindow*>();
        QVERIFY(present != nullptr);
        QVERIFY(present->accessibleDescription().contains(German() ? QStringLiteral("Leertaste")
                                                                   : QStringLiteral("Space")));
        present->close();
    }

    void checkSheetInTheLanguage_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("signs");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // Numbers as the German run writes them; the others write them with
        // a point, and arguments with a comma between them.
        QTest::newRow("a decimal and a product")
            << "1,5+2*3" << QStringList{"= 1,5 + 6", "= 7,5"} << "\u2713 \u2713" << 2
            << "The working ends with the result, 7.5. One correct step"
            << "Die Rechnung endet mit dem Ergebnis 7,5. Ein richtiger Schritt";
        const QStringList sumFirst{"=3,5*3", "= 10,5"};
        QTest::newRow("the sum first") << "1,5+2*3" << sumFirst << "\u2717 \u2713" << 1
                                       << "* comes before +: 2 * 3 first" << "* kommt vor +: zuerst 2 * 3";
        QTest::newRow("under the last line of the sum first")
            << "1,5+2*3" << sumFirst << "\u2717 \u2713" << 3 << "The working ends with 10.5, but the result is 7.5"
            << "Die Rechnung endet mit 10,5, das Ergebnis ist aber 7,5";
        QTest::newRow("arguments apart") << "Max(1,5;2)*2" << QStringList{"= 2 * 2", "= 4"} << "\u2713 \u2713" << 1
                                         << "One correct step" << "Ein richtiger Schritt";
        QTest::newRow("a slip at the end")
            << "1,5+2*3" << QStringList{"= 1,5 + 6", "= 7"} << "\u2713 \u2717" << 2
            << "1.5 + 6 is 7.5, not 7. The working ends with 7, but the result is 7.5"
            << "1,5 + 6 ist 7,5, nicht 7. Die Rechnung endet mit 7, das Ergebnis ist aber 7,5";
    }

    // Check My Working in the window's language and its way of writing
    // numbers: the learner's lines are read with the locale's separators,
    // the caret's line says its sentence in the language, and each mark
    // stands on its own line.
    void checkSheetInTheLanguage()
    {
        QFETCH(QString, expression);
        QFETCH(QStringList, lines);
        QFETCH(QString, signs);
        QFETCH(int, caret);
        QFETCH(QString, english);
        QFETCH(QString, german);
        const bool comma = LocaleDecimalSeparator() == ',';
        QCOMPARE(comma, German());
        const auto written = [comma](QString text) {
            return comma ? text
                         : text.replace(QLatin1Char(','), QLatin1Char('.')).replace(QLatin1Char(';'), QLatin1Char(','));
        };
        auto* sheet = Find<TCheckSheet>(parts.w.get(), "mmoCheck");
        sheet->clear();  // a fresh sheet for the expression, even the last row's
        parts.mmo()->setPlainText(written(expression));
        parts.Action("actCalc")->trigger();
        QVERIFY(parts.Calculated());
        parts.Action("actCheck")->trigger();
        QVERIFY(sheet->isVisible());
        for (const QString& line : lines) {
            QTest::keyClicks(sheet, written(line));
            QTest::keyClick(sheet, Qt::Key_Return);
        }
        QVERIFY(QTest::qWaitFor([sheet] { return !sheet->Checking(); }, kWaitMs));
        QStringList shown;
        for (const TLineMark& mark : sheet->Marks()) shown << MarkSign(mark);
        QCOMPARE(shown.join(QLatin1Char(' ')), signs);
        for (int line = 1; line <= lines.size(); ++line) {
            const QTextCursor at(sheet->document()->findBlockByNumber(line));
            QCOMPARE(sheet->MarkRect(line).top(), sheet->cursorRect(at).top());
        }
        sheet->setTextCursor(QTextCursor(sheet->document()->findBlockByNumber(caret)));
        const auto* reason = Find<TReasonLabel>(parts.w.get(), "lblReason");
        const QString sentence = German() ? german : english;
        QCOMPARE(reason->Reason(), sentence);
        // What matters most stands first, and whole, however long the
        // language's words.
        const QString first = sentence.section(QStringLiteral(". "), 0, 0);
        QVERIFY2(reason->text().startsWith(first), qPrintable(reason->text()));
        QVERIFY(sheet->accessibleDescription().endsWith(sentence));
        parts.Action("actCheck")->trigger();
        QVERIFY(!sheet->isVisible());
    }

    // A longer caption in another language still ends before the result.
    void resultCaptionFits()
    {
        const QLabel* caption = parts.Label("lbl1");
        QVERIFY2(caption->x() + caption->sizeHint().width() <= parts.lblRet()->x(),
                 qPrintable(QStringLiteral("%1 px wide").arg(caption->sizeHint().width())));
    }

    // Why a result is "Error", beside it, with the text as typed in quotes.
    void reasonInTheLanguage()
    {
        parts.mmo()->setPlainText(QStringLiteral("2*abc"));
        QTest::mouseClick(parts.Button("btnCalc"), Qt::LeftButton);
        QVERIFY(parts.Calculated());
        QCOMPARE(parts.Label("lblReason")->toolTip(),
                 German() ? QStringLiteral("\"abc\" ist keine Zahl") : QStringLiteral("\"abc\" is not a number"));
    }

    // The About box the window opens, read while it is open.
    void aboutBox()
    {
        QString caption;
        QString link;
        int captionInkTop = -1;
        QTimer::singleShot(0, this, [&] {
            QWidget* about = QApplication::activeModalWidget();
            if (about == nullptr || about->objectName() != u"FmAbout") return;
            const auto* label = Find<QLabel>(about, "lblCap");
            caption = label->text();
            // The marks over capitals are inside the label, not cut off.
            const QFontMetrics metrics(label->font());
            captionInkTop = label->contentsRect().top() + metrics.ascent() + metrics.boundingRect(caption).top();
            link = Find<QLabel>(about, "lbl1")->text();
            about->close();
        });
        QTimer::singleShot(kGiveUpMs, this, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        parts.Action("actAbout")->trigger();
        const QString version = QStringLiteral(" Tarvex " TARVEX_VERSION);
        QVERIFY2(captionInkTop >= 0, qPrintable(QStringLiteral("the caption's ink starts %1 px above the label").arg(-captionInkTop)));
        if (German()) {
            QCOMPARE(caption, QStringLiteral("Über") + version);
            QCOMPARE(link, QStringLiteral("\u00A9 Mirlund. Zur Homepage von Tarvex"));
        } else {
            QCOMPARE(caption, QStringLiteral("About") + version);
            QCOMPARE(link, QStringLiteral("\u00A9 Mirlund. Visit the Tarvex home page"));
        }
    }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
