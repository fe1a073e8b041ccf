#pragma once

#include "palette/palette_table.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace palette {

// What the palette controls of one process share besides the table: the order in which the strip
// shows the slots and the hand-over between a control and its colour list window.
struct Strip_Shared {
    // Strip position p (1..126) shows slot Display_Order[p]; entry 0 is unused.
    std::array<int, Slot_Count> Display_Order{};
    int Edit_Slot = 0;   // the slot the name and maker form edits
    int Picked_Slot = 0; // the colour picked in the list window, 0 for none
    int Sort_Key = 5;    // the list column sorted by last (5: slot order)

    void reset_order();
    Strip_Shared() { reset_order(); }
};
Strip_Shared& strip_shared();

inline constexpr int Mark_Count = 12; // marks 0 (none) to 11

// The palette control's logic without its widget: the operations on the shared table with the
// control's own selection, count, marks and palettes folder. The Paletero control derives from it
// and fills the hooks with its strip; tests drive it bare.
class Palette_Control {
public:
    explicit Palette_Control(Palette_Table& table = palette_table());
    virtual ~Palette_Control() = default;
    Palette_Control(const Palette_Control&) = delete;
    Palette_Control& operator=(const Palette_Control&) = delete;

    Palette_Table& table() { return table_; }
    const Palette_Table& table() const { return table_; }

    // Colour operations on the shared table; they neither repaint nor change the selection.
    int Añade_Color(std::uint8_t R, std::uint8_t G, std::uint8_t B, const QString& Codigo,
                    const QString& Nombre, const QString& Marca) {
        return table_.Añade_Color(R, G, B, Codigo, Nombre, Marca);
    }
    // Trims the caller's texts in place.
    int Modifica_Color(int Orden, std::uint8_t R, std::uint8_t G, std::uint8_t B, QString& Codigo,
                       QString& Nombre, QString& Marca) {
        return table_.Modifica_Color(Orden, R, G, B, Codigo, Nombre, Marca);
    }
    int Modifica_Color(int Orden, std::uint8_t R, std::uint8_t G, std::uint8_t B,
                       const QString& Codigo, const QString& Nombre, const QString& Marca);
    int Busca_Color(int R, int G, int B) const { return table_.Busca_Color(R, G, B); }
    int BUSCA_FLASH() const { return table_.BUSCA_FLASH(); }

    // Empties slot `Color` (0..126, else Call_Error(9)), drops the selection when it was selected
    // and refreshes the control. Marks stay with the slot number.
    void Borra_color(int Color);
    // Empties all 127 slots, selects nothing (telling the host), puts the strip back in slot order
    // and refreshes the control.
    void Borra_todos();

    QString Pal_Codigo(int Numero) const { return table_.Pal_Codigo(Numero); }
    QString Pal_Nombre(int Numero) const { return table_.Pal_Nombre(Numero); }
    QString Pal_Marca(int Numero) const { return table_.Pal_Marca(Numero); }
    int Pal_Caracter(int Numero) const { return table_.Pal_Caracter(Numero); }
    std::int32_t Pal_Color(int Numero) const { return table_.Pal_Color(Numero); }
    int Pal_Rojo(int Numero) const { return table_.Pal_Rojo(Numero); }
    int Pal_Verde(int Numero) const { return table_.Pal_Verde(Numero); }
    int Pal_Azul(int Numero) const { return table_.Pal_Azul(Numero); }
    std::int32_t Lee_Puntos(int Numero) const { return table_.Lee_Puntos(Numero); }
    void Guarda_Puntos(int Numero, std::int32_t Valor) { table_.Guarda_Puntos(Numero, Valor); }

    // Slots in use as counted by the last strip refresh. Writing always fails with
    // Call_Error(382): the count is the control's to keep.
    int Numero_Colores() const { return numero_colores_; }
    [[noreturn]] void Numero_Colores(int value);

    // The selected slot, 0 for none. A written value outside 0..126 selects BUSCA_FLASH instead.
    // The host is told; the strip is not redrawn.
    int Color_Seleccionado() const { return selection_; }
    void Color_Seleccionado(int value);

    // Palette files. Paths are used as given, trimmed (the overloads taking a QString& write the
    // trimmed path back). Results are 0 or a run-time error number.
    //
    // Loading replaces the palette; a blank name, a missing file or one that cannot be read gives
    // 52 and leaves the palette as it was. After a load the strip is refreshed and the lowest used
    // slot selected (without telling the host).
    int Cargar_Paleta(QString& Nombre);
    int Cargar_Paleta(const QString& Nombre);
    // Saving first turns NUL-led texts of slots 1..126 into blanks, then replaces the file through
    // a temporary one: 52 for a blank name or a file that cannot be written, 61 for a full disk.
    int Guarda_Paleta(QString& Nombre);
    int Guarda_Paleta(const QString& Nombre);
    // Adds the file's colours through Añade_Color, in slot order. False when a code was already
    // present. A file that is missing or cannot be read throws Call_Error(52) and adds nothing.
    bool Suma_Paletas(const QString& ADD_Paleta);

    // Points the file lists at `Aplicacion_Path` + "paletas/" when that folder exists. Always "".
    QString Inicia(const QString& Aplicacion_Path);
    int Cuantas_Paletas() const;
    QString Nombre_Paleta(int Numero) const;
    int Cuantas_Cartas() const;
    QString Nombre_Carta(int Numero) const;
    QString palettes_folder() const { return folder_; }

    // Marks: a number above 1000 is taken less 1000 (a result of Añade_Color passes unchanged).
    // Out-of-range numbers or forms are ignored. Marks belong to slot numbers and outlive the
    // colours in them.
    void Marcar(int Numero, int Forma);
    int Lee_Marca(int Numero) const;
    void Des_Marcar_Todos();

    // Repaints the control and refreshes the strip.
    virtual void Refresh() { Show_Colours(); }

protected:
    // The strip refresh: NUL-led codes become blank and the count is taken; then the widget
    // repaints its buttons (strip_refreshed).
    void Show_Colours();
    // Stores a selection without telling the host.
    void set_selection_quietly(int value) { selection_ = value; }
    void set_count(int value) { numero_colores_ = value; }
    int mark_of(int slot) const { return marks_[static_cast<std::size_t>(slot)]; }

    virtual void strip_refreshed() {}
    virtual void property_changed(const QString& /*name*/) {}
    virtual void marks_changed() {}

private:
    QStringList folder_names(const QString& pattern) const;
    QString name_at(const QString& pattern, int Numero) const;

    Palette_Table& table_;
    int selection_ = 0;
    int numero_colores_ = 0;
    std::array<int, Slot_Count> marks_{};
    QString folder_; // empty: the current folder
};

} // namespace palette
