// The Tarvex calculator window's program entry.
#include <QApplication>
#include <cstdio>

#include "skin/fonts.h"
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
    if (!HasDisplay()) {
        std::fputs("tarvex: no graphical display is available (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                   "Start Tarvex from a desktop session, or under a virtual X server:  xvfb-run -a tarvex\n"
                   "The command-line calculator works anywhere:  tarvex-cli '1+2*3'\n",
                   stderr);
        return 1;
    }
    // Qt takes its own options from the command line; the program reads none.
    QApplication app(argc, argv);
    // Ties the window to its menu entry and icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvex.Tarvex"));
    tarvex::RegisterFonts();
    tarvex::TFmTarvex window;
    window.show();
    return app.exec();
}
