/*
 * Carries out a palette control's commands on a Palette_Table that it refers to but does not own;
 * the selection, slot count, marks and palettes folder belong to each control. Clearing changes
 * the table first, then Refresh leads to Show_Colours, which cleans and counts the slots before it
 * calls the strip_refreshed hook. Loading and merging decode the file before they touch the table,
 * so an unreadable file changes nothing. The strip order sits apart in one process-wide
 * Strip_Shared, so resetting it affects all controls.
 */
#include "palette_control.h"

#include "formats/palette_file.h"
#include "platform/call_error.h"
#include "platform/files.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFileInfo>

namespace palette {

void Strip_Shared::reset_order() {
    for (int p = 0; p < Slot_Count; ++p) Display_Order[static_cast<std::size_t>(p)] = p;
}

Strip_Shared& strip_shared() {
    static Strip_Shared shared;
    return shared;
}

Palette_Control::Palette_Control(Palette_Table& table) : table_(table) {}

int Palette_Control::Modifica_Color(int Orden, std::uint8_t R, std::uint8_t G, std::uint8_t B,
                                    const QString& Codigo, const QString& Nombre,
                                    const QString& Marca) {
    QString codigo = Codigo, nombre = Nombre, marca = Marca;
    return table_.Modifica_Color(Orden, R, G, B, codigo, nombre, marca);
}

void Palette_Control::Borra_color(int Color) {
    // The slot number is checked inside clear_slot, so 127 throws here, before the selection or
    // the strip changes.
    table_.clear_slot(Color);
    if (Color == selection_) selection_ = 0;
    Refresh();
}

void Palette_Control::Borra_todos() {
    table_.clear_all();
    Color_Seleccionado(0);
    strip_shared().reset_order();
    Refresh();
}

void Palette_Control::Numero_Colores(int /*value*/) {
    throw platform::Call_Error(platform::Error_Read_Only_Runtime);
}

void Palette_Control::Color_Seleccionado(int value) {
    // Only the range is checked, so a free slot such as 126 can be selected, while 200 falls back
    // to the lowest used slot, or to 0 in an empty table.
    selection_ = (value < 0 || value > Last_Colour_Slot) ? BUSCA_FLASH() : value;
    property_changed(QStringLiteral("Color_Seleccionado"));
}

void Palette_Control::Show_Colours() {
    // The count is stored before the hook runs, so an override of strip_refreshed already sees the
    // new number.
    numero_colores_ = table_.normalise_and_count();
    strip_refreshed();
}

int Palette_Control::Cargar_Paleta(QString& Nombre) {
    if (platform::trim_blanks(Nombre).isEmpty()) return platform::Error_Bad_File_Name;
    Nombre = platform::trim_blanks(Nombre);
    // Reading never creates the file, and a file that cannot be read leaves the palette alone.
    // Only what a palette file holds is read, however long the file.
    const std::optional<QByteArray> bytes =
        platform::files::read_at(Nombre, 0, formats::Palette_File_Size);
    if (!bytes) return platform::Error_Bad_File_Name;
    table_.replace_all(formats::read_palette_file(*bytes));
    // Runs before BUSCA_FLASH so that the search works on cleaned codes.
    Show_Colours();
    selection_ = BUSCA_FLASH();
    return 0;
}

int Palette_Control::Cargar_Paleta(const QString& Nombre) {
    QString name = Nombre;
    return Cargar_Paleta(name);
}

int Palette_Control::Guarda_Paleta(QString& Nombre) {
    for (int k = First_Colour_Slot; k <= Last_Colour_Slot; ++k) {
        formats::Palette_Record& r = table_.at(k);
        for (QString* text : {&r.Nombre, &r.Codigo, &r.Marca})
            if (!text->isEmpty() && text->front() == QChar(0)) text->clear();
    }
    Nombre = platform::trim_blanks(Nombre);
    const int error =
        platform::files::save_atomic(Nombre, formats::write_palette_file(table_.records()));
    // A file that cannot be opened for writing is a bad file name to the callers.
    return error == platform::Error_Permission_Denied ? platform::Error_Bad_File_Name : error;
}

int Palette_Control::Guarda_Paleta(const QString& Nombre) {
    QString name = Nombre;
    return Guarda_Paleta(name);
}

bool Palette_Control::Suma_Paletas(const QString& ADD_Paleta) {
    const std::optional<QByteArray> bytes =
        platform::files::read_at(platform::trim_blanks(ADD_Paleta), 0, formats::Palette_File_Size);
    if (!bytes) throw platform::Call_Error(platform::Error_Bad_File_Name);
    const formats::Palette_File file = formats::read_palette_file(*bytes);
    bool all_new = true;
    for (int k = First_Colour_Slot; k <= Last_Colour_Slot; ++k) {
        const formats::Palette_Record& r = file[static_cast<std::size_t>(k)];
        // Only 1000 + slot, a code already present, makes the result false; 0 for a blank code and
        // -1 for a full table do not.
        if (Añade_Color(r.R, r.G, r.B, r.Codigo, r.Nombre, r.Marca) >= 1000) all_new = false;
    }
    return all_new;
}

QString Palette_Control::Inicia(const QString& Aplicacion_Path) {
    // Plain concatenation, so the path must already end with a separator.
    const QString folder = Aplicacion_Path + QStringLiteral("paletas/");
    if (QFileInfo(folder).isDir()) folder_ = folder;
    return QString();
}

QStringList Palette_Control::folder_names(const QString& pattern) const {
    return platform::files::list(folder_.isEmpty() ? QDir::currentPath() : folder_, {pattern});
}

QString Palette_Control::name_at(const QString& pattern, int Numero) const {
    // The folder is listed anew on each call, so a number taken from an earlier count can name
    // another file once the folder changes. Numbers start at 1.
    const QStringList names = folder_names(pattern);
    if (Numero < 1 || Numero > names.size()) return QString();
    return names[Numero - 1];
}

int Palette_Control::Cuantas_Paletas() const {
    return static_cast<int>(folder_names(QStringLiteral("*.pck")).size());
}

QString Palette_Control::Nombre_Paleta(int Numero) const {
    return name_at(QStringLiteral("*.pck"), Numero);
}

int Palette_Control::Cuantas_Cartas() const {
    return static_cast<int>(folder_names(QStringLiteral("*.cck")).size());
}

QString Palette_Control::Nombre_Carta(int Numero) const {
    return name_at(QStringLiteral("*.cck"), Numero);
}

void Palette_Control::Marcar(int Numero, int Forma) {
    // 1005 becomes 5, but 1000 itself is not reduced and is then rejected as out of range.
    if (Numero > 1000) Numero -= 1000;
    if (Numero < 0 || Numero > Last_Colour_Slot || Forma < 0 || Forma >= Mark_Count) return;
    marks_[static_cast<std::size_t>(Numero)] = Forma;
    marks_changed();
}

int Palette_Control::Lee_Marca(int Numero) const {
    if (Numero > 1000) Numero -= 1000;
    // Slot 0 reads as unmarked even though Marcar accepts it.
    if (Numero < First_Colour_Slot || Numero > Last_Colour_Slot) return 0;
    return marks_[static_cast<std::size_t>(Numero)];
}

void Palette_Control::Des_Marcar_Todos() {
    for (int k = First_Colour_Slot; k <= Last_Colour_Slot; ++k)
        marks_[static_cast<std::size_t>(k)] = 0;
    marks_changed();
}

} // namespace palette
