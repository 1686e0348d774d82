// SPDX-License-Identifier: MIT
// A program that keeps expressions in the history as the window does, for
// history_test to run as another user and beside itself:
//   history_probe [--uid N] [--hold MS] [--pause MS] EXPRESSION...
// --uid runs it as the user and group N (it must start as root); --hold keeps
// the file locked that long while it adds the first expression, and says
// "locked" when it has the lock; --pause waits between expressions. It
// prints the path, each entry it read ("read:"), and whether the history
// is still kept in its file at the end ("stored:yes" or "stored:no").
#include <QCoreApplication>
#include <QTextStream>
#include <QThread>
#include <grp.h>
#include <unistd.h>

#include "ui/history.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int hold = 0;
    int pause = 0;
    while (args.size() >= 2 && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        const uint value = args.takeFirst().toUInt();
        if (option == QLatin1String("--uid")) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(value) != 0 || ::setuid(value) != 0) return 9;
        } else if (option == QLatin1String("--hold")) {
            hold = int(value);
        } else if (option == QLatin1String("--pause")) {
            pause = int(value);
        }
    }
    QTextStream out(stdout);
    tarvex::THistory history(tarvex::THistory::DefaultPath());
    out << "path:" << history.path() << "\n";
    for (const QString& entry : history.entries()) out << "read:" << entry << "\n";
    out.flush();
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (i > 0) QThread::msleep(pause);
        history.Add(args[i], [&] {
            if (i > 0 || hold == 0) return;
            out << "locked\n";
            out.flush();
            QThread::msleep(hold);
        });
    }
    out << "stored:" << (history.Stored() ? "yes" : "no") << "\n";
    return 0;
}
