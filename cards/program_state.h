#pragma once

#include "card_library/card_editor.h"
#include "cards/sample_slots.h"

#include <QString>

// What chartsmith's windows share while it runs: one user-interface thread, one card at a time.
namespace chartsmith {

// The program folder, ending in '/', fixed once by the start routine.
extern QString Program_Folder;

// The card being edited (Card_Table, Card_Count, Selected_Entry, Current_Card, Selected_Card,
// Card_Changed and the picker's Card_Buffer); every window of the program works on this one.
extern cards::Card_State Card;

// The sample chart's slots, kept when its window closes so that it shows them again.
extern Sample_Chart Samples;

// Everything empty, as at the program's start (tests).
void reset_program_state();

} // namespace chartsmith
