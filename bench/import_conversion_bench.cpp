// The first pass of the import's automatic conversion over a 1000 x 1000 picture and a card of
// 1000 colours: every pixel to its nearest card colour. The matcher that remembers each colour's
// answer against the plain walk over the card for every pixel, on a photograph-like picture
// (smooth shading with grain, some 110,000 colours) and on a flat one (600 colours).

#include "card_library/card_table.h"
#include "importing/auto_conversion.h"
#include "importing/work_picture.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int Side = 1000;

cards::Card_Table full_card() {
    std::mt19937 random(450);
    std::vector<cards::Card_Record> colours;
    for (int i = 1; i <= 1000; ++i)
        colours.push_back(
            {static_cast<std::uint8_t>(random() % 256), static_cast<std::uint8_t>(random() % 256),
             static_cast<std::uint8_t>(random() % 256), QString::number(i), QString::number(i)});
    return cards::Card_Table(std::move(colours));
}

// Shading across the picture with a little grain, as a photograph has.
zaduduzi::Work_Picture photograph() {
    std::mt19937 random(7);
    zaduduzi::Work_Picture picture(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const int grain = static_cast<int>(random() % 5) - 2;
            picture.set(x, y, std::clamp(x * 255 / Side + grain, 0, 254),
                        std::clamp(y * 255 / Side + grain, 0, 255),
                        std::clamp((x + y) * 127 / Side + grain, 0, 255));
        }
    return picture;
}

// Large areas of few colours, as a drawing or a logo has.
zaduduzi::Work_Picture drawing() {
    zaduduzi::Work_Picture picture(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            picture.set(x, y, (x / 50) * 12, (y / 50) * 12, ((x + y) / 100) * 12);
    return picture;
}

template <zaduduzi::Work_Picture (*Make)()> void BM_Reduce_Remembering(benchmark::State& state) {
    const cards::Card_Table card = full_card();
    const zaduduzi::Work_Picture source = Make();
    for (auto _ : state) {
        zaduduzi::Work_Picture picture = source;
        zaduduzi::Use_Table uses{};
        zaduduzi::Reduce_To_Card(picture, card, &uses, {});
        benchmark::DoNotOptimize(uses);
    }
}

template <zaduduzi::Work_Picture (*Make)()> void BM_Reduce_Plainly(benchmark::State& state) {
    const cards::Card_Table card = full_card();
    const zaduduzi::Work_Picture source = Make();
    for (auto _ : state) {
        zaduduzi::Work_Picture picture = source;
        zaduduzi::Use_Table uses{};
        zaduduzi::Reduce_To_Card_Plainly(picture, card, &uses);
        benchmark::DoNotOptimize(uses);
    }
}

BENCHMARK_TEMPLATE(BM_Reduce_Remembering, photograph)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Reduce_Plainly, photograph)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_TEMPLATE(BM_Reduce_Remembering, drawing)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Reduce_Plainly, drawing)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
