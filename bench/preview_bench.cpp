// The finished-piece preview of a full 1000 x 1000 design: the textured picture (16 shaded
// pixels a stitch over the woven fabric, then a line over every cell) and the flat one, beside a
// plain loop that only copies one colour into the 16 pixels of every cell.

#include "designer/stitch_texture.h"
#include "grid/grid_model.h"
#include "grid/stitch.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

constexpr int Side = 1000;

// The design is built once, on the first call, and the same model is handed to each benchmark
// here, so filling two million stitches stays outside the timed loops. Callers take it as const,
// which keeps one benchmark from changing what the next one measures.
grid::Grid_Model& full_design() {
    static grid::Grid_Model model = [] {
        grid::Grid_Model m;
        m.set_Ancho(Side);
        m.set_Alto(Side);
        for (int x = 1; x <= Side; ++x)
            for (int y = 1; y <= Side; ++y) {
                // Both stitches go into the same cell, with slots kept in 1 to 126. Cell (1, 1)
                // gets slot 3 for the full cross and 2 for the diagonal; at x = 125, y = 1 the sum
                // 126 wraps to slot 1.
                m.ADD_Punto_FAST(grid::Full, x, y, 1 + (x + y) % 126);
                m.ADD_Punto_FAST(grid::Forward_Diagonal, x, y, 1 + x % 126);
            }
        return m;
    }();
    return model;
}

designer::Slot_Colours colours() {
    designer::Slot_Colours c;
    // Every index stays within a byte: at i = 127 red is 254 and green 128.
    for (int i = 0; i < 128; ++i) {
        c.red[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 2);
        c.green[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(255 - i);
        c.blue[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    return c;
}

void Baseline_Copy_Colour_Into_Blocks(benchmark::State& state) {
    const grid::Grid_Model& m = full_design();
    const designer::Slot_Colours c = colours();
    QImage canvas(4 * Side, 4 * Side, QImage::Format_RGB888);
    for (auto _ : state) {
        for (int x = 1; x <= Side; ++x)
            for (int y = 1; y <= Side; ++y) {
                const std::uint8_t slot = m.Lee_Punto(grid::Full, x, y);
                const std::uint8_t rgb[3] = {c.red[slot], c.green[slot], c.blue[slot]};
                for (int row = 0; row < 4; ++row) {
                    // Cells count from 1 and take 4 rows of 12 bytes (4 pixels of 3 bytes). Cell
                    // (2, 3) therefore starts at row 8, byte 12.
                    std::uint8_t* p = canvas.scanLine(4 * (y - 1) + row) + 12 * (x - 1);
                    for (int i = 0; i < 4; ++i) std::memcpy(p + 3 * i, rgb, 3);
                }
            }
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.SetItemsProcessed(state.iterations() * Side * Side);
}
BENCHMARK(Baseline_Copy_Colour_Into_Blocks)->Unit(benchmark::kMillisecond);

void Render_Textured_Full_Design(benchmark::State& state) {
    const grid::Grid_Model& m = full_design();
    const designer::Slot_Colours c = colours();
    // The request holds plain pointers to the colours and variants, so both are declared outside
    // the loop and outlive every render. The same variants object serves all iterations.
    designer::Stitch_Variants variants;
    designer::Textured_Request request;
    request.width = Side;
    request.height = Side;
    request.fabric = true;
    request.colours = &c;
    request.masks = &designer::Read_Stitch_Masks();
    request.variants = &variants;
    for (auto _ : state) {
        // The picture is created and released inside the loop, so the cost of its memory is part
        // of the measured time.
        const QImage picture = designer::Render_Textured(m, request);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.SetItemsProcessed(state.iterations() * Side * Side);
}
BENCHMARK(Render_Textured_Full_Design)->Unit(benchmark::kMillisecond);

void Render_Flat_Full_Design(benchmark::State& state) {
    const grid::Grid_Model& m = full_design();
    const designer::Slot_Colours c = colours();
    for (auto _ : state) {
        const QImage picture = designer::Render_Flat(m, Side, Side, c);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.SetItemsProcessed(state.iterations() * Side * Side);
}
BENCHMARK(Render_Flat_Full_Design)->Unit(benchmark::kMillisecond);

} // namespace
