/*
 * Turns a motif into the bytes of its file and back. Encoding lays down the stitch records first
 * and then copies the version, extents and palette over the zeroed start of the same buffer.
 * Decoding checks version, length and extents in that order before it fills the motif, then drops
 * single records that do not fit instead of refusing the file. Saving and loading only add the
 * file access around these two steps.
 */
#include "motif_file.h"

#include "platform/files.h"

#include <algorithm>
#include <cstring>

namespace formats {

namespace {

// Slots count from 1: slot 1 is at 19 and slot 126 at 10,644, ending at 10,729. Slot 0 would give
// -66, before the file.
qsizetype colour_offset(int slot) {
    return Motif_Colours_Offset + static_cast<qsizetype>(slot - 1) * Palette_Record_Size;
}

// Both limits are inclusive because the extents are highest indexes: width 2 admits columns 0, 1
// and 2.
bool fits_motif(const Stitch_Record& r, int width, int height) {
    return r.X >= 0 && r.X <= width && r.Y >= 0 && r.Y <= height && r.Paleta >= 1 &&
           r.Paleta <= Highest_Palette_Slot && r.Punto >= 1 && r.Punto <= Highest_Stitch_Kind;
}

} // namespace

QByteArray encode_motif_file(const Motif_File& motif) {
    Stitch_Record_Encoder records(Motif_Records_Offset,
                                  static_cast<qsizetype>(motif.Stitches.size()));
    for (const Stitch_Record& record : motif.Stitches) records.add(record);
    QByteArray file = records.finish();

    platform::Byte_Writer front(Motif_Colours_End);
    front.i16(motif.Format_Version);
    front.seek(Motif_Width_Offset).i16(motif.Motif_Width);
    front.seek(Motif_Height_Offset).i16(motif.Motif_Height);
    front.seek(Motif_Colours_Offset);
    for (int slot = 1; slot <= Highest_Palette_Slot; ++slot)
        write_palette_record(front, motif.Colours[static_cast<std::size_t>(slot)]);
    const QByteArray& bytes = front.data();
    // The front ends at 10,729, short of the first record at 10,749, so the copy leaves the
    // stitches and the zero gap before them alone.
    std::memcpy(file.data(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return file;
}

Motif_File_Read decode_motif_file(QByteArrayView bytes) {
    const platform::Byte_Reader reader(bytes);
    Motif_File_Read result;
    // Read ahead of the length check: missing bytes read as zero, so an empty file counts as an
    // old version, not as too short.
    const std::int16_t version = reader.i16(0);
    // Only lower versions are refused; 2600 loads and keeps its number.
    if (version < Motif_Format_Version) {
        result.status = Motif_File_Status::Old_Version;
        return result;
    }
    if (!reader.has(0, Motif_Colours_End)) {
        result.status = Motif_File_Status::Too_Short;
        return result;
    }
    const std::int16_t width = reader.i16(Motif_Width_Offset);
    const std::int16_t height = reader.i16(Motif_Height_Offset);
    if (width < 0 || width > Highest_Motif_Extent || height < 0 || height > Highest_Motif_Extent) {
        result.status = Motif_File_Status::Bad_Extents;
        return result;
    }

    Motif_File& motif = result.motif;
    motif.Format_Version = version;
    motif.Motif_Width = width;
    motif.Motif_Height = height;
    for (int slot = 1; slot <= Highest_Palette_Slot; ++slot)
        motif.Colours[static_cast<std::size_t>(slot)] =
            read_palette_record(reader, colour_offset(slot));

    Stitch_Record_Reader records(bytes, Motif_Records_Offset);
    Stitch_Record record;
    while (records.next(record)) {
        // The records' order is kept, and a skipped record does not end the list.
        if (fits_motif(record, width, height)) motif.Stitches.push_back(record);
    }
    result.status = Motif_File_Status::Loaded;
    return result;
}

int save_motif_file(const QString& path, const Motif_File& motif) {
    return platform::files::save_atomic(path, encode_motif_file(motif));
}

Motif_File_Read load_motif_file(const QString& path) {
    // Asking for no more than the file holds keeps a small file from a large allocation.
    const qint64 size = platform::files::size(path);
    if (size < 0) return {};
    const std::optional<QByteArray> bytes =
        platform::files::read_at(path, 0, std::min<qint64>(size, Motif_File_Read_Limit));
    if (!bytes) return {};
    return decode_motif_file(*bytes);
}

} // namespace formats
