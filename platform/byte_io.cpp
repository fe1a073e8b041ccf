/*
 * Converts between byte buffers and little-endian fields. On the reading side, numbers go through
 * le() and texts through bytes(); both check the range first and set a flag that stays set, so a
 * caller can read a whole record and test short_read() once. On the writing side, put(), raw() and
 * zeros() grow the buffer before they store and then advance the position.
 */
#include "byte_io.h"

#include "text_codec.h"

#include <bit>
#include <cstring>

namespace platform {

std::uint64_t Byte_Reader::le(qsizetype offset, int count) const {
    if (!has(offset, count)) {
        short_ = true;
        return 0;
    }
    std::uint64_t v = 0;
    // Starts at the highest byte: 34 12 gives 0x12, then 0x1234. The cast to unsigned stops a byte
    // of 0x80 or more from filling the upper bits with ones.
    for (int i = count - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(bytes_[offset + i]);
    return v;
}

std::uint8_t Byte_Reader::u8(qsizetype offset) const {
    return static_cast<std::uint8_t>(le(offset, 1));
}
std::int16_t Byte_Reader::i16(qsizetype offset) const {
    // FF FF is read as 65535 and becomes -1 in the signed type.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(le(offset, 2)));
}
std::uint16_t Byte_Reader::u16(qsizetype offset) const {
    return static_cast<std::uint16_t>(le(offset, 2));
}
std::int32_t Byte_Reader::i32(qsizetype offset) const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(le(offset, 4)));
}
std::uint32_t Byte_Reader::u32(qsizetype offset) const {
    return static_cast<std::uint32_t>(le(offset, 4));
}
double Byte_Reader::f64(qsizetype offset) const {
    return std::bit_cast<double>(le(offset, 8));
}
float Byte_Reader::f32(qsizetype offset) const {
    return std::bit_cast<float>(static_cast<std::uint32_t>(le(offset, 4)));
}

QString Byte_Reader::text(qsizetype offset, int width) const {
    return read_fixed_field(bytes(offset, width));
}

// The view points into the reader's buffer without copying, so it is valid only while that buffer
// lives.
QByteArrayView Byte_Reader::bytes(qsizetype offset, qsizetype count) const {
    if (!has(offset, count)) {
        short_ = true;
        return {};
    }
    return bytes_.sliced(offset, count);
}

// Grows but never shrinks, so overwriting an early field keeps the bytes after it.
void Byte_Writer::ensure(qsizetype end) {
    if (data_.size() < end) data_.append(end - data_.size(), '\0');
}

// Stores the low byte first: 0x1234 with count 2 becomes 34 12.
Byte_Writer& Byte_Writer::put(std::uint64_t v, int count) {
    ensure(pos_ + count);
    for (int i = 0; i < count; ++i) {
        data_[pos_ + i] = static_cast<char>(v & 0xFF);
        v >>= 8;
    }
    pos_ += count;
    return *this;
}

Byte_Writer& Byte_Writer::f64(double v) {
    return put(std::bit_cast<std::uint64_t>(v), 8);
}
Byte_Writer& Byte_Writer::f32(float v) {
    return put(std::bit_cast<std::uint32_t>(v), 4);
}

Byte_Writer& Byte_Writer::text(const QString& v, int width) {
    return raw(fixed_field(v, width));
}

Byte_Writer& Byte_Writer::raw(QByteArrayView v) {
    ensure(pos_ + v.size());
    // An empty view may hold a null pointer, which memcpy must not receive even for zero bytes.
    if (!v.isEmpty())
        std::memcpy(data_.data() + pos_, v.data(), static_cast<std::size_t>(v.size()));
    pos_ += v.size();
    return *this;
}

Byte_Writer& Byte_Writer::zeros(qsizetype count) {
    ensure(pos_ + count);
    // Needed because ensure() clears only the bytes it adds; older ones here may hold data.
    std::memset(data_.data() + pos_, 0, static_cast<std::size_t>(count));
    pos_ += count;
    return *this;
}

Byte_Writer& Byte_Writer::seek(qsizetype offset) {
    ensure(offset);
    pos_ = offset;
    return *this;
}

} // namespace platform
