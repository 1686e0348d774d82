// SPDX-License-Identifier: MIT
// The Tarvex calculator window's program entry.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bridge/largeblocks.h"
#include "bridge/translations.h"
#include "skin/fonts.h"
#include "ui/calculationrunner.h"
#include "ui/fontwarmup.h"
#include "ui/mainwindow.h"

namespace {

// Without a display the platform plugin would abort with a message that
// does not say what to do about it.
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[])
{
    tarvex::MapLargeBlocks();
    if (!HasDisplay()) {
        std::fputs("tarvex: no graphical display is available (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                   "Start Tarvex from a desktop session, or under a virtual X server:  xvfb-run -a tarvex\n"
                   "The command-line calculator works anywhere:  tarvex-cli '1+2*3'\n",
                   stderr);
        return 1;
    }
    int status = 0;
    {
        tarvex::TFontWarmUp fonts;
        // Qt takes its own options from the command line; the program reads none.
        QApplication app(argc, argv);
        // Ties the window to its menu entry and icon on desktops that ask.
        QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvex.Tarvex"));
        tarvex::InstallTranslations();
        fonts.Wait();
        tarvex::RegisterFonts();
        tarvex::TFmTarvex window;
        window.show();
        status = app.exec();
    }
    // A calculation closed in the middle of one long step may still be
    // running; the program does not wait for it, nor tear down what it uses.
    if (tarvex::TCalculationRunner::Working() > 0) {
        std::fflush(nullptr);
        std::quick_exit(status);
    }
    return status;
}
