#pragma once

#include <cstdint>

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
} // namespace cell_byte

inline constexpr int Cell_Bytes = 6;
inline constexpr std::uint8_t Upper_Flag = 128;
inline constexpr int Colour_Count = 128; // entries of the colour table, 0..127

// Combines stitch `kind` of colour `colour` (0..127, 0 erases) with what the cell holds. A
// triangle pulls the other half onto its own diagonal cut, keeping that half's colour, and two
// halves of one colour merge into a full cross. Kinds outside 1..9 change nothing.
inline void apply_stitch(std::uint8_t* cell, int kind, std::uint8_t colour) {
    std::uint8_t& left = cell[cell_byte::Left_Half];
    std::uint8_t& right = cell[cell_byte::Right_Half];
    switch (kind) {
    case Full:
        left = colour;
        right = colour;
        break;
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
    case Left_Edge_Line:
        cell[cell_byte::Left_Edge] = colour;
        break;
    case Top_Edge_Line:
        cell[cell_byte::Top_Edge] = colour;
        break;
    case Back_Diagonal:
        cell[cell_byte::Back_Diagonal] = colour;
        break;
    case Forward_Diagonal:
        cell[cell_byte::Forward_Diagonal] = colour;
        break;
    default:
        break;
    }
}

// The colour of one stitch of the cell, 0 when the cell does not hold that stitch. A full cross
// reads only as kind 1 and a cut cell only as its two triangles, so a writer that asks every kind
// writes each stitch once.
//
// Every kind is one rule over two bytes of the cell: the stitch's byte must lie in a range and be
// equal to (or differ from) the other byte, masked; the answer is its low seven bits. A full cross
// is a left half equal to the right; a flagged triangle a half above 128; an unflagged one a half
// below 128 that differs from the other half's colour; a line a byte below 128. As a table the
// kinds take no jump, and a caller's loop over the nine kinds of a cell unrolls into the nine
// rules, the cell found once.
inline std::uint8_t read_stitch(const std::uint8_t* cell, int kind) {
    struct Rule {
        std::uint8_t byte, other, other_mask, low, span;
        bool equal;
    };
    namespace b = cell_byte;
    static constexpr Rule rules[10] = {
        {0, 0, 0, 1, 0, true},                                    // no kind: nothing lies in range
        {b::Left_Half, b::Right_Half, 0xFF, 0, 255, true},        // Full
        {b::Right_Half, b::Right_Half, 0xFF, 129, 126, true},     // Upper_Right
        {b::Left_Half, b::Left_Half, 0xFF, 129, 126, true},       // Upper_Left
        {b::Right_Half, b::Left_Half, 127, 0, 127, false},        // Lower_Right
        {b::Left_Half, b::Right_Half, 127, 0, 127, false},        // Lower_Left
        {b::Left_Edge, b::Left_Edge, 0xFF, 0, 127, true},         // Left_Edge_Line
        {b::Top_Edge, b::Top_Edge, 0xFF, 0, 127, true},           // Top_Edge_Line
        {b::Back_Diagonal, b::Back_Diagonal, 0xFF, 0, 127, true}, // Back_Diagonal
        {b::Forward_Diagonal, b::Forward_Diagonal, 0xFF, 0, 127, true}, // Forward_Diagonal
    };
    const Rule& rule = rules[static_cast<unsigned>(kind) < 10u ? kind : 0];
    const unsigned byte = cell[rule.byte];
    const unsigned other = cell[rule.other] & rule.other_mask;
    const bool passes = byte - rule.low <= rule.span && (byte == other) == rule.equal;
    // A mask rather than a choice, so a caller adding the answers up keeps one addition a kind.
    return static_cast<std::uint8_t>(byte & 127 & (0u - static_cast<unsigned>(passes)));
}

inline bool cell_is_free(const std::uint8_t* cell) {
    for (int i = 0; i < Cell_Bytes; ++i)
        if (cell[i] != 0) return false;
    return true;
}

} // namespace grid
