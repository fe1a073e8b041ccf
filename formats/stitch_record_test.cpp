#include "formats/stitch_record.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using formats::Stitch_Record;
using formats::Stitch_Record_Encoder;
using formats::Stitch_Record_Reader;

TEST(StitchRecord, LayoutIsPackedLittleEndian) {
    platform::Byte_Writer w;
    formats::write_stitch_record(w, {-2, 0x0304, 126, 9});
    const QByteArray bytes = w.take();
    EXPECT_EQ(bytes, QByteArray("\xFE\xFF\x04\x03\x7E\x09", 6));
    const Stitch_Record back = formats::read_stitch_record(platform::Byte_Reader(bytes), 0);
    EXPECT_EQ(back, (Stitch_Record{-2, 0x0304, 126, 9}));
}

TEST(StitchRecord, EncoderMatchesFieldByFieldWritingAndCountsSlots) {
    // Enough records to make the buffer grow several times from its first size.
    std::vector<Stitch_Record> records;
    for (int i = 0; i < 5000; ++i) {
        records.push_back({static_cast<std::int16_t>(i % 1000 + 1),
                           static_cast<std::int16_t>(-(i % 7)), static_cast<std::uint8_t>(i % 130),
                           static_cast<std::uint8_t>(i % 9 + 1)});
    }
    Stitch_Record_Encoder encoder(11);
    platform::Byte_Writer expected;
    expected.zeros(11);
    std::array<std::int32_t, 131> per_slot{};
    for (const Stitch_Record& r : records) {
        encoder.add(r);
        formats::write_stitch_record(expected, r);
        ++per_slot[r.Paleta];
    }
    expected.zeros(6);
    EXPECT_EQ(encoder.record_count(), 5000);
    for (int slot : {1, 64, 126}) EXPECT_EQ(encoder.stitches_in_slot(slot), per_slot[slot]);
    // Slot numbers outside the palette are stored but never counted.
    for (int slot : {0, 127, 129, -1}) EXPECT_EQ(encoder.stitches_in_slot(slot), 0);
    EXPECT_EQ(encoder.finish(), expected.data());
}

TEST(StitchRecord, ReaderStopsAtKindZeroOrAtTheLastWholeRecord) {
    const struct {
        const char* name;
        QByteArray bytes;
        int records;
        bool closed;
    } cases[] = {
        {"closing record",
         QByteArray("\1\0\2\0\3\4"
                    "\0\0\0\0\0\0"
                    "\1\0\1\0\1\1",
                    18),
         1, true},
        // A record whose kind is 0 closes the list whatever its other fields hold.
        {"kind zero",
         QByteArray("\1\0\2\0\3\4"
                    "\5\0\5\0\5\0"
                    "\1\0\1\0\1\1",
                    18),
         1, true},
        {"no closing record",
         QByteArray("\1\0\2\0\3\4"
                    "\1\0\1\0\1\1",
                    12),
         2, false},
        {"cut inside a record",
         QByteArray("\1\0\2\0\3\4"
                    "\1\0\1\0\1",
                    11),
         1, false},
        {"empty", QByteArray(), 0, false},
    };
    for (const auto& c : cases) {
        Stitch_Record_Reader reader(c.bytes, 0);
        Stitch_Record r;
        int n = 0;
        while (reader.next(r)) ++n;
        EXPECT_EQ(n, c.records) << c.name;
        EXPECT_EQ(reader.records_read(), c.records) << c.name;
        EXPECT_EQ(reader.reached_closing_record(), c.closed) << c.name;
        EXPECT_FALSE(reader.next(r)) << c.name; // stays ended
        // Taken a few at a time, the same records and the same end.
        for (qsizetype step : {1, 2, 5}) {
            Stitch_Record_Reader steps(c.bytes, 0);
            int taken = 0;
            bool more = true;
            while (more) more = steps.take(step, [&](const Stitch_Record&) { ++taken; });
            EXPECT_EQ(taken, c.records) << c.name << " " << step;
            EXPECT_EQ(steps.records_read(), c.records) << c.name << " " << step;
            EXPECT_EQ(steps.reached_closing_record(), c.closed) << c.name << " " << step;
            EXPECT_FALSE(steps.next(r)) << c.name << " " << step;
        }
    }
    // A start past the end of the buffer reads nothing.
    Stitch_Record_Reader past(QByteArrayView("\1\0\1\0\1\1", 6), 100);
    Stitch_Record r;
    EXPECT_FALSE(past.next(r));
}

TEST(StitchRecord, PassingOverRecordsFindsTheirColumnsAndStopsAsTakeDoes) {
    // Lists long and short, of any X (negative ones too), with a closing record at every place
    // of the eight that a fast walk looks at together, or none, passed over in steps that do not
    // fall on those eights.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int length : {0, 1, 7, 8, 9, 40, 203}) {
        for (int closing = -1; closing < std::min(length, 20); ++closing) {
            QByteArray bytes;
            for (int i = 0; i < length; ++i) {
                const int kind = i == closing ? 0 : byte(random) % 9 + 1;
                for (int b = 0; b < 5; ++b) bytes.append(static_cast<char>(byte(random)));
                bytes.append(static_cast<char>(kind));
            }
            bytes.append("\1\0\1", 3); // a cut record at the end
            for (qsizetype step : {3, 13, 1000}) {
                SCOPED_TRACE(testing::Message() << length << " " << closing << " " << step);
                Stitch_Record_Reader taken(bytes, 0), passed(bytes, 0);
                bool more = true;
                while (more) {
                    int low = 1 << 20, high = -(1 << 20);
                    int want_low = low, want_high = high;
                    more = taken.take(step, [&](const Stitch_Record& r) {
                        want_low = std::min<int>(want_low, r.X);
                        want_high = std::max<int>(want_high, r.X);
                    });
                    passed.pass_over(step, low, high);
                    EXPECT_EQ(low, want_low);
                    EXPECT_EQ(high, want_high);
                    EXPECT_EQ(passed.records_read(), taken.records_read());
                    EXPECT_EQ(passed.records_left(), taken.records_left());
                    EXPECT_EQ(passed.reached_closing_record(), taken.reached_closing_record());
                }
            }
        }
    }
}
