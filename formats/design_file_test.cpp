/*
 * Exercises the whole-file codec by writing designs in memory, comparing sizes and bytes at fixed
 * offsets, and reading them back. Short and random inputs go through exact-size copies, so that a
 * read past the end shows up under the address sanitizer instead of landing on a spare byte. Two
 * tests go through real files in a temporary environment, to cover replacing a longer file and the
 * read limit. Range checking is tested apart from decoding, because the decoder returns records as
 * stored.
 */
#include "formats/design_file.h"

#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <vector>

using formats::Design_File;
using formats::Design_File_Writer;
using formats::Stitch_Record;

namespace {

// Leaves every `Puntos` at 0. The codec writes the header as given and does not compare it with
// the records, so tests that want true counts set them on their own copy.
formats::Design_Header sample_header() {
    formats::Design_Header h;
    h.Width = 25;
    h.Height = 12;
    h.Thick_Step = 10;
    h.Start_Zoom = 8;
    h.Design_Title = QStringLiteral("Rosa");
    h.Colours[1].Codigo = QStringLiteral("310");
    h.Colours[1].R = 1;
    h.Colours[2].Codigo = QStringLiteral("3865");
    return h;
}

// An exact-size copy, so that any read past the end is caught by the address sanitizer (a
// QByteArray keeps a NUL behind its last byte).
struct Exact_Bytes {
    explicit Exact_Bytes(QByteArrayView bytes) : data(bytes.begin(), bytes.end()) {}
    // The view borrows from `data`, so the Exact_Bytes object must outlive whatever reads through
    // it; the tests keep it in a named local for that reason.
    QByteArrayView view() const { return QByteArrayView(data.data(), std::ssize(data)); }
    std::vector<char> data;
};

// Walks the records without decoding the header, so a fault in the header codec cannot disturb
// checks on the record list.
std::vector<Stitch_Record> all_records(QByteArrayView file) {
    std::vector<Stitch_Record> out;
    formats::Stitch_Record_Reader reader = formats::design_stitch_records(file);
    Stitch_Record r;
    while (reader.next(r)) out.push_back(r);
    return out;
}

} // namespace

TEST(DesignFile, EmptyDesignIsVersionHeaderAndClosingRecord) {
    Design_File_Writer writer;
    const QByteArray file = writer.finish(formats::Designer_Format_Version, sample_header());
    // The records start at 14,999 and the closing record adds 6 bytes, even when no stitch was
    // added.
    ASSERT_EQ(file.size(), 15005);
    EXPECT_EQ(file.left(2), QByteArray("\x28\x0A", 2)); // 2600
    EXPECT_EQ(file.mid(2, 7), QByteArray(7, '\0'));
    EXPECT_EQ(file.mid(9, formats::Design_Header_Size),
              formats::encode_design_header(sample_header()));
    EXPECT_EQ(file.mid(11554, 3445), QByteArray(3445, '\0'));
    EXPECT_EQ(file.mid(14999), QByteArray(6, '\0'));
    EXPECT_TRUE(all_records(file).empty());
}

TEST(DesignFile, WriterKeepsRecordOrderAndCountsEachSlot) {
    // A full cross with four lines, then two triangles, in the order the grid walk gives them.
    const std::vector<Stitch_Record> records = {
        {3, 4, 1, 1}, {3, 4, 2, 6}, {3, 4, 2, 7}, {3, 4, 1, 8},
        {3, 4, 1, 9}, {3, 5, 2, 2}, {3, 5, 1, 5},
    };
    Design_File_Writer writer(2); // a hint smaller than the count: the buffer grows
    for (const Stitch_Record& r : records) writer.add(r);
    EXPECT_EQ(writer.record_count(), 7);
    EXPECT_EQ(writer.stitches_in_slot(1), 4);
    EXPECT_EQ(writer.stitches_in_slot(2), 3);
    EXPECT_EQ(writer.stitches_in_slot(3), 0);

    // The order matters here: the slot counts are complete only after the last add, and they must
    // be in the header before finish, which copies the header as it stands and spends the writer.
    formats::Design_Header header = sample_header();
    header.Colours[1].Puntos = writer.stitches_in_slot(1);
    header.Colours[2].Puntos = writer.stitches_in_slot(2);
    const QByteArray file = writer.finish(formats::Designer_Format_Version, header);
    // Seven stitches and the closing record make eight records of 6 bytes, 15,047 bytes in all.
    ASSERT_EQ(file.size(), 14999 + 8 * 6);
    // The second record, byte for byte, at its offset.
    EXPECT_EQ(file.mid(14999 + 6, 6), QByteArray("\x03\x00\x04\x00\x02\x06", 6));
    EXPECT_EQ(all_records(file), records);

    const std::optional<Design_File> back = formats::decode_design_file(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Format_Version, 2600);
    EXPECT_EQ(back->Header, header);
    EXPECT_EQ(back->Stitches, records);
    // Encoding the decoded design must give identical bytes, which also covers the zeroed gaps
    // that a comparison of fields would not notice.
    EXPECT_EQ(formats::encode_design_file(*back), file);
}

TEST(DesignFile, VersionWordAndHeaderOfShortFiles) {
    // The word is little-endian and signed: CF 07 is 7 * 256 + 207 = 1999, and FF FF is -1, not
    // 65535. A single byte gives 0 instead of a half-read value, which keeps it below the oldest
    // accepted version.
    const struct {
        QByteArray bytes;
        std::int16_t version;
    } versions[] = {
        {QByteArray(), 0},
        {QByteArray("\xD0", 1), 0}, // too short for the word
        {QByteArray("\xCF\x07", 2), 1999},
        {QByteArray("\xD0\x07", 2), 2000},
        {QByteArray("\x29\x0A", 2), 2601},
        {QByteArray("\xFF\xFF", 2), -1},
    };
    for (const auto& v : versions) EXPECT_EQ(formats::read_design_version(v.bytes), v.version);

    const QByteArray full = formats::encode_design_file({2000, sample_header(), {{1, 1, 1, 1}}});
    // A file that ends inside its header is refused; one that ends after it holds no stitches.
    for (qsizetype size : {qsizetype(0), qsizetype(9), qsizetype(11553)}) {
        const Exact_Bytes cut(QByteArrayView(full).first(size));
        EXPECT_FALSE(formats::read_design_file_header(cut.view())) << size;
        EXPECT_FALSE(formats::decode_design_file(cut.view())) << size;
    }
    // The smallest size ends exactly with the header, before the place where records begin; the
    // next ends right at that place; 15,004 leaves 5 bytes, one short of a record. In each case
    // the walk must stop at once, although the uncut file holds a stitch.
    for (qsizetype size : {qsizetype(11554), qsizetype(14999), qsizetype(15004)}) {
        const Exact_Bytes cut(QByteArrayView(full).first(size));
        const std::optional<Design_File> read = formats::decode_design_file(cut.view());
        ASSERT_TRUE(read) << size;
        EXPECT_EQ(read->Header, sample_header()) << size;
        EXPECT_TRUE(read->Stitches.empty()) << size;
    }
}

TEST(DesignFile, RecordsEndAtTheClosingRecordOrTheFileEnd) {
    Design_File design{2600, sample_header(), {{1, 1, 1, 1}, {2, 1, 2, 6}}};
    QByteArray file = formats::encode_design_file(design);
    // Bytes after the closing record are never read.
    file.append(QByteArray("\x05\x00\x05\x00\x01\x01", 6));
    EXPECT_EQ(formats::decode_design_file(file)->Stitches, design.Stitches);
    // Without its closing record (and with half a record at the end) the list runs to the last
    // whole record.
    const Exact_Bytes no_close(QByteArrayView(file).first(file.size() - 12 + 3));
    // The file is 14,999 + 3 * 6 + 6 = 15,023 bytes with the appended record. Taking off 12 and
    // giving back 3 leaves 15,014: both stitches and half of the closing record, which must be
    // taken neither as a stitch nor as the end mark.
    EXPECT_EQ(formats::decode_design_file(no_close.view())->Stitches, design.Stitches);
}

TEST(DesignFile, FitsDesignNamesTheRangesOfEachField) {
    const struct {
        Stitch_Record r;
        bool fits;
    } cases[] = {
        {{1, 1, 1, 1}, true},    {{25, 12, 126, 9}, true}, {{0, 1, 1, 1}, false},
        {{26, 1, 1, 1}, false},  {{1, 0, 1, 1}, false},    {{1, 13, 1, 1}, false},
        {{1, 1, 0, 1}, false},   {{1, 1, 127, 1}, false},  {{1, 1, 1, 10}, false},
        {{-1, -1, 1, 1}, false},
    };
    for (const auto& c : cases) {
        // Slot and kind are cast to int for the failure message, since a std::uint8_t would be
        // streamed as a character.
        EXPECT_EQ(formats::fits_design(c.r, 25, 12), c.fits)
            << c.r.X << ' ' << c.r.Y << ' ' << int(c.r.Paleta) << ' ' << int(c.r.Punto);
    }
}

TEST(DesignFile, SavingOverALongerFileLeavesOnlyTheNewDesign) {
    platform::testing::Test_Environment env;
    const QString path = env.path(QStringLiteral("trabajos/rosa.cvd"));
    platform::files::make_folder(env.path(QStringLiteral("trabajos")));
    std::vector<Stitch_Record> many;
    for (std::int16_t x = 1; x <= 25; ++x) many.push_back({x, 1, 1, 1});
    ASSERT_EQ(platform::files::save_atomic(
                  path, formats::encode_design_file({2600, sample_header(), many})),
              0);

    // The first save is 14,999 + 26 * 6 = 15,155 bytes and this one 15,011. Decoding alone would
    // not reveal a leftover tail, because reading stops at the closing record, so the size on disk
    // is checked too.
    const Design_File small{2600, sample_header(), {{2, 2, 2, 1}}};
    ASSERT_EQ(platform::files::save_atomic(path, formats::encode_design_file(small)), 0);
    const std::optional<QByteArray> bytes = formats::read_design_file_bytes(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 15011);
    EXPECT_EQ(formats::decode_design_file(*bytes), small);
}

TEST(DesignFile, ReadingTakesAtMostTheLimitAndNeverCreatesAFile) {
    platform::testing::Test_Environment env;
    const QString missing = env.path(QStringLiteral("no.cvd"));
    EXPECT_FALSE(formats::read_design_file_bytes(missing));
    EXPECT_FALSE(platform::files::exists(missing));

    // A huge file (sparse, so the test stays quick) is read up to the limit only.
    const QString huge = env.path(QStringLiteral("huge.cvd"));
    {
        // The inner block closes the file before it is read back through its path.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(formats::Design_File_Read_Limit + 1000));
    }
    const std::optional<QByteArray> bytes = formats::read_design_file_bytes(huge);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), formats::Design_File_Read_Limit);
}

TEST(DesignFile, HostileBytesNeverReadOutsideTheBuffer) {
    QRandomGenerator random(8);
    for (int round = 0; round < 200; ++round) {
        // Sizes run from 0 to 15,999, which covers files ending in the header, in the gap after it
        // and among the records. The fixed seed repeats the same inputs on each run, so a failure
        // can be reproduced.
        const qsizetype size = random.bounded(16000);
        std::vector<char> data(static_cast<std::size_t>(size));
        for (char& c : data) c = static_cast<char>(random.bounded(256));
        const Exact_Bytes bytes(QByteArrayView(data.data(), size));
        formats::read_design_version(bytes.view());
        const std::optional<Design_File> read = formats::decode_design_file(bytes.view());
        EXPECT_EQ(read.has_value(), size >= 11554);
        if (read) {
            // This is an upper bound, since random bytes may form a closing record early. At
            // 15,999 bytes at most 1000 / 6 = 166 whole records fit; the max turns a file ending
            // before 14,999 into a bound of 0 instead of a negative one.
            EXPECT_LE(std::ssize(read->Stitches), (std::max<qsizetype>(size, 14999) - 14999) / 6);
        }
    }
    // A header claiming a huge size with records for cells far outside it: the codec hands them
    // over as stored; fits_design is what turns them away.
    formats::Design_Header h;
    h.Width = 32767;
    h.Height = -32768;
    const QByteArray file = formats::encode_design_file({2600, h, {{32767, -32768, 255, 255}}});
    const std::optional<Design_File> read = formats::decode_design_file(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Stitches.size(), 1u);
    // X passes, because 32767 is within the claimed width; Y = -32768 fails the lower limit of 1,
    // even though it equals the claimed height.
    EXPECT_FALSE(formats::fits_design(read->Stitches[0], read->Header.Width, read->Header.Height));
}
