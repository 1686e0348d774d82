// SPDX-License-Identifier: MIT
// The window's settings file: QSettings reads and writes the INI text in a
// private folder, and the history's file routines carry it to its place.
#include "ui/windowsettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>

#include "ui/confighome.h"
#include "ui/historyfile.h"

namespace tarvex {
namespace {

using State = THistoryFileContents::State;

// The settings in bytes, handed to QSettings in a folder of its own; change,
// when given, is applied and the new text returned. Nothing for text
// QSettings cannot read, so a garbled file is never replaced.
template <class Change>
std::optional<QByteArray> WithSettings(const QByteArray& bytes, Change change)
{
    QTemporaryDir dir;
    if (!dir.isValid()) return std::nullopt;
    const QString path = dir.filePath(QStringLiteral("settings.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return std::nullopt;
    file.close();
    {
        QSettings settings(path, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError) return std::nullopt;
        change(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError) return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace

QString TWindowSettings::DefaultPath()
{
    const QString folder = ConfigHome();
    if (folder.isEmpty()) return QString();
    return folder + QStringLiteral("/tarvex/settings.conf");
}

QVariant TWindowSettings::Value(const QString& key) const
{
    if (FPath.isEmpty()) return {};
    const THistoryFileContents contents = THistoryFile::Read(FPath, kLimit);
    if (contents.state != State::Own || !contents.complete) return {};
    QVariant value;
    WithSettings(contents.bytes, [&](QSettings& settings) { value = settings.value(key); });
    return value;
}

bool TWindowSettings::SetValue(const QString& key, const QVariant& value) const
{
    if (FPath.isEmpty()) return false;
    const auto update = [&](const THistoryFileContents& contents) -> std::optional<QByteArray> {
        // A file too large to be a settings file is not one to replace.
        if (!contents.complete) return std::nullopt;
        return WithSettings(contents.bytes, [&](QSettings& settings) { settings.setValue(key, value); });
    };
    return THistoryFile::Save(FPath, kLimit, update) == THistoryFile::Saved::Yes;
}

bool TWindowSettings::Flag(const QString& key, bool otherwise) const
{
    const QVariant stored = Value(key);
    if (stored.canConvert<bool>() && !stored.toString().isEmpty()) return stored.toBool();
    return otherwise;
}

bool TWindowSettings::SetFlag(const QString& key, bool value) const
{
    return SetValue(key, value);
}

int TWindowSettings::Number(const QString& key, int otherwise) const
{
    bool ok = false;
    const int value = Value(key).toString().trimmed().toInt(&ok);
    return ok ? value : otherwise;
}

bool TWindowSettings::SetNumber(const QString& key, int value) const
{
    return SetValue(key, value);
}

}  // namespace tarvex
