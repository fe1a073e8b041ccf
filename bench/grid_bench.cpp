// The stitch grid's bulk work on a 1000 x 1000 design, each measured beside a baseline that does
// the same amount of memory traffic in the plainest way, interleaved (see bench/interleaved.h).
// Run from the optimised build with repetitions, for example
//   build/benchmarks/grid_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only
// and read the median of the ratio counter.

#include "bench/interleaved.h"
#include "grid/grid_model.h"
#include "grid/pantalla.h"

#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int Side = 1000;
constexpr std::size_t Cells = static_cast<std::size_t>(Side) * Side;

std::uint8_t colour_of(int x, int y) {
    return static_cast<std::uint8_t>(1 + (x + y) % 126);
}
std::uint8_t other_colour_of(int x, int y) {
    return static_cast<std::uint8_t>(1 + (3 * x + 7 * y + 40) % 126);
}

// The designs the benches draw and read. Every cell holds:
enum class Design {
    Crosses,       // a full cross
    Crosses_Lines, // a full cross and one line stitch, the four kinds taking turns
    Triangles,     // two half-cell triangles, the two cuts taking turns
    Dense_Mix,     // a full cross or two triangles, and one to four line stitches, at random
};

template <typename Grid> void fill_design(Grid& g, Design design) {
    std::mt19937 random(1009);
    const auto any_colour = [&] { return static_cast<int>(1 + random() % 126); };
    for (int x = 1; x <= Side; ++x) {
        for (int y = 1; y <= Side; ++y) {
            const int a = colour_of(x, y),
                      b = other_colour_of(x, y) == a ? a % 126 + 1 : other_colour_of(x, y);
            switch (design) {
            case Design::Crosses:
                g.ADD_Punto_FAST(grid::Full, x, y, a);
                break;
            case Design::Crosses_Lines:
                g.ADD_Punto_FAST(grid::Full, x, y, a);
                g.ADD_Punto_FAST(grid::Left_Edge_Line + (x + 2 * y) % 4, x, y, b);
                break;
            case Design::Triangles:
                if ((x + y) % 2) {
                    g.ADD_Punto_FAST(grid::Upper_Right, x, y, a);
                    g.ADD_Punto_FAST(grid::Lower_Left, x, y, b);
                } else {
                    g.ADD_Punto_FAST(grid::Upper_Left, x, y, a);
                    g.ADD_Punto_FAST(grid::Lower_Right, x, y, b);
                }
                break;
            case Design::Dense_Mix: {
                const int c = any_colour();
                int d = any_colour();
                if (d == c) d = c % 126 + 1;
                switch (random() % 3) {
                case 0:
                    g.ADD_Punto_FAST(grid::Full, x, y, c);
                    break;
                case 1:
                    g.ADD_Punto_FAST(grid::Upper_Right, x, y, c);
                    g.ADD_Punto_FAST(grid::Lower_Left, x, y, d);
                    break;
                default:
                    g.ADD_Punto_FAST(grid::Upper_Left, x, y, c);
                    g.ADD_Punto_FAST(grid::Lower_Right, x, y, d);
                    break;
                }
                const unsigned lines = 1 + random() % 15; // a non-empty set of the four kinds
                for (int k = 0; k < 4; ++k)
                    if (lines & (1u << k))
                        g.ADD_Punto_FAST(grid::Left_Edge_Line + k, x, y, any_colour());
                break;
            }
            }
        }
    }
    g.Undo_Reset();
}

grid::Grid_Model model_of(Design design) {
    grid::Grid_Model m;
    m.set_Ancho(Side);
    m.set_Alto(Side);
    fill_design(m, design);
    return m;
}

// A copy for DoNotOptimize, so the running sum itself never has its address taken and stays in a
// register, as it would in a caller's loop.
unsigned keep(unsigned sum) {
    return sum;
}

std::size_t at(int x, int y) {
    return ((static_cast<std::size_t>(x) - 1) * Side + static_cast<std::size_t>(y) - 1) * 6;
}

// ---- Writing every cell. Baseline: the six bytes of every cell stored column by column into a
// plain vector, the colour worked out as the bench's own loop does. ADD_Punto_FAST does that and
// also journals the cell's six bytes and applies the stitch rule.

template <typename Coordinate> void ADD_Punto_FAST_Every_Cell(benchmark::State& state) {
    std::vector<std::uint8_t> cells(Cells * 6);
    grid::Grid_Model m;
    m.set_Ancho(Side);
    m.set_Alto(Side);
    bench::interleaved(
        state,
        [&] {
            for (int x = 1; x <= Side; ++x)
                for (int y = 1; y <= Side; ++y) {
                    std::uint8_t* c = &cells[at(x, y)];
                    const std::uint8_t v = colour_of(x, y);
                    c[0] = v;
                    c[1] = v;
                    c[2] = c[3] = c[4] = c[5] = 0;
                }
            benchmark::DoNotOptimize(cells.data());
        },
        [&] {
            m.Undo_Reset(); // as the designer does before each operation
            for (int x = 1; x <= Side; ++x)
                for (int y = 1; y <= Side; ++y)
                    m.ADD_Punto_FAST(grid::Full, static_cast<Coordinate>(x),
                                     static_cast<Coordinate>(y), colour_of(x, y));
        });
}
// The hosts pass whole numbers; the real-number form is what the control's interface takes.
BENCHMARK(ADD_Punto_FAST_Every_Cell<int>)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ADD_Punto_FAST_Every_Cell<float>)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- Reading every stitch of every cell, as the design writer and the block copy do. Baseline:
// the six bytes of every cell read column by column from a plain vector and added up; Lee_Punto
// reads the same six bytes (nine kinds, each from one or two of them) and adds up the answers.

void plain_read(const std::vector<std::uint8_t>& cells) {
    unsigned sum = 0;
    for (int x = 1; x <= Side; ++x)
        for (int y = 1; y <= Side; ++y) {
            const std::uint8_t* c = &cells[at(x, y)];
            sum += c[0] + c[1] + c[2] + c[3] + c[4] + c[5];
        }
    benchmark::DoNotOptimize(keep(sum));
}

template <typename Reader> void read_nine_kinds(const Reader& reader) {
    unsigned sum = 0;
    for (int x = 1; x <= Side; ++x)
        for (int y = 1; y <= Side; ++y)
            for (int kind = 1; kind <= 9; ++kind) sum += reader.Lee_Punto(kind, x, y);
    benchmark::DoNotOptimize(keep(sum));
}

void Lee_Punto_Nine_Kinds(benchmark::State& state) {
    const grid::Grid_Model m = model_of(Design::Dense_Mix);
    const std::vector<std::uint8_t> cells(m.cells().column_data(1),
                                          m.cells().column_data(1) + Cells * 6);
    bench::interleaved(
        state, [&] { plain_read(cells); }, [&] { read_nine_kinds(m); });
}
BENCHMARK(Lee_Punto_Nine_Kinds)->UseManualTime()->Unit(benchmark::kMillisecond);

void Lee_Punto_Nine_Kinds_Through_Pantalla(benchmark::State& state) {
    grid::Pantalla p;
    p.set_Ancho(Side);
    p.set_Alto(Side);
    fill_design(p, Design::Dense_Mix);
    const std::vector<std::uint8_t> cells(p.model().cells().column_data(1),
                                          p.model().cells().column_data(1) + Cells * 6);
    bench::interleaved(
        state, [&] { plain_read(cells); },
        [&] { read_nine_kinds(static_cast<const grid::Pantalla&>(p)); });
}
BENCHMARK(Lee_Punto_Nine_Kinds_Through_Pantalla)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- Recolouring the whole design. Baseline: every byte of every cell compared and replaced in
// a plain vector. Cambia_Color does that and journals every cell as well.

void Cambia_Color_Whole_Design(benchmark::State& state) {
    std::vector<std::uint8_t> cells(Cells * 6, 5);
    std::uint8_t from = 5, to = 6;
    grid::Grid_Model m = model_of(Design::Crosses);
    int m_from = 5, m_to = 6;
    bench::interleaved(
        state,
        [&] {
            for (int x = 1; x <= Side; ++x)
                for (int y = 1; y <= Side; ++y) {
                    std::uint8_t* c = &cells[at(x, y)];
                    for (int i = 0; i < 6; ++i)
                        if (c[i] == from) c[i] = to;
                }
            std::swap(from, to);
            benchmark::DoNotOptimize(cells.data());
        },
        [&] {
            m.Undo_Reset();
            m.Cambia_Color(m_from, m_to);
            std::swap(m_from, m_to);
        });
}
BENCHMARK(Cambia_Color_Whole_Design)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- Undo of a recolouring of the whole design: a million journal entries swapped with their
// cells. Baseline: the same journal swap written plainly: one entry of X, Y and the cell's six
// bytes per cell, walked newest first, each swapped with the cell it names in a plain vector.
// Undo does that, walking the entries in runs between its progress reports, and then redraws the
// (here unseen) sheet through the model's Refresh event, which the bench leaves empty.

void Undo_Million_Cells(benchmark::State& state) {
    struct Entry {
        std::int16_t x, y;
        std::uint8_t bytes[6];
    };
    std::vector<std::uint8_t> cells(Cells * 6, 5);
    std::vector<Entry> journal;
    journal.reserve(Cells);
    for (int x = 1; x <= Side; ++x)
        for (int y = 1; y <= Side; ++y)
            journal.push_back(Entry{
                static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), {6, 6, 0, 0, 0, 0}});
    grid::Grid_Model m = model_of(Design::Crosses);
    m.Cambia_Color(5, 6);
    bench::interleaved(
        state,
        [&] {
            for (std::size_t n = journal.size(); n-- > 0;) {
                Entry& e = journal[n];
                std::uint8_t* c = &cells[at(e.x, e.y)];
                std::uint8_t held[6];
                std::memcpy(held, c, 6);
                std::memcpy(c, e.bytes, 6);
                std::memcpy(e.bytes, held, 6);
            }
            benchmark::DoNotOptimize(cells.data());
        },
        [&] { m.Undo(); });
}
BENCHMARK(Undo_Million_Cells)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- Redrawing the sheet. Baseline: QImage::fill of the same surface, one colour into every
// pixel; Refresh writes every pixel of that surface once as well, in the colours of the cells,
// grid lines and stitches. Zoom 2 shows all 1000 x 1000 cells on 2000 x 2000 pixels; zoom 10 a
// window of 160 x 100 cells on 1600 x 1000, and zoom 4 one of 400 x 250 cells. A redraw split
// into strips on several processors leaves the picture's rows in their caches, and the fill that
// follows pays to take them back: read work_ms beside the baseline_ms of a redraw not split.

void Refresh(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const auto design = static_cast<Design>(state.range(3));
    grid::Pantalla p;
    p.resize(width, height);
    p.set_Ancho(Side);
    p.set_Alto(Side);
    p.set_Zoom(static_cast<int>(state.range(2)));
    p.set_CentroX(Side / 2);
    p.set_CentroY(Side / 2);
    p.set_Color_Fondo(0xFFFFFF);
    for (int i = 1; i <= 126; ++i)
        p.ADD_Color(i, static_cast<std::uint8_t>(i * 2), static_cast<std::uint8_t>(255 - i), 90);
    fill_design(p, design);
    p.Refresh();
    QImage& surface = p.hoja().picture();
    bench::interleaved(
        state,
        [&] {
            surface.fill(0xFFFFFFFF);
            benchmark::DoNotOptimize(surface.bits());
        },
        [&] { p.Refresh(); });
}
BENCHMARK(Refresh)
    ->ArgNames({"width", "height", "zoom", "design"})
    ->ArgsProduct({{2000}, {2000}, {2}, {0, 1, 2, 3}})
    ->ArgsProduct({{1600}, {1000}, {10}, {0, 1, 2, 3}})
    ->ArgsProduct({{1600}, {1000}, {4}, {0, 1, 2, 3}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
