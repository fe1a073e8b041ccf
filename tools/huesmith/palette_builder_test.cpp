/*
 * Drives a real Tonalario window with mouse events and direct command calls, then checks its
 * labels, its palette slots and the messages it showed. A test writes its card and palette files
 * first and opens the window after that, because the load lists the cards and reads the command
 * line. Dialogs are answered from queues in `env.dialogs`, so answers and file names are pushed
 * before the click that uses them. The palette lives in a table shared by the whole process, which
 * is why the fixture empties it around each test.
 */
#include "tools/huesmith/palette_builder.h"

#include "card_library/card_store.h"
#include "common/card_swatch_page.h"
#include "common/program_name.h"
#include "formats/palette_file.h"
#include "palette/paletero.h"
#include "palette/palette_table.h"
#include "platform/files.h"
#include "platform/program.h"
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
#include <gtest/gtest.h>
#include <memory>

using huesmith::Tonalario;
using platform::Answer;
using platform::testing::Test_Environment;

namespace {

// Keeps `env` as the first member so that it is destroyed last, after the window that works in its
// folder. `idioma` is separate from the window's own Idioma and only supplies the expected
// wording.
class PaletteBuilderTest : public ::testing::Test {
protected:
    // The program name, Program_Folder and the palette table outlive a single test, so they are
    // set afresh here. The "paletas" folder is made now because files go into it before a window
    // exists.
    PaletteBuilderTest() {
        env.install_languages();
        common::set_program_name(common::Program_Palettes);
        huesmith::Program_Folder = env.folder();
        QDir().mkpath(env.path(QStringLiteral("paletas")));
        palette::palette_table().clear_all();
        idioma.Inicia(255);
    }
    // The window is dropped by hand because members are destroyed only after this body has run;
    // without the reset it would still be alive while the table is cleared and the folder name
    // emptied.
    ~PaletteBuilderTest() override {
        window.reset();
        palette::palette_table().clear_all();
        huesmith::Program_Folder.clear();
    }

    // A card of `count` colours with codes 100, 101, ... and the colour (code % 256, 10, 20).
    void card(const QString& name, int count) const {
        std::vector<cards::Card_Record> colours;
        for (int i = 0; i < count; ++i) {
            cards::Card_Record r;
            // Red equals the code up to 255, that is for the first 156 colours; at i = 156 the
            // code is 256 and red starts again at 0.
            r.R = static_cast<std::uint8_t>((100 + i) % 256);
            r.G = 10;
            r.B = 20;
            r.Codigo = QString::number(100 + i);
            r.Nombre = QStringLiteral("Color %1").arg(i + 1);
            colours.push_back(r);
        }
        // An ASSERT leaves only the function it stands in, so a failed write is reported here and
        // the calling test still goes on.
        ASSERT_EQ(cards::Write_Card(name, cards::Card_Table(colours), false), 0);
    }
    // A palette file holding the codes given, in slots 1 on.
    QString palette_file(const QString& file, const QStringList& codes) const {
        // The records start out empty, so slot 0 and the slots after the last code hold no colour.
        // Red and Caracter take the slot number: for 321 and 816, slot 1 has red 1 and slot 2 has
        // red 2.
        formats::Palette_File records{};
        int slot = 1;
        for (const QString& code : codes) {
            formats::Palette_Record& r = records[static_cast<std::size_t>(slot)];
            r.Codigo = code;
            r.Nombre = QStringLiteral("Hilo ") + code;
            r.Marca = QStringLiteral("DMC");
            r.R = static_cast<std::uint8_t>(slot);
            r.Caracter = static_cast<std::int16_t>(slot);
            ++slot;
        }
        const QString path = env.path(QStringLiteral("paletas/") + file);
        platform::testing::write_file(path, formats::write_palette_file(records));
        return path;
    }

    // The constructor runs the load, so cards, palette files and the command line have to be in
    // place before this call. The new window is built before the assignment destroys an old one; a
    // test that opens twice therefore resets `window` first.
    Tonalario& open_window() {
        window = std::make_unique<Tonalario>();
        platform::testing::show_active(*window);
        return *window;
    }
    Tonalario& w() const { return *window; }
    palette::Paletero& pal() const { return *window->Paletero; }

    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < w().List1->count(); ++i) names.push_back(w().List1->item(i)->text());
        return names;
    }
    // Loads a card the way a user does, by a double click on its row. The name must match exactly
    // one row. visualItemRect gives viewport coordinates, so the events are sent to the viewport
    // and not to the list itself.
    void choose_card(const QString& name) {
        const auto found = w().List1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        const QPoint at = w().List1->visualItemRect(found[0]).center();
        QTest::mouseClick(w().List1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w().List1->viewport(), Qt::LeftButton, {}, at);
    }
    // `i` is the place on the page, counted from 0, while the card's colours count from 1: on the
    // first page swatch 2 is colour 3. The swatch must be visible, since one past the card's end
    // is hidden.
    void double_click_swatch(int i) {
        common::Card_Swatch* swatch = w().Picture1->swatch(i);
        ASSERT_TRUE(swatch->isVisible());
        QTest::mouseDClick(swatch, Qt::LeftButton, {}, swatch->rect().center());
    }
    // Collects the codes in slot order and skips empty slots, so a gap between two colours does
    // not show in the result. Tests that care about the place ask the Paletero for the slot
    // directly.
    QStringList codes() const {
        QStringList used;
        for (int slot = 1; slot <= 126; ++slot)
            if (!pal().Pal_Codigo(slot).isEmpty()) used.push_back(pal().Pal_Codigo(slot));
        return used;
    }
    // isVisible also depends on the parents, so the count is 0 unless the window itself is shown.
    int visible_swatches() const {
        int count = 0;
        for (int i = 0; i < common::Card_Swatch_Page::Swatch_Count; ++i)
            count += w().Picture1->swatch(i)->isVisible() ? 1 : 0;
        return count;
    }
    // The static empty request gives the reference something to refer to when no message was
    // shown; a comparison with a real text then fails instead of reading the back of an empty
    // list.
    const platform::Message_Request& last_message() const {
        static const platform::Message_Request none;
        return env.dialogs.messages.empty() ? none : env.dialogs.messages.back();
    }
    // Expected wording is looked up by number, so the tests do not depend on the words of the
    // language files.
    QString text(int number) const { return idioma.Lee(number); }
    QString joined(int first, int second) const {
        return text(first) + QStringLiteral("\r\n") + text(second);
    }
    void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    Test_Environment env;
    common::Idioma idioma;
    std::unique_ptr<Tonalario> window;
};

} // namespace

TEST_F(PaletteBuilderTest, LoadsWithTheCardsListedAndNoCardShown) {
    card(QStringLiteral("Dmc"), 3);
    // Lower case "anchor" must still come first, which shows that the order ignores case: by
    // character value both names with a capital D would precede it.
    card(QStringLiteral("anchor"), 3);
    card(QStringLiteral("DMC Light"), 3);
    // A file that is only an extension has no card name to show, and the list below must leave it
    // out.
    platform::testing::write_file(env.path(QStringLiteral("paletas/.cck")), QByteArray(43, 0));
    open_window();
    EXPECT_EQ(w().windowTitle(), text(32));
    EXPECT_EQ(w().Label3->text(), text(33));
    EXPECT_EQ(w().Label4->text(), text(34));
    // Sorted by the name, not by the file name, where "DMC Light.cck" comes before "Dmc.cck".
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("anchor"), QStringLiteral("Dmc"),
                                     QStringLiteral("DMC Light")}));
    EXPECT_FALSE(w().Guarda_Paleta->isEnabled());
    EXPECT_FALSE(w().Boton_Menos->isEnabled());
    EXPECT_TRUE(w().Lee_paleta->isEnabled());
    EXPECT_EQ(visible_swatches(), 0);
    EXPECT_FALSE(w().Picture1->scroll_bar()->isEnabled());
    EXPECT_FALSE(w().Picture1->blink_timer()->isActive());
    EXPECT_TRUE(w().Palette_Saved());
    EXPECT_EQ(pal().palettes_folder(), env.path(QStringLiteral("paletas/")));
    // Numbers 32 to 34 are missing here because the title and the two labels were compared with
    // them above.
    for (int number : {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                       22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 35, 36, 37, 38, 39, 40, 41, 42})
        EXPECT_FALSE(text(number).startsWith(u'#')) << number;
}

TEST_F(PaletteBuilderTest, ChoosingACardShowsItsFirstPageAndColour) {
    card(QStringLiteral("Dmc"), 23);
    card(QStringLiteral("Vacia"), 0);
    open_window();
    choose_card(QStringLiteral("Dmc"));
    EXPECT_EQ(w().Card_Name(), QStringLiteral("Dmc"));
    EXPECT_EQ(w().Label4->text(), text(26) + QStringLiteral(" Dmc (23)."));
    // 23 colours give a maximum of 4, and three swatches remain at that value. This fits a scroll
    // step of five colours: 4 * 5 = 20 are passed and 23 - 20 = 3 are left.
    EXPECT_EQ(w().Picture1->scroll_bar()->maximum(), 4);
    EXPECT_TRUE(w().Picture1->scroll_bar()->isEnabled());
    EXPECT_TRUE(w().Picture1->blink_timer()->isActive());
    EXPECT_EQ(w().Picture1->blink_timer()->interval(), 150);
    EXPECT_EQ(visible_swatches(), 20);
    EXPECT_EQ(w().Selected_Card_Colour(), 1);
    EXPECT_EQ(w().Label2->text(), QStringLiteral("100"));
    EXPECT_EQ(w().Label1->text(), QStringLiteral("Color 1"));
    EXPECT_EQ(w().Shape1->colour(), QColor(100, 10, 20));
    w().Picture1->scroll_bar()->setValue(4);
    EXPECT_EQ(visible_swatches(), 3);

    // The empty card is chosen while the bar stands at 4, so this also shows that nothing of the
    // larger card stays behind: the range falls to 0 and the last three swatches go.
    choose_card(QStringLiteral("Vacia"));
    EXPECT_EQ(w().Label4->text(), text(26) + QStringLiteral(" Vacia (0)."));
    EXPECT_EQ(w().Picture1->scroll_bar()->maximum(), 0);
    EXPECT_EQ(visible_swatches(), 0);
}

TEST_F(PaletteBuilderTest, ADoubleClickedColourJoinsThePaletteOnceWithTheCardAsMaker) {
    card(QStringLiteral("Dmc"), 10);
    open_window();
    choose_card(QStringLiteral("Dmc"));
    double_click_swatch(2);
    // Swatch 2 is colour 3, whose code is 100 + 2 = 102 and whose red is 102 as well.
    EXPECT_EQ(w().Selected_Card_Colour(), 3);
    EXPECT_EQ(codes(), QStringList{QStringLiteral("102")});
    EXPECT_EQ(pal().Pal_Marca(1), QStringLiteral("Dmc"));
    EXPECT_EQ(pal().Pal_Nombre(1), QStringLiteral("Color 3"));
    EXPECT_EQ(pal().Pal_Rojo(1), 102);
    EXPECT_EQ(pal().Color_Seleccionado(), 0); // the new colour is not selected
    EXPECT_FALSE(w().Palette_Saved());
    EXPECT_TRUE(w().Guarda_Paleta->isEnabled());
    EXPECT_TRUE(w().Boton_Menos->isEnabled());
    EXPECT_TRUE(env.dialogs.messages.empty());

    // No file name is queued, so the save dialog ends as if the user had cancelled it.
    w().Guarda_Paleta_Click(); // a cancelled save changes nothing
    EXPECT_FALSE(w().Palette_Saved());
    env.dialogs.files.push_back(env.path(QStringLiteral("paletas/guardada.pck")));
    press(w().Guarda_Paleta);
    // The rest of the test needs a saved palette: only then does the second double click show that
    // a refused colour leaves the saved state alone.
    ASSERT_TRUE(w().Palette_Saved());

    double_click_swatch(2);
    EXPECT_EQ(last_message().text, text(5));
    EXPECT_EQ(last_message().title, text(6));
    EXPECT_EQ(last_message().icon, platform::Icon::None);
    EXPECT_EQ(codes(), QStringList{QStringLiteral("102")});
    EXPECT_TRUE(w().Palette_Saved());
}

TEST_F(PaletteBuilderTest, AFullPaletteRefusesEveryColourAlsoOneAlreadyThere) {
    card(QStringLiteral("Dmc"), 3);
    open_window();
    // Fills all 126 slots, codes 100 to 225, straight through the Paletero. The window's commands
    // are bypassed, so its saved flag stays true and the last check can tell whether the refusal
    // touched it.
    for (int i = 0; i < 126; ++i)
        pal().Añade_Color(1, 2, 3, QString::number(100 + i), QStringLiteral("n"),
                          QStringLiteral("m"));
    choose_card(QStringLiteral("Dmc"));
    double_click_swatch(0); // code 100 is there already
    // Text 3 and not the duplicate's text 5: the check for a full palette comes before the search
    // for the same code.
    EXPECT_EQ(last_message().text, text(3));
    EXPECT_EQ(last_message().title, text(4));
    EXPECT_TRUE(w().Palette_Saved());
}

TEST_F(PaletteBuilderTest, DeleteKeepsTheLastColourAndAsksForAnyOther) {
    open_window();
    pal().Añade_Color(1, 2, 3, QStringLiteral("310"), QStringLiteral("Negro"),
                      QStringLiteral("DMC"));
    // A colour added behind the window's back does not refresh the buttons. Without this call the
    // delete button would still be disabled and the click would do nothing.
    w().Update_Palette_Buttons();
    press(w().Boton_Menos);
    EXPECT_EQ(last_message().text, text(7));
    EXPECT_EQ(last_message().title, text(8));
    EXPECT_EQ(last_message().buttons, platform::Buttons::Ok);
    EXPECT_EQ(codes(), QStringList{QStringLiteral("310")});

    pal().Añade_Color(4, 5, 6, QStringLiteral("321"), QStringLiteral("Rojo"),
                      QStringLiteral("DMC"));
    w().Update_Palette_Buttons();
    // The second colour is selected explicitly because the delete works on the selection and its
    // question names that colour.
    pal().Color_Seleccionado(2);
    env.dialogs.answers.push_back(Answer::No);
    press(w().Boton_Menos);
    EXPECT_EQ(last_message().text, text(9) + QStringLiteral("DMC:321/Rojo.\r\n") + text(10));
    EXPECT_EQ(last_message().title, text(11));
    EXPECT_EQ(last_message().default_button, 2);
    EXPECT_EQ(codes().size(), 2);

    env.dialogs.answers.push_back(Answer::Yes);
    press(w().Boton_Menos);
    EXPECT_EQ(codes(), QStringList{QStringLiteral("310")});
    // Slot 2 was deleted, and the selection moves to the colour that remains in slot 1.
    EXPECT_EQ(pal().Color_Seleccionado(), 1);
    EXPECT_FALSE(w().Palette_Saved());
}

TEST_F(PaletteBuilderTest, ClearAsksOnlyWhileUnsaved) {
    card(QStringLiteral("Dmc"), 3);
    open_window();
    choose_card(QStringLiteral("Dmc"));
    double_click_swatch(0);
    env.dialogs.answers.push_back(Answer::No);
    press(w().Command2);
    EXPECT_EQ(last_message().text, joined(15, 16));
    EXPECT_EQ(last_message().title, text(17));
    EXPECT_EQ(codes().size(), 1);

    env.dialogs.answers.push_back(Answer::Yes);
    press(w().Command2);
    EXPECT_TRUE(codes().isEmpty());
    EXPECT_TRUE(w().Palette_Saved());
    EXPECT_FALSE(w().Guarda_Paleta->isEnabled());
    // Counts the messages so far; the palette is saved after the clear, so a further clear must
    // not add a question.
    const std::size_t asked = env.dialogs.messages.size();
    press(w().Command2);
    EXPECT_EQ(env.dialogs.messages.size(), asked);
}

TEST_F(PaletteBuilderTest, OpeningReplacesThePaletteAndAFailedOpenLeavesItAsItWas) {
    const QString path =
        palette_file(QStringLiteral("rosas.pck"), {QStringLiteral("321"), QStringLiteral("816")});
    card(QStringLiteral("Dmc"), 3);
    open_window();
    choose_card(QStringLiteral("Dmc"));
    double_click_swatch(0);

    // A file that cannot be read: told, and the unsaved palette is still there and unsaved.
    env.dialogs.answers.push_back(Answer::Yes);
    // The question is asked before the file is chosen and the read fails last. That is why the
    // first message is the question and the last one the failure.
    env.dialogs.files.push_back(env.path(QStringLiteral("paletas/ninguna.pck")));
    press(w().Lee_paleta);
    EXPECT_EQ(env.dialogs.messages.front().text, joined(23, 24));
    EXPECT_EQ(env.dialogs.messages.front().title, text(25));
    EXPECT_EQ(last_message().text, text(28));
    EXPECT_EQ(last_message().title, text(29));
    EXPECT_EQ(codes(), QStringList{QStringLiteral("100")});
    EXPECT_FALSE(w().Palette_Saved());
    // Trying to open a missing file must not create it.
    EXPECT_FALSE(platform::files::exists(env.path(QStringLiteral("paletas/ninguna.pck"))));

    // A second Yes is needed because the failed open left the palette unsaved, so the command asks
    // again.
    env.dialogs.answers.push_back(Answer::Yes);
    env.dialogs.files.push_back(path);
    press(w().Lee_paleta);
    ASSERT_FALSE(env.dialogs.file_requests.empty());
    const platform::File_Request& request = env.dialogs.file_requests.back();
    EXPECT_EQ(request.title, text(27));
    EXPECT_EQ(request.filter, QStringLiteral("Paletas. *.pck|*.pck"));
    EXPECT_EQ(request.initial_folder, env.path(QStringLiteral("paletas")));
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("321"), QStringLiteral("816")}));
    EXPECT_EQ(pal().Color_Seleccionado(), 1);
    EXPECT_TRUE(w().Palette_Saved());
    EXPECT_TRUE(w().Boton_Menos->isEnabled());
    // Nothing to lose now: closing asks nothing.
    const std::size_t asked = env.dialogs.messages.size();
    EXPECT_TRUE(w().close());
    EXPECT_EQ(env.dialogs.messages.size(), asked);
}

TEST_F(PaletteBuilderTest, AMergeAddsTheColoursAndLeavesThePaletteUnsaved) {
    const QString path =
        palette_file(QStringLiteral("rosas.pck"), {QStringLiteral("321"), QStringLiteral("816")});
    open_window();
    env.dialogs.files.push_back(path);
    press(w().Command1);
    ASSERT_EQ(env.dialogs.file_requests.size(), 1u);
    EXPECT_EQ(env.dialogs.file_requests[0].title, text(42));
    EXPECT_TRUE(env.dialogs.file_requests[0].must_exist);
    // The only message is the report of the merge; a question before it would make two.
    ASSERT_EQ(env.dialogs.messages.size(), 1u); // no question: the palette was saved
    EXPECT_EQ(last_message().text, text(30));
    EXPECT_EQ(last_message().title, text(31));
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("321"), QStringLiteral("816")}));
    EXPECT_EQ(pal().Color_Seleccionado(), 1); // nothing was selected
    EXPECT_TRUE(w().Guarda_Paleta->isEnabled());
    EXPECT_FALSE(w().Palette_Saved());

    // A second merge asks first; its colours are all there, so no report follows.
    env.dialogs.answers.push_back(Answer::Yes);
    // Both codes are in the palette already, so this merge adds nothing and the question remains
    // the last message.
    env.dialogs.files.push_back(path);
    press(w().Command1);
    EXPECT_EQ(last_message().text, joined(12, 13));
    EXPECT_EQ(last_message().title, text(14));
    EXPECT_EQ(codes().size(), 2);

    // The merged colours are saved nowhere: closing asks.
    env.dialogs.answers.push_back(Answer::No);
    // Answering No makes the window refuse its close event, so close() returns false and the
    // window stays on screen.
    EXPECT_FALSE(w().close());
    EXPECT_EQ(last_message().text, text(18));
    EXPECT_EQ(last_message().title, text(19));
    EXPECT_TRUE(w().isVisible());
}

TEST_F(PaletteBuilderTest, ASaveWritesThePaletteAndAFailedOneLeavesItUnsaved) {
    card(QStringLiteral("Dmc"), 3);
    open_window();
    choose_card(QStringLiteral("Dmc"));
    double_click_swatch(1);

    // Saves fail with this error number until it is set back to 0 below, so the same palette can
    // be saved again with success.
    platform::files::fail_saves_with(61);
    const QString path = env.path(QStringLiteral("paletas/mia.pck"));
    env.dialogs.files.push_back(path);
    press(w().Guarda_Paleta);
    EXPECT_EQ(env.dialogs.file_requests.back().title, text(20));
    EXPECT_EQ(env.dialogs.file_requests.back().initial_name, QString());
    EXPECT_EQ(last_message().text, text(21));
    EXPECT_EQ(last_message().title, text(22));
    EXPECT_FALSE(w().Palette_Saved());
    EXPECT_FALSE(platform::files::exists(path));

    platform::files::fail_saves_with(0);
    env.dialogs.files.push_back(path);
    press(w().Guarda_Paleta);
    EXPECT_TRUE(w().Palette_Saved());
    // Reads the file back instead of trusting the flag. Swatch 1 was the second colour, code 101,
    // and as the first one added it sits in slot 1.
    const formats::Palette_File saved =
        formats::read_palette_file(*platform::files::read_all(path));
    EXPECT_EQ(saved[1].Codigo, QStringLiteral("101"));
    EXPECT_EQ(saved[1].Marca, QStringLiteral("Dmc"));
}

TEST_F(PaletteBuilderTest, ANameTypedWithoutItsExtensionIsSavedWhereTheOpenFindsIt) {
    card(QStringLiteral("Dmc"), 3);
    open_window();
    choose_card(QStringLiteral("Dmc"));
    double_click_swatch(2);
    env.dialogs.files.push_back(env.path(QStringLiteral("paletas/spring")));
    press(w().Guarda_Paleta);
    EXPECT_TRUE(w().Palette_Saved());
    EXPECT_FALSE(platform::files::exists(env.path(QStringLiteral("paletas/spring"))));

    // The open dialog lists what its filter takes.
    press(w().Command2); // clear
    // An empty entry stands for a cancelled dialog. The open is pressed only to record the filter
    // it asks with, and the palette stays empty.
    env.dialogs.files.push_back(std::nullopt);
    press(w().Lee_paleta);
    ASSERT_FALSE(env.dialogs.file_requests.empty());
    // The part after the last bar is the bare pattern: "Paletas. *.pck|*.pck" gives "*.pck".
    // Listing the folder with it must find the saved palette and pass over the card file.
    const QString pattern = env.dialogs.file_requests.back().filter.section(u'|', -1);
    EXPECT_EQ(platform::files::list(env.path(QStringLiteral("paletas")), {pattern}),
              QStringList{QStringLiteral("spring.pck")});
    env.dialogs.files.push_back(env.path(QStringLiteral("paletas/spring.pck")));
    press(w().Lee_paleta);
    EXPECT_EQ(codes(), QStringList{QStringLiteral("102")});
}

TEST_F(PaletteBuilderTest, ThePaletteOnTheCommandLineIsOpenedWithoutAWord) {
    const QString path = palette_file(QStringLiteral("rosas.pck"), {QStringLiteral("321")});
    // Set before the window is built, since its load is what opens the palette.
    platform::program::set_command_line(path);
    open_window();
    EXPECT_EQ(codes(), QStringList{QStringLiteral("321")});
    EXPECT_EQ(pal().Color_Seleccionado(), 1);
    EXPECT_TRUE(w().Guarda_Paleta->isEnabled());
    EXPECT_TRUE(w().Palette_Saved());
    EXPECT_TRUE(env.dialogs.messages.empty());

    // The colours stay in the shared table after the window is gone, so both go before the second
    // start; otherwise 321 would still be there and hide the result of the missing file.
    window.reset();
    palette::palette_table().clear_all();
    platform::program::set_command_line(env.path(QStringLiteral("paletas/no existe.pck")));
    open_window();
    EXPECT_TRUE(codes().isEmpty());
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_FALSE(platform::files::exists(env.path(QStringLiteral("paletas/no existe.pck"))));
}

TEST_F(PaletteBuilderTest, CtrlAltLStartsTheLanguageEditor) {
    open_window();
    // The keys go to the list and not to the window, so the shortcut has to work while a child has
    // the focus.
    QTest::keyClick(w().List1, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(env.started.size(), 1u);
    // The language editor of this program folder (its file name is the shortcut's own).
    EXPECT_TRUE(env.started[0].program_path.startsWith(env.folder()));
}
