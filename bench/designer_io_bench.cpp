// The designer's own save and load of a 1000 x 1000 design of full crosses with a back-stitch
// line in every cell (two million stitch records), through the grid model and the palette the
// main window holds and the progress bar it drives, each beside a baseline that writes or reads
// the same bytes with one call on a prepared buffer.

#include "common/barra.h"
#include "designer/design_io.h"
#include "grid/grid_model.h"
#include "palette/palette_control.h"
#include "platform/files.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Side = 1000;

struct Design {
    grid::Grid_Model grid;
    palette::Palette_Table table;
    palette::Palette_Control palette{table};

    Design() {
        grid.set_Ancho(Side);
        grid.set_Alto(Side);
        for (int slot = 1; slot <= 126; ++slot)
            palette.Añade_Color(static_cast<std::uint8_t>(slot), 0, 0, QString::number(slot),
                                QStringLiteral("Colour"), QStringLiteral("DMC"));
        for (int x = 1; x <= Side; ++x) {
            for (int y = 1; y <= Side; ++y) {
                const int slot = (x + y) % 126 + 1;
                grid.ADD_Punto_FAST(1, x, y, slot);
                grid.ADD_Punto_FAST(7, x, y, 127 - slot);
            }
        }
        grid.Undo_Reset();
    }
};

Design& design() {
    static Design d;
    return d;
}

void Save_Design_File(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.cvd"));
    common::Barra bar;
    for (auto _ : state) {
        const bool saved = designer::Save_Design_File(path, design().grid, design().palette, &bar);
        benchmark::DoNotOptimize(saved);
    }
}

void Save_Baseline(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.cvd"));
    designer::Save_Design_File(path, design().grid, design().palette, nullptr);
    const QByteArray prepared = *platform::files::read_all(path);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(file.write(prepared));
    }
}

void Load_Design_File(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.cvd"));
    designer::Save_Design_File(path, design().grid, design().palette, nullptr);
    grid::Grid_Model grid;
    palette::Palette_Table table;
    palette::Palette_Control palette(table);
    common::Barra bar;
    for (auto _ : state) {
        const bool loaded = designer::Load_Design_File(path, grid, palette, &bar);
        benchmark::DoNotOptimize(loaded);
    }
}

void Load_Baseline(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.cvd"));
    designer::Save_Design_File(path, design().grid, design().palette, nullptr);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

} // namespace

BENCHMARK(Save_Design_File)->Unit(benchmark::kMillisecond);
BENCHMARK(Save_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(Load_Design_File)->Unit(benchmark::kMillisecond);
BENCHMARK(Load_Baseline)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
