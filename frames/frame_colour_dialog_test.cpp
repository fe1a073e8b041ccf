/*
 * Drives AddCol with real mouse and key events and checks what they leave in the palette, the
 * canvas's colour table and stitches, the grid of pieces and the program-wide frame state. A test
 * first sets up cards, palette and stitches, then opens the dialog, because the buttons and the
 * card list are checked as they stand on opening. Message boxes and file dialogs are served from
 * the queues in `env`, which also records the requests, so an answer has to be queued before the
 * click that needs it. The last test goes through the Marcos editor and its own controls instead
 * of the fixture's.
 */
#include "common/barra.h"
#include "common/card_swatch_page.h"
#include "formats/card_file.h"
#include "formats/palette_file.h"
#include "frames/frame_colour_dialog.h"
#include "frames/frame_editor.h"
#include "frames/frames_test_support.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/files.h"
#include "platform/testing/shown_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace frames;
using frames::testing::colour;
using platform::Answer;

namespace {

// The dialog keeps references to this fixture's palette and canvas. A dialog held in a test's
// local variable is destroyed before them, which keeps those references valid.
class CardDialogTest : public frames::testing::Frames_Test {
protected:
    // The base SetUp goes first because the cards are written under `env`. The names differ in
    // case on purpose of the sort check: "anchor" must be listed before "Dmc", although a plain
    // comparison of character codes puts "D" first.
    void SetUp() override {
        Frames_Test::SetUp();
        pantalla.set_Ancho(25);
        pantalla.set_Alto(25);
        write_card(QStringLiteral("Dmc.cck"), {{200, 0, 0, QStringLiteral("321")},
                                               {0, 0, 150, QStringLiteral("820")},
                                               {0, 90, 0, QStringLiteral("699")}});
        write_card(QStringLiteral("anchor.cck"), {{1, 2, 3, QStringLiteral("403")}});
    }

    // The callback stores the last state asked for the undo button in `undo_enabled`, so it needs
    // the fixture alive. The dialog is shown and made active before it is returned, so that clicks
    // and keys reach visible widgets.
    std::unique_ptr<AddCol> open() {
        auto dialog =
            std::make_unique<AddCol>(paletero, pantalla, [this](bool on) { undo_enabled = on; });
        platform::testing::show_active(*dialog);
        return dialog;
    }

    // The parts are ints for easy writing in the tests; write_card narrows them to bytes, so they
    // must lie in 0..255.
    struct Card_Colour {
        int r, g, b;
        QString code;
    };
    // Writes a card through the program's own format code, with a new header and a name made from
    // each code. An empty list is valid and gives a card with no colours.
    void write_card(const QString& file_name, const std::vector<Card_Colour>& colours) {
        std::vector<cards::Card_Record> records;
        for (const Card_Colour& c : colours)
            records.push_back({static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                               static_cast<std::uint8_t>(c.b), c.code,
                               QStringLiteral("Nombre ") + c.code});
        platform::testing::write_file(
            env.path(QStringLiteral("paletas/") + file_name),
            formats::write_card_colours(QByteArray(), records, formats::new_card_header()));
    }
    QString write_palette(const QString& name, const QStringList& codes) {
        // Slot 0 keeps its zero value and the codes start at slot 1. The second argument of
        // colour() is n * 10, which the tests read back as red: the first code gets 10, the second
        // 20.
        formats::Palette_File file{};
        for (int n = 1; n <= codes.size(); ++n)
            file[static_cast<std::size_t>(n)] = colour(codes[n - 1], n * 10);
        const QString path = env.path(QStringLiteral("paletas/") + name);
        platform::testing::write_file(path, formats::write_palette_file(file));
        return path;
    }

    // A double click as the mouse gives it: press, release, the double click, release.
    static void double_click(QWidget* widget, QPoint place = QPoint()) {
        // QTest takes a default QPoint as the middle of the widget, which suits a swatch. A row of
        // the list needs its own point.
        QTest::mouseClick(widget, Qt::LeftButton, {}, place);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, place);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, place);
    }
    // The clicks go to the viewport because visualItemRect gives viewport coordinates and the
    // viewport is what receives the list's mouse events. The function returns void because
    // ASSERT_EQ requires it; a failure leaves this helper and not the test that called it.
    static void choose_card(AddCol& dialog, const QString& line) {
        const QList<QListWidgetItem*> items = dialog.List1->findItems(line, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        double_click(dialog.List1->viewport(), dialog.List1->visualItemRect(items[0]).center());
    }
    // Swatches count from 0 while palette slots count from 1: with "Dmc" shown, swatch 1 is its
    // second colour, 820.
    static void add_swatch(AddCol& dialog, int i) { double_click(dialog.Page->swatch(i)); }

    palette::Paletero paletero;
    grid::Pantalla pantalla;
    // Starts true so that a later false can only come from the dialog's callback.
    bool undo_enabled = true;
};

} // namespace

TEST_F(CardDialogTest, CardsAreListedAsNamedAndAColourAddedIsPaintedWithAtOnce) {
    // Sorted by the name, not by the file name, where "Dmc Light.cck" comes before "Dmc.cck".
    write_card(QStringLiteral("Dmc Light.cck"), {{9, 9, 9, QStringLiteral("1")}});
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Cartas de colores y paletas del marco"));
    ASSERT_EQ(dialog->List1->count(), 3);
    EXPECT_EQ(dialog->List1->item(0)->text(), QStringLiteral("anchor"));
    EXPECT_EQ(dialog->List1->item(1)->text(), QStringLiteral("Dmc"));
    EXPECT_EQ(dialog->List1->item(2)->text(), QStringLiteral("Dmc Light"));
    EXPECT_FALSE(dialog->Page->card_shown());
    EXPECT_FALSE(dialog->Boton_Menos->isEnabled());
    EXPECT_FALSE(dialog->Guarda_Paleta->isEnabled());

    choose_card(*dialog, QStringLiteral("Dmc"));
    EXPECT_EQ(dialog->Current_Card(), QStringLiteral("Dmc"));
    EXPECT_EQ(dialog->Label4->text(), QStringLiteral("Dmc (3)."));
    EXPECT_EQ(dialog->Label2->text(), QStringLiteral("321"));

    // The palette was empty, so 820 takes slot 1. Its blue of 150, read from the canvas, shows
    // that the colour table was filled as well as the palette.
    add_swatch(*dialog, 1);
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("820"));
    EXPECT_EQ(paletero.Pal_Marca(1), QStringLiteral("Dmc"));
    EXPECT_EQ(pantalla.Lee_PAL_B(1), 150);
    EXPECT_EQ(paletero.Color_Seleccionado(), 1);
    EXPECT_EQ(Current_Colour, 1);
    EXPECT_FALSE(Frame_Saved);
    EXPECT_TRUE(dialog->Boton_Menos->isEnabled());
    EXPECT_TRUE(dialog->Guarda_Paleta->isEnabled());

    // The same code again: a message, and nothing changes.
    add_swatch(*dialog, 2);
    // 820 sits in slot 1, so a current colour of 2 shows whether the refused addition still
    // selected the existing colour.
    Current_Colour = 2;
    add_swatch(*dialog, 1);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("Este color ya está en la paleta."));
    EXPECT_EQ(Current_Colour, 2);
    EXPECT_EQ(paletero.Numero_Colores(), 2);
}

TEST_F(CardDialogTest, ACardWithoutColoursShowsItsNameAndNothingElse) {
    write_card(QStringLiteral("Vacia.cck"), {});
    auto dialog = open();
    choose_card(*dialog, QStringLiteral("Vacia"));
    EXPECT_EQ(dialog->Label4->text(), QStringLiteral("Vacia (0)."));
    EXPECT_TRUE(dialog->Label2->text().isEmpty());
    EXPECT_TRUE(dialog->Label1->text().isEmpty());
    EXPECT_EQ(dialog->Shape1->colour(), QColor(Qt::black));
    // isHidden tells whether the swatch itself was hidden, whatever the state of its parents, so
    // it can't pass just because the page is out of sight.
    for (int i = 0; i < common::Card_Swatch_Page::Swatch_Count; ++i)
        EXPECT_TRUE(dialog->Page->swatch(i)->isHidden()) << i;
}

// Slots 3, 5 and 9 are stitched in all three pieces and slot 5 is removed. The other two must keep
// both their stitches and their numbers, since stitches refer to colours by slot.
TEST_F(CardDialogTest, RemovingAColourTakesItsStitchesFromEveryPiece) {
    // The nine colours share one RGB value and differ by code, and they still fill slots 1 to 9.
    for (const char* code : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
        paletero.Añade_Color(10, 20, 30, QString::fromLatin1(code), {}, {});
    for (const int slot : {3, 5, 9}) {
        Grid.set(1, slot, slot, static_cast<std::uint8_t>(slot)); // corner
        Grid.set(4, 60, slot, static_cast<std::uint8_t>(slot));   // horizontal side
        Grid.set(7, slot, 60, static_cast<std::uint8_t>(slot));   // vertical side
        pantalla.ADD_Punto_FAST(1, slot, slot, slot);
    }
    // The same cell holds slot 5 under kind 2 and slot 3 under kind 5, so the removal has to go by
    // stitch and not by cell.
    pantalla.ADD_Punto_FAST(2, 7, 7, 5);
    pantalla.ADD_Punto_FAST(5, 7, 7, 3);
    paletero.Color_Seleccionado(5);
    Frame_Saved = true;
    auto dialog = open();

    // The first click is answered No and must leave slot 5 in use; the second, answered Yes, does
    // the work.
    env.dialogs.answers.push_back(Answer::No);
    QTest::mouseClick(dialog->Boton_Menos, Qt::LeftButton);
    EXPECT_TRUE(paletero.table().in_use(5));
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].default_button, 2);
    EXPECT_EQ(env.dialogs.messages[0].text,
              QStringLiteral("Se quitará de la paleta el color :5/.\r\ny todas sus puntadas de las "
                             "tres piezas del marco. ¿Desea continuar?"));

    env.dialogs.answers.push_back(Answer::Yes);
    QTest::mouseClick(dialog->Boton_Menos, Qt::LeftButton);
    EXPECT_FALSE(paletero.table().in_use(5));
    EXPECT_TRUE(paletero.table().in_use(3));
    EXPECT_TRUE(paletero.table().in_use(9));
    // Searches the whole grid rather than the three cells set above, so a piece that was skipped
    // would show up.
    for (const std::uint8_t v : Grid.bytes()) EXPECT_NE(v, 5);
    EXPECT_EQ(Grid.at(4, 60, 3), 3);
    EXPECT_EQ(Grid.at(7, 9, 60), 9);
    EXPECT_EQ(pantalla.Lee_Punto(1, 5, 5), 0);
    EXPECT_EQ(pantalla.Lee_Punto(2, 7, 7), 0);
    EXPECT_EQ(pantalla.Lee_Punto(5, 7, 7), 3);
    EXPECT_EQ(pantalla.Lee_Punto(1, 9, 9), 9);
    // The selected slot has just gone, so the selection and the painting colour both move to slot
    // 1.
    EXPECT_EQ(paletero.Color_Seleccionado(), 1);
    EXPECT_EQ(Current_Colour, 1);
    EXPECT_FALSE(Frame_Saved);
    EXPECT_FALSE(undo_enabled);
    EXPECT_EQ(dialog->Barra->Value(), 0);
}

// The single message is the refusal itself; no answer is queued because no question is expected.
TEST_F(CardDialogTest, TheLastColourCannotBeRemoved) {
    paletero.Añade_Color(10, 20, 30, QStringLiteral("321"), {}, {});
    paletero.Color_Seleccionado(1);
    auto dialog = open();
    QTest::mouseClick(dialog->Boton_Menos, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("Último color"));
    EXPECT_TRUE(paletero.table().in_use(1));
}

TEST_F(CardDialogTest, LoadingAPaletteEmptiesTheFrameUnlessTheUserStops) {
    const QString file = write_palette(QStringLiteral("otra.pck"), {QStringLiteral("B5200")});
    paletero.Añade_Color(10, 20, 30, QStringLiteral("321"), {}, {});
    Grid.set(1, 50, 50, 1);
    pantalla.ADD_Punto_FAST(1, 2, 2, 1);
    Frame_Saved = false;
    auto dialog = open();

    // OK to the question, then Cancel in the file dialog: nothing changes.
    env.dialogs.answers.push_back(Answer::Ok);
    QTest::mouseClick(dialog->Addpaleta, Qt::LeftButton);
    EXPECT_EQ(Grid.at(1, 50, 50), 1);
    EXPECT_TRUE(paletero.table().in_use(1));
    EXPECT_FALSE(Frame_Saved);
    ASSERT_EQ(env.dialogs.file_requests.size(), 1u);
    EXPECT_EQ(env.dialogs.file_requests[0].filter, QStringLiteral("Paletas *.pck|*.pck"));

    // Saved: no question; the frame is empty and the palette's colours are in the canvas.
    Frame_Saved = true;
    env.dialogs.files.push_back(file);
    QTest::mouseClick(dialog->Addpaleta, Qt::LeftButton);
    // The count is still the one message from the first click, so the saved frame raised no
    // question.
    EXPECT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(Grid.at(1, 50, 50), 0);
    EXPECT_EQ(pantalla.Lee_Punto(1, 2, 2), 0);
    // Emptying the frame takes its stitches but keeps the canvas at the 25 set in SetUp.
    EXPECT_EQ(pantalla.Ancho(), 25);
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("B5200"));
    EXPECT_EQ(pantalla.Lee_PAL_R(1), 10);
    // Entry 0 is black at this point; the editor makes it white again once the dialog closes, as
    // the last test checks.
    EXPECT_EQ(pantalla.Lee_PAL_R(0), 0);
    EXPECT_EQ(Current_Colour, 1);
    EXPECT_TRUE(Frame_Saved);
    EXPECT_FALSE(undo_enabled);

    // A palette that cannot be read: its message, an empty frame and palette.
    env.dialogs.files.push_back(env.path(QStringLiteral("paletas/falta.pck")));
    QTest::mouseClick(dialog->Addpaleta, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.messages[1].text,
              QStringLiteral("No se ha podido leer o escribir el archivo de paleta (52)"));
    // The B5200 loaded before is gone too, so a failed load doesn't bring back the earlier
    // palette, and with no colours left the painting colour is 0.
    EXPECT_EQ(paletero.Numero_Colores(), 0);
    EXPECT_EQ(Current_Colour, 0);
    EXPECT_TRUE(Frame_Saved);
    EXPECT_FALSE(dialog->Guarda_Paleta->isEnabled());
}

TEST_F(CardDialogTest, MergingAddsColoursToTheCanvasAndKeepsTheStitches) {
    // Code 321 is already in slot 1, so just B5200 is added, in slot 2. Its red of 20 comes from
    // being second in the file.
    const QString file =
        write_palette(QStringLiteral("otra.pck"), {QStringLiteral("321"), QStringLiteral("B5200")});
    paletero.Añade_Color(10, 20, 30, QStringLiteral("321"), {}, {});
    paletero.Color_Seleccionado(1);
    Grid.set(1, 50, 50, 1);
    Frame_Saved = true;
    auto dialog = open();
    env.dialogs.files.push_back(file);
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    EXPECT_EQ(paletero.Pal_Codigo(2), QStringLiteral("B5200"));
    EXPECT_EQ(pantalla.Lee_PAL_R(2), 20);
    EXPECT_EQ(Grid.at(1, 50, 50), 1);
    EXPECT_EQ(paletero.Color_Seleccionado(), 1);
    EXPECT_FALSE(Frame_Saved);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("Añadir paleta"));
}

TEST_F(CardDialogTest, ClearingEmptiesPaletteAndFrameAndSavingReportsAFailure) {
    paletero.Añade_Color(10, 20, 30, QStringLiteral("321"), {}, {});
    Grid.set(1, 50, 50, 1);
    pantalla.ADD_Punto_FAST(1, 2, 2, 1);
    Frame_Saved = false;
    Current_Colour = 1;
    auto dialog = open();

    // The failure set here lasts until it is set back to 0, which has to happen before other tests
    // save. The number comes back at the end of the message.
    platform::files::fail_saves_with(61);
    env.dialogs.files.push_back(env.path(QStringLiteral("paletas/mia.pck")));
    QTest::mouseClick(dialog->Guarda_Paleta, Qt::LeftButton);
    platform::files::fail_saves_with(0);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_TRUE(env.dialogs.messages[0].text.endsWith(QStringLiteral(" (61)")));

    env.dialogs.answers.push_back(Answer::Cancel);
    QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    EXPECT_EQ(Grid.at(1, 50, 50), 1);
    env.dialogs.answers.push_back(Answer::Ok);
    QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    EXPECT_EQ(Grid.at(1, 50, 50), 0);
    EXPECT_EQ(pantalla.Lee_Punto(1, 2, 2), 0);
    EXPECT_EQ(paletero.Numero_Colores(), 0);
    EXPECT_EQ(Current_Colour, 0);
    EXPECT_TRUE(Frame_Saved);
    EXPECT_FALSE(dialog->Boton_Menos->isEnabled());

    // Esc closes the dialog.
    QTest::keyClick(dialog->List1, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CardDialogTest, TheEditorGivesTheCanvasItsWhiteBackAfterTheDialog) {
    Marcos editor;
    platform::testing::show_active(editor);
    // The click on Paletas doesn't return while the modal dialog is open, so the steps inside it
    // are queued beforehand and run from the dialog's own event loop.
    QTimer::singleShot(0, [this] {
        auto* dialog = qobject_cast<AddCol*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Frame_Saved = true;
        env.dialogs.answers.push_back(Answer::Ok);
        QTest::mouseClick(dialog->Command2, Qt::LeftButton);
        // Accepting ends that loop and lets the click on Paletas return, so the checks below see
        // the editor after the dialog.
        QTest::mouseClick(dialog->Aceptar, Qt::LeftButton);
    });
    QTest::mouseClick(editor.Paletas, Qt::LeftButton);
    EXPECT_EQ(editor.Pantalla->Lee_PAL_R(0), 255);
    EXPECT_EQ(editor.Pantalla->Lee_PAL_G(0), 255);
    EXPECT_FALSE(editor.Button_Undo->isEnabled());
}
