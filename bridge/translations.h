// SPDX-License-Identifier: MIT
// The program's texts in the user's language.
#pragma once

#include <QLocale>
#include <QString>
#include <cstddef>

namespace tarvex {

// Installs on the running application the translation of Tarvex's texts
// into locale's language, and Qt's own for its standard texts, where one
// exists. The default locale follows LC_ALL, LC_MESSAGES and LANG; under C
// or an English locale nothing is installed and every text stays English.
// Returns whether Tarvex's own translation was found.
bool InstallTranslations(const QLocale& locale = QLocale());

// The closing line of a working whose middle the log budget left out, in the
// language of the installed translation: "= ... (N more steps left out of
// this log)" in English. The engine's log keeps its English line; a front
// end shows this one in its place, from the count the engine hands over
// (StepSink::LeftOut, or Outcome::leftOut with the line before the last),
// never by reading the English text.
QString LeftOutLine(std::size_t count);

}  // namespace tarvex
