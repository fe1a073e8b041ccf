/*
 * Trims the caller's string in place and returns a copy with its first character capitalised.
 */
#include "capitalise_name.h"

#include "platform/text_codec.h"

namespace cards {

QString Capitalise_Name(QString& text) {
    text = platform::trim_blanks(text);
    if (text.isEmpty()) return {};
    return text.left(1).toUpper() + text.mid(1);
}

} // namespace cards
