// The install record: refreshed when present, never created.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "tarvex_config.h"
#include "ui/installrecord.h"

using tarvex::InstallRecordPath;
using tarvex::WriteInstallRecord;

class InstallRecordTest : public QObject {
    Q_OBJECT

private slots:
    void writesOnlyAnExistingFile_data();
    void writesOnlyAnExistingFile();
    void pathComesFromTheEnvironmentFirst();
};

void InstallRecordTest::writesOnlyAnExistingFile_data()
{
    QTest::addColumn<QString>("layout");  // what stands at the record's path
    QTest::addColumn<bool>("written");
    QTest::newRow("a record") << "file" << true;
    QTest::newRow("an empty record") << "empty" << true;
    QTest::newRow("nothing") << "none" << false;
    QTest::newRow("nothing, not even the directory") << "nodir" << false;
    QTest::newRow("a directory") << "dir" << false;
    QTest::newRow("a read-only record") << "readonly" << false;
}

void InstallRecordTest::writesOnlyAnExistingFile()
{
    QFETCH(QString, layout);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Tarvex.conf"));
    if (layout == QLatin1String("file")) {
        QSettings seed(path, QSettings::IniFormat);
        seed.setValue(QStringLiteral("Default"), QStringLiteral("/opt/old/tarvex"));
        seed.setValue(QStringLiteral("Ver"), QStringLiteral("1.0"));
        seed.setValue(QStringLiteral("Installer"), QStringLiteral("kept"));
    } else if (layout == QLatin1String("empty")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (layout == QLatin1String("nodir")) {
        path = dir.filePath(QStringLiteral("Mirlund/Tarvex.conf"));
    } else if (layout == QLatin1String("dir")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Tarvex.conf")));
    } else if (layout == QLatin1String("readonly")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        if (QFileInfo(path).isWritable()) QSKIP("the file system lets this user write read-only files");
    }
    const QByteArray before = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    QCOMPARE(WriteInstallRecord(path, QStringLiteral("/usr/bin/tarvex"), QStringLiteral(TARVEX_VERSION)), written);

    if (!written) {
        const QFileInfo info(path);
        QCOMPARE(info.exists(), layout != QLatin1String("none") && layout != QLatin1String("nodir"));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Mirlund"))));
        if (info.isFile()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        }
        return;
    }
    QSettings record(path, QSettings::IniFormat);
    QCOMPARE(record.value(QStringLiteral("Default")).toString(), QStringLiteral("/usr/bin/tarvex"));
    QCOMPARE(record.value(QStringLiteral("Ver")).toString(), QStringLiteral("2.0"));
    if (layout == QLatin1String("file")) QCOMPARE(record.value(QStringLiteral("Installer")).toString(), QStringLiteral("kept"));
}

void InstallRecordTest::pathComesFromTheEnvironmentFirst()
{
    qunsetenv("TARVEX_INSTALL_RECORD");
    QCOMPARE(InstallRecordPath(), QStringLiteral(TARVEX_INSTALL_RECORD));
    qputenv("TARVEX_INSTALL_RECORD", "/var/lib/example/Tarvex.conf");
    QCOMPARE(InstallRecordPath(), QStringLiteral("/var/lib/example/Tarvex.conf"));
    qunsetenv("TARVEX_INSTALL_RECORD");
}

QTEST_GUILESS_MAIN(InstallRecordTest)
#include "installrecord_test.moc"
