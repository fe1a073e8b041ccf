// The stitch grid's bulk operations over a 1000 x 1000 design, each beside a plain loop over a
// std::vector of six bytes a cell that does the same amount of cell traffic.

#include "grid/grid_model.h"
#include "grid/pantalla.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr int Side = 1000;
constexpr std::size_t Cells = static_cast<std::size_t>(Side) * Side;

grid::Grid_Model full_design() {
    grid::Grid_Model m;
    m.set_Ancho(Side);
    m.set_Alto(Side);
    for (int x = 1; x <= Side; ++x)
        for (int y = 1; y <= Side; ++y) m.ADD_Punto_FAST(grid::Full, x, y, 1 + (x + y) % 126);
    m.Undo_Reset();
    return m;
}

// A copy for DoNotOptimize, so the running sum itself never has its address taken and stays in a
// register, as it would in a caller's loop.
unsigned keep(unsigned sum) {
    return sum;
}

std::uint8_t colour_of(int x, int y) {
    return static_cast<std::uint8_t>(1 + (x + y) % 126);
}

void Baseline_Write(benchmark::State& state) {
    std::vector<std::uint8_t> cells(Cells * 6);
    for (auto _ : state) {
        for (int x = 1; x <= Side; ++x)
            for (int y = 1; y <= Side; ++y) {
                std::uint8_t* c = &cells[((std::size_t(x) - 1) * Side + std::size_t(y) - 1) * 6];
                const std::uint8_t v = colour_of(x, y);
                c[0] = v;
                c[1] = v;
                c[2] = c[3] = c[4] = c[5] = 0;
            }
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Baseline_Write)->Unit(benchmark::kMillisecond);

// The hosts pass whole numbers; the real-number form is measured beside it.
template <typename Coordinate> void ADD_Punto_FAST_Every_Cell(benchmark::State& state) {
    grid::Grid_Model m;
    m.set_Ancho(Side);
    m.set_Alto(Side);
    for (auto _ : state) {
        m.Undo_Reset(); // as the designer does before each operation
        for (int x = 1; x <= Side; ++x)
            for (int y = 1; y <= Side; ++y)
                m.ADD_Punto_FAST(grid::Full, static_cast<Coordinate>(x), static_cast<Coordinate>(y),
                                 colour_of(x, y));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ADD_Punto_FAST_Every_Cell<int>)->Unit(benchmark::kMillisecond);
BENCHMARK(ADD_Punto_FAST_Every_Cell<float>)->Unit(benchmark::kMillisecond);

void Baseline_Read(benchmark::State& state) {
    std::vector<std::uint8_t> cells(Cells * 6, 3);
    for (auto _ : state) {
        unsigned sum = 0;
        for (int x = 1; x <= Side; ++x)
            for (int y = 1; y <= Side; ++y) {
                const std::uint8_t* c =
                    &cells[((std::size_t(x) - 1) * Side + std::size_t(y) - 1) * 6];
                sum += c[0] + c[1] + c[2] + c[3] + c[4] + c[5];
            }
        benchmark::DoNotOptimize(keep(sum));
    }
}
BENCHMARK(Baseline_Read)->Unit(benchmark::kMillisecond);

// What the design writer and the block copy do: every kind of every cell, column by column,
// through the model or through the control that wraps it.
template <typename Reader> void read_nine_kinds(benchmark::State& state, const Reader& reader) {
    for (auto _ : state) {
        unsigned sum = 0;
        for (int x = 1; x <= Side; ++x)
            for (int y = 1; y <= Side; ++y)
                for (int kind = 1; kind <= 9; ++kind) sum += reader.Lee_Punto(kind, x, y);
        benchmark::DoNotOptimize(keep(sum));
    }
}

void Lee_Punto_Nine_Kinds(benchmark::State& state) {
    const grid::Grid_Model m = full_design();
    read_nine_kinds(state, m);
}
BENCHMARK(Lee_Punto_Nine_Kinds)->Unit(benchmark::kMillisecond);

void Lee_Punto_Nine_Kinds_Through_Pantalla(benchmark::State& state) {
    grid::Pantalla p;
    p.set_Ancho(Side);
    p.set_Alto(Side);
    for (int x = 1; x <= Side; ++x)
        for (int y = 1; y <= Side; ++y) p.ADD_Punto_FAST(grid::Full, x, y, colour_of(x, y));
    p.Undo_Reset();
    read_nine_kinds(state, static_cast<const grid::Pantalla&>(p));
}
BENCHMARK(Lee_Punto_Nine_Kinds_Through_Pantalla)->Unit(benchmark::kMillisecond);

// The same answers through the storage, one bounds test per cell instead of one per stitch.
void Read_Stitch_Nine_Kinds_Through_Cells(benchmark::State& state) {
    const grid::Grid_Model m = full_design();
    const grid::Cell_Grid& cells = m.cells();
    for (auto _ : state) {
        unsigned sum = 0;
        for (int x = 1; x <= Side; ++x)
            for (int y = 1; y <= Side; ++y) {
                const std::uint8_t* cell = cells.cell(x, y);
                for (int kind = 1; kind <= 9; ++kind) sum += grid::read_stitch(cell, kind);
            }
        benchmark::DoNotOptimize(keep(sum));
    }
}
BENCHMARK(Read_Stitch_Nine_Kinds_Through_Cells)->Unit(benchmark::kMillisecond);

void Baseline_Recolour(benchmark::State& state) {
    std::vector<std::uint8_t> cells(Cells * 6, 5);
    std::uint8_t from = 5, to = 6;
    for (auto _ : state) {
        for (int x = 1; x <= Side; ++x)
            for (int y = 1; y <= Side; ++y) {
                std::uint8_t* c = &cells[((std::size_t(x) - 1) * Side + std::size_t(y) - 1) * 6];
                for (int i = 0; i < 6; ++i)
                    if (c[i] == from) c[i] = to;
            }
        std::swap(from, to);
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Baseline_Recolour)->Unit(benchmark::kMillisecond);

void Cambia_Color_Whole_Design(benchmark::State& state) {
    grid::Grid_Model m = full_design();
    int from = 5, to = 6;
    for (auto _ : state) {
        m.Undo_Reset();
        m.Cambia_Color(from, to);
        std::swap(from, to);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Cambia_Color_Whole_Design)->Unit(benchmark::kMillisecond);

void Baseline_Swap(benchmark::State& state) {
    std::vector<std::uint8_t> cells(Cells * 6, 5), saved(Cells * 6, 6);
    for (auto _ : state) {
        for (int x = 1; x <= Side; ++x)
            for (int y = 1; y <= Side; ++y) {
                const std::size_t at = ((std::size_t(x) - 1) * Side + std::size_t(y) - 1) * 6;
                for (int i = 0; i < 6; ++i) std::swap(cells[at + i], saved[at + i]);
            }
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Baseline_Swap)->Unit(benchmark::kMillisecond);

// Undo of a recolouring of the whole design: a million journal entries swapped per call. Its
// baseline is the six-byte write loop; the swap loop above is the floor of moving the bytes.
void Undo_Million_Cells(benchmark::State& state) {
    grid::Grid_Model m = full_design();
    m.Cambia_Color(5, 6);
    for (auto _ : state) {
        m.Undo();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Undo_Million_Cells)->Unit(benchmark::kMillisecond);

// Redrawing a design full of full crosses, beside filling the same surface with one colour.
void Baseline_Fill(benchmark::State& state) {
    QImage image(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(0xFFFFFFFF);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(Baseline_Fill)->Args({2000, 2000})->Args({1600, 1000})->Unit(benchmark::kMillisecond);

void Refresh_Full_Design(benchmark::State& state) {
    grid::Pantalla p;
    p.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    p.set_Ancho(Side);
    p.set_Alto(Side);
    p.set_Zoom(static_cast<int>(state.range(2)));
    p.set_CentroX(Side / 2);
    p.set_CentroY(Side / 2);
    for (int i = 1; i <= 126; ++i)
        p.ADD_Color(i, static_cast<std::uint8_t>(i * 2), static_cast<std::uint8_t>(255 - i), 90);
    for (int x = 1; x <= Side; ++x)
        for (int y = 1; y <= Side; ++y) p.ADD_Punto_FAST(grid::Full, x, y, colour_of(x, y));
    for (auto _ : state) p.Refresh();
}
BENCHMARK(Refresh_Full_Design)
    ->Args({2000, 2000, 2})
    ->Args({1600, 1000, 10})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
