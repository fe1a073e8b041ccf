#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace common {
class Idioma;
}

namespace doruva {

// The text exchange file of a language file: its texts 0 to 500 as plain text a translator can
// edit with any editor and hand back.
//
//   - one line per text, in ascending order, exactly 501 lines, each ended by CR LF;
//   - line k: "[", k in five digits, "] ", the text trimmed of blanks (a missing text as its
//     placeholder "##<k>##");
//   - single-byte Windows-1252, no quoting and no escaping: commas and quotes stand as they are.
inline constexpr int First_Text = 0;
inline constexpr int Last_Text = 500;

// The file beside the language files: program folder + "doruva/" + `edit_file_name` (which ends in
// "." and the language already) + the language + ".txt", so language 3 of the designer gives
// Corvinda.33.txt and language 10 Corvinda.1010.txt.
QString exchange_file_path(const QString& edit_file_name, int language);

// The 501 lines of the language file `idioma` works on, each text read through Lee, so a text the
// file lacks is written (to the language file and to the lines) as its placeholder.
QByteArray export_lines(const common::Idioma& idioma);
// Creates or replaces the exchange file with export_lines. Returns 0, or the error number of the
// failed save (the previous file, if any, is then untouched).
int Export_Text(const common::Idioma& idioma, const QString& path);

// One line of an exchange file as a translator may hand it back: "[", five digits, "]", then the
// text (trimmed of blanks; an empty text is stored as the text's placeholder). Nothing for a line
// of any other shape or for a number beyond what a language file can hold.
struct Import_Line {
    int number = 0;
    QString text;
};
std::optional<Import_Line> parse_import_line(QStringView line);

// The largest exchange file an import takes: the 501 lines of 126 characters an export writes
// hold under 200,000 bytes even in UTF-8, so this leaves room for anything a translator's editor
// adds. A longer file is not an exchange file and is refused like one that cannot be read.
inline constexpr qint64 Largest_Import_Bytes = 1 << 20;

// Reads the exchange file and stores every line of the exported shape through Guarda, whatever its
// number (numbers above 500 are stored too; a number given twice keeps its last line). Lines of
// another shape are passed over. The file is Windows-1252, or UTF-8 when it starts with a UTF-8
// byte-order mark (as editors that save UTF-8 write it); lines may end in CR LF, LF or CR.
// Returns the number of lines stored, or nothing when the file cannot be read or is longer than
// Largest_Import_Bytes (nothing is then stored).
std::optional<int> Import_Text(const common::Idioma& idioma, const QString& path);

} // namespace doruva
