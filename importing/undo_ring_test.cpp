/*
 * Checks the undo ring with files in a folder of the test environment. The tests record numbered
 * states, put other content in their place and restore; the number then found in the pictures and
 * the palette tells which slot came back. Slot numbers and counts are checked beside it, since the
 * order of the walk depends on them.
 */
#include "importing/undo_ring.h"

#include "importing/step2_test_support.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <gtest/gtest.h>

using namespace zaduduzi;
using platform::testing::Test_Environment;
using zaduduzi::testing::Own_Palette;

namespace {

class UndoRingTest : public ::testing::Test {
protected:
    UndoRingTest() : ring(env.path(QStringLiteral("entorno/"))) {
        // The ring's constructor just stores the path, so making the folder after it is early
        // enough.
        platform::files::make_folder(env.path(QStringLiteral("entorno")));
    }

    // State n: the remaining picture's first pixel and the stitch picture's last one carry n, the
    // palette holds n colours.
    void make_state(int n) {
        // One number goes to three places, so a restore that mixed two slots would show differing
        // numbers. The other pixels keep the white they were built with.
        remaining.set(0, 0, n, n, n);
        stitch.set(stitch.width - 1, stitch.height - 1, n, 0, 0);
        palette.control.Borra_todos();
        for (int i = 0; i < n; ++i) palette.add(i, 0, 0, QStringLiteral("C%1").arg(i));
    }
    int shown_state() const { return remaining.red(0, 0); }

    // Must stand before ring: members are built in the order declared, and the ring takes its path
    // from env.
    Test_Environment env;
    Undo_Ring ring;
    Work_Picture remaining{100, 80};
    Work_Picture stitch{100, 80};
    Own_Palette palette;
};

TEST_F(UndoRingTest, RecordsThePicturesAsTheirBytesAndThePaletteAsAPaletteFile) {
    make_state(3);
    EXPECT_TRUE(ring.Save_Undo_Step(remaining, stitch, palette.control));
    // 100 x 80 pixels of three bytes each make 24000, which leaves no room for a header.
    EXPECT_EQ(platform::files::size(ring.file(1, ".btt")), 24000);
    EXPECT_EQ(platform::files::size(ring.file(1, ".bbt")), 24000);
    EXPECT_EQ(platform::files::size(ring.file(1, ".plt")), 10795);
    EXPECT_EQ(ring.file(1, ".btt"), env.path(QStringLiteral("entorno/import1.btt")));
    const QByteArray btt = *platform::files::read_all(ring.file(1, ".btt"));
    // Byte 0 is the blue of pixel (0, 0), set to 3; byte 3 begins pixel (1, 0), which is still
    // white.
    EXPECT_EQ(static_cast<unsigned char>(btt[0]), 3);
    EXPECT_EQ(static_cast<unsigned char>(btt[3]), 255);
    EXPECT_EQ(ring.Undo_Count(), 1);
    EXPECT_FALSE(ring.can_undo());

    // A single state reads back unchanged.
    make_state(5);
    // The cursor goes from 1 to 0 and round to the count, 1, so the only state is read again
    // although can_undo() is false.
    EXPECT_TRUE(ring.Restore_Undo_Step(remaining, stitch, palette.control));
    EXPECT_EQ(shown_state(), 3);
    EXPECT_EQ(palette.control.Numero_Colores(), 3);
}

TEST_F(UndoRingTest, UndoWalksBackThroughTheLastTenAndComesRoundToTheNewest) {
    // Twelve recordings in ten slots: states 11 and 12 replace 1 and 2, and slot 2 ends up the
    // newest.
    for (int n = 1; n <= 12; ++n) {
        make_state(n);
        ASSERT_TRUE(ring.Save_Undo_Step(remaining, stitch, palette.control));
    }
    EXPECT_EQ(ring.Undo_Count(), 10);
    EXPECT_EQ(ring.Undo_Slot(), 2);
    std::vector<int> walk;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(ring.Restore_Undo_Step(remaining, stitch, palette.control));
        walk.push_back(shown_state());
        EXPECT_EQ(palette.control.Numero_Colores(), shown_state());
        EXPECT_EQ(stitch.red(99, 79), shown_state());
    }
    // From slot 2 the walk visits slot 1 (state 11), then slots 10 down to 3, and finally slot 2
    // itself (state 12).
    EXPECT_EQ(walk, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 12}));
}

TEST_F(UndoRingTest, ARecordingAfterAnUndoGoesAfterTheLastRecording) {
    for (int n = 1; n <= 3; ++n) {
        make_state(n);
        ring.Save_Undo_Step(remaining, stitch, palette.control);
    }
    ring.Restore_Undo_Step(remaining, stitch, palette.control);
    ring.Restore_Undo_Step(remaining, stitch, palette.control);
    EXPECT_EQ(shown_state(), 1);
    // The two undos left the cursor on slot 1, but the next recording follows slot 3, the last one
    // written, and so takes slot 4.
    make_state(4);
    ring.Save_Undo_Step(remaining, stitch, palette.control);
    EXPECT_EQ(ring.Undo_Slot(), 4);
    ring.Restore_Undo_Step(remaining, stitch, palette.control);
    EXPECT_EQ(shown_state(), 3); // undone before, still in the ring
}

TEST_F(UndoRingTest, ALostOrDamagedSlotChangesNothing) {
    make_state(1);
    ring.Save_Undo_Step(remaining, stitch, palette.control);
    // A failed recording still uses up its slot: state 2 is lost in slot 2, and state 3 goes to
    // slot 3.
    platform::files::fail_saves_with(61);
    make_state(2);
    EXPECT_FALSE(ring.Save_Undo_Step(remaining, stitch, palette.control));
    platform::files::fail_saves_with(0);
    make_state(3);
    ring.Save_Undo_Step(remaining, stitch, palette.control);

    // Slot 2 was never written whole.
    EXPECT_TRUE(ring.Restore_Undo_Step(remaining, stitch, palette.control) == false);
    EXPECT_EQ(shown_state(), 3);
    EXPECT_EQ(palette.control.Numero_Colores(), 3);
    // The refused undo has already moved the cursor to slot 2, so this one reaches slot 1.
    EXPECT_TRUE(ring.Restore_Undo_Step(remaining, stitch, palette.control));
    EXPECT_EQ(shown_state(), 1);

    // A picture file cut short by someone else is refused whole.
    platform::testing::write_file(ring.file(3, ".bbt"), QByteArray(100, '\0'));
    make_state(4);
    // From slot 1 the cursor comes round to slot 3. Its .btt is whole, but its .bbt has 100 of the
    // 24000 bytes, and that alone must keep both pictures and the palette at state 4.
    EXPECT_FALSE(ring.Restore_Undo_Step(remaining, stitch, palette.control));
    EXPECT_EQ(shown_state(), 4);
    EXPECT_EQ(palette.control.Numero_Colores(), 4);
}

} // namespace
