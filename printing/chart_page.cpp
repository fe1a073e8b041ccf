/*
 * Lays a design out over a grid of pages and draws one of them, on the preview sheet and, when
 * asked, on the printer too. Print_Chart_Page reads the settings anew at each call, finds the
 * page's span of columns and rows with page_bounds, sizes the cell to the largest page of the
 * split, then draws the stitches and, over them, the grid. Both surfaces share one geometry and
 * differ in line widths, line colours and centre markers. chart_row_pages works out how many rows
 * of pages go with a chosen number of page columns.
 */
#include "platform/printing.h"
#include "platform/rounding.h"
#include "printing/font_fitting.h"
#include "printing/print_settings.h"
#include "printing/renderer.h"
#include "printing/symbol_table.h"

#include <algorithm>

namespace printing {

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb Grey = qRgb(128, 128, 128);

struct Chart_Settings {
    QString page_font;
    QString letter_font;
    // 0 draws symbols as pictures and 1 as letters; with another value the symbol is left out.
    long long juego = 0;
    // 0 is colour alone, 1 colour with the symbol on it, 2 the symbol alone. Any other value
    // leaves just the stitch lines.
    long long cuadro = 2;
    int fine = 1;
    int thick = 4;
    int step = 10;
    double stitch_line = 15;
};

Chart_Settings read_chart_settings() {
    Chart_Settings c;
    c.page_font = settings::text(settings::Font_Pags);
    c.letter_font = settings::trimmed(settings::Fuente);
    c.juego = settings::whole(settings::Juego);
    c.cuadro = settings::whole(settings::Cuadro);
    c.fine = settings::bounded(settings::Linea_Fina);
    c.thick = static_cast<int>(std::clamp<std::int64_t>(
        platform::round_half_even(settings::real(settings::Linea_Gruesa)), 1, 25));
    // Divides the line numbers in draw_grid, so it must not be 0.
    c.step = settings::bounded(settings::Linea_Paso);
    c.stitch_line = std::clamp(settings::real(settings::Linea_Lieal), 1.0, 100.0);
    return c;
}

// x1 and y1 are the page's first column and row within the design; x0 and y0 are the grid's
// top-left corner on the page, in the same units as cell.
struct Page_Geometry {
    int x1, y1, cols, rows;
    double cell, x0, y0;
};

// The title line: the file title centred on the page, followed by the page's size in cells.
void draw_title(Page_Surface& s, const Render_Context& context, const QString& page_font, int cols,
                int rows) {
    Surface_State& state = s.state();
    state.FontName = page_font;
    state.FontBold = true;
    state.ForeColor = Black;
    state.FontSize = fit_font(s, 4);
    const QString title = context.design->Design_File_Title.trimmed();
    // Only the title itself is centred; the size that follows extends to the right of it.
    const double x = (context.Page_Width - s.TextWidth(title)) / 2;
    s.Print_At(x, 1, title + u' ' + QString::number(cols) + u'*' + QString::number(rows));
}

void draw_frame(Page_Surface& s, const Render_Context& context) {
    s.state().DrawWidth = 1;
    s.Box(1, 6, context.Page_Width - 1, context.Page_Height - 9, Black);
}

// The cells of one page, stitch kinds 1..9 in turn, on one surface.
void draw_cell(Page_Surface& s, const Render_Context& context, const Chart_Settings& cs,
               const Symbol_Table& symbols, const std::uint8_t* slots, double x, double y,
               double cell) {
    const auto& colours = context.design->Current_Header.Colours;
    // Ascending order puts the stitch lines, kinds 6 to 9, over the fills of the same cell.
    for (int kind = 1; kind <= 9; ++kind) {
        const std::uint8_t slot = slots[kind - 1];
        // Slot 0 means no stitch of this kind, and slots above 126 are skipped before they can
        // index the colours.
        if (slot == 0 || slot > 126) continue;
        const formats::Palette_Record& c = colours[slot];
        const QRgb colour = packed_to_rgb(c.Color);
        // Lines are done before the style is looked at, so they appear in their colour whatever
        // cuadro says.
        if (kind >= 6) {
            draw_stitch_line(s, kind, x, y, cell, colour, cs.stitch_line);
            continue;
        }
        const int symbol = symbols.symbol(static_cast<int>(cs.juego), slot);
        switch (cs.cuadro) {
        case 0:
            draw_stitch_colour(s, kind, x, y, cell, colour);
            break;
        case 1:
            // On a colour square the symbol, picture or letter, is white on dark threads.
            draw_stitch_colour(s, kind, x, y, cell, colour);
            if (cs.juego == 0)
                draw_stitch_picture(s, kind, x, y, cell, symbol, letter_grey(c.R, c.G, c.B));
            else if (cs.juego == 1)
                draw_stitch_letter(s, kind, x, y, cell, symbol, letter_grey(c.R, c.G, c.B));
            break;
        case 2:
            if (cs.juego == 0)
                draw_stitch_picture(s, kind, x, y, cell, symbol);
            else if (cs.juego == 1)
                draw_stitch_letter(s, kind, x, y, cell, symbol, 0);
            break;
        default:
            break;
        }
    }
}

void draw_grid(Page_Surface& s, const Render_Context& context, const Chart_Settings& cs,
               const Page_Geometry& g) {
    const int W = context.design->Current_Header.Width;
    const int H = context.design->Current_Header.Height;
    Surface_State& state = s.state();
    state.FontName = cs.page_font;
    state.FontBold = true;
    state.ForeColor = Black;
    state.FontSize = fit_font(s, 2);
    const bool paper = s.is_printer();
    const double bottom = g.y0 + g.rows * g.cell;
    const double right = g.x0 + g.cols * g.cell;
    // The count includes the closing line. L counts from the design's edge, so a page starting at
    // column 45 with step 10 has its first thick line at i = 5, numbered 50.
    for (int i = 0; i <= g.cols; ++i) {
        const double x = g.x0 + i * g.cell;
        const int L = g.x1 + i;
        const bool thick = L % cs.step == 0;
        if (thick) {
            const QString n = QString::number(L);
            s.Print_At(x - s.TextWidth(n) / 2, g.y0 - 3, n);
        }
        // On paper the numbered lines stand out by width, on the sheet by colour alone.
        state.DrawWidth = paper ? (thick ? cs.thick : cs.fine) : 1;
        s.Line(x, g.y0, x, bottom, thick || paper ? Black : Grey);
        // When the middle line falls on a page boundary, both neighbouring pages draw that line
        // and so both carry the marker.
        if (paper && L == W / 2)
            s.Paint_Picture(Picture::centre_column(), x + g.cell - 1, bottom + 1, 2, 2);
    }
    for (int j = 0; j <= g.rows; ++j) {
        const double y = g.y0 + j * g.cell;
        const int L = g.y1 + j;
        const bool thick = L % cs.step == 0;
        if (thick) {
            const QString n = QString::number(L);
            s.Print_At(g.x0 - s.TextWidth(n) - 1, y - s.TextHeight(n) / 2, n);
        }
        state.DrawWidth = paper ? (thick ? cs.thick : cs.fine) : 1;
        s.Line(g.x0, y, right, y, thick || paper ? Black : Grey);
        if (paper && L == H / 2)
            s.Paint_Picture(Picture::centre_row(), right + 1, y + g.cell - 1, 2, 2);
    }
}

} // namespace

int letter_grey(int r, int g, int b) {
    // A sum of 298 averages 99.33, rounds to 99 and gives white; 299 rounds to 100 and gives
    // black.
    return platform::round_half_even((r + g + b) / 3.0) < 100 ? 255 : 0;
}

std::vector<int> page_bounds(int cells, int pages) {
    pages = std::max(pages, 1);
    std::vector<int> bounds(static_cast<std::size_t>(pages) + 1, 0);
    // Rounding the running total, not each share, makes neighbouring pages meet and the last bound
    // equal cells: 25 over 2 pages gives 0, 12, 25, since 12.5 rounds to the even 12.
    const double share = static_cast<double>(cells) / pages;
    for (int k = 1; k <= pages; ++k)
        bounds[static_cast<std::size_t>(k)] =
            static_cast<int>(platform::round_half_even(share * k));
    return bounds;
}

int chart_row_pages(int column_pages, int width, int height, double pw, double ph) {
    if (width <= 0 || height <= 0 || pw <= 0 || ph <= 0) return 1;
    const double a = static_cast<double>(width) / height;
    // x is the height the design takes when its width fills the page columns, and the lines below
    // round x / paper_height up. For 3 columns, 200 x 100 cells and paper of 11906 x 16838, x is
    // 17859, k is 1 and n is 2.
    const double x = (column_pages * static_cast<double>(platform::round_half_even(pw))) / a;
    const std::int64_t paper_height = platform::round_half_even(ph);
    const std::int64_t k = platform::round_half_even(x) / paper_height;
    const std::int64_t n = x / paper_height > k ? k + 1 : k;
    return static_cast<int>(std::clamp<std::int64_t>(n, 1, Most_Row_Pages));
}

int Chart_Row_Pages(const Render_Context& context, int column_pages) {
    const platform::printing::Printer* printer = platform::printing::current();
    if (!printer || !context.design) return 1;
    const QSizeF paper = printer->paper_twips();
    return chart_row_pages(column_pages, context.design->Current_Header.Width,
                           context.design->Current_Header.Height, paper.width(), paper.height());
}

void Print_Chart_Page(Render_Context& context, bool Print_Flag, int q, int r, int c, int n) {
    const Symbol_Table symbols = Read_Symbol_Table();
    const Chart_Settings cs = read_chart_settings();
    const Print_Design& design = *context.design;
    const int W = std::min<int>(design.Current_Header.Width, design.Grid.width());
    const int H = std::min<int>(design.Current_Header.Height, design.Grid.height());
    c = std::clamp(c, 1, Most_Column_Pages);
    n = std::clamp(n, 1, Most_Row_Pages);
    // q and r are limited by c and n, so those are clamped first; q and r then index the bounds
    // below.
    q = std::clamp(q, 1, c);
    r = std::clamp(r, 1, n);

    const std::vector<int> colB = page_bounds(W, c);
    const std::vector<int> rowB = page_bounds(H, n);
    Page_Geometry g;
    g.x1 = colB[static_cast<std::size_t>(q - 1)];
    g.y1 = rowB[static_cast<std::size_t>(r - 1)];
    g.cols = colB[static_cast<std::size_t>(q)] - g.x1;
    g.rows = rowB[static_cast<std::size_t>(r)] - g.y1;
    // The largest page decides the cell size, so all pages of a split have the same scale.
    // Starting at 1 keeps the divisions below defined for an empty design.
    int max_cols = 1, max_rows = 1;
    for (int k = 1; k <= c; ++k)
        max_cols = std::max(max_cols, colB[static_cast<std::size_t>(k)] -
                                          colB[static_cast<std::size_t>(k - 1)]);
    for (int k = 1; k <= n; ++k)
        max_rows = std::max(max_rows, rowB[static_cast<std::size_t>(k)] -
                                          rowB[static_cast<std::size_t>(k - 1)]);
    const double by_width = (context.Page_Width - 10) / max_cols;
    const double by_height = (context.Page_Height - 20) / max_rows;
    // With 90 x 60 cells on 2 x 1 pages of 200 x 287, 190 / 45 = 4.22 is less than 267 / 60 =
    // 4.45, so the width decides and x0 becomes 6.
    g.cell = by_width < by_height ? by_width : by_height;
    g.x0 = (context.Page_Width - (g.cols * g.cell + 10)) / 2 + 6;
    g.y0 = (context.Page_Height - (g.rows * g.cell + 20)) / 2 + 10;

    Page_Surface sheet = sheet_surface(context);
    std::optional<Page_Surface> paper =
        Print_Flag ? printer_surface(context) : std::optional<Page_Surface>();

    draw_title(sheet, context, cs.page_font, g.cols, g.rows);
    draw_frame(sheet, context);
    if (paper) draw_frame(*paper, context);

    // Set after the sheet's title, which chose another face in bold; the stitch letters change
    // only size and colour.
    for (Page_Surface* s : {&sheet, paper ? &*paper : nullptr}) {
        if (!s) continue;
        s->state().FontName = cs.letter_font;
        s->state().FontBold = false;
    }
    for (int i = 0; i < g.cols; ++i) {
        const int column = g.x1 + i;
        const double x = g.x0 + i * g.cell;
        for (int j = 0; j < g.rows; ++j) {
            const int row = g.y1 + j;
            if (!design.Grid.contains(column, row)) continue;
            const std::uint8_t* slots = design.Grid.cell(column, row);
            bool empty = true;
            for (int k = 0; k < 9 && empty; ++k) empty = slots[k] == 0;
            if (empty) continue;
            const double y = g.y0 + j * g.cell;
            draw_cell(sheet, context, cs, symbols, slots, x, y, g.cell);
            if (paper) draw_cell(*paper, context, cs, symbols, slots, x, y, g.cell);
        }
        if (context.yield) context.yield();
    }

    // Comes last so that the lines lie over the cell fills. Title and grid choose their own face
    // again, as the letter font is still set.
    draw_grid(sheet, context, cs, g);
    if (paper) {
        draw_title(*paper, context, cs.page_font, g.cols, g.rows);
        draw_grid(*paper, context, cs, g);
    }
}

} // namespace printing
