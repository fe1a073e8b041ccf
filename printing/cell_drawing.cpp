/*
 * Draws one stitch of a chart cell on a page surface, as a colour fill, a picture symbol, a letter
 * or a line. The kind number picks the shape: 1 is the full cell, 2 to 5 are its half cells, 6 to
 * 9 are an edge or a diagonal, and other kinds draw nothing. The caller gives the cell's top-left
 * corner and side, and chooses the font face before asking for letters. Pen width, font size and
 * text colour are changed on the surface and left so.
 */
#include "platform/rounding.h"
#include "platform/text_codec.h"
#include "printing/font_fitting.h"
#include "printing/renderer.h"

#include <algorithm>

namespace printing {

namespace {

// The top-left corner of the quarter of the cell that a half-cell kind covers.
QPointF quarter(int kind, double x, double y, double s) {
    switch (kind) {
    case 2: // Upper_Right
        return {x + s / 2, y};
    case 4: // Lower_Right
        return {x + s / 2, y + s / 2};
    case 5: // Lower_Left
        return {x, y + s / 2};
    default: // Upper_Left
        return {x, y};
    }
}

} // namespace

// Steps just as draw_stitch_colour does, so the count includes its rounding: 0.1 added three times
// is slightly over 0.3, which gives 3 lines for 0.3 and not 4. Size 0 gives one.
int hatch_line_count(double size) {
    int lines = 0;
    for (double a = 0; a <= size; a += 0.1) ++lines;
    return lines;
}

void draw_stitch_colour(Page_Surface& s, int kind, double x, double y, double size, QRgb colour) {
    s.state().DrawWidth = 1;
    if (kind == 1) {
        s.Fill_Box(x, y, x + size, y + size, colour);
        return;
    }
    // A hatch of lines 0.1 mm apart, from the diagonal towards the right-angle corner: solid on
    // the sheet, where a millimetre is a few pixels; a fine hatch on paper.
    for (double a = 0; a <= size; a += 0.1) {
        switch (kind) {
        case 2:
            s.Line(x + a, y, x + size, y + size - a, colour);
            break;
        case 3:
            // Runs the other way from the other kinds: a = 0 is a point at the upper-left corner,
            // and the longest line comes last.
            s.Line(x + a, y, x, y + a, colour);
            break;
        case 4:
            s.Line(x + size, y + a, x + a, y + size, colour);
            break;
        case 5:
            s.Line(x, y + a, x + size - a, y + size, colour);
            break;
        default:
            return;
        }
    }
}

void draw_stitch_picture(Page_Surface& s, int kind, double x, double y, double size, int symbol,
                         int grey) {
    if (symbol < 1 || symbol > Symbol_Count) return;
    if (kind == 1) {
        // Margins of 0.075 on both sides leave 0.85 of the cell; the half-cell branch below halves
        // these figures.
        s.Paint_Picture(Picture::symbol(symbol, grey), x + 0.075 * size, y + 0.075 * size,
                        0.85 * size, 0.85 * size);
        return;
    }
    if (kind < 2 || kind > 5) return;
    const QPointF q = quarter(kind, x, y, size);
    s.Paint_Picture(Picture::symbol(symbol, grey), q.x() + 0.0375 * size, q.y() + 0.0375 * size,
                    0.425 * size, 0.425 * size);
}

void draw_stitch_letter(Page_Surface& s, int kind, double x, double y, double size, int code,
                        int grey) {
    if (kind < 1 || kind > 5) return;
    const double side = kind == 1 ? size : size / 2;
    const QPointF at = kind == 1 ? QPointF(x, y) : quarter(kind, x, y, size);
    Surface_State& state = s.state();
    state.FontSize = fit_font(s, side);
    state.ForeColor = qRgb(grey, grey, grey);
    // A code outside 1 to 255 becomes an empty text, so no letter appears, though font size and
    // colour are already changed.
    const QString text = code > 0 && code < 256
                             ? QString(platform::from_cp1252_char(static_cast<unsigned char>(code)))
                             : QString();
    const double w = s.TextWidth(text);
    const double h = s.TextHeight(text);
    s.Print_At(at.x() + (side - w) / 2, at.y() + (side - h) / 2, text);
}

void draw_stitch_line(Page_Surface& s, int kind, double x, double y, double size, QRgb colour,
                      double line_width) {
    s.state().DrawWidth = s.is_printer() ? static_cast<int>(std::clamp<std::int64_t>(
                                               platform::round_half_even(line_width), 1, 1000))
                                         : 4;
    switch (kind) {
    case 6:
        s.Line(x, y, x, y + size, colour);
        break;
    case 7:
        s.Line(x, y, x + size, y, colour);
        break;
    case 8:
        s.Line(x, y, x + size, y + size, colour);
        break;
    case 9:
        s.Line(x + size, y, x, y + size, colour);
        break;
    default:
        break;
    }
}

} // namespace printing
