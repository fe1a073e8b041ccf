#pragma once

#include <QString>

namespace common {

// The 8-character product name of each program, which names its language files.
inline const QString Program_Designer = QStringLiteral("Corvinda");
inline const QString Program_Print = QStringLiteral("Corvesta");     // rudavevi
inline const QString Program_Frames = QStringLiteral("Tramesol");    // framesmith
inline const QString Program_Cards = QStringLiteral("Fichalor");     // chartsmith
inline const QString Program_Import = QStringLiteral("Visorami");    // zaduduzi
inline const QString Program_Fabrics = QStringLiteral("Urdimbra");   // clothsmith
inline const QString Program_Languages = QStringLiteral("Vocabrio"); // doruva
inline const QString Program_Palettes = QStringLiteral("Matizero");  // huesmith

// Set once by each program's start, before its first window loads its texts; every Idioma of
// the process, and the palette control's tooltip, then read that program's language files. Held by
// suite_common, which is linked into the programs only, so each process has exactly one. Until it
// is set, a suite program is known by its executable's name; any other process (a test) has none
// until it sets one.
void set_program_name(const QString& name);
QString program_name();

// The product name of a suite executable ("corvinda" -> "Corvinda"), empty for any other.
QString program_name_of(const QString& executable);

} // namespace common
