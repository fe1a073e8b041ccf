/*
 * Checks the hand-over file by decoding what was written, so the grid, the writer and the decoder
 * are tested together. The fixture sets up a palette with three colours, one of them used by no
 * picture here, and a header with recognisable settings. The tests then follow a small picture
 * through the slot grid to the bytes, looking at the stitches, at the palette and header, and
 * finally at the file on disk.
 */
#include "importing/design_handover.h"

#include "formats/design_file.h"
#include "importing/step2_test_support.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <gtest/gtest.h>

using namespace zaduduzi;
using platform::testing::Test_Environment;
using zaduduzi::testing::Own_Palette;
using zaduduzi::testing::picture_of;

namespace {

constexpr Rgb W = White;

// Each test gets a new palette and header. The slot numbers are kept as the palette hands them
// out, so the expectations do not depend on where a colour lands.
class HandoverTest : public ::testing::Test {
protected:
    HandoverTest() {
        a_slot = palette.add(a.r, a.g, a.b, QStringLiteral("A"));
        unused_slot = palette.add(50, 60, 70, QStringLiteral("UNUSED"));
        black_slot = palette.add(0, 0, 0, QStringLiteral("310"));
        // The brand is set straight in the table, so that a test can see it reach the file.
        palette.control.table().at(a_slot).Marca = QStringLiteral("DMC");
        header.Fabric_Colour = 0x30201A; // R 0x1A, G 0x20, B 0x30
        header.Author = QStringLiteral("Travesel Corvinda V2");
        header.Thick_Step = 10;
        header.Start_Zoom = 8;
    }

    // Bytes that cannot be decoded fail the test here, and the empty design returned lets the
    // remaining checks run without reading an empty optional.
    formats::Design_File decoded(const QByteArray& bytes) {
        const std::optional<formats::Design_File> file = formats::decode_design_file(bytes);
        EXPECT_TRUE(file.has_value());
        return file.value_or(formats::Design_File{});
    }

    const Rgb a{10, 20, 30};
    const Rgb black{0, 0, 0};
    Own_Palette palette;
    int a_slot = 0, unused_slot = 0, black_slot = 0;
    formats::Design_Header header;
};

TEST_F(HandoverTest, EveryStitchBecomesAFullCrossInItsCellFromTheTopLeft) {
    // Three columns, two rows; the top-left pixel is a, the bottom-right black; the middle column
    // holds nothing; a colour of no slot gives no stitch.
    const Work_Picture stitch = picture_of({{a, W, {1, 2, 3}}, {a, W, black}});
    const Slot_Grid grid = Build_Slot_Grid(stitch, palette.control);
    // The first row written is the top one, which the grid calls row 0 although the picture gives
    // it the highest y. A missed flip would put black at (2, 0) and leave (2, 1) empty.
    EXPECT_EQ(grid.at(0, 0), a_slot);
    EXPECT_EQ(grid.at(2, 1), black_slot);
    EXPECT_EQ(grid.at(2, 0), 0);

    std::vector<int> columns;
    const formats::Design_File file = decoded(
        Imported_Design_Bytes(grid, header, palette.control, [&](int x) { columns.push_back(x); }));
    // The middle column has no stitches but is still reported, so progress always reaches the
    // width.
    EXPECT_EQ(columns, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(file.Format_Version, 2000);
    EXPECT_EQ(file.Header.Width, 3);
    EXPECT_EQ(file.Header.Height, 2);
    // The order is part of the check: both stitches of the first column come before the one in the
    // third, and rows count from 1 at the top.
    const std::vector<formats::Stitch_Record> expected = {
        {1, 1, static_cast<std::uint8_t>(a_slot), 1},
        {1, 2, static_cast<std::uint8_t>(a_slot), 1},
        {3, 2, static_cast<std::uint8_t>(black_slot), 1},
    };
    EXPECT_EQ(file.Stitches, expected);
}

TEST_F(HandoverTest, ThePaletteCarriesTheUsedColoursWithTheirCountsAndSlotZeroTheFabric) {
    // Three pixels of a and one black, so a count given to the wrong slot shows up.
    const Work_Picture stitch = picture_of({{a, a}, {a, black}});
    const formats::Design_File file = decoded(
        Imported_Design_Bytes(Build_Slot_Grid(stitch, palette.control), header, palette.control));
    const auto& colours = file.Header.Colours;
    EXPECT_EQ(colours[a_slot].Puntos, 3);
    EXPECT_EQ(colours[a_slot].Codigo, QStringLiteral("A"));
    EXPECT_EQ(colours[a_slot].Marca, QStringLiteral("DMC"));
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its arguments.
    EXPECT_EQ((Rgb{colours[a_slot].R, colours[a_slot].G, colours[a_slot].B}), a);
    EXPECT_EQ(colours[black_slot].Puntos, 1);
    EXPECT_EQ(colours[black_slot].Codigo, QStringLiteral("310"));
    // A palette colour no stitch uses is written empty; the count still counts it.
    EXPECT_EQ(colours[unused_slot].Codigo, QString());
    EXPECT_EQ(colours[unused_slot].R, 0);
    // Two colours have stitches, but the palette holds three.
    EXPECT_EQ(file.Header.Colour_Count, 3);
    EXPECT_EQ(colours[0].R, 0x1A);
    EXPECT_EQ(colours[0].G, 0x20);
    EXPECT_EQ(colours[0].B, 0x30);
    EXPECT_EQ(colours[0].Codigo, QString());
    // This runs over slot 0 and the unused slots as well, since blank records carry the symbol
    // too.
    for (const formats::Palette_Record& record : colours) {
        EXPECT_EQ(record.Caracter, 99);
        EXPECT_EQ(record.Color, 0);
    }
    EXPECT_EQ(file.Header.Author, QStringLiteral("Travesel Corvinda V2"));
    EXPECT_EQ(file.Header.Start_Zoom, 8);
}

TEST_F(HandoverTest, TheFileIsANumberUnderEntornoAndAnOldOneIsReplaced) {
    // The environment supplies the program folder that Handover_Path builds on, so it has to exist
    // before a path is asked for.
    Test_Environment env;
    platform::files::make_folder(env.path(QStringLiteral("entorno")));
    // The draws are random, so this checks the range and not that both ends occur.
    for (int i = 0; i < 50; ++i) {
        const int n = Random_Handover_Number();
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 1965);
    }
    const QString path = Handover_Path(1965);
    EXPECT_EQ(path, env.path(QStringLiteral("entorno/1965")));
    // The old file is much longer than the new one, so bytes left over from it would show in the
    // size check below.
    platform::testing::write_file(path, QByteArray(100000, 'x'));
    const Work_Picture stitch = picture_of({{a}});
    // The checks after this read the file back, so a failed save ends the test here.
    ASSERT_EQ(Write_Imported_Design(path, Build_Slot_Grid(stitch, palette.control), header,
                                    palette.control),
              0);
    const QByteArray bytes = *platform::files::read_all(path);
    // One stitch makes the file two records long after the offset, yet the decoder returns one
    // stitch.
    EXPECT_EQ(bytes.size(), formats::Design_Records_Offset + 2 * formats::Stitch_Record_Size);
    EXPECT_EQ(decoded(bytes).Stitches.size(), 1u);
}

} // namespace
