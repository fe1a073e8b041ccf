#pragma once

#include "formats/palette_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace formats {

// A frame file (.mrk): a frame's corner piece and two side pieces, drawn on a grid of 100 x 100
// cells, with the frame's own colours.
//
//   offset  width   content
//        0     82   Frame_Header: 41 signed 16-bit words, word n at 2n
//       82     17   gap, zero in a new file
//       99 90,000   Frame_Grid: one byte per stitch kind k (1..9) of cell (x, y) (1..100 each) at
//                   99 + (k - 1) + 9 (x - 1) + 900 (y - 1): a slot 1..126 of the file's
//                   colours, 0 for no stitch
//   90,099  4,900   gap, zero in a new file
//   94,999 10,795   127 Palette_Records, slots 0 to 126
//
// 105,794 bytes in all. Slot 0 is never a colour; a slot is a colour when it is in use (its code
// not blank). Of the grid, the corner is columns 1..W and rows 1..H (W, H: header words 20, 21),
// the horizontal side piece columns W + 1.. and rows 1..H, the vertical side piece columns 1..W
// and rows H + 1..; the side pieces' measured lengths are words 27 and 28.
inline constexpr qsizetype Frame_Header_Offset = 0;
inline constexpr int Frame_Header_Words = 41;
inline constexpr qsizetype Frame_Header_Size = 2 * Frame_Header_Words; // 82
inline constexpr qsizetype Frame_Grid_Offset = 99;
inline constexpr int Frame_Side = 100;
inline constexpr int Frame_Kinds = 9;
inline constexpr qsizetype Frame_Grid_Size = Frame_Kinds * Frame_Side * Frame_Side; // 90,000
inline constexpr qsizetype Frame_Palette_Offset = 94999;
inline constexpr int Frame_Palette_Slots = 127;
inline constexpr qsizetype Frame_File_Size =
    Frame_Palette_Offset + Frame_Palette_Slots * Palette_Record_Size; // 105,794
inline constexpr int Frame_Highest_Slot = 126;

inline constexpr std::int16_t Frame_Format_Version = 2000;

// The words of the header that mean something.
namespace frame_word {
inline constexpr int First_Corner_Flag = 0;    // words 0..3: corners, 1 = hidden in the preview
inline constexpr int First_Half_Side_Flag = 4; // words 4..11: half sides, likewise
inline constexpr int Flag_Count = 12;
inline constexpr int Corner_Width = 20;
inline constexpr int Corner_Height = 21;
inline constexpr int Horizontal_Side_Length = 27;
inline constexpr int Vertical_Side_Length = 28;
inline constexpr int Format_Version = 40;
} // namespace frame_word

using Frame_Header = std::array<std::int16_t, Frame_Header_Words>;

// The stitches of a frame: one palette slot per stitch kind 1..9 of each cell (column 1..100, row
// 1..100), 0 for no stitch. Stored kind fastest, then column, then row, as in the file.
class Frame_Grid {
public:
    Frame_Grid() : bytes_(static_cast<std::size_t>(Frame_Grid_Size), 0) {}

    static bool contains(int kind, int x, int y) {
        return kind >= 1 && kind <= Frame_Kinds && x >= 1 && x <= Frame_Side && y >= 1 &&
               y <= Frame_Side;
    }
    // The byte number of entry (kind, x, y), counted from 0; the entry must be contained.
    static std::size_t index(int kind, int x, int y) {
        return static_cast<std::size_t>((kind - 1) + Frame_Kinds * (x - 1) +
                                        Frame_Kinds * Frame_Side * (y - 1));
    }

    // Outside the grid an entry reads 0 and a write is ignored.
    std::uint8_t at(int kind, int x, int y) const {
        return contains(kind, x, y) ? bytes_[index(kind, x, y)] : 0;
    }
    void set(int kind, int x, int y, std::uint8_t slot) {
        if (contains(kind, x, y)) bytes_[index(kind, x, y)] = slot;
    }
    // True when any kind of cell (x, y) holds a stitch.
    bool used(int x, int y) const;
    void clear() { std::fill(bytes_.begin(), bytes_.end(), std::uint8_t{0}); }

    // The 90,000 entries in file order.
    std::vector<std::uint8_t>& bytes() { return bytes_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    friend bool operator==(const Frame_Grid&, const Frame_Grid&) = default;

private:
    std::vector<std::uint8_t> bytes_;
};

struct Frame_File {
    Frame_Header Header{};
    Frame_Grid Grid;
    // Slots 0 to 126. Slot 0 is never a colour: it is written as 85 zero bytes.
    std::array<Palette_Record, Frame_Palette_Slots> Colours{};

    friend bool operator==(const Frame_File&, const Frame_File&) = default;
};

// The file bytes, 105,794 of them. The two gaps are taken from `previous` (the file being written
// over) where it has them and are zero elsewhere, so rewriting a frame changes only its three
// blocks.
QByteArray encode_frame_file(const Frame_File& frame, QByteArrayView previous = {});

// Reads an untrusted frame file. A short file reads as if it went on with zeros, and bytes past
// the palette are ignored, so any bytes give a frame. A grid entry above 126 names no colour of
// the file and reads as 0.
Frame_File decode_frame_file(QByteArrayView bytes);

// Writes through a temporary file, so a failed save keeps the previous file; the previous file's
// gaps are kept. Returns 0, or the run-time error number of the failure
// (platform::files::save_atomic).
int save_frame_file(const QString& path, const Frame_File& frame);
// Reads and decodes the file (no more of it than a frame holds). Nothing when the file is missing
// or cannot be read. Never creates a file.
std::optional<Frame_File> load_frame_file(const QString& path);

} // namespace formats
