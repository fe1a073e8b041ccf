#pragma once

#include "formats/palette_record.h"
#include "platform/byte_io.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

namespace formats {

// The record of one design: 11,545 bytes, packed, little-endian. Design files hold it at offset 9;
// the designer's settings record (entorno/Cvd2.ini) is one of it and nothing else.
//
// Text fields are Windows-1252, padded with blanks and cut at their width; read, they are trimmed
// of blanks and end at the first NUL, so a field never written (all NUL) reads as empty and is
// written back as blanks.
struct Design_Header {
    std::int16_t Width = 0;  // cells across, 10..1000
    std::int16_t Height = 0; // cells down, 10..1000
    std::array<std::int16_t, 2> Reserved_A{};
    std::int32_t Fine_Colour = 0;       // RGB of the fine grid lines
    std::int32_t Thick_Colour = 0;      // RGB of the thick grid lines
    std::int32_t Background_Colour = 0; // RGB of the grid's background
    std::int16_t Thick_Step = 0;        // a thick line every n cells, 2..100
    std::uint8_t Start_Zoom = 0;        // 7..20
    QString Notes;
    QString Author;
    QString Save_Date;
    QString Extra;
    double Reserved_B = 0;
    QString Fabric_Name;
    QString Fabric_Maker;
    QString Fabric_Material;
    std::int32_t Fabric_Colour = 0;
    double Width_Cm = 0;
    double Height_Cm = 0;
    QString Design_Title;
    // Slots 0..126; 1..126 are the design's palette, with `Puntos` the stitches of each.
    std::array<Palette_Record, 127> Colours{};
    std::int16_t Colour_Count = 0;

    friend bool operator==(const Design_Header&, const Design_Header&) = default;
};

inline constexpr qsizetype Design_Header_Size = 11545;

// Where each field lies within the header, and the widths of its text fields.
namespace design_header_offset {
inline constexpr qsizetype Width = 0;
inline constexpr qsizetype Height = 2;
inline constexpr qsizetype Reserved_A = 4;
inline constexpr qsizetype Fine_Colour = 8;
inline constexpr qsizetype Thick_Colour = 12;
inline constexpr qsizetype Background_Colour = 16;
inline constexpr qsizetype Thick_Step = 20;
inline constexpr qsizetype Start_Zoom = 22;
inline constexpr qsizetype Notes = 23;
inline constexpr qsizetype Author = 278;
inline constexpr qsizetype Save_Date = 358;
inline constexpr qsizetype Extra = 368;
inline constexpr qsizetype Reserved_B = 400;
inline constexpr qsizetype Fabric_Name = 408;
inline constexpr qsizetype Fabric_Maker = 488;
inline constexpr qsizetype Fabric_Material = 568;
inline constexpr qsizetype Fabric_Colour = 648;
inline constexpr qsizetype Width_Cm = 652;
inline constexpr qsizetype Height_Cm = 660;
inline constexpr qsizetype Design_Title = 668;
inline constexpr qsizetype Colours = 748;
inline constexpr qsizetype Colour_Count = 11543;
} // namespace design_header_offset

namespace design_header_width {
inline constexpr int Notes = 255;
inline constexpr int Author = 80;
inline constexpr int Save_Date = 10;
inline constexpr int Extra = 32;
inline constexpr int Fabric_Name = 80;
inline constexpr int Fabric_Maker = 80;
inline constexpr int Fabric_Material = 80;
inline constexpr int Design_Title = 80;
} // namespace design_header_width

// Reads the header starting at `offset`. Fields that lie past the end of a short buffer read as
// zero or empty, and the reader notes the short read; callers that must refuse a cut-off header
// test `reader.has(offset, Design_Header_Size)` first.
Design_Header read_design_header(const platform::Byte_Reader& reader, qsizetype offset);

// Appends the header's 11,545 bytes at the writer's position.
void write_design_header(platform::Byte_Writer& writer, const Design_Header& header);

// The settings record: one header, alone. A missing, empty or short record reads as a header of
// zeros and empty texts in the fields it lacks, so that the settings loader's repairs give
// their defaults.
QByteArray encode_design_header(const Design_Header& header);
Design_Header decode_design_header(QByteArrayView bytes);

} // namespace formats
