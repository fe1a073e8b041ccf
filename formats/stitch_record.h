#pragma once

#include "platform/byte_io.h"

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <cstdint>

namespace formats {

// One stitch as design and motif files store it: 6 bytes, packed, little-endian.
//
//   offset  width  field
//        0      2  X       column (signed): 1..Width in a design file, 0..Motif_Width in a motif
//        2      2  Y       row (signed), counted the same way
//        4      1  Paleta  palette slot 1..126 of the file's own colours
//        5      1  Punto   stitch kind 1..9; a record with kind 0 closes the list
//
// A list of records ends with a closing record of six zero bytes; readers stop at the first
// record whose kind is 0.
struct Stitch_Record {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::uint8_t Paleta = 0;
    std::uint8_t Punto = 0;

    friend bool operator==(const Stitch_Record&, const Stitch_Record&) = default;
};

inline constexpr qsizetype Stitch_Record_Size = 6;
inline constexpr int Highest_Stitch_Kind = 9;
inline constexpr int Highest_Palette_Slot = 126;
// The most records a list can need: one per kind in every cell of a 1000 x 1000 grid, and the
// closing record. Readers take no more than this from a file, so a huge file that is no design
// or motif costs a bounded read; past it, a list could only repeat cells.
inline constexpr qsizetype Most_Stitch_Records = 1000 * 1000 * 9 + 1;

// One record at `offset`; bytes missing at the end of a short buffer read as zero.
Stitch_Record read_stitch_record(const platform::Byte_Reader& reader, qsizetype offset);
// Appends the record's 6 bytes at the writer's position.
void write_stitch_record(platform::Byte_Writer& writer, const Stitch_Record& record);

// Walks the list of records that starts at `offset` of an untrusted buffer. A design holds
// millions of records, so the walk decodes straight from the buffer with one bounds check per
// record and allocates nothing. The buffer must outlive the reader.
class Stitch_Record_Reader {
public:
    Stitch_Record_Reader(QByteArrayView bytes, qsizetype offset);

    // The next record. False at a closing record (kind 0) and when no whole record is left (a
    // file cut off inside its list, or one without a closing record, ends there).
    bool next(Stitch_Record& record) {
        if (left_ == 0) return false;
        const unsigned char* p = next_;
        if (p[5] == 0) {
            left_ = 0;
            closed_ = true;
            return false;
        }
        decode(p, record);
        next_ += Stitch_Record_Size;
        --left_;
        return true;
    }

    // Hands up to `most` of the records left to `each`, in order, as calls of next() would; false
    // once the walk has ended (a closing record or the end of the buffer). The walk's state is held
    // in registers meanwhile: a caller writing bytes as it goes would otherwise make the compiler
    // store and reload it around every write.
    template <typename Each> bool take(qsizetype most, Each&& each) {
        const unsigned char* p = next_;
        const unsigned char* const end = p + std::min(most, left_) * Stitch_Record_Size;
        Stitch_Record record;
        for (; p != end; p += Stitch_Record_Size) {
            if (p[5] == 0) {
                next_ = p;
                left_ = 0;
                closed_ = true;
                return false;
            }
            decode(p, record);
            each(record);
        }
        left_ -= (p - next_) / Stitch_Record_Size;
        next_ = p;
        return left_ > 0;
    }

    // Passes over up to `most` of the records left as take() would hand them out, widening `low`
    // and `high` to hold every X among them: a cheap look at which columns a stretch of the list
    // names.
    void pass_over(qsizetype most, int& low, int& high);

    // Whole records between the walk's place and the end of the buffer: the most it can still
    // hand out, as a closing record may end it sooner.
    qsizetype records_left() const { return left_; }
    // Records handed out so far.
    qsizetype records_read() const { return (next_ - first_) / Stitch_Record_Size; }
    // True once the walk has met a closing record, false while going on or when the buffer ended
    // first.
    bool reached_closing_record() const { return closed_; }

private:
    // The six bytes at `p`, which the caller has checked are there.
    static void decode(const unsigned char* p, Stitch_Record& record) {
        record.X = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
        record.Y = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[2] | (p[3] << 8)));
        record.Paleta = p[4];
        record.Punto = p[5];
    }

    const unsigned char* first_ = nullptr;
    const unsigned char* next_ = nullptr;
    qsizetype left_ = 0; // whole records between next_ and the end of the buffer
    bool closed_ = false;
};

// Builds a file whose list of records starts at `offset`: the bytes before it are zeros for the
// caller to fill in when the list is complete (a design's header carries the counts of its
// records, so it is written last). Appending a record is a few stores into one growing buffer.
// Records of kind 0 would close the list early: writers add kinds 1..9 only.
class Stitch_Record_Encoder {
public:
    explicit Stitch_Record_Encoder(qsizetype offset, qsizetype expected_records = 0);
    // It writes through a pointer into its own buffer, which a copy would share.
    Stitch_Record_Encoder(const Stitch_Record_Encoder&) = delete;
    Stitch_Record_Encoder& operator=(const Stitch_Record_Encoder&) = delete;

    void add(const Stitch_Record& record) { add(record.X, record.Y, record.Paleta, record.Punto); }
    void add(std::int16_t x, std::int16_t y, std::uint8_t paleta, std::uint8_t punto) {
        if (data_.size() - used_ < Stitch_Record_Size) grow();
        char* p = buffer_ + used_;
        const auto ux = static_cast<std::uint16_t>(x);
        const auto uy = static_cast<std::uint16_t>(y);
        p[0] = static_cast<char>(ux & 0xFF);
        p[1] = static_cast<char>(ux >> 8);
        p[2] = static_cast<char>(uy & 0xFF);
        p[3] = static_cast<char>(uy >> 8);
        p[4] = static_cast<char>(paleta);
        p[5] = static_cast<char>(punto);
        used_ += Stitch_Record_Size;
        ++count_;
        if (paleta >= 1 && paleta <= Highest_Palette_Slot) ++per_slot_[paleta];
    }

    qsizetype record_count() const { return count_; }
    // Records added for palette slot 1..126 (0 for any other number): the `Puntos` of that slot.
    std::int32_t stitches_in_slot(int slot) const;

    // Appends the closing record and hands over the whole buffer. The encoder is spent: make a new
    // one for the next file.
    QByteArray finish();

private:
    void grow();

    QByteArray data_;
    char* buffer_ = nullptr;
    qsizetype used_ = 0;
    qsizetype count_ = 0;
    std::array<std::int32_t, Highest_Palette_Slot + 1> per_slot_{};
};

} // namespace formats
