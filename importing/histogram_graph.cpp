/*
 * Draws the histogram curves into an image. graph_scale finds the count that belongs at the top
 * edge, and draw_graph calls it, turns counts into rows and paints a stroke for each level and
 * chosen channel. Both read the channels in the same order as curve_colour, so an index must mean
 * the same channel in the counts, the choice and the colours.
 */
#include "importing/histogram_graph.h"

#include <algorithm>
#include <cmath>

namespace zaduduzi {

namespace {

constexpr int Max_Scale = 32000;
constexpr int Min_Scale = 10;
constexpr int Side = 256;

} // namespace

QColor curve_colour(int channel) {
    static const QColor colours[6] = {QColor(255, 0, 0), QColor(0, 255, 0),   QColor(0, 0, 255),
                                      QColor(0, 0, 0),   QColor(0, 255, 255), QColor(255, 255, 0)};
    return channel >= 0 && channel < 6 ? colours[channel] : QColor(Qt::black);
}

int graph_scale(const std::array<platform::imaging::Histogram, 6>& counts,
                const Channel_Choice& chosen) {
    int scale = 0;
    for (int channel = 0; channel < 6; ++channel) {
        if (!chosen[static_cast<std::size_t>(channel)]) continue;
        const auto& levels = counts[static_cast<std::size_t>(channel)];
        // The end is exclusive, so index 254 is the last level looked at.
        scale = std::max(scale, *std::max_element(levels.begin(), levels.begin() + 255));
    }
    // The lower limit also covers no chosen channel and all counts 0, so that draw_graph does not
    // divide by 0.
    return std::max(std::min(scale, Max_Scale), Min_Scale);
}

void draw_graph(QImage& graph, const std::array<platform::imaging::Histogram, 6>& counts,
                const Channel_Choice& chosen, const QColor& background) {
    // The image is reused when it fits. The format matters as much as the size, because the
    // strokes are written as 32-bit QRgb values straight into its lines.
    if (graph.size() != QSize(Side, Side) || graph.format() != QImage::Format_RGB32)
        graph = QImage(Side, Side, QImage::Format_RGB32);
    graph.fill(background);
    const int scale = graph_scale(counts, chosen);
    // A count of 0 lies on the bottom row, one equal to the scale on the top row; higher counts
    // lie above the graph.
    const auto row_of = [scale](std::int32_t count) {
        // At a scale of 100, a count of 100 gives row 0, 50 gives 127.5 and so 128, and 0 gives
        // row 255.
        const double row = (static_cast<double>(scale) - count) * (Side - 1) / scale;
        // Everything above the graph becomes row -1, so a stroke between two such counts runs from
        // 0 to -1 and paints nothing.
        return static_cast<int>(std::clamp(std::floor(row + 0.5), -1.0, Side - 1.0));
    };
    // The first column has no level before it and level 255 is left out, so columns 0 and 255 keep
    // the background. Where curves cross, the later channel covers the earlier.
    for (int x = 1; x <= 254; ++x)
        for (int channel = 0; channel < 6; ++channel) {
            if (!chosen[static_cast<std::size_t>(channel)]) continue;
            const auto& levels = counts[static_cast<std::size_t>(channel)];
            const int a = row_of(levels[static_cast<std::size_t>(x - 1)]);
            const int b = row_of(levels[static_cast<std::size_t>(x)]);
            const QRgb colour = curve_colour(channel).rgb();
            for (int y = std::max(0, std::min(a, b)); y <= std::max(a, b); ++y)
                reinterpret_cast<QRgb*>(graph.scanLine(y))[x] = colour;
        }
}

} // namespace zaduduzi
