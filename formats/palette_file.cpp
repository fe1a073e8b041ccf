#include "palette_file.h"

namespace formats {

Palette_File read_palette_file(QByteArrayView bytes) {
    // Zero-extend a short file so a cut-off text field keeps its leading characters, as a reader
    // of the record at that place would see them.
    QByteArray whole(
        bytes.first(std::min<qsizetype>(bytes.size(), Palette_File_Size)).toByteArray());
    whole.append(Palette_File_Size - whole.size(), '\0');
    const platform::Byte_Reader reader(whole);
    Palette_File records;
    for (int k = 0; k < Palette_File_Slots; ++k)
        records[k] = read_palette_record(reader, qsizetype(k) * Palette_Record_Size);
    return records;
}

QByteArray write_palette_file(const Palette_File& records) {
    platform::Byte_Writer writer(Palette_File_Size);
    for (const Palette_Record& record : records) write_palette_record(writer, record);
    return writer.take();
}

} // namespace formats
