#include "grid/sheet_painter.h"

#include "grid/sheet_geometry.h"
#include "platform/parallel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grid {

using geometry::along;
using geometry::floor_div;
using geometry::px;
using geometry::Reach;

bool drawable(const Sheet_Style& style) {
    return style.zoom >= 2 && style.zoom <= 20 && style.ancho > 0 && style.alto > 0 &&
           style.line_step > 0;
}

int line_pen_width(int zoom) {
    if (zoom <= 2) return 1;
    return static_cast<int>(platform::round_half_even(zoom / 5.0));
}

Sheet_Painter::Sheet_Painter(QImage& image, const QRect& clip, const Grid_Model& model,
                             Sheet_Scratch* scratch)
    : image_(image), clip_(clip & image.rect()), model_(model),
      scratch_(scratch ? *scratch : own_scratch_) {
    if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32)
        image_.convertTo(QImage::Format_RGB32);
    if (!image_.isNull()) {
        bits_ = image_.bits();
        stride_ = image_.bytesPerLine();
    } else {
        clip_ = QRect();
    }
    const Colour_Table& table = model.colours();
    for (int i = 0; i < Colour_Count; ++i) {
        const std::uint32_t packed = table.packed(i);
        colours_[static_cast<std::size_t>(i)] =
            qRgb(static_cast<int>(packed & 0xFF), static_cast<int>((packed >> 8) & 0xFF),
                 static_cast<int>((packed >> 16) & 0xFF));
    }
}

// The first row is filled, the others copied from it: the library's block copy moves the most
// bytes per instruction the processor offers.
void Sheet_Painter::clear(QRgb background) {
    if (clip_.isEmpty()) return;
    QRgb* first = row(clip_.top()) + clip_.left();
    std::fill_n(first, clip_.width(), background);
    const std::size_t bytes = static_cast<std::size_t>(clip_.width()) * sizeof(QRgb);
    for (int y = clip_.top() + 1; y <= clip_.bottom(); ++y)
        std::memcpy(row(y) + clip_.left(), first, bytes);
}

inline void Sheet_Painter::fill_rect(int x0, int y0, int x1, int y1, QRgb colour) {
    x0 = std::max(x0, clip_.left());
    x1 = std::min(x1, clip_.right());
    y0 = std::max(y0, clip_.top());
    y1 = std::min(y1, clip_.bottom());
    if (x0 > x1) return;
    for (int y = y0; y <= y1; ++y) std::fill_n(row(y) + x0, x1 - x0 + 1, colour);
}

void Sheet_Painter::fill_triangle(int x0, int y0, int x1, int y1, QRgb colour, Triangle which) {
    if (x1 < x0 || y1 < y0) return;
    const int w = x1 - x0, h = y1 - y0;
    for (int j = 0; j <= h; ++j) {
        const int a = along(j, w, h);
        switch (which) {
        case Triangle::Upper_Right:
            fill_rect(x0 + a, y0 + j, x1, y0 + j, colour);
            break;
        case Triangle::Upper_Left:
            fill_rect(x0, y0 + j, x1 - a, y0 + j, colour);
            break;
        case Triangle::Lower_Right:
            fill_rect(x1 - a, y0 + j, x1, y0 + j, colour);
            break;
        case Triangle::Lower_Left:
            fill_rect(x0, y0 + j, x0 + a, y0 + j, colour);
            break;
        }
    }
}

// The fills cover the pixels from x + 1 to x + 1 + size, both taken to the nearest whole pixel:
// the inside of the cell between its grid lines (at zoom 2 they reach one pixel further).
void Sheet_Painter::Fill_Square(float x, float y, float size, QRgb colour) {
    fill_rect(px(x + 1.0f), px(y + 1.0f), px(x + 1.0f + size), px(y + 1.0f + size), colour);
}
void Sheet_Painter::Fill_Upper_Right(float x, float y, float size, QRgb colour) {
    fill_triangle(px(x + 1.0f), px(y + 1.0f), px(x + 1.0f + size), px(y + 1.0f + size), colour,
                  Triangle::Upper_Right);
}
void Sheet_Painter::Fill_Upper_Left(float x, float y, float size, QRgb colour) {
    fill_triangle(px(x + 1.0f), px(y + 1.0f), px(x + 1.0f + size), px(y + 1.0f + size), colour,
                  Triangle::Upper_Left);
}
void Sheet_Painter::Fill_Lower_Right(float x, float y, float size, QRgb colour) {
    fill_triangle(px(x + 1.0f), px(y + 1.0f), px(x + 1.0f + size), px(y + 1.0f + size), colour,
                  Triangle::Lower_Right);
}
void Sheet_Painter::Fill_Lower_Left(float x, float y, float size, QRgb colour) {
    fill_triangle(px(x + 1.0f), px(y + 1.0f), px(x + 1.0f + size), px(y + 1.0f + size), colour,
                  Triangle::Lower_Left);
}

// A square pen of `pen` pixels stamped on every pixel of a one-pixel segment of `steps` pixels
// (the end point left out), centred on it as well as whole pixels allow.
void Sheet_Painter::stamp_line(int x, int y, int dx, int dy, int steps, int pen, QRgb colour) {
    const int back = pen / 2;
    if (dx == 0 || dy == 0) {
        const int x_end = x + dx * (steps - 1), y_end = y + dy * (steps - 1);
        fill_rect(std::min(x, x_end) - back, std::min(y, y_end) - back,
                  std::max(x, x_end) - back + pen - 1, std::max(y, y_end) - back + pen - 1, colour);
        return;
    }
    for (int i = 0; i < steps; ++i) {
        const int cx = x + i * dx - back, cy = y + i * dy - back;
        fill_rect(cx, cy, cx + pen - 1, cy + pen - 1, colour);
    }
}

void Sheet_Painter::Draw_Left_Line(double x, double y, int zoom, QRgb colour) {
    stamp_line(px(x), px(y), 0, 1, zoom, line_pen_width(zoom), colour);
}
void Sheet_Painter::Draw_Top_Line(double x, double y, int zoom, QRgb colour) {
    stamp_line(px(x), px(y), 1, 0, zoom, line_pen_width(zoom), colour);
}
void Sheet_Painter::Draw_Back_Diagonal(double x, double y, int zoom, QRgb colour) {
    stamp_line(px(x), px(y), 1, 1, zoom, line_pen_width(zoom), colour);
}
void Sheet_Painter::Draw_Forward_Diagonal(double x, double y, int zoom, QRgb colour) {
    stamp_line(px(x) + zoom, px(y), -1, 1, zoom, line_pen_width(zoom), colour);
}

// One-pixel grid lines: from (x, y), `length` pixels right or down, the end point left out.
void Sheet_Painter::horizontal(double x, double y, double length, QRgb colour) {
    const int a = px(x), b = px(x + length);
    const int yy = px(y);
    if (length >= 0)
        fill_rect(a, yy, b - 1, yy, colour);
    else
        fill_rect(b + 1, yy, a, yy, colour);
}

void Sheet_Painter::vertical(double x, double y, double length, QRgb colour) {
    const int a = px(y), b = px(y + length);
    const int xx = px(x);
    if (length >= 0)
        fill_rect(xx, a, xx, b - 1, colour);
    else
        fill_rect(xx, b + 1, xx, a, colour);
}

// The cells of the view whose painting can reach into the clip.
Sheet_Painter::Cell_Range Sheet_Painter::cells_touching(const Sheet_View& view,
                                                        const Sheet_Style& style) const {
    const Cell_Grid& cells = model_.cells();
    const int zoom = style.zoom;
    const auto first_touching = [&](int edge, double offset) {
        return static_cast<int>(std::floor((edge - Reach - zoom - offset) / zoom)) + 1;
    };
    const auto last_touching = [&](int edge, double offset) {
        return static_cast<int>(std::floor((edge + Reach - offset) / zoom)) + 1;
    };
    Cell_Range range;
    range.c0 = std::max({view.First_Column, 1, first_touching(clip_.left(), view.Offset_X)});
    range.c1 =
        std::min({view.Last_Column, cells.columns(), last_touching(clip_.right(), view.Offset_X)});
    range.r0 = std::max({view.First_Row, 1, first_touching(clip_.top(), view.Offset_Y)});
    range.r1 =
        std::min({view.Last_Row, cells.rows(), last_touching(clip_.bottom(), view.Offset_Y)});
    return range;
}

// A cell's fills, with (x, y) its top-left corner and s the fill size. Zooms 2 and 3 show full
// crosses only; from zoom 4 on the right half is drawn first and the left one over it.
void Sheet_Painter::cell_fills(int zoom, int s, float x, int y, const std::uint8_t* cell) {
    const int x0 = px(x + 1.0f), x1 = px(x + 1.0f + static_cast<float>(s));
    const int y0 = y + 1, y1 = y + 1 + s;
    const std::uint8_t left = cell[cell_byte::Left_Half];
    const std::uint8_t right = cell[cell_byte::Right_Half];
    if (zoom < 4) {
        if (left == right && (left & 127) != 0) fill_rect(x0, y0, x1, y1, colours_[left & 127]);
        return;
    }
    if (left == right) {
        if (left != 0) fill_rect(x0, y0, x1, y1, colours_[left & 127]);
        return;
    }
    if (right & 127)
        fill_triangle(x0, y0, x1, y1, colours_[right & 127],
                      right & Upper_Flag ? Triangle::Upper_Right : Triangle::Lower_Right);
    if (left & 127)
        fill_triangle(x0, y0, x1, y1, colours_[left & 127],
                      left & Upper_Flag ? Triangle::Upper_Left : Triangle::Lower_Left);
}

// Column by column and down each column, the fills of every cell that can reach into the clip.
void Sheet_Painter::plain_fills(const Sheet_View& view, const Sheet_Style& style) {
    const Cell_Range range = cells_touching(view, style);
    const Cell_Grid& cells = model_.cells();
    const int zoom = style.zoom;
    for (int c = range.c0; c <= range.c1; ++c) {
        const float x = view.Offset_X + static_cast<float>(zoom * (c - 1));
        const std::uint8_t* column = cells.column_data(c);
        for (int r = range.r0; r <= range.r1; ++r)
            cell_fills(zoom, view.Fill_Size, x, view.Offset_Y + zoom * (r - 1),
                       column + static_cast<std::size_t>(r - 1) * Cell_Bytes);
    }
}

// Zooms 4 to 20, after everything else: the line stitches of every cell, column by column and down
// each column, each cell's in the order left edge, top edge, back-slash, slash.
void Sheet_Painter::plain_stitches(const Sheet_View& view, const Sheet_Style& style) {
    const Cell_Range range = cells_touching(view, style);
    const Cell_Grid& cells = model_.cells();
    const int zoom = style.zoom;
    const int pen = line_pen_width(zoom);
    for (int c = range.c0; c <= range.c1; ++c) {
        const int x = px(view.Offset_X + static_cast<float>(zoom * (c - 1)));
        const std::uint8_t* column = cells.column_data(c);
        for (int r = range.r0; r <= range.r1; ++r) {
            const std::uint8_t* cell = column + static_cast<std::size_t>(r - 1) * Cell_Bytes;
            const int y = view.Offset_Y + zoom * (r - 1);
            if (const auto b = cell[cell_byte::Left_Edge])
                stamp_line(x, y, 0, 1, zoom, pen, colours_[b & 127]);
            if (const auto b = cell[cell_byte::Top_Edge])
                stamp_line(x, y, 1, 0, zoom, pen, colours_[b & 127]);
            if (const auto b = cell[cell_byte::Back_Diagonal])
                stamp_line(x, y, 1, 1, zoom, pen, colours_[b & 127]);
            if (const auto b = cell[cell_byte::Forward_Diagonal])
                stamp_line(x + zoom, y, -1, 1, zoom, pen, colours_[b & 127]);
        }
    }
}

// Zooms 2 and 3 show full crosses only, and the squares of one row of cells never reach into the
// next, so every pixel row inside a row of cells belongs to that row's squares alone: a row of
// cells is laid as pixel rows.
// The colours in view are first read down the columns, as the cells are stored, into rows; the
// squares are then laid along the picture's pixel rows. The result is the one the column-by-column
// walk gives, with the memory read and written in order.
void Sheet_Painter::gather_crosses(const Sheet_View& view, const Sheet_Style& style) {
    crosses_range_ = cells_touching(view, style);
    const Cell_Range& range = crosses_range_;
    if (range.empty()) {
        crosses_range_ = Cell_Range{}; // no row either, so none is laid
        return;
    }
    const int columns = range.c1 - range.c0 + 1;
    const int rows = range.r1 - range.r0 + 1;
    std::vector<int>& span_from = scratch_.span_from;
    std::vector<int>& span_to = scratch_.span_to;
    span_from.resize(static_cast<std::size_t>(columns));
    span_to.resize(static_cast<std::size_t>(columns));
    crosses_left_ = clip_.right() + 1;
    crosses_right_ = clip_.left() - 1;
    for (int i = 0; i < columns; ++i) {
        const float x = view.Offset_X + static_cast<float>(style.zoom * (range.c0 + i - 1));
        const int a = std::max(px(x + 1.0f), clip_.left());
        const int b = std::min(px(x + 1.0f + static_cast<float>(view.Fill_Size)), clip_.right());
        span_from[static_cast<std::size_t>(i)] = a;
        span_to[static_cast<std::size_t>(i)] = b;
        if (a <= b) {
            crosses_left_ = std::min(crosses_left_, a);
            crosses_right_ = std::max(crosses_right_, b);
        }
    }
    // The colours are read a tile of rows at a time, as the bands reach them, so the cells read
    // and the rows laid from them are still in the cache together.
    scratch_.laid.assign(static_cast<std::size_t>(rows), 1);
    scratch_.crosses.resize(static_cast<std::size_t>(columns) *
                            static_cast<std::size_t>(std::min(rows, Tile_Rows)));
    tile_r0_ = range.r0;
    tile_r1_ = range.r0 - 1;
    // The longest run of columns whose squares tile the row two pixels each.
    pairs_from_ = 0;
    pairs_to_ = -1;
    for (int i = 0; i < columns;) {
        int j = i;
        while (j < columns &&
               span_to[static_cast<std::size_t>(j)] == span_from[static_cast<std::size_t>(j)] + 1 &&
               (j == i || span_from[static_cast<std::size_t>(j)] ==
                              span_to[static_cast<std::size_t>(j - 1)] + 1))
            ++j;
        if (j - i > pairs_to_ - pairs_from_ + 1) {
            pairs_from_ = i;
            pairs_to_ = j - 1;
        }
        i = std::max(j, i + 1);
    }
}

namespace {

// The colour of a full cross, 0 for an empty or cut cell.
inline std::uint8_t cross_colour(const std::uint8_t* cell) {
    const std::uint8_t left = cell[cell_byte::Left_Half];
    return left == cell[cell_byte::Right_Half] ? left & 127 : 0;
}

// The full crosses' colours of eight cells side by side, each `offset` bytes into its column.
inline void eight_crosses(const std::uint8_t* const* column, std::size_t offset,
                          std::uint8_t* out) {
#if defined(__SSE2__)
    // Both halves of a cell as one 16-bit lane, eight cells compared and masked at once.
    const auto halves = [&](int k) {
        std::uint16_t both;
        std::memcpy(&both, column[k] + offset, sizeof both);
        return static_cast<int>(both);
    };
    __m128i v = _mm_cvtsi32_si128(halves(0));
    v = _mm_insert_epi16(v, halves(1), 1);
    v = _mm_insert_epi16(v, halves(2), 2);
    v = _mm_insert_epi16(v, halves(3), 3);
    v = _mm_insert_epi16(v, halves(4), 4);
    v = _mm_insert_epi16(v, halves(5), 5);
    v = _mm_insert_epi16(v, halves(6), 6);
    v = _mm_insert_epi16(v, halves(7), 7);
    const __m128i left = _mm_and_si128(v, _mm_set1_epi16(0xFF));
    const __m128i same = _mm_cmpeq_epi16(left, _mm_srli_epi16(v, 8));
    const __m128i colour = _mm_and_si128(_mm_and_si128(left, same), _mm_set1_epi16(127));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(colour, colour));
#else
    for (int k = 0; k < 8; ++k) out[k] = cross_colour(column[k] + offset);
#endif
}

} // namespace

// The colours of the tile of rows starting at `first`, a group of columns at a time: their
// storage read in order, side by side, each colour stored straight into its row (gathering a
// group's row in a small array first stalls every read of it on the byte-wise writes before).
void Sheet_Painter::gather_tile(int first) {
    const Cell_Range& range = crosses_range_;
    const Cell_Grid& cells = model_.cells();
    const int columns = range.c1 - range.c0 + 1;
    const int rows = std::min(Tile_Rows, range.r1 - first + 1);
    tile_r0_ = first;
    tile_r1_ = first + rows - 1;
    constexpr int Group = 8; // eight_crosses' width
    const auto stride = static_cast<std::size_t>(columns);
    const std::size_t column_bytes = static_cast<std::size_t>(cells.rows()) * Cell_Bytes;
    const std::size_t tile_bytes = static_cast<std::size_t>(rows) * Cell_Bytes;
    std::uint8_t* crosses = scratch_.crosses.data();
    int i = 0;
    for (; i + Group <= columns; i += Group) {
        const std::uint8_t* cell[Group];
        for (int k = 0; k < Group; ++k) cell[k] = cells.cell(range.c0 + i + k, first);
        // The next group's cells are asked for while this group is worked, a cache line a row:
        // the tile's part of a column is too short for the processor to start fetching it alone.
        const std::uint8_t* next =
            i + 2 * Group <= columns ? cell[0] + Group * column_bytes : nullptr;
        std::size_t next_column = 0, next_offset = 0;
        std::uint8_t* out = crosses + i;
        for (int r = 0; r < rows; ++r, out += stride) {
            if (next && next_column < Group) {
                __builtin_prefetch(next + next_column * column_bytes + next_offset);
                next_offset += 64;
                if (next_offset >= tile_bytes + 63) {
                    next_offset = 0;
                    ++next_column;
                }
            }
            eight_crosses(cell, static_cast<std::size_t>(r) * Cell_Bytes, out);
        }
    }
    for (; i < columns; ++i) {
        const std::uint8_t* cell = cells.cell(range.c0 + i, first);
        std::uint8_t* out = crosses + i;
        for (int r = 0; r < rows; ++r, out += stride, cell += Cell_Bytes) *out = cross_colour(cell);
    }
}

// Lays the band's pixel rows whole, background included, so the band is written once. A row of
// cells whose colours repeat the row laid before it copies that row's pixels.
void Sheet_Painter::lay_crosses(const Sheet_View& view, const Sheet_Style& style) {
    const Cell_Range& range = crosses_range_;
    const int zoom = style.zoom;
    const int s = view.Fill_Size;
    const int columns = range.c1 - range.c0 + 1;
    const int left = clip_.left(), right = clip_.right(), bottom = clip_.bottom();
    const std::size_t bytes = static_cast<std::size_t>(clip_.width()) * sizeof(QRgb);
    const int* from = scratch_.span_from.data();
    const int* to = scratch_.span_to.data();
    // The blank row starts at the whole drawing's left edge, which every band shares.
    const QRgb* blank = scratch_.blank.data();
    int y = clip_.top();
    const auto blank_to = [&](int last) {
        for (; y <= last; ++y) std::memcpy(row(y) + left, blank, bytes);
    };
    if (!range.empty() && crosses_left_ <= crosses_right_) {
        const int pairs_from = pairs_from_, pairs_to = pairs_to_;
        const int paired_left = pairs_from <= pairs_to ? from[pairs_from] : right + 1;
        const int paired_right = pairs_from <= pairs_to ? to[pairs_to] : right;
        const QRgb* colour_of = laid_colour_.data();
        const std::uint64_t* pair_of = laid_pair_.data();
        // Rows whose squares can meet this band.
        const int r_from = std::max(range.r0, (clip_.top() - 1 - s - view.Offset_Y) / zoom);
        const int r_to = std::min(range.r1, (bottom - view.Offset_Y) / zoom + 2);
        const QRgb* last_line = nullptr;
        const std::uint8_t* last_colours = nullptr;
        for (int r = r_from; r <= r_to; ++r) {
            if (!scratch_.laid[static_cast<std::size_t>(r - range.r0)]) continue;
            const int top = view.Offset_Y + zoom * (r - 1) + 1;
            const int y0 = std::max(top, clip_.top());
            const int y1 = std::min(top + s, bottom);
            if (y0 > y1) continue;
            blank_to(y0 - 1);
            QRgb* line = row(y0);
            if (r > tile_r1_ || r < tile_r0_) {
                gather_tile(r);
                last_colours = nullptr; // the rows gathered before are gone
            }
            const std::uint8_t* colour =
                scratch_.crosses.data() +
                static_cast<std::size_t>(r - tile_r0_) * static_cast<std::size_t>(columns);
            if (last_colours &&
                std::memcmp(colour, last_colours, static_cast<std::size_t>(columns)) == 0) {
                std::memcpy(line + left, last_line + left, bytes);
            } else {
                // Background around the paired run; the pairs cover the run, empty cells included.
                std::memcpy(line + left, blank,
                            static_cast<std::size_t>(paired_left - left) * sizeof(QRgb));
                std::memcpy(line + paired_right + 1, blank,
                            static_cast<std::size_t>(right - paired_right) * sizeof(QRgb));
                // Two cells (four pixels) a store: the picture's lines are not in the cache yet,
                // and wide stores keep more of them on their way at once.
                QRgb* out = line + paired_left;
                int i = pairs_from;
                for (; i < pairs_to; i += 2, out += 4) {
                    const std::uint64_t four[2] = {pair_of[colour[i]], pair_of[colour[i + 1]]};
                    std::memcpy(out, four, sizeof four);
                }
                if (i == pairs_to) std::memcpy(out, &pair_of[colour[i]], sizeof(std::uint64_t));
                const auto lay_one = [&](int i) {
                    if (colour[i] != 0 && from[i] <= to[i])
                        std::fill(line + from[i], line + to[i] + 1, colour_of[colour[i]]);
                };
                for (int i = 0; i < std::min(pairs_from, columns); ++i) lay_one(i);
                for (int i = std::max(pairs_to + 1, 0); i < columns; ++i) lay_one(i);
            }
            last_line = line;
            last_colours = colour;
            for (y = y0 + 1; y <= y1; ++y) std::memcpy(row(y) + left, line + left, bytes);
        }
    }
    blank_to(bottom);
}

// A pixel row inside a laid row of cells, below its first one, shows what the row above it
// shows: the same squares, the same vertical lines, and no horizontal line (those lie on the
// rows of cells' top edges). At zoom 2 the squares reach the next row's edge, where the outline
// and the centre line may run, so nothing is copied there.
bool Sheet_Painter::copies_row_above(const Sheet_View& view, int zoom, int y) const {
    if (!laying_ || zoom < 3 || y <= whole_.top()) return false;
    const int down = y - view.Offset_Y;
    if (down < 0 || down % zoom < 2) return false;
    return laid(down / zoom + 1);
}

// Every line spans the whole grid; line k is thick when k is a multiple of the step, counted from
// the grid's own left and top edges.
void Sheet_Painter::grid_lines(const Sheet_View& view, const Sheet_Style& style) {
    const double width = static_cast<double>(style.ancho) * style.zoom;
    // Horizontal line k lies on pixel row Offset_Y + k * zoom: only those on the clip's rows.
    const int k_from =
        std::max(view.First_Row - 1, -floor_div(view.Offset_Y - clip_.top(), style.zoom));
    const int k_to = std::min(view.Last_Row, floor_div(clip_.bottom() - view.Offset_Y, style.zoom));
    for (int k = k_from; k <= k_to; ++k)
        horizontal(view.Offset_X, view.Offset_Y + static_cast<double>(k) * style.zoom, width,
                   k % style.line_step == 0 ? style.thick : style.fine);
    vertical_grid_lines(view, style);
}

// The vertical lines go down the band row by row, all lines of a row together, so the picture is
// written along its memory; the pixels are those of one line after another.
void Sheet_Painter::vertical_grid_lines(const Sheet_View& view, const Sheet_Style& style) {
    const double height = static_cast<double>(style.alto) * style.zoom;
    const int top = std::max(px(view.Offset_Y), clip_.top());
    const int bottom = std::min(px(view.Offset_Y + height) - 1, clip_.bottom());
    // The bands share the drawing's left and right edges, so the lines' columns are found once.
    if (!columns_ready_) {
        columns_x_.clear();
        columns_colour_.clear();
        for (int k = view.First_Column - 1; k <= view.Last_Column; ++k) {
            const int x = px(view.Offset_X + static_cast<float>(k * style.zoom));
            if (x < clip_.left() || x > clip_.right()) continue;
            columns_x_.push_back(x);
            columns_colour_.push_back(k % style.line_step == 0 ? style.thick : style.fine);
        }
        columns_ready_ = true;
    }
    const std::size_t lines = columns_x_.size();
    const int* xs = columns_x_.data();
    const QRgb* colours = columns_colour_.data();
    for (int y = top; y <= bottom; ++y) {
        QRgb* line = row(y);
        for (std::size_t i = 0; i < lines; ++i) line[xs[i]] = colours[i];
    }
}

// Zoom 2 has no grid lines: four connected segments along the grid's true edges instead.
void Sheet_Painter::outline(const Sheet_View& view, const Sheet_Style& style) {
    const double w = static_cast<double>(style.ancho) * style.zoom;
    const double h = static_cast<double>(style.alto) * style.zoom;
    const double x = view.Offset_X, y = view.Offset_Y;
    horizontal(x, y, w, style.thick);
    vertical(x + w, y, h, style.thick);
    horizontal(x + w, y + h, -w, style.thick);
    vertical(x, y + h, -h, style.thick);
}

void Sheet_Painter::centre_lines(const Sheet_View& view, const Sheet_Style& style) {
    const double z = style.zoom;
    vertical(view.Offset_X + z * (style.ancho / 2), view.Offset_Y, z * style.alto,
             style.centre_lines);
    horizontal(view.Offset_X, view.Offset_Y + z * (style.alto / 2), z * style.ancho,
               style.centre_lines);
}

void Sheet_Painter::crosses_band(const Sheet_View& view, const Sheet_Style& style) {
    lay_crosses(view, style);
    if (style.zoom == 2)
        outline(view, style);
    else
        grid_lines(view, style);
    centre_lines(view, style);
}

int sheet_strips(const Grid_Model& model, const Sheet_View& view, const Sheet_Style& style,
                 const QRect& clip, int most) {
    constexpr int Least_Pixels = 256 * 1024;
    if (!drawable(style) || style.zoom < 4 || clip.width() * clip.height() < Least_Pixels) return 1;
    // Each line stitch and each cell cut in two triangles is a unit of work beyond a full cross.
    // At zooms 4 and 5 the cells are so many that strips pay for any design; from zoom 7 on they
    // pay from two units a cell on average, at zoom 6 from one.
    const int units_wanted = std::clamp(style.zoom - 5, 0, 2);
    if (units_wanted == 0) return platform::parallel_parts(most);
    // The cells in view, read from a few dozen columns spread across it, whole: a column's cells
    // lie side by side.
    const Cell_Grid& cells = model.cells();
    const int c0 = std::max(view.First_Column, 1), c1 = std::min(view.Last_Column, cells.columns());
    const int r0 = std::max(view.First_Row, 1), r1 = std::min(view.Last_Row, cells.rows());
    if (c0 > c1 || r0 > r1) return 1;
    constexpr int Sampled_Columns = 32;
    const int step = std::max(1, (c1 - c0 + 1) / Sampled_Columns);
    int read = 0, units = 0;
    for (int c = c0; c <= c1; c += step) {
        const std::uint8_t* cell = cells.cell(c, r0);
        for (int r = r0; r <= r1; ++r, cell += Cell_Bytes) {
            units += (cell[cell_byte::Left_Half] != cell[cell_byte::Right_Half]);
            for (const int line : cell_byte::Line_Bytes) units += (cell[line] != 0);
        }
        read += r1 - r0 + 1;
    }
    return units >= units_wanted * read ? platform::parallel_parts(most) : 1;
}

void Sheet_Painter::draw_in_strips(QImage& image, const QRect& clip, const Grid_Model& model,
                                   std::span<Sheet_Scratch> scratch, const Sheet_View& view,
                                   const Sheet_Style& style, QRgb background) {
    const int strips = static_cast<int>(scratch.size());
    if (strips <= 1) { // a cell's repainting among them: no list of painters, no hand-over
        Sheet_Painter painter(image, clip, model, strips == 1 ? scratch.data() : nullptr);
        painter.draw_sheet(view, style, background);
        return;
    }
    const QRect area = clip & image.rect();
    // The painters are made here, one after the other: making one may convert the picture or
    // detach its pixels, which must not happen while another draws.
    std::vector<Sheet_Painter> painters;
    painters.reserve(scratch.size());
    // A row of cells' line stitches start this row, at the stitches' pen's back from its top.
    const int zoom = std::max(style.zoom, 1);
    const int phase = view.Offset_Y - line_pen_width(zoom) / 2;
    int top = area.top();
    for (int i = 0; i < strips; ++i) {
        int end = area.bottom() + 1;
        if (i + 1 < strips) {
            const int nominal = area.top() + area.height() * (i + 1) / strips;
            end = std::clamp(phase + zoom * floor_div(nominal - phase, zoom), top, end);
        }
        painters.emplace_back(image, QRect(area.left(), top, area.width(), end - top), model,
                              &scratch[static_cast<std::size_t>(i)]);
        top = end;
    }
    platform::run_parts(strips, [&](int i) {
        painters[static_cast<std::size_t>(i)].draw_sheet(view, style, background);
    });
}

void Sheet_Painter::draw_sheet(const Sheet_View& view, const Sheet_Style& style, QRgb background) {
    if (clip_.isEmpty()) return;
    whole_ = clip_;
    columns_ready_ = false;
    const bool full_mode = style.zoom >= 4 && view.Fill_Size == style.zoom - 2;
    laying_ = shortcuts_ && drawable(style) && style.zoom < 4;
    if (!shortcuts_ || !drawable(style) || (style.zoom >= 4 && !full_mode)) {
        clear(background);
        if (!drawable(style)) return;
        plain_fills(view, style);
        if (style.zoom == 2)
            outline(view, style);
        else
            grid_lines(view, style);
        centre_lines(view, style);
        if (style.zoom >= 4) plain_stitches(view, style);
        return;
    }
    if (laying_) {
        scratch_.blank.assign(static_cast<std::size_t>(whole_.width()), background);
        laid_colour_ = colours_;
        laid_colour_[0] = background; // no stitch: the background shows
        for (std::size_t k = 0; k < laid_colour_.size(); ++k)
            laid_pair_[k] = laid_colour_[k] * 0x100000001ull;
        gather_crosses(view, style);
    } else {
        prepare_full_mode(view, style, background);
    }
    // A band is a few rows of cells high, so the cells reaching across its edges are few. From
    // zoom 4 on the line stitches of the cells on a band's edges are drawn into both bands,
    // clipped: larger bands (still well inside the processor's second-level cache) have fewer.
    const int band_bytes = (laying_ ? 128 : 512) * 1024;
    const int band_rows = std::max(
        {16, 6 * style.zoom, band_bytes / (whole_.width() * static_cast<int>(sizeof(QRgb)))});
    const std::size_t bytes = static_cast<std::size_t>(whole_.width()) * sizeof(QRgb);
    // Bands of rows to draw, each row to copy taken from the finished row above it.
    for (int y = whole_.top(); y <= whole_.bottom();) {
        if (copies_row_above(view, style.zoom, y)) {
            std::memcpy(row(y) + whole_.left(), row(y - 1) + whole_.left(), bytes);
            ++y;
            continue;
        }
        int end = y;
        while (end < whole_.bottom() && end - y + 1 < band_rows &&
               !copies_row_above(view, style.zoom, end + 1))
            ++end;
        if (!laying_ && end < whole_.bottom()) {
            // From zoom 4 on a band ends just above the first pixel row of a row of cells'
            // stitches, so it cuts only the row of cells above, at the same place every time.
            const int next = view.Offset_Y + style.zoom + full_.stitch_top;
            const int past = end + 1 - next;
            end -= past - floor_div(past, style.zoom) * style.zoom;
        }
        clip_ = QRect(whole_.left(), y, whole_.width(), end - y + 1);
        if (laying_)
            crosses_band(view, style);
        else
            full_mode_band(view, style);
        y = end + 1;
    }
    clip_ = whole_;
}

} // namespace grid
