#pragma once

#include "grid/grid_model.h"
#include "grid/sheet_view.h"

#include <QImage>
#include <QRect>
#include <array>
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

// Working memory of the laid rows, kept by the control between redraws so a redraw does not
// allocate (and fault in) fresh memory each time.
struct Sheet_Scratch {
    std::vector<std::uint8_t> crosses;    // the full crosses' colours in view, row by row
    std::vector<int> span_from, span_to;  // each cell column's square, in pixel columns
    std::vector<QRgb> blank;              // one pixel row of background
    std::vector<std::uint8_t> laid;       // per cell row in view: its squares are laid as rows
    std::vector<std::uint8_t> cut, lined; // per cell row: holds a triangle, holds a line stitch
    std::vector<int> drawn_rows;          // the cell rows of a band drawn cell by cell
};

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

    // Clears the clip to the background, then paints the cells between the view's first and
    // last columns and rows (their halves, then their lines), the grid lines (zooms 3 to 20) or
    // the outline (zoom 2), and the centre lines. The clip is worked in bands of pixel rows that
    // stay in the processor's cache; as drawing is exact under any clip, the bands join without
    // a seam.
    //
    // Rows of cells holding only full crosses, with no line stitch in or beside them, are laid
    // one pixel row at a time, and the pixel rows inside such a row of cells that must equal the
    // one above are copied from it. The picture is the one the cell-by-cell drawing gives.
    void draw_sheet(const Sheet_View& view, const Sheet_Style& style, QRgb background);

    // With shortcuts off, every cell is drawn by itself, column by column, and no pixel row is
    // laid or copied: the plain drawing the shortcuts must match, kept for comparing them.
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

private:
    enum class Triangle { Upper_Right, Upper_Left, Lower_Right, Lower_Left };
    void fill_triangle(int x0, int y0, int x1, int y1, QRgb colour, Triangle which);
    void fill_rect(int x0, int y0, int x1, int y1, QRgb colour); // inclusive corners
    void horizontal(double x, double y, double length, QRgb colour);
    void vertical(double x, double y, double length, QRgb colour);
    void stamp_line(int x, int y, int dx, int dy, int steps, int pen, QRgb colour);
    struct Cell_Range {
        int c0 = 1, c1 = 0, r0 = 1, r1 = 0;
        bool empty() const { return c0 > c1 || r0 > r1; }
    };
    Cell_Range cells_touching(const Sheet_View& view, const Sheet_Style& style) const;
    void draw_band(const Sheet_View& view, const Sheet_Style& style);
    void cell_pass(const Sheet_View& view, const Sheet_Style& style);
    void gather_crosses(const Sheet_View& view, const Sheet_Style& style);
    void gather_tile(int first);
    void gather_plain_rows(int columns, int rows);
    void lay_crosses(const Sheet_View& view, const Sheet_Style& style);
    bool laid(int r) const {
        return r >= crosses_range_.r0 && r <= crosses_range_.r1 &&
               scratch_.laid[static_cast<std::size_t>(r - crosses_range_.r0)] != 0;
    }
    bool copies_row_above(const Sheet_View& view, int zoom, int y) const;
    void vertical_grid_lines(const Sheet_View& view, const Sheet_Style& style);
    void grid_lines(const Sheet_View& view, const Sheet_Style& style);
    void outline(const Sheet_View& view, const Sheet_Style& style);
    void centre_lines(const Sheet_View& view, const Sheet_Style& style);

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
    bool laying_ = false; // this drawing lays rows of full crosses
    QRect whole_;         // the clip of the whole drawing, while it is worked band by band
    // The full crosses' colours of the cells in view, row by row, and the pixel columns of each
    // cell column's squares.
    Sheet_Scratch own_scratch_;
    Sheet_Scratch& scratch_;
    Cell_Range crosses_range_;
    // The rows whose colours the scratch holds now: all of them from zoom 4 on, a tile of rows
    // at a time below.
    static constexpr int Tile_Rows = 64;
    int tile_r0_ = 1, tile_r1_ = 0;
    int crosses_left_ = 0, crosses_right_ = -1;
    // The run of cell columns whose squares are two pixels wide, each starting where the one
    // before ends (at zoom 2, all but a clipped one at an edge): laid two pixels at a time.
    int pairs_from_ = 0, pairs_to_ = -1;
    std::vector<int> columns_x_; // the vertical grid lines inside the clip
    std::vector<QRgb> columns_colour_;
    bool columns_ready_ = false;
};

} // namespace grid
