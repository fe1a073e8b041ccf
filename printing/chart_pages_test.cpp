// Stitch cells, chart pages and the cover page, probed by their pixels.

#include "printing/font_fitting.h"
#include "printing/render_test_support.h"
#include "printing/symbol_table.h"

#include <functional>

using printing::Page_Surface;
using printing::testing::Render_Test;
namespace settings = printing::settings;

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Grey = qRgb(128, 128, 128);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

// Fixture for tests that draw on the sheet and printer of Render_Test and then read the pixels
// back. make_design has to run before a chart or cover page is drawn; the functions for single
// cells are used without it.
class ChartPagesTest : public Render_Test {
protected:
    // A design of width x height cells with colour 1 red and colour 2 blue.
    void make_design(int width, int height) {
        formats::Design_Header& h = design.Current_Header;
        h.Width = static_cast<std::int16_t>(width);
        h.Height = static_cast<std::int16_t>(height);
        h.Colour_Count = 2;
        // Both forms of the colour are needed: Color gives the drawing colour, while R, G and B
        // decide between white and black symbols.
        h.Colours[1].R = 255;
        h.Colours[1].Color = formats::palette_color(255, 0, 0);
        h.Colours[1].Codigo = QStringLiteral("1");
        h.Colours[2].B = 255;
        h.Colours[2].Color = formats::palette_color(0, 0, 255);
        h.Colours[2].Codigo = QStringLiteral("2");
        design.Grid.create(width, height);
        design.Design_File_Title = QStringLiteral("rosa.cvd");
        // Each design starts from freshly reset pictures and letters, so symbols set for an
        // earlier one do not carry over.
        printing::Symbol_Table table;
        printing::reset_pictures(table);
        printing::reset_letters(table);
        printing::Write_Symbol_Table(table);
    }
};

} // namespace

TEST(StitchCells, HalfCellsAreHatchedEveryTenthOfAMillimetre) {
    // Three additions of 0.1 overshoot 0.3 slightly, so there is no fourth line. Ten additions
    // stay just below 1.0, so the eleventh line is kept.
    EXPECT_EQ(printing::hatch_line_count(0.3), 3);
    EXPECT_EQ(printing::hatch_line_count(1.0), 11);
    EXPECT_EQ(printing::hatch_line_count(0), 1);
}

TEST_F(ChartPagesTest, HalfCellSymbolsSitInTheirQuarterWithEqualMargins) {
    // quarter is the part of the 20 mm cell at (50, 50) that the function should use, 10 mm on a
    // side.
    const struct {
        void (*draw)(printing::Render_Context&, bool, double, double, double, double);
        QRectF quarter;
    } cases[] = {
        {printing::Draw_Lower_Right_Picture, QRectF(60, 60, 10, 10)},
        {printing::Draw_Upper_Right_Picture, QRectF(60, 50, 10, 10)},
        {printing::Draw_Upper_Left_Picture, QRectF(50, 50, 10, 10)},
        {printing::Draw_Lower_Left_Picture, QRectF(50, 60, 10, 10)},
    };
    for (const auto& c : cases) {
        clear_sheet();
        c.draw(context, false, 50, 50, 20, 2); // symbol 2, a solid square
        // The margin is 0.0375 * 20 = 0.75 mm on each side.
        const QRectF inside = c.quarter.adjusted(0.75, 0.75, -0.75, -0.75);
        // Equal counts mean no ink outside the inner square; the check after it rules out a blank
        // sheet.
        EXPECT_EQ(inked(sheet, QRectF(0, 0, 200, 287)), inked(sheet, inside));
        EXPECT_GT(count(sheet, Black, inside), 100);
    }
    clear_sheet();
    printing::Draw_Cell_Picture(context, false, 50, 50, 20, 2);
    // For a full cell the margin is 0.075 * 20 = 1.5 mm and the side 0.85 * 20 = 17 mm.
    EXPECT_EQ(inked(sheet, QRectF(0, 0, 200, 287)), inked(sheet, QRectF(51.5, 51.5, 17, 17)));
    EXPECT_FALSE(printer->document_open());
}

TEST_F(ChartPagesTest, LettersAreFittedToTheirCellOrQuarterInTheirGrey) {
    // Set before drawing, so that the letter and the later probe are fitted in the same face.
    context.sheet_state.FontName = QStringLiteral("Arial");
    printing::Draw_Upper_Left_Letter(context, false, 50, 50, 20, 'W', 128);
    const double drawn = context.sheet_state.FontSize;
    Page_Surface probe = printing::sheet_surface(context);
    // A quarter of the 20 mm cell is 10 mm wide, so the letter must come out at the size fitted to
    // 10.
    const double half = printing::Fit_Font_Preview(probe, 10);
    EXPECT_EQ(drawn, half);
    EXPECT_EQ(context.sheet_state.ForeColor, Grey);
    EXPECT_GT(count(sheet, Grey, QRectF(50, 50, 10, 10)), 0);
    EXPECT_EQ(inked(sheet, QRectF(0, 0, 200, 287)), inked(sheet, QRectF(50, 50, 10, 10)));
}

TEST_F(ChartPagesTest, StitchLinesAreFourPixelsOnTheSheetAndTheSetWidthOnPaper) {
    printing::Draw_Cell_Left_Edge(context, true, 50, 50, 20, formats::palette_color(255, 0, 0), 10);
    // The strip is thin and crosses the line, so the count of red pixels is the line's width.
    EXPECT_EQ(count(sheet, Red, QRectF(45, 60, 10, 0.25)), 4);
    EXPECT_EQ(count(printer->open_page(), Red, QRectF(45, 60, 10, 0.25)), 10);
    printing::Draw_Cell_Back_Diagonal(context, false, 100, 100, 20,
                                      formats::palette_color(0, 0, 255), 10);
    EXPECT_EQ(sheet_at(110, 110), Blue);
}

TEST(ChartSplit, BoundsRoundHalvesToEvenAndRowPagesFollowThePaper) {
    // 15 / 2 = 7.5 goes to the even 8, while 25 / 2 = 12.5 goes to the even 12.
    EXPECT_EQ(printing::page_bounds(15, 2), (std::vector<int>{0, 8, 15}));
    EXPECT_EQ(printing::page_bounds(25, 2), (std::vector<int>{0, 12, 25}));
    EXPECT_EQ(printing::page_bounds(90, 3), (std::vector<int>{0, 30, 60, 90}));
    // A4 portrait is 11906 x 16838 twips.
    EXPECT_EQ(printing::chart_row_pages(1, 100, 100, 11906, 16838), 1);
    // 2 * 11906 = 23812 is 1.41 sheets of 16838, so 2.
    EXPECT_EQ(printing::chart_row_pages(2, 100, 100, 11906, 16838), 2);
    // A design twice as wide as high needs half the height: 3 * 11906 / 2 = 17859, just over one
    // sheet of 16838, so 2.
    EXPECT_EQ(printing::chart_row_pages(3, 200, 100, 11906, 16838), 2);
    // In landscape 2 * 16838 = 33676, or 2.83 sheets of 11906, so 3.
    EXPECT_EQ(printing::chart_row_pages(2, 100, 100, 16838, 11906), 3);
    // 10 * 16838 / 0.01 would take about 1414 sheets of 11906 before the limit applies.
    EXPECT_EQ(printing::chart_row_pages(10, 10, 1000, 16838, 11906), 100) << "at most 100";
    EXPECT_EQ(printing::chart_row_pages(2, 0, 100, 11906, 16838), 1);
    EXPECT_EQ(printing::letter_grey(100, 99, 99), 255) << "R + G + B = 298";
    EXPECT_EQ(printing::letter_grey(100, 100, 99), 0) << "R + G + B = 299";
}

TEST_F(ChartPagesTest, AColumnPageNumbersItsThickLinesFromTheDesignsEdge) {
    make_design(90, 60);
    // Page 2 of 2 holds columns 45 to 89, so its first vertical line is number 45.
    printing::Print_Chart_Page(context, true, 2, 1, 2, 1);
    // 45 columns a page: cells of 190 / 45 mm from x = 6, rows from y = 16.83.
    const double cell = 190.0 / 45, x0 = 6, y0 = (287 - (60 * cell + 20)) / 2 + 10;
    const double middle = y0 + 30 * cell + 0.5 * cell;
    EXPECT_EQ(sheet_at(x0, middle), Grey) << "line 45 is fine";
    EXPECT_EQ(sheet_at(x0 + 5 * cell, middle), Black) << "line 50 is thick";
    // Column numbers start 3 mm above the grid and are fitted to 2 mm, so this box holds the
    // number.
    EXPECT_GT(inked(sheet, QRectF(x0 + 5 * cell - 2, y0 - 3, 4, 2)), 0) << "numbered 50";
    EXPECT_EQ(inked(sheet, QRectF(x0 - 1.5, y0 - 3, 3, 2)), 0) << "45 has no number";
    const QImage& page = printer->open_page();
    EXPECT_EQ(at(page, x0, middle), Black) << "every line is black on paper";
    EXPECT_EQ(count(page, Black, QRectF(x0 - 2, middle, 4, 0.25)), 1) << "Linea_Fina 1";
    EXPECT_EQ(count(page, Black, QRectF(x0 + 5 * cell - 2, middle, 4, 0.25)), 4)
        << "Linea_Gruesa 4";
    EXPECT_GT(inked(page, QRectF(x0 + 5 * cell - 2, y0 - 3, 4, 2)), 0);
    // Line 45 (90 div 2) carries the column marker, one cell past it, below the grid: on paper.
    const QRectF marker(x0 + cell - 1, y0 + 60 * cell + 1, 2, 2);
    EXPECT_GT(inked(page, marker), 0);
    EXPECT_EQ(inked(sheet, marker), 0);
    EXPECT_GT(inked(sheet, QRectF(60, 1, 80, 4)), 0) << "the title";
    EXPECT_EQ(sheet_at(100, 6), Black) << "the frame";
    EXPECT_EQ(sheet_at(100, 287 - 9), Black);
}

TEST_F(ChartPagesTest, TheFirstPageNumbersItsCornerZeroTwice) {
    make_design(90, 60);
    printing::Print_Chart_Page(context, false, 1, 1, 2, 1);
    const double cell = 190.0 / 45, x0 = 6, y0 = (287 - (60 * cell + 20)) / 2 + 10;
    EXPECT_GT(inked(sheet, QRectF(x0 - 1, y0 - 3, 2, 2)), 0);
    EXPECT_GT(inked(sheet, QRectF(x0 - 3, y0 - 0.8, 2, 1.6)), 0);
    // The grid lines inside this square are fine and so grey on the sheet; black here could only
    // come from a stitch.
    EXPECT_EQ(count(sheet, Black, QRectF(x0 + 0.5, y0 + 0.5, 9, 9)), 0) << "no stitches";
}

TEST_F(ChartPagesTest, TheSquareStyleChoosesColourSymbolOrBoth) {
    make_design(20, 20);
    design.Grid.set(1, 5, 5, 1); // a full cross in red
    design.Grid.set(6, 7, 5, 2); // a blue line on the left edge of another cell
    // One page: cells of (200 - 10) / 20 = 9.5 mm, the grid centred below the title.
    const double cell = 9.5, x0 = 6, y0 = (287 - (20 * cell + 20)) / 2 + 10;
    // Inset by 1 mm so that the lines around the cell are not counted.
    const QRectF red_cell(x0 + 5 * cell + 1, y0 + 5 * cell + 1, cell - 2, cell - 2);
    struct Case {
        const char* cuadro;
        const char* juego;
        bool red;
        bool black_symbol;
    };
    // Cuadro 7 matches no style, so the full cross leaves nothing in its cell, while the blue line
    // of the other cell still appears.
    for (const Case& c :
         {Case{"0", "0", true, false}, Case{"1", "0", true, false}, Case{"2", "0", false, true},
          Case{"2", "1", false, true}, Case{"1", "1", true, false}, Case{"7", "0", false, false}}) {
        clear_sheet();
        set(settings::Cuadro, QString::fromLatin1(c.cuadro));
        set(settings::Juego, QString::fromLatin1(c.juego));
        printing::Print_Chart_Page(context, false, 1, 1, 1, 1);
        SCOPED_TRACE(std::string("Cuadro ") + c.cuadro + ", Juego " + c.juego);
        EXPECT_EQ(count(sheet, Red, red_cell) > 0, c.red);
        EXPECT_EQ(count(sheet, Black, red_cell) > 0, c.black_symbol);
        EXPECT_GT(count(sheet, Blue), 0) << "stitch lines whatever the style";
    }
    // Cuadro 1: symbols, letters or pictures, are white on the dark red (R + G + B = 255).
    for (const char* juego : {"0", "1"}) {
        clear_sheet();
        set(settings::Cuadro, QStringLiteral("1"));
        set(settings::Juego, QString::fromLatin1(juego));
        printing::Print_Chart_Page(context, false, 1, 1, 1, 1);
        EXPECT_GT(count(sheet, White, red_cell), 0) << "Juego " << juego;
    }
}

TEST_F(ChartPagesTest, PictureSymbolsOnColourSquaresAreWhiteOnDarkThreads) {
    make_design(20, 20);
    formats::Design_Header& h = design.Current_Header;
    // One entry for each colour slot from 1 to 4: the thread's colour, its picture number in the
    // symbol table, and the stitch kind.
    const struct {
        QRgb thread;
        int picture;
        int kind;
    } slots[] = {
        {qRgb(10, 10, 10), 1, 1},    // a solid disc on a very dark thread
        {qRgb(250, 240, 200), 1, 1}, // the same on a light one
        {qRgb(100, 99, 99), 43, 1},  // a disc with a punched dot; R + G + B = 298
        {qRgb(10, 10, 10), 1, 4},    // a lower-right half cell
    };
    printing::Symbol_Table table = printing::Read_Symbol_Table();
    for (int s = 1; s <= 4; ++s) {
        const auto& c = slots[s - 1];
        h.Colours[static_cast<std::size_t>(s)].R = static_cast<std::uint8_t>(qRed(c.thread));
        h.Colours[static_cast<std::size_t>(s)].G = static_cast<std::uint8_t>(qGreen(c.thread));
        h.Colours[static_cast<std::size_t>(s)].B = static_cast<std::uint8_t>(qBlue(c.thread));
        h.Colours[static_cast<std::size_t>(s)].Color =
            formats::palette_color(qRed(c.thread), qGreen(c.thread), qBlue(c.thread));
        table.set_Picture_Number(s, static_cast<std::uint8_t>(c.picture));
        // Slot s goes to column 2 * s of row 3, so the stitches stand in columns 2, 4, 6 and 8
        // with an empty one between.
        design.Grid.set(c.kind, 2 * s, 3, static_cast<std::uint8_t>(s));
    }
    // Written before the page is drawn, because Print_Chart_Page reads the table itself.
    printing::Write_Symbol_Table(table);
    set(settings::Cuadro, QStringLiteral("1"));
    set(settings::Juego, QStringLiteral("0"));
    printing::Print_Chart_Page(context, true, 1, 1, 1, 1);
    const double cell = 9.5, x0 = 6, y0 = (287 - (20 * cell + 20)) / 2 + 10;
    // A point of cell (column, 3) in fractions of the cell.
    const auto point = [&](int column, double fx, double fy) {
        return QPointF(x0 + (column + fx) * cell, y0 + (3 + fy) * cell);
    };
    // 0.04 falls in the 0.075 margin left around a picture, so the thread shows there. (0.75,
    // 0.75) is the middle of the lower-right quarter.
    const struct {
        const char* what;
        QPointF where;
        QRgb expected;
    } probes[] = {
        {"disc on the dark thread", point(2, 0.5, 0.5), White},
        {"the dark thread around it", point(2, 0.04, 0.04), qRgb(10, 10, 10)},
        {"disc on the light thread", point(4, 0.5, 0.5), Black},
        {"ring of the punched disc", point(6, 0.5, 0.25), White},
        {"its punched dot", point(6, 0.5, 0.53), Black},
        {"half-cell disc in its quarter", point(8, 0.75, 0.75), White},
    };
    for (const auto& p : probes) {
        EXPECT_EQ(sheet_at(p.where.x(), p.where.y()), p.expected) << p.what << " on the sheet";
        EXPECT_EQ(at(paper(), p.where.x(), p.where.y()), p.expected) << p.what << " on paper";
    }
}

// Lines along rows and columns are laid as filled rectangles on pictures: every page comes out
// pixel for pixel as with every line stroked.
TEST_F(ChartPagesTest, PagesWithFilledStraightLinesEqualPagesWithStrokedLines) {
    // These sizes do not divide evenly: 95 over 3 pages gives bounds 0, 32, 63, 95, and 73 over 4
    // gives 0, 18, 36, 55, 73, so the pages of the split differ in size.
    make_design(95, 73);
    for (int x = 0; x < 95; ++x) {
        for (int y = 0; y < 73; ++y) {
            const auto slot = static_cast<std::uint8_t>(1 + (x + y) % 2);
            // Of the five remainders, 0 gives a full cross, 1 two opposite half cells in different
            // colours, and 2 a line of kind 6 to 9; 3 and 4 leave the cell empty.
            switch ((x * 7 + y * 3) % 5) {
            case 0:
                design.Grid.set(1, x, y, slot);
                break;
            case 1:
                design.Grid.set(2, x, y, slot);
                design.Grid.set(5, x, y, 3 - slot);
                break;
            case 2:
                design.Grid.set(6 + (x + y) % 4, x, y, slot);
                break;
            default:
                break;
            }
        }
    }
    design.Current_Header.Colour_Count = 2;
    design.PictureKK = QImage(30, 30, QImage::Format_RGB32);
    design.PictureKK.fill(qRgb(200, 220, 0));
    set(settings::Linea_Fina, QStringLiteral("1"));
    const struct {
        const char* what;
        std::function<void()> draw;
    } pages[] = {
        {"a chart page of a split", [&] { printing::Print_Chart_Page(context, true, 2, 3, 3, 4); }},
        {"a chart page in colour and symbols",
         [&] {
             set(settings::Cuadro, QStringLiteral("1"));
             // The style is set just before this and put back to 2 afterwards, so the other pages
             // keep the symbol style.
             printing::Print_Chart_Page(context, true, 1, 1, 1, 1);
             set(settings::Cuadro, QStringLiteral("2"));
         }},
        {"the cover", [&] { printing::Print_Cover_Page(context, false); }},
        {"a key page",
         [&] {
             printing::Print_Key_Header(context, true);
             printing::Print_Key_Page(context, true, 1);
             printing::Print_Footer(context, true, 1, 5);
         }},
    };
    for (const auto& page : pages) {
        QImage drawn[2], printed[2];
        // The flag is also the index of the result: 0 is stroked, 1 is filled.
        for (const bool fill : {false, true}) {
            printing::set_fill_straight_lines(fill);
            clear_sheet();
            page.draw();
            // A QImage copy shares its pixels until one side is written to, so clearing the sheet
            // for the next pass leaves this one intact.
            drawn[fill] = sheet;
            printed[fill] = printer->open_page();
            // Ended once its page is copied, so that the second pass prints on a page of its own.
            printer->end_document();
        }
        EXPECT_TRUE(drawn[0] == drawn[1]) << page.what << " on the sheet";
        EXPECT_TRUE(printed[0] == printed[1]) << page.what << " on paper";
        // Two blank pages would be equal too, so some ink is required.
        EXPECT_GT(count(sheet, Black), 0) << page.what;
    }
    // The switch outlives this test, so it is left at filled for those that follow.
    printing::set_fill_straight_lines(true);
}

TEST_F(ChartPagesTest, TheCoverDrawsTheWholeDesignWithThickLinesOnly) {
    // The cell is 190 / 100 = 1.9 mm, as the height would allow 267 / 60 = 4.45.
    make_design(100, 60);
    design.Grid.set(1, 10, 10, 1);
    design.Grid.set(6, 11, 10, 2); // on the edge shared with the red cell
    printing::Print_Cover_Page(context, true);
    const double cell = 1.9, x0 = 6, y0 = (287 - (60 * cell + 20)) / 2 + 10;
    const double row = y0 + 30.5 * cell;
    EXPECT_EQ(sheet_at(x0 + 10 * cell, row), Black);
    EXPECT_EQ(sheet_at(x0 + 5 * cell, row), White) << "no fine lines";
    // 100 is a multiple of 10, so the right edge has a thick line of its own.
    EXPECT_EQ(sheet_at(x0 + 100 * cell, row), Black);
    EXPECT_GT(count(sheet, Red, QRectF(x0 + 10 * cell, y0 + 10 * cell, cell, cell)), 0);
    EXPECT_GT(count(sheet, Blue, QRectF(x0 + 11 * cell - 0.5, y0 + 10 * cell, 1, cell)), 0)
        << "stitch lines go over every colour";
    EXPECT_GT(inked(sheet, QRectF(60, 1, 80, 4)), 0) << "the title";

    ASSERT_EQ(printer->documents.size(), 1u) << "the cover ends its printed page";
    EXPECT_FALSE(printer->document_open());
    const QImage& page = printer->documents[0];
    EXPECT_EQ(at(page, x0 + 10 * cell, row), Black);
    EXPECT_EQ(at(page, x0 + 5 * cell, row), White);
    const QRectF column_marker(x0 + 50 * cell + cell - 1, y0 + 60 * cell + 1, 2, 2);
    const QRectF row_marker(x0 + 100 * cell + 1, y0 + 30 * cell + cell - 1, 2, 2);
    EXPECT_GT(inked(page, column_marker), 0);
    EXPECT_GT(inked(page, row_marker), 0);
    EXPECT_EQ(inked(sheet, column_marker), 0);

    // A width that is no multiple of the step has no line at its right edge.
    clear_sheet();
    make_design(95, 60);
    printing::Print_Cover_Page(context, false);
    const double c95 = 190.0 / 95;
    // The cell is now 2 mm and the last thick line is 90, at 6 + 90 * 2 = 186; the right edge at
    // 196 stays white.
    EXPECT_EQ(sheet_at(x0 + 90 * c95, y0 + 30.5 * c95), Black);
    EXPECT_EQ(sheet_at(x0 + 95 * c95, y0 + 30.5 * c95), White);
}
