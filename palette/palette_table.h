#pragma once

#include "formats/palette_file.h"
#include "formats/palette_record.h"

#include <QString>
#include <array>
#include <cstdint>

namespace palette {

inline constexpr int Slot_Count = formats::Palette_File_Slots; // slots 0 to 126
inline constexpr int First_Colour_Slot = 1;
inline constexpr int Last_Colour_Slot = 126;

// The thread palette of one program: 127 records, slots 0 to 126. Slots 1 to 126 are the colours;
// slot 0 is carried along with palette files and reachable by slot number but never searched,
// counted or shown. Every palette control of the process works on the same table
// (palette_table()), so two windows that each show a palette see each other's changes at once.
//
// Texts are held trimmed and fitted to their field width; a slot is free when its code is empty
// (or begins with NUL, which the strip refresh turns into an empty code).
class Palette_Table {
public:
    Palette_Table() = default;

    // Adds a colour in the lowest free slot 1..126. Result: the slot; 1000 + k when slot k already
    // holds the code (compared exactly, after trimming and the cut to 8 characters); 0 for an
    // empty, blank or NUL-led code; -1 when no slot is free (tested before the code).
    int Añade_Color(std::uint8_t R, std::uint8_t G, std::uint8_t B, const QString& Codigo,
                    const QString& Nombre, const QString& Marca);

    // Rewrites slot `Orden` unless another slot 1..126 holds the code or the RGB. The three texts
    // are trimmed in place. Result: `Orden` when written, otherwise the slot that holds the code
    // or the colour. Throws Call_Error(9) for `Orden` outside 0..126 when it comes to write.
    int Modifica_Color(int Orden, std::uint8_t R, std::uint8_t G, std::uint8_t B, QString& Codigo,
                       QString& Nombre, QString& Marca);

    // Lowest slot 1..126 holding exactly that RGB, in use or not; 0 for none, and always 0 for
    // black and white.
    int Busca_Color(int R, int G, int B) const;

    // Lowest slot 1..126 in use, 0 when the palette is empty.
    int BUSCA_FLASH() const;

    // Empties one slot (texts blank, numbers 0). Throws Call_Error(9) outside 0..126.
    void clear_slot(int slot);
    // Every field of every slot zero.
    void clear_all();

    // Turns NUL-led codes of slots 1..126 into empty ones and counts the slots in use.
    int normalise_and_count();

    // Slot accessors; each throws Call_Error(9) for a slot outside 0..126.
    QString Pal_Codigo(int Numero) const { return at(Numero).Codigo; }
    QString Pal_Nombre(int Numero) const { return at(Numero).Nombre; }
    QString Pal_Marca(int Numero) const { return at(Numero).Marca; }
    int Pal_Caracter(int Numero) const { return at(Numero).Caracter; }
    std::int32_t Pal_Color(int Numero) const { return at(Numero).Color; }
    int Pal_Rojo(int Numero) const { return at(Numero).R; }
    int Pal_Verde(int Numero) const { return at(Numero).G; }
    int Pal_Azul(int Numero) const { return at(Numero).B; }
    std::int32_t Lee_Puntos(int Numero) const { return at(Numero).Puntos; }
    void Guarda_Puntos(int Numero, std::int32_t Valor) { at(Numero).Puntos = Valor; }

    const formats::Palette_Record& at(int slot) const;
    formats::Palette_Record& at(int slot);
    bool in_use(int slot) const { return at(slot).in_use(); }

    // The whole table, as palette files hold it.
    const formats::Palette_File& records() const { return slots_; }
    void replace_all(const formats::Palette_File& records) { slots_ = records; }

private:
    formats::Palette_File slots_{};
};

// The one table of this process, all zero until the first colour arrives.
Palette_Table& palette_table();

// Texts as the table stores them: trimmed of blanks, cut to `width`, trimmed again (the cut may
// leave blanks that are only padding).
QString fit_text(const QString& text, int width);

} // namespace palette
