#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace designer {

// The block of stitches being copied, stamped, transformed or saved as a motif: one palette slot
// (0 = none) for each stitch kind 1..9, column 0..width and row 0..height, in one flat buffer.
// Unlike a grid cell, an entry never merges with or excludes another kind: one cell of the block
// may hold a full cross, halves, both edge lines and both diagonals at once.
class Block_Buffer {
public:
    static constexpr int Kinds = 9;

    // Makes room for columns 0..highest_column and rows 0..highest_row, every slot 0.
    void reset(int highest_column, int highest_row);
    // Columns and rows the buffer holds (highest index + 1); 0 before the first reset.
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // True when columns 0..highest_column and rows 0..highest_row all lie inside the buffer: the
    // promise every user of the program-wide extents relies on.
    bool covers(int highest_column, int highest_row) const {
        return highest_column < columns_ && highest_row < rows_;
    }

    // 0 for anything outside the buffer.
    std::uint8_t at(int kind, int column, int row) const {
        return inside(kind, column, row) ? slots_[index(kind, column, row)] : 0;
    }
    // Ignored outside the buffer.
    void set(int kind, int column, int row, std::uint8_t slot) {
        if (inside(kind, column, row)) slots_[index(kind, column, row)] = slot;
    }

    // The nine slots of one cell, kind k at [k - 1]; the cell must lie inside the buffer. For
    // loops over every cell, which would otherwise test the bounds nine times a cell.
    const std::uint8_t* cell(int column, int row) const { return &slots_[index(1, column, row)]; }
    std::uint8_t* cell(int column, int row) { return &slots_[index(1, column, row)]; }

    friend bool operator==(const Block_Buffer&, const Block_Buffer&) = default;

private:
    bool inside(int kind, int column, int row) const {
        return kind >= 1 && kind <= Kinds && column >= 0 && column < columns_ && row >= 0 &&
               row < rows_;
    }
    std::size_t index(int kind, int column, int row) const {
        return (static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_) +
                static_cast<std::size_t>(row)) *
                   Kinds +
               static_cast<std::size_t>(kind - 1);
    }

    std::vector<std::uint8_t> slots_;
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace designer
