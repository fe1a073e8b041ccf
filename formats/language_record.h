#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace formats {

// A language file holds one program's texts in one language as 128-byte records without a
// header; text k lives in record |k| + 10 (records counted from 1), so records 1 to 9 never hold
// a text.
//
//   offset  width  field
//        0      2  length L, signed, 0..126
//        2      L  the text, Windows-1252
//    2 + L  126-L  not significant
inline constexpr int Language_Record_Size = 128;
inline constexpr int Language_Text_Max = 126;
// The record number |k| + 10 is a signed 16-bit number, which bounds the text numbers.
inline constexpr int Language_Number_Max = 32767 - 10;

// Whether text number `number` (or its negative, which addresses the same record) has a record.
constexpr bool language_number_valid(int number) {
    return number >= -Language_Number_Max && number <= Language_Number_Max;
}

// Byte offset of the record of text `number` (negative numbers address the same record as their
// absolute value). Only meaningful for a valid number.
constexpr qint64 language_record_offset(int number) {
    const qint64 k = number < 0 ? -qint64(number) : qint64(number);
    return Language_Record_Size * (k + 9);
}

// What a missing text reads as, and what is stored in its place: "##<42>##" for 42 and -42.
QString language_placeholder(int number);

// The record of `text`: the text trimmed of blanks and cut to 126 characters, then zeros.
QByteArray encode_language_record(const QString& text);

// The text of a record, trimmed of blanks, or nothing when the record counts as missing: blank,
// led by NUL, or with a length field outside 0..126 (no writer produces one; reading it would
// step past the record). Bytes missing at the end of a short record read as zeros.
std::optional<QString> decode_language_record(QByteArrayView record);

// One line of a text exchange file: "[00042] text".
struct Text_Line {
    int number = 0;
    QString text;
};

// "[" five digits "] " text, the text trimmed of blanks.
QString format_text_line(int number, const QString& text);

// Reads a line in the strict shape format_text_line writes: "[", five digits, "]", one blank,
// a text that is not blank. Returns the reason when the line has another shape.
struct Text_Line_Result {
    std::optional<Text_Line> line;
    QString error;
};
Text_Line_Result parse_text_line(QStringView line);

} // namespace formats
