#pragma once

#include "grid/cell_grid.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace grid {

// One-step undo of the last editing operation. Every cell is recorded before it changes; Undo
// swaps each recorded cell with its bytes, so the first Undo brings back the state before the
// operation and the next one the state after it. The journal grows as needed, so one Undo always
// reverts the whole operation, however large.
class Undo_Journal {
public:
    struct Entry {
        std::int16_t x;
        std::int16_t y;
        std::uint8_t bytes[Cell_Bytes];
    };

    // Records the current bytes of a cell inside the grid before they change.
    void Journal_Cell(int column, int row, const std::uint8_t* bytes) {
        if (length_ == room_) grow(1);
        Entry& e = entries_[length_++];
        e.x = static_cast<std::int16_t>(column);
        e.y = static_cast<std::int16_t>(row);
        std::memcpy(e.bytes, bytes, Cell_Bytes);
    }

    // Swaps every entry with its cell: newest first when the grid holds the newer states, oldest
    // first when it holds the older ones, so a cell changed twice comes out right both ways.
    // `progress(done)` is called after every entry whose number is a multiple of 100, with the
    // count of entries done. Entries whose cell lies outside the grid (it was re-created since)
    // are passed over. Returns false, doing nothing, when the journal is empty.
    bool swap_all(Cell_Grid& grid, const std::function<void(std::int64_t done)>& progress);
    void toggle_undone() { undone_ = !undone_; }
    // Room for `count` more entries, so a whole-grid operation grows the journal once.
    void reserve_more(std::size_t count) {
        if (room_ - length_ < count) grow(count);
    }

    // Empties the journal; the room it has grown to is kept for the next operation.
    void Undo_Reset() {
        length_ = 0;
        undone_ = false;
    }

    std::size_t length() const { return length_; }
    bool undone() const { return undone_; }
    const Entry& entry(std::size_t number) const { return entries_[number - 1]; }

private:
    void grow(std::size_t at_least);

    // Entries 1..length_ are in use; the vector's size is the room allocated so far.
    std::vector<Entry> entries_;
    std::size_t room_ = 0; // entries_.size(), kept apart for the append test
    std::size_t length_ = 0;
    bool undone_ = false;
};

} // namespace grid
