/*
 * Changes or measures the selected pixels of a picture through one shared walk: the walk decides
 * which pixels count, each tool passes in what to do with one of them, and the number visited
 * comes back. Painting, averaging and converting pass over white pixels, so whitening a pixel is
 * what takes it out of later calls to them. The pictures are changed in place and nothing is kept
 * between calls.
 */
#include "importing/selection_tools.h"

#include <cstdint>

namespace zaduduzi {

namespace {

bool fits(const Work_Picture& picture, const platform::imaging::Selection& selection) {
    return selection.width() == picture.width && selection.height() == picture.height;
}

// Runs `act` on every selected pixel, and when `counted_only` only on those still to convert.
template <typename Act>
int walk(const Work_Picture& picture, const platform::imaging::Selection& selection,
         bool counted_only, const Work_Hooks& hooks, Act act) {
    if (!fits(picture, selection)) return 0;
    int visited = 0;
    for (int x = 0; x < selection.width(); ++x) {
        for (int y = 0; y < selection.height(); ++y) {
            if (selection.at(x, y) == 0) continue;
            // White is tested just before `act` runs on the same pixel, so an action may whiten
            // its own pixel without disturbing the rest of the walk.
            if (counted_only && picture.is_white(x, y)) continue;
            act(x, y);
            ++visited;
        }
        // Column 0 reports too; a selection 45 wide reports 0, 20 and 40.
        if (x % 20 == 0) hooks.show(x);
    }
    return visited;
}

} // namespace

int Paint_Selection(Work_Picture& remaining, const platform::imaging::Selection& selection,
                    Rgb colour, const Work_Hooks& hooks) {
    return walk(remaining, selection, true, hooks,
                [&](int x, int y) { remaining.set(x, y, colour.r, colour.g, colour.b); });
}

std::optional<Rgb> Selection_Mean(const Work_Picture& remaining,
                                  const platform::imaging::Selection& selection,
                                  const Work_Hooks& hooks) {
    // At up to 255 a pixel, a signed 32-bit sum would overflow after about 8.4 million pixels.
    std::int64_t sum[3] = {0, 0, 0};
    const int count = walk(remaining, selection, true, hooks, [&](int x, int y) {
        sum[0] += remaining.red(x, y);
        sum[1] += remaining.green(x, y);
        sum[2] += remaining.blue(x, y);
    });
    // Keeps the divisions below from dividing by zero, and also answers for a selection of the
    // wrong size, whose walk returns 0.
    if (count == 0) return std::nullopt;
    return Rgb{static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
               static_cast<int>(sum[2] / count)};
}

int Discard_Selection(Work_Picture& remaining, const platform::imaging::Selection& selection,
                      const Work_Hooks& hooks) {
    return walk(remaining, selection, false, hooks,
                [&](int x, int y) { remaining.set_white(x, y); });
}

int Convert_Selection(Work_Picture& remaining, Work_Picture& stitch,
                      const platform::imaging::Selection& selection, Rgb thread,
                      const Work_Hooks& hooks) {
    // The walk compares the selection with `remaining` alone, so the picture written to needs its
    // own check.
    if (stitch.width != remaining.width || stitch.height != remaining.height) return 0;
    return walk(remaining, selection, true, hooks, [&](int x, int y) {
        stitch.set(x, y, thread.r, thread.g, thread.b);
        remaining.set_white(x, y);
    });
}

} // namespace zaduduzi
