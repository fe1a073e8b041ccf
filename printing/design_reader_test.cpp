/*
 * Checks the design reader by encoding small designs, writing them into a test environment and
 * reading them back, and checks the thumbnail functions on a design built in memory. The reader's
 * tests share a fixture whose loaded design and palette control live through one test. That lets a
 * test read a good file first and then see that a bad one changed nothing. Stitch records are
 * written as X, Y, palette slot and kind, with X and Y counted from 1, while the grid is asked by
 * kind, column and row, with the last two counted from 0.
 */
#include "printing/design_reader.h"

#include "common/barra.h"
#include "formats/design_file.h"
#include "formats/design_header.h"
#include "palette/palette_control.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <gtest/gtest.h>

using printing::Print_Design;

namespace {

// Green and blue are the same for all colours, so the red value tells which file slot a rebuilt
// colour came from.
formats::Palette_Record colour(const char* code, std::uint8_t r, std::int32_t stitches) {
    formats::Palette_Record c;
    c.Codigo = QString::fromLatin1(code);
    c.Nombre = QStringLiteral("Nombre ") + c.Codigo;
    c.Marca = QStringLiteral("DMC");
    c.R = r;
    c.G = 10;
    c.B = 20;
    c.Puntos = stitches;
    return c;
}

class DesignReaderTest : public ::testing::Test {
protected:
    QString write(const formats::Design_File& design, const QString& name = "d.cvd") {
        const QString path = env.path(QStringLiteral("trabajos/") + name);
        platform::testing::write_file(path, formats::encode_design_file(design));
        return path;
    }
    // Slot 1 has a stitch count because the reader skips colours without one, and the stitches of
    // slot 1 would then be dropped. The count need not match the records a test adds.
    static formats::Design_File design(int width, int height) {
        formats::Design_File d;
        d.Header.Width = static_cast<std::int16_t>(width);
        d.Header.Height = static_cast<std::int16_t>(height);
        d.Header.Author = QStringLiteral("Ana");
        d.Header.Colours[1] = colour("310", 1, 5);
        return d;
    }
    // Passes no bar, so the tests that use this also run the reader's path for a null bar.
    int read(const QString& path, const QString& title = QStringLiteral("d.cvd")) {
        return printing::Read_Design(path, title, loaded, control, nullptr);
    }

    platform::testing::Test_Environment env;
    // Declared before the control, which is built on it. What the reader hands to the control can
    // be checked in this table.
    palette::Palette_Table table;
    palette::Palette_Control control{table};
    Print_Design loaded;
};

} // namespace

TEST_F(DesignReaderTest, VersionsBelow2000AreRefusedAndAboveTheDesignersAreReadWithAWarning) {
    const struct {
        std::int16_t version;
        // Both sides of each limit are tried: 1999 and 2000 for the oldest version, 2600 and 2601
        // for the designer's own.
        int result;
    } cases[] = {{1999, 91}, {0, 91}, {-5, 91}, {2000, 0}, {2600, 0}, {2601, 81}};
    for (const auto& c : cases) {
        formats::Design_File d = design(20, 15);
        d.Format_Version = c.version;
        d.Header.Design_Title = QString::number(c.version);
        // X 2, Y 3 is looked up below as column 1, row 2.
        d.Stitches = {{2, 3, 1, 1}};
        // Each case starts from an empty design, so a refused file cannot be judged by what an
        // earlier case loaded.
        loaded = Print_Design();
        EXPECT_EQ(read(write(d)), c.result) << c.version;
        if (c.result == 91) {
            EXPECT_EQ(loaded.Current_Header.Width, 0) << "a refused file changes nothing";
            EXPECT_TRUE(loaded.Design_File_Title.isEmpty());
        } else {
            EXPECT_EQ(loaded.Current_Header.Design_Title, QString::number(c.version));
            EXPECT_EQ(loaded.Grid.at(1, 1, 2), 1);
            EXPECT_EQ(loaded.Design_File_Title, QStringLiteral("d.cvd"));
        }
    }
    // A file too short to hold a version word is refused too; a missing one is unreadable.
    platform::testing::write_file(env.path(QStringLiteral("trabajos/x.cvd")), QByteArray(1, 'x'));
    EXPECT_EQ(read(env.path(QStringLiteral("trabajos/x.cvd"))), 91);
    EXPECT_EQ(read(env.path(QStringLiteral("trabajos/none.cvd"))), printing::Design_Unreadable);
    // Trying to read a missing file must not create it.
    EXPECT_FALSE(platform::files::exists(env.path(QStringLiteral("trabajos/none.cvd"))));
}

TEST_F(DesignReaderTest, ThePaletteIsRebuiltWithoutGapsAndTheStitchesFollowTheirColours) {
    formats::Design_File d = design(30, 20);
    d.Header.Colours[1] = colour("310", 1, 0);   // no stitches: skipped
    d.Header.Colours[2] = colour("550", 2, 4);   // -> slot 1
    d.Header.Colours[3] = colour("", 3, 7);      // no code: its stitches are dropped
    d.Header.Colours[4] = colour("B5200", 4, 9); // -> slot 2
    d.Header.Colours[5] = colour("550", 5, 6);   // the same code: slot 1, with this count
    d.Header.Colours[9] = colour("666", 9, 1);   // -> slot 3
    // In row 0, column 0 goes from slot 2 to 1, column 1 loses its stitch for want of a code,
    // column 3 goes from slot 5 to 1 and column 4 from 9 to 3. Column 5 uses file slot 1, which
    // has no count, and so stays empty although a new slot 1 exists. Column 2 is written twice
    // with kind 2, first as slot 2 and then as 3.
    d.Stitches = {{1, 1, 2, 1}, {2, 1, 3, 1}, {3, 1, 4, 2}, {4, 1, 5, 9},
                  {5, 1, 9, 6}, {6, 1, 1, 1}, {3, 1, 9, 2}};
    ASSERT_EQ(read(write(d)), 0);

    EXPECT_EQ(control.Numero_Colores(), 3);
    const auto& c = loaded.Current_Header.Colours;
    EXPECT_EQ(c[1].Codigo, QStringLiteral("550"));
    // The colour is that of file slot 2, the first with this code, but the count is the 6 of file
    // slot 5, neither 4 nor the sum.
    EXPECT_EQ(c[1].R, 2);
    EXPECT_EQ(c[1].Puntos, 6);
    EXPECT_EQ(c[1].Color, formats::palette_color(2, 10, 20));
    EXPECT_EQ(c[2].Codigo, QStringLiteral("B5200"));
    EXPECT_EQ(c[3].Codigo, QStringLiteral("666"));
    EXPECT_EQ(c[3].Nombre, QStringLiteral("Nombre 666"));
    EXPECT_EQ(c[3].Marca, QStringLiteral("DMC"));
    // File slot 4 held B5200, which has moved to slot 2, so its old entry must be gone.
    EXPECT_TRUE(c[4].Codigo.isEmpty());
    EXPECT_EQ(c[4].Puntos, 0);
    EXPECT_EQ(table.Pal_Codigo(3), QStringLiteral("666"));
    EXPECT_EQ(table.Lee_Puntos(1), 6);

    EXPECT_EQ(loaded.Grid.at(1, 0, 0), 1);
    EXPECT_EQ(loaded.Grid.at(1, 1, 0), 0);
    EXPECT_EQ(loaded.Grid.at(2, 2, 0), 3) << "a later record for a cell and kind overwrites";
    EXPECT_EQ(loaded.Grid.at(9, 3, 0), 1);
    EXPECT_EQ(loaded.Grid.at(6, 4, 0), 3);
    EXPECT_EQ(loaded.Grid.at(1, 5, 0), 0);
    EXPECT_EQ(loaded.Grid.width(), 30);
    // The extra column and row can be asked for and are empty.
    EXPECT_EQ(loaded.Grid.at(1, 30, 20), 0);
}

TEST_F(DesignReaderTest, AStitchOutsideTheDesignEndsTheReadAndKeepsTheDesignShownBefore) {
    formats::Design_File good = design(20, 15);
    good.Stitches = {{4, 4, 1, 1}};
    ASSERT_EQ(read(write(good, QStringLiteral("good.cvd")), QStringLiteral("good.cvd")), 0);

    // One fault each, for a design of 20 x 15: X 0, Y 0, X 21, Y 16, palette slot 0, palette slot
    // 127 and kind 10.
    const formats::Stitch_Record bad[] = {{0, 1, 1, 1},  {1, 0, 1, 1}, {21, 1, 1, 1},
                                          {1, 16, 1, 1}, {1, 1, 0, 1}, {1, 1, 127, 1},
                                          {1, 1, 1, 10}};
    for (const formats::Stitch_Record& b : bad) {
        formats::Design_File d = design(20, 15);
        d.Header.Design_Title = QStringLiteral("other");
        // The bad record stands between two good ones, so a stitch has already been taken when the
        // read fails. Its cell, column 1 and row 1, must still be empty in the loaded design.
        d.Stitches = {{2, 2, 1, 1}, b, {3, 3, 1, 1}};
        EXPECT_EQ(read(write(d), QStringLiteral("bad.cvd")), printing::Design_Unreadable);
        EXPECT_EQ(loaded.Design_File_Title, QStringLiteral("good.cvd"));
        // The good file has no title inside its header, so "other" here would mean the bad header
        // had got through.
        EXPECT_TRUE(loaded.Current_Header.Design_Title.isEmpty());
        EXPECT_EQ(loaded.Grid.at(1, 3, 3), 1);
        EXPECT_EQ(loaded.Grid.at(1, 1, 1), 0);
        EXPECT_EQ(control.Numero_Colores(), 1);
    }
    // Nor is a file that ends inside its header, however little of it is missing.
    const QByteArray whole = formats::encode_design_file(design(20, 15));
    // Two bytes hold a whole version, so this is unreadable where a single byte was too old. The
    // last size is one byte short of a full header.
    for (const qsizetype size : {qsizetype(2), qsizetype(3000),
                                 formats::Design_Header_Offset + formats::Design_Header_Size - 1}) {
        const QString path = env.path(QStringLiteral("trabajos/cut.cvd"));
        platform::testing::write_file(path, whole.left(size));
        EXPECT_EQ(read(path), printing::Design_Unreadable) << size;
        EXPECT_EQ(loaded.Design_File_Title, QStringLiteral("good.cvd")) << size;
        EXPECT_EQ(loaded.Current_Header.Width, 20) << size;
        EXPECT_EQ(loaded.Grid.at(1, 3, 3), 1) << size;
        EXPECT_EQ(control.Numero_Colores(), 1) << size;
    }
    // A file claiming a size no design has is not read either.
    formats::Design_File huge = design(20, 15);
    // Fits the header's 16-bit field but is far above the limit of 1000 a side.
    huge.Header.Width = 30000;
    EXPECT_EQ(read(write(huge)), printing::Design_Unreadable);
    huge.Header.Width = -3;
    EXPECT_EQ(read(write(huge)), printing::Design_Unreadable);
    // And the next good file reads.
    EXPECT_EQ(read(write(good, QStringLiteral("good.cvd")), QStringLiteral("good.cvd")), 0);
}

TEST_F(DesignReaderTest, TheListEndsAtItsClosingRecordOrAtTheLastWholeRecord) {
    formats::Design_File d = design(20, 15);
    QByteArray bytes = formats::encode_design_file(d);
    const QString path = env.path(QStringLiteral("trabajos/e.cvd"));
    platform::testing::write_file(path, bytes);
    ASSERT_EQ(read(path), 0);
    // Runs up to 20 and 15 inclusive, so the extra column and row are checked as well.
    for (int x = 0; x <= 20; ++x)
        for (int y = 0; y <= 15; ++y)
            for (int k = 1; k <= 9; ++k) ASSERT_EQ(loaded.Grid.at(k, x, y), 0);

    // Without a closing record, and cut inside the third record.
    d.Stitches = {{1, 1, 1, 1}, {2, 2, 1, 4}, {3, 3, 1, 1}};
    bytes = formats::encode_design_file(d);
    // Six bytes take away the closing record and three more leave half of the third stitch. The
    // read still succeeds and keeps the two whole stitches.
    bytes.chop(6 + 3);
    platform::testing::write_file(path, bytes);
    ASSERT_EQ(read(path), 0);
    EXPECT_EQ(loaded.Grid.at(1, 0, 0), 1);
    EXPECT_EQ(loaded.Grid.at(4, 1, 1), 1);
    EXPECT_EQ(loaded.Grid.at(1, 2, 2), 0);
}

TEST_F(DesignReaderTest, TheBarEndsOnModelOneEmpty) {
    common::Barra barra;
    formats::Design_File d = design(100, 100);
    // Fills rows 0 to 24 of 100 columns. With 2500 records the reader's counter passes 1000 and
    // 2000, so the bar is changed twice along the way before it is put to rest.
    for (int i = 0; i < 2500; ++i)
        d.Stitches.push_back(
            {static_cast<std::int16_t>(i % 100 + 1), static_cast<std::int16_t>(i / 100 + 1), 1, 1});
    // A caption set beforehand shows that the reader clears it.
    barra.Caption(QStringLiteral("Leyendo"));
    ASSERT_EQ(printing::Read_Design(write(d), QStringLiteral("d.cvd"), loaded, control, &barra), 0);
    EXPECT_EQ(barra.Value(), 0);
    EXPECT_EQ(barra.Modelo(), 1);
    EXPECT_TRUE(barra.Caption().isEmpty());
    // The last record, i = 2499, has X 100 and Y 25.
    EXPECT_EQ(loaded.Grid.at(1, 99, 24), 1);
}

TEST(Thumbnail, TheDesignSitsInTheMiddleOfTheSquare) {
    EXPECT_EQ(printing::thumbnail_scale(200, 100).y_offset, 50);
    EXPECT_EQ(printing::thumbnail_scale(200, 100).x_offset, 0);
    EXPECT_EQ(printing::thumbnail_scale(200, 100).units, 200);
    EXPECT_EQ(printing::thumbnail_scale(100, 201).x_offset, 50.5);
    EXPECT_EQ(printing::thumbnail_scale(100, 201).units, 201);
    EXPECT_EQ(printing::thumbnail_scale(200, 101).y_offset, 50) << "49.5 goes to the even 50";
    EXPECT_EQ(printing::thumbnail_scale(200, 103).y_offset, 48) << "48.5 goes to the even 48";

    Print_Design d;
    d.Current_Header.Width = 20;
    d.Current_Header.Height = 10;
    // The thumbnail takes its colours from R, G and B, so the packed Color can stay unset.
    d.Current_Header.Colours[1].R = 200;
    d.Current_Header.Colours[2].B = 200;
    d.Grid.create(20, 10);
    d.Grid.set(1, 0, 0, 1);
    d.Grid.set(1, 19, 9, 1);
    d.Grid.set(6, 19, 9, 2); // the highest kind present shows
    std::vector<int> columns;
    const QImage t = printing::Draw_Thumbnail(d, 300, [&](int x) { columns.push_back(x); });
    // Column 20 is the extra one past the design's last column, 19.
    EXPECT_EQ(columns, (std::vector<int>{0, 10, 20}));
    // 15 pixels to a cell, the design 75 pixels down.
    EXPECT_EQ(t.pixel(0, 74), qRgb(255, 255, 255));
    EXPECT_EQ(t.pixel(0, 75), qRgb(200, 0, 0));
    EXPECT_EQ(t.pixel(14, 89), qRgb(200, 0, 0));
    EXPECT_EQ(t.pixel(15, 75), qRgb(255, 255, 255));
    // Cell 19, 9 covers pixels 285 to 299 across and, moved down by 5 cells, 210 to 224 down. Its
    // kind 1 is red and its kind 6 blue, and blue shows.
    EXPECT_EQ(t.pixel(299, 224), qRgb(0, 0, 200));
    EXPECT_EQ(t.pixel(299, 225), qRgb(255, 255, 255));

    // Cells smaller than a pixel still show.
    d.Current_Header.Width = d.Current_Header.Height = 1000;
    d.Grid.create(1000, 1000);
    d.Grid.set(1, 999, 999, 1);
    // At 0.3 pixels a cell, cell 999 runs from 299.7 to 300 and gets the last pixel, 299.
    EXPECT_EQ(printing::Draw_Thumbnail(d).pixel(299, 299), qRgb(200, 0, 0));
}
