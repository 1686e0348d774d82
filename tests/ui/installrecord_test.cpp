// The install record: refreshed in place when present, never created.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#include "tarvex_config.h"
#include "ui/installrecord.h"

using tarvex::InstallRecordPath;
using tarvex::WriteInstallRecord;

namespace {

const QString kProgram = QStringLiteral("/usr/bin/tarvex");
const QString kVersion = QStringLiteral(TARVEX_VERSION);

QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Put(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

struct stat Stat(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

}  // namespace

class InstallRecordTest : public QObject {
    Q_OBJECT

private slots:
    void writesOnlyAnAcceptableFile_data();
    void writesOnlyAnAcceptableFile();
    void mergesTheTwoKeys_data();
    void mergesTheTwoKeys();
    void keepsInodeOwnerAndMode();
    void leavesNoOtherFileBehind();
    void changedBeforeTheWrite_data();
    void changedBeforeTheWrite();
    void pathComesFromTheEnvironmentFirst();
};

void InstallRecordTest::writesOnlyAnAcceptableFile_data()
{
    QTest::addColumn<QString>("layout");  // what stands at the record's path
    QTest::addColumn<bool>("written");
    QTest::newRow("a record") << "file" << true;
    QTest::newRow("an empty record") << "empty" << true;
    QTest::newRow("a record of exactly the limit") << "limit" << true;
    QTest::newRow("a record over the limit") << "oversized" << false;
    QTest::newRow("nothing") << "none" << false;
    QTest::newRow("nothing, not even the directory") << "nodir" << false;
    QTest::newRow("a directory") << "dir" << false;
    QTest::newRow("a read-only record, also for root") << "readonly" << false;
    QTest::newRow("a symbolic link to a record") << "symlink" << false;
    QTest::newRow("a dangling symbolic link") << "dangling" << false;
    QTest::newRow("a named pipe") << "fifo" << false;
}

void InstallRecordTest::writesOnlyAnAcceptableFile()
{
    QFETCH(QString, layout);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Tarvex.conf"));
    const QString target = dir.filePath(QStringLiteral("target.conf"));
    const QByteArray seed = "[General]\nDefault=/opt/old/tarvex\nInstaller=kept\nVer=1.0\n";
    if (layout == u"file") {
        QVERIFY(Put(path, seed));
    } else if (layout == u"empty") {
        QVERIFY(Put(path, QByteArray()));
    } else if (layout == u"limit" || layout == u"oversized") {
        QByteArray big = seed + "; " + QByteArray(tarvex::kInstallRecordLimit, 'x');
        big.truncate(tarvex::kInstallRecordLimit - 1);
        big += '\n';
        if (layout == u"oversized") big += '\n';
        QVERIFY(Put(path, big));
    } else if (layout == u"nodir") {
        path = dir.filePath(QStringLiteral("Mirlund/Tarvex.conf"));
    } else if (layout == u"dir") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Tarvex.conf")));
    } else if (layout == u"readonly") {
        QVERIFY(Put(path, seed));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    } else if (layout == u"symlink") {
        QVERIFY(Put(target, seed));
        QVERIFY(QFile::link(target, path));
    } else if (layout == u"dangling") {
        QVERIFY(QFile::link(target, path));
    } else if (layout == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
    }
    const QByteArray before = layout == u"fifo" ? QByteArray() : Contents(path);
    const QByteArray targetBefore = Contents(target);

    QCOMPARE(WriteInstallRecord(path, kProgram, kVersion), written);

    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Mirlund"))));
    if (!written) {
        QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), layout != u"none" && layout != u"nodir");
        if (layout != u"fifo") QCOMPARE(Contents(path), before);
        QCOMPARE(Contents(target), targetBefore);
        QCOMPARE(QFileInfo::exists(target), layout == u"symlink");
        if (layout == u"symlink" || layout == u"dangling") QVERIFY(QFileInfo(path).isSymLink());
        return;
    }
    QSettings record(path, QSettings::IniFormat);
    QCOMPARE(record.value(QStringLiteral("Default")).toString(), kProgram);
    QCOMPARE(record.value(QStringLiteral("Ver")).toString(), QStringLiteral("2.0"));
    if (layout == u"file") QCOMPARE(record.value(QStringLiteral("Installer")).toString(), QStringLiteral("kept"));
}

void InstallRecordTest::mergesTheTwoKeys_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("after");
    const QString p = kProgram;
    QTest::newRow("both keys replaced, comments and other sections kept")
        << QByteArray("; made by the installer\n[General]\nDefault=/opt/old\n# the version\nVer=1.0\nInstaller=kept\n\n"
                      "[Paths]\nDefault=elsewhere\n")
        << p
        << QByteArray("; made by the installer\n[General]\nDefault=/usr/bin/tarvex\n# the version\nVer=2.0\nInstaller=kept\n\n"
                      "[Paths]\nDefault=elsewhere\n");
    QTest::newRow("missing keys added after the section's keys")
        << QByteArray("[General]\nInstaller=kept\n\n[Paths]\nx=1\n") << p
        << QByteArray("[General]\nInstaller=kept\nDefault=/usr/bin/tarvex\nVer=2.0\n\n[Paths]\nx=1\n");
    QTest::newRow("no top-level section")
        << QByteArray("[Paths]\nx=1\n") << p
        << QByteArray("[General]\nDefault=/usr/bin/tarvex\nVer=2.0\n\n[Paths]\nx=1\n");
    QTest::newRow("empty record") << QByteArray() << p << QByteArray("[General]\nDefault=/usr/bin/tarvex\nVer=2.0\n");
    QTest::newRow("keys before any header")
        << QByteArray("Default=old\n[Paths]\nx=1\n") << p
        << QByteArray("Default=/usr/bin/tarvex\nVer=2.0\n[Paths]\nx=1\n");
    QTest::newRow("windows line ends kept")
        << QByteArray("[General]\r\nDefault=old\r\nVer=1.0\r\n") << p
        << QByteArray("[General]\r\nDefault=/usr/bin/tarvex\r\nVer=2.0\r\n");
    QTest::newRow("no line end at the end")
        << QByteArray("[General]\nDefault=old") << p << QByteArray("[General]\nDefault=/usr/bin/tarvex\nVer=2.0\n");
    QTest::newRow("blanks around a key")
        << QByteArray("[General]\n  Ver = 1.0\n") << p << QByteArray("[General]\nVer=2.0\nDefault=/usr/bin/tarvex\n");
    QTest::newRow("a longer record shrinks")
        << QByteArray("[General]\nDefault=/a/very/long/old/path/to/the/program/tarvex\nVer=1.0\n") << p
        << QByteArray("[General]\nDefault=/usr/bin/tarvex\nVer=2.0\n");
    // The value as QSettings writes it: quoted, with its escapes.
    QTest::newRow("a path QSettings quotes")
        << QByteArray("[General]\nVer=1.0\n") << QStringLiteral("/opt/a b;c/\"tarvex\"")
        << QByteArray("[General]\nVer=2.0\nDefault=\"/opt/a b;c/\\\"tarvex\\\"\"\n");
    QTest::newRow("a path outside ASCII")
        << QByteArray("[General]\nDefault=x\nVer=2.0\n") << QStringLiteral(u"/opt/\u00E9t\u00E9/tarvex")
        << QByteArray("[General]\nDefault=/opt/\xC3\xA9t\xC3\xA9/tarvex\nVer=2.0\n");
}

void InstallRecordTest::mergesTheTwoKeys()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, program);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tarvex.conf"));
    QVERIFY(Put(path, before));
    QVERIFY(WriteInstallRecord(path, program, kVersion));
    QCOMPARE(Contents(path), after);
    QSettings record(path, QSettings::IniFormat);
    QCOMPARE(record.value(QStringLiteral("Default")).toString(), program);
    QCOMPARE(record.value(QStringLiteral("Ver")).toString(), QStringLiteral("2.0"));
}

void InstallRecordTest::keepsInodeOwnerAndMode()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tarvex.conf"));
    QVERIFY(Put(path, "[General]\nDefault=/opt/old/tarvex\nVer=1.0\n"));
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::chmod(name.constData(), 0640), 0);
    // Only root can give the file away; anyone else checks their own.
    if (::geteuid() == 0) QCOMPARE(::chown(name.constData(), 1234, 5678), 0);
    const struct stat before = Stat(path);

    QVERIFY(WriteInstallRecord(path, kProgram, kVersion));

    const struct stat after = Stat(path);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_dev, before.st_dev);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(Contents(path), QByteArray("[General]\nDefault=/usr/bin/tarvex\nVer=2.0\n"));
}

void InstallRecordTest::leavesNoOtherFileBehind()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tarvex.conf"));
    QVERIFY(Put(path, "[General]\nVer=1.0\n"));
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    QVERIFY(WriteInstallRecord(path, kProgram, kVersion));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
}

void InstallRecordTest::changedBeforeTheWrite_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("deleted") << "delete";
    QTest::newRow("replaced by a symbolic link") << "symlink";
    QTest::newRow("replaced by another file") << "replace";
}

// Between the checks and the write the record is deleted or replaced: nothing
// is created, and no other file is written.
void InstallRecordTest::changedBeforeTheWrite()
{
    QFETCH(QString, change);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tarvex.conf"));
    const QString other = dir.filePath(QStringLiteral("other.conf"));
    const QByteArray otherText = "[General]\nVer=9\n";
    QVERIFY(Put(path, "[General]\nVer=1.0\n"));
    QVERIFY(Put(other, otherText));
    const bool written = WriteInstallRecord(path, kProgram, kVersion, [&] {
        QFile::remove(path);
        if (change == u"symlink") QFile::link(other, path);
        if (change == u"replace") QFile::copy(other, path);
    });
    QVERIFY(!written);
    QCOMPARE(QFileInfo::exists(path), change != u"delete");
    QCOMPARE(Contents(other), otherText);
    if (change == u"replace") QCOMPARE(Contents(path), otherText);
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
