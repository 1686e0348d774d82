// SPDX-License-Identifier: MIT
// Writes the working of one expression, explained, as the window's Save
// Working writes it, in the locale's language, to each file named (the
// suffix picks the form):
//   export_sample EXPRESSION FILE...
// The sample exports under docs/examples are made with it.
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "bridge/enginetext.h"
#include "bridge/translations.h"
#include "ui/calculation.h"
#include "ui/exportedworking.h"
#include "ui/workingfile.h"

int main(int argc, char** argv)
{
    // PDF pages need fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The words in the locale's language, as the window writes them.
    tarvex::InstallTranslations();
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fputs("usage: export_sample EXPRESSION FILE...\n", stderr);
        return 2;
    }
    using namespace tarvex;
    const char separator = LocaleDecimalSeparator();
    CalculationResult calculated = Calculate(args[1], separator);
    TExportedWorking working;
    working.lines = std::make_shared<const TWorkingLines>(std::move(calculated.working));
    working.explained = true;
    working.result = calculated.result;
    working.decimalSeparator = separator;
    for (const QString& path : args.mid(2)) {
        const std::optional<TWorkingFile> kind = WorkingFileKind(path);
        TExportProgress progress;
        const TFileWritten written = kind ? WriteWorkingFile(path, *kind, working, progress) : TFileWritten{false, "unknown suffix"};
        if (!written.written) {
            std::fprintf(stderr, "export_sample: %s: %s\n", qPrintable(path), qPrintable(written.error));
            return 1;
        }
    }
    return 0;
}
