#include "stitch_record.h"

#include <algorithm>
#include <cstring>

namespace formats {

Stitch_Record read_stitch_record(const platform::Byte_Reader& reader, qsizetype offset) {
    Stitch_Record r;
    r.X = reader.i16(offset + 0);
    r.Y = reader.i16(offset + 2);
    r.Paleta = reader.u8(offset + 4);
    r.Punto = reader.u8(offset + 5);
    return r;
}

void write_stitch_record(platform::Byte_Writer& writer, const Stitch_Record& record) {
    writer.i16(record.X).i16(record.Y).u8(record.Paleta).u8(record.Punto);
}

Stitch_Record_Reader::Stitch_Record_Reader(QByteArrayView bytes, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    first_ = reinterpret_cast<const unsigned char*>(bytes.data()) + offset;
    next_ = first_;
    left_ = (bytes.size() - offset) / Stitch_Record_Size;
}

Stitch_Record_Encoder::Stitch_Record_Encoder(qsizetype offset, qsizetype expected_records) {
    offset = std::max<qsizetype>(offset, 0);
    expected_records = std::max<qsizetype>(expected_records, 0);
    // Room for the expected records and the closing one, so a writer that knows its count never
    // grows the buffer.
    data_.resize(offset + (expected_records + 1) * Stitch_Record_Size);
    buffer_ = data_.data();
    std::memset(buffer_, 0, static_cast<std::size_t>(offset));
    used_ = offset;
}

std::int32_t Stitch_Record_Encoder::stitches_in_slot(int slot) const {
    if (slot < 1 || slot > Highest_Palette_Slot) return 0;
    return per_slot_[static_cast<std::size_t>(slot)];
}

void Stitch_Record_Encoder::grow() {
    const qsizetype wanted = std::max<qsizetype>(data_.size() * 2, used_ + 64 * Stitch_Record_Size);
    data_.resize(wanted);
    buffer_ = data_.data();
}

QByteArray Stitch_Record_Encoder::finish() {
    if (data_.size() - used_ < Stitch_Record_Size) grow();
    std::memset(buffer_ + used_, 0, Stitch_Record_Size);
    used_ += Stitch_Record_Size;
    data_.resize(used_);
    QByteArray out = std::move(data_);
    data_ = QByteArray();
    buffer_ = nullptr;
    used_ = 0;
    count_ = 0;
    per_slot_ = {};
    return out;
}

} // namespace formats
