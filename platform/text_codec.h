#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// Every text the suite stores is single-byte Windows-1252. Characters it cannot hold are
// written as '?'.
QByteArray to_cp1252(const QString& text);
QString from_cp1252(QByteArrayView bytes);
char to_cp1252_char(QChar c);
QChar from_cp1252_char(unsigned char byte);

// Upper case that stays within Windows-1252: each character takes its capital when that is one
// character the set holds (ñ Ñ, ÿ Ÿ, œ Œ), and stays as it is otherwise (µ and ß have none there:
// a Greek capital would be stored as '?', and "SS" would lengthen the text).
QString to_upper_cp1252(const QString& text);

// Fixed-width text fields of records: written padded with blanks (cut at the width), read up
// to the first NUL and trimmed of blanks at both ends, so a field of zeros reads as empty.
QByteArray fixed_field(const QString& text, int width);
QString read_fixed_field(QByteArrayView bytes);

// Trims blanks (only the blank character, as the stored texts are padded with it).
QString trim_blanks(const QString& text);

} // namespace platform
