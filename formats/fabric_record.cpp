/*
 * Converts between a fabric record and its packed byte image. The encoder appends fields in
 * sequence, so call order and widths alone decide where each lands, while the decoder reads every
 * field at a literal offset. A changed width or order must therefore be carried through both
 * functions.
 */
#include "fabric_record.h"

#include "platform/byte_io.h"

namespace formats {

QByteArray encode_fabric_record(const Fabric_Record& record) {
    platform::Byte_Writer writer(Fabric_Record_Size);
    writer.text(record.Nombre, Fabric_Name_Width)
        .text(record.Fabricante, Fabric_Name_Width)
        .text(record.Materia_prima, Fabric_Name_Width)
        .i32(record.Puntos)
        .i32(record.Centimetros)
        .i32(record.Color)
        .i32(record.Max_Ancho)
        .i32(record.Max_Largo)
        .text(record.Notas, Fabric_Notes_Width)
        .i16(record.Lock_Flag)
        .f64(record.Created)
        .text(record.Reserved_1, Fabric_Reserved_Width)
        .text(record.Reserved_2, Fabric_Reserved_Width);
    return writer.take();
}

std::optional<Fabric_Record> decode_fabric_record(QByteArrayView bytes) {
    if (bytes.size() < Fabric_Record_Size) return std::nullopt;
    // The last field ends at 541 + 16 = 557, so after the size check every read below stays inside
    // this view.
    const platform::Byte_Reader r(bytes.first(Fabric_Record_Size));
    Fabric_Record f;
    f.Nombre = r.text(0, Fabric_Name_Width);
    f.Fabricante = r.text(80, Fabric_Name_Width);
    f.Materia_prima = r.text(160, Fabric_Name_Width);
    f.Puntos = r.i32(240);
    f.Centimetros = r.i32(244);
    f.Color = r.i32(248);
    f.Max_Ancho = r.i32(252);
    f.Max_Largo = r.i32(256);
    f.Notas = r.text(260, Fabric_Notes_Width);
    // Notas ends at 260 + 255 = 515, an odd offset: nothing is padded for alignment.
    f.Lock_Flag = r.i16(515);
    f.Created = r.f64(517);
    f.Reserved_1 = r.text(525, Fabric_Reserved_Width);
    f.Reserved_2 = r.text(541, Fabric_Reserved_Width);
    return f;
}

} // namespace formats
