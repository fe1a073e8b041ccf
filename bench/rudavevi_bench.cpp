// rudavevi's pages and design reader over a 1000 x 1000 design of full crosses in 126 colours:
// the whole design on one chart page and on the cover, a tenth of it on a chart page of ten
// column pages, and reading the design file.

#include "formats/design_file.h"
#include "palette/palette_control.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/settings_store.h"
#include "printing/design_reader.h"
#include "printing/renderer.h"
#include "printing/symbol_table.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Side = 1000;

// The context points at this object's own sheet and design, so a copied or moved instance would
// still refer to the old one; page() keeps a single static instance in place. The temporary
// directory lives as long as that instance.
struct Bench_Page {
    Bench_Page() {
        // The folders must be redirected first: the path of entorno is built from
        // program::folder(), and the symbol table is written after that.
        platform::program::set_folder(dir.path());
        platform::settings::set_location(dir.path());
        platform::files::make_folder(platform::program::folder() + QStringLiteral("entorno"));
        printing::Symbol_Table table;
        printing::reset_pictures(table);
        printing::reset_letters(table);
        printing::Write_Symbol_Table(table);

        formats::Design_Header& h = design.Current_Header;
        h.Width = h.Height = Side;
        h.Colour_Count = 126;
        for (int i = 1; i <= 126; ++i)
            h.Colours[static_cast<std::size_t>(i)].Color = formats::palette_color(
                static_cast<std::uint8_t>(i * 2), static_cast<std::uint8_t>(255 - i), 90);
        design.Grid.create(Side, Side);
        // The grid counts cells from 0 here. Cell (0, 0) gets slot 1, (125, 0) gets 126 and (126,
        // 0) is back at 1, so every coloured slot from 1 to 126 is used and slot 0 never is.
        for (int x = 0; x < Side; ++x)
            for (int y = 0; y < Side; ++y)
                design.Grid.set(1, x, y, static_cast<std::uint8_t>(1 + (x + y) % 126));
        design.Design_File_Title = QStringLiteral("bench.cvd");

        sheet = QImage(800, 1148, QImage::Format_RGB32);
        sheet.setDotsPerMeterX(printing::Sheet_Dots_Per_Metre);
        sheet.setDotsPerMeterY(printing::Sheet_Dots_Per_Metre);
        context.sheet = &sheet;
        // With the 800 x 1148 sheet this gives 4 pixels per page unit in both directions: 800 /
        // 200 and 1148 / 287.
        context.Page_Width = 200;
        context.Page_Height = 287;
        context.design = &design;
    }

    QTemporaryDir dir;
    printing::Print_Design design;
    QImage sheet;
    printing::Render_Context context;
};

Bench_Page& page() {
    static Bench_Page p;
    return p;
}

// Arguments: column pages, square style (0 colour, 1 colour and symbol, 2 symbol).
void Chart_Page(benchmark::State& state) {
    Bench_Page& p = page();
    // The square style reaches the renderer through the stored settings, not as an argument, so it
    // is saved before the loop starts.
    platform::settings::save(platform::settings::Application, QStringLiteral("Rudavevi"),
                             QStringLiteral("Cuadro"), QString::number(state.range(1)));
    const int columns = static_cast<int>(state.range(0));
    // The row count follows from the column count and the paper size, given in twips. With 10
    // columns each page takes 100 of the 1000 cells across.
    const int rows = printing::chart_row_pages(columns, Side, Side, 11906, 16838);
    for (auto _ : state) {
        // The sheet is reused, so it is cleared before each page; the clearing is included in the
        // time.
        p.sheet.fill(Qt::white);
        printing::Print_Chart_Page(p.context, false, 1, 1, columns, rows);
    }
}
BENCHMARK(Chart_Page)
    ->Args({1, 0})
    ->Args({1, 2})
    ->Args({10, 1})
    ->Args({10, 2})
    ->Unit(benchmark::kMillisecond);

void Cover_Page(benchmark::State& state) {
    Bench_Page& p = page();
    for (auto _ : state) {
        p.sheet.fill(Qt::white);
        printing::Print_Cover_Page(p.context, false);
    }
}
BENCHMARK(Cover_Page)->Unit(benchmark::kMillisecond);

void Read_Design(benchmark::State& state) {
    Bench_Page& p = page();
    formats::Design_File file;
    // The header is copied, so the codes and stitch counts added below do not alter the design the
    // page benchmarks share.
    file.Header = p.design.Current_Header;
    for (int i = 1; i <= 126; ++i) {
        file.Header.Colours[static_cast<std::size_t>(i)].Codigo = QString::number(i);
        file.Header.Colours[static_cast<std::size_t>(i)].Puntos = 1;
    }
    // Stitches in the file count from 1, unlike the grid above, so the first one, (1, 1), has slot
    // 3. The largest coordinate, 1000, fits the 16-bit fields.
    for (int x = 1; x <= Side; ++x)
        for (int y = 1; y <= Side; ++y)
            file.Stitches.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                     static_cast<std::uint8_t>(1 + (x + y) % 126), 1});
    const QString path = p.dir.path() + QStringLiteral("/big.cvd");
    platform::files::save_atomic(path, formats::encode_design_file(file));
    palette::Palette_Table table;
    palette::Palette_Control control(table);
    // One design receives every read, so from the second iteration on the reader works on an
    // object that has already been through a read.
    printing::Print_Design loaded;
    for (auto _ : state)
        printing::Read_Design(path, QStringLiteral("big.cvd"), loaded, control, nullptr);
}
BENCHMARK(Read_Design)->Unit(benchmark::kMillisecond);

} // namespace
