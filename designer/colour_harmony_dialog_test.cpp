/*
 * Drives the colour-harmony dialog through real widgets, with card files written to a test folder,
 * and checks the proposals, the wheel and the palette afterwards. CromaticTest sets up the global
 * program state and the palette; a test then writes its cards, calls open(), picks a card with
 * choose() and clicks. Cards must be written before open(), because the dialog lists them while it
 * is being built. A last test reaches the dialog from the main window and follows the colours into
 * the grid.
 */
#include "designer/colour_harmony_dialog.h"

#include "common/entrada.h"
#include "common/idioma.h"
#include "common/language_editor_shortcut.h"
#include "designer/main_window_test_support.h"
#include "formats/card_file.h"
#include "palette/palette_control.h"
#include "platform/surface.h"
#include "platform/testing/shown_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace designer;

namespace {

// A short form of a card colour; write_card makes the name from the code, so code A30 is named
// "Name A30".
struct Colour {
    int r, g, b;
    QString code;
};

// Colours that are exactly the base hues of the wheel at the triad's start, 30, 50 and 10, after
// one that is none of them.
const std::vector<Colour> Triad_Card = {{10, 10, 10, QStringLiteral("310")},
                                        {255, 140, 39, QStringLiteral("A30")},
                                        {149, 40, 95, QStringLiteral("A50")},
                                        {0, 171, 80, QStringLiteral("A10")}};

class CromaticTest : public ::testing::Test {
protected:
    // The order of the members counts: they are destroyed from the last to the first, so the
    // dialog goes before the palette control it refers to, and the test folder goes last.
    platform::testing::Test_Environment env;
    palette::Palette_Control paletero;
    std::unique_ptr<Cromatic> dialog;
    common::Idioma idioma;

    CromaticTest() {
        common::set_program_name(common::Program_Designer);
        env.install_languages();
        // The program state and the palette table are shared by the whole process, so they are
        // cleared both before and after a test to keep one from leaking into the next.
        reset_program_state();
        Program_Folder = env.folder();
        palette::palette_table().clear_all();
        // The folder is created even for tests that write no card, so the dialog finds it there
        // but empty.
        QDir().mkpath(env.path(QStringLiteral("paletas")));
        idioma.Inicia(255);
    }
    ~CromaticTest() override {
        // The dialog is closed down while the palette it works on is still as the test left it;
        // the shared table is cleared after that.
        dialog.reset();
        palette::palette_table().clear_all();
        reset_program_state();
    }

    // The records keep the order given, and the dialog counts them from 1: the second colour in
    // the list is proposed as entry 2.
    void write_card(const QString& file_name, const std::vector<Colour>& colours) {
        std::vector<cards::Card_Record> records;
        for (const Colour& c : colours)
            records.push_back({static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                               static_cast<std::uint8_t>(c.b), c.code,
                               QStringLiteral("Name ") + c.code});
        platform::testing::write_file(
            env.path(QStringLiteral("paletas/") + file_name),
            formats::write_card_colours(QByteArray(), records, formats::new_card_header()));
    }

    Cromatic& open() {
        // A second call replaces the first dialog and destroys it, so a reference from an earlier
        // open() must not be used afterwards.
        dialog = std::make_unique<Cromatic>(paletero);
        platform::testing::show_active(*dialog);
        return *dialog;
    }

    void choose(const QString& line) {
        QListWidget* list = dialog->List1;
        // The match is exact so that "Madeira" does not also find "Madeira Lana". A failed check
        // here ends this helper but not the test that called it.
        const QList<QListWidgetItem*> items = list->findItems(line, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        // The click goes to the viewport because that is the widget which receives the mouse in a
        // Qt item view, and the item's rectangle is in its coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items[0]).center());
    }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // What the swatch shows in its middle.
    static QColor face(QWidget* swatch) {
        const QImage picture = swatch->grab().toImage();
        // The middle of the swatch lies clear of the raised edge, so the pixel there is the back
        // colour itself.
        return picture.pixelColor(picture.width() / 2, picture.height() / 2);
    }
    // What the wheel shows at the dot of position k.
    QColor wheel_dot(int k) const {
        // The pixel is read at the centre of the dot from the surface as rendered, so the test
        // sees what was drawn and not just what wheel_ holds.
        const QPointF c = hue_wheel::Dot(k).centre;
        return dialog->Picture1->rendered().pixelColor(static_cast<int>(std::lround(c.x())),
                                                       static_cast<int>(c.y()));
    }
    int add(int r, int g, int b, const QString& code) {
        // The code doubles as the name, and the brand is the same for all of these colours,
        // because the tests tell them apart by code.
        return paletero.Añade_Color(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                    static_cast<std::uint8_t>(b), code, code, QStringLiteral("X"));
    }
    void fill_palette() {
        // The codes F1, F2 and so on differ from one another, so each call takes a new slot and is
        // not answered as a code already held.
        for (int k = 1; k <= palette::Last_Colour_Slot; ++k)
            add(k, k, k, QStringLiteral("F") + QString::number(k));
    }
};

// Checks the state before any card is chosen: the figure is in place, but the controls are locked
// and nothing is proposed.
TEST_F(CromaticTest, OpensWithOnlyTheCardListAliveAndTheTriadAtThirty) {
    write_card(QStringLiteral("Madeira.cck"), Triad_Card);
    write_card(QStringLiteral("anchor.cck"), Triad_Card);
    write_card(QStringLiteral("Madeira Lana.cck"), Triad_Card);
    Cromatic& d = open();

    // Sorted by the name without regard to case (not by the file name, where "Madeira Lana.cck"
    // comes first), named as the files are.
    ASSERT_EQ(d.List1->count(), 3);
    EXPECT_EQ(d.List1->item(0)->text(), QStringLiteral("anchor"));
    EXPECT_EQ(d.List1->item(1)->text(), QStringLiteral("Madeira"));
    EXPECT_EQ(d.List1->item(2)->text(), QStringLiteral("Madeira Lana"));
    // The active window gave the list the focus and a current entry, which chooses no card.
    EXPECT_TRUE(d.List1->hasFocus());
    EXPECT_TRUE(d.List1->selectedItems().isEmpty());
    EXPECT_TRUE(d.List1->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{
             d.HS, d.VS, d.Command4, d.Triada[0], d.Triada[1], d.Triada[2], d.Entrada1, d.Check1,
             d.Command1, d.Command2, d.Command3, d.Aceptar})
        EXPECT_FALSE(w->isEnabled());
    // These are the starting values set before the handlers were connected; with no card loaded
    // the proposals stay 0 and the swatches keep their first colours.
    EXPECT_EQ(d.HS->value(), 30);
    EXPECT_EQ(d.VS->value(), 0);
    EXPECT_EQ(d.Entrada1->Value(), 5);
    EXPECT_EQ(d.Harmony_Card_Count(), 0);
    EXPECT_EQ(d.Proposal_I() + d.Proposal_II() + d.Proposal_III(), 0);
    EXPECT_EQ(face(d.Command1), QColor(128, 128, 255));
    EXPECT_EQ(face(d.Command2), QColor(255, 0, 0));
    EXPECT_EQ(face(d.Command3), QColor(64, 64, 64));

    // Marker I at the top (position 30), II and III a third of a turn either side.
    EXPECT_EQ(d.Label[0]->pos(), QPoint(125, 25));
    EXPECT_EQ(d.Label[1]->pos(), QPoint(38, 175));
    EXPECT_EQ(d.Label[2]->pos(), QPoint(212, 175));
    // The wheel: every dot in its base hue.
    for (int k : {0, 20, 30, 40, 55})
        EXPECT_EQ(wheel_dot(k), QColor(d.Wheel_Colours()[static_cast<std::size_t>(k)].R,
                                       d.Wheel_Colours()[static_cast<std::size_t>(k)].G,
                                       d.Wheel_Colours()[static_cast<std::size_t>(k)].B))
            << k;

    // The window title must be the very text the language file holds under the number used in the
    // dialog.
    EXPECT_EQ(d.windowTitle(), idioma.Lee(315));
    EXPECT_FALSE(d.windowTitle().startsWith(QStringLiteral("##")));
    EXPECT_EQ(d.Aceptar->toolTip(), idioma.Lee(326));
    EXPECT_FALSE(d.Picture1->toolTip().startsWith(QStringLiteral("##")));

    // Ctrl+Alt+L starts the language editor and the window stays; Esc closes it.
    QTest::keyClick(d.List1, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path,
              env.folder() + QString::fromLatin1(common::Language_Editor_Program));
    EXPECT_TRUE(d.isVisible());
    // Closing with Esc has to give Rejected, which tells it apart from Aceptar.
    QTest::keyClick(d.List1, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// With an empty list no card can be chosen, so the controls stay locked while closing still works.
TEST_F(CromaticTest, WithoutCardsNothingButClosingIsPossible) {
    Cromatic& d = open();
    EXPECT_EQ(d.List1->count(), 0);
    EXPECT_FALSE(d.Aceptar->isEnabled());
    d.close();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(CromaticTest, ChoosingACardProposesItsNearestColoursOnTheSwatches) {
    write_card(QStringLiteral("Dmc.cck"), Triad_Card);
    Cromatic& d = open();
    choose(QStringLiteral("Dmc"));

    EXPECT_EQ(d.Harmony_Card_Count(), 4);
    // The first colour of the card is a decoy near black, so proposals 2, 3 and 4 show that the
    // match goes by colour and that entries count from 1.
    EXPECT_EQ(d.Proposal_I(), 2);
    EXPECT_EQ(d.Proposal_II(), 3);
    EXPECT_EQ(d.Proposal_III(), 4);
    EXPECT_EQ(face(d.Command1), QColor(255, 140, 39));
    EXPECT_EQ(face(d.Command2), QColor(149, 40, 95));
    EXPECT_EQ(face(d.Command3), QColor(0, 171, 80));
    // The tooltip has the swatch's own text on its first line and then the code, the name and the
    // card, which gives "A30 Name A30 Dmc" below it.
    EXPECT_EQ(d.Command1->toolTip(), idioma.Lee(317) + QStringLiteral("\nA30 Name A30 Dmc"));
    EXPECT_EQ(d.Command3->toolTip(), idioma.Lee(319) + QStringLiteral("\nA10 Name A10 Dmc"));
    for (QWidget* w : std::initializer_list<QWidget*>{
             d.HS, d.VS, d.Command4, d.Triada[0], d.Triada[1], d.Triada[2], d.Entrada1, d.Check1,
             d.Command1, d.Command2, d.Command3, d.Aceptar})
        EXPECT_TRUE(w->isEnabled());

    // Turning the wheel moves the markers and the proposals: at 10 the triad is 10, 30, 50.
    d.HS->setValue(10);
    EXPECT_EQ(d.Proposal_I(), 4);
    EXPECT_EQ(d.Proposal_II(), 2);
    EXPECT_EQ(d.Proposal_III(), 3);
    EXPECT_EQ(d.Label[0]->pos(), QPoint(212, 175));
}

TEST_F(CromaticTest, AcceptAddsThirdSecondFirstWithTheirMarksAndPicksTheFirst) {
    write_card(QStringLiteral("Dmc.cck"), Triad_Card);
    // This colour takes slot 1, so the three new ones are expected from slot 2 on.
    add(1, 2, 3, QStringLiteral("OLD"));
    // The flag is set to show that adding colours through the dialog does not turn a saved design
    // into a changed one.
    Design_Saved = true;
    Cromatic& d = open();
    choose(QStringLiteral("Dmc"));
    click(d.Aceptar);

    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(paletero.Pal_Codigo(2), QStringLiteral("A10")); // III first
    EXPECT_EQ(paletero.Pal_Codigo(3), QStringLiteral("A50"));
    EXPECT_EQ(paletero.Pal_Codigo(4), QStringLiteral("A30"));
    EXPECT_EQ(paletero.Pal_Nombre(4), QStringLiteral("Name A30"));
    EXPECT_EQ(paletero.Pal_Marca(4), QStringLiteral("Dmc"));
    EXPECT_EQ(paletero.Pal_Rojo(4), 255);
    EXPECT_EQ(paletero.Lee_Marca(2), Cromatic::Mark_III);
    EXPECT_EQ(paletero.Lee_Marca(3), Cromatic::Mark_II);
    EXPECT_EQ(paletero.Lee_Marca(4), Cromatic::Mark_I);
    EXPECT_EQ(Picked_Colour, 4);
    // The tool offers its colour as the picked one but leaves the colour in use alone.
    EXPECT_EQ(Current_Colour, 0);
    EXPECT_TRUE(Design_Saved);
}

TEST_F(CromaticTest, AFanOfSpreadZeroOffersOneColourThriceAndMarksItsSlotLastWithMarkOne) {
    write_card(QStringLiteral("Dmc.cck"), Triad_Card);
    Cromatic& d = open();
    choose(QStringLiteral("Dmc"));
    click(d.Triada[2]);
    EXPECT_EQ(d.Harmony_Scheme(), 2);
    // Five steps down take the spread from its starting value of 5 to 0, and then the three
    // positions of the fan are the same.
    for (int i = 0; i < 5; ++i) click(d.Entrada1->down_arrow());
    EXPECT_EQ(d.Entrada1->Value(), 0);
    EXPECT_EQ(d.Proposal_I(), 2);
    EXPECT_EQ(d.Proposal_II(), 2);
    EXPECT_EQ(d.Proposal_III(), 2);
    // The three spokes coincide.
    const platform::Hoja::Overlay& one = d.Picture1->overlay(d.Line[0]);
    const platform::Hoja::Overlay& three = d.Picture1->overlay(d.Line[2]);
    EXPECT_EQ(one.from, three.to);

    click(d.Aceptar);
    EXPECT_TRUE(paletero.table().in_use(1));
    EXPECT_FALSE(paletero.table().in_use(2));
    EXPECT_EQ(paletero.Lee_Marca(1), Cromatic::Mark_I);
    EXPECT_EQ(Picked_Colour, 1);
}

TEST_F(CromaticTest, TheComplementaryPairHidesMarkerTwoAndGreysItsSwatchUntilACardIsChosen) {
    write_card(QStringLiteral("Dmc.cck"), Triad_Card);
    Cromatic& d = open();
    choose(QStringLiteral("Dmc"));
    // The position is noted before the change so that the test can show later that the hidden
    // marker does not move, even when the bar does.
    const QPoint label_two = d.Label[1]->pos();
    click(d.Triada[1]);

    EXPECT_EQ(d.Harmony_Scheme(), 1);
    EXPECT_FALSE(d.Label[1]->isVisible());
    EXPECT_TRUE(d.Label[2]->isVisible());
    // The pair is a single line between the two opposite positions, so the first overlay alone
    // remains visible.
    EXPECT_TRUE(d.Picture1->overlay(d.Line[0]).visible);
    EXPECT_FALSE(d.Picture1->overlay(d.Line[1]).visible);
    EXPECT_FALSE(d.Picture1->overlay(d.Line[2]).visible);
    EXPECT_FALSE(d.Command2->isEnabled());
    EXPECT_EQ(face(d.Command2), QColor(128, 128, 128));
    EXPECT_EQ(d.Proposal_II(), 0);
    // Position 30 and its opposite 0; marker II stays where it was.
    EXPECT_EQ(d.Label[2]->pos(), QPoint(125, 225));
    d.HS->setValue(45);
    EXPECT_EQ(d.Label[1]->pos(), label_two);

    // Choosing a card gives the grey swatch back its button, but it has nothing to add.
    d.List1->setCurrentRow(-1);
    choose(QStringLiteral("Dmc"));
    EXPECT_TRUE(d.Command2->isEnabled());
    // The button is enabled again, but its proposal is still 0 under the pair, so the click must
    // leave the palette as it was.
    click(d.Command2);
    EXPECT_EQ(paletero.BUSCA_FLASH(), 0);
    click(d.Aceptar);
    int used = 0;
    for (int k = 1; k <= palette::Last_Colour_Slot; ++k) used += paletero.table().in_use(k);
    EXPECT_EQ(used, 2);
}

TEST_F(CromaticTest, SwatchesMarkAColourAlreadyPresentAndLeaveAFullPaletteAlone) {
    write_card(QStringLiteral("Dmc.cck"), Triad_Card);
    add(9, 9, 9, QStringLiteral("K1"));
    add(255, 140, 39, QStringLiteral("A30"));
    Cromatic& d = open();
    choose(QStringLiteral("Dmc"));

    click(d.Command1);
    EXPECT_FALSE(paletero.table().in_use(3));
    EXPECT_EQ(paletero.Lee_Marca(2), Cromatic::Mark_I);
    EXPECT_EQ(Picked_Colour, 2);
    click(d.Command3);
    EXPECT_EQ(paletero.Pal_Codigo(3), QStringLiteral("A10"));
    EXPECT_EQ(paletero.Lee_Marca(3), Cromatic::Mark_III);
    EXPECT_EQ(Picked_Colour, 2);
    // Esc after the swatches: what they added stays.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(paletero.Pal_Codigo(3), QStringLiteral("A10"));

    palette::palette_table().clear_all();
    // Every slot now holds another code, so the card's colours can neither be added nor found.
    fill_palette();
    // A value that neither swatch could produce shows that a refused colour leaves the picked one
    // alone.
    Picked_Colour = 7;
    Cromatic& again = open();
    choose(QStringLiteral("Dmc"));
    click(again.Command1);
    click(again.Command2);
    EXPECT_EQ(Picked_Colour, 7);
    EXPECT_EQ(paletero.Pal_Codigo(1), QStringLiteral("F1"));
    EXPECT_EQ(paletero.Lee_Marca(1), 0);
}

TEST_F(CromaticTest, ToneAndGreyWheelRecolourTheWheelAndTheProposals) {
    // Near-white, the base hue and a darkened one of position 30.
    write_card(QStringLiteral("Dmc.cck"), {{250, 250, 250, QStringLiteral("W")},
                                           {255, 140, 39, QStringLiteral("A30")},
                                           {155, 40, 0, QStringLiteral("D30")},
                                           {171, 171, 171, QStringLiteral("G")}});
    Cromatic& d = open();
    choose(QStringLiteral("Dmc"));
    EXPECT_EQ(d.Proposal_I(), 2);

    d.VS->setValue(-10);
    // The tone is absolute: going from -10 straight to 10 below gives the same wheel as setting 10
    // at the start.
    EXPECT_EQ(d.Wheel_Colours(), hue_wheel::Shift_Wheel_Tone(-10));
    EXPECT_EQ(wheel_dot(0), QColor(250, 255, 255));
    EXPECT_EQ(d.Proposal_I(), 1);
    d.VS->setValue(10);
    EXPECT_EQ(d.Proposal_I(), 3);
    EXPECT_EQ(wheel_dot(0), QColor(0, 0, 43));

    // Reset: tone 0 and position 30.
    d.HS->setValue(12);
    click(d.Command4);
    EXPECT_EQ(d.VS->value(), 0);
    EXPECT_EQ(d.HS->value(), 30);
    EXPECT_EQ(d.Wheel_Colours(), hue_wheel::Load_Hue_Wheel());
    EXPECT_EQ(d.Proposal_I(), 2);

    // The grey wheel: tone back to 0 and locked; position 20 is grey 171.
    d.VS->setValue(4);
    click(d.Check1);
    EXPECT_TRUE(d.Check1->isChecked());
    EXPECT_EQ(d.VS->value(), 0);
    EXPECT_FALSE(d.VS->isEnabled());
    EXPECT_EQ(d.Wheel_Colours(), hue_wheel::Load_Grey_Wheel());
    EXPECT_EQ(wheel_dot(29), QColor(247, 247, 247));
    // Grey 171 is entry 4 of the card exactly, so the proposal follows the grey wheel and not the
    // hue it replaced.
    d.HS->setValue(20);
    EXPECT_EQ(d.Proposal_I(), 4);

    // Choosing a card turns the grey wheel off and frees the tone at 0.
    d.List1->setCurrentRow(-1);
    choose(QStringLiteral("Dmc"));
    EXPECT_FALSE(d.Check1->isChecked());
    EXPECT_TRUE(d.VS->isEnabled());
    EXPECT_EQ(d.VS->value(), 0);
    EXPECT_EQ(d.Wheel_Colours(), hue_wheel::Load_Hue_Wheel());
}

TEST_F(CromaticTest, ACardWithoutColoursKeepsTheLastProposalsButAddsNothing) {
    write_card(QStringLiteral("Dmc.cck"), Triad_Card);
    write_card(QStringLiteral("Empty.cck"), {});
    Cromatic& d = open();
    choose(QStringLiteral("Dmc"));
    const QString tip = d.Command1->toolTip();
    // The second card is read, but matching finds nothing, so the numbers, the face and the
    // tooltip of the first card stay on show.
    choose(QStringLiteral("Empty"));

    EXPECT_EQ(d.Harmony_Card_Count(), 0);
    EXPECT_EQ(d.Proposal_I(), 2);
    EXPECT_EQ(face(d.Command1), QColor(255, 140, 39));
    EXPECT_EQ(d.Command1->toolTip(), tip);
    // The proposal numbers are not 0, so the dialog does try to add them; with no such entries in
    // the empty card the palette stays empty and no colour is picked.
    click(d.Aceptar);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(paletero.BUSCA_FLASH(), 0);
    EXPECT_EQ(Picked_Colour, 0);
}

TEST_F(CromaticTest, OnlyTheFirstThousandColoursOfACardAreMatched) {
    std::vector<Colour> colours;
    for (int i = 0; i < 1000; ++i) colours.push_back({0, 0, 0, QStringLiteral("C%1").arg(i)});
    // The exact match for position 30 is put in place 1001, just past the limit. The thousand
    // blacks before it are equally far from the target, and the first of them is the one proposed.
    colours.push_back({255, 140, 39, QStringLiteral("LATE")});
    write_card(QStringLiteral("Big.cck"), colours);
    Cromatic& d = open();
    choose(QStringLiteral("Big"));
    EXPECT_EQ(d.Harmony_Card_Count(), 1000);
    EXPECT_EQ(d.Proposal_I(), 1);
}

// ---- From the main window.

class CromaticWindowTest : public window_testing::Window_Test {};

TEST_F(CromaticWindowTest, Command5AddsTheColoursAndTheGridTakesThemWithoutMarks) {
    // The main window is open already, but the dialog reads the card names when it is built, so a
    // card written now is still listed.
    platform::testing::write_file(
        env.path(QStringLiteral("paletas/Dmc.cck")),
        formats::write_card_colours(QByteArray(),
                                    std::vector<cards::Card_Record>{
                                        {255, 140, 39, QStringLiteral("A30"), QStringLiteral("O")},
                                        {149, 40, 95, QStringLiteral("A50"), QStringLiteral("V")},
                                        {0, 171, 80, QStringLiteral("A10"), QStringLiteral("G")}},
                                    formats::new_card_header()));
    ASSERT_TRUE(w->Command5->isEnabled());
    bool seen = false;
    // The callback has to be set up before the click, because Command5 runs the dialog modally and
    // the click returns only once the dialog has closed. If another window came up, seen would
    // stay false and the test would fail.
    when_modal([&seen](QWidget* modal) {
        auto* d = qobject_cast<Cromatic*>(modal);
        ASSERT_NE(d, nullptr);
        seen = true;
        d->List1->setCurrentRow(0);
        // A disabled button ignores click(), so this works only because choosing the row above has
        // enabled Aceptar.
        d->Aceptar->click();
    });
    w->Menu_Lateral[1]->click();
    QTest::mouseClick(w->Command5, Qt::LeftButton);

    EXPECT_TRUE(seen);
    // The busy pointer must be gone again once the palettes have been synchronised.
    EXPECT_FALSE(platform::event_loop::is_busy());
    // After the two colours of the settings record: III, II, I.
    EXPECT_EQ(w->Paletero->Pal_Codigo(5), QStringLiteral("A30"));
    EXPECT_EQ(Picked_Colour, 5);
    // The marks set by the dialog last until the main window synchronises its palettes, which
    // takes them off slots 3, 4 and 5.
    for (int slot : {3, 4, 5}) EXPECT_EQ(w->Paletero->Lee_Marca(slot), 0) << slot;
    EXPECT_EQ(w->Pantalla->model().colours().packed(5), 255u + 256u * 140 + 65536u * 39);
    // Key S makes the picked colour current.
    key(Qt::Key_S);
    EXPECT_EQ(Current_Colour, 5);
}

} // namespace
