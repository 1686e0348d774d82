// SPDX-License-Identifier: MIT
// Texts in order, each behind its length.
#include "engine/textlist.h"

namespace tarvex {

void TextList::push_back(std::string_view text)
{
    // Low seven bits go first, a set high bit meaning more follow: 300 becomes 0xAC 0x02, and an
    // empty text just a zero byte.
    for (std::size_t length = text.size(); ; length >>= 7) {
        if (length < 0x80) {
            FData.push_back(static_cast<char>(length));
            break;
        }
        FData.push_back(static_cast<char>(0x80 | (length & 0x7f)));
    }
    FData.append(text);
    ++FCount;
}

std::string_view TextList::back() const
{
    std::string_view last;
    for (const std::string_view text : *this) last = text;
    // The view points into FData, so a later push_back can invalidate it.
    return last;
}

}  // namespace tarvex
