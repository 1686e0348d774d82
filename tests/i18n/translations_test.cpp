// SPDX-License-Identifier: MIT
// The German translation: finished for every text the programs show, kept
// in step with the code, built into the programs, and chosen by locale.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "bridge/translations.h"
#include "engine/steplog.h"

// The source tree and Qt's lupdate.
extern const char* const kSourceDir;
extern const char* const kLupdate;

namespace {

const QString kSource = QString::fromUtf8(kSourceDir) + QStringLiteral("/translations/tarvex_de.ts");

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "obsolete", "vanished" or empty when done
};

QList<Message> ReadTs(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << message;
        }
    }
    if (xml.hasError()) *error = xml.errorString();
    return messages;
}

QList<Message> Checked()
{
    QString error;
    const QList<Message> messages = ReadTs(kSource, &error);
    if (!error.isEmpty()) qFatal("cannot read the translation source: %s", qPrintable(error));
    return messages;
}

// "%1", "%2"...: each must appear in the translation as often as in the
// source, or an argument would be lost or shown twice.
QStringList Placeholders(const QString& text)
{
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) found << m.captured();
    found.sort();
    return found;
}

void RemoveTranslators()
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { RemoveTranslators(); }

    void finished_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("type");
        const QList<Message> messages = Checked();
        QVERIFY(!messages.isEmpty());
        for (const Message& m : messages)
            QTest::addRow("%s: %s", qPrintable(m.context), qPrintable(m.source)) << m.source << m.translation << m.type;
    }

    void finished()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, type);
        QVERIFY2(type.isEmpty(), qPrintable(QStringLiteral("marked %1").arg(type)));
        QVERIFY(!translation.trimmed().isEmpty());
        QCOMPARE(Placeholders(translation), Placeholders(source));
        // A menu's underlined letter stays a single mark; a caption without
        // one gains none.
        QCOMPARE(translation.count(u'&'), source.count(u'&'));
        // A caption that ends in a colon or an ellipsis keeps it.
        for (const QString& end : {QStringLiteral(":"), QStringLiteral("..."), QStringLiteral("\u2026")})
            if (source.endsWith(end)) QVERIFY2(translation.endsWith(end), qPrintable(end));
    }

    // Every text marked for translation in the code is in the translation
    // source, as the update tool extracts them today: a text added to the
    // code but not to the translation would stay English.
    void coversTheCode()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fresh = dir.filePath(QStringLiteral("fresh_de.ts"));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QString::fromUtf8(kSourceDir));
        lupdate.start(QString::fromUtf8(kLupdate),
                      {QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-silent"), QStringLiteral("ui"), QStringLiteral("skin"), QStringLiteral("cli"),
                       QStringLiteral("bridge"), QStringLiteral("-ts"), fresh});
        if (!lupdate.waitForStarted()) QSKIP("the translation update tool cannot be started");
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        QString error;
        const QList<Message> inCode = ReadTs(fresh, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!inCode.isEmpty());

        QSet<QString> translated;
        for (const Message& m : Checked())
            if (m.type.isEmpty() && !m.translation.isEmpty()) translated << m.context + u'\x1f' + m.source;
        QStringList missing;
        for (const Message& m : inCode)
            if (!translated.contains(m.context + u'\x1f' + m.source)) missing << m.context + QStringLiteral(": ") + m.source;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not translated: ") + missing.join(QStringLiteral(" | "))));
    }

    // The programs carry the compiled translation, and it says what the
    // source says.
    void builtIn()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/tarvex_de.qm")));
        for (const Message& m : Checked())
            QCOMPARE(translator.translate(qPrintable(m.context), qPrintable(m.source)), m.translation);
    }

    void chosenByLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("german");
        QTest::newRow("German, Germany") << QStringLiteral("de_DE") << true;
        QTest::newRow("German, Austria") << QStringLiteral("de_AT") << true;
        QTest::newRow("German, Switzerland") << QStringLiteral("de_CH") << true;
        QTest::newRow("C") << QStringLiteral("C") << false;
        QTest::newRow("English, United States") << QStringLiteral("en_US") << false;
        QTest::newRow("English, United Kingdom") << QStringLiteral("en_GB") << false;
        // No French translation: the texts stay English.
        QTest::newRow("French, France") << QStringLiteral("fr_FR") << false;
    }

    void chosenByLocale()
    {
        QFETCH(QString, locale);
        QFETCH(bool, german);
        QCOMPARE(tarvex::InstallTranslations(QLocale(locale)), german);
        QCOMPARE(QCoreApplication::translate("Menu", "Edit"), german ? QStringLiteral("Bearbeiten") : QStringLiteral("Edit"));
        QCOMPARE(QCoreApplication::translate("tarvex-cli", "read error: %1"),
                 german ? QStringLiteral("Lesefehler: %1") : QStringLiteral("read error: %1"));
        // The line that counts the steps a long working left out, rendered
        // from the engine's count; in English it is the engine's own line.
        QCOMPARE(tarvex::LeftOutLine(524253),
                 german ? QStringLiteral("= ... (524253 weitere Schritte in diesem Rechenweg ausgelassen)")
                        : QString::fromStdString(tarvex::StepLog::LeftOutLine(524253)));
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
