/*
 * Checks the preview by its pixels, its file and the paths handed to the grid. The fixture's hook
 * collects those paths in shown, so an empty list means that the grid kept its picture. Block,
 * extents and program folder are program-wide and are reset around each test.
 */
#include "designer/motif_preview.h"

#include "designer/program_state.h"
#include "palette/palette_control.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace designer;
using platform::testing::Test_Environment;

namespace {

class MotifPreviewTest : public ::testing::Test {
protected:
    MotifPreviewTest() {
        reset_program_state();
        Program_Folder = env.folder();
        platform::files::make_folder(env.path(QStringLiteral("entorno")));
        // The first colour takes slot 1 and the black one slot 2, the numbers the tests put into
        // the buffer.
        palette.Añade_Color(200, 100, 50, QStringLiteral("A"), QString(), QString());
        palette.Añade_Color(0, 0, 0, QStringLiteral("B"), QString(), QString());
        hooks.Img_DiBU = [this](const QString& path) { shown << path; };
    }
    ~MotifPreviewTest() override {
        platform::files::fail_saves_with(0);
        reset_program_state();
    }
    void new_motif(int w, int h) {
        Motif_Buffer.reset(w, h);
        Motif_Width = w;
        Motif_Height = h;
    }

    Test_Environment env;
    palette::Palette_Table table;
    palette::Palette_Control palette{table};
    Window_Hooks hooks;
    QStringList shown;
};

TEST_F(MotifPreviewTest, FullCrossesTakeTheirSlotColourAndEverythingElseStaysWhite) {
    // Extents are highest indices, so 3 and 1 make a picture of 4 by 2 pixels.
    new_motif(3, 1);
    Motif_Buffer.set(1, 0, 0, 1);
    Motif_Buffer.set(1, 3, 1, 2);
    Motif_Buffer.set(2, 1, 0, 1); // a half
    Motif_Buffer.set(6, 2, 0, 1); // a line
    Motif_Buffer.set(9, 2, 1, 2); // a diagonal

    const QString path = Draw_Motif_Preview(palette, hooks);

    ASSERT_EQ(path, env.path(QStringLiteral("entorno/mot_tmp.bmp")));
    EXPECT_EQ(shown, QStringList{path});
    const QByteArray file = platform::files::read_all(path).value();
    ASSERT_GE(file.size(), 30);
    EXPECT_EQ(file.left(2), QByteArray("BM"));
    EXPECT_EQ(static_cast<int>(file.at(28)), 24); // bits per pixel
    const QImage picture(path);
    ASSERT_EQ(picture.size(), QSize(4, 2));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(200, 100, 50));
    // Black has the colour value 0, yet it is drawn: a cell is left out when its slot is 0, not
    // its colour.
    EXPECT_EQ(picture.pixel(3, 1), qRgb(0, 0, 0));
    for (const QPoint p : {QPoint(1, 0), QPoint(2, 0), QPoint(2, 1), QPoint(0, 1)})
        EXPECT_EQ(picture.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
}

TEST_F(MotifPreviewTest, AMotifOfHalvesOnlyIsAllWhite) {
    new_motif(2, 2);
    // 2 + (x + y) % 4 runs through the kinds 2 to 5, the four halves.
    for (int x = 0; x <= 2; ++x)
        for (int y = 0; y <= 2; ++y) Motif_Buffer.set(2 + (x + y) % 4, x, y, 1);
    const QImage picture = Motif_Preview_Picture(palette);
    ASSERT_EQ(picture.size(), QSize(3, 3));
    for (int x = 0; x <= 2; ++x)
        for (int y = 0; y <= 2; ++y) EXPECT_EQ(picture.pixel(x, y), qRgb(255, 255, 255));
}

TEST_F(MotifPreviewTest, OneRowOrOneColumnIsNotPreviewedAndTheOldPictureStays) {
    new_motif(1, 1);
    const QString path = Draw_Motif_Preview(palette, hooks);
    ASSERT_FALSE(path.isEmpty());
    const QByteArray before = platform::files::read_all(path).value();
    // Forgets the path of the first, successful preview, so that only later calls to the hook
    // count.
    shown.clear();

    // A highest index of 0 means a single row or column. The full cross set below would be visible
    // if the picture were drawn all the same.
    for (const QSize extents : {QSize(5, 0), QSize(0, 5)}) {
        new_motif(extents.width(), extents.height());
        Motif_Buffer.set(1, 0, 0, 2);
        EXPECT_TRUE(Draw_Motif_Preview(palette, hooks).isEmpty());
    }
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(platform::files::read_all(path).value(), before);
}

TEST_F(MotifPreviewTest, AFileThatCannotBeWrittenLeavesTheGridItsPicture) {
    new_motif(1, 1);
    // The picture itself can be made here; only the save fails, and that must keep the hook from
    // being called.
    platform::files::fail_saves_with(70);
    EXPECT_TRUE(Draw_Motif_Preview(palette, hooks).isEmpty());
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
