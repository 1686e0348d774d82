// SPDX-License-Identifier: MIT
// tarvex-cli: the calculator on the command line.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstring>
#include <langinfo.h>
#include <unistd.h>

#include "bridge/enginetext.h"
#include "bridge/largeblocks.h"
#include "bridge/translations.h"
#include "cli/clirun.h"
#include "cli/fdstreams.h"

int main(int argc, char** argv)
{
    tarvex::MapLargeBlocks();
    // Before anything opens a file: one that landed on a closed standard
    // descriptor would receive the output or be read as input.
    const tarvex::cli::StandardDescriptors descriptors = tarvex::cli::ReserveStandardDescriptors();
    // The application object only names the program in --help.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvex-cli"));
    tarvex::InstallTranslations();
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    // SIGINT and SIGTERM end a calculation cleanly, its output closed.
    static tarvex::cli::Interruption interruption;
    tarvex::cli::CatchInterruptions(interruption);
    tarvex::cli::FdInput in(STDIN_FILENO, descriptors.inOpen, &interruption);
    tarvex::cli::FdOutput out(STDOUT_FILENO, descriptors.outOpen);
    tarvex::cli::FdOutput err(STDERR_FILENO, descriptors.errOpen);
    tarvex::cli::Environment environment;
    environment.decimalSeparator = tarvex::LocaleDecimalSeparator();
    environment.noColor = !qEnvironmentVariableIsEmpty("NO_COLOR");
    // The application object has set the locale from the environment.
    environment.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    environment.interruption = &interruption;
    return tarvex::cli::Run(arguments, in, out, err, environment);
}
