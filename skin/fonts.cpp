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

}  // namespace

void RegisterFonts()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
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
