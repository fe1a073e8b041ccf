/*
 * Moves the stitches of a block to their mirrored or turned places. Each transform is a table of
 * two parts: what a stitch kind becomes, and a linear map from old to new cell. Transform_Block
 * applies any of these tables in one loop, and the four motif functions run it on the program-wide
 * buffer and extents.
 */
#include "designer/motif_transforms.h"

#include "designer/program_state.h"

namespace designer {

namespace {

//                                       column: x   y   W   H   row: x   y   W   H   swaps
constexpr Transform_Table Mirror_X_Table{Mirror_X_Kinds, {-1, 0, 1, 0, 0, 1, 0, 0, false}};
// The column stays and the row becomes H - y.
constexpr Transform_Table Mirror_Y_Table{Mirror_Y_Kinds, {1, 0, 0, 0, 0, -1, 0, 1, false}};
constexpr Transform_Table Half_Turn_Table{Half_Turn_Kinds, {-1, 0, 1, 0, 0, -1, 0, 1, false}};
// New column H - y, new row x: with W 2 and H 1, cell (2, 0) goes to (1, 2).
constexpr Transform_Table Clockwise_Table{Rotate_Clockwise_Kinds, {0, -1, 0, 1, 1, 0, 0, 0, true}};
// New column y, new row W - x: with W 2 and H 1, cell (2, 0) goes to (0, 0).
constexpr Transform_Table Anticlockwise_Table{Rotate_Anticlockwise_Kinds,
                                              {0, 1, 0, 0, -1, 0, 1, 0, true}};

} // namespace

const Transform_Table& transform_table(Motif_Transform transform) {
    switch (transform) {
    case Motif_Transform::Mirror_X:
        return Mirror_X_Table;
    case Motif_Transform::Mirror_Y:
        return Mirror_Y_Table;
    case Motif_Transform::Half_Turn:
        return Half_Turn_Table;
    case Motif_Transform::Rotate_Clockwise:
        return Clockwise_Table;
    case Motif_Transform::Rotate_Anticlockwise:
        break;
    }
    // Reached by the anticlockwise turn, and by a value outside the enum, so the function returns
    // a table on every path.
    return Anticlockwise_Table;
}

void Transform_Block(Motif_Transform transform, Block_Buffer& buffer, int& width, int& height,
                     const std::function<void(int)>& progress) {
    const Transform_Table& table = transform_table(transform);
    const Position_Map& p = table.position;
    const int W = width;
    const int H = height;
    const int new_width = p.swaps_extents ? H : W;
    const int new_height = p.swaps_extents ? W : H;

    // A buffer larger than its extents (left by a one-cell selection) is read only within them.
    const Block_Buffer source = buffer;
    // The copy above has to come first, because the reset discards the stitches still to be read.
    buffer.reset(new_width, new_height);
    const int column_base = p.column_w * W + p.column_h * H;
    const int row_base = p.row_w * W + p.row_h * H;
    for (int x = 0; x <= W; ++x) {
        for (int y = 0; y <= H; ++y) {
            // Cells within the extents that the buffer does not reach count as empty.
            if (!source.covers(x, y)) continue;
            // Points to the nine slots of the cell, with kind 1 at index 0.
            const std::uint8_t* entry = source.cell(x, y);
            const int column = column_base + p.column_x * x + p.column_y * y;
            const int row = row_base + p.row_x * x + p.row_y * y;
            for (int k = 1; k <= Block_Buffer::Kinds; ++k) {
                const std::uint8_t slot = entry[k - 1];
                if (slot == 0) continue;
                const Kind_Remap& to = table.kinds[static_cast<std::size_t>(k)];
                // set() drops a line that would land one beyond the new extents.
                buffer.set(to.kind, column + to.column_offset, row + to.row_offset, slot);
            }
        }
        // The default argument is an empty function, and calling that would throw.
        if (progress) progress(x);
    }
    // Written only now; the loops run on the copies W and H.
    width = new_width;
    height = new_height;
}

void Mirror_Motif_X(const std::function<void(int)>& progress) {
    Transform_Block(Motif_Transform::Mirror_X, Motif_Buffer, Motif_Width, Motif_Height, progress);
}

void Mirror_Motif_Y(const std::function<void(int)>& progress) {
    Transform_Block(Motif_Transform::Mirror_Y, Motif_Buffer, Motif_Width, Motif_Height, progress);
}

void Rotate_Motif_Clockwise(const std::function<void(int)>& progress) {
    Transform_Block(Motif_Transform::Rotate_Clockwise, Motif_Buffer, Motif_Width, Motif_Height,
                    progress);
}

void Rotate_Motif_Anticlockwise(const std::function<void(int)>& progress) {
    Transform_Block(Motif_Transform::Rotate_Anticlockwise, Motif_Buffer, Motif_Width, Motif_Height,
                    progress);
}

} // namespace designer
