#pragma once

#include "formats/design_header.h"
#include "formats/stitch_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace formats {

// A design file (.cvd):
//
//   offset  width     content
//        0       2    format version (signed): 2600 from the designer, 2000 from the import
//        2       7    unused, zero
//        9  11,545    Design_Header
//   11,554   3,445    unused, zero
//   14,999  6 each    Stitch_Records, ended by a closing record of six zero bytes
//
// Nothing after the closing record is read.
inline constexpr qsizetype Design_Version_Offset = 0;
inline constexpr qsizetype Design_Header_Offset = 9;
inline constexpr qsizetype Design_Records_Offset = 14999;
// The most of a file any reader takes in (see Most_Stitch_Records).
inline constexpr qsizetype Design_File_Read_Limit =
    Design_Records_Offset + Most_Stitch_Records * Stitch_Record_Size;
// A design without stitches: up to and including the closing record.
inline constexpr qsizetype Empty_Design_File_Size = Design_Records_Offset + Stitch_Record_Size;

inline constexpr std::int16_t Designer_Format_Version = 2600;
inline constexpr std::int16_t Import_Format_Version = 2000;
// Files older than this are refused; files newer than Designer_Format_Version are read with a
// warning.
inline constexpr std::int16_t Oldest_Format_Version = 2000;

// A whole design in memory: for writers and readers that want everything at once. The designer's
// own save and load stream through Design_File_Writer and Stitch_Record_Reader instead.
struct Design_File {
    std::int16_t Format_Version = Designer_Format_Version;
    Design_Header Header;
    std::vector<Stitch_Record> Stitches; // as stored, the closing record left out

    friend bool operator==(const Design_File&, const Design_File&) = default;
};

// The bytes of a design file, up to Design_File_Read_Limit; nothing when the file is missing or
// cannot be read. Never creates a file.
std::optional<QByteArray> read_design_file_bytes(const QString& path);

// The version word; 0 when the file is too short to hold one, which every reader refuses as too
// old.
std::int16_t read_design_version(QByteArrayView file);

// The header of a design file, or nothing when the file ends inside it (the file is refused).
std::optional<Design_Header> read_design_file_header(QByteArrayView file);

// The walk over the file's stitch records, from offset 14,999 until the closing record or the
// last whole record of a file that has none.
inline Stitch_Record_Reader design_stitch_records(QByteArrayView file) {
    return Stitch_Record_Reader(file, Design_Records_Offset);
}

// Whether a record names a stitch of a width x height design: a cell 1..width, 1..height, a slot
// 1..126 and a kind 1..9. The readers decide what to do with one that does not.
inline bool fits_design(const Stitch_Record& record, int width, int height) {
    return record.X >= 1 && record.X <= width && record.Y >= 1 && record.Y <= height &&
           record.Paleta >= 1 && record.Paleta <= Highest_Palette_Slot && record.Punto >= 1 &&
           record.Punto <= Highest_Stitch_Kind;
}

// Writes a design in one pass: the records are appended as the grid is walked, counted per
// palette slot, and the header, which carries those counts, is put in front at the end.
class Design_File_Writer {
public:
    // `expected_records` sizes the buffer up front; it is a hint, not a limit.
    explicit Design_File_Writer(qsizetype expected_records = 0)
        : records_(Design_Records_Offset, expected_records) {}

    void add(std::int16_t x, std::int16_t y, std::uint8_t paleta, std::uint8_t punto) {
        records_.add(x, y, paleta, punto);
    }
    void add(const Stitch_Record& record) { records_.add(record); }

    qsizetype record_count() const { return records_.record_count(); }
    // Records added for palette slot 1..126: what the header's `Puntos` of that slot must hold.
    std::int32_t stitches_in_slot(int slot) const { return records_.stitches_in_slot(slot); }

    // The complete file: version word, header as given, records and the closing record. The
    // writer is spent afterwards.
    QByteArray finish(std::int16_t version, const Design_Header& header);

private:
    Stitch_Record_Encoder records_;
};

// The whole file of a design held in memory; the header is written as given.
QByteArray encode_design_file(const Design_File& design);

// A whole design file read back, or nothing when it ends inside its header. The version is not
// judged here, nor are the records: they come as stored, up to the closing record or the last
// whole record.
std::optional<Design_File> decode_design_file(QByteArrayView file);

} // namespace formats
