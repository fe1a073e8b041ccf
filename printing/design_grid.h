#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "formats/design_header.h"

namespace printing {

// The stitches of the design being printed: per stitch kind 1..9, grid column 0..Width and grid
// row 0..Height, the palette slot of that stitch (0 = none). Design cell (X, Y), counted from 1,
// lives at column X - 1 and row Y - 1; column Width and row Height exist and hold 0. A cell's nine
// kinds lie side by side, and the cells of one column follow each other, so the page routines,
// which walk column by column, read the grid in memory order.
class Design_Grid {
public:
    Design_Grid() = default;

    // A grid for a width x height design, all zero. Sizes below 0 count as 0.
    void create(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // The slot of `kind` in the cell; 0 for a kind, column or row outside the grid.
    std::uint8_t at(int kind, int column, int row) const {
        if (kind < 1 || kind > 9 || column < 0 || column > width_ || row < 0 || row > height_)
            return 0;
        return bytes_[index(column, row) + static_cast<std::size_t>(kind - 1)];
    }
    // Outside the grid nothing is written.
    void set(int kind, int column, int row, std::uint8_t slot) {
        if (kind < 1 || kind > 9 || column < 0 || column > width_ || row < 0 || row > height_)
            return;
        bytes_[index(column, row) + static_cast<std::size_t>(kind - 1)] = slot;
    }
    // The nine slots of a cell inside the grid, kind 1 first.
    const std::uint8_t* cell(int column, int row) const { return &bytes_[index(column, row)]; }
    bool contains(int column, int row) const {
        return column >= 0 && column <= width_ && row >= 0 && row <= height_;
    }

private:
    std::size_t index(int column, int row) const {
        return (static_cast<std::size_t>(column) * static_cast<std::size_t>(height_ + 1) +
                static_cast<std::size_t>(row)) *
               9;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_ = std::vector<std::uint8_t>(9, 0);
};

// The design rudavevi prints: its header with the palette rebuilt by the design reader, its grid
// and its file name, and the two thumbnails the dialogs leave for the pages.
struct Print_Design {
    formats::Design_Header Current_Header;
    Design_Grid Grid;
    // The design file's name without its folder.
    QString Design_File_Title;
    // The thumbnail taken when the design was accepted, and the same with the chart's page split
    // drawn over it once the chart-page settings were accepted.
    QImage Picture_CVD;
    QImage PictureKK;
};

// The open design of the program.
Print_Design& open_design();

// The thumbnail of a design: a white square `size` pixels wide, one design cell a unit of a
// square as wide as the design's longer side, the design in the middle; each cell painted in the
// colour of its highest stitch kind present. `column_done` is called after columns 0, 10, 20 ...
// A design without width or height gives the white square.
inline constexpr int Thumbnail_Size = 300;
QImage Draw_Thumbnail(const Print_Design& design, int size = Thumbnail_Size,
                      const std::function<void(int column)>& column_done = {});

// Where the thumbnail puts design cell units: the offsets of the design inside the square, in
// units, and the units across the square.
struct Thumbnail_Scale {
    double units = 0;
    double x_offset = 0;
    double y_offset = 0;
};
Thumbnail_Scale thumbnail_scale(int width, int height);

} // namespace printing
