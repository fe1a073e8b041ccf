#pragma once

#include "card_library/card_editor.h"
#include "card_library/card_table.h"

#include <QString>
#include <optional>

// The rules of the two colour dialogs of chartsmith, without their window: how a red, green or
// blue box reads what is typed, the heading that names the colour, and the checks an entry must
// pass before it goes into the card.
namespace chartsmith {

// The number a text begins with, as the boxes read it: leading blanks are skipped, then an
// optional sign, digits and a fraction after a '.'; a text that begins with no number reads as 0.
double leading_number(const QString& text);

// What a component box does with its text: a number above 255 or below 0 makes the box show the
// nearer limit instead (`replacement`); otherwise the scroll bar takes `value`, the number
// rounded to the nearest whole one, halves to the even neighbour.
struct Component_Reading {
    std::optional<QString> replacement;
    int value = 0;
};
Component_Reading read_component(const QString& text);

// The dialog's heading: `prefix`, " H" and R + 256 G + 65536 B in upper-case hexadecimal without
// leading zeros ("... HFF" for pure red, "... H0" for black).
QString colour_heading(const QString& prefix, int r, int g, int b);

// An entry as the dialog holds it: the scroll bars and the two boxes as typed.
struct Colour_Entry {
    int r = 0;
    int g = 0;
    int b = 0;
    QString code;
    QString name;
};

// Where the dialog puts the focus after refusing an entry.
enum class Entry_Focus { Red, Code, Name, Stay };

// A refused entry: the message, its title (empty: the message box shows the program's title) and
// where the focus goes.
struct Entry_Refusal {
    QString text;
    QString title;
    Entry_Focus focus = Entry_Focus::Stay;
};

// The checks of the new-colour dialog over every colour of `card`, in order: the same colour,
// the same code, the same name, an empty code, an empty name, black, white. Codes and names are
// compared trimmed, the entry's upper-cased, the stored ones as they are.
std::optional<Entry_Refusal> check_new_colour(const cards::Card_Table& card,
                                              const Colour_Entry& entry, const cards::Texts& text);

// The checks of the change-colour dialog, which leave the edited entry `selected` itself out:
// the same colour, the same name, an empty name, black, white (the code cannot change there).
std::optional<Entry_Refusal> check_changed_colour(const cards::Card_Table& card, int selected,
                                                  const Colour_Entry& entry,
                                                  const cards::Texts& text);

// The record an accepted entry is stored as: code and name trimmed and in upper case.
cards::Card_Record entry_record(const Colour_Entry& entry);

} // namespace chartsmith
