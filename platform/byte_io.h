#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace platform {

// Reads little-endian fields at byte offsets of an untrusted buffer. Any field that does not lie
// wholly inside the buffer reads as zero (or empty text) and marks the reader as short, so a
// damaged file can never make a reader step outside its bytes.
class Byte_Reader {
public:
    explicit Byte_Reader(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype size() const { return bytes_.size(); }
    bool has(qsizetype offset, qsizetype count) const {
        return offset >= 0 && count >= 0 && offset <= bytes_.size() - count;
    }
    bool short_read() const { return short_; }

    std::uint8_t u8(qsizetype offset) const;
    std::int16_t i16(qsizetype offset) const;
    std::uint16_t u16(qsizetype offset) const;
    std::int32_t i32(qsizetype offset) const;
    std::uint32_t u32(qsizetype offset) const;
    double f64(qsizetype offset) const;
    float f32(qsizetype offset) const;
    // A fixed-width Windows-1252 text field, read as the record conventions say.
    QString text(qsizetype offset, int width) const;
    QByteArrayView bytes(qsizetype offset, qsizetype count) const;

private:
    std::uint64_t le(qsizetype offset, int count) const;

    QByteArrayView bytes_;
    mutable bool short_ = false;
};

// Builds a record field by field, little-endian, either appending or overwriting at an offset
// (the buffer grows with zeros as needed).
class Byte_Writer {
public:
    Byte_Writer() = default;
    explicit Byte_Writer(qsizetype reserve) { data_.reserve(reserve); }

    Byte_Writer& u8(std::uint8_t v) { return put(v, 1); }
    Byte_Writer& i16(std::int16_t v) { return put(static_cast<std::uint16_t>(v), 2); }
    Byte_Writer& u16(std::uint16_t v) { return put(v, 2); }
    Byte_Writer& i32(std::int32_t v) { return put(static_cast<std::uint32_t>(v), 4); }
    Byte_Writer& u32(std::uint32_t v) { return put(v, 4); }
    Byte_Writer& f64(double v);
    Byte_Writer& f32(float v);
    Byte_Writer& text(const QString& v, int width);
    Byte_Writer& raw(QByteArrayView v);
    Byte_Writer& zeros(qsizetype count);

    // Moves the write position; the buffer is extended with zeros when the position lies past it.
    Byte_Writer& seek(qsizetype offset);
    qsizetype position() const { return pos_; }

    const QByteArray& data() const { return data_; }
    QByteArray take() { return std::move(data_); }

private:
    Byte_Writer& put(std::uint64_t v, int count);
    void ensure(qsizetype end);

    QByteArray data_;
    qsizetype pos_ = 0;
};

} // namespace platform
