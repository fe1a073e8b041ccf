/*
 * Holds the 127 palette slots and the rules for filling them. A slot is in use when its code is
 * not blank, and the searches, the count and the free-slot hunt all go by that over slots 1 to
 * 126; slot 0 is stored but left out. Texts pass through fit_text before Añade_Color or
 * Modifica_Color stores them, so codes are compared in their stored form. Those two methods report
 * refusals through their return value, while a bad slot number given to at throws.
 */
#include "palette_table.h"

#include "platform/call_error.h"
#include "platform/text_codec.h"

namespace palette {

using formats::Palette_Record;

namespace {

bool nul_led(const QString& text) {
    // The empty test comes first because front needs at least one character.
    return !text.isEmpty() && text.front() == QChar(0);
}

} // namespace

QString fit_text(const QString& text, int width) {
    // Trimmed again because the cut can expose a blank: "AB CD" at width 3 becomes "AB " and then
    // "AB".
    return platform::trim_blanks(platform::trim_blanks(text).left(width));
}

const Palette_Record& Palette_Table::at(int slot) const {
    if (slot < 0 || slot >= Slot_Count) throw platform::Call_Error(platform::Error_Subscript);
    return slots_[static_cast<std::size_t>(slot)];
}

Palette_Record& Palette_Table::at(int slot) {
    if (slot < 0 || slot >= Slot_Count) throw platform::Call_Error(platform::Error_Subscript);
    return slots_[static_cast<std::size_t>(slot)];
}

int Palette_Table::Añade_Color(std::uint8_t R, std::uint8_t G, std::uint8_t B,
                               const QString& Codigo, const QString& Nombre, const QString& Marca) {
    const QString code = fit_text(Codigo, formats::Palette_Codigo_Width);
    if (code.isEmpty() || nul_led(code)) return 0;

    int free_slot = 0;
    for (int k = First_Colour_Slot; k <= Last_Colour_Slot && free_slot == 0; ++k)
        if (platform::trim_blanks(slots_[k].Codigo).isEmpty()) free_slot = k;
    // Checked before the duplicate search, so a full table answers -1 even for a code it already
    // holds.
    if (free_slot == 0) return -1;

    for (int k = First_Colour_Slot; k <= Last_Colour_Slot; ++k)
        if (platform::trim_blanks(slots_[k].Codigo) == code) return 1000 + k;

    // Chart symbols stay unique: a free slot keeps the symbol it had until it is taken again, so
    // every slot's symbol counts as used.
    std::array<bool, Last_Colour_Slot + 1> used{};
    for (int k = First_Colour_Slot; k <= Last_Colour_Slot; ++k) {
        const int c = slots_[k].Caracter;
        // Symbols read from a file can be any number; those outside 1 to 126 are skipped, as they
        // would index past the array.
        if (c >= 1 && c <= Last_Colour_Slot) used[static_cast<std::size_t>(c)] = true;
    }
    int symbol = 0;
    for (int c = 1; c <= Last_Colour_Slot && symbol == 0; ++c)
        if (!used[static_cast<std::size_t>(c)]) symbol = c;

    Palette_Record& r = slots_[static_cast<std::size_t>(free_slot)];
    r.R = R;
    r.G = G;
    r.B = B;
    r.Caracter = static_cast<std::int16_t>(symbol);
    r.Codigo = code;
    r.Color = formats::palette_color(R, G, B);
    r.Marca = fit_text(Marca, formats::Palette_Marca_Width);
    r.Nombre = fit_text(Nombre, formats::Palette_Nombre_Width);
    return free_slot;
}

int Palette_Table::Modifica_Color(int Orden, std::uint8_t R, std::uint8_t G, std::uint8_t B,
                                  QString& Codigo, QString& Nombre, QString& Marca) {
    // The caller's texts are trimmed even when the change is refused below, but they are not cut
    // to the stored width.
    Codigo = platform::trim_blanks(Codigo);
    Marca = platform::trim_blanks(Marca);
    Nombre = platform::trim_blanks(Nombre);

    // Compared as it will be stored, so a long code cannot end up duplicating another slot's.
    const QString code = fit_text(Codigo, formats::Palette_Codigo_Width);
    for (int k = First_Colour_Slot; k <= Last_Colour_Slot; ++k)
        if (k != Orden && platform::trim_blanks(slots_[k].Codigo) == code) return k;

    const int m = Busca_Color(R, G, B);
    // Another slot's number means refusal with nothing stored. Finding Orden itself is fine, as
    // when only the name changes.
    if (m != 0 && m != Orden) return m;

    // The symbol and the points are not assigned, so they survive the edit.
    Palette_Record& r = at(Orden);
    r.R = R;
    r.G = G;
    r.B = B;
    r.Codigo = code;
    r.Color = formats::palette_color(R, G, B);
    r.Marca = fit_text(Marca, formats::Palette_Marca_Width);
    r.Nombre = fit_text(Nombre, formats::Palette_Nombre_Width);
    return Orden;
}

int Palette_Table::Busca_Color(int R, int G, int B) const {
    const int sum = R + G + B;
    // Black and white (3 x 255 = 765) are reported as not found, so several slots may hold them.
    if (sum == 0 || sum == 765) return 0;
    for (int k = First_Colour_Slot; k <= Last_Colour_Slot; ++k) {
        const Palette_Record& r = slots_[k];
        if (r.R == R && r.G == G && r.B == B) return k;
    }
    return 0;
}

int Palette_Table::BUSCA_FLASH() const {
    for (int k = First_Colour_Slot; k <= Last_Colour_Slot; ++k)
        if (!platform::trim_blanks(slots_[k].Codigo).isEmpty()) return k;
    return 0;
}

void Palette_Table::clear_slot(int slot) {
    at(slot) = Palette_Record();
}

void Palette_Table::clear_all() {
    slots_.fill(Palette_Record());
}

int Palette_Table::normalise_and_count() {
    int count = 0;
    for (int k = First_Colour_Slot; k <= Last_Colour_Slot; ++k) {
        Palette_Record& r = slots_[k];
        if (nul_led(r.Codigo)) r.Codigo.clear();
        if (!platform::trim_blanks(r.Codigo).isEmpty()) ++count;
    }
    return count;
}

Palette_Table& palette_table() {
    static Palette_Table table;
    return table;
}

} // namespace palette
