/*
 * Drives the frame placement window as a user would, with mouse clicks and key presses on a real
 * grid and palette, then checks its labels, buttons, messages and the stitches laid. The fixture
 * prepares a 40 x 30 design whose palette holds one red, code "321"; each test then opens the
 * window and feeds it frame files written to the test folder. Answers for the file dialog are
 * queued beforehand, and the requests and messages are read back afterwards. Program state and the
 * palette table outlive a fixture, so they are reset before and after each test.
 */
#include "designer/frame_dialog.h"

#include "common/idioma.h"
#include "common/program_name.h"
#include "designer/program_state.h"
#include "formats/frame_file.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/event_loop.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace designer;

namespace {

// A frame with a corner W x H, side pieces Sh and Sv long, a full cross in every cell of its
// pieces in frame colour 1 (code "F1"), and colour 2 (code "321", the design's own) unused.
formats::Frame_File make_frame(int W, int H, int Sh, int Sv) {
    // W + Sh and H + Sv must stay within the frame's 100 x 100 grid, because the loops below write
    // every cell of the pieces.
    formats::Frame_File frame;
    namespace word = formats::frame_word;
    frame.Header[word::Corner_Width] = static_cast<std::int16_t>(W);
    frame.Header[word::Corner_Height] = static_cast<std::int16_t>(H);
    frame.Header[word::Horizontal_Side_Length] = static_cast<std::int16_t>(Sh);
    frame.Header[word::Vertical_Side_Length] = static_cast<std::int16_t>(Sv);
    frame.Header[word::Format_Version] = formats::Frame_Format_Version;
    for (int x = 1; x <= W + Sh; ++x)
        for (int y = 1; y <= H; ++y) frame.Grid.set(1, x, y, 1);
    // The vertical piece lies under the corner and shares its columns. With W 3, H 2, Sh 2 and Sv
    // 2, the loop above fills columns 1 to 5 of rows 1 and 2, and this one columns 1 to 3 of rows
    // 3 and 4.
    for (int x = 1; x <= W; ++x)
        for (int y = H + 1; y <= H + Sv; ++y) frame.Grid.set(1, x, y, 1);
    frame.Colours[1].R = 10;
    frame.Colours[1].G = 160;
    frame.Colours[1].B = 60;
    frame.Colours[1].Codigo = QStringLiteral("F1");
    // The red differs from the design's 200 for the same code, so a merge that overwrote the
    // design's colour would show.
    frame.Colours[2].R = 1;
    frame.Colours[2].Codigo = QStringLiteral("321");
    return frame;
}

class FrameDialog : public ::testing::Test {
protected:
    platform::testing::Test_Environment env;
    grid::Pantalla pantalla;
    palette::Paletero paletero;
    // Declared after the grid and the palette it refers to, so it is destroyed before them.
    std::unique_ptr<Marcos> window;
    Marcos* w = nullptr;
    // Expected texts are looked up by number here, so the tests do not depend on the wording of a
    // language.
    common::Idioma idioma;

    void SetUp() override {
        common::set_program_name(common::Program_Designer);
        env.install_languages();
        reset_program_state();
        Program_Folder = env.folder();
        QDir().mkpath(env.path(QStringLiteral("marcos")));
        palette::palette_table().clear_all();
        paletero.Añade_Color(200, 0, 0, QStringLiteral("321"), QString(), QString());
        idioma.Inicia(255);
        design(40, 30);
        // One measure has a fraction and the other is whole, which shows that 5 is written without
        // decimals.
        Current_Header.Width_Cm = 7.25;
        Current_Header.Height_Cm = 5;
    }
    void TearDown() override {
        // The window goes first, while the palette and program state it works on are still in
        // place. From here on w points to nothing.
        window.reset();
        palette::palette_table().clear_all();
        reset_program_state();
    }

    // The size is held both in the header and in the grid, and the two must agree.
    void design(int width, int height) {
        Current_Header.Width = static_cast<std::int16_t>(width);
        Current_Header.Height = static_cast<std::int16_t>(height);
        pantalla.set_Ancho(width);
        pantalla.set_Alto(height);
    }
    // The window has to be really shown: isVisible() is false for every child of a hidden window,
    // so checks on the warning would prove nothing.
    void open() {
        window = std::make_unique<Marcos>(pantalla, paletero);
        w = window.get();
        platform::testing::show_active(*w);
    }
    QString frame_file(const QString& name, const formats::Frame_File& frame) {
        const QString path = env.path(QStringLiteral("marcos/") + name);
        // EXPECT is used because ASSERT can only stand in a function that returns void.
        EXPECT_EQ(formats::save_frame_file(path, frame), 0);
        return path;
    }
    // Chooses the file in the open dialog (nothing: cancels it).
    void choose(std::optional<QString> path) {
        // The answer must be queued before the click, since the file is asked for and read before
        // mouseClick returns.
        env.dialogs.files.push_back(std::move(path));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    }
    // Counts occupied cells, so several stitch kinds in one cell count once.
    int stitches() const {
        int count = 0;
        for (int x = 1; x <= pantalla.Ancho(); ++x)
            for (int y = 1; y <= pantalla.Alto(); ++y) count += !pantalla.Punto_Free(x, y);
        return count;
    }
};

} // namespace

TEST_F(FrameDialog, OpensEmptyWithTheDesignsSizeAndReadsAFramesMeasures) {
    open();
    EXPECT_EQ(w->windowTitle(), idioma.Lee(287));
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Shape1->isVisible());
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->Label1->text(), QStringLiteral("40"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("30"));
    // The decimal mark comes from the locale, so the expected text also holds where it is a comma.
    const QLocale locale;
    EXPECT_EQ(w->Label3->text(), QStringLiteral("7") + locale.decimalPoint() +
                                     QStringLiteral("25 ") + idioma.Lee(285) +
                                     QStringLiteral(" 5 ") + idioma.Lee(286));
    EXPECT_EQ(w->Esquina[2]->toolTip(), idioma.Lee(344));
    EXPECT_EQ(w->Cuartos[5]->toolTip(), idioma.Lee(345));
    EXPECT_EQ(w->Command3->toolTip(), idioma.Lee(116));
    EXPECT_EQ(w->Label6->toolTip(), idioma.Lee(352));
    for (QToolButton* t : w->Esquina) EXPECT_FALSE(t->isChecked());
    for (QToolButton* t : w->Cuartos) EXPECT_FALSE(t->isChecked());

    const QString path = frame_file(QStringLiteral("rosas.mrk"), make_frame(10, 12, 30, 40));
    choose(path);
    ASSERT_EQ(env.dialogs.file_requests.size(), 1u);
    const platform::File_Request& asked = env.dialogs.file_requests[0];
    EXPECT_EQ(asked.title, idioma.Lee(283));
    EXPECT_EQ(asked.filter, idioma.Lee(284) + QStringLiteral("|*.mrk"));
    EXPECT_EQ(asked.initial_folder, env.path(QStringLiteral("marcos/")));
    EXPECT_TRUE(asked.must_exist);
    // Each side piece shares one measure with the corner: the horizontal one its height, 12, and
    // the vertical one its width, 10.
    EXPECT_EQ(w->Label4->text(), QStringLiteral("10 X 12"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("30 X 12"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("10 X 40"));
    EXPECT_TRUE(w->Command3->isEnabled());
}

TEST_F(FrameDialog, AFrameFitsADesignTwiceItsCornerAndOtherwiseTheWarningBlinks) {
    // The limit is exact: corner 10 x 12 needs 20 x 24. Width 11 would need 22 columns and height
    // 13 would need 26 rows, so each bad frame fails in one direction only.
    design(20, 24);
    open();
    const QString fits = frame_file(QStringLiteral("fits.mrk"), make_frame(10, 12, 3, 3));
    const QString wide = frame_file(QStringLiteral("wide.mrk"), make_frame(11, 12, 3, 3));
    const QString high = frame_file(QStringLiteral("high.mrk"), make_frame(10, 13, 3, 3));
    choose(fits);
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Timer1->isActive());
    for (const QString& too_big : {wide, high}) {
        choose(too_big);
        EXPECT_FALSE(w->Command3->isEnabled());
        ASSERT_TRUE(w->Timer1->isActive());
        EXPECT_EQ(w->Timer1->interval(), 200);
    }
    // Shown one tick in three.
    std::vector<bool> shown;
    // The ticks are called directly and the loop never returns to the event loop, so the timer's
    // own ticks cannot come between these six.
    for (int tick = 0; tick < 6; ++tick) {
        w->Timer1_Timer();
        shown.push_back(w->Shape1->isVisible());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));

    // A fitting frame stops the warning; cancelling the next choice keeps it all.
    choose(fits);
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_FALSE(w->Shape1->isVisible());
    choose(std::nullopt);
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_EQ(w->Label4->text(), QStringLiteral("10 X 12"));
    EXPECT_TRUE(env.dialogs.messages.empty());
}

TEST_F(FrameDialog, AFileThatHoldsNoWholeFrameIsReportedAndTheLoadedFrameStays) {
    open();
    const QString good = frame_file(QStringLiteral("bueno.mrk"), make_frame(4, 4, 2, 2));
    choose(good);
    ASSERT_TRUE(w->Command3->isEnabled());

    const QByteArray whole = formats::encode_frame_file(make_frame(4, 4, 2, 2));
    const QString short_file = env.path(QStringLiteral("marcos/corto.mrk"));
    platform::testing::write_file(short_file, whole.left(90000));
    // The side length is changed only after the cells are filled, so make_frame itself never
    // writes past column 100.
    formats::Frame_File odd = make_frame(4, 4, 2, 2);
    odd.Header[formats::frame_word::Horizontal_Side_Length] = 97; // 4 + 97 > 100
    const QString bad_measures = frame_file(QStringLiteral("raro.mrk"), odd);
    for (const QString& path :
         {short_file, bad_measures, env.path(QStringLiteral("marcos/no_existe.mrk"))}) {
        env.dialogs.messages.clear();
        choose(path);
        ASSERT_EQ(env.dialogs.messages.size(), 1u) << path.toStdString();
        EXPECT_EQ(env.dialogs.messages[0].text, idioma.Lee(477) + QLatin1Char('\n') + path);
        EXPECT_TRUE(w->Command3->isEnabled());
        EXPECT_EQ(w->Label4->text(), QStringLiteral("4 X 4"));
    }
}

TEST_F(FrameDialog, ApplyLaysTheFrameAddsItsColoursMarksTheDesignAndCloses) {
    open();
    choose(frame_file(QStringLiteral("f.mrk"), make_frame(3, 2, 2, 2)));
    // A pressed button means the piece is switched off: here the top-right corner and the lower
    // half of the right side.
    QTest::mouseClick(w->Esquina[1], Qt::LeftButton);
    QTest::mouseClick(w->Cuartos[3], Qt::LeftButton);
    ASSERT_TRUE(w->Esquina[1]->isChecked());
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(Design_Saved);
    // "F1" took slot 2; "321" was the design's slot 1 and keeps its red.
    EXPECT_EQ(paletero.Pal_Codigo(2), QStringLiteral("F1"));
    EXPECT_EQ(paletero.Pal_Rojo(1), 200);
    // The grid keeps its own colour table, which must have received the merged colour too.
    EXPECT_EQ(pantalla.Lee_PAL_G(2), 160);
    EXPECT_EQ(pantalla.Lee_Punto(1, 1, 1), 2);
    EXPECT_TRUE(pantalla.Punto_Free(40, 1));     // the top-right corner is off
    EXPECT_EQ(pantalla.Lee_Punto(1, 37, 1), 2);  // the top side runs up to it
    // With corner height 2 and design height 30, the upper half lays rows 3 to 15 and the lower
    // half rows 28 down to 16, so row 10 is laid and row 20 is not.
    EXPECT_EQ(pantalla.Lee_Punto(1, 40, 10), 2); // right side, upper half
    EXPECT_TRUE(pantalla.Punto_Free(40, 20));    // right side, lower half is off
    EXPECT_EQ(pantalla.Lee_Punto(1, 1, 20), 2);  // left side, lower half
}

TEST_F(FrameDialog, EveryPieceOffStillAddsTheColoursAndMarksTheDesign) {
    open();
    choose(frame_file(QStringLiteral("f.mrk"), make_frame(3, 2, 2, 2)));
    for (QToolButton* t : w->Esquina) t->click();
    for (QToolButton* t : w->Cuartos) t->click();
    // Return applies the frame even when the key goes to the file button; it does not open the
    // file dialog.
    QTest::keyClick(w->Command1, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(stitches(), 0);
    EXPECT_EQ(paletero.Pal_Codigo(2), QStringLiteral("F1"));
    EXPECT_FALSE(Design_Saved);
}

TEST_F(FrameDialog, EscAndTheCloseBoxLayNothing) {
    open();
    choose(frame_file(QStringLiteral("f.mrk"), make_frame(3, 2, 2, 2)));
    // Escape would close a plain QDialog, but this window stays open, so closing it is a separate
    // step.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(stitches(), 0);
    EXPECT_TRUE(Design_Saved);
    // Slot 2 is still empty: reading a frame does not touch the palette, only applying it does.
    EXPECT_EQ(paletero.Pal_Codigo(2), QString());
}

TEST_F(FrameDialog, WhenThePaletteFillsUpTheUserIsToldAndThoseStitchesAreLeftOut) {
    // Slot 1 already holds "321", so these 125 codes fill slots 2 to 126 and leave no room for
    // "F1".
    for (int i = 2; i <= 126; ++i)
        paletero.Añade_Color(static_cast<std::uint8_t>(i), 0, 0, QString::number(i), QString(),
                             QString());
    // This stitch lies under the top-left corner, where a frame stitch without a colour must not
    // erase it.
    pantalla.ADD_Punto_FAST(8, 1, 1, 1);
    open();
    choose(frame_file(QStringLiteral("f.mrk"), make_frame(3, 2, 2, 2)));
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, idioma.Lee(478));
    EXPECT_EQ(stitches(), 1);
    EXPECT_EQ(pantalla.Lee_Punto(8, 1, 1), 1);
    EXPECT_FALSE(Design_Saved);
}
