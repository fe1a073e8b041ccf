/*
 * Recolours a work picture with the nearest colours of a card and finds the entries that took the
 * most pixels. A pass adds to a Use_Table by entry number, Used_Entries_By_Use turns the table
 * into a ranked list, Keep_Most_Used cuts that list to its tail, and Kept_Colours builds a smaller
 * card from what is left.
 */
#include "importing/auto_conversion.h"

#include "importing/card_colours.h"

#include <algorithm>

namespace zaduduzi {

namespace {

// The decimal text of an entry number, compared as text: "10" < "9", "1" < "10".
bool entry_text_less(int a, int b) {
    return QString::number(a) < QString::number(b);
}

} // namespace

bool Reduce_To_Card(Work_Picture& remaining, const cards::Card_Table& card, Use_Table* uses,
                    const Work_Hooks& hooks) {
    // The matcher copies the card's channels and remembers answers for that card alone, so each
    // pass builds its own.
    Card_Matcher matcher(card);
    const int W = remaining.width;
    const int H = remaining.height;
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) {
            std::uint8_t* p = remaining.at(x, y);
            if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
            const int k = matcher.match(p[2], p[1], p[0]);
            if (k == 0) continue;
            const cards::Card_Record& entry = card.entry(k);
            p[0] = entry.B;
            p[1] = entry.G;
            p[2] = entry.R;
            // Counts are added to what the table already holds, so a fresh count needs a zeroed
            // table.
            if (uses) ++(*uses)[static_cast<std::size_t>(k)];
        }
        if (x % 5 == 0) {
            hooks.show(x);
            // On a stop, columns 0 to x keep their new colours and the later ones their old
            // colours; nothing is rolled back.
            if (hooks.yield_aborts()) return false;
        }
    }
    return true;
}

void Reduce_To_Card_Plainly(Work_Picture& remaining, const cards::Card_Table& card,
                            Use_Table* uses) {
    for (int x = 0; x < remaining.width; ++x) {
        for (int y = 0; y < remaining.height; ++y) {
            if (remaining.is_white(x, y)) continue;
            const int k = Match_Card_Colour(card, remaining.red(x, y), remaining.green(x, y),
                                            remaining.blue(x, y));
            if (k == 0) continue;
            const cards::Card_Record& entry = card.entry(k);
            remaining.set(x, y, entry.R, entry.G, entry.B);
            if (uses) ++(*uses)[static_cast<std::size_t>(k)];
        }
    }
}

std::vector<int> Used_Entries_By_Use(const Use_Table& uses) {
    std::vector<int> entries;
    for (int e = 1; e < static_cast<int>(uses.size()); ++e)
        if (uses[static_cast<std::size_t>(e)] != 0) entries.push_back(e);
    // Distinct numbers have distinct texts, so no two entries compare equal and the unstable sort
    // still gives one fixed order.
    std::sort(entries.begin(), entries.end(), [&uses](int a, int b) {
        const std::int32_t ua = uses[static_cast<std::size_t>(a)];
        const std::int32_t ub = uses[static_cast<std::size_t>(b)];
        if (ua != ub) return ua < ub;
        return entry_text_less(a, b);
    });
    return entries;
}

std::vector<int> Keep_Most_Used(const std::vector<int>& by_use, int keep) {
    // Clamped before the cast: -1 as a size_t would be huge and keep the whole list.
    const std::size_t kept = static_cast<std::size_t>(std::max(keep, 0));
    if (by_use.size() <= kept) return by_use;
    return {by_use.end() - static_cast<std::ptrdiff_t>(kept), by_use.end()};
}

cards::Card_Table Kept_Colours(const cards::Card_Table& card, const std::vector<int>& entries) {
    std::vector<cards::Card_Record> kept;
    kept.reserve(entries.size());
    // The entries are renumbered by position: {3, 1} makes old entry 3 the new entry 1, so counts
    // taken on the old card do not index the new one.
    for (int e : entries) kept.push_back(card.entry(e));
    return cards::Card_Table(std::move(kept));
}

} // namespace zaduduzi
