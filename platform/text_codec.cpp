/*
 * Converts between QString and Windows-1252, one UTF-16 unit to one byte, and builds fixed-width
 * fields on top. Whole strings go through the single-character functions, so both share the same
 * rules for 0x80..0x9F. What cannot be encoded becomes '?'.
 */
#include "text_codec.h"

#include <array>

namespace platform {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes map to the C1 controls of the same value.
constexpr std::array<char16_t, 32> high_table = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QChar from_cp1252_char(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return QChar(high_table[byte - 0x80]);
    return QChar(byte);
}

char to_cp1252_char(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    // Searching the table by value gives the byte from the index: U+20AC sits at 0, giving 0x80,
    // and U+0178 at 31, giving 0x9F.
    for (std::size_t i = 0; i < high_table.size(); ++i)
        if (high_table[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

QByteArray to_cp1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) out.append(to_cp1252_char(c));
    return out;
}

QString from_cp1252(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) out.append(from_cp1252_char(static_cast<unsigned char>(b)));
    return out;
}

QString to_upper_cp1252(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const QChar upper = c.toUpper();
        // An upper case outside the code page leaves the character alone: µ would become U+039C,
        // so it stays µ, while ÿ becomes U+0178.
        if (upper != c && to_cp1252_char(upper) != '?') c = upper;
    }
    return out;
}

// Cutting after the conversion counts `width` in bytes: "ABC" gives "AB" at width 2 and "ABC " at
// 4.
QByteArray fixed_field(const QString& text, int width) {
    QByteArray out = to_cp1252(text).left(width);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

QString read_fixed_field(QByteArrayView bytes) {
    // Bytes from the first zero on are ignored, whatever follows it in the field.
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) bytes = bytes.first(nul);
    return trim_blanks(from_cp1252(bytes));
}

QString trim_blanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.mid(begin, end - begin);
}

} // namespace platform
