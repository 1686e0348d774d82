// SPDX-License-Identifier: MIT
// The window's own settings (what the user switched on or off), kept across
// runs in an INI file in the user's configuration folder. The file is read
// and replaced as the history's is, so no link is followed and no file that
// is not Tarvex's own is ever written.
#pragma once

#include <QString>
#include <QVariant>
#include <utility>

namespace tarvex {

class TWindowSettings {
public:
    // The largest settings file that is read or replaced.
    static constexpr qint64 kLimit = 64 * 1024;

    // The settings in the file at path; an empty path keeps nothing.
    explicit TWindowSettings(QString path) : FPath(std::move(path)) {}
    // The file in the user's configuration folder: tarvex/settings.conf there.
    static QString DefaultPath();

    // key's value, or otherwise when the file, the key or a readable value
    // is missing.
    bool Flag(const QString& key, bool otherwise) const;
    // Sets key, keeping every other setting; false when it could not be kept.
    bool SetFlag(const QString& key, bool value) const;
    // The same for a whole number.
    int Number(const QString& key, int otherwise) const;
    bool SetNumber(const QString& key, int value) const;

private:
    // key's stored value; nothing when the file or the key is missing.
    QVariant Value(const QString& key) const;
    bool SetValue(const QString& key, const QVariant& value) const;

    QString FPath;
};

}  // namespace tarvex
