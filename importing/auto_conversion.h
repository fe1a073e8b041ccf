#pragma once

#include "card_library/card_table.h"
#include "importing/work_picture.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace zaduduzi {

// How many pixels each card entry received in a pass: index 1..1000 by entry number (0 unused).
using Use_Table = std::array<std::int32_t, 1001>;

// One pass of the automatic conversion: every non-white pixel of `remaining` takes the colour of
// its nearest entry of `card`, counted in `uses` when given. The pass walks column by column;
// after every fifth column (0, 5, 10, ...) it shows the column and yields, and after a column
// that ended with Esc pressed it stops. Returns false when Esc stopped it.
bool Reduce_To_Card(Work_Picture& remaining, const cards::Card_Table& card, Use_Table* uses,
                    const Work_Hooks& hooks);

// The same pass pixel by pixel through the plain walk of Match_Card_Colour: the reference that
// Reduce_To_Card must equal, kept for the tests and the benchmark.
void Reduce_To_Card_Plainly(Work_Picture& remaining, const cards::Card_Table& card,
                            Use_Table* uses);

// The entries that received pixels, least used first. Equal counts are ordered by the entry
// number's decimal text in dictionary order (1, 10, 100, 1000, 101, ..., 2, 20, ...), the order
// of the sorted list the conversion was first written with.
std::vector<int> Used_Entries_By_Use(const Use_Table& uses);

// The colours the conversion keeps: the last `keep` of `by_use` (the most used), in that order.
std::vector<int> Keep_Most_Used(const std::vector<int>& by_use, int keep);

// The card entries named by `entries`, in that order, as a card of their own.
cards::Card_Table Kept_Colours(const cards::Card_Table& card, const std::vector<int>& entries);

} // namespace zaduduzi
