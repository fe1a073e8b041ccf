#pragma once

#include "card_library/card_table.h"

#include <QString>
#include <functional>

class QWidget;

namespace cards {

// The card as the card editor holds it while the user works on it; its windows share one.
struct Card_State {
    Card_Table table;       // Card_Table; its count() is Card_Count
    int Selected_Entry = 0; // 1-based; 0 while the card has no colour
    QString Current_Card;   // the card whose colours the table holds; saves go there
    QString Selected_Card;  // the card last chosen in the list, or just created
    bool Card_Changed = false;
    Card_Record Card_Buffer; // the colour the picture picker hands to the colour dialogs
};

// The language text with a number, as the window's language control reads it. The operations
// take it from their caller so that they show the texts of whichever window runs them.
using Texts = std::function<QString(int)>;

enum class Card_Outcome {
    Declined, // the user answered No: nothing was read or written, the state is as it was
    Done,
    Failed, // the file could not be read or written; the user has been told, the state is as it
            // was (but a save has sorted the table)
};

struct Card_Result {
    Card_Outcome outcome = Card_Outcome::Declined;
    bool locked = false; // after Done: the lock test on the card now open or just saved
    int error = 0;       // after Failed: the run-time error number
};

// Opens the card Selected_Card: asks first when the table holds unsaved changes (No makes
// Selected_Card the current card again and reads nothing), reads at most 1000 colours into the
// table, makes it the current card with no changes, and shows the notice of a locked card. A card
// without a file opens empty; nothing is created.
Card_Result Open_Card(Card_State& state, const Texts& text, QWidget* parent = nullptr);

// Saves the table into Current_Card: asks first when the list names another card (Yes writes into
// that card and makes it current) and, with `lock` (the lock box enabled and ticked), whether to
// lock the card; sorts the table by code and writes it. After a save the card has no changes and
// its first colour is selected.
Card_Result Save_Card(Card_State& state, bool lock, const Texts& text, QWidget* parent = nullptr);

// Creates the card `name` (already through Capitalise_Name) with the header of a new, unlocked
// card and no colours; tells the user and returns false when the file cannot be written.
bool Create_Card(const QString& name, const Texts& text, QWidget* parent = nullptr);

} // namespace cards
