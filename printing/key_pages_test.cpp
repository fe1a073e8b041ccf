// Font fitting, footers, corners, the key-page header and the key page, probed by their pixels.

#include "printing/font_fitting.h"
#include "printing/render_test_support.h"
#include "printing/symbol_table.h"

#include <QLocale>

using printing::Page_Surface;
using printing::testing::Render_Test;
namespace settings = printing::settings;

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// Gives these tests a suite name of their own on top of the shared rendering fixture.
class KeyPagesTest : public Render_Test {};

} // namespace

// The expected sizes are derived from heights measured here first, so the test does not depend on
// the metrics of whichever font is installed.
TEST_F(KeyPagesTest, FittingFindsTheSizeByTheHeightOfA) {
    Page_Surface s = printing::sheet_surface(context);
    s.state().FontName = QStringLiteral("Arial");
    s.state().FontBold = false;
    // Indexed by point size, hence 151 entries; 0 and 1 stay unused.
    std::vector<float> h(151);
    for (int size = 2; size <= 150; ++size) {
        s.state().FontSize = size;
        h[static_cast<std::size_t>(size)] = static_cast<float>(s.TextHeight());
    }
    int exact = 0; // a size whose neighbours measure apart from it
    // Neighbouring sizes can measure the same height. Only a size strictly between its neighbours
    // gives one clear answer for its own height.
    for (int size = 12; size < 60 && !exact; ++size)
        if (h[size - 1] < h[size] && h[size] < h[size + 1]) exact = size;
    ASSERT_NE(exact, 0);

    // Even size 2 is too tall for this target. The plain fit returns one below the size that
    // failed, 1, while the variant that takes a font name returns 2.
    EXPECT_EQ(printing::Fit_Font_Preview(s, h[2] / 2), 1);
    EXPECT_EQ(s.state().FontSize, 2) << "the last size tried stays set";
    EXPECT_EQ(printing::Fit_Font_Name_Preview(s, h[2] / 2, QStringLiteral("Arial")), 2);
    // Here even size 150 is not too tall, so the search runs out: the plain fit reports 0, the
    // named one again 2.
    EXPECT_EQ(printing::Fit_Font_Preview(s, h[150] + 1), 0);
    EXPECT_EQ(s.state().FontSize, 150);
    EXPECT_EQ(printing::Fit_Font_Name_Preview(s, h[150] + 1, QStringLiteral("Arial")), 2);
    EXPECT_EQ(printing::Fit_Font_Preview(s, h[exact]), exact);
    EXPECT_EQ(printing::Fit_Font_Name_Preview(s, h[exact], QStringLiteral("Arial")), exact);
    // A target between two sizes separates the variants: the plain fit goes down to the size that
    // still fits, the named one up to the next.
    const double between = (h[exact] + h[exact + 1]) / 2.0;
    EXPECT_EQ(printing::Fit_Font_Preview(s, between), exact);
    EXPECT_EQ(s.state().FontSize, exact + 1);
    EXPECT_EQ(printing::Fit_Font_Name_Preview(s, between, QStringLiteral("MS Serif")), exact + 1);
    // The named variant leaves its font set on the surface, so a caller has to put its own back.
    EXPECT_EQ(s.state().FontName, QStringLiteral("MS Serif"));

    // The printer fits on its own fonts, up to 100 points.
    std::optional<Page_Surface> p = printing::printer_surface(context);
    ASSERT_TRUE(p);
    p->state().FontName = QStringLiteral("Arial");
    EXPECT_EQ(printing::Fit_Font_Printer(*p, 1000), 0);
    EXPECT_EQ(p->state().FontSize, 100);
    // The result is set explicitly before measuring, because the fit leaves the last size tried,
    // not the one returned. The pair of checks shows it is the largest that fits: one point more
    // exceeds 3.
    const double three = printing::Fit_Font_Printer(*p, 3);
    p->state().FontSize = three;
    EXPECT_LE(p->TextHeight(), 3);
    p->state().FontSize = three + 1;
    EXPECT_GT(p->TextHeight(), 3);
}

// The name is trimmed in the caller's own string. Two printers share it, which pins down the entry
// taken, and a name differing only in case leaves the current printer as it was.
TEST_F(KeyPagesTest, SelectPrinterTrimsTheNameAndMatchesItExactly) {
    printers.add(QStringLiteral("Casa"));
    printers.add(QStringLiteral("Casa"));
    QString name = QStringLiteral("  Casa ");
    printing::Select_Printer(name);
    EXPECT_EQ(name, QStringLiteral("Casa"));
    EXPECT_EQ(platform::printing::current(), &printers.at(1));
    name = QStringLiteral("casa");
    printing::Select_Printer(name);
    EXPECT_EQ(platform::printing::current(), &printers.at(1));
}

TEST_F(KeyPagesTest, TheFooterCentresTheNumbersOverItsOrnament) {
    EXPECT_EQ(printing::footer_text(3, 12), QStringLiteral("3 / 12"));
    set(settings::Separador, QStringLiteral("  de "));
    // The stored separator is trimmed and then gets one blank on each side, so an empty one leaves
    // two blanks between the numbers.
    EXPECT_EQ(printing::footer_text(3, 12), QStringLiteral("3 de 12"));
    set(settings::Separador, QString());
    EXPECT_EQ(printing::footer_text(3, 12), QStringLiteral("3  12"));

    // The ornament band is 8 mm at the foot; the numbers sit in its middle.
    for (const char* tipo : {"0", "1", "2", "3"}) {
        // Without clearing, ink left by the previous type would satisfy or spoil the checks for
        // the next.
        clear_sheet();
        set(settings::Tipo_Pie, QString::fromLatin1(tipo));
        printing::Print_Footer(context, false, 3, 12);
        EXPECT_GT(inked(sheet, QRectF(95, 287 - 6, 10, 4)), 0) << tipo;
        const bool ornament = QByteArray(tipo) == "1" || QByteArray(tipo) == "2";
        // This strip lies at the top edge of the band, above the digits, so ink in it can only
        // come from the ornament; types 0 and 3 must leave it blank.
        EXPECT_EQ(inked(sheet, QRectF(92, 279.2, 16, 1)) > 0, ornament) << tipo;
        EXPECT_EQ(inked(sheet, QRectF(0, 0, 200, 278)), 0) << tipo;
    }
    EXPECT_FALSE(printer->document_open()) << "without the flag nothing reaches the printer";
    printing::Print_Footer(context, true, 3, 12);
    EXPECT_GT(inked(printer->open_page(), QRectF(95, 287 - 6, 10, 4)), 0);
}

TEST_F(KeyPagesTest, CornersAreAFrameOrFourOrnaments) {
    // Zero, a number too high, a negative one and a text that is no number all end as set 0, the
    // frame.
    for (const char* value : {"0", "7", "-1", "x"}) {
        clear_sheet();
        set(settings::Esquinas, QString::fromLatin1(value));
        EXPECT_EQ(printing::corner_set(), 0);
        printing::Draw_Corners_Preview(context);
        EXPECT_EQ(sheet_at(100, 41), Black) << value;
        EXPECT_EQ(sheet_at(1, 150), Black) << value;
        EXPECT_EQ(sheet_at(100, 287 - 9), Black) << value;
        EXPECT_EQ(sheet_at(199, 150), Black) << value;
        EXPECT_EQ(sheet_at(100, 150), White);
    }
    set(settings::Esquinas, QStringLiteral("5.7"));
    // The fraction is cut off, not rounded; rounding would give 6.
    EXPECT_EQ(printing::corner_set(), 5);
    clear_sheet();
    printing::Draw_Corners_Preview(context);
    EXPECT_EQ(sheet_at(1, 150), White) << "no frame lines with ornaments";
    for (QRectF corner : {QRectF(1, 41, 20, 20), QRectF(179, 41, 20, 20), QRectF(179, 258, 20, 20),
                          QRectF(1, 258, 20, 20)})
        EXPECT_GT(inked(sheet, corner), 0);
    EXPECT_EQ(inked(sheet, QRectF(30, 70, 140, 180)), 0);
    // The top-right corner mirrors the top-left one.
    const int left = inked(sheet, QRectF(1, 41, 20, 20));
    // The tolerance is a twentieth of the left corner's ink: with 400 inked pixels, 20 may differ.
    EXPECT_NEAR(inked(sheet, QRectF(179, 41, 20, 20)), left, left / 20);

    printing::Draw_Corners_Printer(context);
    EXPECT_GT(inked(printer->open_page(), QRectF(1, 258, 20, 20)), 0);
}

TEST_F(KeyPagesTest, TheHeaderNamesNineFactsUnderTheFileTitle) {
    formats::Design_Header& h = design.Current_Header;
    h.Width = 120;
    h.Height = 80;
    h.Colour_Count = 2;
    h.Author = QStringLiteral("  Ana ");
    h.Fabric_Name = QStringLiteral("AIDA 14");
    h.Width_Cm = 21.75;
    h.Height_Cm = 14;
    h.Colours[0].Puntos = 1000; // slot 0 never counts
    h.Colours[1].Puntos = 300;
    h.Colours[2].Puntos = 45;
    const auto facts = printing::key_header_facts(h, context.Key_Header_Texts);
    EXPECT_EQ(facts[0], QStringLiteral("L0: Ana"));
    EXPECT_EQ(facts[1], QStringLiteral("L1: ")) << "a blank text leaves the label and one blank";
    EXPECT_EQ(facts[3], QStringLiteral("L3: 120 * 80"));
    EXPECT_EQ(facts[4], QStringLiteral("L4: 2"));
    // 300 + 45; counting slot 0 as well would give 1345.
    EXPECT_EQ(facts[5], QStringLiteral("L5: 345"));
    EXPECT_EQ(facts[6], QStringLiteral("L6: AIDA 14"));
    // The size's decimals follow the user's decimal separator.
    const QLocale users = QLocale();
    // The default locale belongs to the whole process, so it is saved above and put back after
    // both checks; otherwise later tests would format numbers the Spanish way.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(printing::key_header_facts(h, context.Key_Header_Texts)[8],
              QStringLiteral("L8: 21.75 * 14 L9:"));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(printing::key_header_facts(h, context.Key_Header_Texts)[8],
              QStringLiteral("L8: 21,75 * 14 L9:"));
    QLocale::setDefault(users);

    design.Design_File_Title = QStringLiteral("rosa.cvd");
    // Only 10 pixels square, so finding its green at (20, 20) also shows that it is scaled up.
    design.PictureKK = QImage(10, 10, QImage::Format_RGB32);
    design.PictureKK.fill(qRgb(0, 160, 0));
    printing::Print_Key_Header(context, false);
    EXPECT_EQ(sheet_at(20, 20), qRgb(0, 160, 0)) << "the thumbnail fills its square";
    EXPECT_EQ(sheet_at(1, 20), Black);
    EXPECT_EQ(sheet_at(40, 20), Black);
    EXPECT_EQ(sheet_at(120, 1), Black);
    EXPECT_EQ(sheet_at(199, 20), Black);
    EXPECT_EQ(sheet_at(120, 40), Black);
    EXPECT_GT(inked(sheet, QRectF(110, 2, 20, 4)), 0) << "the title is centred over the facts";
    EXPECT_GT(inked(sheet, QRectF(42, 15, 20, 3)), 0);
    EXPECT_EQ(inked(sheet, QRectF(0, 45, 200, 240)), 0);
    // Must stand before the call with the flag set, which opens the document.
    EXPECT_FALSE(printer->document_open());
    printing::Print_Key_Header(context, true);
    EXPECT_EQ(at(printer->open_page(), 20, 20), qRgb(0, 160, 0));
    EXPECT_EQ(at(printer->open_page(), 120, 40), Black);
}

TEST(KeyPageLayout, RowsAreSharedOutEquallyAndCentredInTheBand) {
    // 30 colours on 2 pages give 15 each and 15 + 2 = 17 rows. 217 / 17 is above 5, so h is capped
    // at 5 and R is three quarters of it. y0 = 40 + (220 - 75) / 2 = 112.5, which leaves 72.5 free
    // above and below the rows.
    auto l = printing::key_page_layout(30, 2, 2, 270);
    EXPECT_EQ(l.per_page, 15);
    EXPECT_EQ(l.rows, 17);
    EXPECT_EQ(l.h, 5);
    EXPECT_EQ(l.R, 3.75);
    EXPECT_EQ(l.first, 16);
    EXPECT_EQ(l.last, 30);
    EXPECT_EQ(l.y0, 112.5);
    EXPECT_EQ(l.y0 + 15 * l.h, 187.5);

    // Enough rows to go below the cap: (293 - 53) / 120 = 2. The headings at 41.5 and the end of
    // the last row at 279.5 both stay inside the band from 40 to 283.
    l = printing::key_page_layout(118, 1, 1, 293);
    EXPECT_EQ(l.rows, 120);
    EXPECT_DOUBLE_EQ(l.h, 2);
    EXPECT_DOUBLE_EQ(l.R, 1.5);
    EXPECT_DOUBLE_EQ(l.y0, 43.5);
    EXPECT_DOUBLE_EQ(l.y0 - l.h, 41.5);
    EXPECT_DOUBLE_EQ(l.y0 + 118 * l.h, 279.5);

    // Page 3 holds only colours 9 and 10, yet y0 is worked out for four rows: 40 + (220 - 20) / 2
    // = 140.
    l = printing::key_page_layout(10, 3, 3, 270);
    EXPECT_EQ(l.per_page, 4);
    EXPECT_EQ(l.first, 9);
    EXPECT_EQ(l.last, 10);
    EXPECT_EQ(l.y0, 140);

    l = printing::key_page_layout(3, 5, 4, 270);
    EXPECT_GT(l.first, l.last);
    // No colours still count as two rows, so the division has a divisor and h is the cap.
    l = printing::key_page_layout(0, 1, 1, 287);
    EXPECT_EQ(l.h, 5);
    EXPECT_EQ(l.y0, 40 + (287 - 50) / 2.0);

    int count = 7;
    EXPECT_EQ(printing::Key_Row_Height(count, 2, 270), 5);
    EXPECT_EQ(count, 6);
}

TEST_F(KeyPagesTest, TheKeyListsItsColoursWithSwatchesAndSymbolsOnBothSurfaces) {
    formats::Design_Header& h = design.Current_Header;
    h.Colour_Count = 30;
    for (int i = 1; i <= 30; ++i) {
        formats::Palette_Record& c = h.Colours[static_cast<std::size_t>(i)];
        c.Codigo = QString::number(300 + i);
        c.Marca = QStringLiteral("DMC");
        c.Nombre = QStringLiteral("Color %1").arg(i);
        c.Puntos = i * 10;
        // The blue part carries the colour number, so each swatch can be told apart by its pixels.
        // Only colour 16 has red 255.
        c.Color = formats::palette_color(static_cast<std::uint8_t>(i == 16 ? 255 : 200), 0,
                                         static_cast<std::uint8_t>(i));
    }
    printing::Symbol_Table table;
    printing::reset_pictures(table);
    printing::reset_letters(table);
    // Print_Key_Page reads the symbol table itself, so the table has to be written before the
    // call.
    ASSERT_TRUE(printing::Write_Symbol_Table(table));
    set(settings::Num_Pags_Simb, QStringLiteral("2"));

    printing::Print_Key_Page(context, true, 2);
    // Page 2 lists colours 16 to 30; the first row's swatch is pure red, 3.75 mm wide.
    const auto l = printing::key_page_layout(30, 2, 2, 287);
    for (const QImage* page : {static_cast<const QImage*>(&sheet), &printer->open_page()}) {
        int top = -1;
        // The scan goes row by row from the top, so the first hit lies on the upper edge of colour
        // 16's swatch.
        for (int y = 0; y < page->height() && top < 0; ++y)
            for (int x = 0; x < page->width(); ++x)
                if (page->pixel(x, y) == qRgb(255, 0, 16)) {
                    top = y;
                    break;
                }
        ASSERT_GE(top, 0);
        // Pixels are divided by 4 to get millimetres; the tolerance of 0.6 is a little over two
        // pixels.
        EXPECT_NEAR(top / 4.0, l.y0, 0.6) << "one row grid on both surfaces";
        EXPECT_EQ(count(*page, qRgb(200, 0, 1)), 0) << "colour 1 is on page 1";
        // A swatch of 3.75 mm is about 15 pixels square, some 225 in all, so more than 100 means
        // that most of its inside is visible.
        EXPECT_GT(count(*page, qRgb(200, 0, 30)), 100);
        EXPECT_GT(count(*page, Black, QRectF(0, l.y0 - l.h, 200, 1)), 0) << "the headings";
    }
    EXPECT_EQ(count(sheet, Black, QRectF(0, 0, 200, 40.5)), 0) << "the band above is the header's";
}
