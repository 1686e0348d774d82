// tarvex-cli: the calculator on the command line.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <iostream>

#include "cli/clirun.h"
#include "bridge/enginetext.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    // The application object only names the program in --help.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvex-cli"));
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return tarvex::cli::Run(arguments, std::cin, std::cout, std::cerr, tarvex::LocaleDecimalSeparator());
}
