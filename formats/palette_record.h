#pragma once

#include "platform/byte_io.h"

#include <QString>
#include <cstdint>

namespace formats {

// One thread colour as every palette-bearing file stores it (palette, design, settings, motif and
// frame files): 85 bytes, packed, little-endian.
//
//   offset  width  field
//        0      1  R
//        1      1  G
//        2      1  B
//        3      8  Codigo    thread code; the slot is in use when it is not blank
//       11     32  Nombre    colour name
//       43      2  Caracter  chart symbol 1..126, 0 for none (signed)
//       45     32  Marca     thread maker or colour card name
//       77      4  Color     R + 256 * G + 65536 * B (signed)
//       81      4  Puntos    stitches of this colour in the design (signed)
//
// Text fields are Windows-1252, padded with blanks; read, they are trimmed of blanks and end at
// the first NUL, so a field never written (all NUL) reads as empty.
struct Palette_Record {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    QString Codigo;
    QString Nombre;
    std::int16_t Caracter = 0;
    QString Marca;
    std::int32_t Color = 0;
    std::int32_t Puntos = 0;

    // In use when the code, trimmed of blanks, is neither empty nor led by NUL.
    bool in_use() const;

    friend bool operator==(const Palette_Record&, const Palette_Record&) = default;
};

inline constexpr int Palette_Record_Size = 85;
inline constexpr int Palette_Codigo_Width = 8;
inline constexpr int Palette_Nombre_Width = 32;
inline constexpr int Palette_Marca_Width = 32;

// R + 256 * G + 65536 * B, the one-number form of a colour kept in `Color`.
constexpr std::int32_t palette_color(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return r + 256 * g + 65536 * b;
}

// Reads the record starting at `offset`. Bytes missing at the end of a short buffer read as zero
// (the reader notes the short read), so a cut-off file yields empty fields, never a read outside.
Palette_Record read_palette_record(const platform::Byte_Reader& reader, qsizetype offset);

// Appends the record's 85 bytes at the writer's position. Texts longer than their field are cut.
void write_palette_record(platform::Byte_Writer& writer, const Palette_Record& record);

} // namespace formats
