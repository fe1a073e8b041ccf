#pragma once

#include "grid/grid_model.h"
#include "grid/sheet_view.h"

#include <QImage>
#include <QRect>
#include <array>
#include <span>
#include <vector>

namespace grid {

// How a sheet is drawn, besides the cells: zoom, grid-line colours and step, all resolved.
struct Sheet_Style {
    int zoom = 2;
    int ancho = 10;
    int alto = 10;
    QRgb thick = 0xFF000000;        // Color_Gruesa: every linea_Paso-th line and the outline
    QRgb fine = 0xFF808080;         // Color_Fina: the other grid lines
    QRgb centre_lines = 0xFFFF0000; // the two centre lines
    int line_step = 10;             // linea_Paso
};

// Whether a style can be drawn at all: zooms 2 to 20 with positive sizes and step.
bool drawable(const Sheet_Style& style);

// Pen width of the line stitches at a zoom: 1 up to zoom 7, then Zoom / 5 to the nearest whole.
int line_pen_width(int zoom);

// Working memory of a redraw, kept by the control between redraws so a redraw does not allocate
// (and fault in) fresh memory each time.
struct Sheet_Scratch {
    // Zooms 2 and 3: the full crosses' colours in view, row by row, and the pixel columns of each
    // cell column's square.
    std::vector<std::uint8_t> crosses;
    std::vector<int> span_from, span_to;
    std::vector<QRgb> blank;        // one pixel row of background
    std::vector<std::uint8_t> laid; // per cell row in view: its squares are laid as rows
    // Zooms 4 to 20: the pixel rows every row of the picture starts from, the cell columns'
    // places, the halves' masks, one row of cells read from the grid, the line stitches' spans.
    std::vector<QRgb> templates;
    std::vector<int> line_x;
    std::vector<std::uint8_t> regular;
    std::vector<int> runs;      // first and last block of each run of regular blocks
    std::vector<int> irregular; // the other blocks
    std::vector<std::uint32_t> masks;
    // A block of the row of cells gathered: its fill row is colour a (colour[0]) where the mask
    // of its table (at `mask`, plus the fill row's own offset) is set, else b (colour[1]); its
    // first pixel is the line's (colour[2]).
    struct Block {
        QRgb colour[3];
        std::uint32_t mask;
    };
    std::vector<Block> blocks;
    // From one fill row of a regular block to the next, each mask changes in one pixel, whose
    // place (its lane) depends on the table and the fill row, and whose colour, a or b, on the
    // table alone. With `deltas` false some change is not of that kind and every fill row is laid
    // whole.
    std::vector<std::uint8_t> lanes; // by fill row and table
    // A gathered block's table and the colour its changing pixel takes, side by side so that
    // each fill row reads one word a block.
    struct Patch {
        QRgb colour;
        std::uint32_t table;
    };
    std::vector<Patch> patches;
    bool deltas = false;
    std::vector<int> odd_cells; // blocks of the gathered row whose cell is drawn the plain way
    // The line stitches' spans as stores, by pixel offset from the cell's top-left corner: four,
    // two and one pixels wide (a longer span is several stores, the last ones overlapping), and for
    // each pixel row of the stitch (from the top of its reach) where that row's stores start.
    struct Stitch_Stores {
        std::vector<std::ptrdiff_t> four, two, one;
        std::vector<std::array<std::uint32_t, 3>> row_start;
    };
    std::array<Stitch_Stores, 4> stitch_stores;
    std::vector<std::uint8_t> stitch_parts; // by row of cells in a band: how its stitches are laid
    std::vector<QRgb*> stitch_rows;         // ... and where its cells' top row starts
    // By row of cells from the first whose fills are drawn: whether a column whose line stitches
    // can reach into the drawing holds one in that row, once the row's fills have been read.
    enum Row_Lines : std::uint8_t { No_Lines, Some_Lines, Lines_Unread };
    std::vector<std::uint8_t> row_lines;
};

// The most strips of pixel rows a redraw is split into, each drawn on a processor of its own.
constexpr int Most_Sheet_Strips = 8;

// How many strips a redraw of `clip` is worth splitting into, up to `most`. A small picture, and
// any picture below zoom 4 (full crosses laid as rows, bound by the memory's speed, which more
// processors do not raise), is drawn whole; from zoom 4 on a large picture is split when its cells
// hold enough work beyond full crosses for the zoom (triangles, line stitches).
int sheet_strips(const Grid_Model& model, const Sheet_View& view, const Sheet_Style& style,
                 const QRect& clip, int most);

// Paints a sheet into an image, only inside `clip` (which the image bounds limit too). Every
// primitive sets pixels by itself, row span by row span, so what it paints inside a clip is
// exactly what it paints there unclipped: a cell repainted through a small clip matches a full
// redraw pixel for pixel.
class Sheet_Painter {
public:
    Sheet_Painter(QImage& image, const QRect& clip, const Grid_Model& model,
                  Sheet_Scratch* scratch = nullptr);

    // Fills the clip with the surface's background.
    void clear(QRgb background);

    // Clears the clip to the background and paints, in this order: the fills of the cells between
    // the view's first and last columns and rows (full crosses only at zooms 2 and 3), the grid
    // lines (zooms 3 to 20) or the outline (zoom 2), the centre lines, and from zoom 4 on the
    // line stitches, which lie above everything else so that a stitch along a grid line shows.
    //
    // The clip is worked in bands of pixel rows that stay in the processor's cache, each pixel
    // row laid once from its cells' colours, with pre-drawn masks for the halves and pre-worked
    // spans for the line stitches; pixel rows that must equal the one above are copied. The
    // picture is the one the plain cell-by-cell drawing gives, under any clip.
    void draw_sheet(const Sheet_View& view, const Sheet_Style& style, QRgb background);

    // With shortcuts off, every cell is drawn by itself, column by column, with the drawing
    // routines below, and no pixel row is laid or copied: the plain drawing the shortcuts must
    // match, kept for comparing them.
    void set_shortcuts(bool on) { shortcuts_ = on; }

    // The drawing routines, with (x, y) the top-left corner of a cell in pixels.
    void Fill_Square(float x, float y, float size, QRgb colour);
    void Fill_Upper_Right(float x, float y, float size, QRgb colour);
    void Fill_Upper_Left(float x, float y, float size, QRgb colour);
    void Fill_Lower_Right(float x, float y, float size, QRgb colour);
    void Fill_Lower_Left(float x, float y, float size, QRgb colour);
    void Draw_Left_Line(double x, double y, int zoom, QRgb colour);
    void Draw_Top_Line(double x, double y, int zoom, QRgb colour);
    void Draw_Back_Diagonal(double x, double y, int zoom, QRgb colour);
    void Draw_Forward_Diagonal(double x, double y, int zoom, QRgb colour);

    // Draws the sheet as draw_sheet does, split into one strip of pixel rows for each scratch,
    // each strip drawn by a painter of its own on a processor of its own. A painter lays the same
    // pixels under any clip, so the picture is the same as one painter's. The strips end where a
    // row of cells' line stitches start, as draw_sheet's own bands do.
    static void draw_in_strips(QImage& image, const QRect& clip, const Grid_Model& model,
                               std::span<Sheet_Scratch> scratch, const Sheet_View& view,
                               const Sheet_Style& style, QRgb background);

private:
    enum class Triangle { Upper_Right, Upper_Left, Lower_Right, Lower_Left };
    struct Cell_Range {
        int c0 = 1, c1 = 0, r0 = 1, r1 = 0;
        bool empty() const { return c0 > c1 || r0 > r1; }
    };

    // ---- Primitives, each clipped pixel by pixel.
    void fill_triangle(int x0, int y0, int x1, int y1, QRgb colour, Triangle which);
    void fill_rect(int x0, int y0, int x1, int y1, QRgb colour); // inclusive corners
    void horizontal(double x, double y, double length, QRgb colour);
    void vertical(double x, double y, double length, QRgb colour);
    void stamp_line(int x, int y, int dx, int dy, int steps, int pen, QRgb colour);

    // ---- The plain drawing's passes (and the parts of the fast one that are drawn alike).
    Cell_Range cells_touching(const Sheet_View& view, const Sheet_Style& style) const;
    void plain_fills(const Sheet_View& view, const Sheet_Style& style);
    void cell_fills(int zoom, int s, float x, int y, const std::uint8_t* cell);
    void plain_stitches(const Sheet_View& view, const Sheet_Style& style);
    void grid_lines(const Sheet_View& view, const Sheet_Style& style);
    void vertical_grid_lines(const Sheet_View& view, const Sheet_Style& style);
    void outline(const Sheet_View& view, const Sheet_Style& style);
    void centre_lines(const Sheet_View& view, const Sheet_Style& style);

    // ---- Zooms 2 and 3: full crosses, laid as pixel rows from the colours gathered in rows.
    void crosses_band(const Sheet_View& view, const Sheet_Style& style);
    void gather_crosses(const Sheet_View& view, const Sheet_Style& style);
    void gather_tile(int first);
    void lay_crosses(const Sheet_View& view, const Sheet_Style& style);
    bool copies_row_above(const Sheet_View& view, int zoom, int y) const;
    bool laid(int r) const {
        return r >= crosses_range_.r0 && r <= crosses_range_.r1 &&
               scratch_.laid[static_cast<std::size_t>(r - crosses_range_.r0)] != 0;
    }

    // ---- Zooms 4 to 20 (sheet_full_mode.cpp): every pixel row laid once from templates and the
    // cells' masks, then the centre lines and the line stitches.
    void prepare_full_mode(const Sheet_View& view, const Sheet_Style& style, QRgb background);
    void full_mode_band(const Sheet_View& view, const Sheet_Style& style);
    void gather_cell_row(int r);
    void lay_fill_row(const Sheet_View& view, int r, int j, int y);
    void next_fill_row(const Sheet_View& view, int r, int j, int y);
    void lay_odd_block(const Sheet_View& view, int i, int r, int y, int from, int to);
    void fast_stitches(const Sheet_View& view, const Sheet_Style& style);
    void clipped_stitch(int kind, int x, int y, QRgb colour);
    const QRgb* full_template(int which) const;
    bool holds_lines(int r) const {
        return r < full_.r0 || r > full_.r1 ||
               scratch_.row_lines[static_cast<std::size_t>(r - full_.r0)] !=
                   Sheet_Scratch::No_Lines;
    }

    QRgb* row(int y) {
        return reinterpret_cast<QRgb*>(bits_ + static_cast<qsizetype>(y) * stride_);
    }

    QImage& image_;
    QRect clip_;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    const Grid_Model& model_;
    std::array<QRgb, Colour_Count> colours_{};
    // The colours a laid row shows, colour 0 being the background, once and twice side by side.
    std::array<QRgb, Colour_Count> laid_colour_{};
    std::array<std::uint64_t, Colour_Count> laid_pair_{};
    bool shortcuts_ = true;
    bool laying_ = false; // this drawing lays rows of full crosses (zooms 2 and 3)
    QRect whole_;         // the clip of the whole drawing, while it is worked band by band
    Sheet_Scratch own_scratch_;
    Sheet_Scratch& scratch_;

    // Zooms 2 and 3.
    Cell_Range crosses_range_;
    // The rows whose colours the scratch holds now, a tile of rows at a time.
    static constexpr int Tile_Rows = 64;
    int tile_r0_ = 1, tile_r1_ = 0;
    int crosses_left_ = 0, crosses_right_ = -1;
    // The run of cell columns whose squares are two pixels wide, each starting where the one
    // before ends (at zoom 2, all but a clipped one at an edge): laid two pixels at a time.
    int pairs_from_ = 0, pairs_to_ = -1;
    std::vector<int> columns_x_; // the vertical grid lines inside the clip
    std::vector<QRgb> columns_colour_;
    bool columns_ready_ = false;

    // Zooms 4 to 20: the cell columns and rows drawn, the grid lines' reach, the masks' shape,
    // the cell row gathered last and the line stitches' reach.
    struct Full_Mode {
        QRgb background = 0;
        int c0 = 1, c1 = 0;                 // cell columns whose blocks meet the clip
        int r0 = 1, r1 = 0;                 // cell rows whose fills are drawn (in view and stored)
        int stored_columns = 0;             // columns c0.. beyond it hold no cells
        int grid_top = 0, grid_bottom = -1; // the rows the vertical lines cover
        int h_first = 0, h_last = -1;       // the horizontal lines drawn
        int h_from = 0, h_to = -1;          // their pixel columns, inside the clip
        int width = 0;                      // pixels in a template row
        int block = 0;                      // a regular block's width: one cell, line included
        int lanes = 0;                      // masks of one cut and one fill row
        int r_fill_rows = 0;                // fill rows of a cell: Fill_Size + 1
        int gathered = 0;                   // the cell row held in the blocks
        bool crosses_only = false;          // ... whose fill rows are all alike
        std::array<int, 4> patch_colour{};  // by table: the colour its changing pixel takes, a or b
        // The reach of every line stitch's pixels from its cell's top-left corner.
        int stitch_left = 0, stitch_right = 0, stitch_top = 0, stitch_bottom = 0;
        int stitch_origin = 0, stitch_rows = 0; // the stores' rows: dy + origin, 0 to rows - 1
        int lines_c0 = 1, lines_c1 = 0; // the columns whose line stitches can reach the drawing
    } full_;
};

} // namespace grid
