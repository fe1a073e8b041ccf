#pragma once

#include "formats/card_file.h"
#include "formats/card_record.h"

#include <QString>
#include <span>
#include <vector>

namespace cards {

using formats::Card_Record;
inline constexpr int Card_Capacity = formats::Card_Capacity;

// The colours of one loaded card, in order: entries 1 to count(), never more than 1000. Every
// program that shows a card keeps one (the card editor, the designer's and the frame designer's
// colour dialogs, the picture import).
class Card_Table {
public:
    Card_Table() = default;
    // Colours past the 1000th are dropped.
    explicit Card_Table(std::vector<Card_Record> colours);

    int count() const { return static_cast<int>(colours_.size()); } // Card_Count
    bool empty() const { return colours_.empty(); }
    bool full() const { return count() >= Card_Capacity; }

    // Entry n, counted from 1. Any n outside 1..count() reads as an empty record, so the entry
    // after the last colour serves as the end record and a page of swatches that reaches past the
    // last colour, or past entry 1000, reads nothing from outside the table.
    const Card_Record& entry(int n) const;
    // Replaces entry n; false, changing nothing, when n is outside 1..count().
    bool set(int n, Card_Record record);
    // Adds a colour as entry count() + 1; false, changing nothing, when the table is full.
    bool append(Card_Record record);
    // Removes entry n and moves the later entries up one; false when n is outside 1..count().
    bool remove(int n);
    void clear() { colours_.clear(); }

    std::span<const Card_Record> colours() const { return colours_; }

    bool operator==(const Card_Table&) const = default;

private:
    friend void Sort_Card(Card_Table& table);
    std::vector<Card_Record> colours_;
};

// The sort key of a code: the code without blanks, left-padded with zeros to 8 characters (the
// last 8 characters of "0000000000" followed by the code). Numeric codes thus sort by value, and
// a code with letters by its padded form (310 before B5200).
QString card_sort_key(const QString& code);

// Sorts the colours ascending by key, comparing keys by character code; colours with equal keys
// (0310 and 310) keep their order. This is the order of a bubble sort in full passes that
// exchanges neighbours only when the first key is greater, reached in O(n log n).
void Sort_Card(Card_Table& table);

} // namespace cards
