/*
 * Rewrites import pictures pixel by pixel and counts their grey levels. The thresholds and the
 * filter change the picture still to convert; the clean-up changes the stitch picture and has to
 * move the palette counts along with it. Pixels lie as blue, green, red bytes, and white stands
 * for an empty cell.
 */
#include "importing/level_tools.h"

#include "importing/colour_conversion.h"
#include "palette/palette_control.h"
#include "platform/rounding.h"

#include <algorithm>

namespace zaduduzi {

int Dark_Level(int entry) {
    return static_cast<int>(platform::round_half_even(entry * 2.55));
}

int Light_Level(int entry) {
    return 255 - entry;
}

int Filter_Level(int entry) {
    return static_cast<int>(platform::round_half_even(entry * 2.55));
}

void Dark_Threshold(Work_Picture& remaining, int level, const Work_Hooks& hooks) {
    for (int x = 0; x < remaining.width; ++x) {
        for (int y = 0; y < remaining.height; ++y) {
            std::uint8_t* p = remaining.at(x, y);
            // Strictly below, and in all three channels: at level 38, (37, 37, 37) turns black,
            // while (37, 37, 40) and (38, 0, 0) stay.
            if (p[0] < level && p[1] < level && p[2] < level) p[0] = p[1] = p[2] = 0;
        }
        if (x % 20 == 0) hooks.show(x);
    }
}

void Light_Threshold(Work_Picture& remaining, int level, const Work_Hooks& hooks) {
    for (int x = 0; x < remaining.width; ++x) {
        for (int y = 0; y < remaining.height; ++y) {
            std::uint8_t* p = remaining.at(x, y);
            if (p[0] > level && p[1] > level && p[2] > level) p[0] = p[1] = p[2] = 255;
        }
        if (x % 20 == 0) hooks.show(x);
    }
}

void Level_Filter(Work_Picture& remaining, int level) {
    if (remaining.empty()) return;
    platform::imaging::Picture picture = to_kit_picture(remaining);
    platform::imaging::level_filter(picture, level);
    Work_Picture filtered = work_picture_from(picture);
    // The kit keeps the size; a picture it could not hold comes back unfiltered.
    if (filtered.width == remaining.width && filtered.height == remaining.height)
        remaining = std::move(filtered);
}

Level_Counts Grey_Histogram(const Work_Picture& picture) {
    Level_Counts counts{};
    const std::uint8_t* p = picture.bytes.data();
    const std::size_t n = picture.bytes.size();
    // Testing i + 2 keeps all three reads inside the buffer; with n unsigned, n - 2 would wrap
    // round for an empty picture.
    for (std::size_t i = 0; i + 2 < n; i += 3) {
        const int grey = platform::imaging::grey_level(p[i + 2], p[i + 1], p[i]);
        ++counts[static_cast<std::size_t>(grey)];
    }
    return counts;
}

int Histogram_Scale(const Level_Counts& counts) {
    // The end of the range is exclusive, so begin() + 255 makes 254 the last level examined.
    const std::int32_t top = *std::max_element(counts.begin() + 1, counts.begin() + 255);
    return static_cast<int>(std::clamp<std::int32_t>(top, 10, 32000));
}

int Remove_Isolated_Stitches(Work_Picture& stitch, palette::Palette_Control& palette,
                             const std::function<void(int column, int changes)>& progress) {
    static constexpr int Neighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                             {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};
    int changes = 0;
    for (int x = 1; x <= stitch.width - 2; ++x) {
        for (int y = 1; y <= stitch.height - 2; ++y) {
            // The first neighbour sets the candidate colour C; the other seven only have to equal
            // it.
            const Rgb C = colour_at(stitch, x + Neighbours[0][0], y + Neighbours[0][1]);
            bool uniform = true;
            for (int i = 1; i < 8 && uniform; ++i)
                uniform = colour_at(stitch, x + Neighbours[i][0], y + Neighbours[i][1]) == C;
            if (!uniform) continue;
            const Rgb cell = colour_at(stitch, x, y);
            if (cell == C) continue;
            const int s = Slot_Of_Colour(palette, cell);
            // Slot 0 means that no palette colour matches, as for an empty white cell, so nothing
            // is filled or counted.
            if (s == 0) continue;
            ++changes;
            stitch.set(x, y, C.r, C.g, C.b);
            // The old slot's count is lowered before the test for removal: a count of 1 becomes 0
            // and the colour leaves the palette.
            const std::int32_t left = palette.Lee_Puntos(s) - 1;
            palette.Guarda_Puntos(s, left);
            if (left <= 0) palette.Borra_color(s);
            // White C has no slot, so a stitch removed onto empty fabric raises no count.
            const int t = Slot_Of_Colour(palette, C);
            if (t != 0) palette.Guarda_Puntos(t, palette.Lee_Puntos(t) + 1);
        }
        // Columns start at 1, so the first report comes at column 10 and needs a picture at least
        // 12 wide.
        if (x % 10 == 0 && progress) progress(x, changes);
    }
    return changes;
}

} // namespace zaduduzi
