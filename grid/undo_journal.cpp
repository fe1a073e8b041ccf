/*
 * Implements the parts of the undo journal that reach beyond a single append: growing its room and
 * exchanging recorded cells with the grid. One swap pass leaves in the entries what the grid held,
 * so the same entries serve the next pass in the other direction. The direction comes from
 * undone_, which swap_all reads but doesn't change; toggle_undone flips it.
 */
#include "grid/undo_journal.h"

#include <algorithm>

namespace grid {

void Undo_Journal::grow(std::size_t at_least) {
    // The count must be taken before the resize, which may move the entries and leave next_ and
    // end_ dangling until point_at sets them again.
    const std::size_t used = length();
    entries_.resize(std::max({entries_.size() * 2, used + at_least, std::size_t{4096}}));
    point_at(used);
}

namespace {
// Swaps the six bytes of a cell with those of an entry, as one 4-byte and one 2-byte move.
inline void swap_bytes(std::uint8_t* cell, std::uint8_t* saved) {
    std::uint32_t a4, b4;
    std::uint16_t a2, b2;
    std::memcpy(&a4, cell, 4);
    std::memcpy(&a2, cell + 4, 2);
    std::memcpy(&b4, saved, 4);
    std::memcpy(&b2, saved + 4, 2);
    std::memcpy(cell, &b4, 4);
    std::memcpy(cell + 4, &b2, 2);
    std::memcpy(saved, &a4, 4);
    std::memcpy(saved + 4, &a2, 2);
}
} // namespace

bool Undo_Journal::swap_all(Cell_Grid& grid,
                            const std::function<void(std::int64_t done)>& progress) {
    const std::size_t length = this->length();
    if (length == 0) return false;
    const auto columns = static_cast<unsigned>(grid.columns());
    const auto rows = static_cast<unsigned>(grid.rows());
    std::uint8_t* base = columns ? grid.column_data(1) : nullptr;
    auto swap_entry = [&](Entry& e) {
        // A coordinate of 0 or below wraps to a huge unsigned number, so one comparison per axis
        // rejects both ends.
        const unsigned x = static_cast<unsigned>(e.x - 1), y = static_cast<unsigned>(e.y - 1);
        if (x < columns && y < rows)
            swap_bytes(base + (static_cast<std::size_t>(x) * rows + y) * Cell_Bytes, e.bytes);
    };
    // Entries are walked in runs that end on the multiples of 100, where progress is reported.
    if (undone_) {
        for (std::size_t number = 1; number <= length;) {
            const std::size_t stop = std::min(length, (number + 99) / 100 * 100);
            for (std::size_t n = number; n <= stop; ++n) swap_entry(entries_[n - 1]);
            if (stop % 100 == 0 && progress) progress(static_cast<std::int64_t>(stop));
            number = stop + 1;
        }
    } else {
        for (std::size_t number = length; number >= 1;) {
            // With 250 entries the runs are 250 to 200, 199 to 100 and 99 to 1, reporting 51 and
            // 151.
            const std::size_t stop = number / 100 * 100; // 0 when no multiple is left
            const std::size_t low = stop == 0 ? 1 : stop;
            for (std::size_t n = number; n >= low; --n) swap_entry(entries_[n - 1]);
            if (stop != 0 && progress) progress(static_cast<std::int64_t>(length - stop + 1));
            number = low - 1;
        }
    }
    return true;
}

} // namespace grid
