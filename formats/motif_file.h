#pragma once

#include "formats/palette_record.h"
#include "formats/stitch_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace formats {

// A motif file (.mmk): one block of stitches with the colours it uses.
//
//   offset  width     content
//        0       2    format version (signed): 2000
//        2       7    unused, zero
//        9       2    Motif_Width: the highest column index (signed)
//       11       3    unused, zero
//       14       2    Motif_Height: the highest row index (signed)
//       16       3    unused, zero
//       19  10,710    126 Palette_Records: slot k at 19 + 85 * (k - 1), k = 1..126
//   10,729      20    unused, zero
//   10,749  6 each    Stitch_Records (X column and Y row counted from 0), ended by a closing
//                     record of six zero bytes
inline constexpr qsizetype Motif_Width_Offset = 9;
inline constexpr qsizetype Motif_Height_Offset = 14;
inline constexpr qsizetype Motif_Colours_Offset = 19;
inline constexpr qsizetype Motif_Colours_End = Motif_Colours_Offset + 126 * Palette_Record_Size;
inline constexpr qsizetype Motif_Records_Offset = 10749;
// The most of a file the loader takes in (see Most_Stitch_Records).
inline constexpr qsizetype Motif_File_Read_Limit =
    Motif_Records_Offset + Most_Stitch_Records * Stitch_Record_Size;

inline constexpr std::int16_t Motif_Format_Version = 2000;
// Extents beyond this cannot come from a grid of at most 1000 cells a side.
inline constexpr int Highest_Motif_Extent = 999;

struct Motif_File {
    std::int16_t Format_Version = Motif_Format_Version;
    std::int16_t Motif_Width = 0;
    std::int16_t Motif_Height = 0;
    // Slots 1..126 are stored; index 0 keeps the numbering and is neither written nor read.
    std::array<Palette_Record, 127> Colours{};
    std::vector<Stitch_Record> Stitches; // the closing record left out

    friend bool operator==(const Motif_File&, const Motif_File&) = default;
};

// Why a motif file was refused; the designer answers each with the same result, -10.
enum class Motif_File_Status {
    Loaded,
    Unreadable,  // the file could not be read (load_motif_file only)
    Old_Version, // version below 2000, also a file too short to hold one
    Too_Short,   // the file ends inside its extents or palette
    Bad_Extents, // an extent outside 0..999
};

struct Motif_File_Read {
    Motif_File_Status status = Motif_File_Status::Unreadable;
    Motif_File motif; // filled only when Loaded
};

// The file bytes: version, extents and the palette's slots 1..126 as given, then the records in
// their order and the closing record.
QByteArray encode_motif_file(const Motif_File& motif);

// Reads an untrusted motif file. A refused file gives its reason and an empty motif, checked
// before anything is taken from it, so a caller can leave its buffer untouched. A loaded motif's
// records all fit it: records outside its extents, with a kind outside 1..9 or a slot outside
// 1..126 are skipped; the list ends at the closing record or at the last whole record.
Motif_File_Read decode_motif_file(QByteArrayView bytes);

// Writes through a temporary file, so a failed save keeps the previous file. Returns 0, or the
// run-time error number of the failure (platform::files::save_atomic).
int save_motif_file(const QString& path, const Motif_File& motif);
// Reads the file, up to Motif_File_Read_Limit, and decodes it; a missing or unreadable file gives
// Unreadable. Never creates a file.
Motif_File_Read load_motif_file(const QString& path);

} // namespace formats
