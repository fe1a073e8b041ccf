/*
 * Edits the palette and the pictures in step. Each command first refuses a slot without colour, or
 * an empty palette, then repaints the pixels, and only at the end clears the slots, so a refusal
 * leaves everything as it was. The loops run over the stitch picture's size, so the remaining
 * picture has to match it.
 */
#include "importing/palette_editing.h"

#include "importing/colour_conversion.h"
#include "palette/palette_control.h"

namespace zaduduzi {

namespace {

// The range is tested first, so the table is not asked about a slot outside the colour slots.
bool holds_colour(const palette::Palette_Control& palette, int slot) {
    return slot >= palette::First_Colour_Slot && slot <= palette::Last_Colour_Slot &&
           palette.table().in_use(slot);
}

// Pixel bytes run blue, green, red, the reverse of the order in which set takes them.
bool same(const std::uint8_t* p, const Rgb& c) {
    return p[0] == c.b && p[1] == c.g && p[2] == c.r;
}

// Walks the stitches of one colour column by column: `act` runs for each, progress every 10th
// column and the width at the end.
template <typename Act>
void walk_colour(Work_Picture& stitch, const Rgb& colour, const Work_Hooks& hooks, Act act) {
    for (int x = 0; x < stitch.width; ++x) {
        for (int y = 0; y < stitch.height; ++y)
            if (same(stitch.at(x, y), colour)) act(x, y);
        if (x % 10 == 0) hooks.show(x);
    }
    // Reports completion even when the last column is no multiple of 10: a width of 4 shows 0,
    // then 4.
    hooks.show(stitch.width);
}

} // namespace

bool Merge_Colours(Work_Picture& stitch, palette::Palette_Control& palette, int origen, int destino,
                   const Work_Hooks& hooks) {
    if (origen == destino || !holds_colour(palette, origen) || !holds_colour(palette, destino))
        return false;
    const Rgb from = Slot_Colour(palette, origen);
    const Rgb to = Slot_Colour(palette, destino);
    for (int x = 0; x < stitch.width; ++x) {
        for (int y = 0; y < stitch.height; ++y)
            if (same(stitch.at(x, y), from)) stitch.set(x, y, to.r, to.g, to.b);
        if (x % 20 == 0) hooks.show(x);
    }
    // The counts are added before Borra_color, while origen still holds its colour: 2 stitches
    // dragged onto 1 give 3.
    palette.Guarda_Puntos(destino, palette.Lee_Puntos(destino) + palette.Lee_Puntos(origen));
    palette.Borra_color(origen);
    return true;
}

bool Remove_Colour(Work_Picture& stitch, palette::Palette_Control& palette, int slot,
                   const Work_Hooks& hooks) {
    if (!holds_colour(palette, slot)) return false;
    walk_colour(stitch, Slot_Colour(palette, slot), hooks,
                [&stitch](int x, int y) { stitch.set_white(x, y); });
    palette.Borra_color(slot);
    return true;
}

bool Give_Colour_Back(Work_Picture& remaining, Work_Picture& stitch,
                      palette::Palette_Control& palette, int slot, const Work_Hooks& hooks) {
    if (!holds_colour(palette, slot)) return false;
    const Rgb colour = Slot_Colour(palette, slot);
    walk_colour(stitch, colour, hooks, [&](int x, int y) {
        remaining.set(x, y, colour.r, colour.g, colour.b);
        stitch.set_white(x, y);
    });
    palette.Borra_color(slot);
    return true;
}

bool Give_All_Back(Work_Picture& remaining, Work_Picture& stitch, palette::Palette_Control& palette,
                   const Work_Hooks& hooks) {
    if (palette.table().BUSCA_FLASH() == 0) return false;
    for (int x = 0; x < stitch.width; ++x) {
        for (int y = 0; y < stitch.height; ++y) {
            // Skipping empty cells matters: copying their white would wipe out pixels of the
            // remaining picture that are still to convert.
            if (stitch.is_white(x, y)) continue;
            // p points into the stitch picture, so the colour has to be copied out before
            // set_white overwrites it.
            const std::uint8_t* p = stitch.at(x, y);
            remaining.set(x, y, p[2], p[1], p[0]);
            stitch.set_white(x, y);
        }
        if (x % 10 == 0) hooks.show(x);
    }
    hooks.show(stitch.width);
    palette.Borra_todos();
    return true;
}

} // namespace zaduduzi
