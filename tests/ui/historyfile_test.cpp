// SPDX-License-Identifier: MIT
// The history's file where it is not simply a history: links, pipes, folders,
// other users' files, no home; and two programs writing it at once. Each
// case runs history_probe, a program that keeps expressions as the window
// does, as root and as an ordinary user, and looks at what it read and at
// every file around it afterwards.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/history.h"
#include "ui/historyfile.h"

extern const char* const kProbe;

using tarvex::THistory;

namespace {

// Users with no account on the machine: the probe becomes the first by
// giving up root; the second owns the files of "another user".
constexpr uid_t kOrdinaryUser = 4242;
constexpr uid_t kAnotherUser = 4343;
// A pipe in the file's place used to stop the program before its window
// appeared; much longer than any probe needs.
constexpr int kProbeTimeoutMs = 10000;

const QByteArray kOwnHistory = "Tarvex history 1\n1+1\n";
const QByteArray kPrecious = "precious: not a history\n";

bool IsRoot() { return ::geteuid() == 0; }

QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Put(const QString& path, const QByteArray& bytes, uid_t owner)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
    f.close();
    return ::lchown(QFile::encodeName(path).constData(), owner, owner) == 0 || owner == ::geteuid();
}

bool Own(const QString& path, uid_t owner)
{
    return ::lchown(QFile::encodeName(path).constData(), owner, owner) == 0 || owner == ::geteuid();
}

struct stat Lstat(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Every entry under root, as lstat and the bytes show it: a link by its
// target, a pipe or folder by its kind, a file by owner, mode and contents.
// Two snapshots that compare equal mean nothing there was touched.
QMap<QString, QByteArray> Snapshot(const QString& root)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const struct stat st = Lstat(path);
        QByteArray what = QByteArray::number(st.st_uid) + ' ' + QByteArray::number(st.st_mode, 8) + ' ';
        if (S_ISLNK(st.st_mode)) what += "link to " + QFile::encodeName(QFileInfo(path).symLinkTarget());
        else if (S_ISREG(st.st_mode)) what += Contents(path);
        entries.insert(path.mid(root.size()), what);
    }
    return entries;
}

struct ProbeRun {
    bool finished = false;
    QString path;
    QStringList read;
    QString stored;
    QString output;
};

ProbeRun RunProbe(const QProcessEnvironment& env, const QString& folder, const QStringList& args)
{
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.setWorkingDirectory(folder);
    probe.start(QString::fromUtf8(kProbe), args);
    ProbeRun run;
    run.finished = probe.waitForFinished(kProbeTimeoutMs) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    if (!run.finished) probe.kill(), probe.waitForFinished();
    run.output = QString::fromUtf8(probe.readAllStandardOutput() + probe.readAllStandardError());
    for (const QString& line : run.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("path:"))) run.path = line.mid(5);
        else if (line.startsWith(QLatin1String("read:"))) run.read << line.mid(5);
        else if (line.startsWith(QLatin1String("stored:"))) run.stored = line.mid(7);
    }
    return run;
}

}  // namespace

class HistoryFileTest : public QObject {
    Q_OBJECT

private slots:
    void hostilePaths_data();
    void hostilePaths();
    void twoProgramsAtOnce_data();
    void twoProgramsAtOnce();
    void lockHeldLongerThanTheWait();
};

void HistoryFileTest::hostilePaths_data()
{
    QTest::addColumn<QString>("layout");     // what stands at HOME/.config/tarvex/history
    QTest::addColumn<bool>("asRoot");        // the probe runs as root, else as an ordinary user
    QTest::addColumn<QStringList>("read");   // what the probe reads from the file
    QTest::addColumn<bool>("written");       // the file then holds what was read and the new expression
    QTest::addColumn<QString>("path");       // where the history is: {home}, {passwd} or nothing

    const QString usual = QStringLiteral("{home}/.config/tarvex/history");
    for (const bool root : {true, false}) {
        const char* who = root ? "as root: " : "as an ordinary user: ";
        auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(QLatin1String(who) + QLatin1String(name))); };
        row("a history of one's own") << "own" << root << QStringList{"1+1"} << true << usual;
        row("no folder yet") << "nothing" << root << QStringList() << true << usual;
        row("a link to one's own history") << "link to own" << root << QStringList() << false << usual;
        row("a link to a file of root") << "link to root's" << root << QStringList() << false << usual;
        row("a link to a file of another user") << "link to another's" << root << QStringList() << false << usual;
        row("the folder a link") << "folder link" << root << QStringList() << false << usual;
        row("a named pipe") << "fifo" << root << QStringList() << false << usual;
        row("a folder") << "folder" << root << QStringList() << false << usual;
        row("a file without the format line") << "no header" << root << QStringList() << false << usual;
        row("another user's history") << "another's" << root << QStringList() << false << usual;
        row("relative XDG_CONFIG_HOME, ignored") << "relative xdg" << root << QStringList() << true << usual;
        // The home in the user database, if the user has an account.
        row("no HOME") << "no home" << root << QStringList() << false << QStringLiteral("{passwd}");
    }
    // As with sudo -E: root with the home of a user who has a history.
    QTest::newRow("as root with another user's home") << "sudo" << true << QStringList() << false << usual;
}

void HistoryFileTest::hostilePaths()
{
    QFETCH(QString, layout);
    QFETCH(bool, asRoot);
    QFETCH(QStringList, read);
    QFETCH(bool, written);
    QFETCH(QString, path);
    if (asRoot && !IsRoot()) QSKIP("SKIPPED: the tests are not run as root");
    const bool needsOtherOwners = layout.contains(QLatin1String("another")) || layout.contains(QLatin1String("root's")) || layout == u"sudo";
    if (needsOtherOwners && !IsRoot()) QSKIP("SKIPPED: files of other users need root to be made");
    // Run by root, the test makes the ordinary user by giving up root in the
    // probe; run by an ordinary user, it is that user.
    const bool dropRoot = !asRoot && IsRoot();
    const uid_t user = asRoot ? 0 : dropRoot ? kOrdinaryUser : ::geteuid();
    const struct passwd* account = ::getpwuid(user);
    const QString accountHome = account ? QFile::decodeName(account->pw_dir) : QString();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    QVERIFY(QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString home = root + QStringLiteral("/home");
    const QString config = home + QStringLiteral("/.config");
    const QString folder = config + QStringLiteral("/tarvex");
    const QString file = folder + QStringLiteral("/history");
    const QString rootsFolder = root + QStringLiteral("/root's");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(rootsFolder));
    QVERIFY(Put(rootsFolder + QStringLiteral("/file"), kPrecious, 0));
    QVERIFY(Put(root + QStringLiteral("/own"), kOwnHistory, user));
    QVERIFY(Put(root + QStringLiteral("/another's"), kOwnHistory, kAnotherUser));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/elsewhere")));
    for (const QString& p : {home, config, folder, root + QStringLiteral("/elsewhere")}) QVERIFY(Own(p, layout == u"sudo" ? kOrdinaryUser : user));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    QStringList args;
    if (dropRoot) args << QStringLiteral("--uid") << QString::number(kOrdinaryUser);

    if (layout == u"own" || layout == u"sudo") {
        QVERIFY(Put(file, kOwnHistory, layout == u"sudo" ? kOrdinaryUser : user));
    } else if (layout == u"nothing") {
        QVERIFY(QDir(config).removeRecursively());
    } else if (layout == u"link to own") {
        QVERIFY(QFile::link(root + QStringLiteral("/own"), file));
    } else if (layout == u"link to root's") {
        QVERIFY(QFile::link(rootsFolder + QStringLiteral("/file"), file));
    } else if (layout == u"link to another's") {
        QVERIFY(QFile::link(root + QStringLiteral("/another's"), file));
    } else if (layout == u"folder link") {
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::link(root + QStringLiteral("/elsewhere"), folder));
    } else if (layout == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0666), 0);
        QVERIFY(Own(file, user));
    } else if (layout == u"folder") {
        QVERIFY(QDir().mkpath(file));
    } else if (layout == u"no header") {
        QVERIFY(Put(file, kPrecious, user));
    } else if (layout == u"another's") {
        QVERIFY(Put(file, kOwnHistory, kAnotherUser));
    } else if (layout == u"relative xdg") {
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("relative"));
        QVERIFY(QDir(config).removeRecursively());
    } else if (layout == u"no home") {
        // The probe reads the account's own history, which only a machine
        // where Tarvex never ran for that account leaves empty.
        if (account && QFileInfo::exists(accountHome + QStringLiteral("/.config/tarvex/history")))
            QSKIP("SKIPPED: the account's own home holds a history");
        env.remove(QStringLiteral("HOME"));
    }
    // A home from the user database is the machine's own, not the test's to
    // write in: there the probe only reads.
    if (!(layout == u"no home" && account)) args << QStringLiteral("6*7");

    const QMap<QString, QByteArray> before = Snapshot(root);
    const ProbeRun run = RunProbe(env, root, args);
    QVERIFY2(run.finished, qPrintable(run.output));

    QString expectedPath = path;
    expectedPath.replace(QLatin1String("{home}"), home);
    if (path == u"{passwd}") expectedPath = account ? accountHome + QStringLiteral("/.config/tarvex/history") : QString();
    QCOMPARE(run.path, expectedPath);
    QCOMPARE(run.read, read);
    const QMap<QString, QByteArray> after = Snapshot(root);
    if (!written) {
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(run.stored, QStringLiteral("yes"));
    // Read as bytes: the test may not be the file's owner.
    QCOMPARE(Contents(file), QByteArray("Tarvex history 1\n" + read.join(QLatin1Char('\n')).toUtf8() + (read.isEmpty() ? "" : "\n") + "6*7\n"));
    const struct stat st = Lstat(file);
    QCOMPARE(st.st_uid, user);
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    // A folder the program made is the user's alone.
    if (layout != u"own") QCOMPARE(Lstat(folder).st_mode & 07777, mode_t(0700));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/relative")));
    // Nothing else changed: no temporary file stays behind.
    auto others = [](QMap<QString, QByteArray> entries) {
        for (const char* mine : {"/home/.config", "/home/.config/tarvex", "/home/.config/tarvex/history"})
            entries.remove(QLatin1String(mine));
        return entries;
    };
    QCOMPARE(others(after), others(before));
}

void HistoryFileTest::twoProgramsAtOnce_data()
{
    QTest::addColumn<int>("holdMs");  // how long the first keeps the file locked
    QTest::newRow("a short delay") << 20;
    QTest::newRow("most of the wait") << tarvex::THistoryFile::kLockWaitMs * 2 / 3;
}

// Two programs keep an expression each while the first, delayed between
// reading and writing, holds the file: neither loses the other's.
void HistoryFileTest::twoProgramsAtOnce()
{
    QFETCH(int, holdMs);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("config/tarvex/history"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    QVERIFY(THistory::Write(file, {QStringLiteral("1+1")}));

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QString::fromUtf8(kProbe), {QStringLiteral("--hold"), QString::number(holdMs), QStringLiteral("2+2")});
    QVERIFY(QTest::qWaitFor([&] { return first.readAllStandardOutput().contains("locked"); }, kProbeTimeoutMs));
    // The first has read the file and not yet written it.
    const ProbeRun second = RunProbe(env, dir.path(), {QStringLiteral("3+3")});
    QVERIFY2(second.finished, qPrintable(second.output));
    QVERIFY(first.waitForFinished(kProbeTimeoutMs));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(THistory::Read(file), QStringList({"1+1", "2+2", "3+3"}));
}

// A program that holds the file longer than a window waits does not stop
// the window: it keeps the expression and writes it with the next one.
void HistoryFileTest::lockHeldLongerThanTheWait()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("config/tarvex/history"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    QVERIFY(THistory::Write(file, {QStringLiteral("1+1")}));
    const int hold = tarvex::THistoryFile::kLockWaitMs * 8;

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QString::fromUtf8(kProbe), {QStringLiteral("--hold"), QString::number(hold), QStringLiteral("2+2")});
    QVERIFY(QTest::qWaitFor([&] { return first.readAllStandardOutput().contains("locked"); }, kProbeTimeoutMs));

    THistory second(file);
    QElapsedTimer waited;
    waited.start();
    QVERIFY(second.Add(QStringLiteral("3+3")));
    QVERIFY2(waited.elapsed() < hold / 2, qPrintable(QString::number(waited.elapsed())));
    QCOMPARE(second.entries(), QStringList({"1+1", "3+3"}));
    QVERIFY(second.Stored());

    QVERIFY(first.waitForFinished(kProbeTimeoutMs));
    QVERIFY(second.Add(QStringLiteral("4+4")));
    QCOMPARE(THistory::Read(file), QStringList({"1+1", "2+2", "3+3", "4+4"}));
}

QTEST_GUILESS_MAIN(HistoryFileTest)
#include "historyfile_test.moc"
