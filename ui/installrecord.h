// SPDX-License-Identifier: MIT
// The install record: a small settings file that says where the program is
// installed and which version it is. It stands for a machine-wide record
// that an installer creates; the program only refreshes it.
#pragma once

#include <QString>
#include <functional>

namespace tarvex {

// The record's path: the path the build was configured with. The
// TARVEX_INSTALL_RECORD environment variable names another record instead,
// so that the tests and benchmarks, which start the window many times, never
// touch the machine's own; it is taken only when it names a file called
// Tarvex.conf, and not by a program started with more rights than its caller.
QString InstallRecordPath();

// The largest record that is read; a bigger file is left alone unread.
inline constexpr qint64 kInstallRecordLimit = 1024 * 1024;
// How long the start waits for another program that holds the record's lock.
inline constexpr int kInstallRecordLockWaitMs = 250;

// Sets the record's "Default" value to programPath and "Ver" to version, in
// the INI form QSettings writes, but only in a record that already exists:
// a regular file, not a symbolic link, with a write permission bit set (also
// for root), no bigger than kInstallRecordLimit, holding INI text with a
// "[General]" section and nothing but comments, section headers and
// "key=value" lines (so that no other file is ever changed), and whose lock
// no other program holds for longer than kInstallRecordLockWaitMs. The file
// is updated in place: same inode, owner, group and mode, every other line
// (comments included) kept, no lock or temporary file beside it, never
// created. Any failure is silent; the result tells whether the record was
// written. `beforeWrite`, when given, runs after the record was opened and
// read and before it is written, so that tests can change the file system
// between.
bool WriteInstallRecord(const QString& path, const QString& programPath, const QString& version,
                        const std::function<void()>& beforeWrite = {});

}  // namespace tarvex
