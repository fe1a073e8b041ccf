// Zooms 4 to 20, where cells show triangles and line stitches: every pixel row of a band is laid
// once, from left to right, then the centre lines and the line stitches go over it.
//
// A pixel row of the grid is one of two kinds. A row on a horizontal grid line, or one with no
// cell to show (beyond the rows in view), is the same all across the grid: background, the
// horizontal line where it runs, the vertical lines' pixels; it is copied from a template row
// worked out once per redraw. A row through a row of cells is made of blocks, one per cell
// column: the vertical line's pixel, then the cell's fill pixels. Where the grid starts on a whole
// pixel (or a fraction the rounding treats alike in every column), every block is the same: a
// cell's fill row is then two colours cut at the diagonal, laid four pixels at a time through a
// mask pre-drawn for the zoom, the row within the cell and the cut. From one fill row to the next
// each mask changes in one pixel, so the next row is a copy of the one above with one pixel a cell
// set again (and a row of full crosses is copied whole). Blocks whose pixels come out otherwise (a
// grid starting on a half pixel at an odd zoom, a block cut by the clip, a cell whose halves are
// not two parts of one cut) are drawn with the plain routines, clipped to the block, in every row.
//
// The line stitches are pre-worked as spans of pixel rows per kind (the square pen stamped along
// the segment), so a stitch is a handful of short stores.

#include "grid/sheet_geometry.h"
#include "grid/sheet_painter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grid {

using geometry::along;
using geometry::floor_div;
using geometry::px;

namespace {

// The template rows.
enum Template_Row {
    Background_Row,
    Vertical_Lines_Row,      // background and the vertical lines' pixels
    Thick_Row,               // a thick horizontal line with the vertical lines over it
    Fine_Row,                // a fine one
    Thick_Without_Verticals, // a horizontal line below the vertical lines' reach (the grid's
    Fine_Without_Verticals,  // bottom edge)
    Template_Rows
};

// The masks of a fill row: for each cut (0 the back-slash: lower-left and upper-right, 1 the
// slash: upper-left and lower-right) the pixels the left triangle covers and those the right one
// covers. The left triangle is drawn last, so it wins on the diagonal they share.
constexpr int Mask_Tables = 4;
int mask_table(int cut, bool right_side) {
    return cut * 2 + (right_side ? 1 : 0);
}

// The four line stitches, in the order a cell draws them, and how stamp_line is called for each
// from the cell's top-left corner (x, y): start (x + start_x * Zoom, y), step (dx, dy).
struct Stitch_Kind_Draw {
    int start_x, dx, dy;
};
constexpr Stitch_Kind_Draw Stitch_Draws[4] = {
    {0, 0, 1},  // Left_Edge
    {0, 1, 0},  // Top_Edge
    {0, 1, 1},  // Back_Diagonal
    {1, -1, 1}, // Forward_Diagonal
};

// `n` pixels of one colour, a few wide stores for the short runs of a cell.
inline void fill_short(QRgb* p, int n, QRgb colour) {
#if defined(__SSE2__)
    if (n >= 4) {
        const __m128i v = _mm_set1_epi32(static_cast<int>(colour));
        int i = 0;
        for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
        if (i < n) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + n - 4), v);
        return;
    }
#endif
    if (n >= 2) {
        const std::uint64_t two = colour * 0x100000001ull;
        std::memcpy(p, &two, sizeof two);
        std::memcpy(p + n - 2, &two, sizeof two);
        return;
    }
    if (n == 1) *p = colour;
}

// A run of regular blocks of one fill row, `Zoom` pixels each: each pixel its block's colour `a`
// where the block's mask is set, else `b`, four pixels a store (the last four by a store that may
// overlap the one before, with the same values), then the line's pixel.
template <int Zoom>
void lay_run(QRgb* out, const Sheet_Scratch::Block* block, int count, const std::uint32_t* masks) {
    for (int i = 0; i < count; ++i, out += Zoom, ++block) {
        const std::uint32_t* mask = masks + block->mask;
#if defined(__SSE2__)
        const __m128i a = _mm_set1_epi32(static_cast<int>(block->colour[0]));
        const __m128i b = _mm_set1_epi32(static_cast<int>(block->colour[1]));
        for (int off = 0; off < Zoom; off += 4) {
            const int at = off + 4 <= Zoom ? off : Zoom - 4;
            const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + at));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at),
                             _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b)));
        }
#else
        for (int p = 0; p < Zoom; ++p)
            out[p] = (mask[p] & block->colour[0]) | (~mask[p] & block->colour[1]);
#endif
        out[0] = block->colour[2];
    }
}

// The same where every block's fill is one colour (a row of full crosses): no mask to read.
template <int Zoom>
void lay_crosses_run(QRgb* out, const Sheet_Scratch::Block* block, int count,
                     const std::uint32_t*) {
    for (int i = 0; i < count; ++i, out += Zoom, ++block) {
#if defined(__SSE2__)
        const __m128i a = _mm_set1_epi32(static_cast<int>(block->colour[0]));
        for (int off = 0; off < Zoom; off += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (off + 4 <= Zoom ? off : Zoom - 4)),
                             a);
#else
        std::fill_n(out, Zoom, block->colour[0]);
#endif
        out[0] = block->colour[2];
    }
}

using Run_Layer = void (*)(QRgb*, const Sheet_Scratch::Block*, int, const std::uint32_t*);
template <bool Crosses, std::size_t... Z>
constexpr std::array<Run_Layer, sizeof...(Z)> run_layers(std::index_sequence<Z...>) {
    return {(Z < 4     ? nullptr
             : Crosses ? &lay_crosses_run<static_cast<int>(Z < 4 ? 4 : Z)>
                       : &lay_run<static_cast<int>(Z < 4 ? 4 : Z)>)...};
}
// By zoom, 4 to 20: rows of any blocks, and rows of full crosses.
constexpr std::array<Run_Layer, 21> Run_Layers = run_layers<false>(std::make_index_sequence<21>{});
constexpr std::array<Run_Layer, 21> Crosses_Run_Layers =
    run_layers<true>(std::make_index_sequence<21>{});

// A span of `n` pixels starting `at` pixels from a corner, as stores of four, two or one pixels
// that cover it exactly (overlapping where the span is not a multiple of their width).
void store_span(Sheet_Scratch::Stitch_Stores& stores, std::ptrdiff_t at, int n) {
    if (n == 1) {
        stores.one.push_back(at);
    } else if (n < 4) {
        stores.two.push_back(at);
        if (n == 3) stores.two.push_back(at + 1);
    } else {
        int i = 0;
        for (; i + 4 <= n; i += 4) stores.four.push_back(at + i);
        if (i < n) stores.four.push_back(at + n - 4);
    }
}

// The line stitches' shapes, worked out for every zoom when the program is built, so that a
// stitch whose pixels all lie inside the band is a fixed sequence of stores at offsets known to
// the compiler, without loops whose counts vary from kind to kind. A stitch the band or the clip
// cuts is laid from the same spans, clipped, or from stores prepare_full_mode makes of them at the
// picture's row stride.
struct Shape_Span {
    int dy = 0, dx0 = 0, dx1 = -1;
};
struct Stitch_Shape {
    std::array<Shape_Span, 32> spans{};
    int count = 0;
};

// line_pen_width, worked out while compiling: Zoom / 5 to the nearest whole (never a half from
// zoom 3 on).
constexpr int shape_pen(int zoom) {
    return (2 * zoom + 5) / 10;
}

// The pen stamped on every pixel of the kind's segment, as one span a pixel row (a square pen
// moved one pixel a step covers one run of pixels in each row).
constexpr Stitch_Shape make_shape(int zoom, int kind) {
    const Stitch_Kind_Draw& d = Stitch_Draws[kind];
    const int pen = shape_pen(zoom), back = pen / 2;
    Stitch_Shape shape;
    for (int y = -back; y <= zoom - 1 - back + pen - 1; ++y) {
        int x0 = 0, x1 = -1;
        bool any = false;
        for (int i = 0; i < zoom; ++i) {
            const int cx = d.start_x * zoom + i * d.dx - back, cy = i * d.dy - back;
            if (y < cy || y > cy + pen - 1) continue;
            x0 = any ? std::min(x0, cx) : cx;
            x1 = any ? std::max(x1, cx + pen - 1) : cx + pen - 1;
            any = true;
        }
        if (any) shape.spans[static_cast<std::size_t>(shape.count++)] = {y, x0, x1};
    }
    return shape;
}

template <int Zoom, int Kind> inline constexpr Stitch_Shape Shape = make_shape(Zoom, Kind);

// `N` pixels from `p`, in as few stores as cover them.
template <int N> [[gnu::always_inline]] inline void store_run(QRgb* p, QRgb colour) {
    if constexpr (N == 1) {
        *p = colour;
    } else if constexpr (N <= 3) {
        const std::uint64_t two = colour * 0x100000001ull;
        std::memcpy(p, &two, sizeof two);
        if constexpr (N == 3) p[2] = colour;
    } else {
#if defined(__SSE2__)
        const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (_mm_storeu_si128(reinterpret_cast<__m128i*>(p + 4 * I), four), ...);
        }
        (std::make_index_sequence<N / 4>{});
        if constexpr (N % 4 != 0) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + N - 4), four);
#else
        std::fill_n(p, N, colour);
#endif
    }
}

// Which of a stitch's pixel rows a call lays: all of them, or those above or from the row where
// the next row of cells' stitches start (where a band ends, see Sheet_Painter::band_end).
enum Stitch_Part { Whole_Stitch, Upper_Part, Lower_Part, Stitch_Parts };

// The first pixel row (from the cell's top) of the lower part: the next row of cells' first.
constexpr int lower_part_from(int zoom) {
    return zoom - shape_pen(zoom) / 2;
}

template <int Zoom, int Kind, int Part, std::size_t I>
[[gnu::always_inline]] inline void lay_span(QRgb* corner, std::ptrdiff_t stride, QRgb colour) {
    constexpr Shape_Span span = Shape<Zoom, Kind>.spans[I];
    constexpr bool lower = span.dy >= lower_part_from(Zoom);
    if constexpr (Part == Whole_Stitch || (Part == Lower_Part) == lower)
        store_run<span.dx1 - span.dx0 + 1>(corner + span.dy * stride + span.dx0, colour);
}

template <int Zoom, int Kind, int Part, std::size_t... I>
[[gnu::always_inline]] inline void lay_spans(QRgb* corner, std::ptrdiff_t stride, QRgb colour,
                                             std::index_sequence<I...>) {
    (lay_span<Zoom, Kind, Part, I>(corner, stride, colour), ...);
}

template <int Zoom, int Kind, int Part>
[[gnu::always_inline]] inline void lay_shape(QRgb* corner, std::ptrdiff_t stride, QRgb colour) {
    lay_spans<Zoom, Kind, Part>(
        corner, stride, colour,
        std::make_index_sequence<static_cast<std::size_t>(Shape<Zoom, Kind>.count)>{});
}

// The stitches of one cell, the kinds present given by `Kinds` (bit k for kind k), in the plain
// drawing's order: one function for each set of kinds, so a cell costs one jump however its
// kinds vary from the cell before.
using Cell_Stitches = void (*)(QRgb* corner, std::ptrdiff_t stride, const std::uint8_t* cell,
                               const QRgb* colours);
template <int Zoom, int Part, unsigned Kinds>
void lay_cell_stitches(QRgb* corner, std::ptrdiff_t stride, const std::uint8_t* cell,
                       const QRgb* colours) {
    // Only the colours of the kinds present are looked up.
    const auto colour = [&](int at) { return colours[cell[at] & 127]; };
    if constexpr ((Kinds & 1u) != 0)
        lay_shape<Zoom, 0, Part>(corner, stride, colour(cell_byte::Left_Edge));
    if constexpr ((Kinds & 2u) != 0)
        lay_shape<Zoom, 1, Part>(corner, stride, colour(cell_byte::Top_Edge));
    if constexpr ((Kinds & 4u) != 0)
        lay_shape<Zoom, 2, Part>(corner, stride, colour(cell_byte::Back_Diagonal));
    if constexpr ((Kinds & 8u) != 0)
        lay_shape<Zoom, 3, Part>(corner, stride, colour(cell_byte::Forward_Diagonal));
}

// Which of a cell's line bytes hold a stitch, bit b for byte Left_Edge + b, from the four bytes
// read as one little-endian word: the top bit of each byte set where the byte is not 0, then the
// four top bits gathered into the word's top byte by one multiplication.
inline unsigned line_bytes_present(std::uint32_t lines) {
    const std::uint32_t tops = (((lines & 0x7F7F7F7Fu) + 0x7F7F7F7Fu) | lines) & 0x80808080u;
    return ((tops >> 7) * 0x01020408u) >> 24;
}

// The kinds (bit k for kind k, in drawing order) of the line bytes present: the diagonals' bytes
// lie in the other order.
constexpr unsigned kinds_of_bytes(unsigned bytes) {
    unsigned kinds = 0;
    for (int k = 0; k < 4; ++k)
        if ((bytes >> (cell_byte::Line_Bytes[k] - cell_byte::Left_Edge)) & 1u) kinds |= 1u << k;
    return kinds;
}

// By line_bytes_present.
using Cell_Stitches_Table = std::array<Cell_Stitches, 16>;
using Zoom_Stitches_Tables = std::array<Cell_Stitches_Table, Stitch_Parts>;
template <int Zoom, int Part> constexpr Cell_Stitches_Table cell_stitches_table() {
    return []<std::size_t... K>(std::index_sequence<K...>) {
        return Cell_Stitches_Table{
            &lay_cell_stitches<Zoom, Part, kinds_of_bytes(static_cast<unsigned>(K))>...};
    }
    (std::make_index_sequence<16>{});
}
template <int Zoom> constexpr Zoom_Stitches_Tables zoom_stitches_tables() {
    return {cell_stitches_table<Zoom, Whole_Stitch>(), cell_stitches_table<Zoom, Upper_Part>(),
            cell_stitches_table<Zoom, Lower_Part>()};
}
template <std::size_t... Z>
constexpr std::array<Zoom_Stitches_Tables, sizeof...(Z)>
cell_stitches_tables(std::index_sequence<Z...>) {
    return {(Z < 4 ? Zoom_Stitches_Tables{}
                   : zoom_stitches_tables<static_cast<int>(Z < 4 ? 4 : Z)>())...};
}
// By zoom, 4 to 20, part and set of kinds.
constexpr std::array<Zoom_Stitches_Tables, 21> Cell_Stitches_Tables =
    cell_stitches_tables(std::make_index_sequence<21>{});

template <std::size_t... Z>
constexpr std::array<std::array<Stitch_Shape, 4>, sizeof...(Z)> shapes(std::index_sequence<Z...>) {
    return {(Z < 4 ? std::array<Stitch_Shape, 4>{}
                   : std::array<Stitch_Shape, 4>{Shape<static_cast<int>(Z < 4 ? 4 : Z), 0>,
                                                 Shape<static_cast<int>(Z < 4 ? 4 : Z), 1>,
                                                 Shape<static_cast<int>(Z < 4 ? 4 : Z), 2>,
                                                 Shape<static_cast<int>(Z < 4 ? 4 : Z), 3>})...};
}
// By zoom, 4 to 20, and kind: the shapes the stores above lay.
constexpr std::array<std::array<Stitch_Shape, 4>, 21> Shapes =
    shapes(std::make_index_sequence<21>{});

} // namespace

const QRgb* Sheet_Painter::full_template(int which) const {
    return scratch_.templates.data() +
           static_cast<std::size_t>(which) * static_cast<std::size_t>(full_.width);
}

void Sheet_Painter::prepare_full_mode(const Sheet_View& view, const Sheet_Style& style,
                                      QRgb background) {
    Full_Mode& f = full_;
    f = Full_Mode{};
    f.background = background;
    const int zoom = style.zoom, s = view.Fill_Size;
    const int left = whole_.left(), right = whole_.right();
    const Cell_Grid& cells = model_.cells();
    f.width = whole_.width();
    f.block = zoom;
    f.lanes = zoom;
    f.r_fill_rows = s + 1;
    f.gathered = 0;
    f.stored_columns = cells.columns();
    f.r0 = std::max(view.First_Row, 1);
    f.r1 = std::min(view.Last_Row, cells.rows());
    const Cell_Range touching = cells_touching(view, style);
    f.lines_c0 = touching.c0;
    f.lines_c1 = touching.c1;
    scratch_.row_lines.assign(static_cast<std::size_t>(std::max(0, f.r1 - f.r0 + 1)),
                              Sheet_Scratch::Lines_Unread);
    const auto line_at = [&](int k) { return px(view.Offset_X + static_cast<float>(k * zoom)); };
    const auto colour_of_line = [&](int k) {
        return k % style.line_step == 0 ? style.thick : style.fine;
    };

    // The cell columns whose blocks (from their vertical line to the next one) meet the clip.
    const int near_left = floor_div(static_cast<int>(std::floor(left - view.Offset_X)), zoom);
    const int near_right = floor_div(static_cast<int>(std::ceil(right - view.Offset_X)), zoom);
    int c0 = std::max(view.First_Column, near_left - 1);
    int c1 = std::min(view.Last_Column, near_right + 2);
    while (c0 <= c1 && line_at(c0) - 1 < left) ++c0;
    while (c1 >= c0 && line_at(c1 - 1) > right) --c1;
    f.c0 = c0;
    f.c1 = c1;
    const int n = std::max(0, c1 - c0 + 1);
    const auto size = static_cast<std::size_t>(n);
    scratch_.line_x.resize(size + 1);
    scratch_.regular.resize(size);
    scratch_.blocks.resize(size);
    scratch_.patches.resize(size);
    scratch_.runs.clear();
    scratch_.irregular.clear();
    for (int i = 0; i <= n; ++i) scratch_.line_x[static_cast<std::size_t>(i)] = line_at(c0 - 1 + i);
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int c = c0 + i;
        const float x = view.Offset_X + static_cast<float>(zoom * (c - 1));
        const int line = scratch_.line_x[at], next = scratch_.line_x[at + 1];
        scratch_.blocks[at] =
            Sheet_Scratch::Block{{background, background, colour_of_line(c - 1)}, 0};
        const bool regular = next - line == zoom && px(x + 1.0f) == line + 1 &&
                             px(x + 1.0f + static_cast<float>(s)) == line + zoom - 1 &&
                             line >= left && next - 1 <= right;
        scratch_.regular[at] = regular;
        if (!regular) {
            scratch_.irregular.push_back(i);
        } else if (i > 0 && scratch_.regular[at - 1]) {
            scratch_.runs.back() = i;
        } else {
            scratch_.runs.push_back(i);
            scratch_.runs.push_back(i);
        }
    }

    // The rows the vertical lines cover, and the horizontal lines' reach.
    const double grid_width = static_cast<double>(style.ancho) * zoom;
    const double grid_height = static_cast<double>(style.alto) * zoom;
    f.grid_top = px(view.Offset_Y);
    f.grid_bottom = px(view.Offset_Y + grid_height) - 1;
    f.h_first = view.First_Row - 1;
    f.h_last = view.Last_Row;
    f.h_from = std::max(px(view.Offset_X), left);
    f.h_to = std::min(px(view.Offset_X + grid_width) - 1, right);

    // The template rows.
    const auto width = static_cast<std::size_t>(f.width);
    scratch_.templates.resize(width * Template_Rows);
    QRgb* templates = scratch_.templates.data();
    const auto template_row = [&](int which) { return templates + width * which; };
    for (int t = 0; t < Template_Rows; ++t) std::fill_n(template_row(t), width, background);
    if (f.h_from <= f.h_to) {
        const auto from = static_cast<std::size_t>(f.h_from - left);
        const auto count = static_cast<std::size_t>(f.h_to - f.h_from + 1);
        std::fill_n(template_row(Thick_Row) + from, count, style.thick);
        std::fill_n(template_row(Fine_Row) + from, count, style.fine);
        std::fill_n(template_row(Thick_Without_Verticals) + from, count, style.thick);
        std::fill_n(template_row(Fine_Without_Verticals) + from, count, style.fine);
    }
    const int k_from = std::max(view.First_Column - 1, near_left - 2);
    const int k_to = std::min(view.Last_Column, near_right + 2);
    for (int k = k_from; k <= k_to; ++k) {
        const int x = line_at(k);
        if (x < left || x > right) continue;
        const QRgb colour = colour_of_line(k);
        for (int t : {Vertical_Lines_Row, Thick_Row, Fine_Row})
            template_row(t)[static_cast<std::size_t>(x - left)] = colour;
    }

    // The masks of a regular block: the line's pixel, then the fill from x0 = line + 1 to
    // x1 = line + zoom - 1, a square of side s whose triangles meet along its diagonals.
    const int rows = s + 1;
    scratch_.masks.assign(static_cast<std::size_t>(Mask_Tables * rows * f.lanes), 0);
    for (int j = 0; j < rows; ++j) {
        const int a = along(j, s, s);
        // The pixels (counted from x0) each triangle covers: {first, last}.
        const int covers[Mask_Tables][2] = {
            {0, a},     // back-slash cut, left: the lower-left triangle
            {a, s},     // back-slash cut, right: the upper-right triangle
            {0, s - a}, // slash cut, left: the upper-left triangle
            {s - a, s}, // slash cut, right: the lower-right triangle
        };
        for (int t = 0; t < Mask_Tables; ++t) {
            std::uint32_t* m =
                scratch_.masks.data() + static_cast<std::size_t>((t * rows + j) * f.lanes);
            for (int p = covers[t][0]; p <= covers[t][1]; ++p) m[1 + p] = ~0u;
        }
    }

    // What each mask changes from one fill row to the next, and which colour the pixel takes.
    scratch_.lanes.assign(static_cast<std::size_t>(Mask_Tables * rows), 0);
    scratch_.deltas = true;
    for (int t = 0; t < Mask_Tables; ++t) {
        f.patch_colour[t] = -1;
        for (int j = 1; j < rows; ++j) {
            const std::uint32_t* now =
                scratch_.masks.data() + static_cast<std::size_t>((t * rows + j) * f.lanes);
            const std::uint32_t* before = now - f.lanes;
            int changed = 0;
            for (int p = 1; p < f.lanes; ++p)
                if (now[p] != before[p]) {
                    scratch_.lanes[static_cast<std::size_t>(j * Mask_Tables + t)] =
                        static_cast<std::uint8_t>(p);
                    const int colour = now[p] ? 0 : 1;
                    if (f.patch_colour[t] != -1 && f.patch_colour[t] != colour)
                        scratch_.deltas = false;
                    f.patch_colour[t] = colour;
                    ++changed;
                }
            if (changed != 1) scratch_.deltas = false;
        }
        if (f.patch_colour[t] == -1) f.patch_colour[t] = 0;
    }

    // The line stitches as stores at this picture's row stride, from the shapes worked out when
    // the program was built, each row's stores found through row_start by the row's place from
    // the top of the stitches' reach.
    const int origin = shape_pen(zoom); // the reach starts this many rows above the cell's top
    const int extent = zoom + 2 * origin + 2;
    const std::ptrdiff_t stride = stride_ / static_cast<qsizetype>(sizeof(QRgb));
    for (int kind = 0; kind < 4; ++kind) {
        const Stitch_Shape& shape =
            Shapes[static_cast<std::size_t>(zoom)][static_cast<std::size_t>(kind)];
        Sheet_Scratch::Stitch_Stores& stores =
            scratch_.stitch_stores[static_cast<std::size_t>(kind)];
        stores.four.clear();
        stores.two.clear();
        stores.one.clear();
        stores.row_start.clear();
        const auto mark_row = [&] {
            stores.row_start.push_back({static_cast<std::uint32_t>(stores.four.size()),
                                        static_cast<std::uint32_t>(stores.two.size()),
                                        static_cast<std::uint32_t>(stores.one.size())});
        };
        int next = 0;
        for (int yy = 0; yy < extent; ++yy) {
            mark_row();
            for (; next < shape.count &&
                   shape.spans[static_cast<std::size_t>(next)].dy == yy - origin;
                 ++next) {
                const Shape_Span& span = shape.spans[static_cast<std::size_t>(next)];
                store_span(stores, span.dy * stride + span.dx0, span.dx1 - span.dx0 + 1);
                f.stitch_top = std::min(f.stitch_top, span.dy);
                f.stitch_bottom = std::max(f.stitch_bottom, span.dy);
                f.stitch_left = std::min(f.stitch_left, span.dx0);
                f.stitch_right = std::max(f.stitch_right, span.dx1);
            }
        }
        mark_row();
    }
    f.stitch_origin = origin;
    f.stitch_rows = extent;
}

// One row of cells read from the grid: for each block the two colours of its fill row and the
// mask between them, background standing in for a half that is not drawn. A cell whose two halves
// are drawn but are not the two parts of one cut (both upper or both lower triangles, which the
// stitch rules never leave) is marked to be drawn the plain way.
void Sheet_Painter::gather_cell_row(int r) {
    Full_Mode& f = full_;
    f.gathered = r;
    scratch_.odd_cells.clear();
    const Cell_Grid& cells = model_.cells();
    const QRgb background = f.background;
    const int n = f.c1 - f.c0 + 1;
    const auto table_step = static_cast<std::uint32_t>((f.r_fill_rows) * f.lanes);
    std::uint32_t lines = 0; // the line bytes of every cell read, or-ed together
    Sheet_Scratch::Block* blocks = scratch_.blocks.data();
    Sheet_Scratch::Patch* patches = scratch_.patches.data();
    const int stored = std::min(n, f.stored_columns - f.c0 + 1);
    const std::uint8_t* cell = stored > 0 ? cells.cell(f.c0, r) : nullptr;
    const std::size_t column_bytes = static_cast<std::size_t>(cells.rows()) * Cell_Bytes;
    for (int i = 0; i < n; ++i, cell += column_bytes) {
        QRgb a = background, b = background;
        int table = 0;
        if (i < stored) {
            lines |= line_bytes_of(cell);
            const int left = cell[cell_byte::Left_Half], right = cell[cell_byte::Right_Half];
            const int lc = left & 127, rc = right & 127;
            const bool left_upper = (left & Upper_Flag) != 0;
            const bool right_upper = (right & Upper_Flag) != 0;
            if (left == right) {
                if (left != 0) a = b = colours_[static_cast<std::size_t>(lc)];
            } else if (lc != 0 && rc != 0) {
                // Upper-right with lower-left share the back-slash, lower-right with upper-left
                // the slash.
                if (right_upper != left_upper) {
                    table = mask_table(right_upper ? 0 : 1, false);
                    a = colours_[static_cast<std::size_t>(lc)];
                    b = colours_[static_cast<std::size_t>(rc)];
                } else {
                    scratch_.odd_cells.push_back(i);
                }
            } else if (rc != 0) {
                table = mask_table(right_upper ? 0 : 1, true);
                a = colours_[static_cast<std::size_t>(rc)];
            } else if (lc != 0) {
                table = mask_table(left_upper ? 1 : 0, false);
                a = colours_[static_cast<std::size_t>(lc)];
            }
        }
        blocks[i].colour[0] = a;
        blocks[i].colour[1] = b;
        blocks[i].mask = static_cast<std::uint32_t>(table) * table_step;
        patches[i] = {f.patch_colour[table] == 0 ? a : b, static_cast<std::uint32_t>(table)};
    }
    // Whether every block is of one colour, found apart: in the loop above, whose branches hold
    // many values, the answer would be kept in memory and carried from cell to cell through a
    // store.
    QRgb differ = 0;
    for (int i = 0; i < n; ++i) differ |= blocks[i].colour[0] ^ blocks[i].colour[1];
    f.crosses_only = differ == 0 && scratch_.odd_cells.empty();
    // Whether a column whose line stitches reach into the drawing holds one in this row: those
    // read above, and those beside them. (The sum is returned, not or-ed in place: a variable a
    // lambda takes by reference lives in memory, and the loop above would carry it from cell to
    // cell through a store.)
    const auto lines_in = [&cells, r](int from, int to) {
        std::uint32_t any = 0;
        for (int c = from; c <= to; ++c) any |= line_bytes_of(cells.cell(c, r));
        return any;
    };
    lines |= lines_in(f.lines_c0, std::min(f.lines_c1, f.c0 - 1)) |
             lines_in(std::max(f.lines_c0, f.c0 + std::max(stored, 0)), f.lines_c1);
    if (r >= f.r0 && r <= f.r1)
        scratch_.row_lines[static_cast<std::size_t>(r - f.r0)] =
            lines != 0 ? Sheet_Scratch::Some_Lines : Sheet_Scratch::No_Lines;
}

// A block drawn the plain way: the vertical-lines template under it, the cell's fills clipped to
// the block's pixels of this row, and the vertical line over them.
void Sheet_Painter::lay_odd_block(const Sheet_View& view, int i, int r, int y, int from, int to) {
    if (from > to) return;
    const Full_Mode& f = full_;
    const auto at = static_cast<std::size_t>(i);
    QRgb* out = row(y);
    std::memcpy(out + from, full_template(Vertical_Lines_Row) + (from - whole_.left()),
                static_cast<std::size_t>(to - from + 1) * sizeof(QRgb));
    const int c = f.c0 + i;
    if (c <= f.stored_columns) {
        const QRect saved = clip_;
        clip_ = QRect(from, y, to - from + 1, 1);
        const int zoom = f.block;
        cell_fills(zoom, view.Fill_Size, view.Offset_X + static_cast<float>(zoom * (c - 1)),
                   view.Offset_Y + zoom * (r - 1), model_.cells().cell(c, r));
        clip_ = saved;
    }
    const int line = scratch_.line_x[at];
    if (line >= from && line <= to) out[line] = scratch_.blocks[at].colour[2];
}

// Fill row j (0 to Fill_Size) of the cells of row r, on pixel row y: the template beside the
// blocks, the runs of regular blocks, then the blocks and cells drawn the plain way.
void Sheet_Painter::lay_fill_row(const Sheet_View& view, int r, int j, int y) {
    const Full_Mode& f = full_;
    if (f.gathered != r) gather_cell_row(r);
    QRgb* out = row(y);
    const int left = whole_.left(), right = whole_.right();
    const QRgb* lines = full_template(Vertical_Lines_Row);
    const int n = f.c1 - f.c0 + 1;
    const int* line_x = scratch_.line_x.data();
    const int blocks_from = n > 0 ? std::max(line_x[0], left) : right + 1;
    const int blocks_to = n > 0 ? std::min(line_x[n] - 1, right) : right;
    if (blocks_from > left)
        std::memcpy(out + left, lines, static_cast<std::size_t>(blocks_from - left) * sizeof(QRgb));
    if (blocks_to < right)
        std::memcpy(out + blocks_to + 1, lines + (blocks_to + 1 - left),
                    static_cast<std::size_t>(right - blocks_to) * sizeof(QRgb));
    const Run_Layer lay =
        (f.crosses_only ? Crosses_Run_Layers : Run_Layers)[static_cast<std::size_t>(f.block)];
    const std::uint32_t* masks = scratch_.masks.data() + static_cast<std::size_t>(j * f.lanes);
    const std::vector<int>& runs = scratch_.runs;
    for (std::size_t k = 0; k < runs.size(); k += 2)
        lay(out + line_x[runs[k]], scratch_.blocks.data() + runs[k], runs[k + 1] - runs[k] + 1,
            masks);
    const auto odd = [&](int i) {
        lay_odd_block(view, i, r, y, std::max(line_x[i], left), std::min(line_x[i + 1] - 1, right));
    };
    for (const int i : scratch_.irregular) odd(i);
    for (const int i : scratch_.odd_cells)
        if (scratch_.regular[static_cast<std::size_t>(i)]) odd(i);
}

// Fill row j of the cells of row r on pixel row y, the row above holding fill row j - 1: a copy
// of it, the one pixel each regular block's mask changes, and the other blocks laid again.
void Sheet_Painter::next_fill_row(const Sheet_View& view, int r, int j, int y) {
    const Full_Mode& f = full_;
    const int left = whole_.left(), right = whole_.right();
    QRgb* out = row(y);
    std::memcpy(out + left, row(y - 1) + left,
                static_cast<std::size_t>(right - left + 1) * sizeof(QRgb));
    if (f.crosses_only) return;
    const int* line_x = scratch_.line_x.data();
    const Sheet_Scratch::Patch* patches = scratch_.patches.data();
    std::array<std::uint8_t, Mask_Tables> lanes;
    std::memcpy(lanes.data(), scratch_.lanes.data() + j * Mask_Tables, sizeof lanes);
    const int zoom = f.block;
    const std::vector<int>& runs = scratch_.runs;
    for (std::size_t k = 0; k < runs.size(); k += 2) {
        // The bounds, the lanes and the place are held apart: the stores could otherwise alias
        // them.
        const int first = runs[k], last = runs[k + 1];
        QRgb* block_at = out + line_x[first];
        for (int i = first; i <= last; ++i, block_at += zoom) {
            const Sheet_Scratch::Patch patch = patches[i];
            block_at[lanes[patch.table]] = patch.colour;
        }
    }
    const auto odd = [&](int i) {
        lay_odd_block(view, i, r, y, std::max(line_x[i], left), std::min(line_x[i + 1] - 1, right));
    };
    for (const int i : scratch_.irregular) odd(i);
    for (const int i : scratch_.odd_cells)
        if (scratch_.regular[static_cast<std::size_t>(i)]) odd(i);
}

void Sheet_Painter::full_mode_band(const Sheet_View& view, const Sheet_Style& style) {
    const Full_Mode& f = full_;
    const int zoom = style.zoom, s = view.Fill_Size;
    const std::size_t bytes = static_cast<std::size_t>(f.width) * sizeof(QRgb);
    const int left = whole_.left();
    int previous_r = 0, previous_j = -1; // the fill row laid on the pixel row above, if any
    for (int y = clip_.top(); y <= clip_.bottom(); ++y) {
        const int down = y - view.Offset_Y;
        const int k = floor_div(down, zoom);
        const int within = down - k * zoom;
        const int r = k + 1, j = within - 1;
        if (within >= 1 && j <= s && r >= f.r0 && r <= f.r1) {
            if (previous_r == r && previous_j == j - 1 && f.gathered == r &&
                (f.crosses_only || scratch_.deltas))
                next_fill_row(view, r, j, y);
            else
                lay_fill_row(view, r, j, y);
            previous_r = r;
            previous_j = j;
            continue;
        }
        previous_r = 0;
        const bool verticals = y >= f.grid_top && y <= f.grid_bottom;
        int which = verticals ? Vertical_Lines_Row : Background_Row;
        if (within == 0 && k >= f.h_first && k <= f.h_last) {
            const bool thick = k % style.line_step == 0;
            which = verticals ? (thick ? Thick_Row : Fine_Row)
                              : (thick ? Thick_Without_Verticals : Fine_Without_Verticals);
        }
        std::memcpy(row(y) + left, full_template(which), bytes);
    }
    centre_lines(view, style);
    fast_stitches(view, style);
}

namespace {

// The stores of one stitch from its rows `from` to `to` (before `to`), `corner` the cell's
// top-left pixel.
inline void store_stitch(QRgb* corner, const Sheet_Scratch::Stitch_Stores& stores, QRgb colour,
                         int from, int to) {
    // The bounds are copied first: the stores could otherwise alias them (both are unsigned).
    const std::array<std::uint32_t, 3> first = stores.row_start[static_cast<std::size_t>(from)];
    const std::array<std::uint32_t, 3> end = stores.row_start[static_cast<std::size_t>(to)];
    const std::ptrdiff_t* one = stores.one.data();
    const std::ptrdiff_t* two_at = stores.two.data();
    const std::ptrdiff_t* four_at = stores.four.data();
    for (std::uint32_t i = first[2], n = end[2]; i < n; ++i) corner[one[i]] = colour;
    const std::uint64_t two = colour * 0x100000001ull;
    for (std::uint32_t i = first[1], n = end[1]; i < n; ++i)
        std::memcpy(corner + two_at[i], &two, sizeof two);
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
    for (std::uint32_t i = first[0], n = end[0]; i < n; ++i)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(corner + four_at[i]), four);
#else
    for (std::uint32_t i = first[0], n = end[0]; i < n; ++i)
        std::fill_n(corner + four_at[i], 4, colour);
#endif
}

} // namespace

// One stitch from its spans, clipped.
void Sheet_Painter::clipped_stitch(int kind, int x, int y, QRgb colour) {
    const int top = clip_.top(), bottom = clip_.bottom();
    const int left = clip_.left(), right = clip_.right();
    const Stitch_Shape& shape =
        Shapes[static_cast<std::size_t>(full_.block)][static_cast<std::size_t>(kind)];
    for (int i = 0; i < shape.count; ++i) {
        const Shape_Span& span = shape.spans[static_cast<std::size_t>(i)];
        const int yy = y + span.dy;
        if (yy < top || yy > bottom) continue;
        const int x0 = std::max(x + span.dx0, left);
        const int x1 = std::min(x + span.dx1, right);
        if (x0 <= x1) fill_short(row(yy) + x0, x1 - x0 + 1, colour);
    }
}

// The line stitches of the cells that reach into the band, in the plain drawing's order, each
// laid from its pre-worked stores; only a stitch reaching out of the band is clipped span by span.
// Each kind has code of its own, so the loops over its stores always run the same number of times
// and the processor predicts them, whatever mix of kinds the cells hold.
void Sheet_Painter::fast_stitches(const Sheet_View& view, const Sheet_Style& style) {
    const Cell_Range range = cells_touching(view, style);
    if (range.empty()) return;
    const Full_Mode& f = full_;
    const Cell_Grid& cells = model_.cells();
    const int zoom = style.zoom;
    const int top = clip_.top(), bottom = clip_.bottom();
    const int left = clip_.left(), right = clip_.right();
    const auto& stores = scratch_.stitch_stores;
    const Zoom_Stitches_Tables& lay_cell = Cell_Stitches_Tables[static_cast<std::size_t>(zoom)];
    // The rows of cells whose stitches a band laid out at the rows of cells (band_end) cuts at
    // the next row's first stitch row: their parts above and below it are laid unrolled too.
    const int lower_from = zoom + f.stitch_top;
    const std::ptrdiff_t stride = stride_ / static_cast<qsizetype>(sizeof(QRgb));
    // Which part of the stitches of each row of cells the band's rows take whole, worked out once
    // for the band; Stitch_Parts where they are clipped row by row.
    const int rows = range.r1 - range.r0 + 1;
    scratch_.stitch_parts.resize(static_cast<std::size_t>(rows));
    std::uint8_t* parts = scratch_.stitch_parts.data();
    scratch_.stitch_rows.resize(static_cast<std::size_t>(rows));
    QRgb** corners = scratch_.stitch_rows.data(); // the first pixel of each row of cells laid whole
    // A band none of whose rows of cells holds a line stitch (as found while their fills were
    // read, over every column whose stitches can reach the drawing) has none to lay.
    bool any_lines = false;
    for (int i = 0; i < rows; ++i) {
        const int y = view.Offset_Y + zoom * (range.r0 + i - 1);
        const bool from_top = y + f.stitch_top >= top;
        const bool to_bottom = y + f.stitch_bottom <= bottom;
        int part = Stitch_Parts;
        if (from_top && to_bottom)
            part = Whole_Stitch;
        else if (from_top && y + lower_from == bottom + 1)
            part = Upper_Part;
        else if (to_bottom && y + lower_from == top)
            part = Lower_Part;
        parts[i] = static_cast<std::uint8_t>(part);
        if (part != Stitch_Parts) corners[i] = row(y);
        if (y + f.stitch_bottom >= top && y + f.stitch_top <= bottom && holds_lines(range.r0 + i))
            any_lines = true;
    }
    if (!any_lines) return;
    // The stitches of one cell whose parts in the band are not laid whole: clipped to its rows.
    const auto clipped = [&](const std::uint8_t* cell, int x, int y, bool inside_across) {
        const std::uint8_t left_edge = cell[cell_byte::Left_Edge];
        const std::uint8_t top_edge = cell[cell_byte::Top_Edge];
        const std::uint8_t back = cell[cell_byte::Back_Diagonal];
        const std::uint8_t forward = cell[cell_byte::Forward_Diagonal];
        if (inside_across) {
            // Only the rows inside the band: a stitch reaching over its edge is drawn in both.
            const int from = std::max(0, top - y + f.stitch_origin);
            const int to = std::min(f.stitch_rows, bottom - y + f.stitch_origin + 1);
            if (from >= to) return;
            QRgb* corner = row(y) + x;
            if (left_edge) store_stitch(corner, stores[0], colours_[left_edge & 127], from, to);
            if (top_edge) store_stitch(corner, stores[1], colours_[top_edge & 127], from, to);
            if (back) store_stitch(corner, stores[2], colours_[back & 127], from, to);
            if (forward) store_stitch(corner, stores[3], colours_[forward & 127], from, to);
            return;
        }
        if (left_edge) clipped_stitch(0, x, y, colours_[left_edge & 127]);
        if (top_edge) clipped_stitch(1, x, y, colours_[top_edge & 127]);
        if (back) clipped_stitch(2, x, y, colours_[back & 127]);
        if (forward) clipped_stitch(3, x, y, colours_[forward & 127]);
    };
    const std::size_t column_bytes = static_cast<std::size_t>(cells.rows()) * Cell_Bytes;
    const std::size_t column_span = static_cast<std::size_t>(rows) * Cell_Bytes;
    for (int c = range.c0; c <= range.c1; ++c) {
        const int x = px(view.Offset_X + static_cast<float>(zoom * (c - 1)));
        const bool inside_across = x + f.stitch_left >= left && x + f.stitch_right <= right;
        const std::uint8_t* cell =
            cells.column_data(c) + static_cast<std::size_t>(range.r0 - 1) * Cell_Bytes;
        // The next column's cells lie a column's bytes away, beyond what the processor reads
        // ahead while this column's stitches are laid: asked for now, they are at hand then.
        if (c < range.c1) {
            const std::uint8_t* next = cell + column_bytes;
            for (std::size_t at = 0; at < column_span; at += 64) __builtin_prefetch(next + at);
            __builtin_prefetch(next + column_span - 1);
        }
        if (!inside_across) {
            for (int i = 0; i < rows; ++i, cell += Cell_Bytes)
                if (line_bytes_of(cell) != 0)
                    clipped(cell, x, view.Offset_Y + zoom * (range.r0 + i - 1), false);
            continue;
        }
        for (int i = 0; i < rows; ++i, cell += Cell_Bytes) {
            const std::uint32_t lines = line_bytes_of(cell);
            if (lines == 0) continue;
            const int part = parts[i];
            if (part == Stitch_Parts) {
                clipped(cell, x, view.Offset_Y + zoom * (range.r0 + i - 1), true);
                continue;
            }
            lay_cell[static_cast<std::size_t>(part)][line_bytes_present(lines)](
                corners[i] + x, stride, cell, colours_.data());
        }
    }
}

} // namespace grid
