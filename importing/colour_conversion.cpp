/*
 * Moves pixels from the remaining picture into the stitch picture, colour by colour. A conversion
 * finds the nearest card entry, adds it to the palette, reads back the colour of its slot, paints
 * that into the stitch picture and turns the source pixels white. White thus means "already taken"
 * to all the walks here, and the stitch count is raised once the pixels have moved.
 * Convert_All_Colours repeats this from the centre outwards, while Group_Tones only evens out the
 * remaining picture beforehand.
 */
#include "importing/colour_conversion.h"

#include "importing/card_colours.h"
#include "palette/palette_control.h"

#include <algorithm>

namespace zaduduzi {

int Colour_Tolerance(int percent) {
    // The cast cuts off the fraction. 2.55 has no exact binary form and 100 times it falls just
    // under 255, which is why 100 percent gives 254.
    return static_cast<int>(static_cast<double>(percent) * 2.55);
}

int Add_Card_Colour(palette::Palette_Control& palette, const cards::Card_Record& entry,
                    const QString& card_name) {
    const int result =
        palette.Añade_Color(entry.R, entry.G, entry.B, entry.Codigo, entry.Nombre, card_name);
    // A result above 1000 carries the slot number plus 1000: 1012 stands for slot 12.
    if (result > 1000) return result - 1000;
    // -1: no free slot. 0 (a blank code) cannot come from a card entry; it adds nothing either.
    if (result < palette::First_Colour_Slot || result > palette::Last_Colour_Slot) return 0;
    return result;
}

Rgb Slot_Colour(const palette::Palette_Control& palette, int slot) {
    return {palette.Pal_Rojo(slot), palette.Pal_Verde(slot), palette.Pal_Azul(slot)};
}

int Slot_Of_Colour(const palette::Palette_Control& palette, Rgb colour) {
    // White is answered before the search, so a slot that holds white is never returned.
    if (colour.is_white()) return 0;
    const palette::Palette_Table& table = palette.table();
    for (int slot = palette::First_Colour_Slot; slot <= palette::Last_Colour_Slot; ++slot) {
        const formats::Palette_Record& record = table.at(slot);
        // The RGB alone is not enough: a slot not in use may hold the same values and must be
        // passed over.
        if (record.R == colour.r && record.G == colour.g && record.B == colour.b && record.in_use())
            return slot;
    }
    return 0;
}

void Raise_Stitch_Count(palette::Palette_Control& palette, int slot, int moved) {
    palette.Guarda_Puntos(slot, palette.Lee_Puntos(slot) + moved);
    palette.Refresh();
}

QPoint Find_Next_Colour_Pixel(const Work_Picture& remaining) {
    const int W = remaining.width;
    const int H = remaining.height;
    // An empty picture has no centre pixel, and the walk below would read outside it.
    if (remaining.empty()) return No_Pixel;
    int x0 = W / 2, x1 = W / 2, y0 = H / 2, y1 = H / 2;
    for (;;) {
        // Taken before the sides move, so the full rectangle is still walked once before giving
        // up. In a 3 x 3 picture the first round starts at (1, 1) and ends with the rectangle at
        // full size, but column 0 is only read in the second. Tested after the moves, a pixel left
        // at (0, 0) would be missed.
        const bool whole = x0 == 0 && y0 == 0 && x1 == W - 1 && y1 == H - 1;
        for (int x = x0; x <= x1; ++x)
            if (!remaining.is_white(x, y0)) return {x, y0};
        // A side that has reached the border stays there and is walked again while the others
        // catch up, as in a picture much wider than high.
        y0 = std::max(0, y0 - 1);
        for (int y = y0; y <= y1; ++y)
            if (!remaining.is_white(x1, y)) return {x1, y};
        x1 = std::min(W - 1, x1 + 1);
        for (int x = x0; x <= x1; ++x)
            if (!remaining.is_white(x, y1)) return {x, y1};
        y1 = std::min(H - 1, y1 + 1);
        for (int y = y0; y <= y1; ++y)
            if (!remaining.is_white(x0, y)) return {x0, y};
        x0 = std::max(0, x0 - 1);
        if (whole) return No_Pixel;
    }
}

// One index serves both pictures, so they must have the same size, three bytes a pixel in the
// order blue, green, red. The source colour must not be white, or pixels already taken would match
// and be painted over; Convert_Colour_At returns before that.
int Colour_Converter::move_pixels(const Rgb& from_colour, const Rgb& thread) {
    // Each pixel is decided on its own, so the walk goes in memory order.
    const auto r = static_cast<std::uint8_t>(from_colour.r);
    const auto g = static_cast<std::uint8_t>(from_colour.g);
    const auto b = static_cast<std::uint8_t>(from_colour.b);
    std::uint8_t* rem = remaining_.bytes.data();
    std::uint8_t* sti = stitch_.bytes.data();
    const std::size_t n = remaining_.bytes.size();
    int moved = 0;
    for (std::size_t i = 0; i < n; i += 3) {
        if (rem[i] != b || rem[i + 1] != g || rem[i + 2] != r) continue;
        sti[i] = static_cast<std::uint8_t>(thread.b);
        sti[i + 1] = static_cast<std::uint8_t>(thread.g);
        sti[i + 2] = static_cast<std::uint8_t>(thread.r);
        rem[i] = rem[i + 1] = rem[i + 2] = 255;
        ++moved;
    }
    return moved;
}

// Each early return leaves the later fields at their defaults, so the caller can tell how far it
// got: entry 0 means no card colour, palette_full means that one was found but got no slot.
Colour_Move Colour_Converter::Convert_Colour_At(int X, int Y) {
    Colour_Move move;
    if (!remaining_.contains(X, Y)) return move;
    move.colour = colour_at(remaining_, X, Y);
    if (move.colour.is_white()) return move;
    move.entry = Match_Card_Colour(card_, move.colour.r, move.colour.g, move.colour.b);
    if (move.entry == 0) return move;
    move.slot = Add_Card_Colour(palette_, card_.entry(move.entry), card_name_);
    if (move.slot == 0) {
        move.palette_full = true;
        return move;
    }
    move.moved = move_pixels(move.colour, Slot_Colour(palette_, move.slot));
    Raise_Stitch_Count(palette_, move.slot, move.moved);
    return move;
}

Colour_Move Colour_Converter::Convert_Colour_With_Tolerance(int X, int Y, int tolerance,
                                                            const Work_Hooks& hooks) {
    Colour_Move move;
    if (!remaining_.contains(X, Y)) return move;
    // A copy, because the pixel at (X, Y) turns white during the walk while the comparisons still
    // need its first colour.
    const Rgb c = colour_at(remaining_, X, Y);
    move.colour = c;
    move.entry = Match_Card_Colour(card_, c.r, c.g, c.b);
    if (move.entry == 0) return move;
    move.slot = Add_Card_Colour(palette_, card_.entry(move.entry), card_name_);
    if (move.slot == 0) {
        move.palette_full = true;
        return move;
    }
    const Rgb thread = Slot_Colour(palette_, move.slot);
    const int W = remaining_.width;
    const int H = remaining_.height;
    const int A = tolerance;
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) {
            std::uint8_t* p = remaining_.at(x, y);
            if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
            const int r = p[2], g = p[1], b = p[0];
            // Both bounds are excluded: around 100 a tolerance of 2 takes 99 to 101, 1 takes only
            // 100 itself, and 0 takes nothing.
            if (c.r - A < r && r < c.r + A && c.g - A < g && g < c.g + A && c.b - A < b &&
                b < c.b + A) {
                stitch_.set(x, y, thread.r, thread.g, thread.b);
                p[0] = p[1] = p[2] = 255;
                ++move.moved;
            }
        }
        if (x % 20 == 0) hooks.show(x);
    }
    Raise_Stitch_Count(palette_, move.slot, move.moved);
    return move;
}

Colour_Move Colour_Converter::Move_Picked_Colour(Rgb picked, const Work_Hooks& hooks) {
    Colour_Move move;
    move.colour = picked;
    if (picked.is_white()) return move;
    move.entry = Match_Card_Colour(card_, picked.r, picked.g, picked.b);
    if (move.entry == 0) return move;
    move.slot = Add_Card_Colour(palette_, card_.entry(move.entry), card_name_);
    // Refreshed before the slot is checked, so it also happens when the palette is full and
    // Raise_Stitch_Count is not reached.
    palette_.Refresh();
    if (move.slot == 0) {
        move.palette_full = true;
        return move;
    }
    const Rgb thread = Slot_Colour(palette_, move.slot);
    const int W = remaining_.width;
    const int H = remaining_.height;
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) {
            std::uint8_t* p = remaining_.at(x, y);
            if (p[0] != picked.b || p[1] != picked.g || p[2] != picked.r) continue;
            stitch_.set(x, y, thread.r, thread.g, thread.b);
            p[0] = p[1] = p[2] = 255;
            ++move.moved;
        }
        if (x % 20 == 0) hooks.show(x);
    }
    Raise_Stitch_Count(palette_, move.slot, move.moved);
    return move;
}

// The search starts again at the centre for each colour. The loop ends because a successful
// conversion whitens at least the pixel that was found, so the same one cannot come up twice.
Colour_Converter::Run
Colour_Converter::Convert_All_Colours(const Work_Hooks& hooks,
                                      const std::function<void(const Colour_Move&)>& converted) {
    Run run;
    for (;;) {
        QPoint next = Find_Next_Colour_Pixel(remaining_);
        // Asked after the search and before the conversion, so a stop discards the pixel just
        // found and never leaves a colour half moved.
        if (hooks.yield_aborts()) {
            run.aborted = true;
            next = No_Pixel;
        }
        if (next == No_Pixel) break;
        ++run.colours;
        hooks.show(run.colours);
        const Colour_Move move = Convert_Colour_At(next.x(), next.y());
        // The pixel found lies inside the picture and is not white, so slot 0 without palette_full
        // can only mean a card with no colours.
        if (move.palette_full || move.slot == 0) {
            // Nothing moved: the same pixel would be found again. The run ends here.
            run.palette_full = move.palette_full;
            break;
        }
        if (converted) converted(move);
    }
    return run;
}

// Pixels are compared with the fixed reference, not with changed neighbours, so tones do not chain
// and the order of the walk does not matter.
int Group_Tones(Work_Picture& remaining, Rgb reference, int tolerance, const Work_Hooks& hooks) {
    const Rgb c = reference;
    const int A = tolerance;
    int changed = 0;
    for (int x = 0; x < remaining.width; ++x) {
        for (int y = 0; y < remaining.height; ++y) {
            std::uint8_t* p = remaining.at(x, y);
            if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
            const int r = p[2], g = p[1], b = p[0];
            // Unlike in Convert_Colour_With_Tolerance the bounds count: around 100 a tolerance of
            // 2 takes 98 to 102, and 0 still takes the exact colour.
            if (c.r - A <= r && r <= c.r + A && c.g - A <= g && g <= c.g + A && c.b - A <= b &&
                b <= c.b + A) {
                remaining.set(x, y, c.r, c.g, c.b);
                // Pixels that already had the reference colour are counted as well.
                ++changed;
            }
        }
        if (x % 20 == 0) hooks.show(x);
    }
    return changed;
}

} // namespace zaduduzi
