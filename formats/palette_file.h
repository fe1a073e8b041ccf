#pragma once

#include "formats/palette_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>

namespace formats {

// A palette file (.pck, also the .plt work palettes and other palette snapshots): the records of
// slots 0 to 126 one after the other, 85 bytes each, with no header and no trailer.
inline constexpr int Palette_File_Slots = 127;
inline constexpr int Palette_File_Size = Palette_File_Slots * Palette_Record_Size; // 10,795

using Palette_File = std::array<Palette_Record, Palette_File_Slots>;

// Decodes the first 10,795 bytes of `bytes`. A shorter file reads as if it went on with zeros
// (a record cut in the middle keeps the part that is there); anything past the 127 records is
// ignored. Never fails.
Palette_File read_palette_file(QByteArrayView bytes);

// Exactly 10,795 bytes.
QByteArray write_palette_file(const Palette_File& records);

} // namespace formats
