#pragma once

#include "grid/stitch.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace grid {

// The cells of one design: six bytes a cell in one block, column after column, so walks that go
// down each column in turn (the design writer, recolouring, the sheet drawing) read sequentially.
// Columns and rows count from 1 at the top left.
class Cell_Grid {
public:
    static constexpr int Max_Side = 1000;

    // Discards the content and makes the storage `columns` by `rows`, every byte 0. A side of 0
    // or below leaves no storage; a side above Max_Side is held at Max_Side.
    void create(int columns, int rows);
    bool exists() const { return !bytes_.empty(); }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    bool contains(int column, int row) const {
        return column >= 1 && column <= columns_ && row >= 1 && row <= rows_;
    }
    // The six bytes of a cell that `contains` accepted.
    std::uint8_t* cell(int column, int row) { return bytes_.data() + offset(column, row); }
    const std::uint8_t* cell(int column, int row) const {
        return bytes_.data() + offset(column, row);
    }
    // The first cell of a column; the rows follow every Cell_Bytes bytes.
    std::uint8_t* column_data(int column) { return cell(column, 1); }
    const std::uint8_t* column_data(int column) const { return cell(column, 1); }

private:
    std::size_t offset(int column, int row) const {
        return (static_cast<std::size_t>(column - 1) * static_cast<std::size_t>(rows_) +
                static_cast<std::size_t>(row - 1)) *
               Cell_Bytes;
    }

    std::vector<std::uint8_t> bytes_;
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace grid
