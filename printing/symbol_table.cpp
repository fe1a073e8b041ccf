/*
 * Keeps the table of chart symbols in a small binary file and changes it in memory: defaults, the
 * start-up repair and the exchange of two colours' symbols. The functions that change a table
 * passed to them do not save it; their caller writes it. Check_Symbol_Table is the exception,
 * reading, repairing and writing in one go.
 */
#include "printing/symbol_table.h"

#include "platform/files.h"
#include "platform/program.h"
#include "printing/print_settings.h"

namespace printing {

namespace {

const QString Entorno = QStringLiteral("entorno/");
const QString File_Name = QStringLiteral("caractX.dat");

} // namespace

// An existing file is used under whatever case its name has, so that writing does not create a
// second one beside it.
QString symbol_table_path() {
    const QString folder = platform::program::folder() + Entorno;
    const QString found = platform::files::find_no_case(folder, File_Name);
    return found.isEmpty() ? folder + File_Name : found;
}

Symbol_Table Read_Symbol_Table() {
    Symbol_Table table;
    const auto bytes = platform::files::read_at(symbol_table_path(), 0, Symbol_Table_Bytes);
    if (!bytes) return table;
    for (int i = 1; i <= 126; ++i) {
        const qsizetype at = 2 * (i - 1);
        // Each byte is checked by itself, so a file of odd length still yields its last picture
        // number.
        if (at < bytes->size())
            table.set_Picture_Number(i, static_cast<std::uint8_t>(bytes->at(at)));
        if (at + 1 < bytes->size())
            table.set_Character_Code(i, static_cast<std::uint8_t>(bytes->at(at + 1)));
    }
    return table;
}

bool Write_Symbol_Table(const Symbol_Table& table) {
    const QString path = symbol_table_path();
    QByteArray bytes(Symbol_Table_Bytes, '\0');
    for (int i = 1; i <= 126; ++i) {
        bytes[2 * (i - 1)] = static_cast<char>(table.Picture_Number(i));
        bytes[2 * (i - 1) + 1] = static_cast<char>(table.Character_Code(i));
    }
    // A longer file keeps what follows the table.
    return platform::files::replace_head(path, bytes) == 0;
}

// The ranges join without gaps: 26 gives 90, 27 gives 48, 36 gives 57, 37 gives 97, 62 gives 122,
// 63 gives 189 and 126 gives 252.
std::uint8_t default_character_code(int colour) {
    if (colour <= 26) return static_cast<std::uint8_t>(64 + colour);      // A..Z
    if (colour <= 36) return static_cast<std::uint8_t>(48 + colour - 27); // 0..9
    if (colour <= 62) return static_cast<std::uint8_t>(97 + colour - 37); // a..z
    return static_cast<std::uint8_t>(189 + colour - 63);                  // 189..252
}

void reset_letters(Symbol_Table& table) {
    for (int i = 1; i <= 126; ++i) table.set_Character_Code(i, default_character_code(i));
}

void reset_pictures(Symbol_Table& table) {
    for (int i = 1; i <= 126; ++i) table.set_Picture_Number(i, static_cast<std::uint8_t>(i));
}

void Check_Symbol_Table() {
    Symbol_Table table = Read_Symbol_Table();
    // Read before the next line overwrites it; afterwards it would be MAL on every run.
    bool write = settings::text(settings::CERRADO_OK) == QStringLiteral("MAL");
    settings::save(settings::CERRADO_OK, QStringLiteral("MAL"));
    for (int i = 1; i <= 126; ++i) {
        const std::uint8_t n = table.Picture_Number(i);
        // Only pictures are repaired. With no file all 126 are zero, so the file is written with
        // pictures 1 to 126 and letter codes of 0.
        if (n == 0 || n > 126) {
            table.set_Picture_Number(i, static_cast<std::uint8_t>(i));
            write = true;
        }
    }
    if (write) Write_Symbol_Table(table);
}

void exchange_symbol(Symbol_Table& table, int set, int colour, std::uint8_t symbol) {
    if (set != 0 && set != 1) return;
    if (colour < 1 || colour > 126) return;
    auto& row = table.rows[static_cast<std::size_t>(set)];
    const std::uint8_t old = row[static_cast<std::size_t>(colour)];
    row[static_cast<std::size_t>(colour)] = symbol;
    // If colour 3 holds 3 and takes 10, the colour that held 10 gets 3. Were 10 held by several
    // colours, all of them would get 3.
    for (int i = 1; i <= 126; ++i)
        if (i != colour && row[static_cast<std::size_t>(i)] == symbol)
            row[static_cast<std::size_t>(i)] = old;
}

} // namespace printing
