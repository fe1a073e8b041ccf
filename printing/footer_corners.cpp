/*
 * Draws the page-number footer in the bottom 8 units of the page, and the frame or corner pictures
 * around the area between header and footer. Settings choose the font, ornament and corner set,
 * and are read again at each drawing. The footer goes through on_surfaces, while the corners have
 * separate entry points for sheet and printer that share one routine.
 */
#include "printing/font_fitting.h"
#include "printing/print_settings.h"
#include "printing/renderer.h"

#include <cmath>

namespace printing {

namespace {

void draw_footer(Page_Surface& s, const QString& text, double W, double H) {
    Surface_State& state = s.state();
    state.FontName = settings::text(settings::Font_Pags);
    state.FontBold = true;
    // The size must be fitted before the text is measured, since the centring below depends on
    // both measurements.
    state.FontSize = fit_font(s, 3);
    const double w = s.TextWidth(text);
    const double h = s.TextHeight(text);
    const long long tipo = settings::whole(settings::Tipo_Pie);
    // The ornament goes first so that the text lies over it. It is 2.5 wider than the text on each
    // side: with W 210 and w 20 it starts at 92.5 and is 25 wide, and the text starts at 95.
    if (tipo == 1 || tipo == 2)
        s.Paint_Picture(Picture::footer_ornament(tipo == 1 ? 1 : 0), W / 2 - w / 2 - 2.5, H - 8,
                        w + 5, 8);
    s.Print_At((W - w) / 2, (H - 8) + (8 - h) / 2, text);
}

} // namespace

QString footer_text(int Page_Number, int Page_Count) {
    return QString::number(Page_Number) + u' ' + settings::trimmed(settings::Separador) + u' ' +
           QString::number(Page_Count);
}

void Print_Footer(Render_Context& context, bool Print_Flag, int Page_Number, int Page_Count) {
    const QString text = footer_text(Page_Number, Page_Count);
    on_surfaces(context, Print_Flag, [&](Page_Surface& s) {
        draw_footer(s, text, context.Page_Width, context.Page_Height);
    });
}

int corner_set() {
    double value = 0;
    if (!settings::parse_number(settings::text(settings::Esquinas), value)) return 0;
    const double n = std::floor(value);
    // The range is tested while the value is still a double, so a huge setting cannot overflow the
    // cast. 3.7 gives set 3; -0.5 floors to -1 and gives 0, as does 6.
    return n < 0 || n > 5 ? 0 : static_cast<int>(n);
}

void draw_corners(Page_Surface& s) {
    const double W = s.ScaleWidth();
    const double H = s.ScaleHeight();
    const int n = corner_set();
    // Set 0 means a plain frame. It runs from 41, just below the header, to H - 9, just above the
    // footer band.
    if (n == 0) {
        s.state().DrawWidth = 1;
        const QRgb black = qRgb(0, 0, 0);
        s.Line(1, 41, W - 1, 41, black);
        s.Line(W - 1, 41, W - 1, H - 9, black);
        s.Line(W - 1, H - 9, 1, H - 9, black);
        s.Line(1, H - 9, 1, 41, black);
        return;
    }
    // Sets 1 to 5 map to picture indexes 0 to 4. The 20 unit squares sit against the same edges as
    // the plain frame: W - 21 + 20 is W - 1, and H - 29 + 20 is H - 9.
    s.Paint_Picture(Picture::corner(1, n - 1), 1, 41, 20, 20);
    s.Paint_Picture(Picture::corner(2, n - 1), W - 21, 41, 20, 20);
    s.Paint_Picture(Picture::corner(3, n - 1), W - 21, H - 29, 20, 20);
    s.Paint_Picture(Picture::corner(4, n - 1), 1, H - 29, 20, 20);
}

void Draw_Corners_Preview(Render_Context& context) {
    Page_Surface s = sheet_surface(context);
    draw_corners(s);
}

void Draw_Corners_Printer(Render_Context& context) {
    // Without a printer surface there is nothing to draw on, and the call does nothing.
    if (std::optional<Page_Surface> s = printer_surface(context)) draw_corners(*s);
}

} // namespace printing
