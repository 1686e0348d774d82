// SPDX-License-Identifier: MIT
// The configuration folder by the XDG rules.
#include "ui/confighome.h"

#include <QByteArray>
#include <QFile>
#include <pwd.h>
#include <unistd.h>

namespace tarvex {
namespace {

// Finds the user's configuration folder: an absolute XDG_CONFIG_HOME wins, else .config under the
// home folder; unset, empty or relative paths count as missing.
bool Absolute(const QByteArray& path) { return path.startsWith('/'); }

QByteArray Home()
{
    const QByteArray fromEnvironment = qgetenv("HOME");
    if (Absolute(fromEnvironment)) return fromEnvironment;
    const struct passwd* user = ::getpwuid(::geteuid());
    if (user && user->pw_dir && Absolute(QByteArray(user->pw_dir))) return QByteArray(user->pw_dir);
    return {};
}

}  // namespace

QString ConfigHome()
{
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (Absolute(xdg)) return QFile::decodeName(xdg);
    const QByteArray home = Home();
    // Without this stop, an empty home would turn into "/.config" at the file system's root.
    if (home.isEmpty()) return {};
    // A home of "/" gives "/.config", not "//.config".
    return QFile::decodeName(home.endsWith('/') ? home + ".config" : home + "/.config");
}

}  // namespace tarvex
