/*
 * Draws the cover page, the whole design in colour on one page, onto a sheet and, when printing is
 * asked for, onto the printer as well. One geometry is worked out from the context's page size and
 * shared by both surfaces, so they get the same picture. The order is title and frame, stitch
 * colours, stitch lines, and the numbered grid last, so that the grid lies over the stitches. The
 * printer's document is ended only after its surface has been given up.
 */
#include "platform/printing.h"
#include "printing/font_fitting.h"
#include "printing/print_settings.h"
#include "printing/renderer.h"

#include <algorithm>

namespace printing {

namespace {

const QRgb Black = qRgb(0, 0, 0);

// The design's size in cells, the side of one cell and the top left corner of the design, the last
// three in page units.
struct Cover_Geometry {
    int W, H;
    double cell, x0, y0;
};

void draw_title_and_frame(Page_Surface& s, const Render_Context& context, const QString& font,
                          const Cover_Geometry& g) {
    Surface_State& state = s.state();
    state.FontName = font;
    state.FontBold = true;
    state.ForeColor = Black;
    state.FontSize = fit_font(s, 4);
    const QString title = context.design->Design_File_Title.trimmed();
    // Centred by the title's width alone; the size, such as 100*80, follows to its right.
    s.Print_At((context.Page_Width - s.TextWidth(title)) / 2, 1,
               title + u' ' + QString::number(g.W) + u'*' + QString::number(g.H));
    state.DrawWidth = 1;
    s.Box(1, 6, context.Page_Width - 1, context.Page_Height - 9, Black);
}

// `step` must not be 0, since both loops take the remainder by it. With W = 25 and a step of 10
// the upright lines are 0, 10 and 20; the loops include W and H, so the closing edge gets a line
// when it is a multiple.
void draw_thick_grid(Page_Surface& s, const QString& font, int step, const Cover_Geometry& g) {
    Surface_State& state = s.state();
    state.FontName = font;
    state.FontBold = true;
    state.ForeColor = Black;
    state.FontSize = fit_font(s, 2);
    state.DrawWidth = 1;
    const bool paper = s.is_printer();
    const double bottom = g.y0 + g.H * g.cell;
    const double right = g.x0 + g.W * g.cell;
    for (int n = 0; n <= g.W; ++n) {
        const double x = g.x0 + n * g.cell;
        if (n % step == 0) {
            const QString number = QString::number(n);
            s.Print_At(x - s.TextWidth(number) / 2, g.y0 - 3, number);
            s.Line(x, g.y0, x, bottom, Black);
        }
        // The centre marks go on paper only; the sheet is drawn without them.
        if (paper && n == g.W / 2)
            s.Paint_Picture(Picture::centre_column(), x + g.cell - 1, bottom + 1, 2, 2);
    }
    for (int n = 0; n <= g.H; ++n) {
        const double y = g.y0 + n * g.cell;
        if (n % step == 0) {
            const QString number = QString::number(n);
            s.Print_At(g.x0 - s.TextWidth(number) - 1, y - s.TextHeight(number) / 2, number);
            s.Line(g.x0, y, right, y, Black);
        }
        if (paper && n == g.H / 2)
            s.Paint_Picture(Picture::centre_row(), right + 1, y + g.cell - 1, 2, 2);
    }
}

} // namespace

bool Print_Cover_Page(Render_Context& context, bool Print_Flag) {
    const QString font = settings::text(settings::Font_Pags);
    const double stitch_line = std::clamp(settings::real(settings::Linea_Lieal), 1.0, 100.0);
    const int step = settings::bounded(settings::Linea_Paso);
    const Print_Design& design = *context.design;
    const auto& colours = design.Current_Header.Colours;

    Cover_Geometry g;
    // The smaller of header and grid size, so that the unchecked cell() below stays inside the
    // grid.
    g.W = std::max(0, std::min<int>(design.Current_Header.Width, design.Grid.width()));
    g.H = std::max(0, std::min<int>(design.Current_Header.Height, design.Grid.height()));
    const double by_width = (context.Page_Width - 10) / std::max(g.W, 1);
    const double by_height = (context.Page_Height - 20) / std::max(g.H, 1);
    // The smaller cell fits both ways. A page of 210 x 320 with a 100 x 100 design allows 2 across
    // and 3 down, so the cell is 2, x0 is 6 and y0 is 60.
    g.cell = by_height > by_width ? by_width : by_height;
    g.x0 = (context.Page_Width - (g.W * g.cell + 10)) / 2 + 6;
    g.y0 = (context.Page_Height - (g.H * g.cell + 20)) / 2 + 10;

    Page_Surface sheet = sheet_surface(context);
    std::optional<Page_Surface> paper =
        Print_Flag ? printer_surface(context) : std::optional<Page_Surface>();
    if (paper) draw_title_and_frame(*paper, context, font, g);
    draw_title_and_frame(sheet, context, font, g);

    // All colours first, then all stitch lines, so no line is covered by a neighbour's colour.
    for (const bool lines : {false, true}) {
        for (int x = 0; x < g.W; ++x) {
            for (int y = 0; y < g.H; ++y) {
                const std::uint8_t* slots = design.Grid.cell(x, y);
                const double cx = g.x0 + x * g.cell;
                const double cy = g.y0 + y * g.cell;
                // Kinds 1 to 5 are painted as colours in the first pass and kinds 6 to 9 as lines
                // in the second; kind k lies at slots[k - 1].
                for (int kind = lines ? 6 : 1; kind <= (lines ? 9 : 5); ++kind) {
                    const std::uint8_t slot = slots[kind - 1];
                    // 0 is an empty place, and palette slots end at 126.
                    if (slot == 0 || slot > 126) continue;
                    const QRgb colour = packed_to_rgb(colours[slot].Color);
                    for (Page_Surface* s : {&sheet, paper ? &*paper : nullptr}) {
                        if (!s) continue;
                        if (lines)
                            draw_stitch_line(*s, kind, cx, cy, g.cell, colour, stitch_line);
                        else
                            draw_stitch_colour(*s, kind, cx, cy, g.cell, colour);
                    }
                }
            }
            if (context.yield) context.yield();
        }
    }

    draw_thick_grid(sheet, font, step, g);
    if (!Print_Flag) return true;
    // A printer surface that could not be had fails the call only here, after the sheet has been
    // drawn in full.
    if (!paper) return false;
    draw_thick_grid(*paper, font, step, g);
    paper.reset();
    return context.printer->end_document();
}

} // namespace printing
