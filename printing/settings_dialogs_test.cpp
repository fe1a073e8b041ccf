// The key-page and chart-page settings, the grid-line and square-style dialogs, the symbol-set
// editor and the fabric choice.

#include "common/entrada.h"
#include "common/fabric_list.h"
#include "common/tejidos.h"
#include "platform/testing/shown_window.h"
#include "printing/chart_page_settings.h"
#include "printing/fabric_dialog.h"
#include "printing/grid_line_dialog.h"
#include "printing/key_page_settings.h"
#include "printing/square_style_dialog.h"
#include "printing/studio_test_support.h"
#include "printing/symbol_set_editor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

using printing::testing::Studio_Test;
namespace settings = printing::settings;

namespace {

class SettingsDialogsTest : public Studio_Test {
protected:
    // The default of both printer settings is an empty text, so a printer name is stored before
    // any dialog is built.
    SettingsDialogsTest() {
        settings::save(settings::Printer_Pags_Simb, QStringLiteral("Impresora"));
        settings::save(settings::Printer_Pags_Cuadros, QStringLiteral("Impresora"));
    }
    // The design of the chart-page tests: its size and a white thumbnail.
    void design(int width, int height) {
        // Changes the open design that the tests pass to P2, so it is called before that dialog is
        // built. The casts match the header's 16-bit sizes.
        printing::open_design().Current_Header.Width = static_cast<std::int16_t>(width);
        printing::open_design().Current_Header.Height = static_cast<std::int16_t>(height);
        QImage white(300, 300, QImage::Format_RGB32);
        white.fill(Qt::white);
        printing::open_design().Picture_CVD = white;
    }
    // Types into an entry and leaves it with Tab, which commits the number.
    static void commit(common::Entrada* entry, const QString& typed) {
        QWidget* window = entry->window();
        window->activateWindow();
        // Key events need an active window with the focus in the box. A failed assertion here
        // returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        entry->box()->setFocus(Qt::MouseFocusReason);
        // Selecting the old number first makes the typed one replace it instead of being added to
        // it.
        entry->box()->selectAll();
        QTest::keyClicks(entry->box(), typed);
        QTest::keyClick(entry->box(), Qt::Key_Tab);
    }
};

} // namespace

TEST_F(SettingsDialogsTest, KeyPageSettingsOpenOnTheDefaultsAndSaveEveryChangeAtOnce) {
    printing::P1 d;
    platform::testing::show_active(d);
    EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("Impresora"));
    EXPECT_FALSE(d.Hoja->isChecked());
    EXPECT_TRUE(d.Option10[0]->isChecked());
    EXPECT_EQ(d.footer_shown(), 0);
    EXPECT_TRUE(d.Esquinas[0]->isChecked());
    EXPECT_EQ(d.corners_shown(), 0);
    EXPECT_EQ(d.Text1->text(), QStringLiteral("/"));
    EXPECT_EQ(d.Entrada1->Value(), 1);
    EXPECT_EQ(settings::text(settings::Orient_Pags_Simb), QStringLiteral("1"));
    EXPECT_FALSE(d.windowTitle().contains(QStringLiteral("##")));
    // The tooltip ends with the default and the range of Num_Pags_Simb: 1, then 1/10.
    EXPECT_TRUE(d.Entrada1->box()->toolTip().endsWith(QStringLiteral(" (1 1/10)")));

    // H toggles the orientation wherever the focus is, even in the separator box.
    d.Text1->setFocus();
    QTest::keyClick(d.Text1, Qt::Key_H);
    EXPECT_EQ(settings::text(settings::Orient_Pags_Simb), QStringLiteral("2"));
    // The second press, with Shift, turns 2 back into 1. The separator box still holds its slash
    // afterwards, so the key was used as a command and not typed.
    QTest::keyClick(d.Text1, Qt::Key_H, Qt::ShiftModifier);
    EXPECT_EQ(settings::text(settings::Orient_Pags_Simb), QStringLiteral("1"));
    EXPECT_EQ(d.Text1->text(), QStringLiteral("/"));

    d.Text1->clear();
    // The default is a slash, but it stands in only for a missing key. A cleared box is stored as
    // an empty text and has to read back as one.
    EXPECT_EQ(settings::text(settings::Separador), QString()) << "empty stays empty";
    // The blanks at both ends are left out of what is saved, so the stored separator is the bare
    // word.
    QTest::keyClicks(d.Text1, QStringLiteral(" de  "));
    EXPECT_EQ(settings::text(settings::Separador), QStringLiteral("de"));

    d.Esquinas[3]->click();
    EXPECT_EQ(d.corners_shown(), 3);
    EXPECT_EQ(settings::text(settings::Esquinas), QStringLiteral("3"));
    d.Option10[2]->click();
    EXPECT_EQ(settings::text(settings::Tipo_Pie), QStringLiteral("2"));

    // 12 lies above the range 1 to 10, so leaving the box brings it to 10, and that corrected
    // number is the one saved.
    commit(d.Entrada1, QStringLiteral("12"));
    EXPECT_EQ(d.Entrada1->Value(), 10);
    EXPECT_EQ(settings::text(settings::Num_Pags_Simb), QStringLiteral("10"));

    // The font: cancelled writes nothing, chosen is saved by its name.
    QTest::keyClick(&d, Qt::Key_F);
    EXPECT_EQ(env.dialogs.font_count, 1);
    EXPECT_EQ(settings::text(settings::Font_Pags), QStringLiteral("Arial"));
    // No font was queued for the F key above, which counted as a cancelled dialog. This queued
    // choice answers the next one, opened by the button.
    env.dialogs.fonts.push_back(
        platform::Font_Choice{QFont(QStringLiteral("Liberation Serif")), Qt::black});
    d.Command1->click();
    EXPECT_EQ(settings::text(settings::Font_Pags), QStringLiteral("Liberation Serif"));

    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(SettingsDialogsTest, APrinterNoLongerInstalledLeavesTheListWithoutASelection) {
    settings::save(settings::Printer_Pags_Simb, QStringLiteral("Vieja"));
    printing::P1 d;
    // The stored name matches no entry, so nothing is selected, and merely opening the dialog must
    // not overwrite the setting with another printer.
    EXPECT_EQ(d.Combo1->currentIndex(), -1);
    EXPECT_EQ(settings::text(settings::Printer_Pags_Simb), QStringLiteral("Vieja"));
}

TEST(ChartSplitPreview, BoxesFollowThePaperAndAreNumberedAfterTheKeyPages) {
    QImage thumbnail(300, 300, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    // Two columns by two rows after 3 key pages: the square design fills 332 pixels, so a box is
    // 166 wide, and 166 x 10000 / 7000 gives a height of 237. The last page is 3 + 4 = 7.
    const printing::Split_Preview s =
        printing::draw_split(thumbnail, 100, 100, 2, 2, 7000, 10000, 3);
    EXPECT_DOUBLE_EQ(s.Box_Width, 166);
    EXPECT_EQ(s.Box_Height, 237);
    EXPECT_EQ(s.last_page, 7);
    EXPECT_TRUE(s.acceptable());
    EXPECT_EQ(s.picture.pixel(1, 166), qRgb(255, 0, 0)) << "the boxes' red outline";

    // The longer side fills the 332 pixels and the other keeps the proportion: 200 by 100 cells
    // become 332 by 166. Centred, the picture leaves (332 - 166) / 2 = 83 pixels above it, the row
    // searched below.
    const printing::Split_Preview wide =
        printing::draw_split(thumbnail, 200, 100, 1, 1, 7000, 10000, 1);
    EXPECT_DOUBLE_EQ(wide.Thumb_Width, 332);
    EXPECT_DOUBLE_EQ(wide.Thumb_Height, 166);
    // The outline is dotted, so no single pixel can be relied on; the blue ones are counted along
    // a stretch of 130.
    int outline = 0;
    for (int x = 100; x < 230; ++x)
        if (wide.picture.pixel(x, 83) == qRgb(0, 0, 192)) ++outline;
    EXPECT_GT(outline, 20) << "the dotted outline at y = 83";
    // One key page and 10 x 10 chart pages make 101, one more than a print may hold.
    EXPECT_FALSE(printing::draw_split(thumbnail, 100, 100, 10, 10, 7000, 10000, 1).acceptable());
}

TEST_F(SettingsDialogsTest, ChartSettingsAcceptAPrintOfAtMostAHundredPages) {
    design(100, 100);
    settings::save(settings::Num_Pags_Simb, QStringLiteral("10"));
    settings::save(settings::Pags_Cuadros, QStringLiteral("10"));
    printing::P2 d(printing::open_design());
    platform::testing::show_active(d);
    // Portrait A4: 10 columns need 8 rows, pages 11 to 90.
    EXPECT_EQ(d.split().rows, 8);
    EXPECT_EQ(d.split().last_page, 90);
    EXPECT_TRUE(d.Aceptar->isEnabled());
    EXPECT_EQ(d.Paper_Width, 11906 - 2);
    // Landscape: 15 rows, 160 pages: not acceptable.
    QTest::keyClick(&d, Qt::Key_H);
    EXPECT_EQ(settings::text(settings::Orient_Pags_Cuadros), QStringLiteral("2"));
    EXPECT_EQ(printer->orientation(), platform::printing::Landscape);
    // On its side the sheet takes only about 7 cells down for 10 across, so the rows grow to 15
    // and the last page to 10 + 150 = 160.
    EXPECT_EQ(d.split().rows, 15);
    EXPECT_FALSE(d.Aceptar->isEnabled());
    // Fewer columns make it acceptable again, and are saved at once.
    for (int i = 0; i < 7; ++i) d.Entradas->down_arrow()->click();
    EXPECT_EQ(settings::text(settings::Pags_Cuadros), QStringLiteral("3"));
    // Three columns of about 33 cells take some 23.6 cells down, which makes 5 rows: 10 + 15 = 25
    // pages in all.
    EXPECT_EQ(d.split().last_page, 10 + 3 * 5);
    EXPECT_TRUE(d.Aceptar->isEnabled());
    QTest::keyClick(&d, Qt::Key_Escape);
    // Leaving with Escape does not bring the old column count back: this dialog saves each change
    // as it is made, unlike the grid-line and square-style dialogs.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(settings::text(settings::Pags_Cuadros), QStringLiteral("3"));
}

TEST_F(SettingsDialogsTest, ChartSettingsOpenTheirThreeDialogsByKey) {
    design(50, 50);
    printing::P2 d(printing::open_design());
    platform::testing::show_active(d);
    bool lines = false, squares = false, symbols = false;
    // The handler is set up before the key is sent, as it is what rejects the child dialog once
    // that is shown. Its flag records that the expected type of dialog came up.
    when_shown<printing::lineas>([&](printing::lineas& l) {
        lines = true;
        l.reject();
    });
    QTest::keyClick(&d, Qt::Key_R);
    when_shown<printing::Color>([&](printing::Color& c) {
        squares = true;
        c.reject();
    });
    QTest::keyClick(&d, Qt::Key_C, Qt::ShiftModifier);
    when_shown<printing::CHR25>([&](printing::CHR25& c) {
        symbols = true;
        c.reject();
    });
    QTest::keyClick(&d, Qt::Key_S);
    // All three flags are needed: a key that opened nothing would leave its own one false.
    EXPECT_TRUE(lines && squares && symbols);
    d.Aceptar->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.split_picture().size(), QSize(332, 332));
}

TEST(LineSample, WidthsFollowTheSettings) {
    // These values fit a tenth of the setting with halves going to the even neighbour, but never
    // below 1: 14 gives 1, 15 gives 2, and 25 gives 2 again.
    EXPECT_EQ(printing::sample_fine_width(1), 1);
    EXPECT_EQ(printing::sample_fine_width(14), 1);
    EXPECT_EQ(printing::sample_fine_width(15), 2);
    EXPECT_EQ(printing::sample_fine_width(25), 2);
    // Half of the setting, halves to the even neighbour: 5 gives 2, 23 gives 12, and 25 also gives
    // 12.
    EXPECT_EQ(printing::sample_thick_width(5), 2);
    EXPECT_EQ(printing::sample_thick_width(23), 12);
    EXPECT_EQ(printing::sample_thick_width(25), 12);
    // The third number is the step between thick lines. With 2, the point at height 40 is black
    // and the one at 50 is the grey of a fine line.
    const QImage every_20 = printing::Draw_Line_Sample(1, 4, 2, 2);
    EXPECT_EQ(every_20.pixel(150, 40), qRgb(0, 0, 0));
    EXPECT_EQ(every_20.pixel(150, 50), qRgb(128, 128, 128));
    // A step of 100 leaves the thick line at the edge alone, so the point at height 100 is grey.
    // The edge is tested for darkness, not for pure black.
    const QImage only_0 = printing::Draw_Line_Sample(1, 4, 100, 2);
    EXPECT_LT(qGray(only_0.pixel(150, 0)), 40);
    EXPECT_EQ(only_0.pixel(200, 100), qRgb(128, 128, 128));
}

TEST_F(SettingsDialogsTest, TheGridLineDialogSavesOnlyWhenAccepted) {
    {
        // The block destroys this dialog before the settings are read and a second one is opened.
        printing::lineas d;
        platform::testing::show_active(d);
        EXPECT_EQ(d.Entrada1->Value(), 1);
        EXPECT_EQ(d.Entrada4->Value(), 15);
        EXPECT_TRUE(d.Entrada4->box()->toolTip().endsWith(QStringLiteral(" 15 2/100)")));
        // 30 is brought to 25 in the entry at once, yet the setting must still be 1 after Escape,
        // because only accepting writes.
        commit(d.Entrada1, QStringLiteral("30"));
        EXPECT_EQ(d.Entrada1->Value(), 25);
        QTest::keyClick(&d, Qt::Key_Escape);
    }
    EXPECT_EQ(settings::text(settings::Linea_Fina), QStringLiteral("1"));
    // Dropping a changed number raises no question or warning.
    EXPECT_TRUE(env.dialogs.messages.empty());
    printing::lineas d;
    platform::testing::show_active(d);
    commit(d.Entrada3, QStringLiteral("20"));
    d.Aceptar->click();
    EXPECT_EQ(settings::text(settings::Linea_Paso), QStringLiteral("20"));
    // Accepting after a change to the step leaves the thick width reading as its default of 4.
    EXPECT_EQ(settings::text(settings::Linea_Gruesa), QStringLiteral("4"));
}

TEST_F(SettingsDialogsTest, TheSquareStyleIsChosenByDigitAndSavedWhenAccepted) {
    const QImage colour_only = printing::Draw_Square_Sample(0);
    const QImage symbols_only = printing::Draw_Square_Sample(2);
    EXPECT_NE(symbols_only.pixel(3, 3), qRgb(0, 0, 0));
    // Counts black pixels well inside the sample, passing over columns that are already black at
    // row 3, so that upright black lines are not taken for a symbol.
    int black_inside = 0;
    for (int y = 5; y < 46; ++y)
        for (int x = 5; x < 46; ++x)
            if (colour_only.pixel(x, y) == qRgb(0, 0, 0) &&
                colour_only.pixel(x, 3) != qRgb(0, 0, 0))
                ++black_inside;
    EXPECT_EQ(black_inside, 0) << "colour squares carry no symbol";
    {
        printing::Color d;
        platform::testing::show_active(d);
        EXPECT_EQ(d.chosen_style(), 2);
        // The digits count from 1 and the styles from 0, so key 1 chooses style 0. The dialog
        // opened on 2, the default of Cuadro.
        QTest::keyClick(&d, Qt::Key_1);
        EXPECT_EQ(d.chosen_style(), 0);
        QTest::keyClick(&d, Qt::Key_Escape);
    }
    EXPECT_EQ(settings::text(settings::Cuadro), QStringLiteral("2"));
    printing::Color d;
    platform::testing::show_active(d);
    // Key 3 is style 2, the value already in force, so this accept keeps the setting as it was.
    // Key 2 in the next dialog shows that a different style is written.
    QTest::keyClick(&d, Qt::Key_3);
    d.Aceptar->click();
    EXPECT_EQ(settings::text(settings::Cuadro), QStringLiteral("2"));
    printing::Color again;
    platform::testing::show_active(again);
    QTest::keyClick(&again, Qt::Key_2);
    again.Aceptar->click();
    EXPECT_EQ(settings::text(settings::Cuadro), QStringLiteral("1"));
}

TEST_F(SettingsDialogsTest, TheSymbolEditorResetsAnUnsetTableAndExchangesSymbolsByDrop) {
    printing::open_design().Current_Header.Colour_Count = 3;
    printing::open_design().Current_Header.Colours[2].R = 10;
    printing::CHR25 d;
    platform::testing::show_active(d);
    // No table yet: both sets are reset and written, the letter font is Arial.
    EXPECT_EQ(d.table().Character_Code(1), 'A');
    EXPECT_EQ(d.table().Picture_Number(126), 126);
    // The table read back from the store equals the dialog's own, so the reset was saved on
    // opening and not just kept in memory.
    EXPECT_EQ(printing::Read_Symbol_Table(), d.table());
    EXPECT_EQ(settings::text(settings::Fuente), QStringLiteral("Arial"));
    EXPECT_EQ(d.SSTab1->currentIndex(), 0);

    // Picture 7 dropped on colour 2 (box 1): colour 7 takes colour 2's old picture.
    d.Drop_On_Colour_Box(1, 7);
    EXPECT_EQ(d.table().Picture_Number(2), 7);
    EXPECT_EQ(d.table().Picture_Number(7), 2);
    // Reading the table from the store again shows that the exchange was saved at once, without
    // the dialog being accepted.
    EXPECT_EQ(printing::Read_Symbol_Table().Picture_Number(7), 2);

    // Letters, second half: tile 69 is code 195, which colour 69 holds.
    d.SSTab1->setCurrentIndex(1);
    // Changing the tab is itself a setting: Juego becomes 1 for the letters here and 0 again when
    // the first tab returns.
    EXPECT_EQ(settings::text(settings::Juego), QStringLiteral("1"));
    d.Option1[1]->click();
    EXPECT_EQ(d.letter_code(69), 195);
    EXPECT_EQ(d.table().Character_Code(69), 195);
    // The drop is given a tile number, and the letter set turns tile 69 into code 195. Colour 1
    // takes that code and colour 69, which held it, gets the A in exchange.
    d.Drop_On_Colour_Box(0, 69);
    EXPECT_EQ(d.table().Character_Code(1), 195);
    EXPECT_EQ(d.table().Character_Code(69), 'A');

    // Cancelling the font dialog leaves the letter font.
    d.Command1->click();
    EXPECT_EQ(settings::text(settings::Fuente), QStringLiteral("Arial"));
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Arial"));
    d.SSTab1->setCurrentIndex(0);
    EXPECT_EQ(settings::text(settings::Juego), QStringLiteral("0"));
}

TEST_F(SettingsDialogsTest, TheFabricChoiceChangesTheDesignOnlyWhenAccepted) {
    write_fabric(QStringLiteral("a.tjk"), QStringLiteral("Lino"), 11, 2);
    write_fabric(QStringLiteral("b.tjk"), QStringLiteral(" lino "), 14, 2);
    write_fabric(QStringLiteral("c.tjk"), QStringLiteral("Sin medida"), 11, 0);
    // The stored name differs in case from the first two fabrics, and the second also has blanks
    // around it. Both match, and the later one, index 1, is selected.
    common::store_fabric(QStringLiteral("LINO"));
    formats::Design_Header header;
    header.Width = 100;
    header.Height = 50;
    header.Fabric_Maker = QStringLiteral("Otro");
    common::Tejidos tejidos;
    {
        printing::Telar d(tejidos, header);
        EXPECT_EQ(d.List1->Fabric_Index(), 1) << "the later of two names wins";
        EXPECT_TRUE(d.Aceptar->isEnabled());
        QTest::keyClick(&d, Qt::Key_Escape);
    }
    // Escape has to leave the caller's header untouched, even though a fabric was already selected
    // when the dialog opened.
    EXPECT_TRUE(header.Fabric_Name.isEmpty());
    {
        printing::Telar d(tejidos, header);
        d.List1->Select(0);
        // 100 cells at 11 to every 2 centimetres make 100 x 2 / 11 = 18.1818, shown with two
        // decimals. The header below receives the rounded 18.18, not the full quotient.
        EXPECT_TRUE(d.Label5->text().startsWith(QStringLiteral("18.18 ")));
        d.Aceptar->click();
    }
    EXPECT_EQ(header.Fabric_Name, QStringLiteral("Lino"));
    EXPECT_EQ(header.Fabric_Material, QStringLiteral("Algodón"));
    EXPECT_DOUBLE_EQ(header.Width_Cm, 18.18);
    // The choice fills in the name, the material and the size but leaves the maker that the header
    // already had.
    EXPECT_EQ(header.Fabric_Maker, QStringLiteral("Otro"));
    {
        printing::Telar d(tejidos, header);
        // The third fabric was written with 0 as its last number; accepting it is still possible
        // and gives a width of 0.
        d.List1->Select(2);
        EXPECT_TRUE(d.Label5->text().startsWith(QStringLiteral("0,00 ")));
        d.Aceptar->click();
    }
    EXPECT_EQ(header.Width_Cm, 0);

    platform::files::remove(env.path(QStringLiteral("tejidos/a.tjk")));
    platform::files::remove(env.path(QStringLiteral("tejidos/b.tjk")));
    platform::files::remove(env.path(QStringLiteral("tejidos/c.tjk")));
    // The same Tejidos object is used again, yet the new dialog lists nothing once the files are
    // gone, so the folder is read afresh. With no fabric to choose, accepting is disabled.
    printing::Telar empty(tejidos, header);
    EXPECT_EQ(empty.List1->count(), 0);
    EXPECT_FALSE(empty.Aceptar->isEnabled());
}

TEST_F(SettingsDialogsTest, EveryTextTheWindowsShowIsShipped) {
    design(40, 40);
    auto check = [](QWidget& window) {
        // Adds the window's class name to any failure below, since one lambda checks every dialog.
        SCOPED_TRACE(window.metaObject()->className());
        EXPECT_FALSE(window.windowTitle().isEmpty());
        EXPECT_FALSE(window.windowTitle().contains(QStringLiteral("##")));
        // The search goes through nested children too, so tooltips and labels inside tabs and
        // frames are covered.
        for (QWidget* child : window.findChildren<QWidget*>()) {
            EXPECT_FALSE(child->toolTip().contains(QStringLiteral("##")))
                << child->metaObject()->className();
            if (auto* label = qobject_cast<QLabel*>(child)) {
                EXPECT_FALSE(label->text().contains(QStringLiteral("##")));
            }
        }
    };
    common::Tejidos tejidos;
    formats::Design_Header header;
    // The dialogs are never shown here: their texts must be in place as soon as they are
    // constructed.
    printing::P1 p1;
    check(p1);
    printing::P2 p2(printing::open_design());
    check(p2);
    printing::lineas lines;
    check(lines);
    printing::Color squares;
    check(squares);
    printing::CHR25 symbols;
    check(symbols);
    // Tab titles are neither tooltips nor labels, so the lambda misses them and this one is
    // checked separately.
    EXPECT_FALSE(symbols.SSTab1->tabText(1).contains(QStringLiteral("##")));
    printing::Telar fabric(tejidos, header);
    check(fabric);
}
