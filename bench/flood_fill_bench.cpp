// A 4-neighbour fill of a whole empty 1000 x 1000 design, beside a plain breadth-first fill over a
// byte array of the same size. Each round paints the whole design: the rounds alternate between a
// colour and the eraser, so every round starts from one area of one colour.

#include "designer/flood_fill.h"
#include "designer/program_state.h"
#include "grid/grid_model.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

constexpr int Side = 1000;

void Baseline_Breadth_First_Fill(benchmark::State& state) {
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(Side) * Side, 0);
    std::vector<std::int32_t> queue(cells.size());
    std::uint8_t colour = 5;
    for (auto _ : state) {
        const std::int32_t start = (Side / 2) * Side + Side / 2;
        const std::uint8_t target = cells[static_cast<std::size_t>(start)];
        std::size_t head = 0, tail = 0;
        cells[static_cast<std::size_t>(start)] = colour;
        queue[tail++] = start;
        const auto visit = [&](std::int32_t at) {
            if (cells[static_cast<std::size_t>(at)] != target) return;
            cells[static_cast<std::size_t>(at)] = colour;
            queue[tail++] = at;
        };
        while (head < tail) {
            const std::int32_t at = queue[head++];
            const std::int32_t x = at / Side, y = at % Side;
            if (y > 0) visit(at - 1);
            if (x < Side - 1) visit(at + Side);
            if (y < Side - 1) visit(at + 1);
            if (x > 0) visit(at - Side);
        }
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
        colour = colour == 5 ? 0 : 5;
    }
    state.SetItemsProcessed(state.iterations() * Side * Side);
}
BENCHMARK(Baseline_Breadth_First_Fill)->Unit(benchmark::kMillisecond);

void Fill_4_Neighbours_Whole_Design(benchmark::State& state) {
    grid::Grid_Model m;
    m.set_Ancho(Side);
    m.set_Alto(Side);
    designer::reset_program_state();
    designer::Current_Header.Width = Side;
    designer::Current_Header.Height = Side;
    // The window's own yield: the event loop's, run every slice.
    designer::Relleno relleno(m);
    designer::Current_Colour = 5;
    for (auto _ : state) {
        m.Undo_Reset(); // as the fill run does before each fill
        relleno.Fill_4_Neighbours(Side / 2, Side / 2);
        designer::Current_Colour = designer::Current_Colour == 5 ? 0 : 5;
    }
    if (m.Lee_Punto(grid::Full, 1, 1) == m.Lee_Punto(grid::Full, Side, Side))
        state.SetItemsProcessed(state.iterations() * Side * Side);
    else
        state.SkipWithError("the fill left part of the design");
}
BENCHMARK(Fill_4_Neighbours_Whole_Design)->Unit(benchmark::kMillisecond);

} // namespace
