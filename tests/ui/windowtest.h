// Shared set-up of the window tests.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>

#include "skin/fonts.h"

namespace tarvex::test {

// The fonts as the program registers them, and an install record that points
// into a fresh temporary directory, so no test ever touches the machine's own
// record.
inline void PrepareWindowTests(const QTemporaryDir& dir)
{
    RegisterFonts();
    qputenv("TARVEX_INSTALL_RECORD", dir.filePath(QStringLiteral("absent/Tarvex.conf")).toLocal8Bit());
}

}  // namespace tarvex::test
