#include "grid/sheet_painter.h"

#include "platform/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace grid {

namespace {

int px(double v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(platform::round_half_even(v), -(1 << 28), 1 << 28));
}

// Position along a triangle's cut: j of h rows across w pixels, to the nearest pixel.
int along(int j, int w, int h) {
    return h == 0 ? 0 : (2 * j * w + h) / (2 * h);
}

// How far a cell's painting reaches beyond its own square: the wide line stitches and the fills
// of zoom 2 spill a few pixels into the neighbours.
constexpr int Reach = 4;

} // namespace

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

// Zooms 4 to 20, column by column and down each column: every cell's halves, then its lines,
// which may spill into the neighbours painted before and after it.
void Sheet_Painter::cell_pass(const Sheet_View& view, const Sheet_Style& style) {
    const Cell_Range range = cells_touching(view, style);
    if (range.empty()) return;
    const Cell_Grid& cells = model_.cells();
    const int zoom = style.zoom;
    const int s = view.Fill_Size;
    const int pen = line_pen_width(zoom);
    for (int c = range.c0; c <= range.c1; ++c) {
        const float x = view.Offset_X + static_cast<float>(zoom * (c - 1));
        const int x0 = px(x + 1.0f), x1 = px(x + 1.0f + static_cast<float>(s));
        const int corner_x = px(x);
        const std::uint8_t* cell = cells.cell(c, range.r0);
        for (int r = range.r0; r <= range.r1; ++r, cell += Cell_Bytes) {
            const int y = view.Offset_Y + zoom * (r - 1);
            const int y0 = y + 1, y1 = y + 1 + s;
            const std::uint8_t left = cell[cell_byte::Left_Half];
            const std::uint8_t right = cell[cell_byte::Right_Half];
            if (left == right) {
                if (left == 0) {
                } else if (x0 >= clip_.left() && x1 <= clip_.right() && y0 >= clip_.top() &&
                           y1 <= clip_.bottom()) {
                    const QRgb colour = colours_[left & 127];
                    for (int yy = y0; yy <= y1; ++yy)
                        std::fill_n(row(yy) + x0, x1 - x0 + 1, colour);
                } else {
                    fill_rect(x0, y0, x1, y1, colours_[left & 127]);
                }
            } else {
                if (right & 127)
                    fill_triangle(x0, y0, x1, y1, colours_[right & 127],
                                  right & Upper_Flag ? Triangle::Upper_Right
                                                     : Triangle::Lower_Right);
                if (left & 127)
                    fill_triangle(x0, y0, x1, y1, colours_[left & 127],
                                  left & Upper_Flag ? Triangle::Upper_Left : Triangle::Lower_Left);
            }
            if (const auto b = cell[cell_byte::Left_Edge])
                stamp_line(corner_x, y, 0, 1, zoom, pen, colours_[b & 127]);
            if (const auto b = cell[cell_byte::Top_Edge])
                stamp_line(corner_x, y, 1, 0, zoom, pen, colours_[b & 127]);
            if (const auto b = cell[cell_byte::Back_Diagonal])
                stamp_line(corner_x, y, 1, 1, zoom, pen, colours_[b & 127]);
            if (const auto b = cell[cell_byte::Forward_Diagonal])
                stamp_line(corner_x + zoom, y, -1, 1, zoom, pen, colours_[b & 127]);
        }
    }
}

// Zooms 2 and 3 show full crosses only, and their squares never overlap: every pixel row inside
// a row of cells belongs to that row's squares alone. The colours in view are first read down
// the columns, as the cells are stored, into rows; the squares are then laid along the picture's
// pixel rows, one row at a time and copied to the others of its cells. The result is the one the
// column-by-column walk gives, with the memory read and written in order.
void Sheet_Painter::gather_crosses(const Sheet_View& view, const Sheet_Style& style) {
    crosses_range_ = cells_touching(view, style);
    const Cell_Range& range = crosses_range_;
    if (range.empty()) return;
    const Cell_Grid& cells = model_.cells();
    const int columns = range.c1 - range.c0 + 1;
    const int rows = range.r1 - range.r0 + 1;
    std::vector<int>& span_from = scratch_.span_from;
    std::vector<int>& span_to = scratch_.span_to;
    scratch_.crosses.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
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
    // A group of columns at a time: their storage read in order, side by side, and one row of
    // the group's colours written at once.
    constexpr int Group = 16;
    for (int i = 0; i < columns; i += Group) {
        const int group = std::min(Group, columns - i);
        const std::uint8_t* cell[Group];
        for (int k = 0; k < group; ++k) cell[k] = cells.cell(range.c0 + i + k, range.r0);
        std::uint8_t* out = scratch_.crosses.data() + i;
        for (int r = 0; r < rows; ++r, out += columns) {
            std::uint8_t colour[Group] = {};
            for (int k = 0; k < group; ++k) {
                const std::uint8_t left = cell[k][cell_byte::Left_Half];
                colour[k] = left == cell[k][cell_byte::Right_Half] ? left & 127 : 0;
                cell[k] += Cell_Bytes;
            }
            std::memcpy(out, colour, static_cast<std::size_t>(group));
        }
    }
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

// Lays the band's pixel rows whole, background included, so the band is written once.
void Sheet_Painter::lay_crosses(const Sheet_View& view, const Sheet_Style& style, QRgb background) {
    const Cell_Range& range = crosses_range_;
    const int zoom = style.zoom;
    const int s = view.Fill_Size;
    const int columns = range.c1 - range.c0 + 1;
    const int width = clip_.width();
    const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    const int* from = scratch_.span_from.data();
    const int* to = scratch_.span_to.data();
    // Colour 0 is no stitch: the background shows.
    std::array<std::uint64_t, Colour_Count> lut;
    lut[0] = background;
    for (int k = 1; k < Colour_Count; ++k)
        lut[static_cast<std::size_t>(k)] = colours_[static_cast<std::size_t>(k)];
    int y = clip_.top();
    std::vector<QRgb>& blank = scratch_.blank;
    blank.assign(static_cast<std::size_t>(width), background);
    const auto blank_to = [&](int last) {
        for (; y <= last; ++y) std::memcpy(row(y) + clip_.left(), blank.data(), bytes);
    };
    if (!range.empty() && crosses_left_ <= crosses_right_) {
        // Rows whose squares can meet this band.
        const int r_from = std::max(range.r0, (clip_.top() - 1 - s - view.Offset_Y) / zoom);
        const int r_to = std::min(range.r1, (clip_.bottom() - view.Offset_Y) / zoom + 2);
        for (int r = r_from; r <= r_to; ++r) {
            const int top = view.Offset_Y + zoom * (r - 1) + 1;
            const int y0 = std::max(top, clip_.top());
            const int y1 = std::min(top + s, clip_.bottom());
            if (y0 > y1) continue;
            blank_to(y0 - 1);
            QRgb* line = row(y0);
            const std::uint8_t* colour =
                scratch_.crosses.data() +
                static_cast<std::size_t>(r - range.r0) * static_cast<std::size_t>(columns);
            const int paired_left =
                pairs_from_ <= pairs_to_ ? from[pairs_from_] : clip_.right() + 1;
            const int paired_right = pairs_from_ <= pairs_to_ ? to[pairs_to_] : clip_.right();
            // Background around the paired run; the pairs cover the run, empty cells included.
            std::memcpy(line + clip_.left(), blank.data(),
                        static_cast<std::size_t>(paired_left - clip_.left()) * sizeof(QRgb));
            std::memcpy(line + paired_right + 1, blank.data(),
                        static_cast<std::size_t>(clip_.right() - paired_right) * sizeof(QRgb));
            QRgb* out = line + paired_left;
            for (int i = pairs_from_; i <= pairs_to_; ++i, out += 2) {
                const std::uint64_t pair = lut[colour[i]] * 0x100000001ull;
                std::memcpy(out, &pair, sizeof pair);
            }
            const auto lay_one = [&](int i) {
                if (colour[i] == 0) return;
                const auto c = static_cast<QRgb>(lut[colour[i]]);
                for (int x = from[i]; x <= to[i]; ++x) line[x] = c;
            };
            for (int i = 0; i < std::min(pairs_from_, columns); ++i) lay_one(i);
            for (int i = std::max(pairs_to_ + 1, 0); i < columns; ++i) lay_one(i);
            for (y = y0 + 1; y <= y1; ++y)
                std::memcpy(row(y) + clip_.left(), line + clip_.left(), bytes);
        }
    }
    blank_to(clip_.bottom());
}

// Every line spans the whole grid; line k is thick when k is a multiple of the step, counted from
// the grid's own left and top edges.
void Sheet_Painter::grid_lines(const Sheet_View& view, const Sheet_Style& style) {
    const double width = static_cast<double>(style.ancho) * style.zoom;
    const double height = static_cast<double>(style.alto) * style.zoom;
    for (int k = view.First_Row - 1; k <= view.Last_Row; ++k)
        horizontal(view.Offset_X, view.Offset_Y + static_cast<double>(k) * style.zoom, width,
                   k % style.line_step == 0 ? style.thick : style.fine);
    // The vertical lines go down the band row by row, all lines of a row together, so the
    // picture is written along its memory; the pixels are those of one line after another.
    const int top = std::max(px(view.Offset_Y), clip_.top());
    const int bottom = std::min(px(view.Offset_Y + height) - 1, clip_.bottom());
    columns_x_.clear();
    columns_colour_.clear();
    for (int k = view.First_Column - 1; k <= view.Last_Column; ++k) {
        const int x = px(view.Offset_X + static_cast<float>(k * style.zoom));
        if (x < clip_.left() || x > clip_.right()) continue;
        columns_x_.push_back(x);
        columns_colour_.push_back(k % style.line_step == 0 ? style.thick : style.fine);
    }
    const std::size_t lines = columns_x_.size();
    for (int y = top; y <= bottom; ++y) {
        QRgb* line = row(y);
        for (std::size_t i = 0; i < lines; ++i) line[columns_x_[i]] = columns_colour_[i];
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

void Sheet_Painter::draw_band(const Sheet_View& view, const Sheet_Style& style) {
    if (style.zoom >= 4) cell_pass(view, style);
    if (style.zoom == 2)
        outline(view, style);
    else
        grid_lines(view, style);
    centre_lines(view, style);
}

void Sheet_Painter::draw_sheet(const Sheet_View& view, const Sheet_Style& style, QRgb background) {
    if (clip_.isEmpty()) return;
    const QRect whole = clip_;
    const bool crosses = drawable(style) && style.zoom < 4;
    if (crosses) gather_crosses(view, style);
    constexpr int Band_Bytes = 128 * 1024;
    // A band is a few rows of cells high, so the cells reaching across its edges are few.
    const int band_rows = std::max(
        {16, 6 * style.zoom, Band_Bytes / (whole.width() * static_cast<int>(sizeof(QRgb)))});
    for (int top = whole.top(); top <= whole.bottom(); top += band_rows) {
        clip_ =
            QRect(whole.left(), top, whole.width(), std::min(band_rows, whole.bottom() - top + 1));
        if (crosses)
            lay_crosses(view, style, background);
        else
            clear(background);
        if (drawable(style)) draw_band(view, style);
    }
    clip_ = whole;
}

} // namespace grid
