#pragma once

#include "card_library/card_table.h"

#include <QString>
#include <array>
#include <cstdint>

namespace chartsmith {

// The sample chart: eight slots, each pinned to an entry of the card being edited, that show
// neighbouring shades side by side. A slot keeps the code its entry held when it was pinned and
// drops the entry as soon as the entry holds another code (the colour was deleted, or the card
// sorted, saved or replaced).
inline constexpr int Sample_Slot_Count = 8;
// The colour of an empty slot: grey (128, 128, 128).
inline constexpr std::uint32_t Empty_Slot_Colour = 0x808080;

struct Sample_Chart {
    std::array<int, Sample_Slot_Count> Sample_Slot{};             // the pinned entry; 0 = empty
    std::array<QString, Sample_Slot_Count> Sample_Code{};         // its code when pinned
    std::array<std::uint32_t, Sample_Slot_Count> Sample_Colour{}; // packed R + 256 G + 65536 B
    bool Sample_Chart_Open = false; // while the chart's window is open
};

// What a slot shows at a tick of the chart.
struct Sample_View {
    std::uint32_t colour = Empty_Slot_Colour;
    QString label;   // the code, or "--------" for an empty slot
    QString tooltip; // the colour's name
    bool empty = true;
};

// Pins entry `entry` of `card` into `slot`, replacing whatever it held; one colour may be
// pinned into several slots.
void Pin_Sample(Sample_Chart& chart, int slot, const cards::Card_Table& card, int entry);
// Empties `slot`.
void Empty_Sample(Sample_Chart& chart, int slot);
// The colour being edited in the change-colour dialog: while the chart is open, every slot
// pinned to `selected_entry` shows `colour`; otherwise nothing happens.
void Update_Sample_Slots(Sample_Chart& chart, int selected_entry, std::uint32_t colour);
// One tick: a slot whose entry no longer holds the pinned code is emptied; then what it shows.
Sample_View Sample_Tick(Sample_Chart& chart, int slot, const cards::Card_Table& card);

} // namespace chartsmith
