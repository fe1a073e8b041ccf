#pragma once

#include <cstdint>
#include <cstring>

namespace grid {

// The nine stitches a cell can hold. Code 0 ends a list of stitch records in the files.
enum Stitch_Kind : std::uint8_t {
    Full = 1,
    Upper_Right = 2,
    Upper_Left = 3,
    Lower_Right = 4,
    Lower_Left = 5,
    Left_Edge_Line = 6,
    Top_Edge_Line = 7,
    Back_Diagonal = 8,
    Forward_Diagonal = 9,
};

// The six bytes of one cell, as offsets into its storage. The halves keep a 7-bit colour index
// and the Upper_Flag telling which triangle of their side they are; equal halves without the flag
// are a full cross. The four lines are plain colour indexes, independent of the halves.
namespace cell_byte {
inline constexpr int Left_Half = 0;
inline constexpr int Right_Half = 1;
inline constexpr int Left_Edge = 2;
inline constexpr int Top_Edge = 3;
inline constexpr int Forward_Diagonal = 4;
inline constexpr int Back_Diagonal = 5;
// The four lines' bytes in the order of their kinds, Left_Edge_Line on: the diagonals' bytes lie
// the other way round.
inline constexpr int Line_Bytes[4] = {Left_Edge, Top_Edge, Back_Diagonal, Forward_Diagonal};
} // namespace cell_byte

inline constexpr int Cell_Bytes = 6;

// A cell's four line bytes read as one word, in storage order: 0 when it holds no line stitch.
inline std::uint32_t line_bytes_of(const std::uint8_t* cell) {
    std::uint32_t lines;
    std::memcpy(&lines, cell + cell_byte::Left_Edge, sizeof lines);
    return lines;
}
inline constexpr std::uint8_t Upper_Flag = 128;
inline constexpr int Colour_Count = 128; // entries of the colour table, 0..127

// Combines stitch `kind` of colour `colour` (0..127, 0 erases) with what the cell holds. A
// triangle pulls the other half onto its own diagonal cut, keeping that half's colour, and two
// halves of one colour merge into a full cross. Kinds outside 1..9 change nothing.
//
// Lines and full crosses, most of a design's stitches, are one store each and are tested for
// first: over a file's millions of records, these two tests cost less than a jump through a
// table of all nine kinds.
inline void apply_stitch(std::uint8_t* cell, int kind, std::uint8_t colour) {
    namespace b = cell_byte;
    const unsigned line = static_cast<unsigned>(kind) - Left_Edge_Line;
    if (line < 4) {
        cell[b::Line_Bytes[line]] = colour;
        return;
    }
    std::uint8_t& left = cell[b::Left_Half];
    std::uint8_t& right = cell[b::Right_Half];
    if (kind == Full) {
        left = colour;
        right = colour;
        return;
    }
    switch (kind) {
    case Upper_Right:
        left = left & 127;
        right = colour + Upper_Flag;
        if (left == colour) right = left;
        break;
    case Upper_Left:
        left = colour + Upper_Flag;
        right = right & 127;
        if (right == colour) left = right;
        break;
    case Lower_Right:
        right = colour;
        left = (left & 127) + Upper_Flag;
        if ((left & 127) == colour) left = right;
        break;
    case Lower_Left:
        left = colour;
        right = (right & 127) + Upper_Flag;
        if ((right & 127) == colour) right = left;
        break;
    default:
        break;
    }
}

// What kinds 1 to 5 read from the two halves of a cell, by the halves as they lie in the cell
// (left + 256 right): bytes 0 to 4 the answers of kinds 1 to 5, byte 5 a mask with bit k - 1 set
// where kind k has a stitch, bytes 6 and 7 unused; built at compile time. A table, because on a
// design of mixed stitches every test of a rule is a jump the processor mispredicts half the time,
// and a rule worked with masks instead takes several times the instructions of one load. A cell's
// answers share one eight-byte entry, so a walk over every kind finds them in one cache line.
struct Half_Answers {
    std::uint8_t of[65536][8];
};
extern const Half_Answers half_answers;

inline const std::uint8_t* half_answers_of(const std::uint8_t* cell) {
    return half_answers.of[cell[cell_byte::Left_Half] | cell[cell_byte::Right_Half] << 8];
}

// The colour of one stitch of the cell, 0 when the cell does not hold that stitch. A full cross
// reads only as kind 1 and a cut cell only as its two triangles, so a writer that asks every kind
// writes each stitch once:
//   1 Full: the left half without its flag when both halves are equal;
//   2, 3 Upper_Right, Upper_Left: the right or left half less 128 when it is above 128;
//   4, 5 Lower_Right, Lower_Left: the right or left half when it is below 128 and differs from
//     the other half's colour;
//   6 to 9, the lines: their byte, which every write keeps below 128 (the colour of every write
//     is checked first).
// A caller's loop over the nine kinds of a cell unrolls into nine loads, the cell found once.
inline std::uint8_t read_stitch(const std::uint8_t* cell, int kind) {
    const auto k = static_cast<unsigned>(kind);
    if (k - 1 < 5) return half_answers_of(cell)[k - 1];
    if (k - Left_Edge_Line < 4) return cell[cell_byte::Line_Bytes[k - Left_Edge_Line]];
    return 0;
}

inline bool cell_is_free(const std::uint8_t* cell) {
    for (int i = 0; i < Cell_Bytes; ++i)
        if (cell[i] != 0) return false;
    return true;
}

} // namespace grid
