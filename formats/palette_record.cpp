/*
 * Moves one thread colour between its struct and its 85 packed bytes. Reading takes each field
 * from its own offset, while writing relies on the order of the calls alone.
 */
#include "palette_record.h"

#include "platform/text_codec.h"

namespace formats {

bool Palette_Record::in_use() const {
    const QString code = platform::trim_blanks(Codigo);
    // Trimming removes blanks but not NUL, so a code led by NUL is not empty and needs its own
    // check.
    return !code.isEmpty() && code.front() != QChar(0);
}

Palette_Record read_palette_record(const platform::Byte_Reader& reader, qsizetype offset) {
    Palette_Record r;
    r.R = reader.u8(offset + 0);
    r.G = reader.u8(offset + 1);
    r.B = reader.u8(offset + 2);
    r.Codigo = reader.text(offset + 3, Palette_Codigo_Width);
    r.Nombre = reader.text(offset + 11, Palette_Nombre_Width);
    r.Caracter = reader.i16(offset + 43);
    r.Marca = reader.text(offset + 45, Palette_Marca_Width);
    r.Color = reader.i32(offset + 77);
    r.Puntos = reader.i32(offset + 81);
    return r;
}

// Nothing seeks here, so the order and widths are the layout: 3 + 8 + 32 + 2 + 32 + 4 + 4 = 85. A
// field moved or resized shifts those after it.
void write_palette_record(platform::Byte_Writer& writer, const Palette_Record& record) {
    writer.u8(record.R).u8(record.G).u8(record.B);
    writer.text(record.Codigo, Palette_Codigo_Width);
    writer.text(record.Nombre, Palette_Nombre_Width);
    writer.i16(record.Caracter);
    writer.text(record.Marca, Palette_Marca_Width);
    writer.i32(record.Color).i32(record.Puntos);
}

} // namespace formats
