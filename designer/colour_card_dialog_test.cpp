/*
 * Drives the colour-card dialog with simulated mouse and key events, then checks the palette, the
 * grid and the program-wide state it leaves behind. The fixture owns the palette, the grid and the
 * hooks; most hooks just count calls or note a flag, but the palette hand-over really copies the
 * colours into the grid. Cards and the stored card name have to be in place before the dialog is
 * opened. Answers to message boxes and file choosers are queued in env.dialogs before the click
 * that needs them. The last two tests go through Open_AddCol, where the dialog runs modally and
 * the steps must be scheduled beforehand.
 */
#include "designer/colour_card_dialog.h"

#include "common/language_editor_shortcut.h"
#include "designer/main_window.h"

#include "common/card_swatch_page.h"
#include "common/idioma.h"
#include "common/program_name.h"
#include "designer/program_state.h"
#include "formats/card_file.h"
#include "formats/palette_file.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using designer::AddCol;
using platform::Answer;

// One card entry as the tests spell it. The components are int so that brace lists may hold
// computed values such as k % 256 without a narrowing error; write_card casts them to bytes.
struct Colour {
    int r, g, b;
    QString code;
};

// Common ground of the tests: an add-mode or replace-mode dialog can be opened over a cleared
// palette and a 20 by 15 grid. The dialog holds references to paletero and pantalla, and the hooks
// capture this, so a dialog must be gone before the fixture is; the tests keep it in a local
// variable.
class AddCol_Test : public ::testing::Test {
protected:
    AddCol_Test() {
        common::set_program_name(common::Program_Designer);
        env.install_languages();
        designer::reset_program_state();
        // The palette table is reached through a global function, not owned by the fixture, so
        // colours of an earlier test have to be cleared here. The control is refreshed afterwards
        // to match the emptied table.
        palette::palette_table().clear_all();
        paletero.Refresh();
        platform::files::make_folder(env.path("paletas"));
        // Loading and clearing a palette empty the design but must keep this size, which those
        // tests check.
        pantalla.set_Ancho(20);
        pantalla.set_Alto(15);
        // The main window's palette hand-over to the grid.
        hooks.Sincroniza_Paletas = [this] {
            ++synchronised;
            // Slots count from 1. Each slot is copied, used or not, so a cleared palette also
            // overwrites the colours the grid had before.
            for (int k = 1; k <= palette::Last_Colour_Slot; ++k)
                pantalla.ADD_Color(k, static_cast<std::uint8_t>(paletero.Pal_Rojo(k)),
                                   static_cast<std::uint8_t>(paletero.Pal_Verde(k)),
                                   static_cast<std::uint8_t>(paletero.Pal_Azul(k)));
        };
        hooks.Manda_Transparente = [this] { ++transparent; };
        hooks.Enable_Motif_Buttons = [this](bool enabled) { motif_buttons = enabled; };
        hooks.Enable_Undo = [this](bool enabled) { undo_enabled = enabled; };
        hooks.Untick_Pipeta = [this] { ++pipette_unticked; };
        idioma.Inicia(255);
    }

    // Shows the dialog without running it modally, so the test gets control back at once and can
    // send events itself. The hooks are passed by value: changing the fixture's hooks after this
    // call would not reach the dialog.
    std::unique_ptr<AddCol> open(bool replace_mode) {
        auto dialog = std::make_unique<AddCol>(replace_mode, paletero, pantalla, hooks);
        platform::testing::show_active(*dialog);
        return dialog;
    }

    // Writes a card into the paletas folder with its entries in the given order. Each name is made
    // from the code, so code 310 gets the name NAME 310, which the tests expect in the labels and
    // the palette.
    void write_card(const QString& file_name, const std::vector<Colour>& colours) {
        std::vector<cards::Card_Record> records;
        for (const Colour& c : colours)
            records.push_back({static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                               static_cast<std::uint8_t>(c.b), c.code,
                               QStringLiteral("NAME ") + c.code});
        platform::testing::write_file(
            env.path(QStringLiteral("paletas/") + file_name),
            formats::write_card_colours(QByteArray(), records, formats::new_card_header()));
    }

    // Sets the card the dialog opens with, so it must be called before open.
    void store_card(const QString& name) {
        platform::settings::save(platform::settings::Application, QStringLiteral("Configuracion"),
                                 QStringLiteral("Carta"), name);
    }
    // Reads the same setting back, to see whether choosing a card in the list was remembered.
    QString stored_card() const {
        return platform::settings::get(platform::settings::Application,
                                       QStringLiteral("Configuracion"), QStringLiteral("Carta"));
    }

    // Returns the slot the colour was put in. The name prefix and the maker differ from what a
    // card entry would bring, so a test can tell an untouched or restored slot from a replaced
    // one.
    int add(int r, int g, int b, const QString& code) {
        return paletero.Añade_Color(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                    static_cast<std::uint8_t>(b), code,
                                    QStringLiteral("Old ") + code, QStringLiteral("OLDMAKER"));
    }

    // Builds the file from a table of its own, leaving the palette under test alone. The n-th code
    // gets red n, so N1 and N2 become (1, 50, 60) and (2, 50, 60) and each slot can be recognised
    // by its red value.
    QString palette_file(const QString& name, const QStringList& codes) {
        palette::Palette_Table table;
        int n = 0;
        for (const QString& code : codes) {
            ++n;
            table.Añade_Color(static_cast<std::uint8_t>(n), 50, 60, code, code, QString());
        }
        const QString path = env.path(QStringLiteral("paletas/") + name);
        platform::testing::write_file(path, formats::write_palette_file(table.records()));
        return path;
    }

    // A double click as the mouse gives it: press, release, the double click, release.
    static void double_click(QWidget* widget, QPoint place = QPoint()) {
        // With a null point QTest aims at the centre of the widget, so a place is needed just for
        // targets inside a larger widget, such as a list line.
        QTest::mouseClick(widget, Qt::LeftButton, {}, place);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, place);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, place);
    }
    // List lines are not widgets, so the events go to the viewport, whose coordinates
    // visualItemRect uses. A failed ASSERT leaves this helper but not the calling test.
    static void choose_line(AddCol& dialog, const QString& line) {
        QListWidget* list = dialog.List1;
        const QList<QListWidgetItem*> items = list->findItems(line, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        double_click(list->viewport(), list->visualItemRect(items[0]).center());
    }
    // The swatch index starts at 0, while card entries count from 1: on the first page swatch 1 is
    // entry 2.
    static void double_click_swatch(AddCol& dialog, int i) { double_click(dialog.Page->swatch(i)); }
    // Counts with isHidden, which tells whether the swatch itself was hidden, so the result does
    // not depend on the dialog being visible.
    static int shown_swatches(const AddCol& dialog) {
        int shown = 0;
        for (int i = 0; i < common::Card_Swatch_Page::Swatch_Count; ++i)
            if (!dialog.Page->swatch(i)->isHidden()) ++shown;
        return shown;
    }

    // Expected wording is looked up by number, so the tests compare with the language's texts
    // instead of literal strings.
    QString text(int number) const { return idioma.Lee(number); }

    // Declared first, so it is built before the other members and destroyed after them.
    platform::testing::Test_Environment env;
    common::Idioma idioma;
    palette::Paletero paletero;
    grid::Pantalla pantalla;
    designer::AddCol_Hooks hooks;
    int synchronised = 0;
    int transparent = 0;
    int pipette_unticked = 0;
    // Both flags start as true, so a false later on proves that the hook was called with false.
    bool motif_buttons = true;
    bool undo_enabled = true;
};

TEST_F(AddCol_Test, Takes_Its_Texts_And_Keys) {
    auto dialog = open(false);
    EXPECT_EQ(dialog->windowTitle(), text(218));
    // The comparison above would also hold if both sides carried the same ##< text, so that prefix
    // is ruled out separately.
    EXPECT_FALSE(dialog->windowTitle().startsWith(QStringLiteral("##<")));
    EXPECT_EQ(dialog->List1->toolTip(), text(219));
    EXPECT_EQ(dialog->Guarda_Paleta->toolTip(), text(220));
    EXPECT_EQ(dialog->Addpaleta->toolTip(), text(221));
    EXPECT_EQ(dialog->Command1->toolTip(), text(222));
    EXPECT_EQ(dialog->Command2->toolTip(), text(223));
    EXPECT_EQ(dialog->Label2->toolTip(), text(224));
    EXPECT_EQ(dialog->Label1->toolTip(), text(225));
    // Covers the message and file-chooser texts too, which no control shows here; the number is
    // printed on failure.
    for (int n = 200; n <= 225; ++n) EXPECT_FALSE(text(n).startsWith(QStringLiteral("##<"))) << n;

    // Keys reach the window whichever control has the focus.
    dialog->List1->setFocus();
    QTest::keyClick(dialog->List1, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    // The start of the language editor is recorded in env.started, where its path and command line
    // can be read. The size is asserted first because the next checks index the list.
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_TRUE(
        env.started[0].program_path.endsWith(QString::fromLatin1(common::Language_Editor_Program)));
    EXPECT_TRUE(env.started[0].command_line.isEmpty());
    EXPECT_TRUE(dialog->isVisible());

    // Return must accept the dialog even when the list has the focus.
    QTest::keyClick(dialog->List1, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(AddCol_Test, Opens_The_Card_Chosen_Last_Whatever_The_Case_Of_Its_File) {
    write_card(QStringLiteral("Dmc.cck"), {{10, 20, 30, "310"}, {40, 50, 60, "321"}});
    write_card(QStringLiteral("anchor.cck"), {{1, 2, 3, "A1"}});
    // The stored name differs from the file name in case and has a space on either side, and must
    // still find the card.
    store_card(QStringLiteral(" dmc "));
    // Taken before the dialog exists, to show that neither opening it nor choosing another card
    // adds, removes or renames a file.
    const QStringList files_before = QDir(env.path("paletas")).entryList(QDir::Files);

    auto dialog = open(false);
    QListWidget* list = dialog->List1;
    ASSERT_EQ(list->count(), 2);
    // The list shows names in upper case without the extension, and in alphabetical order: this
    // card was written second but comes first.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("ANCHOR"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("DMC"));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(dialog->Current_Card(), QStringLiteral("DMC"));
    EXPECT_EQ(dialog->Label4->text(), QStringLiteral("DMC (2)."));
    EXPECT_EQ(shown_swatches(*dialog), 2);
    // Without a colour to look for, the first entry of the card is the selected one.
    EXPECT_EQ(dialog->Label2->text(), QStringLiteral("310"));
    EXPECT_EQ(dialog->Label1->text(), QStringLiteral("NAME 310"));
    EXPECT_EQ(dialog->Shape1->colour(), QColor(10, 20, 30));
    EXPECT_TRUE(dialog->Page->blink_timer()->isActive());
    EXPECT_EQ(QDir(env.path("paletas")).entryList(QDir::Files), files_before);

    // Choosing a line loads the card and stores its name at once, without waiting for the dialog
    // to close.
    choose_line(*dialog, QStringLiteral("ANCHOR"));
    EXPECT_EQ(dialog->Current_Card(), QStringLiteral("ANCHOR"));
    EXPECT_EQ(stored_card(), QStringLiteral("ANCHOR"));
    EXPECT_EQ(dialog->Label4->text(), QStringLiteral("ANCHOR (1)."));
    EXPECT_EQ(dialog->Page->swatch(0)->caption(), QStringLiteral("A1"));
    EXPECT_EQ(QDir(env.path("paletas")).entryList(QDir::Files), files_before);
}

// A stored name that matches no line leaves the dialog usable but without a card: no selection, no
// swatches, a disabled scroll bar and no blinking.
TEST_F(AddCol_Test, A_Stored_Card_That_Is_Not_Listed_Loads_Nothing) {
    write_card(QStringLiteral("Dmc.cck"), {{10, 20, 30, "310"}});
    for (const QString& stored : {QStringLiteral("GONE"), QString()}) {
        store_card(stored);
        auto dialog = open(false);
        EXPECT_EQ(dialog->List1->count(), 1);
        EXPECT_TRUE(dialog->List1->selectedItems().isEmpty());
        EXPECT_TRUE(dialog->Current_Card().isEmpty());
        EXPECT_EQ(shown_swatches(*dialog), 0);
        EXPECT_FALSE(dialog->Page->scroll_bar()->isEnabled());
        EXPECT_TRUE(dialog->Label4->text().isEmpty());
        EXPECT_FALSE(dialog->Page->blink_timer()->isActive());
    }
    // Looking for the missing card must not create a file under its name.
    EXPECT_FALSE(platform::files::exists(env.path("paletas/GONE.cck")));
}

TEST_F(AddCol_Test, Shows_At_Most_1000_Colours_Of_A_Card) {
    std::vector<Colour> colours;
    // One colour more than the limit. Red and green together keep each colour distinct and within
    // a byte: entry 1001 is (233, 3, 7), since 1001 = 3 * 256 + 233.
    for (int k = 1; k <= 1001; ++k) colours.push_back({k % 256, k / 256, 7, QString::number(k)});
    write_card(QStringLiteral("Big.cck"), colours);
    store_card(QStringLiteral("BIG"));
    auto dialog = open(false);
    EXPECT_EQ(dialog->Card_Table().count(), 1000);
    EXPECT_EQ(dialog->Label4->text(), QStringLiteral("BIG (1000)."));
    EXPECT_EQ(dialog->Page->scroll_bar()->maximum(), 200);
}

TEST_F(AddCol_Test, Adds_A_Card_Colour_Once_And_Not_To_A_Full_Palette) {
    write_card(QStringLiteral("Dmc.cck"),
               {{10, 20, 30, "310"}, {40, 50, 60, "321"}, {70, 80, 90, "444"}});
    store_card(QStringLiteral("DMC"));
    auto dialog = open(false);
    // An empty palette cannot be saved; the button becomes available with the first colour added
    // below.
    EXPECT_FALSE(dialog->Guarda_Paleta->isEnabled());

    double_click_swatch(*dialog, 1);
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("321"));
    EXPECT_EQ(paletero.Pal_Nombre(1), QStringLiteral("NAME 321"));
    EXPECT_EQ(paletero.Pal_Marca(1), QStringLiteral("DMC"));
    EXPECT_EQ(paletero.Pal_Rojo(1), 40);
    EXPECT_EQ(paletero.Color_Seleccionado(), 1);
    EXPECT_EQ(paletero.Numero_Colores(), 1);
    EXPECT_FALSE(designer::Design_Saved);
    EXPECT_TRUE(dialog->Guarda_Paleta->isEnabled());
    EXPECT_TRUE(env.dialogs.messages.empty());

    // Fills slot 2 and selects it, so that the refused duplicate below can be seen to leave the
    // selection there instead of moving it to slot 1, which holds that colour.
    add(1, 1, 1, QStringLiteral("X"));
    paletero.Color_Seleccionado(2);
    double_click_swatch(*dialog, 1);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(200));
    EXPECT_EQ(env.dialogs.messages[0].title, text(201));
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::None);
    EXPECT_EQ(paletero.Color_Seleccionado(), 2);

    // Slots 1 and 2 are taken, so filling starts at 3. The fillers share one RGB value but have
    // different codes, and the palette accepts them all, so equal RGB alone does not make a
    // duplicate.
    for (int n = 3; n <= palette::Last_Colour_Slot; ++n)
        ASSERT_EQ(add(1, 1, 1, QStringLiteral("F%1").arg(n)), n);
    // Entry 3 is not in the palette yet, so the refusal can come just from the lack of a free
    // slot, and its message differs from the duplicate one.
    double_click_swatch(*dialog, 2);
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.messages[1].text, text(202));
    EXPECT_EQ(env.dialogs.messages[1].title, text(203));
}

TEST_F(AddCol_Test, Lists_The_Shipped_Card_And_Adds_Its_Colours) {
    env.install_catalogues();
    auto dialog = open(false);
    ASSERT_EQ(dialog->List1->count(), 1);
    // No card was stored for this test, so one must be chosen before there is a swatch to double
    // click.
    choose_line(*dialog, QStringLiteral("DMC"));
    EXPECT_EQ(dialog->Current_Card(), QStringLiteral("DMC"));
    EXPECT_EQ(dialog->Label4->text(), QStringLiteral("DMC (454)."));
    EXPECT_EQ(shown_swatches(*dialog), common::Card_Swatch_Page::Swatch_Count);

    double_click_swatch(*dialog, 0);
    EXPECT_EQ(paletero.Numero_Colores(), 1);
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("150"));
    EXPECT_EQ(paletero.Pal_Nombre(1), QStringLiteral("DUSTY ROSE ULT VY DK"));
    EXPECT_EQ(paletero.Pal_Marca(1), QStringLiteral("DMC"));
    EXPECT_EQ(QColor(paletero.Pal_Rojo(1), paletero.Pal_Verde(1), paletero.Pal_Azul(1)),
              QColor(171, 2, 73));
    EXPECT_TRUE(env.dialogs.messages.empty());
}

// Sets up replace mode with slot 1 at (100, 100, 100) as the colour to replace. In the card, C2 is
// off by 1, 1 and 0 and so is the nearest, C3 is off by 50 in each component, and B2 repeats the
// RGB and code of slot 2, which makes it a forbidden replacement.
class AddCol_Replace : public AddCol_Test {
protected:
    AddCol_Replace() {
        write_card(QStringLiteral("Dmc.cck"),
                   {{200, 0, 0, "C1"}, {101, 99, 100, "C2"}, {50, 50, 50, "C3"}, {9, 9, 9, "B2"}});
        store_card(QStringLiteral("DMC"));
        add(100, 100, 100, QStringLiteral("A1"));
        add(9, 9, 9, QStringLiteral("B2"));
        // Must come before the dialog is opened, because the dialog saves the slot selected at
        // that moment together with its colour.
        paletero.Color_Seleccionado(1);
        // Gives the grid the palette's colours first, as the opener does in replace mode, and then
        // resets the count so that this call is not included.
        hooks.Sincroniza_Paletas();
        synchronised = 0;
    }
};

TEST_F(AddCol_Replace, Preselects_The_Nearest_Colour_And_Keeps_The_Last_Replacement_On_OK) {
    auto dialog = open(true);
    // Entries count from 1, so this is C2. Its code also appears in brackets in the card label.
    EXPECT_EQ(dialog->Selected_Entry(), 2);
    EXPECT_EQ(dialog->Label4->text(), QStringLiteral("DMC (4). [C2]"));
    EXPECT_EQ(dialog->Label2->text(), QStringLiteral("C2"));
    for (QAbstractButton* button :
         {dialog->Guarda_Paleta, dialog->Addpaleta, dialog->Command1, dialog->Command2})
        EXPECT_FALSE(button->isEnabled());

    // The replacement reaches palette and grid while the dialog is still open, and undo is
    // switched off meanwhile.
    double_click_swatch(*dialog, 0);
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("C1"));
    EXPECT_EQ(pantalla.Lee_PAL_R(1), 200);
    EXPECT_FALSE(undo_enabled);
    EXPECT_FALSE(designer::Design_Saved);

    // A second replacement acts on the same slot, and OK keeps this last one. Undo stays disabled
    // because nothing is put back.
    double_click_swatch(*dialog, 2);
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("C3"));
    QTest::mouseClick(dialog->Aceptar, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("C3"));
    EXPECT_EQ(paletero.Pal_Marca(1), QStringLiteral("DMC"));
    EXPECT_EQ(pantalla.Lee_PAL_R(1), 50);
    EXPECT_FALSE(undo_enabled);
}

TEST_F(AddCol_Replace, Esc_Puts_The_Colour_Back_And_Enables_Undo) {
    // Another slot holds the colour being replaced as well: the way back must not be refused.
    add(100, 100, 100, QStringLiteral("TWIN"));
    auto dialog = open(true);

    double_click_swatch(*dialog, 3); // B2 is in slot 2
    // A colour already held by another slot is refused with the same message as in add mode, and
    // slot 1 keeps its old colour.
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(200));
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("A1"));

    // Two replacements in a row, so that Esc is seen to return to the colour at the opening, A1,
    // and not to the one before, C1.
    double_click_swatch(*dialog, 0);
    double_click_swatch(*dialog, 2);
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("C3"));
    EXPECT_FALSE(undo_enabled);

    // The key goes to the swatch page, not to the dialog, and must still close it.
    QTest::keyClick(dialog->Page, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("A1"));
    EXPECT_EQ(paletero.Pal_Nombre(1), QStringLiteral("Old A1"));
    EXPECT_EQ(paletero.Pal_Marca(1), QStringLiteral("OLDMAKER"));
    EXPECT_EQ(paletero.Pal_Rojo(1), 100);
    // The combined colour value has to return together with the separate components, the code, the
    // name and the maker.
    EXPECT_EQ(paletero.Pal_Color(1), formats::palette_color(100, 100, 100));
    EXPECT_EQ(pantalla.Lee_PAL_R(1), 100);
    EXPECT_TRUE(undo_enabled);
}

TEST_F(AddCol_Replace, Does_Nothing_Without_A_Selected_Colour) {
    paletero.Color_Seleccionado(0);
    // A copy of the whole table, so that a change in any slot would show, not just in the first.
    const formats::Palette_File before = palette::palette_table().records();
    auto dialog = open(true);
    // With no palette colour to compare, there is no nearest search: the first entry is selected
    // and the label has no code in brackets.
    EXPECT_EQ(dialog->Selected_Entry(), 1);
    EXPECT_EQ(dialog->Label4->text(), QStringLiteral("DMC (4)."));
    double_click_swatch(*dialog, 0);
    // Closing is the path that puts a replaced colour back; with no slot selected it must leave
    // the table alone.
    dialog->close();
    EXPECT_EQ(palette::palette_table().records(), before);
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_TRUE(designer::Design_Saved);
}

TEST_F(AddCol_Test, Loading_A_Palette_Empties_The_Design_And_Keeps_Its_Size) {
    add(1, 2, 3, QStringLiteral("OLD"));
    pantalla.ADD_Punto_FAST(1, 3, 4, 1);
    const QString file =
        palette_file(QStringLiteral("new.pck"), {QStringLiteral("N1"), QStringLiteral("N2")});
    auto dialog = open(false);

    // Over unsaved work it asks first; Cancel changes nothing.
    designer::Design_Saved = false;
    // The answer has to be queued before the click, since the question is asked during it.
    env.dialogs.answers.push_back(Answer::Cancel);
    QTest::mouseClick(dialog->Addpaleta, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(204));
    EXPECT_EQ(env.dialogs.messages[0].buttons, platform::Buttons::OkCancel);
    // The question comes before the file chooser, so after Cancel no file is asked for.
    EXPECT_TRUE(env.dialogs.file_requests.empty());
    EXPECT_EQ(pantalla.Lee_Punto(1, 3, 4), 1);

    // A file that cannot be read leaves palette and design as they were.
    designer::Design_Saved = true;
    env.dialogs.files.push_back(env.path("paletas/missing.pck"));
    QTest::mouseClick(dialog->Addpaleta, Qt::LeftButton);
    // The count rises by one for the read error alone; a saved design brings no question first.
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.messages[1].text, text(208) + QStringLiteral(" (52)"));
    EXPECT_EQ(env.dialogs.messages[1].title, text(209));
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("OLD"));
    EXPECT_EQ(pantalla.Lee_Punto(1, 3, 4), 1);
    EXPECT_TRUE(designer::Design_Saved);

    // Saved: no question.
    env.dialogs.files.push_back(file);
    QTest::mouseClick(dialog->Addpaleta, Qt::LeftButton);
    EXPECT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.file_requests.back().title, text(206));
    EXPECT_EQ(env.dialogs.file_requests.back().filter, text(207) + QStringLiteral("|*.pck"));
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("N1"));
    EXPECT_EQ(paletero.Pal_Codigo(2), QStringLiteral("N2"));
    EXPECT_EQ(pantalla.Ancho(), 20);
    EXPECT_EQ(pantalla.Alto(), 15);
    EXPECT_TRUE(pantalla.Punto_Free(3, 4));
    // The journal is emptied along with the design and undo is disabled, so no step from the old
    // design can be taken back over the new palette.
    EXPECT_EQ(pantalla.model().journal().length(), 0u);
    EXPECT_FALSE(undo_enabled);
    // The second colour of the file has red 2, so the grid received the new palette as well.
    EXPECT_EQ(pantalla.Lee_PAL_R(2), 2);
    // A loaded palette counts as unsaved work, although the design was marked saved before the
    // click.
    EXPECT_FALSE(designer::Design_Saved);
    // The first loaded colour is selected, and the current and last colour follow it.
    EXPECT_EQ(paletero.Color_Seleccionado(), 1);
    EXPECT_EQ(designer::Current_Colour, 1);
    EXPECT_EQ(designer::Last_Colour, 1);
    EXPECT_FALSE(motif_buttons);
    EXPECT_TRUE(dialog->Guarda_Paleta->isEnabled());
}

TEST_F(AddCol_Test, Clearing_Empties_Palette_And_Design_And_Counts_As_Saved) {
    add(1, 2, 3, QStringLiteral("OLD"));
    paletero.Color_Seleccionado(1);
    designer::Current_Colour = designer::Last_Colour = 1;
    pantalla.ADD_Punto_FAST(1, 3, 4, 1);
    // Starts out unsaved, so that the true expected at the end must come from the clearing.
    designer::Design_Saved = false;
    auto dialog = open(false);
    EXPECT_TRUE(dialog->Guarda_Paleta->isEnabled());

    env.dialogs.answers.push_back(Answer::Ok);
    QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(213));
    EXPECT_EQ(env.dialogs.messages[0].title, text(214));
    EXPECT_EQ(paletero.BUSCA_FLASH(), 0);
    EXPECT_TRUE(pantalla.Punto_Free(3, 4));
    EXPECT_EQ(pantalla.Ancho(), 20);
    // The old colour had red 1; zero shows that the emptied slot was handed over to the grid too.
    EXPECT_EQ(pantalla.Lee_PAL_R(1), 0);
    // The hand-over rewrites the grid's colours, so the fabric colour must be given to the grid
    // again, once.
    EXPECT_EQ(transparent, 1);
    // With palette and design both empty there is nothing left to save.
    EXPECT_TRUE(designer::Design_Saved);
    EXPECT_EQ(designer::Current_Colour, 0);
    EXPECT_EQ(designer::Last_Colour, 0);
    EXPECT_FALSE(dialog->Guarda_Paleta->isEnabled());
}

TEST_F(AddCol_Test, Merging_Into_An_Empty_Palette_Selects_Its_First_Colour) {
    auto dialog = open(false);
    env.dialogs.files.push_back(palette_file(QStringLiteral("m.pck"), {QStringLiteral("M1")}));
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    EXPECT_EQ(env.dialogs.file_requests.back().title, text(210));
    EXPECT_EQ(env.dialogs.file_requests.back().filter, QStringLiteral("Paletas. *.pck|*.pck"));
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("M1"));
    EXPECT_EQ(paletero.Color_Seleccionado(), 1);
    EXPECT_FALSE(designer::Design_Saved);
    EXPECT_TRUE(dialog->Guarda_Paleta->isEnabled());

    // The same colour again: the merge finds nothing to add and says so with an information
    // message.
    env.dialogs.files.push_back(palette_file(QStringLiteral("m.pck"), {QStringLiteral("M1")}));
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(211));
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::Information);

    // The save button writes the palette to the name chosen.
    env.dialogs.files.push_back(env.path("paletas/out.pck"));
    QTest::mouseClick(dialog->Guarda_Paleta, Qt::LeftButton);
    EXPECT_EQ(env.dialogs.file_requests.back().title, text(215));
    // The file has its fixed full size even though the palette holds a single colour.
    EXPECT_EQ(platform::files::size(env.path("paletas/out.pck")), formats::Palette_File_Size);
}

TEST_F(AddCol_Test, The_Opener_Hands_The_Palette_Back_To_The_Main_Window) {
    write_card(QStringLiteral("Dmc.cck"), {{10, 20, 30, "310"}, {40, 50, 60, "321"}});
    store_card(QStringLiteral("DMC"));
    add(1, 2, 3, QStringLiteral("OLD"));
    // Open_AddCol returns after the modal dialog has closed, so the steps are queued first and run
    // inside the dialog's own event loop. They have to end by closing the dialog, or the call
    // below would not return.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<AddCol*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->Replace_Mode());
        double_click_swatch(*dialog, 1);
        QTest::mouseClick(dialog->Aceptar, Qt::LeftButton);
    });
    designer::Open_AddCol(false, paletero, pantalla, hooks, nullptr);
    EXPECT_EQ(pipette_unticked, 1);
    // The program-wide mode flag is false again once the dialog is gone.
    EXPECT_FALSE(designer::Replace_Mode);
    EXPECT_EQ(paletero.Pal_Codigo(2), QStringLiteral("321"));
    // The added colour went to slot 2 and was selected there, and the opener makes the selected
    // slot both the current and the last colour.
    EXPECT_EQ(designer::Current_Colour, 2);
    EXPECT_EQ(designer::Last_Colour, 2);
    EXPECT_EQ(pantalla.Lee_PAL_R(2), 40);
    EXPECT_EQ(transparent, 1);
}

// The main window's Paletas button opens add mode; replace mode puts the colour back on Esc.
TEST_F(AddCol_Test, Opens_From_The_Main_Window) {
    designer::Program_Folder = env.folder();
    write_card(QStringLiteral("Dmc.cck"), {{10, 20, 30, "310"}, {40, 50, 60, "321"}});
    store_card(QStringLiteral("DMC"));
    designer::Cvd window;
    window.setWindowState(Qt::WindowNoState);
    platform::testing::show_active(window);
    window.Paletero->Añade_Color(1, 2, 3, QStringLiteral("OLD"), QString(), QString());
    // Ticked beforehand so that the opener's unticking can be observed.
    window.Pipeta->setChecked(true);

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<AddCol*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->Replace_Mode());
        double_click_swatch(*dialog, 1);
        // In add mode Esc just closes the dialog: the colour added before it stays, as the checks
        // after the click show.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(window.Paletas, Qt::LeftButton);
    EXPECT_FALSE(window.Pipeta->isChecked());
    EXPECT_EQ(window.Paletero->Pal_Codigo(2), QStringLiteral("321"));
    EXPECT_EQ(window.Pantalla->Lee_PAL_G(2), 50);
    EXPECT_EQ(designer::Current_Colour, 2);
    EXPECT_EQ(designer::Last_Colour, 2);

    // Enabled beforehand, so that switching it off during the replacement and on again after Esc
    // are both visible.
    window.Button_Undo->setEnabled(true);
    QTimer::singleShot(0, [&window] {
        auto* dialog = qobject_cast<AddCol*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->Replace_Mode());
        // Slot 2 is still selected from the first part and holds green 50. The first card entry
        // replaces it with green 20 at once, and Esc brings the 50 back.
        double_click_swatch(*dialog, 0);
        EXPECT_EQ(window.Pantalla->Lee_PAL_G(2), 20);
        EXPECT_FALSE(window.Button_Undo->isEnabled());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    designer::Open_AddCol(window, true);
    EXPECT_EQ(window.Paletero->Pal_Codigo(2), QStringLiteral("321"));
    EXPECT_EQ(window.Pantalla->Lee_PAL_G(2), 50);
    EXPECT_TRUE(window.Button_Undo->isEnabled());
    EXPECT_EQ(designer::Current_Colour, 2);
}

} // namespace
