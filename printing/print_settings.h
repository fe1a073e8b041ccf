#pragma once

#include <QString>

namespace printing::settings {

// rudavevi's settings: section "Rudavevi" of the suite's settings store, every value a text. Each
// read falls back to the key's default only when the key is missing (a key stored empty reads as
// empty). Nothing is cached: every reader asks the store again, so a change saved by a dialog
// shows at the next page drawn.

inline const QString Section = QStringLiteral("Rudavevi");

inline const QString Printer_Pags_Simb = QStringLiteral("Printer_Pags_Simb");
inline const QString Printer_Pags_Cuadros = QStringLiteral("Printer_Pags_Cuadros");
inline const QString Orient_Pags_Simb = QStringLiteral("Orient_Pags_Simb");
inline const QString Orient_Pags_Cuadros = QStringLiteral("Orient_Pags_Cuadros");
inline const QString Num_Pags_Simb = QStringLiteral("Num_Pags_Simb");
inline const QString Pags_Cuadros = QStringLiteral("Pags_Cuadros");
inline const QString Font_Pags = QStringLiteral("Font_Pags");
inline const QString Fuente = QStringLiteral("Fuente");
inline const QString Juego = QStringLiteral("Juego");
inline const QString Tipo_Pie = QStringLiteral("Tipo_Pie");
inline const QString Esquinas = QStringLiteral("Esquinas");
inline const QString Separador = QStringLiteral("Separador");
inline const QString Cuadro = QStringLiteral("Cuadro");
inline const QString Linea_Fina = QStringLiteral("Linea_Fina");
inline const QString Linea_Gruesa = QStringLiteral("Linea_Gruesa");
inline const QString Linea_Paso = QStringLiteral("Linea_Paso");
inline const QString Linea_Lieal = QStringLiteral("Linea_Lieal");
inline const QString Open = QStringLiteral("Open");
inline const QString CERRADO_OK = QStringLiteral("CERRADO_OK");

// The key's default ("" for a key not in the table).
QString default_of(const QString& key);

// The stored text, or the default when the key is missing.
QString text(const QString& key);
// Trimmed of blanks at both ends (Separador, Fuente, printer names).
QString trimmed(const QString& key);
void save(const QString& key, const QString& value);
void save(const QString& key, long long value);

// The stored text read as a number (blanks around it allowed); the default's number when it is
// not one.
double real(const QString& key);
// The nearest whole number, halves to the even neighbour.
long long whole(const QString& key);
// whole(), brought into the key's range for the settings whose value shapes the page geometry:
// Num_Pags_Simb and Pags_Cuadros 1..10, Linea_Fina and Linea_Gruesa 1..25, Linea_Paso and
// Linea_Lieal 2..100. The dialogs write only values within these ranges; a value edited outside
// the program cannot make a page divide by zero or split into more pages than a print holds.
int bounded(const QString& key);

// Parses a stored number as the readers do: the C form or the user's; nothing when it is none.
bool parse_number(const QString& text, double& value);

} // namespace printing::settings
