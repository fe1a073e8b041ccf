// The main window's frame and finished-piece preview commands, through their buttons and keys.

#include "designer/frame_dialog.h"
#include "designer/main_window_test_support.h"
#include "designer/preview_window.h"
#include "formats/frame_file.h"

#include <QDir>
#include <QPushButton>
#include <QToolButton>

using namespace designer;

namespace {

using FrameFromMainWindow = window_testing::Window_Test;
using PreviewFromMainWindow = window_testing::Window_Test;

// A frame of full crosses in colour "F1": a corner 2 x 2, side pieces one line long.
formats::Frame_File small_frame() {
    // This one frame holds everything the tests need: the piece sizes in the header, the cells,
    // and a colour whose code and green value can be recognised after laying.
    formats::Frame_File frame;
    namespace word = formats::frame_word;
    frame.Header[word::Corner_Width] = 2;
    frame.Header[word::Corner_Height] = 2;
    frame.Header[word::Horizontal_Side_Length] = 1;
    frame.Header[word::Vertical_Side_Length] = 1;
    // Of the 3 x 3 block only (3, 3) stays out, so eight cells are set: the 2 x 2 corner, column 3
    // of rows 1 and 2, and row 3 of columns 1 and 2.
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            if (x <= 2 || y <= 2) frame.Grid.set(1, x, y, 1);
    frame.Colours[1].G = 160;
    frame.Colours[1].Codigo = QStringLiteral("F1");
    return frame;
}

} // namespace

TEST_F(FrameFromMainWindow, TheFrameButtonAndKeyMLayAFrameThatOneUndoTakesBack) {
    QDir().mkpath(env.path(QStringLiteral("marcos")));
    const QString path = env.path(QStringLiteral("marcos/marco.mrk"));
    ASSERT_EQ(formats::save_frame_file(path, small_frame()), 0);
    draw({{20, 15}}, 2);
    ASSERT_TRUE(w->Command2->isEnabled());
    // Undo is switched off by hand so that finding it on later can only come from the frame
    // command.
    w->Button_Undo->setEnabled(false);

    // Closed without applying: Undo is on, nothing changed.
    when_modal([](QWidget* modal) {
        ASSERT_NE(qobject_cast<Marcos*>(modal), nullptr);
        EXPECT_FALSE(platform::event_loop::is_busy());
        modal->close();
    });
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_TRUE(w->Button_Undo->isEnabled());
    EXPECT_TRUE(Design_Saved);

    // The file answer and the modal handler are both set up before the key press, because the
    // press returns only once the dialog has closed.
    env.dialogs.files.push_back(path);
    when_modal([](QWidget* modal) {
        auto* frames = qobject_cast<Marcos*>(modal);
        ASSERT_NE(frames, nullptr);
        QTest::mouseClick(frames->Command1, Qt::LeftButton);
        QTest::mouseClick(frames->Command3, Qt::LeftButton);
    });
    key(Qt::Key_M, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(platform::event_loop::is_busy());
    EXPECT_FALSE(Design_Saved);
    const window_testing::Cells laid = used_cells();
    EXPECT_GT(laid.size(), 100u);
    // (1, 1) and (40, 30) are opposite corners of the laid frame; (20, 15) is the cross drawn
    // earlier, so laying must keep what was there.
    EXPECT_TRUE(laid.count({1, 1}) && laid.count({40, 30}) && laid.count({20, 15}));
    // The frame's colour went into the palette and the grid's colour table alike.
    const int slot = full(1, 1);
    // The slot is read back from a laid cell, since the colour's number in the design need not be
    // 1, its number in the frame.
    EXPECT_EQ(w->Paletero->Pal_Codigo(slot), QStringLiteral("F1"));
    EXPECT_EQ(w->Pantalla->Lee_PAL_G(slot), 160);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(used_cells(), (window_testing::Cells{{20, 15}}));
}

TEST_F(PreviewFromMainWindow, ThePreviewButtonAndKeyVOpenAFreshPreviewThatChangesNothing) {
    ASSERT_TRUE(w->Command16->isEnabled());
    draw({{3, 3}, {4, 3}}, 1);
    // Set after drawing, so the check at the end tells whether the preview touched the flag.
    Design_Saved = true;
    for (int opening = 0; opening < 2; ++opening) {
        // Starts false, so the expectation after the close also fails if the handler never ran.
        bool textured_with_fabric = false;
        when_modal([&](QWidget* modal) {
            auto* preview = qobject_cast<Visual2*>(modal);
            ASSERT_NE(preview, nullptr);
            EXPECT_FALSE(platform::event_loop::is_busy());
            // Running the timer's handler directly spares the test a wait before it reads the
            // preview's state.
            preview->Timer1_Timer();
            textured_with_fabric = preview->textured() && preview->TELFON->isChecked();
            EXPECT_EQ(preview->Preview_Image().size(), QSize(160, 120));
            // Leave it in the flat mode without the fabric: the next opening starts afresh.
            QTest::mouseClick(preview->Option1[1], Qt::LeftButton);
            QTest::mouseClick(preview->TELFON, Qt::LeftButton);
            QTest::mouseClick(preview->Aceptar, Qt::LeftButton);
        });
        // The button opens the first preview and the key the second, which must not inherit the
        // modes changed in the first.
        if (opening == 0)
            QTest::mouseClick(w->Command16, Qt::LeftButton);
        else
            key(Qt::Key_V);
        EXPECT_TRUE(textured_with_fabric) << opening;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(platform::event_loop::is_busy());
    }
    EXPECT_TRUE(Design_Saved);
    EXPECT_EQ(used_cells(), (window_testing::Cells{{3, 3}, {4, 3}}));
    // No preview may remain as a child of the window, so closing has to destroy it and not just
    // hide it.
    EXPECT_EQ(w->findChildren<Visual2*>().size(), 0);
}
