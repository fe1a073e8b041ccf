#pragma once

#include "card_library/card_table.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace cards {

// The colour cards of the suite: one ".cck" file per card in the folder "paletas" of the program
// folder, the card's name being the file name without its extension. Every program reads them
// through these calls; only the card editor writes them. Names are matched without regard to
// letter case, as the lists show them upper-cased while the files keep the case they were created
// with (the list's DMC is the file Dmc.cck).

// The folder of the cards, ending in '/'.
QString Card_Folder();

// The names of the cards in the folder (every "*.cck" file, its last 4 characters removed), in
// the file list's order: alphabetical without regard to case.
QStringList Card_Names();

// The same names as a sorted list shows them: by the name alone, without regard to case, so
// "DMC" comes before "DMC Light" (whose file name sorts first); names that differ only in case
// in code order.
QStringList Sorted_Card_Names();

// The path of the card `name`'s file, found without regard to case (an exact match first) and,
// failing that, to blanks around the name; empty when there is none, or when `name` is empty or
// holds a '/' and so cannot name a card of the folder.
QString Find_Card_File(const QString& name);

// Reads the colours of the card `name`: the records from 2 on up to the first empty one, at most
// 1000. A card without a file reads as empty; nothing is returned only when the file is there
// but cannot be read. Reading never creates a file.
std::optional<Card_Table> Read_Card_File(const QString& name);

// The shared reader of the programs that only show cards (the designer's colour dialogs, the frame
// designer, the picture import): as Read_Card_File, with an unreadable card read as empty.
Card_Table Read_Card(const QString& name);

// The lock test: true when the code of record 1 of the card's file, trimmed, is exactly "CERRADO"
// (letter case included). A missing or unreadable card is not locked.
bool Paleta_Bloqueada(const QString& name);

// Writes `table` into the card `name` (its file found without regard to case, or created beside
// the others): record 1 becomes the locked header when `lock` is set and stays as it was
// otherwise, the colours follow from record 2, then the end record of 43 zero bytes. The file is
// replaced atomically, is never shortened, and keeps the bytes after the end record. Returns 0 or
// the run-time error number of the failure; on failure the previous file is untouched.
int Write_Card(const QString& name, const Card_Table& table, bool lock);

// Writes the header of a new card (unlocked, no colours) as record 1 of the card `name`'s file;
// any bytes after record 1 of an existing file are kept. Returns 0 or the error number.
int Write_New_Card(const QString& name);

} // namespace cards
