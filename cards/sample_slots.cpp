/*
 * Keeps three parallel arrays in step: for each slot the pinned entry number, its code and its
 * colour. Pinning copies them from the card, and a tick compares the copied code with the one the
 * entry now holds, which decides between showing the slot and emptying it. Slot numbers out of
 * range are ignored.
 */
#include "cards/sample_slots.h"

#include "cards/packed_colour.h"
#include "platform/text_codec.h"

namespace chartsmith {

namespace {

bool valid(int slot) {
    return slot >= 0 && slot < Sample_Slot_Count;
}

std::size_t at(int slot) {
    return static_cast<std::size_t>(slot);
}

} // namespace

void Pin_Sample(Sample_Chart& chart, int slot, const cards::Card_Table& card, int entry) {
    if (!valid(slot)) return;
    const cards::Card_Record& colour = card.entry(entry);
    chart.Sample_Slot[at(slot)] = entry;
    chart.Sample_Code[at(slot)] = colour.Codigo;
    chart.Sample_Colour[at(slot)] = packed_colour(colour.R, colour.G, colour.B);
}

void Empty_Sample(Sample_Chart& chart, int slot) {
    if (!valid(slot)) return;
    chart.Sample_Slot[at(slot)] = 0;
    chart.Sample_Code[at(slot)].clear();
    chart.Sample_Colour[at(slot)] = Empty_Slot_Colour;
}

void Update_Sample_Slots(Sample_Chart& chart, int selected_entry, std::uint32_t colour) {
    if (!chart.Sample_Chart_Open) return;
    for (int i = 0; i < Sample_Slot_Count; ++i)
        if (chart.Sample_Slot[at(i)] == selected_entry) chart.Sample_Colour[at(i)] = colour;
}

Sample_View Sample_Tick(Sample_Chart& chart, int slot, const cards::Card_Table& card) {
    Sample_View view;
    view.label = QStringLiteral("--------");
    if (!valid(slot)) return view;
    const int entry = chart.Sample_Slot[at(slot)];
    // A slot that was never pinned stores colour 0, so the grey comes from the view's default and
    // not from the array.
    if (entry == 0) return view;
    const cards::Card_Record& colour = card.entry(entry);
    // Case counts: a code typed again in other letters is another colour.
    if (platform::trim_blanks(colour.Codigo) !=
        platform::trim_blanks(chart.Sample_Code[at(slot)])) {
        // Emptying is lasting: the slot stays empty even if the old code returns to the entry.
        Empty_Sample(chart, slot);
        return view;
    }
    view.empty = false;
    // Taken from the slot, so a colour still being edited shows before the card holds it.
    view.colour = chart.Sample_Colour[at(slot)];
    view.label = platform::trim_blanks(colour.Codigo);
    view.tooltip = platform::trim_blanks(colour.Nombre);
    return view;
}

} // namespace chartsmith
