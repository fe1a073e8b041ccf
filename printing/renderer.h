#pragma once

#include "printing/design_grid.h"
#include "printing/page_surface.h"

#include <QImage>
#include <QString>
#include <array>
#include <functional>

namespace platform::printing {
class Printer;
}

namespace printing {

// What every page routine draws with: the preview sheet (a picture of the page) and, for printed
// pages, the current printer, each with the state the routines leave on it; the page size the
// last preparation read from the printer; the open design; the labels of the key-page header.
//
// Every routine takes the print flag first: it draws its items on the sheet and then, only when
// the flag is set, the same items at the same millimetre positions on the printer, measuring and
// fitting its texts there afresh. The routines keep nothing between calls: they read the print
// settings and the symbol table for every page.
struct Render_Context {
    QImage* sheet = nullptr;
    Surface_State sheet_state;
    platform::printing::Printer* printer = nullptr;
    Surface_State printer_state;
    double Page_Width = 0;
    double Page_Height = 0;
    const Print_Design* design = nullptr;
    // Texts 301, 302, 303, 304, 305, 306, 31, 33, 309 and 35: the nine facts' labels and the unit
    // written after the size in centimetres.
    std::array<QString, 10> Key_Header_Texts;
    // Texts 480 to 483: the headings of the colour list's maker, code, name and stitch columns.
    std::array<QString, 4> Key_Column_Headings;
    // Called once per column of cells drawn (platform::event_loop::yield in the program).
    std::function<void()> yield;
};

// Runs `draw` on the sheet, then, with `Print_Flag`, on the printer's open page (beginning a
// document when none is open; nothing when the printer cannot begin one).
void on_surfaces(Render_Context& context, bool Print_Flag,
                 const std::function<void(Page_Surface&)>& draw);
// The sheet and the printer's page as surfaces of the current page size.
Page_Surface sheet_surface(Render_Context& context);
std::optional<Page_Surface> printer_surface(Render_Context& context);

// ---- Footers and corner ornaments
// The page number and count at the foot of the page, over the footer ornament of "Tipo_Pie".
void Print_Footer(Render_Context& context, bool Print_Flag, int Page_Number, int Page_Count);
QString footer_text(int Page_Number, int Page_Count);
// The key pages' frame about the colour list, or the corner ornaments of "Esquinas".
void Draw_Corners_Preview(Render_Context& context);
void Draw_Corners_Printer(Render_Context& context);
void draw_corners(Page_Surface& surface);
// The whole part of "Esquinas", 0 for anything outside 0..5.
int corner_set();

// ---- Key pages
// The header band: the design's file title, its thumbnail with the chart split, nine facts.
void Print_Key_Header(Render_Context& context, bool Print_Flag);
// The nine facts, label and value, in the order of the three lines of three columns.
std::array<QString, 9> key_header_facts(const formats::Design_Header& header,
                                        const std::array<QString, 10>& texts);
// The colour list of key page `page` (1 .. Num_Pags_Simb) with its frame or corners.
void Print_Key_Page(Render_Context& context, bool Print_Flag, int page);
// The rows of key page `page`: colours per page (a), the first and last colour listed, the row
// count (a + 2), the row height h (at most 5 mm), the square size R (three quarters of h) and the
// top of the first colour row on a page `page_height` mm high.
struct Key_Page_Layout {
    int per_page = 0;
    int first = 1;
    int last = 0;
    int rows = 0;
    double h = 0;
    double R = 0;
    double y0 = 0;
};
Key_Page_Layout key_page_layout(int colours, int pages, int page, double page_height);
double key_rows_top(double surface_height, int per_page, double h);
// The row height of the colour list for `colour_count` colours on `page_count` pages; the row
// count (colours per page and two) is written back into `colour_count`.
double Key_Row_Height(int& colour_count, int page_count, double page_height);

// ---- Stitch cells: one stitch of kind `Kind` of one cell at (Cell_X, Cell_Y), Cell_Size mm a
// side, on the sheet and, with the flag, on the printer (the kinds as draw_stitch_colour below).
template <int Kind>
void draw_cell_colour(Render_Context& context, bool Print_Flag, double Cell_X, double Cell_Y,
                      double Cell_Size, double Colour);
template <int Kind>
void draw_cell_picture(Render_Context& context, bool Print_Flag, double Cell_X, double Cell_Y,
                       double Cell_Size, double Symbol);
template <int Kind>
void draw_cell_letter(Render_Context& context, bool Print_Flag, double Cell_X, double Cell_Y,
                      double Cell_Size, double Symbol, int Grey);
template <int Kind>
void draw_cell_line(Render_Context& context, bool Print_Flag, double Cell_X, double Cell_Y,
                    double Cell_Size, double Colour, double Line_Width);

// The routines by the names of their kinds.
inline constexpr auto Draw_Cell_Colour = draw_cell_colour<1>;
inline constexpr auto Draw_Upper_Right_Colour = draw_cell_colour<2>;
inline constexpr auto Draw_Upper_Left_Colour = draw_cell_colour<3>;
inline constexpr auto Draw_Lower_Right_Colour = draw_cell_colour<4>;
inline constexpr auto Draw_Lower_Left_Colour = draw_cell_colour<5>;
inline constexpr auto Draw_Cell_Picture = draw_cell_picture<1>;
inline constexpr auto Draw_Upper_Right_Picture = draw_cell_picture<2>;
inline constexpr auto Draw_Upper_Left_Picture = draw_cell_picture<3>;
inline constexpr auto Draw_Lower_Right_Picture = draw_cell_picture<4>;
inline constexpr auto Draw_Lower_Left_Picture = draw_cell_picture<5>;
inline constexpr auto Draw_Cell_Letter = draw_cell_letter<1>;
inline constexpr auto Draw_Upper_Right_Letter = draw_cell_letter<2>;
inline constexpr auto Draw_Upper_Left_Letter = draw_cell_letter<3>;
inline constexpr auto Draw_Lower_Right_Letter = draw_cell_letter<4>;
inline constexpr auto Draw_Lower_Left_Letter = draw_cell_letter<5>;
inline constexpr auto Draw_Cell_Left_Edge = draw_cell_line<6>;
inline constexpr auto Draw_Cell_Top_Edge = draw_cell_line<7>;
inline constexpr auto Draw_Cell_Back_Diagonal = draw_cell_line<8>;
inline constexpr auto Draw_Cell_Forward_Diagonal = draw_cell_line<9>;

// The same on one surface, by stitch kind (1..5 for the three modes, 6..9 for lines).
void draw_stitch_colour(Page_Surface& s, int kind, double x, double y, double size, QRgb colour);
// A picture symbol in black, or in the grey level `grey` (white on dark colour squares).
void draw_stitch_picture(Page_Surface& s, int kind, double x, double y, double size, int symbol,
                         int grey = 0);
void draw_stitch_letter(Page_Surface& s, int kind, double x, double y, double size, int code,
                        int grey);
void draw_stitch_line(Page_Surface& s, int kind, double x, double y, double size, QRgb colour,
                      double line_width);
// The hatch offsets of a half cell: 0, 0.1, 0.2 ... as long as not above the side.
int hatch_line_count(double size);
// A colour kept as R + 256 G + 65536 B.
QRgb packed_to_rgb(std::int64_t packed);

// ---- Chart pages
// Column bounds of `pages` pages over `cells` cells: 0, then Round(cells / pages x k).
std::vector<int> page_bounds(int cells, int pages);
// The number of row pages for `column_pages` on paper pw x ph twips (the whole sheet), so that
// each page's share of the design is about as tall, for its width, as the paper. At least 1 and
// at most 100, the row pages a chart can hold.
int chart_row_pages(int column_pages, int width, int height, double pw, double ph);
// The same on the current printer in its current orientation.
int Chart_Row_Pages(const Render_Context& context, int column_pages);
inline constexpr int Most_Row_Pages = 100;
inline constexpr int Most_Column_Pages = 10;
// Chart page (q, r) of c x n pages.
void Print_Chart_Page(Render_Context& context, bool Print_Flag, int q, int r, int c, int n);
// The grey level of a letter or picture symbol on a colour square: white on dark colours.
int letter_grey(int r, int g, int b);

// ---- The cover page: the whole design in colour on one page; ends the printed page itself.
// False when the printed page could not be begun or sent (always true without the flag).
bool Print_Cover_Page(Render_Context& context, bool Print_Flag);

// Numbers as the pages print them: whole numbers as digits, others with their decimals and the
// user's decimal separator, never grouped.
QString number_text(double value);

template <int Kind>
void draw_cell_colour(Render_Context& context, bool Print_Flag, double Cell_X, double Cell_Y,
                      double Cell_Size, double Colour) {
    const QRgb rgb = packed_to_rgb(static_cast<std::int64_t>(Colour));
    on_surfaces(context, Print_Flag, [&](Page_Surface& s) {
        draw_stitch_colour(s, Kind, Cell_X, Cell_Y, Cell_Size, rgb);
    });
}

template <int Kind>
void draw_cell_picture(Render_Context& context, bool Print_Flag, double Cell_X, double Cell_Y,
                       double Cell_Size, double Symbol) {
    on_surfaces(context, Print_Flag, [&](Page_Surface& s) {
        draw_stitch_picture(s, Kind, Cell_X, Cell_Y, Cell_Size, static_cast<int>(Symbol));
    });
}

template <int Kind>
void draw_cell_letter(Render_Context& context, bool Print_Flag, double Cell_X, double Cell_Y,
                      double Cell_Size, double Symbol, int Grey) {
    on_surfaces(context, Print_Flag, [&](Page_Surface& s) {
        draw_stitch_letter(s, Kind, Cell_X, Cell_Y, Cell_Size, static_cast<int>(Symbol), Grey);
    });
}

template <int Kind>
void draw_cell_line(Render_Context& context, bool Print_Flag, double Cell_X, double Cell_Y,
                    double Cell_Size, double Colour, double Line_Width) {
    const QRgb rgb = packed_to_rgb(static_cast<std::int64_t>(Colour));
    on_surfaces(context, Print_Flag, [&](Page_Surface& s) {
        draw_stitch_line(s, Kind, Cell_X, Cell_Y, Cell_Size, rgb, Line_Width);
    });
}

} // namespace printing
