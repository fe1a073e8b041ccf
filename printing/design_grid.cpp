/*
 * Holds the storage side of the stitch grid, the one design shared by the program, and the
 * thumbnail painter. The painter asks thumbnail_scale where the design lies in the square, turns
 * each cell into a span of pixels and fills it from the header's palette.
 */
#include "printing/design_grid.h"

#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

namespace printing {

void Design_Grid::create(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // One column and one row more than the design, nine bytes a cell: 20 x 10 takes 21 x 11 x 9 =
    // 2079 bytes. Old contents are lost.
    bytes_.assign(static_cast<std::size_t>(width_ + 1) * static_cast<std::size_t>(height_ + 1) * 9,
                  0);
}

Print_Design& open_design() {
    // Built at the first call; later calls give the same object.
    static Print_Design design;
    return design;
}

Thumbnail_Scale thumbnail_scale(int width, int height) {
    Thumbnail_Scale scale;
    if (height < width) {
        scale.units = width;
        // Only the downward offset is rounded, halves to even; the sideways one keeps its half. A
        // square design takes the other branch with offset 0.
        scale.y_offset = static_cast<double>(platform::round_half_even((width - height) / 2.0));
    } else {
        scale.units = height;
        scale.x_offset = (height - width) / 2.0;
    }
    return scale;
}

QImage Draw_Thumbnail(const Print_Design& design, int size,
                      const std::function<void(int column)>& column_done) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const formats::Design_Header& header = design.Current_Header;
    const int width = std::min<int>(header.Width, design.Grid.width());
    const int height = std::min<int>(header.Height, design.Grid.height());
    if (header.Width == 0 || header.Height == 0 || width <= 0 || height <= 0) return image;

    const Thumbnail_Scale scale = thumbnail_scale(header.Width, header.Height);
    const double pixels = size / scale.units;
    // A cell covers the pixels from its left edge to its right edge, and always at least one,
    // however small the cells come out.
    auto span = [&](double at) {
        const int from = static_cast<int>(std::floor(at * pixels));
        // At 0.3 pixels a cell, cells 0, 1 and 2 all get pixel 0, and the last coloured one
        // painted stays visible.
        const int to = std::max(from + 1, static_cast<int>(std::floor((at + 1) * pixels)));
        return std::pair{std::clamp(from, 0, size), std::clamp(to, 0, size)};
    };
    const auto& colours = header.Colours;
    // The extra column is walked too: it holds no stitches, but lets `column_done` hear of column
    // 20 in a design 20 wide.
    for (int x = 0; x <= width; ++x) {
        const auto [left, right] = span(x + scale.x_offset);
        for (int y = 0; y <= height; ++y) {
            const std::uint8_t* cell = design.Grid.cell(x, y);
            std::uint8_t slot = 0;
            for (int k = 0; k < 9; ++k)
                if (cell[k] != 0) slot = cell[k];
            if (slot == 0 || slot > 126) continue;
            const formats::Palette_Record& c = colours[slot];
            const QRgb rgb = qRgb(c.R, c.G, c.B);
            const auto [top, bottom] = span(y + scale.y_offset);
            for (int row = top; row < bottom; ++row) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
                std::fill(line + left, line + right, rgb);
            }
        }
        if (x % 10 == 0 && column_done) column_done(x);
    }
    return image;
}

} // namespace printing
