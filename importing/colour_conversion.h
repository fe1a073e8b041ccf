#pragma once

#include "card_library/card_table.h"
#include "importing/work_picture.h"

#include <QPoint>
#include <QString>

namespace palette {
class Palette_Control;
}

namespace zaduduzi {

// The tolerance of the colour-by-colour tools: the whole part of percent x 2.55 (1 gives 2, 16
// gives 40, 100 gives 254).
int Colour_Tolerance(int percent);

// The palette side of a conversion: the card colour `entry` of the card named `card_name` (the
// thread maker) added to the palette. Answers the slot that now holds the colour's code, a new
// one or the one that held it already, or 0 when the palette has no free slot.
int Add_Card_Colour(palette::Palette_Control& palette, const cards::Card_Record& entry,
                    const QString& card_name);
// The colour a pixel moved into `slot` takes in the stitch picture: the slot's own RGB, so that
// the hand-over finds the pixel's slot again also when a slot of the same code came from another
// card with another RGB.
Rgb Slot_Colour(const palette::Palette_Control& palette, int slot);
// The palette slot of a stitch colour: the lowest slot in use holding exactly that RGB, black
// included; 0 for white (no stitch) and for a colour that no slot holds.
int Slot_Of_Colour(const palette::Palette_Control& palette, Rgb colour);
// Raises the slot's stitch count by `moved` and refreshes the palette.
void Raise_Stitch_Count(palette::Palette_Control& palette, int slot, int moved);

// The next pixel to convert: the first non-white pixel of `remaining` met by rectangles that grow
// from the picture's centre by one row or column a side at a time (the top row, the right column,
// the bottom row, the left column, each side moved out after it has been walked); No_Pixel when
// the whole picture is white.
QPoint Find_Next_Colour_Pixel(const Work_Picture& remaining);

// What one conversion of a colour did.
struct Colour_Move {
    Rgb colour;                // the source colour
    int entry = 0;             // the card entry it went to, 0 for none
    int slot = 0;              // the palette slot, 0 when nothing could be added
    int moved = 0;             // pixels moved into the stitch picture
    bool palette_full = false; // the palette had no free slot: nothing was moved
};

// The work of a conversion tool on the two pictures and the palette; the window brings its lock,
// progress bar, messages and undo steps around it.
class Colour_Converter {
public:
    Colour_Converter(Work_Picture& remaining, Work_Picture& stitch,
                     palette::Palette_Control& palette, const cards::Card_Table& card,
                     QString card_name)
        : remaining_(remaining), stitch_(stitch), palette_(palette), card_(card),
          card_name_(std::move(card_name)) {}

    // Every pixel of exactly the colour at (X, Y) moves into its nearest card colour; the slot's
    // stitch count grows by the number moved. The card must hold a colour.
    Colour_Move Convert_Colour_At(int X, int Y);

    // Every remaining pixel whose channels each lie strictly within `tolerance` of the colour at
    // (X, Y) moves into the card colour nearest that colour. Progress: the column, every 20th.
    // With an empty card nothing moves (entry 0).
    Colour_Move Convert_Colour_With_Tolerance(int X, int Y, int tolerance, const Work_Hooks& hooks);

    // Every remaining pixel of exactly `picked` moves into the card colour nearest it; the colour
    // is added to the palette also when no pixel of it is left. Progress every 20th column.
    Colour_Move Move_Picked_Colour(Rgb picked, const Work_Hooks& hooks);

    // How a run of Convert_All_Colours ended.
    struct Run {
        int colours = 0;           // colours converted
        bool aborted = false;      // Esc stopped it between two colours
        bool palette_full = false; // a colour found no free slot: the run stopped there
    };
    // Converts colour after colour, the one nearest the centre first, until none is left, Esc is
    // pressed (hooks.yield answers true) or the palette is full. Progress: the colours done;
    // `converted` hears of each colour converted.
    Run Convert_All_Colours(const Work_Hooks& hooks,
                            const std::function<void(const Colour_Move&)>& converted = {});

private:
    int move_pixels(const Rgb& from_colour, const Rgb& thread);

    Work_Picture& remaining_;
    Work_Picture& stitch_;
    palette::Palette_Control& palette_;
    const cards::Card_Table& card_;
    QString card_name_;
};

// Every remaining non-white pixel whose channels each lie within `tolerance` of `reference`,
// bounds included, takes exactly that colour, so that one conversion of the colour takes them
// all. Progress every 20th column. Returns the number of pixels changed.
int Group_Tones(Work_Picture& remaining, Rgb reference, int tolerance, const Work_Hooks& hooks);

} // namespace zaduduzi
