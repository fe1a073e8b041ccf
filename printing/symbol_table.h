#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace printing {

// Every colour 1..126 of a printed chart has two symbols: a picture symbol (the number 1..126 of
// one of the drawn symbol pictures) and a letter symbol (a character code, drawn in the font of
// the setting "Fuente"). The setting "Juego" chooses the set the pages print: 0 pictures, 1
// letters, which is also the row of the table the chart pages read.
struct Symbol_Table {
    // Row 0: picture numbers, row 1: character codes; index 1..126 (0 unused).
    std::array<std::array<std::uint8_t, 127>, 2> rows{};

    std::uint8_t Picture_Number(int colour) const { return rows[0][index(colour)]; }
    std::uint8_t Character_Code(int colour) const { return rows[1][index(colour)]; }
    void set_Picture_Number(int colour, std::uint8_t n) { rows[0][index(colour)] = n; }
    void set_Character_Code(int colour, std::uint8_t c) { rows[1][index(colour)] = c; }
    // The symbol of `colour` in set 0 or 1 (0 for any other set or colour).
    std::uint8_t symbol(int set, int colour) const {
        return set == 0 || set == 1 ? rows[static_cast<std::size_t>(set)][index(colour)] : 0;
    }

    friend bool operator==(const Symbol_Table&, const Symbol_Table&) = default;

private:
    static std::size_t index(int colour) {
        return colour >= 1 && colour <= 126 ? static_cast<std::size_t>(colour) : 0;
    }
};

// The file: entorno/caractX.dat under the program folder; its first 252 bytes are the table,
// colour i's picture number at offset 2(i - 1) and its character code at 2(i - 1) + 1. Bytes the
// file lacks read as 0.
inline constexpr int Symbol_Table_Bytes = 252;
QString symbol_table_path();
// Never creates the file; a missing file reads as zeros.
Symbol_Table Read_Symbol_Table();
// Replaces the first 252 bytes, keeping whatever follows them: a file of at most 252 bytes through
// a temporary file, a longer one in place (nothing after the table is read). False when the file
// could not be written.
bool Write_Symbol_Table(const Symbol_Table& table);

// The default letters: A-Z, 0-9, a-z, then codes 189..252; and pictures 1..126.
std::uint8_t default_character_code(int colour);
void reset_letters(Symbol_Table& table);
void reset_pictures(Symbol_Table& table);

// The start-up check: repairs picture numbers outside 1..126 (each becomes its colour's number)
// and writes the table back when it repaired something or when the previous run did not end
// through the main window's close ("CERRADO_OK" = "MAL" or missing); then marks this run as not
// yet ended ("MAL"). Every failure is passed over.
void Check_Symbol_Table();

// Gives colour `colour` the symbol `symbol` of `set` (0 pictures, 1 letters); the colour that held
// it gets the colour's old one, so a table whose symbols all differ stays so.
void exchange_symbol(Symbol_Table& table, int set, int colour, std::uint8_t symbol);

} // namespace printing
