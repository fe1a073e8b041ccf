/*
 * Trims the caller's string in place, then returns a copy with its first character capitalised.
 */
#include "capitalise_name.h"

#include "platform/text_codec.h"

namespace cards {

QString Capitalise_Name(QString& text) {
    text = platform::trim_blanks(text);
    if (text.isEmpty()) return {};
    return platform::to_upper_cp1252(text.left(1)) + text.mid(1);
}

} // namespace cards
