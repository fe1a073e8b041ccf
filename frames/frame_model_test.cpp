/*
 * Checks saving, loading, side measuring and motif import against the program-wide frame state,
 * using files in a test folder. Most tests set the globals, the palette or a file's contents
 * directly, run one operation and compare both the state and what a file holds. Two concerns
 * recur: slot numbers may change when colours pass through the palette, and a failed operation
 * must leave the frame and its unsaved mark alone. The disk-full case runs once for each device
 * limit.
 */
#include "formats/motif_file.h"
#include "frames/frame_model.h"
#include "frames/frames_test_support.h"
#include "grid/grid_model.h"
#include "palette/palette_control.h"
#include "platform/files.h"
#include "platform/testing/full_device.h"

#include <QFile>

using namespace frames;
using frames::testing::colour;
using platform::testing::Device_Limit;
using platform::testing::Full_Device;
namespace word = formats::frame_word;

namespace {

// Each test gets its own palette control and canvas, while the frame itself lives in globals that
// the base fixture looks after.
class FrameModelTest : public frames::testing::Frames_Test {
protected:
    void SetUp() override {
        Frames_Test::SetUp();
        canvas.set_Ancho(25);
        canvas.set_Alto(25);
    }
    QString path(const char* name) const {
        return env.path(QStringLiteral("marcos/") + QString::fromLatin1(name));
    }
    // Reads a file back without going through Load_Frame, so the program's state is not disturbed.
    // A failed read is reported and yields a blank frame, so the checks that follow can still run.
    formats::Frame_File saved(const QString& file) const {
        const std::optional<formats::Frame_File> frame = formats::load_frame_file(file);
        EXPECT_TRUE(frame.has_value());
        return frame.value_or(formats::Frame_File());
    }

    palette::Palette_Control paletero;
    grid::Grid_Model canvas;
};

} // namespace

TEST_F(FrameModelTest, AnEmptyFrameSavesBlankColoursAndItsMeasures) {
    // The grid is empty, so neither scan finds a stitch, and these two lengths must reach the file
    // unchanged.
    Header[word::Horizontal_Side_Length] = 7;
    Header[word::Vertical_Side_Length] = 9;
    Corner_Width = 30;
    Corner_Height = 20;
    paletero.Añade_Color(200, 0, 0, QStringLiteral("321"), QStringLiteral("Rojo"), {});
    Frame_Saved = false;

    ASSERT_EQ(Save_Frame(path("vacio.mrk"), paletero), 0);
    EXPECT_TRUE(Frame_Saved);
    EXPECT_EQ(platform::files::size(path("vacio.mrk")), 105794);
    const formats::Frame_File file = saved(path("vacio.mrk"));
    EXPECT_EQ(file.Header[word::Corner_Width], 30);
    EXPECT_EQ(file.Header[word::Corner_Height], 20);
    EXPECT_EQ(file.Header[word::Format_Version], 2000);
    EXPECT_EQ(file.Header[word::Horizontal_Side_Length], 7);
    EXPECT_EQ(file.Header[word::Vertical_Side_Length], 9);
    // The palette's colour is not used, so it is not written.
    for (int s = 0; s <= 126; ++s) {
        EXPECT_FALSE(file.Colours[static_cast<std::size_t>(s)].in_use()) << s;
        EXPECT_EQ(file.Colours[static_cast<std::size_t>(s)].Puntos, 0) << s;
    }
    // Saving also stamps the version into the program's own header, not just into the file.
    EXPECT_EQ(Header[word::Format_Version], 2000);
}

TEST_F(FrameModelTest, SavedColoursAreTheOnesInUseWithTheirCountsInTheirSlots) {
    paletero.Añade_Color(200, 0, 0, QStringLiteral("321"), QStringLiteral("Rojo"),
                         QStringLiteral("DMC"));
    paletero.Añade_Color(0, 0, 150, QStringLiteral("820"), QStringLiteral("Azul"), {});
    paletero.Añade_Color(0, 90, 0, QStringLiteral("699"), QStringLiteral("Verde"), {});
    Grid.set(1, 3, 3, 3);
    // A second kind of stitch in the same cell and colour: slot 3 must count 2, one for each
    // entry, not 1 for the cell.
    Grid.set(6, 3, 3, 3);
    // Slot 1 only in the part of the grid that belongs to no piece.
    Grid.set(1, 80, 80, 1);

    ASSERT_EQ(Save_Frame(path("rosas.mrk"), paletero), 0);
    const formats::Frame_File file = saved(path("rosas.mrk"));
    EXPECT_EQ(file.Colours[1].Codigo, QStringLiteral("321"));
    EXPECT_EQ(file.Colours[1].Marca, QStringLiteral("DMC"));
    // The stitch at column 80, row 80 lies beyond both sides, yet it is counted and keeps its
    // colour in the file.
    EXPECT_EQ(file.Colours[1].Puntos, 1);
    EXPECT_EQ(file.Colours[1].Caracter, 0);
    EXPECT_EQ(file.Colours[1].Color, 0);
    // Slot 2 has a colour in the palette but no stitch. It stays blank and the later slot does not
    // move up, so the grid's numbers still fit the file.
    EXPECT_FALSE(file.Colours[2].in_use());
    EXPECT_EQ(file.Colours[3].Codigo, QStringLiteral("699"));
    EXPECT_EQ(file.Colours[3].G, 90);
    EXPECT_EQ(file.Colours[3].Puntos, 2);
    EXPECT_EQ(file.Grid, Grid);

    // Loaded again, the palette holds only the colours in use.
    palette::palette_table().clear_all();
    ASSERT_TRUE(Load_Frame(path("rosas.mrk"), paletero, canvas));
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("321"));
    EXPECT_EQ(paletero.Pal_Codigo(2), QStringLiteral("699"));
    EXPECT_FALSE(paletero.table().in_use(3));
    // The file holds colours in slots 1 and 3, and loading packs them into palette slots 1 and 2.
    // The stitches saved as 3 therefore read 2, and the canvas finds the green 90 under slot 2.
    EXPECT_EQ(Grid.at(1, 3, 3), 2);
    EXPECT_EQ(Grid.at(6, 3, 3), 2);
    EXPECT_EQ(Grid.at(1, 80, 80), 1);
    EXPECT_EQ(canvas.Lee_PAL_G(2), 90);
}

TEST_F(FrameModelTest, AFailedSaveKeepsTheFileAndTheUnsavedMark) {
    paletero.Añade_Color(200, 0, 0, QStringLiteral("321"), {}, {});
    Grid.set(1, 1, 1, 1);
    ASSERT_EQ(Save_Frame(path("rosas.mrk"), paletero), 0);
    // The bytes of the good save, to be compared after the failed one.
    const std::optional<QByteArray> before = platform::files::read_all(path("rosas.mrk"));

    // The grid now differs from the file, so a save that did write would change its bytes.
    Grid.set(1, 2, 2, 1);
    Frame_Saved = false;
    // The forced error number must come back from Save_Frame unchanged. It is set to 0 again
    // straight after the save, so that it does not decide the later one.
    platform::files::fail_saves_with(61);
    EXPECT_EQ(Save_Frame(path("rosas.mrk"), paletero), 61);
    platform::files::fail_saves_with(0);
    EXPECT_FALSE(Frame_Saved);
    EXPECT_EQ(platform::files::read_all(path("rosas.mrk")), before);
    // A path under a regular file cannot be written either.
    EXPECT_NE(Save_Frame(path("rosas.mrk/otro.mrk"), paletero), 0);
    EXPECT_FALSE(Frame_Saved);
}

// Repeats the failed save on devices that really run out of room, instead of forcing the error
// number.
class FrameModelFullDevice : public FrameModelTest,
                             public ::testing::WithParamInterface<Device_Limit> {};

// A frame file is larger than Qt's write buffer, so a full disk always showed here; the frame
// stays in the table of writers all the same.
TEST_P(FrameModelFullDevice, AFailedSaveIsReportedAndKeepsTheFile) {
    Full_Device device(GetParam(), env.path(QStringLiteral("marcos")));
    // Where the device cannot be set up, the case is skipped with its reason rather than failed.
    if (!device.unavailable().isEmpty()) GTEST_SKIP() << device.unavailable().toStdString();
    paletero.Añade_Color(200, 0, 0, QStringLiteral("321"), {}, {});
    Grid.set(1, 1, 1, 1);
    // This save has to succeed while there is still room, so that a previous file exists when the
    // next one fails.
    ASSERT_EQ(Save_Frame(path("rosas.mrk"), paletero), 0);
    Grid.set(1, 2, 2, 1);
    Frame_Saved = false;
    // The save runs inside the helper, and its result must be the error number belonging to this
    // kind of device.
    EXPECT_EQ(device.save_when_full([&] { return Save_Frame(path("rosas.mrk"), paletero); }),
              device.error_number());
    EXPECT_FALSE(Frame_Saved);
}

INSTANTIATE_TEST_SUITE_P(Devices, FrameModelFullDevice, platform::testing::every_device_limit(),
                         platform::testing::Device_Test_Name());

TEST_F(FrameModelTest, SidesAreMeasuredFromTheFarEndOfTheGrid) {
    // One stitch and the side lengths expected with W and H at 25. An expected -1 means that the
    // scan found nothing and left the word alone.
    struct Case {
        const char* what;
        int column, row, kind; // the stitch placed (column 0: none)
        int horizontal, vertical;
    };
    // A stitch in column 40, row 5 is within the top 25 rows, so the horizontal length is 40 - 25
    // = 15, while row 5 is above the rows the vertical scan covers. Column 25 gives 0 because the
    // scan includes the corner's last column. At column 60, row 60 the stitch is outside the rows
    // of one scan and the columns of the other, so neither sees it.
    const Case cases[] = {
        {"rightmost stitch of the top rows in column 40", 40, 5, 1, 15, -1},
        {"a line alone counts", 40, 5, 7, 15, -1},
        {"only the corner's last column", 25, 3, 1, 0, -1},
        {"only the corner's last row", 3, 25, 9, -1, 0},
        {"lowest stitch of the left columns in row 60", 10, 60, 2, -1, 35},
        {"nothing in the sides or their edges", 24, 24, 1, -1, -1},
        {"stitch beyond both sides", 60, 60, 1, -1, -1},
    };
    for (const Case& c : cases) {
        formats::Frame_Grid grid;
        formats::Frame_Header header{};
        // A scan starts no lower than W or H, so a measured length is never negative and -1 can
        // only mean an untouched word.
        header[word::Horizontal_Side_Length] = -1;
        header[word::Vertical_Side_Length] = -1;
        if (c.column != 0) grid.set(c.kind, c.column, c.row, 126);
        Measure_Sides(grid, header, 25, 25);
        EXPECT_EQ(header[word::Horizontal_Side_Length], c.horizontal) << c.what;
        EXPECT_EQ(header[word::Vertical_Side_Length], c.vertical) << c.what;
    }

    // A cell holding a full cross and two lines, all in slot 126.
    formats::Frame_Grid grid;
    formats::Frame_Header header{};
    // Column 100 and row 20 are both the last ones the horizontal scan covers with H at 20, so the
    // length is the largest possible here, 100 - 20 = 80.
    for (int kind : {1, 6, 7}) grid.set(kind, 100, 20, 126);
    Measure_Sides(grid, header, 20, 20);
    EXPECT_EQ(header[word::Horizontal_Side_Length], 80);
}

TEST_F(FrameModelTest, LoadingTakesTheMeasuresWithinTenToAHundred) {
    // Each pair is the stored width and the width expected after loading. The limits 10 and 100
    // are themselves accepted; values just past them, or negative, become 25.
    for (const auto& [stored, loaded] :
         std::vector<std::pair<int, int>>{{5, 25}, {101, 25}, {100, 100}, {10, 10}, {-3, 25}}) {
        // The file is built and saved directly instead of through Save_Frame, so its header words
        // are exactly the ones set here.
        formats::Frame_File file;
        file.Header[word::Corner_Width] = static_cast<std::int16_t>(stored);
        file.Header[word::Corner_Height] = 40;
        file.Header[3] = 1;
        ASSERT_EQ(formats::save_frame_file(path("m.mrk"), file), 0);
        // Cleared in every round, so that the final check shows this load set the mark.
        Frame_Saved = false;
        ASSERT_TRUE(Load_Frame(path("m.mrk"), paletero, canvas));
        EXPECT_EQ(Corner_Width, loaded) << stored;
        EXPECT_EQ(Corner_Height, 40);
        // The header stays as read.
        EXPECT_EQ(Header[word::Corner_Width], stored);
        EXPECT_EQ(Header[3], 1);
        EXPECT_TRUE(Frame_Saved);
    }
}

TEST_F(FrameModelTest, FileSlotsMapToPaletteSlotsByCode) {
    // If this colour were left in the palette, it would hold slot 1 and push the frame's colours
    // up by one.
    paletero.Añade_Color(1, 1, 1, QStringLiteral("old"), {}, {});
    formats::Frame_File file;
    file.Colours[3] = colour(QStringLiteral("321"), 200);
    file.Colours[7] = colour(QStringLiteral("321"), 100); // the same code again
    file.Colours[9] = colour(QStringLiteral("  "), 50);   // a blank code: no colour
    file.Colours[12] = colour(QStringLiteral("820"), 0, 0, 150);
    file.Grid.set(1, 1, 1, 3);
    file.Grid.set(1, 2, 1, 7);
    file.Grid.set(1, 3, 1, 9);
    file.Grid.set(4, 4, 1, 12);
    file.Grid.set(1, 5, 1, 20); // a slot with no record
    // The expected map is 3 to 1, 7 to 1, 9 to 0, 12 to 2 and 20 to 0: a repeated code shares the
    // first one's slot, and slots without a usable colour empty their stitches.
    ASSERT_EQ(formats::save_frame_file(path("m.mrk"), file), 0);

    ASSERT_TRUE(Load_Frame(path("m.mrk"), paletero, canvas));
    // The palette was emptied first, so the frame's colours take slots 1 and 2.
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("321"));
    // The first record with a code sets the colour, so red is 200 and not the 100 of file slot 7.
    EXPECT_EQ(paletero.Pal_Rojo(1), 200);
    EXPECT_EQ(paletero.Pal_Codigo(2), QStringLiteral("820"));
    EXPECT_FALSE(paletero.table().in_use(3));
    EXPECT_EQ(Grid.at(1, 1, 1), 1);
    EXPECT_EQ(Grid.at(1, 2, 1), 1);
    EXPECT_EQ(Grid.at(1, 3, 1), 0);
    EXPECT_EQ(Grid.at(4, 4, 1), 2);
    EXPECT_EQ(Grid.at(1, 5, 1), 0);
    EXPECT_EQ(canvas.Lee_PAL_R(1), 200);
    EXPECT_EQ(canvas.Lee_PAL_B(2), 150);
}

TEST_F(FrameModelTest, AFileThatCannotBeReadChangesNothing) {
    paletero.Añade_Color(200, 0, 0, QStringLiteral("321"), {}, {});
    Grid.set(1, 5, 5, 1);
    Corner_Width = 30;
    Frame_Saved = false;
    // A full copy of the grid, because the loads below work on the global one.
    const formats::Frame_Grid before = Grid;

    EXPECT_FALSE(Load_Frame(path("missing.mrk"), paletero, canvas));
    // Trying to read a missing file must not create it.
    EXPECT_FALSE(QFile::exists(path("missing.mrk")));
    EXPECT_FALSE(Import_Motif(path("missing.mmk"), paletero, canvas));
    // A folder exists but is not a frame file, so it has to fail like a missing one.
    EXPECT_FALSE(Load_Frame(env.path(QStringLiteral("marcos")), paletero, canvas));
    EXPECT_EQ(Grid, before);
    EXPECT_EQ(Corner_Width, 30);
    EXPECT_FALSE(Frame_Saved);
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("321"));
}

TEST_F(FrameModelTest, AMotifBecomesTheFrameWithinTheHundredCells) {
    formats::Motif_File motif;
    // Larger than the 100 cells of the frame on purpose: the import must drop the stitches outside
    // rather than refuse the motif.
    motif.Motif_Width = 120;
    motif.Motif_Height = 120;
    motif.Colours[4] = colour(QStringLiteral("321"), 200);
    motif.Colours[6] = colour(QStringLiteral("820"), 0, 0, 150);
    // Each stitch gives X, Y, slot and kind, with cells counted from 0. X 99 and Y 99 are the last
    // that fit, 100 is the first that does not, and slot 9 has no colour record.
    motif.Stitches = {{99, 0, 4, 1},  {100, 0, 4, 1}, {0, 99, 6, 7},
                      {0, 100, 6, 1}, {30, 30, 4, 2}, {5, 5, 9, 1}};
    ASSERT_EQ(formats::save_motif_file(path("flor.mmk"), motif), 0);
    // Fields the import passes over: damaged records are skipped rather than read.
    QByteArray bytes = platform::files::read_all(path("flor.mmk")).value();
    // Of these four records only the last is usable; the others have a negative X, kind 12 and
    // slot 127. Placing the good one last shows that the reader goes on after the bad ones.
    formats::Stitch_Record_Encoder extra(0);
    for (const formats::Stitch_Record& r : std::vector<formats::Stitch_Record>{
             {-1, 2, 4, 1}, {3, 3, 4, 12}, {4, 4, 127, 1}, {8, 9, 4, 3}})
        extra.add(r);
    const QByteArray records = extra.finish();
    // It has to go before the new records are appended, or the reader would meet the end of the
    // list ahead of them.
    bytes.chop(6); // the closing record
    bytes += records;
    platform::testing::write_file(path("flor.mmk"), bytes);

    Grid.set(1, 50, 50, 9);
    // Header and Corner_Width start equal at 60, so the checks can tell that the import resets
    // only the latter to 25.
    Header[word::Corner_Width] = 60;
    Corner_Width = 60;
    Corner_Height = 40;
    Frame_Saved = true;
    paletero.Añade_Color(1, 2, 3, QStringLiteral("old"), {}, {});

    ASSERT_TRUE(Import_Motif(path("flor.mmk"), paletero, canvas));
    EXPECT_EQ(Corner_Width, 25);
    EXPECT_EQ(Corner_Height, 25);
    EXPECT_EQ(Header[word::Corner_Width], 60);
    EXPECT_TRUE(Frame_Saved);
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("321"));
    EXPECT_EQ(paletero.Pal_Codigo(2), QStringLiteral("820"));
    EXPECT_EQ(canvas.Lee_PAL_B(2), 150);
    // Cells move up by one and slots are renumbered: X 99, Y 0 in slot 4 becomes column 100, row 1
    // in slot 1, and slot 6 becomes 2.
    EXPECT_EQ(Grid.at(1, 100, 1), 1);
    EXPECT_EQ(Grid.at(7, 1, 100), 2);
    EXPECT_EQ(Grid.at(2, 31, 31), 1);
    EXPECT_EQ(Grid.at(3, 9, 10), 1);
    EXPECT_EQ(Grid.at(1, 50, 50), 0); // the grid was emptied first
    EXPECT_EQ(Grid.at(1, 6, 6), 0);   // slot 9 holds no colour in the motif
    EXPECT_EQ(Grid.at(1, 5, 5), 0);   // a slot beyond 126
    // The four cells checked above must be the only ones filled, so a dropped record that landed
    // elsewhere would show in the count.
    int entries = 0;
    for (const std::uint8_t v : Grid.bytes()) entries += v != 0;
    EXPECT_EQ(entries, 4);
}
