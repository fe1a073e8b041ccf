#pragma once

#include <QString>

namespace cards {

// Trims the blanks around `text` (in the caller's variable too) and returns it with its first
// character in upper case; the rest is left as typed ("  rojo claro " gives "Rojo claro").
// Used for the names of new cards and colours, and of new fabrics.
QString Capitalise_Name(QString& text);

} // namespace cards
