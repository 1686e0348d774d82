// The skin's fonts and their look-alikes.
#include "skin/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace tarvex {

namespace {

// Debian's fonts-wine ships Wine's free Tahoma look-alike here, outside the
// directories that fontconfig indexes.
const char* const kWineFontDir = "/usr/share/wine/fonts/";

// Only the regular face is registered. The package's tahomabd.ttf holds the
// regular outlines with a bold face's wider spacing, so drawing it gives
// spread-out thin letters; without it Qt thickens the regular outlines for
// bold text, which draws the bold captions as bold.
const char* const kTahomaFiles[] = {"tahoma.ttf"};

}  // namespace

void RegisterFonts()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (const char* file : kTahomaFiles) {
        const QString path = QString::fromLatin1(kWineFontDir) + QString::fromLatin1(file);
        if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
    }
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

QFont SkinFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    font.setBold(bold);
    return font;
}

}  // namespace tarvex
