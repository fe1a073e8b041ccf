#include "design_file.h"

#include "platform/files.h"

#include <cstring>

namespace formats {

std::optional<QByteArray> read_design_file_bytes(const QString& path) {
    return platform::files::read_at(path, 0, Design_File_Read_Limit);
}

std::int16_t read_design_version(QByteArrayView file) {
    return platform::Byte_Reader(file).i16(Design_Version_Offset);
}

std::optional<Design_Header> read_design_file_header(QByteArrayView file) {
    const platform::Byte_Reader reader(file);
    if (!reader.has(Design_Header_Offset, Design_Header_Size)) return std::nullopt;
    return read_design_header(reader, Design_Header_Offset);
}

QByteArray Design_File_Writer::finish(std::int16_t version, const Design_Header& header) {
    QByteArray file = records_.finish();
    // The space in front of the records came zeroed; version and header go into it in place.
    platform::Byte_Writer front(Design_Header_Offset + Design_Header_Size);
    front.i16(version).seek(Design_Header_Offset);
    write_design_header(front, header);
    const QByteArray& bytes = front.data();
    std::memcpy(file.data(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return file;
}

QByteArray encode_design_file(const Design_File& design) {
    Design_File_Writer writer(static_cast<qsizetype>(design.Stitches.size()));
    for (const Stitch_Record& record : design.Stitches) writer.add(record);
    return writer.finish(design.Format_Version, design.Header);
}

std::optional<Design_File> decode_design_file(QByteArrayView file) {
    std::optional<Design_Header> header = read_design_file_header(file);
    if (!header) return std::nullopt;
    Design_File design;
    design.Format_Version = read_design_version(file);
    design.Header = std::move(*header);
    // A first walk counts the records, so the list is allocated once and never beyond what the
    // file holds before its closing record.
    Stitch_Record record;
    Stitch_Record_Reader counter = design_stitch_records(file);
    while (counter.next(record)) {
    }
    design.Stitches.reserve(static_cast<std::size_t>(counter.records_read()));
    Stitch_Record_Reader records = design_stitch_records(file);
    while (records.next(record)) design.Stitches.push_back(record);
    return design;
}

} // namespace formats
