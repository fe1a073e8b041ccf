/*
 * Converts the design header between its packed bytes and the in-memory struct. Reading looks up
 * each field at an absolute place, the caller's offset plus the offset table, while writing
 * appends fields one after another and relies on their order and widths to land on the same
 * places. The same pair serves a header inside a design file and one standing alone, where the
 * offset is 0. A change to the layout must therefore be made in the offsets, the widths and the
 * write sequence together.
 */
#include "design_header.h"

namespace formats {

namespace off = design_header_offset;
namespace width = design_header_width;

Design_Header read_design_header(const platform::Byte_Reader& reader, qsizetype offset) {
    Design_Header h;
    h.Width = reader.i16(offset + off::Width);
    h.Height = reader.i16(offset + off::Height);
    h.Reserved_A[0] = reader.i16(offset + off::Reserved_A);
    h.Reserved_A[1] = reader.i16(offset + off::Reserved_A + 2);
    h.Fine_Colour = reader.i32(offset + off::Fine_Colour);
    h.Thick_Colour = reader.i32(offset + off::Thick_Colour);
    h.Background_Colour = reader.i32(offset + off::Background_Colour);
    h.Thick_Step = reader.i16(offset + off::Thick_Step);
    h.Start_Zoom = reader.u8(offset + off::Start_Zoom);
    h.Notes = reader.text(offset + off::Notes, width::Notes);
    h.Author = reader.text(offset + off::Author, width::Author);
    h.Save_Date = reader.text(offset + off::Save_Date, width::Save_Date);
    h.Extra = reader.text(offset + off::Extra, width::Extra);
    h.Reserved_B = reader.f64(offset + off::Reserved_B);
    h.Fabric_Name = reader.text(offset + off::Fabric_Name, width::Fabric_Name);
    h.Fabric_Maker = reader.text(offset + off::Fabric_Maker, width::Fabric_Maker);
    h.Fabric_Material = reader.text(offset + off::Fabric_Material, width::Fabric_Material);
    h.Fabric_Colour = reader.i32(offset + off::Fabric_Colour);
    h.Width_Cm = reader.f64(offset + off::Width_Cm);
    h.Height_Cm = reader.f64(offset + off::Height_Cm);
    h.Design_Title = reader.text(offset + off::Design_Title, width::Design_Title);
    // With 85-byte palette records, slot 126 starts at 748 + 126 * 85 = 11,458 and ends at 11,543,
    // exactly where Colour_Count lies.
    for (std::size_t i = 0; i < h.Colours.size(); ++i) {
        h.Colours[i] = read_palette_record(
            reader, offset + off::Colours + static_cast<qsizetype>(i) * Palette_Record_Size);
    }
    h.Colour_Count = reader.i16(offset + off::Colour_Count);
    return h;
}

// The sequence has no gaps to absorb a slip: Extra, for example, starts at 368 and must fill 32
// bytes for Reserved_B to begin at 400. The reserved fields are written too, so that loading and
// saving a header keeps their values.
void write_design_header(platform::Byte_Writer& writer, const Design_Header& h) {
    writer.i16(h.Width).i16(h.Height);
    writer.i16(h.Reserved_A[0]).i16(h.Reserved_A[1]);
    writer.i32(h.Fine_Colour).i32(h.Thick_Colour).i32(h.Background_Colour);
    writer.i16(h.Thick_Step).u8(h.Start_Zoom);
    writer.text(h.Notes, width::Notes);
    writer.text(h.Author, width::Author);
    writer.text(h.Save_Date, width::Save_Date);
    writer.text(h.Extra, width::Extra);
    writer.f64(h.Reserved_B);
    writer.text(h.Fabric_Name, width::Fabric_Name);
    writer.text(h.Fabric_Maker, width::Fabric_Maker);
    writer.text(h.Fabric_Material, width::Fabric_Material);
    writer.i32(h.Fabric_Colour);
    writer.f64(h.Width_Cm).f64(h.Height_Cm);
    writer.text(h.Design_Title, width::Design_Title);
    // All 127 slots are written whether used or not, because the fields after the palette have
    // fixed places.
    for (const Palette_Record& colour : h.Colours) write_palette_record(writer, colour);
    writer.i16(h.Colour_Count);
}

QByteArray encode_design_header(const Design_Header& header) {
    platform::Byte_Writer writer(Design_Header_Size);
    write_design_header(writer, header);
    return writer.take();
}

Design_Header decode_design_header(QByteArrayView bytes) {
    return read_design_header(platform::Byte_Reader(bytes), 0);
}

} // namespace formats
