#pragma once

#include "formats/palette_record.h"
#include "palette/palette_table.h"

#include <QString>
#include <array>

namespace palette {

// The columns the colour list can be sorted by (its headings, left to right, are 5 4 3 2 1 0).
enum Sort_Column {
    Sort_By_Stitches = 0,
    Sort_By_Name = 1,
    Sort_By_Code = 2,
    Sort_By_Maker = 3,
    Sort_By_Lightness = 4,
    Sort_By_Slot = 5,
};

// The text a slot is sorted by under one of the sorts 0..4. Every key ends in the slot number so
// ties fall to the lower slot; empty texts become "ZZZZZZZZ" so free slots sort last.
QString list_sort_key(int column, const formats::Palette_Record& record, int slot);

// The list's collation: ascending, without regard to case or accents, punctuation and symbols
// before digits, digits before letters, and "Z" after every letter, so every text sorts before
// "ZZZZZZZZ" but one of Z's. Negative, zero or positive like a comparison.
int compare_list_keys(const QString& a, const QString& b);

// List position p (1..126) -> slot, for any column 0..5 (5: slot order). Entry 0 is unused.
std::array<int, Slot_Count> sorted_order(int column, const Palette_Table& table);

} // namespace palette
