/*
 * Prints the colour key: one row per colour with its number, swatch, symbol, texts and count.
 * Print_Key_Page gathers the settings and the page's colour range into one plan, and on_surfaces
 * then runs draw_key_page with it for each surface. The row arithmetic is kept apart from the
 * drawing in key_page_layout, Key_Row_Height and key_rows_top, so it can be worked out without a
 * surface.
 */
#include "platform/text_codec.h"
#include "printing/font_fitting.h"
#include "printing/print_settings.h"
#include "printing/renderer.h"
#include "printing/symbol_table.h"

#include <algorithm>

namespace printing {

namespace {

// The defaults first = 1 and last = 0 form an empty range, so an unfilled plan draws no rows.
struct Key_Page_Plan {
    int colours = 0;  // c
    int pages = 1;    // p
    int per_page = 0; // a
    int first = 1;
    int last = 0;
    int first_page = 1;
    Symbol_Table symbols;
    bool letters = false;
    QString page_font;
    QString letter_font;
};

// The sign is dropped: -45 prints as 45.
QString count_text(std::int64_t n) {
    return QString::number(n < 0 ? -n : n);
}

void draw_key_page(Page_Surface& s, const Render_Context& context, const Key_Page_Plan& plan) {
    const auto& colours = context.design->Current_Header.Colours;
    const QRgb black = qRgb(0, 0, 0);
    Surface_State& state = s.state();
    draw_corners(s);

    // Row height comes from the context's page height, not from this surface, so rows are equally
    // tall wherever the page is drawn. Only the top of the rows, y0 below, uses the surface's own
    // height.
    const Key_Page_Layout layout =
        key_page_layout(plan.colours, plan.pages, plan.first_page, context.Page_Height);
    const double h = layout.h;
    const double R = layout.R;

    // The name and weight must be set before fit_font, which measures with the font in force.
    auto page_font = [&] {
        state.FontName = plan.page_font;
        state.FontBold = false;
        state.FontSize = fit_font(s, R);
    };
    page_font();
    state.ForeColor = black;
    state.DrawWidth = 1;

    const auto& [marca, referencia, nombre, puntos] = context.Key_Column_Headings;
    const double sp = s.TextWidth(QStringLiteral(" "));
    // Numbers have no heading, so their column starts at zero. The others start at their heading
    // plus one blank and grow to the widest text on this page.
    double numW = 0;
    double marcaW = s.TextWidth(marca) + sp;
    double refW = s.TextWidth(referencia) + sp;
    double nomW = s.TextWidth(nombre) + sp;
    double ptsW = s.TextWidth(puntos) + sp;
    for (int i = plan.first; i <= plan.last; ++i) {
        const formats::Palette_Record& c = colours[static_cast<std::size_t>(i)];
        numW = std::max(numW, s.TextWidth(QString::number(i)));
        marcaW = std::max(marcaW, s.TextWidth(c.Marca.trimmed()));
        refW = std::max(refW, s.TextWidth(c.Codigo.trimmed()));
        nomW = std::max(nomW, s.TextWidth(c.Nombre.trimmed()));
        ptsW = std::max(ptsW, s.TextWidth(count_text(c.Puntos)));
    }

    const double W = s.ScaleWidth();
    const double H = s.ScaleHeight();
    const double T = numW + marcaW + refW + nomW + ptsW + 4 * sp;
    const double x0 = (W - T) / 2;
    const double xs = x0 + numW + sp;
    const double xy = xs + h + sp;
    const double xm = xy + h + sp;
    const double xr = xm + marcaW + sp;
    const double xn = xr + refW + sp;
    const double xc = xn + nomW + sp;
    const double y0 = key_rows_top(H, plan.per_page, h);

    const struct {
        QString text;
        double left;
        double width;
    } headings[] = {
        {marca, xm, marcaW},
        {referencia, xr, refW},
        {s.is_printer() ? nombre : u' ' + nombre, xn, nomW},
        {puntos, xc, ptsW},
    };
    for (const auto& heading : headings) {
        s.Print_At(heading.left, y0 - h, heading.text);
        s.Line(heading.left, y0, heading.left + heading.width, y0, black);
    }

    for (int i = plan.first; i <= plan.last; ++i) {
        const formats::Palette_Record& c = colours[static_cast<std::size_t>(i)];
        const double yi = y0 + (i - plan.first) * h;
        const QString number = QString::number(i);
        // Right-aligned, so the units of 9 and 10 stand under each other.
        s.Print_At(x0 + numW - s.TextWidth(number), yi, number);

        s.Fill_Box(xs, yi, xs + R, yi + R, packed_to_rgb(c.Color));
        // The border follows the fill, which would otherwise paint over it.
        s.Line(xs, yi, xs + R, yi, black);
        s.Line(xs + R, yi, xs + R, yi + R, black);
        s.Line(xs + R, yi + R, xs, yi + R, black);
        s.Line(xs, yi + R, xs, yi, black);

        if (!plan.letters) {
            const int n = plan.symbols.Picture_Number(i);
            if (n >= 1 && n <= Symbol_Count) s.Paint_Picture(Picture::symbol(n), xy, yi, R, R);
        } else {
            const std::uint8_t code = plan.symbols.Character_Code(i);
            state.FontSize = fit_font_name(s, R, plan.letter_font);
            s.Print_At(xy, yi, code ? QString(platform::from_cp1252_char(code)) : QString());
            // Fitting the symbol changed the font and its size; without this the texts to the
            // right would be drawn in the symbol font.
            page_font();
        }

        s.Print_At(xm, yi, c.Marca.trimmed());
        s.Print_At(xr, yi, c.Codigo.trimmed());
        s.Print_At(xn, yi, c.Nombre.trimmed());
        const QString count = count_text(c.Puntos);
        s.Print_At(xc + ptsW - s.TextWidth(count), yi, count);
    }
}

} // namespace

// colour_count goes in as colours and comes back as rows: the rounded-up share of one page plus
// two. With 7 colours on 2 pages, 4 + 2 = 6 rows; at height 270, 217 / 6 is about 36, so the cap
// of 5 applies.
double Key_Row_Height(int& colour_count, int page_count, double page_height) {
    const int pages = std::max(page_count, 1);
    const int rows = colour_count / pages + (colour_count % pages != 0 ? 1 : 0) + 2;
    colour_count = rows;
    return std::min((page_height - 53) / rows, 5.0);
}

Key_Page_Layout key_page_layout(int colours, int pages, int page, double page_height) {
    Key_Page_Layout layout;
    pages = std::max(pages, 1);
    layout.per_page = colours / pages + (colours % pages != 0 ? 1 : 0);
    layout.first = (page - 1) * layout.per_page + 1;
    // The last page may be short, and a page past the colours is empty: 3 colours on 5 pages give
    // page 4 first = 4 and last = 3.
    layout.last = std::min(page * layout.per_page, colours);
    layout.rows = colours;
    layout.h = Key_Row_Height(layout.rows, pages, page_height);
    layout.R = layout.h - layout.h / 4;
    layout.y0 = key_rows_top(page_height, layout.per_page, layout.h);
    return layout;
}

// Centres a full page of rows between 40 and 10 above the foot. A short page still counts per_page
// rows, so it starts at the same height as the others.
double key_rows_top(double surface_height, int per_page, double h) {
    return 40 + (surface_height - 50 - per_page * h) / 2;
}

void Print_Key_Page(Render_Context& context, bool Print_Flag, int page) {
    Key_Page_Plan plan;
    plan.symbols = Read_Symbol_Table();
    // Colour numbers index the header's array directly, so the stored count is bounded before a
    // range is built from it.
    plan.colours = std::clamp<int>(context.design->Current_Header.Colour_Count, 0, 126);
    plan.pages = settings::bounded(settings::Num_Pags_Simb);
    const Key_Page_Layout layout =
        key_page_layout(plan.colours, plan.pages, page, context.Page_Height);
    plan.per_page = layout.per_page;
    plan.first = std::max(layout.first, 1);
    plan.last = layout.last;
    plan.first_page = page;
    plan.letters = settings::real(settings::Juego) != 0;
    plan.page_font = settings::text(settings::Font_Pags);
    plan.letter_font = settings::trimmed(settings::Fuente);
    on_surfaces(context, Print_Flag, [&](Page_Surface& s) { draw_key_page(s, context, plan); });
}

} // namespace printing
