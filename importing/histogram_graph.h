#pragma once

#include "platform/imaging.h"

#include <QColor>
#include <QImage>
#include <array>

// The histogram window's graph, drawn without a window.
namespace zaduduzi {

using Channel_Choice = std::array<bool, 6>;

// The curves' colours: red, green, blue, grey level (black), saturation (cyan), lightness
// (yellow).
QColor curve_colour(int channel);

// The top of the graph: the largest count of levels 0..254 over the chosen channels, held to
// 32000 and then to at least 10. Level 255 is left out, so a white background does not flatten
// everything else.
int graph_scale(const std::array<platform::imaging::Histogram, 6>& counts,
                const Channel_Choice& chosen);

// Draws the chosen channels' curves on a 256 x 256 graph filled with `background`: one unit a
// level across, the scale from the bottom edge to the top; at each level 1..254 and for each
// chosen channel in order, a vertical stroke from the count of the level before to this one's.
// Counts above the scale run off the top.
void draw_graph(QImage& graph, const std::array<platform::imaging::Histogram, 6>& counts,
                const Channel_Choice& chosen, const QColor& background);

} // namespace zaduduzi
