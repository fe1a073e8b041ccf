// The designer's own save and load of a 1000 x 1000 design of full crosses with a back-stitch
// line in every cell (two million stitch records), through the grid model and the palette the
// main window holds and the progress bar it drives, each interleaved with its baseline (see
// bench/interleaved.h):
//
// - Save: one write of the same bytes (prepared beforehand) through the same QSaveFile path
//   save_atomic takes, so both pay for the temporary file, its flush to the disk and the rename;
//   the save also walks the grid and encodes every stitch. Save_Beside_Plain_Write compares the
//   same save with a plain write of the bytes that skips the flush to the disk: the save's own
//   work shows more there, and the disk's mood less.
// - Load: one plain read of the same file into memory (QFile::readAll), the least any load must do.
//   The load gets the same bytes by reading the file in parts on up to eight processors at once,
//   then decodes every record and writes its stitch into the grid, split the same way. Those
//   parts leave the file's bytes in their caches, and the next write into that memory is slower
//   for it: when the read that follows a load gets that memory, the baseline grows and the ratio
//   looks better than the load is, so read work_ms beside it.

#include "bench/interleaved.h"
#include "common/barra.h"
#include "designer/design_io.h"
#include "grid/grid_model.h"
#include "palette/palette_control.h"
#include "platform/files.h"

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

// The save interleaved with `baseline`, which writes the very bytes the save writes to a file of
// the same folder.
template <typename Baseline> void save_beside(benchmark::State& state, Baseline baseline) {
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("bench.cvd"));
    const QString written = dir.filePath(QStringLiteral("baseline.cvd"));
    designer::Save_Design_File(saved, design().grid, design().palette, nullptr);
    const QByteArray prepared = *platform::files::read_all(saved);
    common::Barra bar;
    bench::interleaved(
        state, [&] { baseline(written, prepared); },
        [&] {
            benchmark::DoNotOptimize(
                designer::Save_Design_File(saved, design().grid, design().palette, &bar));
        });
}

void Save_Design_File(benchmark::State& state) {
    save_beside(state, [](const QString& path, const QByteArray& bytes) {
        benchmark::DoNotOptimize(platform::files::save_atomic(path, bytes));
    });
}

void Save_Beside_Plain_Write(benchmark::State& state) {
    save_beside(state, [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(file.write(bytes));
    });
}

void Load_Design_File(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.cvd"));
    designer::Save_Design_File(path, design().grid, design().palette, nullptr);
    grid::Grid_Model grid;
    palette::Palette_Table table;
    palette::Palette_Control palette(table);
    common::Barra bar;
    bench::interleaved(
        state,
        [&] {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll());
        },
        [&] { benchmark::DoNotOptimize(designer::Load_Design_File(path, grid, palette, &bar)); });
}

} // namespace

BENCHMARK(Save_Design_File)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Save_Beside_Plain_Write)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Load_Design_File)->UseManualTime()->Unit(benchmark::kMillisecond);
