/*
 * Drives the lettering window through mouse clicks and key presses, then checks its state, its
 * preview and the block it leaves behind. Most tests follow one path: open the window on a palette
 * of four known threads, change text, colours or effect, click B_Aceptar and read Motif_Ready,
 * Motif_Width, Motif_Height and Motif_Buffer. Those globals, Current_Colour and the palette table
 * are shared by the whole program, so the fixture resets them before and after each test. The last
 * test goes through the main window instead, from the key T to stamping the block on the grid.
 */
#include "designer/lettering_dialog.h"

#include "common/language_editor_shortcut.h"
#include "designer/lettering_view.h"
#include "designer/main_window_test_support.h"
#include "platform/files.h"
#include "platform/testing/shown_window.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextOption>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace designer;

namespace {

// These are the slots the palette table must hand out when the fixture adds its colours to an
// empty table in this order. The tests compare block cells with them directly.
constexpr int Red_Slot = 1;
constexpr int Blue_Slot = 2;
constexpr int Black_Slot = 3;
constexpr int White_Slot = 4;

// Owns one window at a time. The hook stores its last argument in motif_buttons, which stays empty
// until the window calls it, so a test can tell "disabled" from "never asked".
class FuentesTest : public ::testing::Test {
protected:
    platform::testing::Test_Environment env;
    std::unique_ptr<Fuentes> dialog;
    common::Idioma idioma;
    std::optional<bool> motif_buttons;

    // The palette is cleared before the four colours are added, because their slots depend on
    // starting from an empty table. Program_Folder is set after reset_program_state so that the
    // reset cannot undo it.
    FuentesTest() {
        common::set_program_name(common::Program_Designer);
        env.install_languages();
        reset_program_state();
        Program_Folder = env.folder();
        palette::palette_table().clear_all();
        add(Red_Slot, 200, 0, 0, QStringLiteral("321"));
        add(Blue_Slot, 0, 0, 150, QStringLiteral("820"));
        add(Black_Slot, 0, 0, 0, QStringLiteral("310"));
        add(White_Slot, 255, 255, 255, QStringLiteral("B5200"));
        idioma.Inicia(255);
    }
    // The window goes first, while the palette and the program state it was opened with are still
    // in place.
    ~FuentesTest() override {
        dialog.reset();
        palette::palette_table().clear_all();
        reset_program_state();
    }

    // A failed assertion here leaves this helper alone; the constructor still goes on to the next
    // colour.
    static void add(int slot, int r, int g, int b, const QString& code) {
        const int got = palette::palette_table().Añade_Color(
            static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b), code, code, QStringLiteral("DMC"));
        ASSERT_EQ(got, slot);
    }

    // Current_Colour must be set before the window is built, since it becomes the letter colour on
    // opening. A second call builds the new window and then destroys the old one, so references
    // returned earlier dangle from that point on.
    Fuentes& open(int colour = Red_Slot, int width = 100, int height = 60) {
        Current_Colour = colour;
        Fuentes_Hooks hooks;
        hooks.Enable_Motif_Buttons = [this](bool enabled) { motif_buttons = enabled; };
        dialog = std::make_unique<Fuentes>(width, height, hooks);
        platform::testing::show_active(*dialog);
        return *dialog;
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Selecting in the palette alone does not colour the lettering; a click on Command1 or
    // Command3 afterwards takes the selection for the letters or the effect.
    void pick(int slot) { dialog->Paletero1->Color_Seleccionado(slot); }
    // Clears the opening text first, as the keys would otherwise add to it. The preview may still
    // be the old one on return, because typing only starts the timer.
    void type_text(const QString& text) {
        dialog->Text1->clear();
        QTest::keyClicks(dialog->Text1, text);
    }
    void new_line() { QTest::keyClick(dialog->Text1, Qt::Key_Return); }

    // Slots of the kind-1 cells of the block buffer.
    static std::set<int> block_slots() {
        // Motif_Width and Motif_Height are the highest column and row indexes, not counts, hence
        // the <= in both loops. Slot 0 means an empty cell and is left out of the set.
        std::set<int> out;
        for (int x = 0; x <= Motif_Width; ++x)
            for (int y = 0; y <= Motif_Height; ++y)
                if (const int s = Motif_Buffer.at(1, x, y)) out.insert(s);
        return out;
    }
    static int block_stitches() {
        int n = 0;
        for (int x = 0; x <= Motif_Width; ++x)
            for (int y = 0; y <= Motif_Height; ++y) n += Motif_Buffer.at(1, x, y) != 0;
        return n;
    }
    // The mask drops the alpha byte from both sides, so the comparison rests on red, green and
    // blue alone.
    static int pixels_of(const QImage& picture, QRgb colour) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                n += (picture.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
        return n;
    }
};

TEST_F(FuentesTest, OpensWithTheWordPaintedInTheCurrentColour) {
    // Starts as true so that the check below proves that opening the window clears it.
    Motif_Ready = true;
    Fuentes& d = open(Blue_Slot);

    EXPECT_FALSE(Motif_Ready);
    EXPECT_EQ(d.Paletero1->Color_Seleccionado(), Blue_Slot);
    EXPECT_EQ(d.Letter_Slot(), Blue_Slot);
    EXPECT_EQ(d.Effect_Slot(), 0);
    EXPECT_TRUE(d.Shape1->Painted());
    EXPECT_EQ(d.Shape1->Colour(), QColor(0, 0, 150));
    EXPECT_FALSE(d.Shape2->Painted());
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Arial"));
    EXPECT_EQ(d.Text1->toPlainText(), QStringLiteral("Corvinda\n"));
    // Measure_Text appends a line break before splitting, so "Corvinda\n" gives three entries: the
    // word and two empty ones. n() is the index of the last entry, here 2.
    EXPECT_EQ(d.Measure().n(), 2);
    EXPECT_TRUE(d.Option1[5]->isChecked());
    EXPECT_TRUE(d.Justificado[0]->isChecked());
    EXPECT_EQ(d.Effect(), lettering::Effect::None);

    // The preview is shown and its view controls are alive; the timer idles.
    for (QWidget* w : std::initializer_list<QWidget*>{d.HS, d.VS, d.Command4})
        EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(d.Timer()->isActive());
    const QImage& picture = d.Lettering_Pixels();
    EXPECT_EQ(d.ImageView1->picture(), picture);
    EXPECT_GT(pixels_of(picture, qRgb(0, 0, 150)), 30);
    EXPECT_EQ(d.HS->maximum(), picture.width());
    EXPECT_EQ(d.VS->maximum(), picture.height());
    EXPECT_EQ(d.ImageView1->horizontal(), d.HS->value());
    // nearbyint takes halves to the even number in the default rounding mode: a width of 101 gives
    // 50, one of 103 gives 52. Plain integer division would differ in the second case.
    EXPECT_EQ(d.HS->value(), static_cast<int>(std::nearbyint(picture.width() / 2.0)));

    EXPECT_EQ(d.Label2->text(),
              QStringLiteral("X=%1 Y=%2").arg(d.Measure().Text_Width).arg(d.Measure().Text_Height));
    EXPECT_EQ(d.windowTitle(), idioma.Lee(250));
    for (QWidget* w : std::initializer_list<QWidget*>{d.ImageView1, d.Label2, d.Text1, d.B_Aceptar,
                                                      d.Justificado[1], d.Image5})
        EXPECT_FALSE(w->toolTip().isEmpty() || w->toolTip().startsWith(QStringLiteral("##")))
            << w->toolTip().toStdString();
}

TEST_F(FuentesTest, TypingRedrawsTwoSecondsLaterAndEveryOtherChoiceAtOnce) {
    Fuentes& d = open();
    // Keeps its own picture value; a later redraw in the window does not alter it, so it can be
    // compared with the new one.
    const QImage before = d.Lettering_Pixels();
    QTest::keyClicks(d.Text1, QStringLiteral("Hola"));
    EXPECT_TRUE(d.Timer()->isActive());
    EXPECT_EQ(d.Timer()->interval(), Fuentes::Preview_Delay_Ms);
    EXPECT_EQ(d.Lettering_Pixels(), before);
    EXPECT_EQ(d.Measure().n(), 2); // the new word is on the second line
    // Calls the timer's work directly, which spares the test the two-second wait. It also has to
    // stop the timer, or the same text would be drawn again.
    d.Timer_Tick();
    EXPECT_FALSE(d.Timer()->isActive());
    EXPECT_NE(d.Lettering_Pixels(), before);

    QTest::keyClicks(d.Text1, QStringLiteral("!"));
    EXPECT_TRUE(d.Timer()->isActive());
    const QImage typed = d.Lettering_Pixels();
    // Choosing the shadow while a redraw is pending must both redraw and cancel the timer.
    click(d.Option1[4]);
    EXPECT_FALSE(d.Timer()->isActive());
    EXPECT_NE(d.Lettering_Pixels(), typed);
}

TEST_F(FuentesTest, TheSizeLabelTurnsRedOnlyWhenTheLetteringIsLargerThanTheDesign) {
    // Measures the same text and font that the window opens with, so the designs below can be made
    // exactly as large as the lettering or one stitch smaller. An equal size still fits; the label
    // turns red from one stitch too few in either direction.
    const lettering::Text_Measure m = lettering::Measure_Text(
        QStringLiteral("Corvinda\n"), {QStringLiteral("Arial"), false, false, false, false, 10});
    const int w = static_cast<int>(m.Text_Width);
    EXPECT_FALSE(open(Red_Slot, w, m.Text_Height).Too_Large());
    EXPECT_FALSE(dialog->Label2->autoFillBackground());
    EXPECT_TRUE(open(Red_Slot, w - 1, m.Text_Height).Too_Large());
    EXPECT_TRUE(dialog->Label2->autoFillBackground());
    // This replaces the window again, so the click below accepts the lettering that is one row too
    // high.
    EXPECT_TRUE(open(Red_Slot, w, m.Text_Height - 1).Too_Large());
    // Larger than the design, it can still be accepted.
    click(dialog->B_Aceptar);
    EXPECT_TRUE(Motif_Ready);
    EXPECT_GE(Motif_Width, 30);
}

TEST_F(FuentesTest, AcceptPutsTheWordIntoTheBlockAndCloses) {
    // Leaves a small old block with a cell of kind 6 in it. The loop at the end of the test then
    // shows that accepting wipes the other kinds and does not just write over kind 1.
    Motif_Buffer.reset(3, 3);
    Motif_Buffer.set(6, 1, 1, 2);
    Fuentes& d = open();
    click(d.B_Aceptar);

    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(Motif_Ready);
    EXPECT_EQ(motif_buttons, true);
    EXPECT_EQ(block_slots(), std::set<int>{Red_Slot});
    EXPECT_GT(block_stitches(), 40);
    // Cropped: the first and last column and row hold stitches; one line of a 10-point font.
    bool left = false, right = false, top = false, bottom = false;
    for (int y = 0; y <= Motif_Height; ++y) {
        left |= Motif_Buffer.at(1, 0, y) != 0;
        right |= Motif_Buffer.at(1, Motif_Width, y) != 0;
    }
    for (int x = 0; x <= Motif_Width; ++x) {
        top |= Motif_Buffer.at(1, x, 0) != 0;
        bottom |= Motif_Buffer.at(1, x, Motif_Height) != 0;
    }
    EXPECT_TRUE(left && right && top && bottom);
    // Text_Height covers two lines, because the opening text ends in a line break. Half of it is
    // one line's pitch, which the cropped word must stay below.
    EXPECT_LT(Motif_Height, d.Measure().Text_Height / 2);
    EXPECT_GT(Motif_Width, 2 * Motif_Height);
    for (int kind = 2; kind <= 9; ++kind)
        for (int x = 0; x <= Motif_Width; ++x)
            for (int y = 0; y <= Motif_Height; ++y) ASSERT_EQ(Motif_Buffer.at(kind, x, y), 0);
}

TEST_F(FuentesTest, AnOutlineOfUnpaintedLettersGivesOnlyTheEffectsSlot) {
    // The letters are painted after the outline. Unpainted ones take the background colour and so
    // cut their shape out of the outline, leaving the ring around them as the only stitches.
    Fuentes& d = open();
    click(d.Option1[3]);
    pick(Blue_Slot);
    click(d.Command3);
    EXPECT_TRUE(d.Shape2->Painted());
    EXPECT_EQ(d.Effect_Slot(), Blue_Slot);
    click(d.Image3);
    EXPECT_FALSE(d.Shape1->Painted());
    // Taking the colour away hatches the swatch but keeps the slot number, so Letter_Slot alone
    // does not tell whether the letters are painted.
    EXPECT_EQ(d.Letter_Slot(), Red_Slot);
    click(d.B_Aceptar);
    EXPECT_TRUE(Motif_Ready);
    EXPECT_EQ(block_slots(), std::set<int>{Blue_Slot});
}

TEST_F(FuentesTest, AShadowAddsTheEffectsSlotBesideTheLetters) {
    Fuentes& d = open();
    click(d.Option1[4]);
    pick(Blue_Slot);
    click(d.Command3);
    click(d.B_Aceptar);
    EXPECT_EQ(block_slots(), (std::set<int>{Red_Slot, Blue_Slot}));
    // The shadow takes the last column and row.
    bool blue_right = false;
    // The shadow lies one pixel to the right of the letters and one below. If the last letter
    // pixel is in column 40, its shadow reaches column 41, where no letter can cover it.
    for (int y = 0; y <= Motif_Height; ++y)
        blue_right |= Motif_Buffer.at(1, Motif_Width, y) == Blue_Slot;
    EXPECT_TRUE(blue_right);
}

TEST_F(FuentesTest, BlackAndWhiteThreadsLetterAsWellAsAnyOther) {
    // Black letters without an effect, whose slot 0 is black too.
    Fuentes& black = open(Black_Slot);
    click(black.B_Aceptar);
    EXPECT_TRUE(Motif_Ready);
    EXPECT_EQ(block_slots(), std::set<int>{Black_Slot});

    // White letters with a black outline.
    Fuentes& white = open(White_Slot);
    click(white.Option1[3]);
    pick(Black_Slot);
    click(white.Command3);
    click(white.B_Aceptar);
    EXPECT_TRUE(Motif_Ready);
    EXPECT_EQ(block_slots(), (std::set<int>{White_Slot, Black_Slot}));
}

TEST_F(FuentesTest, AnEmptyLetteringIsRefusedAndEmptiesTheBlock) {
    // A size left over from an earlier block, so that the zeros below can only come from the
    // refusal.
    Motif_Width = 5;
    Motif_Height = 4;
    Fuentes& d = open();
    // Lines are stripped of blanks before painting, so three spaces paint nothing and the
    // conversion finds no stitch.
    type_text(QStringLiteral("   "));
    click(d.B_Aceptar);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(Motif_Ready);
    EXPECT_EQ(Motif_Width, 0);
    EXPECT_EQ(Motif_Height, 0);
    EXPECT_EQ(motif_buttons, false);

    // Letters and effect both unpainted: refused too.
    type_text(QStringLiteral("Ok"));
    // With no effect chosen either, the letters are painted in the background colour and the
    // picture holds no stitch.
    click(d.Image3);
    click(d.B_Aceptar);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(Motif_Ready);

    // A single narrow character in a small font paints one column.
    click(d.Command1);
    type_text(QStringLiteral("|"));
    click(d.B_Aceptar);
    EXPECT_TRUE(d.isVisible());

    // Ctrl+Alt+L starts the language editor from the text box too, which keeps its text.
    const QString text = d.Text1->toPlainText();
    QTest::keyClick(d.Text1, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    // Fatal on purpose: the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path,
              env.folder() + QString::fromLatin1(common::Language_Editor_Program));
    EXPECT_EQ(d.Text1->toPlainText(), text);

    // Esc closes with the block buttons left off.
    motif_buttons.reset();
    QTest::keyClick(d.Text1, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(motif_buttons.has_value());
    EXPECT_FALSE(Motif_Ready);
}

// Slot 0 stands for no stitch. The letters may be visible in the preview, yet the conversion skips
// their pixels and the lettering is refused as empty.
TEST_F(FuentesTest, TheEraserAsLetterColourGivesNothing) {
    Fuentes& d = open(0);
    EXPECT_EQ(d.Letter_Slot(), 0);
    click(d.B_Aceptar);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(Motif_Ready);
}

TEST_F(FuentesTest, TwoLinesMakeABlockTwoLinesHigh) {
    Fuentes& d = open();
    // The opening text measures as two lines, so half its height is the distance from one line to
    // the next. It is copied now because the second open below destroys this window.
    const int line_pitch = d.Measure().Text_Height / 2;
    click(d.B_Aceptar);
    const int one_line = Motif_Height;

    Fuentes& two = open();
    type_text(QStringLiteral("Corvinda"));
    new_line();
    QTest::keyClicks(two.Text1, QStringLiteral("Corvinda"));
    EXPECT_EQ(two.Measure().n(), 2);
    click(two.Justificado[1]);
    EXPECT_EQ(two.Alignment_Mode(), lettering::Alignment::Right);
    EXPECT_EQ(two.Text1->document()->defaultTextOption().alignment(), Qt::AlignRight);
    click(two.B_Aceptar);
    EXPECT_GE(Motif_Height, one_line + line_pitch - 1);
}

TEST_F(FuentesTest, TheFontDialogChangesTheLetteringAndACancelChangesNothing) {
    Fuentes& d = open();
    const lettering::Text_Measure before = d.Measure();
    // An empty choice stands for a cancelled dialog. The answer must be queued before the click
    // that opens the dialog.
    env.dialogs.fonts.push_back(std::nullopt);
    click(d.Command2);
    EXPECT_EQ(env.dialogs.font_count, 1);
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Arial"));
    EXPECT_EQ(d.Measure().Text_Width, before.Text_Width);

    QFont chosen(QStringLiteral("Liberation Serif"), 20);
    chosen.setBold(true);
    chosen.setUnderline(true);
    env.dialogs.fonts.push_back(platform::Font_Choice{chosen, Qt::black});
    click(d.Command2);
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(d.Label1->font().bold());
    EXPECT_EQ(d.Lettering_Font().point_size, 20);
    EXPECT_TRUE(d.Lettering_Font().bold);
    // Bold is taken over from the chosen font, while the underline set above is not.
    EXPECT_FALSE(d.Lettering_Font().underline);
    // Twice the point size gives about twice the height; the 4 leaves room for the two fonts'
    // different line spacing.
    EXPECT_GT(d.Measure().Text_Height, 2 * before.Text_Height - 4);
    EXPECT_GT(d.Lettering_Pixels().width(), lettering::picture_size(before).width());
}

TEST_F(FuentesTest, TheViewZoomsMovesAndResets) {
    Fuentes& d = open();
    const int start = d.ImageView1->scale();
    EXPECT_GE(start, 1);
    click(d.Zoom[1]);
    EXPECT_GT(d.ImageView1->scale(), start);
    // One step in and two out end one step below the start.
    click(d.Zoom[0]);
    click(d.Zoom[0]);
    EXPECT_LT(d.ImageView1->scale(), start);
    d.HS->setValue(3);
    EXPECT_EQ(d.ImageView1->horizontal(), 3);
    // A larger vertical value shows a part lying higher in the picture.
    const QPoint low = d.ImageView1->place_of(0, 0);
    // The bar starts near half of its maximum, which leaves room for five more steps.
    d.VS->setValue(d.VS->value() + 5);
    EXPECT_GT(d.ImageView1->place_of(0, 0).y(), low.y());

    click(d.Command4);
    EXPECT_EQ(d.ImageView1->scale(), start);
    EXPECT_EQ(d.HS->value(), static_cast<int>(std::nearbyint(d.HS->maximum() / 2.0)));
    // The picture's middle is in the view's middle, in the letters' colour or the paper's.
    const QImage shown = d.ImageView1->grab().toImage();
    // Whether a letter or the paper lies in the exact middle depends on the font's shapes, so both
    // colours are accepted.
    const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    EXPECT_TRUE(middle == QColor(255, 255, 255) || middle == QColor(200, 0, 0));
}

// ---- From the main window.

class FuentesWindowTest : public window_testing::Window_Test {};

TEST_F(FuentesWindowTest, KeyTOpensTheToolAndAnAcceptedLetteringIsReadyToStamp) {
    const QString preview = env.path(QStringLiteral("entorno/mot_tmp.bmp"));
    // Without an old preview file, its existence later shows whether the tool was followed by
    // drawing the block.
    platform::files::remove(preview);
    Motif_Ready = true;
    // Must be set up before the key press, because the tool runs modally and the press does not
    // return until the window has closed.
    when_modal([](QWidget* modal) {
        auto* d = qobject_cast<Fuentes*>(modal);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(Motif_Ready);
        modal->close();
    });
    key(Qt::Key_T);
    EXPECT_FALSE(Motif_Ready);
    EXPECT_FALSE(platform::files::exists(preview));
    EXPECT_FALSE(w->Tampon->isEnabled());

    when_modal([](QWidget* modal) { qobject_cast<Fuentes*>(modal)->B_Aceptar->click(); });
    QTest::mouseClick(w->Command7, Qt::LeftButton);
    EXPECT_TRUE(Motif_Ready);
    EXPECT_TRUE(platform::files::exists(preview));
    EXPECT_TRUE(w->Tampon->isEnabled());
    EXPECT_FALSE(platform::event_loop::is_busy());

    // Stamped: the letters land in the current colour.
    w->Menu_Lateral[0]->click();
    w->Tampon->click();
    click(2, 2);
    int stitched = 0;
    // Grid cells count from 1 to Ancho and Alto inclusive, unlike the block's, which start at 0.
    for (int x = 1; x <= w->Pantalla->Ancho(); ++x)
        for (int y = 1; y <= w->Pantalla->Alto(); ++y) stitched += full(x, y) == Current_Colour;
    EXPECT_GT(stitched, 30);
}

} // namespace
