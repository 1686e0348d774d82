// The install record: a small settings file that says where the program is
// installed and which version it is. It stands for a machine-wide record
// that an installer creates; the program only refreshes it.
#pragma once

#include <QString>

namespace tarvex {

// The record's path: the TARVEX_INSTALL_RECORD environment variable when it
// is set, otherwise the path the build was configured with.
QString InstallRecordPath();

// Sets the record's default value to programPath and "Ver" to version, but
// only when the file at path already exists and is writable: the program
// never creates the record. Any failure is silent; the result only tells
// whether the record was written.
bool WriteInstallRecord(const QString& path, const QString& programPath, const QString& version);

}  // namespace tarvex
