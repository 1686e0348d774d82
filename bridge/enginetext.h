// SPDX-License-Identifier: MIT
// Text between Qt and the engine: the engine works on single-byte text, the
// desktop on Unicode, and number texts use the decimal separator of the
// user's locale.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tarvex {

// The engine's character for one UTF-16 code unit. Text pasted from web
// pages, documents and other calculators carries a few characters in place of
// the engine's own: the minus sign U+2212 and the dashes U+2012 to U+2014 read
// as "-", the multiplication sign as "*", the division sign as "/", and every
// Unicode space (no-break, thin, narrow no-break and the like) as a blank.
// Any other Latin-1 character is itself; everything else becomes '?'.
char EngineCharacter(char16_t unit);

// Latin-1 for the engine, character by character as EngineCharacter says.
std::string ToEngineText(QStringView text);

// Decodes UTF-8 as QString::fromUtf8 does (a byte order mark at the start is
// dropped, each undecodable byte becomes U+FFFD), in parts of bounded size
// handed to `use` in order, so that no UTF-16 copy of a huge text is made.
void DecodeUtf8InParts(std::string_view utf8, const std::function<void(QStringView)>& use);

// The same for UTF-8 text, converted in the buffer that holds it: the engine
// text is never longer than its UTF-8, so an expression of any size needs no
// second copy. The text is decoded as DecodeUtf8InParts decodes it.
void Utf8ToEngineTextInPlace(std::string& text);

QString FromEngineText(std::string_view text);

// The decimal separator of the user's numeric locale (LC_ALL, LC_NUMERIC,
// then LANG), or '.' when that separator is not a single Latin-1 character.
char LocaleDecimalSeparator();

// An expression written with "." as its decimal point and "," between
// function arguments, as a user of `decimalSeparator` writes it: "." becomes
// the separator, and where that is the comma, "," becomes ";".
QString InLocaleForm(std::string_view pointForm, char decimalSeparator);

}  // namespace tarvex
