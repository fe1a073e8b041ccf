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

    Undo_Journal() = default;
    // A copy or a move keeps the entries in use and points into its own vector.
    Undo_Journal(const Undo_Journal& other) : entries_(other.entries_), undone_(other.undone_) {
        point_at(other.length());
    }
    Undo_Journal(Undo_Journal&& other) noexcept : undone_(other.undone_) {
        const std::size_t used = other.length();
        entries_ = std::move(other.entries_);
        point_at(used);
        other.entries_.clear();
        other.point_at(0);
        other.undone_ = false;
    }
    Undo_Journal& operator=(Undo_Journal other) noexcept {
        const std::size_t used = other.length();
        entries_ = std::move(other.entries_);
        point_at(used);
        undone_ = other.undone_;
        return *this;
    }
    ~Undo_Journal() = default;

    // Records the current bytes of a cell inside the grid before they change.
    void Journal_Cell(int column, int row, const std::uint8_t* bytes) {
        if (next_ == end_) grow(1);
        Journal_Cell_In_Room(column, row, bytes);
    }
    // The same where has_room() said true.
    bool has_room() const { return next_ != end_; }
    void Journal_Cell_In_Room(int column, int row, const std::uint8_t* bytes) {
        Entry& e = *next_++;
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
        if (static_cast<std::size_t>(end_ - next_) < count) grow(count);
    }

    // Empties the journal; the room it has grown to is kept for the next operation.
    void Undo_Reset() {
        next_ = entries_.data();
        undone_ = false;
    }

    std::size_t length() const { return static_cast<std::size_t>(next_ - entries_.data()); }
    bool undone() const { return undone_; }
    const Entry& entry(std::size_t number) const { return entries_[number - 1]; }

private:
    void grow(std::size_t at_least);
    void point_at(std::size_t used) {
        next_ = entries_.data() + used;
        end_ = entries_.data() + entries_.size();
    }

    // The entries in use run from the vector's start to next_; the vector's size is the room
    // allocated so far, which ends at end_. An append compares and moves one pointer, where an
    // index would also need the vector's start.
    std::vector<Entry> entries_;
    Entry* next_ = nullptr;
    Entry* end_ = nullptr;
    bool undone_ = false;
};

} // namespace grid
