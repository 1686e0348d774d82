// SPDX-License-Identifier: MIT
// The install record: refreshed in place when present, never created.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "tarvex_config.h"
#include "ui/installrecord.h"

using tarvex::InstallRecordPath;
using tarvex::WriteInstallRecord;

namespace {

// Runs WriteInstallRecord and InstallRecordPath against real files and the real process
// environment. A file test puts a starting state at a path in its own temporary directory with
// Put, calls the writer, then compares the bytes through Contents; Stat adds inode, owner and mode
// where the file's identity matters. Where a refusal is expected, the return value must be false
// and the bytes unchanged. The lock test holds the file from a second thread, and the race test
// uses the writer's callback to change the path midway.
const QString kProgram = QStringLiteral("/usr/bin/tarvex");
// Expected texts below spell the version out as 2.0, so they must be changed together with the
// configured version.
const QString kVersion = QStringLiteral(TARVEX_VERSION);

// A file that cannot be opened gives the same empty result as an empty file, so tests that must
// tell the two apart also check for existence.
QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the file or truncates an old one. It is closed on return, so the writer under test sees
// the whole text.
bool Put(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

struct stat Stat(const QString& path)
{
    // Zeroed, so a failed lstat gives zeros and not leftover memory. lstat does not follow links:
    // a symbolic link put in the record's place would show its own inode.
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

}  // namespace

// Qt Test fills a table from a slot ending in _data and then runs its partner once per row. There
// is no shared init or cleanup, so a test that needs files builds its own directory.
class InstallRecordTest : public QObject {
    Q_OBJECT

private slots:
    void writesOnlyAnAcceptableFile_data();
    void writesOnlyAnAcceptableFile();
    void mergesTheTwoKeys_data();
    void mergesTheTwoKeys();
    void keepsInodeOwnerAndMode();
    void leavesNoOtherFileBehind();
    void notARecordIsLeftAlone_data();
    void notARecordIsLeftAlone();
    void heldLockIsWaitedForOnlyBriefly_data();
    void heldLockIsWaitedForOnlyBriefly();
    void changedBeforeTheWrite_data();
    void changedBeforeTheWrite();
    void pathComesFromTheEnvironmentFirst_data();
    void pathComesFromTheEnvironmentFirst();
};

void InstallRecordTest::writesOnlyAnAcceptableFile_data()
{
    QTest::addColumn<QString>("layout");  // what stands at the record's path
    QTest::addColumn<bool>("written");
    QTest::newRow("a record") << "file" << true;
    QTest::newRow("an empty file, no record") << "empty" << false;
    QTest::newRow("a record of exactly the limit") << "limit" << true;
    QTest::newRow("a record over the limit") << "oversized" << false;
    QTest::newRow("nothing") << "none" << false;
    QTest::newRow("nothing, not even the directory") << "nodir" << false;
    QTest::newRow("a directory") << "dir" << false;
    // Root may open a file for writing whatever its mode, so for root this refusal has to come
    // from the permission bits and not from a failed open.
    QTest::newRow("a read-only record, also for root") << "readonly" << false;
    QTest::newRow("a symbolic link to a record") << "symlink" << false;
    QTest::newRow("a dangling symbolic link") << "dangling" << false;
    // Opening a pipe can block until the other end is opened, and nothing opens it here; a writer
    // that waited would hang this row.
    QTest::newRow("a named pipe") << "fifo" << false;
}

void InstallRecordTest::writesOnlyAnAcceptableFile()
{
    QFETCH(QString, layout);
    QFETCH(bool, written);
    QTemporaryDir dir;
    // Not const, because the row without a directory points it into a subdirectory that is not
    // made.
    QString path = dir.filePath(QStringLiteral("Tarvex.conf"));
    const QString target = dir.filePath(QStringLiteral("target.conf"));
    const QByteArray seed = "[General]\nDefault=/opt/old/tarvex\nInstaller=kept\nVer=1.0\n";
    if (layout == u"file") {
        QVERIFY(Put(path, seed));
    } else if (layout == u"empty") {
        QVERIFY(Put(path, QByteArray()));
    } else if (layout == u"limit" || layout == u"oversized") {
        // The filler starts as a comment line, so the text remains a valid record. It is cut to
        // one byte under the limit and closed with a line end, giving exactly the limit; the
        // oversized row adds one more line end, giving limit + 1. The new values are as long as
        // the old ones (15 and 3 characters), so the refreshed record still fits the limit.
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
        // Done after Put, which needs the file writable.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    } else if (layout == u"symlink") {
        QVERIFY(Put(target, seed));
        QVERIFY(QFile::link(target, path));
    } else if (layout == u"dangling") {
        QVERIFY(QFile::link(target, path));
    } else if (layout == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
    }
    // Reading the pipe here would block for want of a writer at the other end.
    const QByteArray before = layout == u"fifo" ? QByteArray() : Contents(path);
    const QByteArray targetBefore = Contents(target);

    QCOMPARE(WriteInstallRecord(path, kProgram, kVersion), written);

    // Checked in all rows; it matters for the one whose path lies in this directory, where the
    // writer must not make the directory to get its file.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Mirlund"))));
    if (!written) {
        // exists() follows links and is false for a dangling one, so isSymLink() is asked as well.
        QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), layout != u"none" && layout != u"nodir");
        if (layout != u"fifo") QCOMPARE(Contents(path), before);
        QCOMPARE(Contents(target), targetBefore);
        // Only the symlink row made the target. In the dangling row, an open that creates files
        // would have made it through the link.
        QCOMPARE(QFileInfo::exists(target), layout == u"symlink");
        if (layout == u"symlink" || layout == u"dangling") QVERIFY(QFileInfo(path).isSymLink());
        return;
    }
    // QSettings gives the keys of [General] without a group prefix, so the plain names find them.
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
    // The Default under [Paths] has the same name but another section, and must stay as it is.
    QTest::newRow("both keys replaced, comments and other sections kept")
        << QByteArray("; made by the installer\n[General]\nDefault=/opt/old\n# the version\nVer=1.0\nInstaller=kept\n\n"
                      "[Paths]\nDefault=elsewhere\n")
        << p
        << QByteArray("; made by the installer\n[General]\nDefault=/usr/bin/tarvex\n# the version\nVer=2.0\nInstaller=kept\n\n"
                      "[Paths]\nDefault=elsewhere\n");
    // The new lines go before the blank line that parts the sections, Default first and then Ver.
    QTest::newRow("missing keys added after the section's keys")
        << QByteArray("[General]\nInstaller=kept\n\n[Paths]\nx=1\n") << p
        << QByteArray("[General]\nInstaller=kept\nDefault=/usr/bin/tarvex\nVer=2.0\n\n[Paths]\nx=1\n");
    // Keys ahead of the first section count as general ones. Default is replaced there and the
    // missing Ver joins it, not the later [General] section.
    QTest::newRow("keys before the section, the section after others")
        << QByteArray("Default=old\n[Paths]\nx=1\n[General]\nInstaller=kept\n") << p
        << QByteArray("Default=/usr/bin/tarvex\nVer=2.0\n[Paths]\nx=1\n[General]\nInstaller=kept\n");
    QTest::newRow("an empty section")
        << QByteArray("[General]\n") << p << QByteArray("[General]\nDefault=/usr/bin/tarvex\nVer=2.0\n");
    QTest::newRow("windows line ends kept")
        << QByteArray("[General]\r\nDefault=old\r\nVer=1.0\r\n") << p
        << QByteArray("[General]\r\nDefault=/usr/bin/tarvex\r\nVer=2.0\r\n");
    // The unfinished last line gets its line end, or the added Ver would run on from the program's
    // path.
    QTest::newRow("no line end at the end")
        << QByteArray("[General]\nDefault=old") << p << QByteArray("[General]\nDefault=/usr/bin/tarvex\nVer=2.0\n");
    // The blanks are dropped from the rewritten line. Ver keeps its place, so the added Default
    // comes second here.
    QTest::newRow("blanks around a key")
        << QByteArray("[General]\n  Ver = 1.0\n") << p << QByteArray("[General]\nVer=2.0\nDefault=/usr/bin/tarvex\n");
    // The file is written in place, so it must also be cut to the new length; otherwise the tail
    // of the old text would follow the new.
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
    // The byte comparison fixes the layout; reading back through QSettings shows that quotes and
    // escapes decode to the program's path again.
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
    // A new file commonly gets 0644, so with 0640 a record that was replaced and not rewritten
    // would show in the mode.
    QCOMPARE(::chmod(name.constData(), 0640), 0);
    // Only root can give the file away; anyone else checks their own.
    if (::geteuid() == 0) QCOMPARE(::chown(name.constData(), 1234, 5678), 0);
    const struct stat before = Stat(path);

    QVERIFY(WriteInstallRecord(path, kProgram, kVersion));

    const struct stat after = Stat(path);
    // An inode number is unique only within its device, so both are compared.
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
    // Hidden and System are included so that a leftover dot file or special file would show too.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    QVERIFY(WriteInstallRecord(path, kProgram, kVersion));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
}

void InstallRecordTest::notARecordIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("an empty file") << QByteArray();
    QTest::newRow("no [General] section") << QByteArray("[Paths]\nx=1\n");
    // Unlike the merge row with keys before a section, no [General] line follows here, so this
    // does not count as a record.
    QTest::newRow("keys, but no section") << QByteArray("Default=old\nVer=1.0\n");
    QTest::newRow("a list of accounts") << QByteArray("root:x:0:0:root:/root:/bin/bash\nuser:x:1000:1000::/home/user:/bin/sh\n");
    // The first line reads as a comment and PATH=/bin as a key; it is the last line, neither
    // comment, section nor key, that gives the script away.
    QTest::newRow("a script with a [General] line") << QByteArray("#!/bin/sh\n[General]\nPATH=/bin\nrm -f x\n");
    QTest::newRow("a key with a blank inside") << QByteArray("[General]\nmy key=1\n");
    QTest::newRow("a key of punctuation") << QByteArray("[General]\n$(x)=1\n");
    // The length is given because a plain C string would end at the NUL: 10 bytes for the section
    // line, 5 for Ver=1, then the NUL and the line end make 17.
    QTest::newRow("a NUL byte") << QByteArray("[General]\nVer=1\0\n", 17);
}

// Whatever the path names, only a record is changed.
void InstallRecordTest::notARecordIsLeftAlone()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tarvex.conf"));
    QVERIFY(Put(path, text));
    QVERIFY(!WriteInstallRecord(path, kProgram, kVersion));
    QCOMPARE(Contents(path), text);
}

void InstallRecordTest::heldLockIsWaitedForOnlyBriefly_data()
{
    QTest::addColumn<int>("heldMs");  // how long another program holds the lock
    QTest::addColumn<bool>("written");
    QTest::newRow("released within the wait") << tarvex::kInstallRecordLockWaitMs / 5 << true;
    // Twice the time the test allows below, so a writer that waited for the release would fail the
    // check.
    QTest::newRow("held far longer") << tarvex::kInstallRecordLockWaitMs * 8 << false;
}

// Anyone who can read the record can lock it; the window's start waits for
// that only a moment, then goes on without refreshing the record.
void InstallRecordTest::heldLockIsWaitedForOnlyBriefly()
{
    QFETCH(int, heldMs);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tarvex.conf"));
    const QByteArray text = "[General]\nVer=1.0\n";
    QVERIFY(Put(path, text));
    // A lock of another open file description, as another program's is.
    const int holder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(holder >= 0);
    QCOMPARE(::flock(holder, LOCK_EX), 0);
    // The lock is already held when the thread starts, so the writer cannot get in first. Closing
    // the only descriptor releases it.
    std::thread release([holder, heldMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(heldMs));
        ::close(holder);
    });
    QElapsedTimer waited;
    waited.start();
    const bool result = WriteInstallRecord(path, kProgram, kVersion);
    const qint64 elapsed = waited.elapsed();
    // Joined before the first check: a failed QCOMPARE returns from the function, and destroying a
    // thread not yet joined ends the program. The time was read earlier, so this wait is not
    // counted.
    release.join();
    QCOMPARE(result, written);
    // Four waits leave room for a busy machine and stay well below the eight of the long hold.
    QVERIFY2(elapsed < tarvex::kInstallRecordLockWaitMs * 4, qPrintable(QString::number(elapsed)));
    if (!written) QCOMPARE(Contents(path), text);
    else QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Ver")).toString(), QStringLiteral("2.0"));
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
    // A valid record in itself, so the writer must refuse it for being a different file and not
    // for its content.
    const QByteArray otherText = "[General]\nVer=9\n";
    QVERIFY(Put(path, "[General]\nVer=1.0\n"));
    QVERIFY(Put(other, otherText));
    const bool written = WriteInstallRecord(path, kProgram, kVersion, [&] {
        // Removed first, since neither link nor copy replaces an existing file.
        QFile::remove(path);
        if (change == u"symlink") QFile::link(other, path);
        if (change == u"replace") QFile::copy(other, path);
    });
    QVERIFY(!written);
    // For the link this follows to the other file, which still exists.
    QCOMPARE(QFileInfo::exists(path), change != u"delete");
    QCOMPARE(Contents(other), otherText);
    if (change == u"replace") QCOMPARE(Contents(path), otherText);
}

void InstallRecordTest::pathComesFromTheEnvironmentFirst_data()
{
    QTest::addColumn<QByteArray>("variable");  // TARVEX_INSTALL_RECORD, or unset when null
    QTest::addColumn<QString>("path");          // the record's path; empty: the configured one
    // A null array stands for unset and QByteArray("") for set but empty; both must lead to the
    // configured path.
    QTest::newRow("unset") << QByteArray() << QString();
    QTest::newRow("empty") << QByteArray("") << QString();
    QTest::newRow("another record") << QByteArray("/var/lib/example/Tarvex.conf") << "/var/lib/example/Tarvex.conf";
    QTest::newRow("a file that is no record") << QByteArray("/etc/passwd") << QString();
    // The whole file name has to match, not just its ending.
    QTest::newRow("a name that only ends like one") << QByteArray("/tmp/NotTarvex.conf") << QString();
}

void InstallRecordTest::pathComesFromTheEnvironmentFirst()
{
    QFETCH(QByteArray, variable);
    QFETCH(QString, path);
    if (variable.isNull()) qunsetenv("TARVEX_INSTALL_RECORD");
    else qputenv("TARVEX_INSTALL_RECORD", variable);
    // The macro holds the configured path; the variable of the same name is a string looked up at
    // run time.
    QCOMPARE(InstallRecordPath(), path.isEmpty() ? QStringLiteral(TARVEX_INSTALL_RECORD) : path);
    qunsetenv("TARVEX_INSTALL_RECORD");
}

// Needs no display, as nothing here opens a window.
QTEST_GUILESS_MAIN(InstallRecordTest)
#include "installrecord_test.moc"
