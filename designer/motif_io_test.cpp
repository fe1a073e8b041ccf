/*
 * Saves and loads motif files in a test folder and compares bytes, buffer, extents and palette
 * with what is expected. The save tests fill the program-wide Motif_Buffer, call Save_Motif_File
 * and look at the raw bytes or at the decoded file. The load tests build a formats::Motif_File by
 * hand, encode it to disk and give it to Load_Motif_File, so they can hold contents that a save
 * would not produce. Buffer, extents and Program_Folder are shared by the whole program, so the
 * fixture resets them before and after its tests.
 */
#include "designer/motif_io.h"

#include "designer/program_state.h"
#include "formats/motif_file.h"
#include "palette/palette_control.h"
#include "platform/byte_io.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <gtest/gtest.h>

using namespace designer;
using platform::testing::Test_Environment;

namespace {

class MotifIoTest : public ::testing::Test {
protected:
    // env is a member and so already exists when this body runs, which lets the body take the
    // program folder from it.
    MotifIoTest() {
        reset_program_state();
        Program_Folder = env.folder();
        platform::files::make_folder(env.path(QStringLiteral("motivos")));
    }
    // The forced save error is set through a free function and would outlive the fixture, so it is
    // cleared here even when a test stops early at a failed ASSERT.
    ~MotifIoTest() override {
        platform::files::fail_saves_with(0);
        reset_program_state();
    }

    // Returns the result of Añade_Color, which is the slot taken. Slots fill from 1 upwards, so
    // the fifth colour added to an empty table gets slot 5.
    int add(const char* code, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return palette.Añade_Color(r, g, b, QString::fromLatin1(code),
                                   QStringLiteral("Name ") + QString::fromLatin1(code),
                                   QStringLiteral("Maker"));
    }
    // w and h are the highest column and row, not counts: (0, 0) is a block of one cell. The
    // buffer and both extents are set together because the save and load code reads all three.
    void new_motif(int w, int h) {
        Motif_Buffer.reset(w, h);
        Motif_Width = w;
        Motif_Height = h;
    }
    QByteArray bytes_of(const QString& path) { return platform::files::read_all(path).value(); }
    QString path(const char* name) { return env.path(QStringLiteral("motivos/")) + name; }
    // A motif file as another program might have written it.
    QString write_motif(const char* name, const formats::Motif_File& motif) {
        const QString p = path(name);
        platform::testing::write_file(p, formats::encode_motif_file(motif));
        return p;
    }
    // Green and blue are fixed, so colours made here differ only in their code and red value.
    static formats::Palette_Record colour(const char* code, std::uint8_t r) {
        formats::Palette_Record c;
        c.R = r;
        c.G = 2;
        c.B = 3;
        c.Codigo = QString::fromLatin1(code);
        c.Nombre = QStringLiteral("From file");
        c.Marca = QStringLiteral("Card");
        return c;
    }

    Test_Environment env;
    // Must be declared before palette, which is constructed from it; members are built in the
    // order of declaration.
    palette::Palette_Table table;
    palette::Palette_Control palette{table};
};

TEST_F(MotifIoTest, OneCellMotifFileHasTheExactLayout) {
    // Fills slots 1 to 4 so that the colour under test lands in slot 5, which shows that records
    // are placed by slot number and not by order of use.
    for (int i = 0; i < 4; ++i) add(QByteArray::number(100 + i).constData(), 1, 1, 1);
    ASSERT_EQ(add("310", 10, 20, 30), 5);
    new_motif(0, 0);
    // The arguments are kind, column, row and slot: a full cross at (0, 0) in slot 5.
    Motif_Buffer.set(1, 0, 0, 5);

    ASSERT_EQ(Save_Motif_File(path("one.mmk"), palette), 0);

    const QByteArray file = bytes_of(path("one.mmk"));
    ASSERT_EQ(file.size(), 10761);
    const platform::Byte_Reader r(file);
    EXPECT_EQ(r.i16(0), 2000);
    EXPECT_EQ(r.i16(9), 0);
    EXPECT_EQ(r.i16(14), 0);
    // Palette records are 85 bytes long and start at offset 19 with slot 1, so slot 5 begins at 19
    // + 340 = 359.
    const formats::Palette_Record five = formats::read_palette_record(r, 19 + 85 * 4);
    EXPECT_EQ(five.R, 10);
    EXPECT_EQ(five.G, 20);
    EXPECT_EQ(five.B, 30);
    EXPECT_EQ(five.Codigo, QStringLiteral("310"));
    EXPECT_EQ(five.Nombre, QStringLiteral("Name 310"));
    EXPECT_EQ(five.Marca, QStringLiteral("Maker"));
    EXPECT_EQ(five.Caracter, 0);
    EXPECT_EQ(five.Color, 0);
    // Puntos is the number of buffer entries that hold the slot, here the single cross.
    EXPECT_EQ(five.Puntos, 1);
    // Slots the motif does not use are blank, whatever the palette holds there.
    const formats::Palette_Record one = formats::read_palette_record(r, 19);
    EXPECT_FALSE(one.in_use());
    // The text of an unused record is padded with spaces, not with zero bytes.
    EXPECT_EQ(file.mid(19 + 3, 8), QByteArray(8, ' '));
    // A stitch record is six bytes: column and row as 16-bit numbers, then one byte each for slot
    // (05) and kind (01).
    EXPECT_EQ(file.mid(10749, 6), QByteArray::fromHex("000000000501"));
    // Six zero bytes close the list, which gives the total size: 10749 + 6 + 6 = 10761.
    EXPECT_EQ(file.mid(10755, 6), QByteArray(6, '\0'));
}

// The file has one record for each filled entry, not for each cell, so two kinds in one cell give
// two records.
TEST_F(MotifIoTest, ACellWithACrossAndATopEdgeGivesTwoRecords) {
    add("A", 1, 1, 1);
    add("B", 2, 2, 2);
    new_motif(1, 2);
    Motif_Buffer.set(1, 1, 2, 1);
    Motif_Buffer.set(7, 1, 2, 2);

    ASSERT_EQ(Save_Motif_File(path("two.mmk"), palette), 0);

    const formats::Motif_File_Read read = formats::load_motif_file(path("two.mmk"));
    ASSERT_EQ(read.status, formats::Motif_File_Status::Loaded);
    EXPECT_EQ(read.motif.Motif_Width, 1);
    EXPECT_EQ(read.motif.Motif_Height, 2);
    // The fields run column, row, slot, kind: {1, 2, 2, 7} is the top edge in slot 2 at column 1,
    // row 2.
    EXPECT_EQ(read.motif.Stitches,
              (std::vector<formats::Stitch_Record>{{1, 2, 1, 1}, {1, 2, 2, 7}}));
    EXPECT_EQ(read.motif.Colours[1].Puntos, 1);
    EXPECT_EQ(read.motif.Colours[2].Puntos, 1);
}

TEST_F(MotifIoTest, SavedAndLoadedAgainGivesTheSameBufferAndAddsNoColour) {
    add("A", 1, 1, 1);
    add("B", 2, 2, 2);
    add("C", 3, 3, 3);
    new_motif(3, 2);
    // Puts each of the nine kinds into four cells and spreads them over three slots: kind 1 at x =
    // 0 gets slot 1 + 1 % 3 = 2, kind 9 at x = 3 gets slot 1 + 12 % 3 = 1.
    for (int x = 0; x <= 3; ++x)
        for (int k = 1; k <= 9; ++k)
            Motif_Buffer.set(k, x, x % 3, static_cast<std::uint8_t>(1 + (x + k) % 3));
    const Block_Buffer saved = Motif_Buffer;
    ASSERT_EQ(Save_Motif_File(path("round.mmk"), palette), 0);
    // Different extents and an empty buffer, so that the checks below can pass only if the load
    // restores everything.
    new_motif(7, 7);

    EXPECT_EQ(Load_Motif_File(path("round.mmk"), palette), 0);

    EXPECT_EQ(Motif_Width, 3);
    EXPECT_EQ(Motif_Height, 2);
    EXPECT_EQ(Motif_Buffer, saved);
    EXPECT_EQ(table.BUSCA_FLASH(), 1);
    // The codes A, B and C are found in slots 1 to 3, so no fourth slot is taken.
    EXPECT_FALSE(table.in_use(4));
}

TEST_F(MotifIoTest, ColoursTakeThePaletteSlotsThatHoldTheirCodes) {
    add("X", 9, 9, 9);
    add("Y", 8, 8, 8);
    ASSERT_EQ(add("310", 5, 5, 5), 3); // the file's slot 1
    formats::Motif_File file;
    file.Motif_Width = 1;
    file.Motif_Height = 1;
    file.Colours[1] = colour("310", 1);
    file.Colours[2] = colour("NEW", 2);
    file.Stitches = {{0, 0, 1, 1}, {1, 1, 2, 8}, {1, 0, 5, 1}}; // slot 5 has no colour

    ASSERT_EQ(Load_Motif_File(write_motif("codes.mmk", file), palette), 0);

    // File slots are translated to palette slots: 1 becomes 3, where code 310 already is, and 2
    // becomes 4, the next free one. The record in slot 5 has no colour to map to and leaves its
    // entry at 0.
    EXPECT_EQ(Motif_Buffer.at(1, 0, 0), 3);
    EXPECT_EQ(Motif_Buffer.at(8, 1, 1), 4);
    EXPECT_EQ(Motif_Buffer.at(1, 1, 0), 0);
    EXPECT_EQ(table.Pal_Codigo(4), QStringLiteral("NEW"));
    EXPECT_EQ(table.Pal_Rojo(4), 2);
    EXPECT_EQ(table.Pal_Marca(4), QStringLiteral("Card"));
    EXPECT_EQ(table.Pal_Rojo(3), 5); // an existing colour is not rewritten
}

TEST_F(MotifIoTest, RefusedFilesChangeNothing) {
    add("A", 1, 1, 1);
    new_motif(2, 1);
    Motif_Buffer.set(1, 2, 1, 1);
    const Block_Buffer before = Motif_Buffer;
    const formats::Palette_File palette_before = table.records();

    // The old, wide and negative files carry a colour the palette lacks, so a load that added
    // colours before checking the header would show up in the palette comparison.
    formats::Motif_File old;
    old.Format_Version = 1999;
    old.Colours[1] = colour("NEW", 1);
    old.Stitches = {{0, 0, 1, 1}};
    formats::Motif_File wide;
    wide.Motif_Width = 32767;
    wide.Colours[1] = colour("NEW", 1);
    formats::Motif_File negative;
    negative.Motif_Height = -1;
    negative.Colours[1] = colour("NEW", 1);
    QByteArray cut = formats::encode_motif_file(wide);
    // 5000 bytes end inside the palette data, well before offset 10749 where the stitch records
    // begin.
    cut.truncate(5000);
    platform::testing::write_file(path("cut.mmk"), cut);

    for (const QString& p :
         {write_motif("old.mmk", old), write_motif("wide.mmk", wide),
          write_motif("negative.mmk", negative), path("cut.mmk"), path("missing.mmk")}) {
        EXPECT_EQ(Load_Motif_File(p, palette), -10) << p.toStdString();
        EXPECT_EQ(Motif_Width, 2);
        EXPECT_EQ(Motif_Height, 1);
        EXPECT_EQ(Motif_Buffer, before);
        EXPECT_EQ(table.records(), palette_before);
    }
    // A refused load must not create the file it looked for.
    EXPECT_FALSE(platform::files::exists(path("missing.mmk")));
}

TEST_F(MotifIoTest, HostileRecordsAreSkippedAndACutListLoadsWhatItHolds) {
    add("A", 1, 1, 1);
    formats::Motif_File file;
    file.Motif_Width = 2;
    file.Motif_Height = 1;
    file.Colours[1] = colour("A", 1);
    QByteArray bytes = formats::encode_motif_file(file);
    bytes.chop(6); // the closing record
    platform::Byte_Writer records;
    // With extents 2 and 1 only the first and last records are kept. The others fail in turn on
    // column 3, row 2, column -1, kind 10 and slot 200.
    for (const formats::Stitch_Record& s :
         std::initializer_list<formats::Stitch_Record>{{0, 0, 1, 1},
                                                       {3, 0, 1, 1},
                                                       {0, 2, 1, 1},
                                                       {-1, 0, 1, 1},
                                                       {1, 1, 1, 10},
                                                       {1, 1, 200, 2},
                                                       {2, 1, 1, 9}})
        formats::write_stitch_record(records, s);
    // No closing record follows, so the list is ended by the end of the file.
    bytes += records.data();
    bytes += QByteArray::fromHex("0100"); // half a record, then the file ends
    platform::testing::write_file(path("hostile.mmk"), bytes);

    ASSERT_EQ(Load_Motif_File(path("hostile.mmk"), palette), 0);

    EXPECT_EQ(Motif_Width, 2);
    EXPECT_EQ(Motif_Height, 1);
    EXPECT_TRUE(Motif_Buffer.covers(2, 1));
    int stitches = 0;
    // Counts over the whole buffer, so a bad record stored in some other cell would be noticed
    // too.
    for (int x = 0; x < Motif_Buffer.columns(); ++x)
        for (int y = 0; y < Motif_Buffer.rows(); ++y)
            for (int k = 1; k <= 9; ++k) stitches += Motif_Buffer.at(k, x, y) != 0;
    EXPECT_EQ(stitches, 2);
    EXPECT_EQ(Motif_Buffer.at(1, 0, 0), 1);
    EXPECT_EQ(Motif_Buffer.at(9, 2, 1), 1);
}

TEST_F(MotifIoTest, AFullPaletteRefusesTheMotifAndTheBufferStillCoversTheExtents) {
    // 126 colours take every slot of the palette.
    for (int i = 1; i <= 126; ++i) add(QByteArray::number(i).constData(), 1, 1, 1);
    new_motif(5, 4);
    Motif_Buffer.set(1, 5, 4, 7);
    formats::Motif_File file;
    file.Motif_Width = 1;
    file.Motif_Height = 8;
    file.Colours[3] = colour("7", 1); // already present, yet no slot is free
    file.Stitches = {{0, 0, 3, 1}};

    EXPECT_EQ(Load_Motif_File(write_motif("full.mmk", file), palette), -1);

    EXPECT_EQ(Motif_Width, 5);
    EXPECT_EQ(Motif_Height, 4);
    EXPECT_TRUE(Motif_Buffer.covers(5, 4));
    // After the failure the buffer spans the old extents (5, 4) as well as the file's (1, 8),
    // while Motif_Width and Motif_Height keep the old values.
    EXPECT_TRUE(Motif_Buffer.covers(1, 8));
    EXPECT_EQ(Motif_Buffer.at(1, 5, 4), 0); // the previous block is lost
}

TEST_F(MotifIoTest, ColoursAddedBeforeThePaletteFilledUpStay) {
    // Leaves only slot 126 free: NEW1 takes it and stays there, and NEW2 finds none, which gives
    // the -1.
    for (int i = 1; i <= 125; ++i) add(QByteArray::number(i).constData(), 1, 1, 1);
    formats::Motif_File file;
    file.Colours[1] = colour("NEW1", 1);
    file.Colours[2] = colour("NEW2", 2);

    EXPECT_EQ(Load_Motif_File(write_motif("almost.mmk", file), palette), -1);
    EXPECT_EQ(table.Pal_Codigo(126), QStringLiteral("NEW1"));
}

TEST_F(MotifIoTest, AFailedSaveKeepsThePreviousFileAndReportsTheError) {
    add("A", 1, 1, 1);
    new_motif(1, 1);
    Motif_Buffer.set(1, 0, 0, 1);
    ASSERT_EQ(Save_Motif_File(path("keep.mmk"), palette), 0);
    const QByteArray before = bytes_of(path("keep.mmk"));
    // Changes the block after the first save, so identical bytes at the end show that the second
    // save left the file alone.
    Motif_Buffer.set(1, 1, 1, 1);

    platform::files::fail_saves_with(61);
    EXPECT_EQ(Save_Motif_File(path("keep.mmk"), palette), 61);
    EXPECT_EQ(bytes_of(path("keep.mmk")), before);
}

// The extension alone is a valid name, since only the last four characters count; "mmk" is one
// character too short.
TEST(MotifFileName, EndsInMmkInAnyCase) {
    EXPECT_TRUE(Is_Motif_File_Name(QStringLiteral("/x/rosa.mmk")));
    EXPECT_TRUE(Is_Motif_File_Name(QStringLiteral("/x/ROSA.MMK")));
    EXPECT_TRUE(Is_Motif_File_Name(QStringLiteral(".Mmk")));
    EXPECT_FALSE(Is_Motif_File_Name(QStringLiteral("/x/rosa.mm")));
    EXPECT_FALSE(Is_Motif_File_Name(QStringLiteral("/x/rosa.mmk.bak")));
    EXPECT_FALSE(Is_Motif_File_Name(QStringLiteral("mmk")));
}

} // namespace
