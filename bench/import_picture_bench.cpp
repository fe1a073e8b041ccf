// Step 1 of the import on pictures of a camera's size: the preview run that every settled slider
// repeats (all seven corrections on a 600 x 255 working copy), the accept's rebuild of a
// 4000 x 3000 photograph at design size (resize, corrections, mask), the mask walk and the six
// histograms the histogram window draws.

#include "importing/adjustment_chain.h"
#include "importing/vignette_masks.h"
#include "platform/imaging.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace {

namespace imaging = platform::imaging;

// Shading across the picture with a little grain, as a photograph has.
imaging::Picture photograph(int width, int height) {
    std::mt19937 random(11);
    imaging::Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = picture.row(y);
        for (int x = 0; x < width; ++x) {
            const int grain = static_cast<int>(random() % 9) - 4;
            row[3 * x + 0] =
                static_cast<std::uint8_t>(std::clamp(40 + y * 180 / height + grain, 0, 255));
            row[3 * x + 1] =
                static_cast<std::uint8_t>(std::clamp(60 + x * 150 / width + grain, 0, 255));
            row[3 * x + 2] = static_cast<std::uint8_t>(
                std::clamp(200 - (x + y) * 120 / (width + height) + grain, 0, 255));
        }
    }
    return picture;
}

zaduduzi::Adjustments every_correction() {
    zaduduzi::Adjustments values;
    values.Brillo = 20;
    values.Contraste = 13;
    values.Saturacion = 30;
    values.Posicional = -4;
    values.Rojo = 10;
    values.Verde = -10;
    values.Azul = 5;
    return values;
}

imaging::Picture stretched_mask(int mask, int width, int height) {
    return imaging::resize(imaging::Picture::from_image(
                               zaduduzi::mask_picture(mask).convertToFormat(QImage::Format_RGB32)),
                           width, height);
}

void BM_PreviewRun(benchmark::State& state) {
    const imaging::Picture working = photograph(600, 255);
    for (auto _ : state) {
        imaging::Picture picture = working;
        zaduduzi::Apply_Adjustment_Chain(picture, every_correction());
        benchmark::DoNotOptimize(picture.row(0));
    }
}
BENCHMARK(BM_PreviewRun)->Unit(benchmark::kMillisecond);

// The accept at 400 x 300 stitches and at 2000 x 1500.
void BM_AcceptRebuild(benchmark::State& state) {
    const imaging::Picture source = photograph(4000, 3000);
    const int width = static_cast<int>(state.range(0));
    const int height = width * 3 / 4;
    const imaging::Picture mask = stretched_mask(4, width, height);
    for (auto _ : state) {
        imaging::Picture picture = imaging::resize(source, width, height);
        zaduduzi::Apply_Adjustment_Chain(picture, every_correction());
        zaduduzi::lay_mask(picture, mask, zaduduzi::Mask_Rule::Additive);
        benchmark::DoNotOptimize(picture.row(0));
    }
}
BENCHMARK(BM_AcceptRebuild)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_MaskStretch(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(stretched_mask(7, 2000, 1500).row(0));
}
BENCHMARK(BM_MaskStretch)->Unit(benchmark::kMillisecond);

void BM_SixHistograms(benchmark::State& state) {
    const imaging::Picture picture = photograph(1000, 1000);
    for (auto _ : state) benchmark::DoNotOptimize(imaging::histograms(picture));
}
BENCHMARK(BM_SixHistograms)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
