// The install record, refreshed at every start when it is present.
#include "ui/installrecord.h"

#include <QFileInfo>
#include <QSettings>

#include "tarvex_config.h"

namespace tarvex {

QString InstallRecordPath()
{
    const QString fromEnvironment = qEnvironmentVariable("TARVEX_INSTALL_RECORD");
    return fromEnvironment.isEmpty() ? QStringLiteral(TARVEX_INSTALL_RECORD) : fromEnvironment;
}

bool WriteInstallRecord(const QString& path, const QString& programPath, const QString& version)
{
    // QSettings would create a missing file (and its directories), so the
    // checks come first.
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || !info.isWritable()) return false;

    QSettings record(path, QSettings::IniFormat);
    // The record usually lives in a directory only an administrator may
    // write to, where neither a lock file nor a temporary copy can be made;
    // writing in place needs only the file itself to be writable.
    record.setAtomicSyncRequired(false);
    if (record.status() != QSettings::NoError) return false;
    record.setValue(QStringLiteral("Default"), programPath);
    record.setValue(QStringLiteral("Ver"), version);
    record.sync();
    return record.status() == QSettings::NoError;
}

}  // namespace tarvex
