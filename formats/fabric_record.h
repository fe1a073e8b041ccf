#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

namespace formats {

// A fabric file (.tjk) is exactly one 557-byte record, packed, little-endian:
//
//   offset  width  field
//        0     80  Nombre         fabric name (the fabric editor stores it in upper case)
//       80     80  Fabricante     maker
//      160     80  Materia_prima  raw material
//      240      4  Puntos         stitches counted over Centimetros cm (signed)
//      244      4  Centimetros    (signed)
//      248      4  Color          R + 256 * G + 65536 * B (signed)
//      252      4  Max_Ancho      largest width (signed)
//      256      4  Max_Largo      largest length (signed)
//      260    255  Notas
//      515      2  Lock_Flag      -1 locked, 0 free (signed)
//      517      8  Created        OLE Automation date (days since 30 December 1899)
//      525     16  Reserved_1
//      541     16  Reserved_2
//
// Texts are Windows-1252 padded with blanks; read, they end at the first NUL and are trimmed of
// blanks, so a field never written reads as empty.
struct Fabric_Record {
    QString Nombre;
    QString Fabricante;
    QString Materia_prima;
    std::int32_t Puntos = 0;
    std::int32_t Centimetros = 0;
    std::int32_t Color = 0;
    std::int32_t Max_Ancho = 0;
    std::int32_t Max_Largo = 0;
    QString Notas;
    std::int16_t Lock_Flag = 0;
    double Created = 0;
    QString Reserved_1;
    QString Reserved_2;

    bool operator==(const Fabric_Record&) const = default;
};

inline constexpr int Fabric_Record_Size = 557;
inline constexpr int Fabric_Name_Width = 80;
inline constexpr int Fabric_Notes_Width = 255;
inline constexpr int Fabric_Reserved_Width = 16;

// The record's 557 bytes; texts longer than their field are cut.
QByteArray encode_fabric_record(const Fabric_Record& record);
// The record at the start of `bytes`, or nothing when fewer than 557 bytes are there (a cut-off
// fabric file).
std::optional<Fabric_Record> decode_fabric_record(QByteArrayView bytes);

} // namespace formats
