#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace doruva {

// The language files of language `language` in the program folder's "doruva" folder: every file
// named "*." + the language (Corvinda.3, Matizero.3, ...; Corvinda.11 only under language 11),
// sorted by name without regard to case.
QStringList language_files(int language);

// What a chosen file name says. The suite's files are named by an eight-character program name,
// a dot and the language, so a name of 10 characters ends in a one-digit language and a name of 11
// characters in a two-digit one; any other name keeps `current`. The value is that of the leading
// digits of those last characters (0 when there are none).
std::int16_t language_of_file_name(const QString& name, std::int16_t current);
// The program name: the first eight characters of the name (the whole name when shorter).
QString program_of_file_name(const QString& name);

} // namespace doruva
