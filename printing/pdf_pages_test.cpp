// Whole pages printed to the PDF printer at its own resolution, read back from the file: the file
// holds one page of the paper's size and orientation, and its rendering (by poppler's pdftoppm,
// whose smoothing of edges differs from Qt's) shows the page's cells, symbols and thick lines
// where the page put them.

#include "formats/design_header.h"
#include "platform/files.h"
#include "platform/printing.h"
#include "platform/testing/test_environment.h"
#include "printing/print_settings.h"
#include "printing/renderer.h"
#include "printing/symbol_table.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <gtest/gtest.h>

namespace settings = printing::settings;
namespace pdf_printing = platform::printing;

namespace {

constexpr int Render_Dpi = 300;
constexpr double Dots_Per_Mm = Render_Dpi / 25.4;
// The PDF printer's margins: the pages' coordinates start at the printable area.
constexpr double Margin_Mm = 5;

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::string rgb_text(QRgb c) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).toStdString();
}

// A PDF file as poppler renders it: one picture per page.
struct Rendered {
    std::vector<QImage> pages;
    // The colour at a point of the printable area, in millimetres.
    QRgb at(double x, double y) const {
        return pages.front().pixel(static_cast<int>((x + Margin_Mm) * Dots_Per_Mm),
                                   static_cast<int>((y + Margin_Mm) * Dots_Per_Mm));
    }
};

class PdfPagesTest : public ::testing::Test {
protected:
    PdfPagesTest() {
        pdf_printing::set_installed(nullptr);
        EXPECT_TRUE(pdf_printing::select(pdf_printing::Pdf_Printer_Name));
        pdf = pdf_printing::current();
        platform::files::make_folder(env.path(QStringLiteral("pdf")));
        pdf_printing::set_pdf_folder(env.path(QStringLiteral("pdf")));
        platform::files::make_folder(env.path(QStringLiteral("entorno")));
        context.printer = pdf;
        context.design = &design;
        for (std::size_t i = 0; i < context.Key_Header_Texts.size(); ++i)
            context.Key_Header_Texts[i] = QStringLiteral("L%1:").arg(i);
        design.Design_File_Title = QStringLiteral("rosa.cvd");
    }
    ~PdfPagesTest() override {
        pdf->set_orientation(pdf_printing::Portrait);
        pdf_printing::set_pdf_folder(QString());
    }

    // The printer in `orientation`, the page size read from it and a preview sheet of that page
    // at 4 pixels to the millimetre.
    void prepare(int orientation) {
        pdf->set_orientation(orientation);
        const QSizeF mm = pdf->printable_mm();
        context.Page_Width = mm.width();
        context.Page_Height = mm.height();
        sheet = QImage(qRound(mm.width() * 4), qRound(mm.height() * 4), QImage::Format_RGB32);
        sheet.setDotsPerMeterX(printing::Sheet_Dots_Per_Metre);
        sheet.setDotsPerMeterY(printing::Sheet_Dots_Per_Metre);
        sheet.fill(Qt::white);
        context.sheet = &sheet;
    }

    void set_colour(int slot, QRgb colour, int picture) {
        formats::Palette_Record& c = design.Current_Header.Colours[static_cast<std::size_t>(slot)];
        c.R = static_cast<std::uint8_t>(qRed(colour));
        c.G = static_cast<std::uint8_t>(qGreen(colour));
        c.B = static_cast<std::uint8_t>(qBlue(colour));
        c.Color = formats::palette_color(c.R, c.G, c.B);
        c.Codigo = QString::number(300 + slot);
        c.Nombre = QStringLiteral("Color %1").arg(slot);
        c.Marca = QStringLiteral("DMC");
        c.Puntos = 10 * slot;
        table.set_Picture_Number(slot, static_cast<std::uint8_t>(picture));
    }

    // Ends the printed document named `name` and renders its file.
    Rendered print_and_render(const QString& name) {
        pdf->set_document_name(name);
        const QString file = pdf->document_file();
        EXPECT_TRUE(pdf->end_document());
        Rendered rendered;
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty()) {
            ADD_FAILURE() << "pdftoppm is missing: the tests need poppler-utils";
            return rendered;
        }
        const QString prefix = env.path(QStringLiteral("rendered/") + name);
        platform::files::make_folder(env.path(QStringLiteral("rendered")));
        QProcess process;
        process.start(pdftoppm, {QStringLiteral("-r"), QString::number(Render_Dpi),
                                 QStringLiteral("-png"), file, prefix});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        const QStringList pages =
            QDir(env.path(QStringLiteral("rendered")))
                .entryList({name + QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        for (const QString& page : pages)
            rendered.pages.push_back(QImage(env.path(QStringLiteral("rendered/") + page))
                                         .convertToFormat(QImage::Format_RGB32));
        return rendered;
    }

    // A4 at the rendering's resolution, 210 x 297 mm, portrait or landscape.
    static QSize a4(int orientation) {
        const QSize portrait(qRound(210 * Dots_Per_Mm), qRound(297 * Dots_Per_Mm));
        return orientation == pdf_printing::Landscape ? portrait.transposed() : portrait;
    }
    static void expect_size(const QImage& page, QSize expected) {
        EXPECT_NEAR(page.width(), expected.width(), 1);
        EXPECT_NEAR(page.height(), expected.height(), 1);
    }

    platform::testing::Test_Environment env;
    pdf_printing::Printer* pdf = nullptr;
    printing::Print_Design design;
    printing::Render_Context context;
    printing::Symbol_Table table;
    QImage sheet;
};

} // namespace

TEST_F(PdfPagesTest, AKeyPageIsOnePageOfA4WithItsSwatchesSymbolsAndThumbnail) {
    const QRgb colours[] = {qRgb(200, 30, 30), qRgb(30, 160, 60), qRgb(40, 60, 200)};
    for (int slot = 1; slot <= 3; ++slot)
        set_colour(slot, colours[slot - 1], slot); // a disc, a square, a diamond
    printing::Write_Symbol_Table(table);
    design.Current_Header.Colour_Count = 3;
    design.Current_Header.Width = 40;
    design.Current_Header.Height = 30;
    design.PictureKK = QImage(60, 60, QImage::Format_RGB32);
    design.PictureKK.fill(qRgb(250, 200, 0));

    for (const int orientation : {pdf_printing::Portrait, pdf_printing::Landscape}) {
        SCOPED_TRACE(orientation == pdf_printing::Portrait ? "portrait" : "landscape");
        prepare(orientation);
        printing::Print_Key_Header(context, true);
        printing::Print_Key_Page(context, true, 1);
        printing::Print_Footer(context, true, 1, 3);
        const Rendered pdf_page = print_and_render(QStringLiteral("key%1").arg(orientation));
        ASSERT_EQ(pdf_page.pages.size(), 1u);
        const QImage& page = pdf_page.pages.front();
        expect_size(page, a4(orientation));

        // The thumbnail fills its 39 mm square from (1, 1).
        for (const QPointF p : {QPointF(3, 3), QPointF(20.5, 20.5), QPointF(38, 38)})
            EXPECT_TRUE(near(pdf_page.at(p.x(), p.y()), qRgb(250, 200, 0), 8))
                << rgb_text(pdf_page.at(p.x(), p.y()));

        // Each row: the swatch, R mm square, and right of it, one row height on, its symbol.
        const printing::Key_Page_Layout layout =
            printing::key_page_layout(3, 1, 1, context.Page_Height);
        const double R = layout.R;
        for (int slot = 1; slot <= 3; ++slot) {
            SCOPED_TRACE(slot);
            const double middle = layout.y0 + (slot - 1) * layout.h + R / 2;
            const int y = static_cast<int>((middle + Margin_Mm) * Dots_Per_Mm);
            int left = -1, right = -1;
            for (int x = 0; x < page.width(); ++x) {
                if (!near(page.pixel(x, y), colours[slot - 1], 12)) continue;
                if (left < 0) left = x;
                right = x;
            }
            ASSERT_GE(left, 0) << "the swatch's colour is on the row";
            EXPECT_NEAR((right - left + 1) / Dots_Per_Mm, R, 0.2) << "one swatch, R wide";
            const int centre = (left + right) / 2;
            EXPECT_TRUE(near(page.pixel(centre, y - static_cast<int>(R * Dots_Per_Mm * 0.4)),
                             colours[slot - 1], 12))
                << "R high";
            // The symbol: solid black across its middle, starting one row height and a blank
            // right of the swatch (whose outline the search passes over).
            const double swatch_left = left / Dots_Per_Mm;
            int first_dark = left + static_cast<int>(layout.h * Dots_Per_Mm);
            while (first_dark < page.width() && !near(page.pixel(first_dark, y), Black, 40))
                ++first_dark;
            int dark = 0;
            while (first_dark + dark < page.width() &&
                   near(page.pixel(first_dark + dark, y), Black, 40))
                ++dark;
            const double symbol_left = first_dark / Dots_Per_Mm;
            EXPECT_GT(symbol_left - swatch_left, layout.h);
            EXPECT_LT(symbol_left - swatch_left, layout.h + 2.5);
            EXPECT_GT(dark / Dots_Per_Mm, 0.6 * R);
            EXPECT_LT(dark / Dots_Per_Mm, R);
        }
        // Nothing on the page beyond the printable area.
        EXPECT_EQ(page.pixel(page.width() - 2, page.height() - 2), White);
    }
}

TEST_F(PdfPagesTest, AChartPageIsOnePageInTheChartsOrientationWithItsCellsLinesAndMarkers) {
    set_colour(1, qRgb(10, 10, 10), 1);    // a dark thread: a white disc
    set_colour(2, qRgb(250, 240, 200), 2); // a light one: a black square
    set_colour(3, qRgb(30, 60, 220), 3);   // a back stitch
    printing::Write_Symbol_Table(table);
    design.Current_Header.Width = 20;
    design.Current_Header.Height = 12;
    design.Current_Header.Colour_Count = 3;
    design.Grid.create(20, 12);
    design.Grid.set(1, 3, 4, 1);
    design.Grid.set(1, 6, 4, 2);
    design.Grid.set(8, 14, 7, 3);
    settings::save(settings::Cuadro, QStringLiteral("1"));
    settings::save(settings::Juego, QStringLiteral("0"));
    settings::save(settings::Linea_Gruesa, QStringLiteral("12")); // half a millimetre
    prepare(pdf_printing::Landscape);
    printing::Print_Chart_Page(context, true, 1, 1, 1, 1);
    printing::Print_Footer(context, true, 2, 2);
    const Rendered pdf_page = print_and_render(QStringLiteral("chart"));
    ASSERT_EQ(pdf_page.pages.size(), 1u);
    expect_size(pdf_page.pages.front(), a4(pdf_printing::Landscape));

    // The page's geometry: (287 - 10) / 20 against (200 - 20) / 12 mm a cell.
    const double W = context.Page_Width, H = context.Page_Height;
    const double cell = std::min((W - 10) / 20, (H - 20) / 12);
    const double x0 = (W - (20 * cell + 10)) / 2 + 6;
    const double y0 = (H - (12 * cell + 20)) / 2 + 10;
    const auto point = [&](double column, double row) {
        return QPointF(x0 + column * cell, y0 + row * cell);
    };
    const struct {
        const char* what;
        QPointF where;
        QRgb expected;
    } probes[] = {
        {"the white disc on the dark thread", point(3.5, 4.5), White},
        {"the dark thread around it", point(3.1, 4.1), qRgb(10, 10, 10)},
        {"the black square on the light thread", point(6.5, 4.5), Black},
        {"the light thread around it", point(6.08, 4.08), qRgb(250, 240, 200)},
        {"the back stitch across its cell", point(14.5, 7.5), qRgb(30, 60, 220)},
        {"the back stitch near its end", point(14.8, 7.8), qRgb(30, 60, 220)},
        {"an empty cell", point(14.8, 7.2), White},
        {"thick line 10", point(10, 2.5), Black},
        {"thick line 10 across", point(2.5, 10), Black},
        {"the frame's inside", QPointF(W / 2, 3.5), White},
    };
    for (const auto& p : probes) {
        const QRgb c = pdf_page.at(p.where.x(), p.where.y());
        EXPECT_TRUE(near(c, p.expected, 24)) << p.what << ": " << rgb_text(c);
    }
    // The markers under column 10 and right of row 6, one cell past their lines: a black
    // triangle in a ring, on paper only.
    const QPointF column_marker = point(11, 12) + QPointF(-1 + 1, 1 + 1.05);
    const QPointF row_marker = point(20, 7) + QPointF(1 + 1.05, -1 + 1);
    EXPECT_TRUE(near(pdf_page.at(column_marker.x(), column_marker.y()), Black, 60));
    EXPECT_TRUE(near(pdf_page.at(row_marker.x(), row_marker.y()), Black, 60));
}
