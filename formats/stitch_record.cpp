#include "stitch_record.h"

#include <algorithm>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

void Stitch_Record_Reader::pass_over(qsizetype most, int& low, int& high) {
    const unsigned char* p = next_;
    const unsigned char* const end = p + std::min(most, left_) * Stitch_Record_Size;
#if defined(__SSE2__)
    // Eight records, 48 bytes, in three registers of eight 16-bit lanes: the X of record i is lane
    // 3i, its kind the high byte of lane 3i + 2. Where the processor has these registers it is
    // little-endian, as the file is, so a lane holds the field's value. The lanes that are no X
    // take a value that changes neither end of the range.
    const __m128i x_lanes[3] = {_mm_setr_epi16(-1, 0, 0, -1, 0, 0, -1, 0),
                                _mm_setr_epi16(0, -1, 0, 0, -1, 0, 0, -1),
                                _mm_setr_epi16(0, 0, -1, 0, 0, -1, 0, 0)};
    // The kind bytes' bits in each register's byte mask.
    constexpr int kind_bits[3] = {1 << 5 | 1 << 11, 1 << 1 | 1 << 7 | 1 << 13,
                                  1 << 3 | 1 << 9 | 1 << 15};
    const __m128i highest = _mm_set1_epi16(std::numeric_limits<std::int16_t>::max());
    const __m128i lowest = _mm_set1_epi16(std::numeric_limits<std::int16_t>::min());
    __m128i lo = highest;
    __m128i hi = lowest;
    const unsigned char* const start = p;
    for (; end - p >= 8 * Stitch_Record_Size; p += 8 * Stitch_Record_Size) {
        __m128i v[3];
        int closing = 0;
        for (int i = 0; i < 3; ++i) {
            v[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            closing |= _mm_movemask_epi8(_mm_cmpeq_epi8(v[i], _mm_setzero_si128())) & kind_bits[i];
        }
        if (closing != 0) break; // the walk below finds the closing record
        for (int i = 0; i < 3; ++i) {
            const __m128i x = _mm_and_si128(x_lanes[i], v[i]);
            lo = _mm_min_epi16(lo, _mm_or_si128(x, _mm_andnot_si128(x_lanes[i], highest)));
            hi = _mm_max_epi16(hi, _mm_or_si128(x, _mm_andnot_si128(x_lanes[i], lowest)));
        }
    }
    if (p != start) {
        alignas(16) std::int16_t los[8], his[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(los), lo);
        _mm_store_si128(reinterpret_cast<__m128i*>(his), hi);
        low = std::min<int>(low, *std::min_element(los, los + 8));
        high = std::max<int>(high, *std::max_element(his, his + 8));
    }
#endif
    for (; p != end; p += Stitch_Record_Size) {
        if (p[5] == 0) {
            closed_ = true;
            break;
        }
        const auto x = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
        low = std::min<int>(low, x);
        high = std::max<int>(high, x);
    }
    left_ = closed_ ? 0 : left_ - (p - next_) / Stitch_Record_Size;
    next_ = p;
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
