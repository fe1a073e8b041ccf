#include "nearest_colour.h"

namespace designer {

int NEAREST_COLOR(const cards::Card_Table& card, int Color_R, int Color_G, int Color_B) {
    // Farther than any two RGB colours can lie (3 x 255 squared), so the first colour beats it.
    int best = 20'000'000;
    int result = 0;
    for (int i = 1; i <= card.count(); ++i) {
        const cards::Card_Record& entry = card.entry(i);
        const int dr = entry.R - Color_R;
        const int dg = entry.G - Color_G;
        const int db = entry.B - Color_B;
        const int d = dr * dr + dg * dg + db * db;
        if (d == 0) return i;
        if (d < best) {
            best = d;
            result = i;
        }
    }
    return result;
}

} // namespace designer
