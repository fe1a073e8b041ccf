/*
 * Runs palette file commands against a real palette table and temporary files, with the user's
 * part scripted. A test queues answers and chosen paths in env.dialogs, calls a command, then
 * checks the outcome it returns, the requests the dialogs recorded and the table itself. The
 * commands reach the table through the control, so the tests can read the same table directly.
 * Recorded requests pile up over a test, so message counts include those of earlier calls unless
 * the dialogs are cleared.
 */
#include "common/palette_file_commands.h"

#include "common/idioma.h"
#include "formats/palette_file.h"
#include "palette/palette_control.h"
#include "platform/call_error.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <gtest/gtest.h>

namespace {

using common::Palette_Command;
using platform::Answer;

// Without a program name every text reads as its placeholder, which names the number asked for.
QString text(int number) {
    return QStringLiteral("##<%1>##").arg(number);
}

// The designer's configuration: OK/Cancel questions, error numbers in the failure messages, a
// report when some merged colours were already there.
common::Palette_File_Setup designer_setup() {
    common::Palette_File_Setup setup;
    // A question holds a first text, a second text, a title and whether it offers Yes/No. A second
    // number of 0 adds no line, so this one shows text 204 alone under title 205 with OK and
    // Cancel.
    setup.load_question = {204, 0, 205, false};
    setup.clear_question = {213, 0, 214, false};
    // A dialog holds a title number, a filter text number and a pattern. Text 207 goes in front of
    // "|*.pck"; where the number is 0, as below, the string is already the whole filter.
    setup.load_dialog = {206, 207, QStringLiteral("|*.pck")};
    setup.merge_dialog = {210, 0, QStringLiteral("Paletas. *.pck|*.pck")};
    setup.save_dialog = {215, 0, QStringLiteral("Paletas. *.pck|*.pck")};
    // The true adds the error number to the message in brackets, as in "##<208>## (52)".
    setup.load_failed = {208, 209, true, platform::Icon::None};
    setup.save_failed = {216, 217, true, platform::Icon::None};
    setup.merge_report = {211, 212, false, platform::Icon::Information};
    setup.colour_present = {200, 201, false, platform::Icon::None};
    setup.palette_full = {202, 203, false, platform::Icon::None};
    return setup;
}

class Palette_File_Commands_Test : public ::testing::Test {
protected:
    Palette_File_Commands_Test() { platform::files::make_folder(env.path("paletas")); }

    // A palette file holding the given codes in slots 1, 2, ...
    QString palette_file(const QString& name, const QStringList& codes) {
        // This local table hides the fixture's, so building a file leaves the palette under test
        // as it was.
        palette::Palette_Table table;
        // The colours share one RGB value and differ in code and name only, so the tests tell them
        // apart by code.
        for (const QString& code : codes) table.Añade_Color(10, 20, 30, code, code, QString());
        const QString path = env.path(QStringLiteral("paletas/") + name);
        platform::testing::write_file(path, formats::write_palette_file(table.records()));
        return path;
    }

    // The order matters: members are built from top to bottom and destroyed in reverse. The
    // control refers to the table, and the commands take the control and idioma, so each must come
    // after what it uses.
    platform::testing::Test_Environment env;
    common::Idioma idioma;
    palette::Palette_Table table;
    palette::Palette_Control control{table};
    common::Palette_File_Commands commands{control, idioma, designer_setup()};
};

TEST_F(Palette_File_Commands_Test, A_Card_Colour_Is_Added_Once_With_The_Card_As_Maker) {
    const cards::Card_Record colour{10, 20, 30, QStringLiteral("310"), QStringLiteral("BLACK")};
    // This name has 38 characters; the maker field is expected to hold the first 32, ending in
    // "THIR".
    const QString card = QStringLiteral("A CARD WHOSE NAME RUNS PAST THIRTY-TWO");
    // The result is the slot the colour went into, or 0 when nothing was added.
    EXPECT_EQ(commands.Add_Card_Colour(colour, card), 1);
    EXPECT_EQ(table.Pal_Codigo(1), QStringLiteral("310"));
    EXPECT_EQ(table.Pal_Nombre(1), QStringLiteral("BLACK"));
    EXPECT_EQ(table.Pal_Marca(1), card.left(32));
    EXPECT_TRUE(env.dialogs.messages.empty());

    // The same code again: told, and nothing added.
    EXPECT_EQ(commands.Add_Card_Colour(colour, QStringLiteral("OTHER")), 0);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(200));
    EXPECT_EQ(env.dialogs.messages[0].title, text(201));
    EXPECT_EQ(env.dialogs.messages[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::None);
    EXPECT_FALSE(table.in_use(2));

    // A full palette: told, and nothing added.
    int n = 2;
    // The loop condition does the filling: it adds codes "2", "3" and so on until Añade_Color
    // returns -1. Slot 1 already holds "310". The cast may wrap the red value, but the codes stay
    // different.
    while (table.Añade_Color(static_cast<std::uint8_t>(n), 0, 0, QString::number(n), QString(),
                             QString()) != -1)
        ++n;
    EXPECT_EQ(commands.Add_Card_Colour({1, 2, 3, QStringLiteral("NEW"), QString()}, card), 0);
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.messages[1].text, text(202));
    EXPECT_EQ(env.dialogs.messages[1].title, text(203));
    // Looking through the whole range also shows that the refused colour did not replace one
    // already there.
    for (int slot = palette::First_Colour_Slot; slot <= palette::Last_Colour_Slot; ++slot)
        EXPECT_NE(table.Pal_Codigo(slot), QStringLiteral("NEW")) << slot;
}

TEST_F(Palette_File_Commands_Test, Load_Asks_Only_Over_Unsaved_Work) {
    const QString file = palette_file(QStringLiteral("a.pck"), {QStringLiteral("310")});

    // The argument true stands for unsaved work, so the question comes up and takes this answer.
    env.dialogs.answers.push_back(Answer::Cancel);
    EXPECT_EQ(commands.Load(true), Palette_Command::Declined);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    const platform::Message_Request& question = env.dialogs.messages[0];
    EXPECT_EQ(question.text, text(204));
    EXPECT_EQ(question.title, text(205));
    EXPECT_EQ(question.buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(question.icon, platform::Icon::Question);
    // Button 2 is Cancel, so the preselected answer keeps the unsaved work.
    EXPECT_EQ(question.default_button, 2);
    // Declining ends the command before any file is asked for.
    EXPECT_TRUE(env.dialogs.file_requests.empty());

    env.dialogs.files.push_back(file);
    bool emptied_first = false;
    // The callback has to run before the loaded colours go in: BUSCA_FLASH reads 0 there, although
    // slot 1 holds "310" after the call. The flag starts as false, so a callback that is never run
    // fails the test too.
    EXPECT_EQ(commands.Load(false, [&] { emptied_first = table.BUSCA_FLASH() == 0; }),
              Palette_Command::Done);
    EXPECT_TRUE(emptied_first);
    // Still the one message from the first call: without unsaved work nothing is asked.
    EXPECT_EQ(env.dialogs.messages.size(), 1u);
    ASSERT_EQ(env.dialogs.file_requests.size(), 1u);
    const platform::File_Request& open = env.dialogs.file_requests[0];
    EXPECT_EQ(open.title, text(206));
    EXPECT_EQ(open.filter, text(207) + QStringLiteral("|*.pck"));
    EXPECT_EQ(open.initial_folder, env.path("paletas"));
    EXPECT_TRUE(open.must_exist);
    EXPECT_EQ(table.Pal_Codigo(1), QStringLiteral("310"));
    EXPECT_EQ(commands.path(), file);
}

TEST_F(Palette_File_Commands_Test, A_Failed_Load_Says_So_With_The_Number_And_Keeps_The_Palette) {
    table.Añade_Color(1, 2, 3, QStringLiteral("KEEP"), QString(), QString());
    // No path is queued, so the dialog counts as cancelled. That outcome differs from Failed and
    // shows no message, which the count of one below confirms.
    EXPECT_EQ(commands.Load(false), Palette_Command::Cancelled);

    env.dialogs.files.push_back(env.path("paletas/missing.pck"));
    EXPECT_EQ(commands.Load(false), Palette_Command::Failed);
    EXPECT_EQ(commands.error(), platform::Error_Bad_File_Name);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(208) + QStringLiteral(" (52)"));
    EXPECT_EQ(env.dialogs.messages[0].title, text(209));
    // The old colour survives, so the table may be emptied only once the file has been read.
    EXPECT_EQ(table.Pal_Codigo(1), QStringLiteral("KEEP"));
    // Trying to read a missing file must not leave an empty one behind.
    EXPECT_FALSE(platform::files::exists(env.path("paletas/missing.pck")));
}

TEST_F(Palette_File_Commands_Test, Merge_Reports_As_Configured) {
    // With "310" already in slot 1, b.pck brings one known colour and one new one.
    table.Añade_Color(1, 2, 3, QStringLiteral("310"), QString(), QString());
    const QString some_present =
        palette_file(QStringLiteral("b.pck"), {QStringLiteral("310"), QStringLiteral("321")});
    const QString all_new = palette_file(QStringLiteral("c.pck"), {QStringLiteral("400")});

    env.dialogs.files.push_back(some_present);
    // The designer's setup has no merge question, so even unsaved work brings up none.
    EXPECT_EQ(commands.Merge(true), Palette_Command::Done);
    EXPECT_FALSE(commands.all_new());
    ASSERT_EQ(env.dialogs.messages.size(), 1u); // the report, no question
    EXPECT_EQ(env.dialogs.messages[0].text, text(211));
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::Information);
    // The known "310" takes no second slot, so "321" lands in slot 2.
    EXPECT_EQ(table.Pal_Codigo(2), QStringLiteral("321"));
    EXPECT_EQ(env.dialogs.file_requests[0].filter, QStringLiteral("Paletas. *.pck|*.pck"));

    env.dialogs.files.push_back(all_new);
    EXPECT_EQ(commands.Merge(false), Palette_Command::Done);
    // "400" was new and this setup does not report such a merge, so the count stays at one.
    EXPECT_EQ(env.dialogs.messages.size(), 1u);

    // A builder that reports a merge in which every colour was new, after its own question.
    common::Palette_File_Setup setup;
    setup.merge_question = {12, 13, 14, true};
    // The last value switches off the demand that the chosen file exists, checked at the end of
    // this test.
    setup.merge_dialog = {42, 0, QStringLiteral("Paletas. *.pck|*.pck"), false};
    setup.merge_report = {30, 31};
    setup.report_when_all_new = true;
    // Both command objects work on the same control and table, so d.pck needs a code not used
    // above for its merge to count as all new.
    common::Palette_File_Commands builder(control, idioma, setup);
    // Emptying the records makes the indexes below start at 0 for the builder.
    env.dialogs.clear();
    env.dialogs.answers.push_back(Answer::Yes);
    env.dialogs.files.push_back(palette_file(QStringLiteral("d.pck"), {QStringLiteral("500")}));
    EXPECT_EQ(builder.Merge(true), Palette_Command::Done);
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    // Two text numbers become two lines of one question, joined by a carriage return and line
    // feed.
    EXPECT_EQ(env.dialogs.messages[0].text, text(12) + QStringLiteral("\r\n") + text(13));
    EXPECT_EQ(env.dialogs.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(env.dialogs.messages[1].text, text(30));
    EXPECT_FALSE(env.dialogs.file_requests[0].must_exist);
}

TEST_F(Palette_File_Commands_Test, A_Merge_That_Cannot_Read_Adds_Nothing_Silently) {
    env.dialogs.files.push_back(env.path("paletas/gone.pck"));
    // No message tells the user about this failure; the caller learns of it from the result and
    // error() alone.
    EXPECT_EQ(commands.Merge(false), Palette_Command::Failed);
    EXPECT_EQ(commands.error(), platform::Error_Bad_File_Name);
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_EQ(table.BUSCA_FLASH(), 0);
}

TEST_F(Palette_File_Commands_Test, Save_Gives_A_Bare_Name_Its_Extension_And_Reports_A_Failure) {
    table.Añade_Color(1, 2, 3, QStringLiteral("310"), QString(), QString());
    EXPECT_EQ(commands.Save(), Palette_Command::Cancelled);
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_EQ(env.dialogs.file_requests[0].title, text(215));
    EXPECT_TRUE(env.dialogs.file_requests[0].confirm_overwrite);
    EXPECT_TRUE(env.dialogs.file_requests[0].initial_name.isEmpty());
    // The suffix is given without its dot.
    EXPECT_EQ(env.dialogs.file_requests[0].default_suffix, QStringLiteral("pck"));

    // A name with an ending of its own is the file the dialog asked about before overwriting, so
    // it is kept: adding ".pck" would replace "mine.v2.pck" unasked.
    platform::testing::write_file(env.path("paletas/mine.v2.pck"), "kept");
    // "mine" has no ending and becomes "mine.pck", while "mine.v2" and "Mine.PCK" stay as typed.
    // The listing below expects Mine.PCK and mine.pck side by side, which needs a file system that
    // tells upper from lower case.
    for (const char* name : {"mine", "mine.v2", "Mine.PCK"}) {
        env.dialogs.files.push_back(env.path(QStringLiteral("paletas/") + name));
        EXPECT_EQ(commands.Save(), Palette_Command::Done) << name;
    }
    EXPECT_EQ(platform::files::list(env.path("paletas"), {QStringLiteral("*")}),
              (QStringList{QStringLiteral("Mine.PCK"), QStringLiteral("mine.pck"),
                           QStringLiteral("mine.v2"), QStringLiteral("mine.v2.pck")}));
    EXPECT_EQ(platform::files::read_all(env.path("paletas/mine.v2.pck")), QByteArray("kept"));
    const QString path = env.path("paletas/mine.pck");
    // The path follows the latest successful save, the third name of the loop.
    EXPECT_EQ(commands.path(), env.path("paletas/Mine.PCK"));
    EXPECT_EQ(platform::files::size(path), formats::Palette_File_Size);

    // The forced error stays on for later saves until it is set back to 0. That happens right
    // after the one call it is for, before a failing assertion could leave the test early.
    platform::files::fail_saves_with(platform::Error_Disk_Full);
    env.dialogs.files.push_back(path);
    EXPECT_EQ(commands.Save(), Palette_Command::Failed);
    platform::files::fail_saves_with(0);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(216) + QStringLiteral(" (61)"));
    EXPECT_EQ(env.dialogs.messages[0].title, text(217));
    // The failed save went to a file that already existed, and that file keeps its full size.
    EXPECT_EQ(platform::files::size(path), formats::Palette_File_Size);
}

TEST_F(Palette_File_Commands_Test, Clear_Asks_Over_Unsaved_Work_Only) {
    table.Añade_Color(1, 2, 3, QStringLiteral("310"), QString(), QString());
    env.dialogs.answers.push_back(Answer::Cancel);
    EXPECT_EQ(commands.Clear(true), Palette_Command::Declined);
    EXPECT_EQ(env.dialogs.messages[0].text, text(213));
    // Declining leaves the colour in slot 1, where BUSCA_FLASH finds it.
    EXPECT_EQ(table.BUSCA_FLASH(), 1);

    env.dialogs.answers.push_back(Answer::Ok);
    EXPECT_EQ(commands.Clear(true), Palette_Command::Done);
    EXPECT_EQ(table.BUSCA_FLASH(), 0);

    // The table is filled again so that the clear without a question has something to remove.
    table.Añade_Color(1, 2, 3, QStringLiteral("310"), QString(), QString());
    EXPECT_EQ(commands.Clear(false), Palette_Command::Done);
    // Both messages come from the two calls with true; the last call added none.
    EXPECT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(table.BUSCA_FLASH(), 0);
}

} // namespace
