/*
 * Drives the save dialog with simulated keys and clicks over a small in-memory design, then checks
 * the header, the disk, the settings and the program state. A write runs from the dialog to the
 * callback given in open(), which hands the fixture's grid and palette to Save_Design_File. File
 * dialogs and messages go through env.dialogs: a test queues a path as the answer, acts, then
 * reads the recorded requests. Current_Header, Design_Path and Design_Saved are globals shared by
 * the dialog and the tests, so the fixture resets them before and after each test, and a test sets
 * them before it opens the dialog.
 */
#include "designer/save_dialog.h"

#include "common/barra.h"
#include "common/idioma.h"
#include "common/language_editor_shortcut.h"
#include "common/program_name.h"
#include "designer/design_io.h"
#include "designer/program_state.h"
#include "formats/design_file.h"
#include "grid/grid_model.h"
#include "palette/palette_control.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using designer::Guarda;
using platform::testing::Test_Environment;

namespace {

class SaveDialogTest : public ::testing::Test {
protected:
    // The languages are installed before idioma.Inicia loads its texts, and Program_Folder is set
    // before a dialog opens, because the expected initial folder of the file dialog lies under it.
    SaveDialogTest() {
        env.install_languages();
        common::set_program_name(common::Program_Designer);
        designer::reset_program_state();
        designer::Program_Folder = env.folder();
        QDir().mkpath(env.path(QStringLiteral("trabajos")));
        idioma.Inicia(255);
        grid.set_Ancho(30);
        grid.set_Alto(20);
        palette.Añade_Color(200, 10, 10, QStringLiteral("321"), QStringLiteral("Red"),
                            QStringLiteral("DMC"));
        // Two stitches, the second in the last column and row of the 30 by 20 grid. Both end in
        // colour 1, which is why the saved header must later report 2 for Colours[1].Puntos.
        grid.ADD_Punto_FAST(1, 3, 4, 1);
        grid.ADD_Punto_FAST(9, 30, 20, 1);
        // Starts false, so a test that finds it true knows that its own save set it.
        designer::Design_Saved = false;
    }
    ~SaveDialogTest() override { designer::reset_program_state(); }

    // A fresh dialog over the grid and palette above, shown as the main window shows it.
    std::unique_ptr<Guarda> open() {
        // The callback captures this, so a dialog must not outlive the fixture. It runs once for
        // each write attempt, which makes the size of bars a count of writes.
        auto dialog = std::make_unique<Guarda>([this](const QString& path, common::Barra* bar) {
            bars.push_back(bar);
            return designer::Save_Design_File(path, grid, palette, bar);
        });
        platform::testing::show_active(*dialog);
        return dialog;
    }

    // Expected texts are looked up by number rather than written out, so the checks do not depend
    // on the wording of a language.
    QString text(int number) const { return idioma.Lee(number); }
    // The name is used as given, extension or not, so that refused names can be built here too.
    QString design(const QString& name) const {
        return env.path(QStringLiteral("trabajos/") + name);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Test_Environment env;
    common::Idioma idioma;
    grid::Grid_Model grid;
    palette::Palette_Table table;
    // Holds on to table, which therefore has to be declared before it.
    palette::Palette_Control palette{table};
    // Plain pointers to bars that belong to the dialogs: compare them only while the dialog is
    // alive.
    std::vector<common::Barra*> bars;
};

} // namespace

TEST_F(SaveDialogTest, WithoutADesignFileSaveGoesThroughSaveAs) {
    auto dialog = open();
    EXPECT_FALSE(dialog->Command1->isEnabled());
    // The title is text 230, a space and the file name. With no file the name is empty and the
    // space remains.
    EXPECT_EQ(dialog->windowTitle(), text(230) + u' ');
    EXPECT_EQ(dialog->Command1->toolTip(), text(236) + QStringLiteral(" [CTRL+S]"));
    EXPECT_EQ(dialog->Command2->toolTip(), text(237) + QStringLiteral(" [CTRL+U]"));
    // A text that is not found comes back as a placeholder such as "##<230>##". Comparing two
    // placeholders would succeed, so each number the dialog relies on is checked to be a real
    // text.
    for (int n : {129, 130, 226, 227, 228, 229, 230, 231, 232, 233, 236, 237, 238, 239, 240, 241})
        EXPECT_FALSE(text(n).startsWith(QStringLiteral("##"))) << n;
    EXPECT_EQ(dialog->Barra->Caption(), QStringLiteral("--"));

    // Enter does nothing while there is no file to save into.
    QTest::keyClick(dialog->Text2, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(env.dialogs.file_requests.empty());

    // Ctrl+S asks for a file; a cancelled file dialog leaves the save dialog open.
    dialog->Text2->setText(QStringLiteral("  Roses  "));
    // No path has been queued in env.dialogs.files, so the file dialog is answered as cancelled.
    QTest::keyClick(dialog->Text2, Qt::Key_S, Qt::ControlModifier);
    // ASSERT rather than EXPECT, because the next line takes element 0.
    ASSERT_EQ(env.dialogs.file_requests.size(), 1u);
    const platform::File_Request& request = env.dialogs.file_requests[0];
    EXPECT_EQ(request.title, text(238));
    EXPECT_EQ(request.filter, text(239) + QStringLiteral("|*.cvd"));
    EXPECT_EQ(request.filter_index, 1);
    EXPECT_TRUE(request.confirm_overwrite);
    EXPECT_EQ(request.initial_folder, env.path(QStringLiteral("trabajos/")));
    EXPECT_TRUE(dialog->isVisible());
    // The texts reached the header before the file dialog.
    EXPECT_EQ(designer::Current_Header.Design_Title, QStringLiteral("Roses"));
    // The date is stamped along with the texts, before the file is chosen, so even a cancelled
    // request leaves it set. Closing with Esc, by contrast, leaves it empty.
    EXPECT_FALSE(designer::Current_Header.Save_Date.isEmpty());
    EXPECT_FALSE(designer::Design_Saved);
    EXPECT_TRUE(designer::Design_Path.isEmpty());
}

// A text of spaces only counts as blank, as the author does here. Title, author and notes have
// default texts, and other values are shown trimmed.
TEST_F(SaveDialogTest, BlankTextsShowTheDefaultsAndKeepThem) {
    designer::Current_Header.Author = QStringLiteral("   ");
    designer::Current_Header.Extra = QStringLiteral("  Hilo de seda ");
    {
        // The inner block destroys this dialog before the second one opens on the changed header.
        auto dialog = open();
        EXPECT_EQ(dialog->Text2->text(), text(227));
        EXPECT_EQ(dialog->Text1->text(), text(228));
        EXPECT_EQ(dialog->Notas->toPlainText(), text(229));
        EXPECT_EQ(dialog->Text5->text(), QStringLiteral("Hilo de seda"));
        EXPECT_EQ(dialog->Label1->text(), designer::Short_Date_Today());
        // Esc with a modifier held closes without saving; the defaults stay in the header.
        QTest::keyClick(dialog->Notas, Qt::Key_Escape, Qt::ShiftModifier);
        EXPECT_FALSE(dialog->isVisible());
    }
    // Opening the dialog is enough to put the defaults into the header: they are there although
    // nothing was saved.
    EXPECT_EQ(designer::Current_Header.Design_Title, text(227));
    EXPECT_EQ(designer::Current_Header.Author, text(228));
    EXPECT_EQ(designer::Current_Header.Notes, text(229));
    EXPECT_TRUE(designer::Current_Header.Save_Date.isEmpty());
    EXPECT_FALSE(designer::Design_Saved);
    EXPECT_TRUE(env.dialogs.file_requests.empty());

    designer::Current_Header.Design_Title = QStringLiteral("  Old mill ");
    auto dialog = open();
    EXPECT_EQ(dialog->Text2->text(), QStringLiteral("Old mill"));
}

// The name must end in ".cvd" in upper or lower case. A refused name writes nothing, shows one
// message and leaves the dialog open for another try.
TEST_F(SaveDialogTest, OnlyDesignFileNamesAreAccepted) {
    struct Case {
        const char* name;
        bool accepted;
    };
    // "x.cvd.bak" has the extension in the middle only, so it tells a test of the ending from a
    // search anywhere in the name.
    for (const Case& c : {Case{"x.CVD", true}, Case{"y.cvd", true}, Case{"x", false},
                          Case{"x.cvd.bak", false}, Case{"x.txt", false}}) {
        const QString path = design(QString::fromLatin1(c.name));
        // Drops the messages of the previous case, so the count of 1 below belongs to this case
        // alone. The answer is queued afterwards.
        env.dialogs.clear();
        env.dialogs.files.push_back(path);
        // An accepted case leaves its path here. Without clearing it, the check that a refusal
        // sets no path would see the old one.
        designer::Design_Path.clear();
        auto dialog = open();
        QTest::keyClick(dialog->Text1, Qt::Key_U, Qt::ControlModifier);
        EXPECT_EQ(platform::files::exists(path), c.accepted) << c.name;
        EXPECT_EQ(dialog->isVisible(), !c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_TRUE(env.dialogs.messages.empty()) << c.name;
            // The remaining checks concern the refusal message, which an accepted name does not
            // produce.
            continue;
        }
        ASSERT_EQ(env.dialogs.messages.size(), 1u) << c.name;
        EXPECT_EQ(env.dialogs.messages[0].text, text(240) + QStringLiteral(" (.cvd)"));
        EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::None);
        EXPECT_EQ(env.dialogs.messages[0].buttons, platform::Buttons::Ok);
        EXPECT_TRUE(designer::Design_Path.isEmpty()) << c.name;
    }
    EXPECT_TRUE(designer::Is_Design_File_Name(QStringLiteral("a.Cvd")));
    // The bare word without its dot is a name, not an extension.
    EXPECT_FALSE(designer::Is_Design_File_Name(QStringLiteral("cvd")));
}

// Follows one complete save from the boxes to the bytes on disk and back into a new dialog.
TEST_F(SaveDialogTest, SaveAsWritesTheDesignAndRemembersTheFile) {
    const QString path = design(QStringLiteral("roses.cvd"));
    env.dialogs.files.push_back(path);
    auto dialog = open();
    dialog->Text2->setText(QStringLiteral("Roses"));
    dialog->Text1->setText(QStringLiteral("Ana"));
    dialog->Notas->setPlainText(QStringLiteral("First line\nSecond line"));
    dialog->Text5->setText(QStringLiteral("Silk"));
    QTest::mouseClick(dialog->Command2, Qt::LeftButton);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(designer::Design_Saved);
    EXPECT_EQ(designer::Design_Path, path);
    EXPECT_EQ(designer::Design_File_Title, QStringLiteral("roses.cvd"));
    // The setting keeps the full path of the file, not just its folder.
    EXPECT_EQ(platform::settings::get(platform::settings::Application,
                                      QStringLiteral("Configuracion"),
                                      QStringLiteral("Open_InitDir")),
              path);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0], dialog->Barra);
    // Once the write is over the bar is back at rest, with an empty caption in place of the
    // opening "--" and a value of 0.
    EXPECT_EQ(dialog->Barra->Caption(), QString());
    EXPECT_EQ(dialog->Barra->Value(), 0);

    // If the file could not be read this gives an empty array, so the checks below fail normally
    // instead of reading an empty optional.
    const QByteArray file = platform::files::read_all(path).value_or(QByteArray());
    EXPECT_EQ(formats::read_design_version(file), 2600);
    const auto header = formats::read_design_file_header(file);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Design_Title, QStringLiteral("Roses"));
    EXPECT_EQ(header->Author, QStringLiteral("Ana"));
    EXPECT_EQ(header->Notes, QStringLiteral("First line\r\nSecond line"));
    EXPECT_EQ(header->Extra, QStringLiteral("Silk"));
    EXPECT_EQ(header->Save_Date, designer::Short_Date_Today());
    EXPECT_EQ(header->Width, 30);
    EXPECT_EQ(header->Colours[1].Puntos, 2);

    // The next opening saves into that file, and its caption names it.
    auto again = open();
    // Command1 depends on Design_Path, which the save as has just filled in.
    EXPECT_TRUE(again->Command1->isEnabled());
    EXPECT_EQ(again->windowTitle(), text(230) + QStringLiteral(" roses.cvd"));
    EXPECT_EQ(again->Notas->toPlainText(), QStringLiteral("First line\nSecond line"));
}

// With a current file, Enter and Ctrl+S save straight into it without a file dialog. The first
// half covers Enter, the second Ctrl+S.
TEST_F(SaveDialogTest, EnterAndCtrlSSaveIntoTheCurrentFile) {
    const QString path = design(QStringLiteral("mill.cvd"));
    // Only the state is set and no file is created, so the file's existence later proves that a
    // save took place.
    designer::Design_Path = path;
    designer::Design_File_Title = QStringLiteral("mill.cvd");
    {
        auto dialog = open();
        // Ctrl+Shift+S is not Ctrl+S.
        QTest::keyClick(dialog->Text2, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(dialog->Text2, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(platform::files::exists(path));
        // Enter in the notes starts a new line.
        dialog->Notas->setFocus();
        // The same key does two things: in the multi-line notes it is typed, in the single-line
        // Text5 it saves and closes.
        QTest::keyClick(dialog->Notas, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        QTest::keyClick(dialog->Text5, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_TRUE(platform::files::exists(path));
    EXPECT_TRUE(designer::Design_Saved);
    EXPECT_TRUE(env.dialogs.file_requests.empty());
    // A plain save leaves the remembered folder alone.
    EXPECT_TRUE(platform::settings::get(platform::settings::Application,
                                        QStringLiteral("Configuracion"),
                                        QStringLiteral("Open_InitDir"))
                    .isEmpty());

    // Undoes the first save, flag and file, so that the checks below can only be met by Ctrl+S.
    designer::Design_Saved = false;
    platform::files::remove(path);
    auto dialog = open();
    QTest::keyClick(dialog->Text2, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(platform::files::exists(path));
    EXPECT_TRUE(designer::Design_Saved);
    EXPECT_FALSE(dialog->isVisible());
}

// A write that fails is reported, clears Design_Saved and still closes the dialog, both for a
// plain save and for a save as.
TEST_F(SaveDialogTest, FailedWriteSaysSoAndKeepsTheOldFile) {
    const QString path = design(QStringLiteral("mill.cvd"));
    // Recognisable filler: after the failure the file must still hold exactly these 20000 bytes,
    // which rules out a partial overwrite.
    const QByteArray old_file(20000, 'k');
    platform::testing::write_file(path, old_file);
    designer::Design_Path = path;
    // Set to true so that the failed save has something to turn off.
    designer::Design_Saved = true;
    // Switched on after the old file is in place. It stays on for the save as below, which fails
    // without arming it again.
    platform::files::fail_saves_with(70);

    auto dialog = open();
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(129));
    EXPECT_EQ(env.dialogs.messages[0].title, text(130));
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::Critical);
    EXPECT_FALSE(designer::Design_Saved);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(platform::files::read_all(path).value_or(QByteArray()), old_file);

    // A failed save as: the new name is the current file all the same, and it is remembered.
    const QString other = design(QStringLiteral("other.cvd"));
    env.dialogs.clear();
    env.dialogs.files.push_back(other);
    auto as = open();
    QTest::mouseClick(as->Command2, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(129));
    EXPECT_FALSE(designer::Design_Saved);
    // The path is taken over before the outcome of the write is known, so it names a file that
    // does not exist.
    EXPECT_EQ(designer::Design_Path, other);
    EXPECT_FALSE(platform::files::exists(other));
}

// The modifiers must match exactly: with Shift added the shortcut is ignored, so the first stroke
// starts nothing.
TEST_F(SaveDialogTest, CtrlAltLStartsTheLanguageEditor) {
    auto dialog = open();
    QTest::keyClick(dialog->Text2, Qt::Key_L,
                    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(env.started.empty());
    QTest::keyClick(dialog->Text2, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(env.started.size(), 1u);
    // Only the end is compared, because the recorded path may have a folder in front of the
    // program's name.
    EXPECT_TRUE(
        env.started[0].program_path.endsWith(QString::fromLatin1(common::Language_Editor_Program)));
    EXPECT_TRUE(env.started[0].command_line.isEmpty());
    EXPECT_TRUE(dialog->isVisible());
}

// The limit applies to the notes as the header stores them, not as the box shows them.
TEST_F(SaveDialogTest, NotesHoldUpTo254CharactersAsStored) {
    const QString full(254, u'n');
    designer::Design_Path = design(QStringLiteral("n.cvd"));
    auto dialog = open();
    // 254 characters plus 3 make 257. The box cuts the text back to the first 254 as soon as it is
    // set.
    dialog->Notas->setPlainText(full + QStringLiteral("xyz"));
    EXPECT_EQ(dialog->Notas->toPlainText(), full);
    dialog->Command1->click();
    EXPECT_EQ(designer::Current_Header.Notes, full);

    // A line break counts as the two characters the header keeps for it.
    EXPECT_EQ(designer::Fit_Notes(QString(252, u'a') + QStringLiteral("\nb")),
              QString(252, u'a') + u'\n');
    // Here 253 + 2 would be 255. The break is dropped whole rather than split, which leaves 253
    // letters.
    EXPECT_EQ(designer::Fit_Notes(QString(253, u'a') + QStringLiteral("\nb")), QString(253, u'a'));
    EXPECT_EQ(designer::Notes_For_Header(QStringLiteral("a\nb")), QStringLiteral("a\r\nb"));
    // A lone "\r" is a line break as well, so both forms become "\n" in the box.
    EXPECT_EQ(designer::Notes_For_Box(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\nb\nc"));
}

// Defaults are applied when a dialog opens, not when it saves: a title emptied by the user reaches
// the file empty, and the default appears at the next opening.
TEST_F(SaveDialogTest, ATitleEmptiedIsWrittenBlankAndDefaultsNextTime) {
    designer::Current_Header.Design_Title = QStringLiteral("Roses");
    designer::Design_Path = design(QStringLiteral("r.cvd"));
    {
        auto dialog = open();
        dialog->Text2->clear();
        // click() does nothing on a disabled button, so this relies on Design_Path having been set
        // before the dialog opened.
        dialog->Command1->click();
    }
    const auto header =
        formats::read_design_file_header(platform::files::read_all(designer::Design_Path).value());
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->Design_Title.isEmpty());
    auto dialog = open();
    EXPECT_EQ(dialog->Text2->text(), text(227));
}
