// The program's texts in the user's language.
#pragma once

#include <QLocale>

namespace tarvex {

// Installs on the running application the translation of Tarvex's texts
// into locale's language, and Qt's own for its standard texts, where one
// exists. The default locale follows LC_ALL, LC_MESSAGES and LANG; under C
// or an English locale nothing is installed and every text stays English.
// Returns whether Tarvex's own translation was found.
bool InstallTranslations(const QLocale& locale = QLocale());

}  // namespace tarvex
