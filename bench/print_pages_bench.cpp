// A whole 1000 x 1000 design printed to the "PDF" printer as users print it: the cover, two key
// pages of its 126 colours and the chart split into 10 column pages (8 row pages on portrait A4),
// in colour and symbols. The design mixes stitches as stitchers' designs do: full crosses, cells of
// two half-cell triangles, and back stitches over crosses.
//
// Each page is drawn on the preview sheet (800 x 1148 pixels, the size the main window gives a
// portrait page) and on the printer, and ended, which writes its PDF file: the work of a page of a
// print run.
//
// Ratios are of the thread's working time, of runs interleaved in each iteration.
//
// Baselines:
// - Sheet_Chart_Page draws, in each iteration, the chart page with every line stroked, as pages
//   were drawn before grid lines were laid as filled rectangles, and then the page as drawn now.
//   Same page, same calls, the same pixels (the tests compare them); only the way the straight
//   one-pixel lines are laid differs. Counter filled_over_stroked: now over before.
// - Sheet_Grid_Share and PDF_Grid_Share time, in each iteration, the chart page of the design and
//   the same page of the same-sized design without stitches (title, frame, numbers and grid lines
//   only, the same calls for them). The counter grid_share is the bare page's time over the full
//   page's: the grid's share of a chart page, counted high since the title, frame and numbers go
//   with it. Sheet_Grid_Share/0 strokes every line, as before; /1 is as drawn now.
// - PDF_Grid_Lines/0 strokes the 227 grid lines of a chart page on the PDF printer as the pages do,
//   /1 fills the same lines as rectangles of the same widths: the measure behind keeping stroked
//   lines on paper, where filling would save a fraction of a millisecond and change line ends.
// - PDF_Cover, PDF_Key_Page, PDF_Chart_Page and PDF_Whole_Design are the pages and the print
//   themselves, per page and whole, for their own sake.

#include "platform/files.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "platform/settings_store.h"
#include "printing/print_settings.h"
#include "printing/renderer.h"
#include "printing/symbol_table.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <ctime>

namespace {

namespace settings = printing::settings;
namespace pdf_printing = platform::printing;

constexpr int Side = 1000;
constexpr int Column_Pages = 10;
constexpr int Key_Pages = 2;

struct Bench_Print {
    Bench_Print() {
        platform::program::set_folder(dir.path());
        platform::settings::set_location(dir.path());
        platform::files::make_folder(platform::program::folder() + QStringLiteral("entorno"));
        platform::files::make_folder(platform::program::folder() + QStringLiteral("pdf"));
        pdf_printing::set_pdf_folder(platform::program::folder() + QStringLiteral("pdf"));
        printing::Symbol_Table table;
        printing::reset_pictures(table);
        printing::reset_letters(table);
        printing::Write_Symbol_Table(table);
        settings::save(settings::Cuadro, QStringLiteral("1"));
        settings::save(settings::Juego, QStringLiteral("0"));
        settings::save(settings::Num_Pags_Simb, QString::number(Key_Pages));
        settings::save(settings::Pags_Cuadros, QString::number(Column_Pages));

        formats::Design_Header& h = design.Current_Header;
        h.Width = h.Height = Side;
        h.Colour_Count = 126;
        for (int i = 1; i <= 126; ++i) {
            formats::Palette_Record& c = h.Colours[static_cast<std::size_t>(i)];
            c.R = static_cast<std::uint8_t>(i * 2);
            c.G = static_cast<std::uint8_t>(255 - i);
            c.B = static_cast<std::uint8_t>((i * 37) % 256);
            c.Color = formats::palette_color(c.R, c.G, c.B);
            c.Codigo = QString::number(3000 + i);
            c.Nombre = QStringLiteral("Colour %1").arg(i);
            c.Marca = QStringLiteral("DMC");
            c.Puntos = 1000 * i;
        }
        design.Grid.create(Side, Side);
        for (int x = 0; x < Side; ++x) {
            for (int y = 0; y < Side; ++y) {
                const auto slot = static_cast<std::uint8_t>(1 + (x * 7 + y * 3) % 126);
                const auto other = static_cast<std::uint8_t>(1 + (x + y * 5) % 126);
                switch ((x * 13 + y * 7) % 10) {
                case 7: // two triangles
                    design.Grid.set(2, x, y, slot);
                    design.Grid.set(5, x, y, other);
                    break;
                case 8: // a back stitch over a cross
                    design.Grid.set(1, x, y, slot);
                    design.Grid.set(6 + (x + y) % 4, x, y, other);
                    break;
                case 9: // empty
                    break;
                default:
                    design.Grid.set(1, x, y, slot);
                    break;
                }
            }
        }
        design.Design_File_Title = QStringLiteral("bench.cvd");
        design.PictureKK = QImage(300, 300, QImage::Format_RGB32);
        design.PictureKK.fill(qRgb(200, 180, 140));
        bare.Current_Header = h;
        bare.Grid.create(Side, Side);
        bare.Design_File_Title = design.Design_File_Title;

        pdf_printing::set_installed(nullptr);
        pdf_printing::select(pdf_printing::Pdf_Printer_Name);
        pdf = pdf_printing::current();
        pdf->set_orientation(pdf_printing::Portrait);
        const QSizeF page = pdf->printable_mm();
        const QSizeF paper = pdf->paper_twips();
        row_pages =
            printing::chart_row_pages(Column_Pages, Side, Side, paper.width(), paper.height());

        sheet = QImage(800, 1148, QImage::Format_RGB32);
        sheet.setDotsPerMeterX(printing::Sheet_Dots_Per_Metre);
        sheet.setDotsPerMeterY(printing::Sheet_Dots_Per_Metre);
        context.sheet = &sheet;
        context.printer = pdf;
        context.Page_Width = page.width();
        context.Page_Height = page.height();
        context.design = &design;
        for (std::size_t i = 0; i < context.Key_Header_Texts.size(); ++i)
            context.Key_Header_Texts[i] = QStringLiteral("Label:");
        // Fonts and the symbols' pictures are made once per size: not in the first measure.
        chart_page(1, false);
    }

    int pages() const { return Key_Pages + Column_Pages * row_pages; }

    void chart_page(int j, bool print) {
        sheet.fill(Qt::white);
        if (print) pdf->set_document_name(QString::number(Key_Pages + j) + QStringLiteral("bench"));
        printing::Print_Chart_Page(context, print, (j - 1) % Column_Pages + 1,
                                   (j - 1) / Column_Pages + 1, Column_Pages, row_pages);
        printing::Print_Footer(context, print, Key_Pages + j, pages());
        if (print) pdf->end_document();
    }
    void key_page(int i) {
        sheet.fill(Qt::white);
        pdf->set_document_name(QString::number(i) + QStringLiteral("bench"));
        printing::Print_Key_Header(context, true);
        printing::Print_Key_Page(context, true, i);
        printing::Print_Footer(context, true, i, pages());
        pdf->end_document();
    }
    void cover() {
        sheet.fill(Qt::white);
        pdf->set_document_name(QStringLiteral("0bench"));
        printing::Print_Cover_Page(context, true);
    }

    QTemporaryDir dir;
    printing::Print_Design design;
    printing::Print_Design bare;
    pdf_printing::Printer* pdf = nullptr;
    int row_pages = 1;
    QImage sheet;
    printing::Render_Context context;
};

Bench_Print& print() {
    static Bench_Print p;
    return p;
}

// The time this thread has worked: the ratios below weigh work, not what other programs on a
// shared machine take from it.
double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs `first`, then `second`, in every iteration; counts their mean times in milliseconds under
// the names given and the second's time over the first's under `ratio`.
template <typename First, typename Second>
void interleaved(benchmark::State& state, First first, Second second, const char* first_name,
                 const char* second_name, const char* ratio) {
    double a = 0, b = 0;
    for (auto _ : state) {
        const double start = thread_seconds();
        first();
        const double middle = thread_seconds();
        second();
        b += thread_seconds() - middle;
        a += middle - start;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters[first_name] = 1000 * a / iterations;
    state.counters[second_name] = 1000 * b / iterations;
    state.counters[ratio] = b / a;
}

void Sheet_Chart_Page(benchmark::State& state) {
    Bench_Print& p = print();
    interleaved(
        state,
        [&] {
            printing::set_fill_straight_lines(false);
            p.chart_page(1, false);
        },
        [&] {
            printing::set_fill_straight_lines(true);
            p.chart_page(1, false);
        },
        "stroked_ms", "filled_ms", "filled_over_stroked");
}
BENCHMARK(Sheet_Chart_Page)->Unit(benchmark::kMillisecond);

// The full page, then the bare page, in every iteration.
void Grid_Share(benchmark::State& state, bool print_too) {
    Bench_Print& p = print();
    interleaved(
        state,
        [&] {
            p.context.design = &p.design;
            p.chart_page(1, print_too);
        },
        [&] {
            p.context.design = &p.bare;
            p.chart_page(1, print_too);
        },
        "full_ms", "grid_ms", "grid_share");
    p.context.design = &p.design;
}

// Arguments: 0 every line stroked (as before), 1 as drawn now; the square style, 1 colour and
// symbol, 2 symbol alone (the default, the lightest page, where the grid weighs most).
void Sheet_Grid_Share(benchmark::State& state) {
    printing::set_fill_straight_lines(state.range(0) != 0);
    settings::save(settings::Cuadro, state.range(1));
    Grid_Share(state, false);
    settings::save(settings::Cuadro, 1);
    printing::set_fill_straight_lines(true);
}
// Argument: the square style.
void PDF_Grid_Share(benchmark::State& state) {
    settings::save(settings::Cuadro, state.range(0));
    Grid_Share(state, true);
    settings::save(settings::Cuadro, 1);
}
BENCHMARK(Sheet_Grid_Share)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PDF_Grid_Share)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void PDF_Chart_Page(benchmark::State& state) {
    Bench_Print& p = print();
    for (auto _ : state) p.chart_page(1, true);
}
BENCHMARK(PDF_Chart_Page)->Unit(benchmark::kMillisecond);

void PDF_Key_Page(benchmark::State& state) {
    Bench_Print& p = print();
    for (auto _ : state) p.key_page(1);
}
BENCHMARK(PDF_Key_Page)->Unit(benchmark::kMillisecond);

void PDF_Cover(benchmark::State& state) {
    Bench_Print& p = print();
    for (auto _ : state) p.cover();
}
BENCHMARK(PDF_Cover)->Unit(benchmark::kMillisecond);

void PDF_Whole_Design(benchmark::State& state) {
    Bench_Print& p = print();
    for (auto _ : state) {
        p.cover();
        for (int i = 1; i <= Key_Pages; ++i) p.key_page(i);
        for (int j = 1; j <= Column_Pages * p.row_pages; ++j) p.chart_page(j, true);
    }
    state.counters["pages"] = 1 + p.pages();
}
BENCHMARK(PDF_Whole_Design)->Unit(benchmark::kMillisecond);

// The grid lines of chart page (1, 1) alone on the PDF printer, fine lines one dot and thick ones
// four. Argument: 0 stroked as the pages draw them, 1 filled rectangles of the same widths.
void PDF_Grid_Lines(benchmark::State& state) {
    Bench_Print& p = print();
    const bool filled = state.range(0) != 0;
    const int cols = Side / Column_Pages;
    const int rows = printing::page_bounds(Side, p.row_pages)[1];
    const double W = p.context.Page_Width, H = p.context.Page_Height;
    const double cell = std::min((W - 10) / cols, (H - 20) / rows);
    const double x0 = (W - (cols * cell + 10)) / 2 + 6;
    const double y0 = (H - (rows * cell + 20)) / 2 + 10;
    const QRgb black = qRgb(0, 0, 0);
    for (auto _ : state) {
        p.pdf->set_document_name(QStringLiteral("grid"));
        QPainter* painter = p.pdf->page();
        printing::Page_Surface s(printing::Page_Surface::Kind::Printer, *painter,
                                 p.context.printer_state, W, H, p.pdf->dots_per_mm(),
                                 p.pdf->dots_per_mm());
        auto line = [&](double x1, double y1, double x2, double y2, int width) {
            if (!filled) {
                s.state().DrawWidth = width;
                s.Line(x1, y1, x2, y2, black);
                return;
            }
            const QPointF a = s.to_device(x1, y1), b = s.to_device(x2, y2);
            const double half = width / 2.0;
            painter->fillRect(QRectF(QPointF(std::round(a.x()) - half, std::round(a.y()) - half),
                                     QPointF(std::round(b.x()) + half, std::round(b.y()) + half)),
                              QColor::fromRgb(black));
        };
        for (int i = 0; i <= cols; ++i)
            line(x0 + i * cell, y0, x0 + i * cell, y0 + rows * cell, i % 10 == 0 ? 4 : 1);
        for (int j = 0; j <= rows; ++j)
            line(x0, y0 + j * cell, x0 + cols * cell, y0 + j * cell, j % 10 == 0 ? 4 : 1);
        p.pdf->end_document();
    }
    state.counters["lines"] = cols + 1 + rows + 1;
}
BENCHMARK(PDF_Grid_Lines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
