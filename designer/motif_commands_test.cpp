/*
 * Checks the motif commands without a main window, replacing its hooks by lambdas that write to
 * one log. Since the hooks share that log, a test can compare the order of calls as well as the
 * calls themselves. File dialogs take their answers from a queue in `env`, which also records the
 * requests and messages for later checks. The block, the program folder and the remembered file
 * name are global, so the fixture resets them before and after each test.
 */
#include "designer/motif_commands.h"

#include "common/idioma.h"
#include "common/program_name.h"
#include "designer/motif_io.h"
#include "designer/program_state.h"
#include "formats/motif_file.h"
#include "palette/palette_control.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace designer;
using platform::testing::Test_Environment;

namespace {

class MotifCommandsTest : public ::testing::Test {
protected:
    // The palette starts with a single colour, code 310, which takes slot 1; the stitches of the
    // test motifs refer to that slot.
    MotifCommandsTest() {
        reset_program_state();
        Forget_Motif_File_Name();
        env.install_languages();
        common::set_program_name(common::Program_Designer);
        idioma.Inicia(255);
        Program_Folder = env.folder();
        for (const char* folder : {"entorno", "motivos"})
            platform::files::make_folder(env.path(QString::fromLatin1(folder)));
        hooks.Espera_Visible = [this](bool visible, int text) {
            log << (visible ? QStringLiteral("wait %1").arg(text) : QStringLiteral("hide"));
        };
        hooks.Barra_Range = [this](int min, int max) {
            log << QStringLiteral("range %1..%2").arg(min).arg(max);
        };
        hooks.Barra_Value = [this](int value) { log << QStringLiteral("value %1").arg(value); };
        hooks.Img_DiBU = [this](const QString&) { log << QStringLiteral("picture"); };
        hooks.Enable_Motif_Buttons = [this](bool on) {
            log << (on ? QStringLiteral("buttons on") : QStringLiteral("buttons off"));
        };
        hooks.Sincroniza_Paletas = [this] { log << QStringLiteral("sync"); };
        palette.Añade_Color(10, 20, 30, QStringLiteral("310"), QStringLiteral("Black"),
                            QStringLiteral("Card"));
    }
    // The forced save error, the program name and the remembered file name outlive the fixture, so
    // they are put back here for the next test.
    ~MotifCommandsTest() override {
        platform::files::fail_saves_with(0);
        common::set_program_name(QString());
        Forget_Motif_File_Name();
        reset_program_state();
    }

    QString motif_path(const char* name) { return env.path(QStringLiteral("motivos/")) + name; }
    // A block of three by two cells, as the extents are last indexes, with a single stitch of kind
    // 1 in slot 1 at the top left.
    void small_motif() {
        Motif_Buffer.reset(2, 1);
        Motif_Width = 2;
        Motif_Height = 1;
        Motif_Buffer.set(1, 0, 0, 1);
    }
    QString text(int number) const { return idioma.Lee(number); }

    Test_Environment env;
    common::Idioma idioma;
    // Declared before the palette control, which is built on it; members are initialised in the
    // order of declaration.
    palette::Palette_Table table;
    palette::Palette_Control palette{table};
    Window_Hooks hooks;
    QStringList log;
};

TEST_F(MotifCommandsTest, TheCommandsTextsAreShippedInBothLanguages) {
    // The fourteen numbers of motif_text, and 97 to 99 besides.
    const int numbers[] = {69, 70, 71, 72, 73, 74, 75, 76, 77, 79, 81, 83, 97, 98, 99, 131, 132};
    for (const std::int16_t language : {0, 9}) {
        // Inicia gets a copy, so `language` still names the right language in a failure message.
        std::int16_t chosen = language;
        idioma.Inicia(chosen);
        for (const int n : numbers)
            EXPECT_FALSE(text(n).startsWith(QStringLiteral("##"))) << language << ": " << n;
    }
}

TEST_F(MotifCommandsTest, SaveAsksInTheMotifFolderAndWritesTheFile) {
    small_motif();
    // The capital ending is accepted because the name test compares in lower case.
    env.dialogs.files.push_back(motif_path("rosa.MMK"));

    EXPECT_TRUE(Save_Motif_Command(idioma, palette));

    ASSERT_EQ(env.dialogs.file_requests.size(), 1u);
    const platform::File_Request& asked = env.dialogs.file_requests[0];
    EXPECT_EQ(asked.title, text(69));
    EXPECT_EQ(asked.filter, text(70) + QStringLiteral("|*.mmk"));
    EXPECT_EQ(asked.initial_folder, env.path(QStringLiteral("motivos/")));
    EXPECT_TRUE(asked.confirm_overwrite);
    EXPECT_TRUE(platform::files::exists(motif_path("rosa.MMK")));
    EXPECT_TRUE(env.dialogs.messages.empty());

    // The next save starts with the name this one chose.
    env.dialogs.files.push_back(std::nullopt);
    // An empty answer stands for a cancel: nothing is written, yet the request still shows the
    // starting name, which is the full path chosen before.
    EXPECT_FALSE(Save_Motif_Command(idioma, palette));
    EXPECT_EQ(env.dialogs.file_requests[1].initial_name, motif_path("rosa.MMK"));
}

TEST_F(MotifCommandsTest, SaveRefusesAWrongNameAndReportsAFailedWrite) {
    small_motif();
    // The test looks at the last four characters, here "a.mm", which are not ".mmk".
    env.dialogs.files.push_back(motif_path("rosa.mm"));
    EXPECT_FALSE(Save_Motif_Command(idioma, palette));
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(71) + QStringLiteral(" (.mmk)"));
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::None);
    EXPECT_FALSE(platform::files::exists(motif_path("rosa.mm")));

    // The number itself does not matter, because the save command treats each nonzero result as a
    // failure.
    platform::files::fail_saves_with(61);
    env.dialogs.files.push_back(motif_path("rosa.mmk"));
    EXPECT_FALSE(Save_Motif_Command(idioma, palette));
    // The count includes the message for the wrong name above, so the failed write added exactly
    // one.
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.messages[1].text, text(131));
    EXPECT_EQ(env.dialogs.messages[1].title, text(132));
    EXPECT_EQ(env.dialogs.messages[1].icon, platform::Icon::Critical);
}

TEST_F(MotifCommandsTest, OpenLoadsTheMotifThenSyncsEnablesAndPreviews) {
    small_motif();
    // Saved directly, without the command, so that no dialog request is recorded before the one
    // under test.
    ASSERT_EQ(Save_Motif_File(motif_path("rosa.mmk"), palette), 0);
    // With the table cleared, code 310 can only return to slot 1 through the colours in the file.
    table.clear_all();
    Motif_Buffer.reset(0, 0);
    Motif_Width = 0;
    Motif_Height = 0;
    env.dialogs.files.push_back(motif_path("rosa.mmk"));

    EXPECT_EQ(Open_Motif_Command(idioma, palette, hooks), 0);

    const platform::File_Request& asked = env.dialogs.file_requests.at(0);
    EXPECT_EQ(asked.title, text(72));
    EXPECT_EQ(asked.filter, text(73) + QStringLiteral("|*.mmk"));
    EXPECT_TRUE(asked.must_exist);
    EXPECT_TRUE(asked.initial_name.isEmpty());
    EXPECT_EQ(Motif_Width, 2);
    EXPECT_EQ(Motif_Buffer.at(1, 0, 0), 1);
    EXPECT_EQ(table.Pal_Codigo(1), QStringLiteral("310"));
    // The grid gets the palette first and the picture comes last; there is no wait entry, as
    // opening shows no panel.
    EXPECT_EQ(log, (QStringList{"sync", "buttons on", "picture"}));
    EXPECT_TRUE(env.dialogs.messages.empty());
}

TEST_F(MotifCommandsTest, OpenRefusalsShowTheirTextAndSwitchTheButtonsOff) {
    formats::Motif_File old;
    // A format version the reader does not accept, which gives -10.
    old.Format_Version = 1999;
    platform::testing::write_file(motif_path("old.mmk"), formats::encode_motif_file(old));
    formats::Motif_File crowded;
    // One colour with a code the palette does not have, so loading it needs a free slot.
    crowded.Colours[1].Codigo = QStringLiteral("NEW");
    platform::testing::write_file(motif_path("crowded.mmk"), formats::encode_motif_file(crowded));

    env.dialogs.files.push_back(motif_path("old.mmk"));
    EXPECT_EQ(Open_Motif_Command(idioma, palette, hooks), -10);
    // With 310 in slot 1, these 125 colours fill the palette up to slot 126. They share one RGB
    // value and differ by code, so each takes a slot of its own.
    for (int i = 2; i <= 126; ++i)
        palette.Añade_Color(1, 1, 1, QString::number(i), QString(), QString());
    env.dialogs.files.push_back(motif_path("crowded.mmk"));
    EXPECT_EQ(Open_Motif_Command(idioma, palette, hooks), -1);
    env.dialogs.files.push_back(motif_path("rosa.mm"));
    EXPECT_EQ(Open_Motif_Command(idioma, palette, hooks), 1);
    env.dialogs.files.push_back(std::nullopt);
    EXPECT_EQ(Open_Motif_Command(idioma, palette, hooks), 1);

    // Four opens give three messages, since the cancel is silent.
    ASSERT_EQ(env.dialogs.messages.size(), 3u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(75));
    EXPECT_EQ(env.dialogs.messages[1].text, text(76));
    EXPECT_EQ(env.dialogs.messages[2].text, text(74) + QStringLiteral(" (.mmk)"));
    // Only the unreadable file and the full palette switch the buttons off; the wrong name and the
    // cancel leave them as they were.
    EXPECT_EQ(log, (QStringList{"buttons off", "buttons off"}));
}

TEST_F(MotifCommandsTest, ATransformCommandShowsItsWaitTextAndRedrawsThePreview) {
    small_motif();
    // A stitch in the middle column, which a left-right mirror leaves where it is.
    Motif_Buffer.set(1, 1, 1, 1);

    Motif_Transform_Command(Motif_Transform::Mirror_X, palette, hooks);

    // Column 0 becomes 2 - 0 = 2.
    EXPECT_EQ(Motif_Buffer.at(1, 2, 0), 1);
    // Progress is reported for columns 0 to 2, both ends included, and the panel is hidden only
    // after the picture has been sent.
    EXPECT_EQ(log, (QStringList{"wait 81", "range 0..2", "value 0", "value 1", "value 2", "picture",
                                "hide"}));
    EXPECT_EQ(Transform_Wait_Text(Motif_Transform::Mirror_Y), 79);
    EXPECT_EQ(Transform_Wait_Text(Motif_Transform::Rotate_Clockwise), 83);
    EXPECT_EQ(Transform_Wait_Text(Motif_Transform::Rotate_Anticlockwise), 77);
}

} // namespace
