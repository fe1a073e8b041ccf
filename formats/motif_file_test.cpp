/*
 * Checks the motif file from three sides: fixed bytes at fixed offsets, round trips through memory
 * and disk, and damaged or random input. Most damaged inputs start from a valid encoded motif with
 * one thing changed, so the status that comes back can be tied to that change. Only the save test
 * touches the disk, in a folder supplied by the test environment.
 */
#include "formats/motif_file.h"

#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <vector>

using formats::Motif_File;
using formats::Motif_File_Status;
using formats::Stitch_Record;

namespace {

// Only the code, the red byte and the stitch count vary. Color and Caracter keep their zero
// defaults, as the motif code does not check them against the rest.
formats::Palette_Record colour(const char* code, std::uint8_t r, std::int32_t puntos) {
    formats::Palette_Record p;
    p.R = r;
    p.G = 2;
    p.B = 3;
    p.Codigo = QString::fromLatin1(code);
    p.Nombre = QStringLiteral("Rojo");
    p.Marca = QStringLiteral("DMC");
    p.Puntos = puntos;
    return p;
}

// Works on its own copy, so one valid file can serve many cases. The low byte goes first: 1999 is
// 0x07CF and is stored as CF 07.
QByteArray with_i16(QByteArray bytes, qsizetype at, std::int16_t v) {
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>((static_cast<std::uint16_t>(v) >> 8) & 0xFF);
    return bytes;
}

// An exact-size copy, so that a read past the end is caught by the address sanitizer.
struct Exact_Bytes {
    // A QByteArray keeps a terminating NUL after its data, which would hide a read one byte too
    // far; the vector has no such spare byte.
    explicit Exact_Bytes(QByteArrayView bytes) : data(bytes.begin(), bytes.end()) {}
    // The view points into the vector and is valid only while this object lives.
    QByteArrayView view() const { return QByteArrayView(data.data(), std::ssize(data)); }
    std::vector<char> data;
};

} // namespace

// Extents of 0 still mean one cell, column 0 and row 0.
TEST(MotifFile, OneCellMotifLayout) {
    Motif_File motif;
    motif.Colours[5] = colour("321", 200, 1);
    motif.Stitches = {{0, 0, 5, 1}};
    const QByteArray file = formats::encode_motif_file(motif);
    // 10,749 bytes before the records, six for the stitch and six for the closing record.
    ASSERT_EQ(file.size(), 10761);
    EXPECT_EQ(file.left(2), QByteArray("\xD0\x07", 2)); // 2000
    EXPECT_EQ(file.mid(9, 2), QByteArray(2, '\0'));
    EXPECT_EQ(file.mid(14, 2), QByteArray(2, '\0'));
    // Slot 5 comes after four whole records: 19 + 340 = 359.
    const qsizetype record5 = 19 + 85 * 4;
    EXPECT_EQ(static_cast<unsigned char>(file[record5]), 200);
    EXPECT_EQ(file.mid(record5 + 3, 8), QByteArray("321     "));
    EXPECT_EQ(file.mid(record5 + 81, 4), QByteArray("\x01\x00\x00\x00", 4));
    // Unused slots are blanks and zeros.
    EXPECT_EQ(file.mid(19 + 3, 8), QByteArray(8, ' '));
    EXPECT_EQ(file.mid(10729, 20), QByteArray(20, '\0'));
    // Column and row take two bytes each, then come slot 5 and kind 1.
    EXPECT_EQ(file.mid(10749, 6), QByteArray("\0\0\0\0\x05\x01", 6));
    EXPECT_EQ(file.mid(10755, 6), QByteArray(6, '\0'));
}

TEST(MotifFile, RoundTripKeepsEveryRecordAndColour) {
    Motif_File motif;
    motif.Motif_Width = 999;
    motif.Motif_Height = 3;
    // Index 0 is left at its default because the file does not store it; a value there would be
    // lost and the comparison below would fail.
    for (int slot = 1; slot <= 126; ++slot)
        motif.Colours[static_cast<std::size_t>(slot)] =
            colour("C", static_cast<std::uint8_t>(slot), slot);
    // A cell with a full cross and a top line gives two records of two colours.
    motif.Stitches = {{0, 0, 1, 1}, {0, 0, 126, 7}, {999, 3, 7, 9}};
    const formats::Motif_File_Read read =
        formats::decode_motif_file(formats::encode_motif_file(motif));
    ASSERT_EQ(read.status, Motif_File_Status::Loaded);
    EXPECT_EQ(read.motif, motif);
}

// The cut lengths sit on the edge of the palette, which ends at 10,729: one byte less is too
// short, while exactly that many load with an empty stitch list. A cut at 12 still holds the width
// but not the height. The extents are tried at 999, the last value allowed, and at 1000.
TEST(MotifFile, RefusedFilesGiveTheirReasonAndNoMotif) {
    Motif_File motif;
    motif.Motif_Width = 4;
    motif.Motif_Height = 4;
    motif.Colours[1] = colour("310", 1, 1);
    motif.Stitches = {{1, 1, 1, 1}};
    const QByteArray good = formats::encode_motif_file(motif);
    const struct {
        const char* name;
        QByteArray bytes;
        Motif_File_Status status;
    } cases[] = {
        {"empty", QByteArray(), Motif_File_Status::Old_Version},
        {"version 1999", with_i16(good, 0, 1999), Motif_File_Status::Old_Version},
        {"negative version", with_i16(good, 0, -2000), Motif_File_Status::Old_Version},
        {"version 2600", with_i16(good, 0, 2600), Motif_File_Status::Loaded},
        {"cut inside the palette", good.left(10728), Motif_File_Status::Too_Short},
        {"cut inside the extents", good.left(12), Motif_File_Status::Too_Short},
        {"palette but no records", good.left(10729), Motif_File_Status::Loaded},
        {"width 32767", with_i16(good, 9, 32767), Motif_File_Status::Bad_Extents},
        {"width 1000", with_i16(good, 9, 1000), Motif_File_Status::Bad_Extents},
        {"height -1", with_i16(good, 14, -1), Motif_File_Status::Bad_Extents},
        {"height 999", with_i16(good, 14, 999), Motif_File_Status::Loaded},
    };
    for (const auto& c : cases) {
        const Exact_Bytes bytes(c.bytes);
        const formats::Motif_File_Read read = formats::decode_motif_file(bytes.view());
        EXPECT_EQ(read.status, c.status) << c.name;
        if (read.status != Motif_File_Status::Loaded) {
            // A refused file must leave the motif at its defaults, even when the version or width
            // had already been read.
            EXPECT_EQ(read.motif, Motif_File()) << c.name;
        }
    }
}

// Each record to be skipped breaks a single rule, so every limit is tested by itself. The two that
// fit stand first and last, which shows that reading goes on past the bad ones.
TEST(MotifFile, RecordsThatDoNotFitTheMotifAreSkipped) {
    Motif_File motif;
    motif.Motif_Width = 2;
    motif.Motif_Height = 1;
    motif.Stitches = {
        {2, 1, 1, 9},   // the far corner: kept
        {3, 0, 1, 1},   // beyond the width
        {0, 2, 1, 1},   // beyond the height
        {-1, 0, 1, 1},  // negative column
        {0, 0, 0, 1},   // no slot
        {0, 0, 127, 1}, // no such slot
        {0, 0, 1, 10},  // no such kind
        {1, 1, 126, 2}, // kept
    };
    QByteArray file = formats::encode_motif_file(motif);
    // Without its closing record the list runs to the end of the file.
    file.chop(6);
    // The temporary copy lives until the end of this statement, long enough for decoding, and the
    // result holds its own records.
    const formats::Motif_File_Read read = formats::decode_motif_file(Exact_Bytes(file).view());
    ASSERT_EQ(read.status, Motif_File_Status::Loaded);
    EXPECT_EQ(read.motif.Stitches, (std::vector<Stitch_Record>{{2, 1, 1, 9}, {1, 1, 126, 2}}));
}

TEST(MotifFile, SavedThroughATemporaryFile) {
    platform::testing::Test_Environment env;
    platform::files::make_folder(env.path(QStringLiteral("motivos")));
    const QString path = env.path(QStringLiteral("motivos/flor.mmk"));
    Motif_File motif;
    motif.Colours[2] = colour("310", 1, 1);
    motif.Stitches = {{0, 0, 2, 1}};
    ASSERT_EQ(formats::save_motif_file(path, motif), 0);
    EXPECT_EQ(formats::load_motif_file(path).motif, motif);

    // A failed save reports its error and keeps the previous file.
    platform::files::fail_saves_with(61);
    // The motif passed here differs from the one on disk, so a write that went through despite the
    // error would show in the comparison below.
    EXPECT_EQ(formats::save_motif_file(path, Motif_File()), 61);
    // Lifts the forced failure so that it does not reach later saves.
    platform::files::fail_saves_with(0);
    EXPECT_EQ(formats::load_motif_file(path).motif, motif);

    EXPECT_EQ(formats::load_motif_file(env.path(QStringLiteral("motivos/no.mmk"))).status,
              Motif_File_Status::Unreadable);
    // Trying to load a missing file must not leave an empty one behind.
    EXPECT_FALSE(platform::files::exists(env.path(QStringLiteral("motivos/no.mmk"))));
}

TEST(MotifFile, HostileBytesNeverReadOutsideTheBuffer) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(12);
    for (int round = 0; round < 200; ++round) {
        // Sizes run from 0 to 11,999, which covers cuts in the front part as well as files with up
        // to about 200 records.
        const qsizetype size = random.bounded(12000);
        std::vector<char> data(static_cast<std::size_t>(size));
        for (char& c : data) c = static_cast<char>(random.bounded(256));
        // Half the rounds carry a valid version and small extents, so the records get read.
        if (round % 2 == 0 && size >= 16) {
            // D0 07 is 2000, low byte first. With the high bytes zero, the extents stay within 0
            // to 19, so most random records fall outside them and must be skipped.
            data[0] = '\xD0';
            data[1] = '\x07';
            data[9] = static_cast<char>(random.bounded(20));
            data[10] = 0;
            data[14] = static_cast<char>(random.bounded(20));
            data[15] = 0;
        }
        const formats::Motif_File_Read read =
            formats::decode_motif_file(QByteArrayView(data.data(), size));
        if (read.status != Motif_File_Status::Loaded) continue;
        for (const Stitch_Record& r : read.motif.Stitches) {
            EXPECT_TRUE(r.X >= 0 && r.X <= read.motif.Motif_Width && r.Y >= 0 &&
                        r.Y <= read.motif.Motif_Height);
        }
    }
}
