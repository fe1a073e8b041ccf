/*
 * Defines the shared state once and resets it by assigning freshly constructed, empty values.
 */
#include "cards/program_state.h"

namespace chartsmith {

QString Program_Folder;
cards::Card_State Card;
Sample_Chart Samples;

void reset_program_state() {
    Program_Folder.clear();
    Card = cards::Card_State();
    Samples = Sample_Chart();
}

} // namespace chartsmith
