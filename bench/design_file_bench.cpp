// Saving and loading a 1000 x 1000 design through the design file codec, each beside a baseline
// that writes or reads the same bytes with one call on a prepared buffer.
//
// Records per cell: 2 is a full cross with a back-stitch line in every cell; 6 is the most a cell
// can hold (two triangles and four lines), six million records in all.

#include "formats/design_file.h"
#include "platform/files.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int Side = 1000;

// The kinds a cell gives, in the order the grid walk writes them.
const std::vector<std::uint8_t>& kinds_per_cell(int records) {
    static const std::vector<std::uint8_t> two = {1, 7};
    static const std::vector<std::uint8_t> six = {2, 5, 6, 7, 8, 9};
    return records == 2 ? two : six;
}

formats::Design_Header header_for_bench() {
    formats::Design_Header h;
    h.Width = Side;
    h.Height = Side;
    for (int slot = 1; slot <= 126; ++slot)
        h.Colours[static_cast<std::size_t>(slot)].Codigo = QString::number(slot);
    return h;
}

QByteArray encode(int records_per_cell) {
    const auto& kinds = kinds_per_cell(records_per_cell);
    formats::Design_File_Writer writer(static_cast<qsizetype>(Side) * Side * records_per_cell);
    for (std::int16_t x = 1; x <= Side; ++x) {
        for (std::int16_t y = 1; y <= Side; ++y) {
            const auto slot = static_cast<std::uint8_t>((x + y) % 126 + 1);
            for (std::uint8_t kind : kinds) writer.add(x, y, slot, kind);
        }
    }
    formats::Design_Header header = header_for_bench();
    for (int slot = 1; slot <= 126; ++slot)
        header.Colours[static_cast<std::size_t>(slot)].Puntos = writer.stitches_in_slot(slot);
    return writer.finish(formats::Designer_Format_Version, header);
}

void Save_Design(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.cvd"));
    for (auto _ : state) {
        const int error =
            platform::files::save_atomic(path, encode(static_cast<int>(state.range(0))));
        benchmark::DoNotOptimize(error);
    }
}

void Save_Baseline(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.cvd"));
    const QByteArray prepared = encode(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(file.write(prepared));
    }
}

// The load as far as the codec goes: the file, its header, and every record checked against
// the design's size. What the designer then does with each stitch is its own bench's business.
void Load_Design(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.cvd"));
    platform::files::save_atomic(path, encode(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const std::optional<QByteArray> bytes = formats::read_design_file_bytes(path);
        const std::optional<formats::Design_Header> header =
            formats::read_design_file_header(*bytes);
        formats::Stitch_Record_Reader records = formats::design_stitch_records(*bytes);
        formats::Stitch_Record r;
        std::int64_t sum = 0;
        while (records.next(r)) {
            if (formats::fits_design(r, header->Width, header->Height)) sum += r.Paleta;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void Load_Baseline(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.cvd"));
    platform::files::save_atomic(path, encode(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

} // namespace

BENCHMARK(Save_Design)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(Save_Baseline)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(Load_Design)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(Load_Baseline)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
