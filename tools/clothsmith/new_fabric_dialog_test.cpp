/*
 * Drives the new fabric dialog through real key presses and clicks and checks what reaches the
 * disk, the message boxes and the editor's shared variables. The fixture sets up a program folder
 * and an edited fabric, and each test opens the dialog over them. Files that should count as
 * duplicates must be put in the folder before open(), because the dialog lists it while being
 * built.
 */
#include "tools/clothsmith/new_fabric_dialog.h"

#include "common/program_name.h"
#include "platform/files.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"
#include "tools/clothsmith/fabric_library.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace clothsmith;
using platform::testing::Test_Environment;

namespace {

// The dialog holds a raw pointer to lock_box, so it is declared after it and destroyed first.
class NewFabricTest : public ::testing::Test {
protected:
    // Languages are installed before idioma is started, and Program_Folder is set before a dialog
    // can list its fabrics. The modified flag and the ticked box are the opposite of what a
    // successful create leaves, so a stray change shows.
    NewFabricTest() {
        env.install_languages();
        common::set_program_name(common::Program_Fabrics);
        reset_program_state();
        Program_Folder = env.folder();
        QDir().mkpath(env.path(QStringLiteral("tejidos")));
        idioma.Inicia(255);
        // What the editor holds while the dialog is open.
        Current_Fabric_Name = QStringLiteral("AIDA");
        Current_Fabric.Nombre = QStringLiteral("AIDA");
        Current_Fabric.Puntos = 11;
        Fabric_Modified = true;
        lock_box.setChecked(true);
    }
    ~NewFabricTest() override {
        // The dialog goes before the program state it works on is reset.
        dialog.reset();
        reset_program_state();
    }

    // Writes a default record under the given file name, extension included. The record's own name
    // stays at its default, since the duplicate test goes by file names.
    void put(const QString& file) const {
        platform::testing::write_file(env.path(QStringLiteral("tejidos/") + file),
                                      formats::encode_fabric_record({}));
    }
    // Replaces a dialog left from an earlier call, so a test can open several in turn. It is shown
    // active because the tests send keys and check focus.
    Form_Tejido& open() {
        dialog = std::make_unique<Form_Tejido>(&lock_box);
        platform::testing::show_active(*dialog);
        return *dialog;
    }
    // Return reaches Command4_Click through the default button, so the button wiring is tested
    // too. The whole attempt, messages included, is over when this returns.
    void type_and_accept(const QString& name) {
        dialog->Text1->setFocus();
        dialog->Text1->setText(name);
        QTest::keyClick(dialog->Text1, Qt::Key_Return);
    }
    // True only if all the values set in the constructor still stand, the lock box among them.
    bool editor_unchanged() const {
        return Current_Fabric_Name == QStringLiteral("AIDA") &&
               Current_Fabric.Nombre == QStringLiteral("AIDA") && Current_Fabric.Puntos == 11 &&
               Fabric_Modified && lock_box.isChecked();
    }
    // Looks texts up through the fixture's own Idioma, so expectations follow the installed
    // language instead of repeating its wording.
    QString text(int number) const { return idioma.Lee(number); }

    Test_Environment env;
    common::Idioma idioma;
    QCheckBox lock_box;
    std::unique_ptr<Form_Tejido> dialog;
};

} // namespace

TEST_F(NewFabricTest, ShowsItsShippedTextsAndAnEmptyName) {
    open();
    EXPECT_EQ(dialog->windowTitle(), text(13));
    EXPECT_EQ(dialog->Label1->text(), text(14));
    EXPECT_EQ(dialog->Text1->toolTip(), text(15));
    EXPECT_EQ(dialog->Command3->toolTip(), text(16));
    EXPECT_EQ(dialog->Command4->toolTip(), text(17));
    // The comparisons above ask for the same number on both sides and would agree on a bad text.
    // This loop also covers the refusal texts 3 to 12, which are not on show yet.
    for (int number = 3; number <= 17; ++number)
        EXPECT_FALSE(text(number).startsWith(u'#')) << number;
    EXPECT_FALSE(text(72).startsWith(u'#'));
    EXPECT_EQ(dialog->Text1->text(), QString());
    // Written as a number, so a change to Fabric_Name_Width fails here.
    EXPECT_EQ(dialog->Text1->maxLength(), 80);
}

TEST_F(NewFabricTest, AcceptingWritesAFreshFabricUnderTheTrimmedUpperCaseName) {
    open();
    type_and_accept(QStringLiteral("  lino fino "));
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_TRUE(dialog->created());
    EXPECT_FALSE(dialog->isVisible());
    const QString path = env.path(QStringLiteral("tejidos/LINO FINO.tjk"));
    ASSERT_TRUE(platform::files::exists(path));
    // One expected record is compared with both the file and the variable in memory, so the two
    // must agree in every compared field.
    const formats::Fabric_Record expected =
        Fresh_Fabric(QStringLiteral("LINO FINO"), QDate::currentDate());
    EXPECT_EQ(Read_Fabric_File(path), expected);
    EXPECT_EQ(Current_Fabric, expected);
    EXPECT_EQ(Current_Fabric_Name, QStringLiteral("LINO FINO"));
    EXPECT_FALSE(Fabric_Modified);
    EXPECT_FALSE(lock_box.isChecked());
}

// Two rows hold two forbidden signs and so fix the order of the checks: "a?/b" is refused for its
// slash and "a\?b" for its backslash, with the question mark coming last. In the last row " aida "
// becomes AIDA, which matches Aida.tjk despite the letter case, and the message quotes the
// normalised name.
TEST_F(NewFabricTest, RefusedNamesAreToldAndTheDialogStaysOpenWithTheText) {
    put(QStringLiteral("Aida.tjk"));
    open();
    const struct {
        const char* typed;
        QString message;
        int title;
    } cases[] = {
        {"", text(3), 4},
        {"   ", text(3), 4},
        {"a?/b", QStringLiteral("''/'' ") + text(5), 6},
        {"a\\?b", QStringLiteral("''\\''") + text(7), 8},
        {"que?", QStringLiteral("''?''") + text(9), 10},
        {" aida ", QStringLiteral("''AIDA'' ") + text(11), 12},
    };
    for (const auto& c : cases) {
        // Emptied each round so that a size of 1 means this attempt gave exactly one message. The
        // assertion on it also guards back(), which needs a non-empty list.
        env.dialogs.messages.clear();
        type_and_accept(QString::fromLatin1(c.typed));
        ASSERT_EQ(env.dialogs.messages.size(), 1u) << c.typed;
        const platform::Message_Request& m = env.dialogs.messages.back();
        EXPECT_EQ(m.text, c.message) << c.typed;
        EXPECT_EQ(m.title, text(c.title)) << c.typed;
        EXPECT_EQ(m.buttons, platform::Buttons::Ok);
        EXPECT_EQ(m.icon, platform::Icon::None);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->Text1->text(), QString::fromLatin1(c.typed));
        EXPECT_TRUE(dialog->Text1->hasFocus());
    }
    EXPECT_FALSE(dialog->created());
    EXPECT_TRUE(editor_unchanged());
    // The folder still holds just the original file, with its letter case unchanged.
    EXPECT_EQ(platform::files::list(env.path(QStringLiteral("tejidos")), {QStringLiteral("*")}),
              QStringList{QStringLiteral("Aida.tjk")});
}

// LINO.tjk arrives after the listing, so accepting "lino" passes the check and creates the fabric
// without a message.
TEST_F(NewFabricTest, TheDuplicateTestSeesOnlyTheFabricsPresentAtOpening) {
    put(QStringLiteral("AIDA.tjk"));
    open();
    EXPECT_EQ(dialog->File_Count(), 1);
    put(QStringLiteral("LINO.tjk"));
    type_and_accept(QStringLiteral("lino"));
    EXPECT_TRUE(dialog->created());
    EXPECT_TRUE(env.dialogs.messages.empty());
}

// Each round opens a fresh dialog and leaves it another way: 0 clicks cancel, 1 presses Esc, 2
// closes the window. The file check after the loop covers all three.
TEST_F(NewFabricTest, CancelEscAndTheCloseBoxChangeNothing) {
    for (int how = 0; how < 3; ++how) {
        open();
        dialog->Text1->setText(QStringLiteral("lino"));
        if (how == 0) QTest::mouseClick(dialog->Command3, Qt::LeftButton);
        if (how == 1) QTest::keyClick(dialog->Text1, Qt::Key_Escape);
        if (how == 2) dialog->close();
        EXPECT_FALSE(dialog->isVisible()) << how;
        EXPECT_FALSE(dialog->created()) << how;
        EXPECT_TRUE(editor_unchanged()) << how;
    }
    EXPECT_FALSE(platform::files::exists(env.path(QStringLiteral("tejidos/LINO.tjk"))));
}

TEST_F(NewFabricTest, AFileThatCannotBeWrittenIsToldAndNothingChanges) {
    open();
    // The name itself is acceptable, so the single message can only come from the write. The
    // dialog treats every non-zero result alike.
    platform::files::fail_saves_with(70);
    type_and_accept(QStringLiteral("lino"));
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages.back().text, QStringLiteral("''LINO'' ") + text(72));
    EXPECT_EQ(env.dialogs.messages.back().title, text(73));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->created());
    EXPECT_TRUE(editor_unchanged());
}

TEST_F(NewFabricTest, CtrlAltLStartsTheLanguageEditor) {
    open();
    // The key goes to the name field, which has to let the shortcut through to the dialog.
    QTest::keyClick(dialog->Text1, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(env.started.size(), 1u);
    // The language editor of this program folder (its file name is the shortcut's own).
    EXPECT_TRUE(env.started[0].program_path.startsWith(env.folder()));
    EXPECT_EQ(env.started[0].command_line, QString());
    EXPECT_TRUE(dialog->isVisible());
}
