#pragma once

#include "card_library/card_table.h"

namespace designer {

// The card colour nearest to an RGB colour: the 1-based entry of `card` with the smallest squared
// distance in RGB, the lower entry on a tie; an exact match is taken at once. 0 for a card with no
// colours. The colour-card dialog preselects it when a palette colour is to be replaced.
int NEAREST_COLOR(const cards::Card_Table& card, int Color_R, int Color_G, int Color_B);

} // namespace designer
