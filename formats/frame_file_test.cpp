#include "formats/frame_file.h"

#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

using formats::Frame_File;
using formats::Frame_Grid;
namespace word = formats::frame_word;

namespace {

formats::Palette_Record colour(const char* code, std::uint8_t r, std::int32_t puntos) {
    formats::Palette_Record p;
    p.R = r;
    p.G = 20;
    p.B = 30;
    p.Codigo = QString::fromLatin1(code);
    p.Nombre = QStringLiteral("Rosa viejo");
    p.Marca = QStringLiteral("DMC");
    p.Puntos = puntos;
    return p;
}

// A frame with something in every block.
Frame_File sample_frame() {
    Frame_File frame;
    frame.Header[word::Corner_Width] = 30;
    frame.Header[word::Corner_Height] = 20;
    frame.Header[word::Horizontal_Side_Length] = 15;
    frame.Header[word::Vertical_Side_Length] = 12;
    frame.Header[word::Format_Version] = formats::Frame_Format_Version;
    frame.Header[2] = 1;
    frame.Header[35] = -7;
    frame.Grid.set(1, 1, 1, 3);
    frame.Grid.set(9, 100, 100, 126);
    frame.Grid.set(6, 45, 7, 3);
    frame.Colours[3] = colour("321", 200, 2);
    frame.Colours[126] = colour("B5200", 255, 1);
    return frame;
}

std::uint8_t byte_at(const QByteArray& bytes, qsizetype offset) {
    return static_cast<std::uint8_t>(bytes[offset]);
}

// An exact-size copy, so that a read past the end is caught by the address sanitizer.
struct Exact_Bytes {
    explicit Exact_Bytes(QByteArrayView bytes) : data(bytes.begin(), bytes.end()) {}
    QByteArrayView view() const { return QByteArrayView(data.data(), std::ssize(data)); }
    std::vector<char> data;
};

} // namespace

TEST(FrameFile, EveryBlockLiesWhereTheDesignerReadsIt) {
    const QByteArray file = formats::encode_frame_file(sample_frame());
    ASSERT_EQ(file.size(), 105794);

    // Header word n at byte 2n, little-endian and signed.
    EXPECT_EQ(file.mid(2 * 20, 2), QByteArray("\x1E\x00", 2));
    EXPECT_EQ(file.mid(2 * 27, 2), QByteArray("\x0F\x00", 2));
    EXPECT_EQ(file.mid(2 * 40, 2), QByteArray("\xD0\x07", 2)); // 2000
    EXPECT_EQ(file.mid(2 * 35, 2), QByteArray("\xF9\xFF", 2)); // -7
    EXPECT_EQ(file.mid(2 * 2, 2), QByteArray("\x01\x00", 2));

    // Entry (k, x, y) at 99 + (k - 1) + 9 (x - 1) + 900 (y - 1).
    EXPECT_EQ(byte_at(file, 99), 3);
    EXPECT_EQ(byte_at(file, 99 + 8 + 9 * 99 + 900 * 99), 126);
    EXPECT_EQ(byte_at(file, 99 + 5 + 9 * 44 + 900 * 6), 3);
    EXPECT_EQ(byte_at(file, 100), 0);

    // Slot 0 is zeros; slot s at 94,999 + 85 s; an unused slot is blanks and zeros.
    EXPECT_EQ(file.mid(94999, 85), QByteArray(85, '\0'));
    const qsizetype slot3 = 94999 + 85 * 3;
    EXPECT_EQ(byte_at(file, slot3), 200);
    EXPECT_EQ(file.mid(slot3 + 3, 8), QByteArray("321     "));
    EXPECT_EQ(file.mid(slot3 + 81, 4), QByteArray("\x02\x00\x00\x00", 4));
    const qsizetype slot4 = 94999 + 85 * 4;
    EXPECT_EQ(file.mid(slot4, 3), QByteArray(3, '\0'));
    EXPECT_EQ(file.mid(slot4 + 3, 8), QByteArray(8, ' '));
    EXPECT_EQ(file.mid(94999 + 85 * 126 + 3, 8), QByteArray("B5200   "));

    // The two gaps of a new file are zeros.
    EXPECT_EQ(file.mid(82, 17), QByteArray(17, '\0'));
    EXPECT_EQ(file.mid(90099, 4900), QByteArray(4900, '\0'));
}

TEST(FrameFile, AFrameComesBackAsItWasWritten) {
    const Frame_File frame = sample_frame();
    const Frame_File back = formats::decode_frame_file(formats::encode_frame_file(frame));
    EXPECT_EQ(back, frame);
    EXPECT_EQ(back.Grid.at(6, 45, 7), 3);
    EXPECT_TRUE(back.Colours[3].in_use());
    EXPECT_FALSE(back.Colours[4].in_use());
}

TEST(FrameFile, WritingOverAFileKeepsItsGapsAndReplacesTheBlocks) {
    QByteArray previous(105794, '\x55');
    const QByteArray file = formats::encode_frame_file(sample_frame(), previous);
    EXPECT_EQ(file.mid(82, 17), QByteArray(17, '\x55'));
    EXPECT_EQ(file.mid(90099, 4900), QByteArray(4900, '\x55'));
    EXPECT_EQ(file.mid(0, 82), formats::encode_frame_file(sample_frame()).mid(0, 82));
    EXPECT_EQ(file.mid(94999), formats::encode_frame_file(sample_frame()).mid(94999));

    // A previous file that stops inside the first gap gives what it has; the rest is zeros.
    const QByteArray cut = formats::encode_frame_file(sample_frame(), QByteArray(90, '\x55'));
    EXPECT_EQ(cut.mid(82, 17), QByteArray(8, '\x55') + QByteArray(9, '\0'));
    EXPECT_EQ(cut.size(), 105794);
}

TEST(FrameFile, DamagedFilesReadAsFramesWithoutReadingOutside) {
    // Nothing at all: an empty frame.
    const Frame_File empty = formats::decode_frame_file(Exact_Bytes(QByteArray()).view());
    EXPECT_EQ(empty, Frame_File());

    // Cut inside the grid: the header and the entries before the cut are kept, the rest is zero.
    const QByteArray whole = formats::encode_frame_file(sample_frame());
    const Exact_Bytes cut(whole.left(99 + 5 + 9 * 44 + 900 * 6 + 1));
    const Frame_File partial = formats::decode_frame_file(cut.view());
    EXPECT_EQ(partial.Header, sample_frame().Header);
    EXPECT_EQ(partial.Grid.at(6, 45, 7), 3);
    EXPECT_EQ(partial.Grid.at(9, 100, 100), 0);
    EXPECT_FALSE(partial.Colours[3].in_use());

    // Cut inside a palette record: the record keeps its leading bytes.
    const Exact_Bytes in_record(whole.left(94999 + 85 * 3 + 6));
    const Frame_File record = formats::decode_frame_file(in_record.view());
    EXPECT_EQ(record.Colours[3].R, 200);
    EXPECT_EQ(record.Colours[3].Codigo, QStringLiteral("321"));

    // Entries above 126 name no colour; bytes past the palette are ignored.
    QByteArray odd = whole + QByteArray(500, '\x7F');
    odd[99 + 1] = static_cast<char>(127);
    odd[99 + 2] = static_cast<char>(255);
    const Frame_File read = formats::decode_frame_file(odd);
    EXPECT_EQ(read.Grid.at(2, 1, 1), 0);
    EXPECT_EQ(read.Grid.at(3, 1, 1), 0);
    EXPECT_EQ(read.Grid.at(1, 1, 1), 3);
}

TEST(FrameFile, GridEntriesOutsideTheFrameReadZeroAndTakeNoWrite) {
    Frame_Grid grid;
    for (const auto& [k, x, y] : std::vector<std::array<int, 3>>{
             {0, 1, 1}, {10, 1, 1}, {1, 0, 1}, {1, 101, 1}, {1, 1, 0}, {1, 1, 101}}) {
        grid.set(k, x, y, 5);
        EXPECT_EQ(grid.at(k, x, y), 0) << k << ' ' << x << ' ' << y;
    }
    EXPECT_EQ(grid, Frame_Grid());

    EXPECT_FALSE(grid.used(40, 40));
    grid.set(7, 40, 40, 126);
    EXPECT_TRUE(grid.used(40, 40));
    EXPECT_FALSE(grid.used(41, 40));
    EXPECT_FALSE(grid.used(0, 40));
    grid.clear();
    EXPECT_FALSE(grid.used(40, 40));
}

TEST(FrameFile, SavingGoesThroughATemporaryFileAndLoadingNeverCreatesOne) {
    platform::testing::Test_Environment env;
    const QString path = env.path(QStringLiteral("marcos/rosas.mrk"));
    platform::files::make_folder(env.path(QStringLiteral("marcos")));

    EXPECT_FALSE(formats::load_frame_file(path).has_value());
    EXPECT_FALSE(QFile::exists(path));

    // An earlier file with bytes in its gaps: saving over it keeps them.
    QByteArray earlier(105794, '\0');
    earlier[90] = 'x';
    earlier[95000 - 2] = 'y';
    platform::testing::write_file(path, earlier);
    ASSERT_EQ(formats::save_frame_file(path, sample_frame()), 0);
    const std::optional<QByteArray> saved = platform::files::read_all(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 105794);
    EXPECT_EQ(saved->at(90), 'x');
    EXPECT_EQ(saved->at(95000 - 2), 'y');
    ASSERT_TRUE(formats::load_frame_file(path).has_value());
    EXPECT_EQ(*formats::load_frame_file(path), sample_frame());

    // A failed save reports its error and leaves the file as it was.
    platform::files::fail_saves_with(61);
    Frame_File other = sample_frame();
    other.Grid.set(1, 2, 2, 3);
    EXPECT_EQ(formats::save_frame_file(path, other), 61);
    platform::files::fail_saves_with(0);
    EXPECT_EQ(platform::files::read_all(path), saved);

    // A folder where the file should be cannot be written.
    EXPECT_NE(formats::save_frame_file(env.path(QStringLiteral("marcos")), other), 0);
    EXPECT_FALSE(formats::load_frame_file(env.path(QStringLiteral("marcos"))).has_value());
}
