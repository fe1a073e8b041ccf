#pragma once

#include "designer/block_buffer.h"

#include <array>
#include <cstdint>
#include <functional>

// Mirrors and turns of the block buffer, and the stitch-kind remap tables they share with the
// frame placement. Coordinates are the screen's: columns grow to the right, rows downward, and
// "clockwise" is clockwise as seen on the screen.
namespace designer {

enum class Motif_Transform {
    Mirror_X,             // left-right
    Mirror_Y,             // top-bottom
    Half_Turn,            // both mirrors
    Rotate_Clockwise,     // a quarter turn
    Rotate_Anticlockwise, // a quarter turn
};

// What a stitch of one kind becomes: its new kind, and whether it moves one column right or one
// row down from the cell its own cell maps to. Only the edge lines move: a left edge lies on the
// boundary with the column to its left, a top edge on the boundary with the row above, and after
// a mirror or a turn that boundary is the left or top edge of the neighbouring cell.
struct Kind_Remap {
    std::uint8_t kind = 0;
    std::uint8_t column_offset = 0; // 1: one column right
    std::uint8_t row_offset = 0;    // 1: one row down
};

// Indexed by the source kind 1..9; entry 0 is unused.
using Kind_Table = std::array<Kind_Remap, 10>;

// Identity: what a piece laid unmirrored uses.
inline constexpr Kind_Table Identity_Kinds = {{{}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}}};
inline constexpr Kind_Table Mirror_X_Kinds = {
    {{}, {1}, {3}, {2}, {5}, {4}, {6, 1, 0}, {7}, {9}, {8}}};
inline constexpr Kind_Table Mirror_Y_Kinds = {
    {{}, {1}, {4}, {5}, {2}, {3}, {6}, {7, 0, 1}, {9}, {8}}};
inline constexpr Kind_Table Half_Turn_Kinds = {
    {{}, {1}, {5}, {4}, {3}, {2}, {6, 1, 0}, {7, 0, 1}, {8}, {9}}};
inline constexpr Kind_Table Rotate_Clockwise_Kinds = {
    {{}, {1}, {4}, {2}, {5}, {3}, {7}, {6, 1, 0}, {9}, {8}}};
inline constexpr Kind_Table Rotate_Anticlockwise_Kinds = {
    {{}, {1}, {3}, {5}, {2}, {4}, {7, 0, 1}, {6}, {9}, {8}}};

// Where cell (x, y) of a block with highest column W and highest row H goes, before the kind's
// offset: new column = column_x * x + column_y * y + column_w * W + column_h * H, and the new row
// likewise. A quarter turn swaps the extents.
struct Position_Map {
    int column_x, column_y, column_w, column_h;
    int row_x, row_y, row_w, row_h;
    bool swaps_extents;
};

struct Transform_Table {
    Kind_Table kinds;
    Position_Map position;
};

const Transform_Table& transform_table(Motif_Transform transform);

// Transforms a block with highest indices `width` and `height` in place and updates both. The
// buffer is made again at the new extents; an edge line whose target lies one beyond them (a left
// edge in column 0 under the left-right mirror, for instance) is dropped. `progress` is told each
// source column when it is done.
void Transform_Block(Motif_Transform transform, Block_Buffer& buffer, int& width, int& height,
                     const std::function<void(int)>& progress = {});

// The transforms of the program-wide block buffer (Motif_Buffer, Motif_Width, Motif_Height).
void Mirror_Motif_X(const std::function<void(int)>& progress = {});
void Mirror_Motif_Y(const std::function<void(int)>& progress = {});
void Rotate_Motif_Clockwise(const std::function<void(int)>& progress = {});
void Rotate_Motif_Anticlockwise(const std::function<void(int)>& progress = {});

} // namespace designer
