/*
 * Drives the real editor window with simulated mouse and keyboard input and checks what reaches
 * the controls, the language files and the settings store. The fixture gives each test its own
 * environment with installed language files, and the helpers repeat a user's steps: press a
 * language, double click a file, double click a text. Stored texts are checked through a second
 * Idioma on the same file, so a result has to be in the file and not just in the window. Settings
 * that a window shows on opening have to be saved before it is constructed, because the
 * constructor loads them. Message boxes and input answers go through env.dialogs, which records
 * the first and supplies the second.
 */
#include "common/flag_button.h"
#include "common/idioma.h"
#include "common/program_name.h"
#include "formats/language_record.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"
#include "tools/doruva/editor_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::testing::Test_Environment;

namespace {

const QString App = platform::settings::Application;
const QString Idioma = QStringLiteral("Idioma");

// GoogleTest builds a new fixture for each test, so env starts anew too. Several tests depend on
// that: with no language saved the window opens in language 0 and offers languages 0, 3, 5 and 9.
class EditorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        common::set_program_name(common::Program_Languages);
        env.install_languages();
    }

    // Call this before constructing a window: an open one reads the current language again only
    // when Form_Load runs.
    void set_language(int language) {
        platform::settings::save(App, Idioma, QStringLiteral("Actual"), QString::number(language));
    }

    // A language file of the folder with some of its texts.
    common::Idioma language_file(const QString& program, int language) {
        // Inicia gets these local copies, so whatever it does to its arguments does not reach the
        // caller. The returned reader sees later changes to the file: a Lee after the window has
        // stored a text gives the new text.
        std::int16_t n = static_cast<std::int16_t>(language);
        QString name = program;
        common::Idioma idioma;
        idioma.Inicia(n, name);
        return idioma;
    }

    static QStringList items(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }

    static void double_click_item(QListWidget* list, int row) {
        // The item's rectangle is in viewport coordinates, so the row has to be scrolled into view
        // before its centre can be clicked. With 501 texts most rows start out of sight.
        list->scrollToItem(list->item(row));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        // A real double click begins with a single one, which also makes the row current;
        // Fill_List later returns to that row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    static void click_item(QListWidget* list, int row) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    // Opens `name` from the file list of language `language`, as the user does.
    static void choose(doruva::Doruva& window, int language, const QString& name) {
        QTest::mouseClick(window.Option1[language], Qt::LeftButton);
        // Looked up after the language is pressed, because the press refills the file list. A
        // failed ASSERT here leaves just this helper, and the calling test goes on.
        const int row = items(window.File1).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        double_click_item(window.File1, row);
    }

    static std::vector<int> ticked(const doruva::Doruva& window) {
        std::vector<int> out;
        for (int i = 0; i < 12; ++i)
            if (window.ENABLEIDI[i]->isChecked()) out.push_back(i);
        return out;
    }

    // Returns a list instead of one number, so that comparing with a single language also proves
    // that no second button is down.
    static std::vector<int> pressed(const doruva::Doruva& window) {
        std::vector<int> out;
        for (int i = 0; i < 12; ++i)
            if (window.Option1[i]->isChecked()) out.push_back(i);
        return out;
    }

    Test_Environment env;
};

} // namespace

TEST_F(EditorWindow, OpensInTheCurrentLanguageWithItsFilesAndNothingChosen) {
    for (int language : {0, 9}) {
        // Saved before the window exists, so that its constructor already loads in this language.
        set_language(language);
        doruva::Doruva window;
        platform::testing::show_active(window);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Doruva"));
        EXPECT_EQ(window.Edit_Language, language);
        EXPECT_EQ(pressed(window), std::vector<int>{language});
        EXPECT_EQ(window.Command2->text(),
                  language == 0 ? QStringLiteral("Exportar") : QStringLiteral("Export"));
        // The shipped files of that language, whichever programs ship them.
        const QStringList files = items(window.File1);
        EXPECT_TRUE(files.contains(QStringLiteral("Corvinda.%1").arg(language)));
        EXPECT_TRUE(files.contains(QStringLiteral("Vocabrio.%1").arg(language)));
        for (const QString& file : files)
            EXPECT_TRUE(file.endsWith(u'.' + QString::number(language))) << file.toStdString();
        // No offer has been saved here, so these four are the defaults.
        EXPECT_EQ(ticked(window), (std::vector<int>{0, 3, 5, 9}));
        EXPECT_FALSE(window.Command1->isEnabled());
        EXPECT_FALSE(window.Command2->isEnabled());
        EXPECT_FALSE(window.Command3->isEnabled());
        EXPECT_EQ(window.List1->count(), 0);

        // Every text the window shows is shipped.
        std::vector<QString> shown = {
            window.File1->toolTip(), window.List1->toolTip(),    window.Text1->toolTip(),
            window.Command1->text(), window.Command1->toolTip(), window.Command2->toolTip(),
            window.Command3->text(), window.Command3->toolTip(), window.Command4->toolTip()};
        for (int i = 0; i < 12; ++i) {
            shown.push_back(window.Option1[i]->toolTip());
            shown.push_back(window.ENABLEIDI[i]->toolTip());
        }
        for (const QString& text : shown) {
            EXPECT_FALSE(text.isEmpty());
            // A text the file lacks comes back as a placeholder such as ##<5>##, so this prefix
            // gives away a number that the shipped file does not hold.
            EXPECT_FALSE(text.startsWith(QStringLiteral("##<"))) << text.toStdString();
        }
        EXPECT_EQ(window.Option1[9]->toolTip(),
                  language == 0 ? QStringLiteral("Inglés - English") : QStringLiteral("English"));
    }
}

TEST_F(EditorWindow, ALanguageButtonListsTheFilesOfThatLanguageOnly) {
    // Language 4 is one the suite ships no texts for.
    for (const char* name : {"Corvinda.4", "Matizero.4", "Corvinda.11", "Corvinda.44.txt"})
        platform::testing::write_file(env.path(QStringLiteral("doruva/") + QLatin1String(name)),
                                      QByteArray(128 * 11, '\0'));
    doruva::Doruva window;
    platform::testing::show_active(window);
    QTest::mouseClick(window.Option1[4], Qt::LeftButton);
    EXPECT_EQ(window.Edit_Language, 4);
    EXPECT_EQ(pressed(window), std::vector<int>{4});
    EXPECT_EQ(items(window.File1),
              (QStringList{QStringLiteral("Corvinda.4"), QStringLiteral("Matizero.4")}));
    QTest::mouseClick(window.Option1[11], Qt::LeftButton);
    EXPECT_EQ(items(window.File1), QStringList{QStringLiteral("Corvinda.11")});
    // Language 1 has no file of its own here, so an empty list shows that the whole number is
    // compared and not just its first digit.
    QTest::mouseClick(window.Option1[1], Qt::LeftButton);
    EXPECT_TRUE(items(window.File1).isEmpty());
    // Pressing a language in the editor does not change the current language.
    EXPECT_EQ(common::Idioma::Idioma_actual(), 0);
}

TEST_F(EditorWindow, ChoosingAFileListsItsTextsAndFillsTheMissingOnes) {
    common::Idioma file = language_file(QStringLiteral("Corvinda"), 11);
    // The seven Greek letters come back as seven question marks, since the file cannot hold them;
    // the Latin part is kept.
    file.Guarda(0, QStringLiteral("Κείμενο cero"));
    // Commas and quotes have to pass through the file unchanged, and all the texts between 0 and
    // 250 stay unset.
    file.Guarda(250, QStringLiteral("doscientos cincuenta, \"medio\""));
    doruva::Doruva window;
    platform::testing::show_active(window);
    choose(window, 11, QStringLiteral("Corvinda.11"));

    EXPECT_EQ(window.Edit_Language, 11);
    // The name holds the language number once opened, which is why the exported file further down
    // ends in 1111.
    EXPECT_EQ(window.Edit_File_Name, QStringLiteral("Corvinda.11"));
    EXPECT_EQ(window.Idioma1.file_path(), env.path(QStringLiteral("doruva/Corvinda.11")));
    ASSERT_EQ(window.List1->count(), 501);
    EXPECT_EQ(window.List1->item(0)->text(), QStringLiteral("??????? cero"));
    EXPECT_EQ(window.List1->item(250)->text(), QStringLiteral("doscientos cincuenta, \"medio\""));
    EXPECT_EQ(window.List1->item(1)->text(), QStringLiteral("##<1>##"));
    EXPECT_EQ(window.List1->item(500)->text(), QStringLiteral("##<500>##"));
    EXPECT_TRUE(window.Command2->isEnabled());
    EXPECT_TRUE(window.Command3->isEnabled());
    EXPECT_FALSE(window.Command1->isEnabled());

    // Every text 0 to 500 is in the file now, the missing ones as placeholders.
    const QByteArray bytes = platform::files::read_all(file.file_path()).value();
    // Texts 0 to 500 take 501 records of 128 bytes; the other nine of the 510 hold none of them.
    ASSERT_EQ(bytes.size(), 128 * 510);
    for (int k = 0; k <= 500; ++k)
        EXPECT_TRUE(formats::decode_language_record(
            QByteArrayView(bytes).sliced(formats::language_record_offset(k), 128)))
            << k;

    // The export file names the language twice.
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    const auto exported =
        platform::files::read_all(env.path(QStringLiteral("doruva/Corvinda.1111.txt")));
    ASSERT_TRUE(exported);
    // One line for each of the 501 texts, each ended by a carriage return and line feed.
    EXPECT_EQ(exported->count("\r\n"), 501);
    EXPECT_TRUE(exported->startsWith("[00000] ??????? cero\r\n[00001] ##<1>##\r\n"));
}

TEST_F(EditorWindow, AFileOfAnotherNameKeepsThePressedLanguage) {
    platform::testing::write_file(env.path(QStringLiteral("doruva/nota.3")), QByteArray());
    doruva::Doruva window;
    platform::testing::show_active(window);
    choose(window, 3, QStringLiteral("nota.3"));
    EXPECT_EQ(window.Edit_Language, 3);
    // The whole name counts as the program and the language is added to it, hence the second 3.
    // The list still gets its 501 rows.
    EXPECT_EQ(window.Edit_File_Name, QStringLiteral("nota.3.3"));
    EXPECT_EQ(window.List1->count(), 501);
}

TEST_F(EditorWindow, ATextIsShownTakenIntoTheBoxAndStoredWithEnter) {
    common::Idioma file = language_file(QStringLiteral("Corvinda"), 9);
    doruva::Doruva window;
    platform::testing::show_active(window);
    choose(window, 9, QStringLiteral("Corvinda.9"));
    // Taken from the file through the second reader, so the label and the edit box are compared
    // with what is stored.
    const QString before = file.Lee(3);

    click_item(window.List1, 3);
    EXPECT_EQ(window.Label1->text(), QStringLiteral("3 = ") + before);
    // A single click shows the text in the label but takes nothing into the box, so there is
    // nothing to store yet.
    EXPECT_FALSE(window.Command1->isEnabled());

    double_click_item(window.List1, 3);
    EXPECT_EQ(window.Edit_Text_Number, 3);
    EXPECT_EQ(window.Text1->text(), before);
    EXPECT_TRUE(window.Command1->isEnabled());

    window.Text1->clear();
    QTest::keyClicks(window.Text1, QStringLiteral("  Abrir un diseno, ya  "));
    // The key goes to the edit box, which lets Enter through to the window; keyPressEvent then
    // stores the text.
    QTest::keyClick(window.Text1, Qt::Key_Return);
    // The spaces typed around the text are dropped, while the ones between words stay.
    EXPECT_EQ(file.Lee(3), QStringLiteral("Abrir un diseno, ya"));
    EXPECT_EQ(window.List1->item(3)->text(), QStringLiteral("Abrir un diseno, ya"));
    EXPECT_TRUE(window.Text1->text().isEmpty());
    EXPECT_FALSE(window.Command1->isEnabled());
    // The refilled list stays at the text just stored.
    EXPECT_EQ(window.List1->currentRow(), 3);

    // Enter does nothing more until a text is taken again.
    QTest::keyClick(window.List1, Qt::Key_Return);
    EXPECT_EQ(file.Lee(3), QStringLiteral("Abrir un diseno, ya"));

    // An empty box stores the placeholder; a long text keeps its first 126 characters.
    double_click_item(window.List1, 5);
    window.Text1->clear();
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_EQ(file.Lee(5), QStringLiteral("##<5>##"));
    double_click_item(window.List1, 6);
    // The box keeps 128 of these 200 characters, two spaces and 126 letters, and the spaces are
    // dropped on storing.
    window.Text1->setText(QStringLiteral("  ") + QString(198, u'x'));
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_EQ(file.Lee(6), QString(126, u'x'));
}

TEST_F(EditorWindow, ALanguageButtonDropsTheChosenFile) {
    doruva::Doruva window;
    platform::testing::show_active(window);
    choose(window, 9, QStringLiteral("Corvinda.9"));
    double_click_item(window.List1, 2);
    // Makes sure the button was enabled, since otherwise the checks for a disabled one below would
    // prove nothing.
    ASSERT_TRUE(window.Command1->isEnabled());
    // The same language is pressed again: even without a change of language the choice is dropped.
    QTest::mouseClick(window.Option1[9], Qt::LeftButton);
    EXPECT_EQ(window.List1->count(), 0);
    EXPECT_TRUE(window.Text1->text().isEmpty());
    EXPECT_FALSE(window.Command1->isEnabled());
    EXPECT_FALSE(window.Command2->isEnabled());
    EXPECT_FALSE(window.Command3->isEnabled());
}

TEST_F(EditorWindow, ImportTakesTheEditedTextFileBack) {
    common::Idioma file = language_file(QStringLiteral("Fichalor"), 0);
    doruva::Doruva window;
    platform::testing::show_active(window);
    choose(window, 0, QStringLiteral("Fichalor.0"));
    // Exporting first gives a complete text file, in which the test then changes one line.
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    const QString path = env.path(QStringLiteral("doruva/Fichalor.00.txt"));
    QByteArray text = platform::files::read_all(path).value();
    const qsizetype start = text.indexOf("[00007] ");
    // indexOf gives -1 when the line is missing, and the replacement below must not start there.
    ASSERT_GE(start, 0);
    // The length runs from the line's number up to its line break, so the break stays and the
    // following lines keep their places.
    text.replace(start, text.indexOf("\r\n", start) - start, "[00007] Siete, con comas, \"y\"");
    platform::testing::write_file(path, text);

    QTest::mouseClick(window.Command3, Qt::LeftButton);
    // The file and the list are checked apart: import writes the first, and the Fill_List after it
    // brings the second up to date.
    EXPECT_EQ(file.Lee(7), QStringLiteral("Siete, con comas, \"y\""));
    EXPECT_EQ(window.List1->item(7)->text(), QStringLiteral("Siete, con comas, \"y\""));

    // Without its text file, import leaves everything as it was.
    platform::files::remove(path);
    QTest::mouseClick(window.Command3, Qt::LeftButton);
    EXPECT_EQ(file.Lee(7), QStringLiteral("Siete, con comas, \"y\""));
    EXPECT_TRUE(env.dialogs.messages.empty());
}

TEST_F(EditorWindow, AFailedExportSaysSo) {
    doruva::Doruva window;
    platform::testing::show_active(window);
    choose(window, 0, QStringLiteral("Corvinda.0"));
    // Set after the file has been chosen, so that the failure meets the export and not the
    // opening.
    platform::files::fail_saves_with(70);
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    // Taken back before the first ASSERT, which could leave the test early with saves still
    // failing for the tests that follow.
    platform::files::fail_saves_with(0);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_TRUE(env.dialogs.messages[0].text.startsWith(
        QStringLiteral("No se pudo escribir el archivo de texto.")));
    // The message is the text, a line break and the full path, so the file name closes it.
    EXPECT_TRUE(env.dialogs.messages[0].text.endsWith(QStringLiteral("Corvinda.00.txt")));
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("Exportar textos"));
    EXPECT_FALSE(platform::files::exists(env.path(QStringLiteral("doruva/Corvinda.00.txt"))));
}

TEST_F(EditorWindow, TheBoxesRecordWhichLanguagesTheDesignerOffers) {
    doruva::Doruva window;
    platform::testing::show_active(window);
    // Language 1 is off by default and 9 is on, so one click each records a 1 for the first and a
    // 0 for the second.
    QTest::mouseClick(window.ENABLEIDI[1], Qt::LeftButton);
    QTest::mouseClick(window.ENABLEIDI[9], Qt::LeftButton);
    EXPECT_EQ(platform::settings::get(App, Idioma, QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(platform::settings::get(App, Idioma, QStringLiteral("9")), QStringLiteral("0"));
    // Only a click writes: the others are still unset.
    EXPECT_EQ(platform::settings::get(App, Idioma, QStringLiteral("0"), QStringLiteral("-")),
              QStringLiteral("-"));
    // A click on a box does not press its language.
    EXPECT_EQ(pressed(window), std::vector<int>{0});

    doruva::Doruva again;
    // The defaults 0, 3, 5 and 9, with 1 added and 9 taken away by the saved values. The window
    // need not be shown, as its constructor loads the boxes.
    EXPECT_EQ(ticked(again), (std::vector<int>{0, 1, 3, 5}));
}

TEST_F(EditorWindow, MaintenanceCommandsDeleteSectionsAndReloadAfterTheLanguages) {
    // Gives each section something to lose. The saved 0 for language 0 and 1 for language 7 turn
    // the default offer into 3, 5, 7 and 9, so a deleted "Idioma" section shows in the boxes.
    const auto fill = [] {
        for (const char* section : {"Rudavevi", "Configuracion"})
            platform::settings::save(App, QLatin1String(section), QStringLiteral("k"),
                                     QStringLiteral("v"));
        platform::settings::save(App, Idioma, QStringLiteral("Actual"), QStringLiteral("9"));
        platform::settings::save(App, Idioma, QStringLiteral("0"), QStringLiteral("0"));
        platform::settings::save(App, Idioma, QStringLiteral("7"), QStringLiteral("1"));
    };
    const auto section_kept = [](const char* section) {
        return platform::settings::get(App, QLatin1String(section), QStringLiteral("k")) ==
               QStringLiteral("v");
    };
    fill();
    doruva::Doruva window;
    platform::testing::show_active(window);
    EXPECT_EQ(ticked(window), (std::vector<int>{3, 5, 7, 9}));
    choose(window, 9, QStringLiteral("Corvinda.9"));

    // Lower case works; only "Rudavevi" goes and the window stays as it is.
    env.dialogs.inputs.push_back(QStringLiteral("pcvcuevbj"));
    QTest::mouseClick(window.Command4, Qt::LeftButton);
    EXPECT_EQ(env.dialogs.input_count, 1);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("PCVCUEVBJ OK"));
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("DEL REG"));
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(env.dialogs.messages[0].buttons, platform::Buttons::Ok);
    EXPECT_FALSE(section_kept("Rudavevi"));
    EXPECT_TRUE(section_kept("Configuracion"));
    // The list is still full, so this command did not load the window again; Form_Load would have
    // emptied it.
    EXPECT_EQ(window.List1->count(), 501);

    // Cancel and unknown answers do nothing.
    env.dialogs.inputs.push_back(std::nullopt);
    env.dialogs.inputs.push_back(QStringLiteral("BORRAR"));
    QTest::mouseClick(window.Command4, Qt::LeftButton);
    QTest::mouseClick(window.Command4, Qt::LeftButton);
    EXPECT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_TRUE(section_kept("Configuracion"));

    // Everything: the window loads again in language 0 with the default offer.
    env.dialogs.inputs.push_back(QStringLiteral("FZDKUUMPT"));
    QTest::mouseClick(window.Command4, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.messages[1].text, QStringLiteral("FZDKUUMPT OK"));
    EXPECT_FALSE(section_kept("Configuracion"));
    // Getting the given default back shows that the value is gone, not merely empty.
    EXPECT_EQ(platform::settings::get(App, Idioma, QStringLiteral("Actual"), QStringLiteral("-")),
              QStringLiteral("-"));
    EXPECT_EQ(window.Edit_Language, 0);
    EXPECT_EQ(pressed(window), std::vector<int>{0});
    EXPECT_EQ(window.Command2->text(), QStringLiteral("Exportar"));
    EXPECT_EQ(ticked(window), (std::vector<int>{0, 3, 5, 9}));
    EXPECT_EQ(window.List1->count(), 0);
    EXPECT_FALSE(window.Command2->isEnabled());
    // The reload has moved Idioma1 from the chosen Corvinda.9 back to the window's own texts, now
    // in language 0.
    EXPECT_EQ(window.Idioma1.file_path(), env.path(QStringLiteral("doruva/Vocabrio.0")));

    // "OCQFUQBPT" is not in the prompt but deletes the languages' section.
    fill();
    env.dialogs.inputs.push_back(QStringLiteral("ocqfuqbpt"));
    QTest::mouseClick(window.Command4, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 3u);
    EXPECT_EQ(env.dialogs.messages[2].title, QStringLiteral("DEL LIN"));
    EXPECT_TRUE(section_kept("Rudavevi"));
    // Had the section survived, the reload would have ticked 3, 5, 7 and 9 and pressed language 9.
    EXPECT_EQ(ticked(window), (std::vector<int>{0, 3, 5, 9}));
    EXPECT_EQ(pressed(window), std::vector<int>{0});
}
