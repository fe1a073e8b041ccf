// Step 1's window: its load, texts and keys, the fabric list and the size in stitches, opening
// and pasting pictures with their previews, and the way back from step 2.

#include "common/entrada.h"
#include "common/fabric_list.h"
#include "importing/step1_test_support.h"
#include "importing/step1_texts.h"
#include "platform/picture_view.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace zaduduzi;
using namespace zaduduzi::testing;
namespace imaging = platform::imaging;

namespace {

// The fixture these tests share. `window` empties itself when the window is deleted, so a test can
// ask isNull() after a close and must fetch a new pointer when another window takes over. `env`
// holds the recorded side effects: file requests, messages and started programs are read from its
// lists, and answers for the file dialog are queued there before the click that needs them.
class Step1Window : public Step1_Test {
protected:
    // A click as the user gives it, on the tab page that holds the button.
    void click(QAbstractButton* button) {
        // The page that holds the button is brought to the front first, because a button on a page
        // behind is hidden and could not be clicked by a user. A button outside the tabs has no
        // such page and is clicked where it is.
        for (int page = 0; page < window->TTab->count(); ++page)
            if (window->TTab->widget(page)->isAncestorOf(button))
                window->TTab->setCurrentIndex(page);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Reads back what was stored, not what the window shows, so a test can tell a choice that was
    // remembered from one that is merely on display. An empty answer is what the tests expect for
    // a key that was never saved.
    QString setting(const QString& key) const {
        return platform::settings::get(platform::settings::Application,
                                       QStringLiteral("Configuracion"), key);
    }
};

} // namespace

// The first state of the window: texts in place, 100 by 100 stitches, and the commands that need a
// picture switched off until one is opened.
TEST_F(Step1Window, LoadsEmptyWithItsTextsAndOnlyTheOpeningButtonsEnabled) {
    open_window();
    EXPECT_EQ(Wizard_State, Wizard_Step1);
    EXPECT_EQ(window->windowTitle(), text(texts::Step1_Caption));
    EXPECT_EQ(window->TTab->currentIndex(), 0);
    EXPECT_EQ(window->TTab->tabText(2), text(texts::Tab_Masks));
    EXPECT_EQ(window->Command12->toolTip(), window->B_Aceptar->toolTip());
    // The tips of the masks have consecutive text numbers from First_Mask_Tip, so mask 5 must show
    // the text five further on. A text inserted in the middle of that run would shift the tips
    // after it.
    EXPECT_EQ(window->Mascaras[5]->toolTip(), text(texts::First_Mask_Tip + 5));
    // Goes through the children found at run time instead of a written list, so a control added
    // later is checked too. Tool tips are checked on each widget, titles on the group boxes alone.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        EXPECT_FALSE(w->toolTip().contains(QStringLiteral("##"))) << w->toolTip().toStdString();
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            EXPECT_FALSE(box->title().contains(QStringLiteral("##")));
        }
    }
    EXPECT_EQ(window->Entra_Ancho->Value(), 100);
    EXPECT_EQ(window->Entra_Alto->Value(), 100);
    EXPECT_EQ(window->Entra_Ancho->Max(), 1000);
    EXPECT_EQ(window->Entra_Alto->Max(), 1000);
    EXPECT_EQ(window->Entra_Alto->Min(), 10);
    EXPECT_TRUE(window->Abrir_Imagen->isEnabled());
    EXPECT_TRUE(window->Command11->isEnabled());
    EXPECT_TRUE(window->List1->isEnabled());
    // Frame1 and Frame8 stand for what they contain, since Qt disables the children of a disabled
    // group box. The casts give the list one element type, which the differing pointer types could
    // not settle by themselves.
    for (QWidget* w :
         {static_cast<QWidget*>(window->Frame1), static_cast<QWidget*>(window->Frame8),
          static_cast<QWidget*>(window->B_Aceptar), static_cast<QWidget*>(window->Command12)})
        EXPECT_FALSE(w->isEnabled());
    // Mask 0 is checked although its frame is disabled: no mask is a real choice of the button
    // group, so a picture opened later starts from it.
    EXPECT_TRUE(window->Mascaras[0]->isChecked());
    EXPECT_TRUE(window->Proporcion->isChecked());
    EXPECT_FALSE(window->Procesando->isVisible());
    EXPECT_TRUE(QFileInfo(env.path(QStringLiteral("tejidos"))).isDir());
}

TEST_F(Step1Window, TheRememberedFabricIsSelectedWhateverItsCaseAndStoredAsItsRecordHasIt) {
    // The trailing blanks here, and the blanks and small letters in the setting below, are
    // deliberate. The match has to ignore case and outer blanks, and the setting is then written
    // again in the record's own spelling.
    write_fabric(QStringLiteral("a.tjk"), QStringLiteral("Lino 28  "), 28, 2);
    write_fabric(QStringLiteral("b.tjk"), QStringLiteral("Aida 14"), 55, 10);
    platform::settings::save(platform::settings::Application, QStringLiteral("Configuracion"),
                             QStringLiteral("Tejido"), QStringLiteral("  aida 14 "));
    open_window();
    ASSERT_EQ(window->List1->count(), 2);
    // The list shows the name trimmed and in capitals, while the stored setting keeps the record's
    // letters. "LINO 28" comes before the Aida, so the rows are not in order of name, and index 1
    // below is the Aida.
    EXPECT_EQ(window->List1->item(0)->text(), QStringLiteral("LINO 28"));
    EXPECT_EQ(window->List1->Fabric_Index(), 1);
    EXPECT_EQ(setting(QStringLiteral("Tejido")), QStringLiteral("Aida 14"));
    EXPECT_EQ(window->Tejidos.Nombre(), QStringLiteral("Aida 14"));
    // 100 stitches at 55 a 10 cm.
    EXPECT_EQ(window->CM_ancho->text(), window->Tejidos.Calcula(100));
    // Guards the comparison above, which would also hold if both sides had stayed at "0" because
    // no fabric was loaded.
    EXPECT_NE(window->CM_ancho->text(), QStringLiteral("0"));

    // Another fabric is chosen with a click before any picture is there.
    QTest::mouseClick(window->List1->viewport(), Qt::LeftButton, {},
                      window->List1->visualItemRect(window->List1->item(0)).center());
    EXPECT_EQ(window->List1->Fabric_Index(), 0);
    // The choice is stored at the click, without waiting for the accept, and the centimetres are
    // worked out again for the same 100 stitches.
    EXPECT_EQ(setting(QStringLiteral("Tejido")), QStringLiteral("Lino 28"));
    EXPECT_EQ(window->CM_ancho->text(), window->Tejidos.Calcula(100));
}

TEST_F(Step1Window, AnUnknownFabricSettingEndsOnTheFirstFabricAndNoFabricsLeaveItAlone) {
    platform::settings::save(platform::settings::Application, QStringLiteral("Configuracion"),
                             QStringLiteral("Tejido"), QStringLiteral("Seda"));
    open_window();
    // With no fabrics there is nothing to fall back on, so the unknown name must survive;
    // overwriting it would lose the user's choice while the fabric files are absent.
    EXPECT_EQ(window->List1->count(), 0);
    EXPECT_EQ(setting(QStringLiteral("Tejido")), QStringLiteral("Seda"));
    // Deleting the window sends it no close event, unlike close(), and leaves `window` null for
    // the second open_window().
    delete window.data();

    write_fabric(QStringLiteral("a.tjk"), QStringLiteral("Lino 28"), 28, 2);
    write_fabric(QStringLiteral("b.tjk"), QStringLiteral("Aida 14"), 55, 10);
    open_window();
    // Now that fabrics exist, the same unknown "Seda" falls back to the first row, and the setting
    // is replaced by that fabric's name.
    EXPECT_EQ(window->List1->Fabric_Index(), 0);
    EXPECT_EQ(setting(QStringLiteral("Tejido")), QStringLiteral("Lino 28"));
}

TEST_F(Step1Window, OpeningAPictureShowsItsPreviewAndFillsTheSizes) {
    write_fabric(QStringLiteral("a.tjk"), QStringLiteral("Aida 14"), 55, 10);
    open_window();
    const imaging::Picture source = pattern(1000, 500);
    const QString path =
        write_picture(QStringLiteral("un gato dormido al sol de la tarde.png"), source);
    // The shortened caption checked further down depends on this length, so the test stops here if
    // the name is ever changed to a short one.
    ASSERT_GT(path.size(), 35);
    open_picture(path);

    ASSERT_EQ(env.dialogs.file_requests.size(), 1u);
    const platform::File_Request& asked = env.dialogs.file_requests[0];
    EXPECT_EQ(asked.title, text(texts::Open_Dialog_Title));
    EXPECT_TRUE(asked.filter.startsWith(text(texts::All_Pictures_Filter) +
                                        QStringLiteral("|*.bmp;*.dib;*.emf;")));
    // A filter takes two bars, one after its text and one after its patterns, so 14 filters give
    // 28. A missing last bar would make it 27.
    EXPECT_EQ(asked.filter.count(u'|'), 28) << "14 filters, each closed by a bar";
    // Nothing has been opened yet, so the dialog starts in the program's folder; the second
    // request below starts at the picture instead.
    EXPECT_EQ(asked.initial_folder, env.folder());

    EXPECT_EQ(window->Source_Path, path);
    EXPECT_EQ(Current_Header.Design_Title,
              QStringLiteral("un gato dormido al sol de la tarde.png"));
    EXPECT_EQ(window->Source_Width, 1000);
    EXPECT_EQ(window->Source_Height, 500);
    // 1000 by 500 is reduced by the factor 0.51 to 510 by 255, which keeps the shape of 2 to 1.
    // Source_Width and Source_Height keep the full size, from which the stitches are taken.
    EXPECT_EQ(window->Preview_Width, 510);
    EXPECT_EQ(window->Preview_Height, 255);
    EXPECT_EQ(window->Step1_Picture.width(), 510);
    const auto working = work_file(QStringLiteral("tmpbmp.bmp"));
    ASSERT_TRUE(working);
    // The saved working copy must equal the picture in memory pixel for pixel, because later work
    // starts from the file while the user judges the picture on show.
    EXPECT_TRUE(*working == window->Step1_Picture);
    EXPECT_TRUE(window->IVW->picture() == window->Step1_Picture);
    EXPECT_DOUBLE_EQ(window->IVW->zoom(), 1.0);
    // Half of the preview's 510 columns: the view is centred on the reduced picture, not on the
    // 1000 columns of the source.
    EXPECT_EQ(window->IVW->centre_column(), 255);

    // The size starts at one stitch for a pixel of the source, as both sides are within the
    // limits. The height entry is locked because the proportion button is checked from the load
    // on.
    EXPECT_EQ(window->Entra_Ancho->Value(), 1000);
    EXPECT_EQ(window->Entra_Alto->Value(), 500);
    EXPECT_FALSE(window->Entra_Alto->Enabled());
    EXPECT_EQ(window->CM_alto->text(), window->Tejidos.Calcula(500));
    EXPECT_EQ(setting(QStringLiteral("Importado")), path);
    EXPECT_TRUE(window->B_Aceptar->isEnabled());
    EXPECT_TRUE(window->Frame4->isEnabled());
    // The full name is longer than 35 characters.
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("un gato dormido... ") + text(texts::Long_Name_Before_Size) +
                  QStringLiteral(" 1000 X 500 ") + text(texts::Long_Name_After_Size));
    EXPECT_FALSE(window->Procesando->isVisible());

    // The next dialog starts at the picture opened last; a cancel changes nothing.
    env.dialogs.files.push_back(std::nullopt);
    QTest::mouseClick(window->Abrir_Imagen, Qt::LeftButton);
    // The stored path is split for the dialog into a folder, with its closing slash, and a file
    // name. The cancel is the empty answer queued above.
    EXPECT_EQ(env.dialogs.file_requests[1].initial_folder,
              env.root() + QStringLiteral("/pictures/"));
    EXPECT_EQ(env.dialogs.file_requests[1].initial_name,
              QStringLiteral("un gato dormido al sol de la tarde.png"));
    EXPECT_EQ(window->Source_Path, path);
    EXPECT_TRUE(env.dialogs.messages.empty());
}

TEST_F(Step1Window, APictureLargerThanADesignStartsSmallerInProportionAndSaysSo) {
    open_window();
    open_picture(write_picture(QStringLiteral("big.png"), imaging::Picture(1200, 900)));
    // The larger excess decides: 1200 goes down to 1000, and the height follows as 900 * 1000 /
    // 1200 = 750.
    EXPECT_EQ(window->Entra_Ancho->Value(), 1000);
    EXPECT_EQ(window->Entra_Alto->Value(), 750);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(texts::Size_Reduced));
    EXPECT_EQ(env.dialogs.messages[0].title, text(texts::Step1_Caption));

    // The width in stitches never goes above 1000; a picture's own height past it neither.
    window->Entra_Ancho->Value(1500);
    EXPECT_EQ(window->Entra_Ancho->Value(), 1000);
    open_picture(write_picture(QStringLiteral("tall.png"), imaging::Picture(600, 2400)));
    // Here the height is the side that decides: 2400 goes down to 1000 and the width to 600 * 1000
    // / 2400 = 250. The second message belongs to this picture.
    EXPECT_EQ(window->Entra_Ancho->Value(), 250);
    EXPECT_EQ(window->Entra_Alto->Value(), 1000);
    EXPECT_EQ(env.dialogs.messages.size(), 2u);
    window->Proporcion->setChecked(false);
    // Letting go of the proportion brings back the picture's own height, here 2400, which is again
    // held to 1000.
    EXPECT_EQ(window->Entra_Alto->Value(), 1000);

    // A picture within the limits starts at its own size, without a word.
    open_picture(write_picture(QStringLiteral("fits.png"), imaging::Picture(1000, 40)));
    // Exactly 1000 is still within the limit, so no reduction takes place and the count of
    // messages stays at 2.
    EXPECT_EQ(window->Entra_Ancho->Value(), 1000);
    EXPECT_EQ(window->Entra_Alto->Value(), 40);
    EXPECT_EQ(env.dialogs.messages.size(), 2u);
}

TEST_F(Step1Window, TheWidthEntryHoldsPicturesWiderOrNarrowerThanTheLimits) {
    open_window();
    open_picture(write_picture(QStringLiteral("wide.png"), imaging::Picture(12000, 20)));
    EXPECT_EQ(window->Entra_Ancho->Value(), 1000);
    EXPECT_EQ(window->Entra_Alto->Value(), 10) << "1000 * 20 / 12000 = 1.7, held to 10";
    // The preview keeps at least one row: 20 * 600 / 12000 is exactly 1.
    EXPECT_EQ(window->Preview_Width, 600);
    EXPECT_EQ(window->Preview_Height, 1);
    open_picture(write_picture(QStringLiteral("thin.png"), imaging::Picture(5, 300)));
    // The lower limit works in the same way: a width of 5 is raised to 10, and the height is taken
    // from the raised width, 10 * 300 / 5 = 600, not from the picture's own 300.
    EXPECT_EQ(window->Entra_Ancho->Value(), 10);
    EXPECT_EQ(window->Entra_Alto->Value(), 600);
    EXPECT_EQ(window->Preview_Width, 4);
}

TEST_F(Step1Window, APictureThatCannotBeReadIsNamedAndChangesNothing) {
    open_window();
    const QString bad = env.root() + QStringLiteral("/broken.jpg");
    platform::testing::write_file(bad, QByteArray("this is not a picture"));
    // Taken before the attempt, so that the later comparison shows the caption was left alone and
    // not merely set to something similar.
    const QString caption = window->windowTitle();
    open_picture(bad);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(texts::Cannot_Open));
    EXPECT_EQ(env.dialogs.messages[0].title, text(texts::Step1_Caption));
    EXPECT_TRUE(window->Source_Path.isEmpty());
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_FALSE(window->B_Aceptar->isEnabled());
    EXPECT_FALSE(window->Procesando->isVisible());
    // The path is remembered after a success, not at the choice, so the next dialog does not start
    // at a file that could not be read.
    EXPECT_TRUE(setting(QStringLiteral("Importado")).isEmpty());

    // After a good picture, a bad one leaves the good one to be accepted.
    const QString good = write_picture(QStringLiteral("good.png"), pattern(30, 20));
    open_picture(good);
    open_picture(bad);
    EXPECT_EQ(window->Source_Path, good);
    EXPECT_EQ(Current_Header.Design_Title, QStringLiteral("good.png"));
    window->TTab->setCurrentIndex(2);
    QTest::mouseClick(window->B_Aceptar, Qt::LeftButton);
    EXPECT_EQ(step2_opened, 1);
    // The picture's 30 by 20 pixels became 30 by 20 stitches, so the accept has nothing to scale
    // and the result must equal the source exactly. Any trace of the failed open would show as a
    // difference.
    EXPECT_TRUE(*work_file(QStringLiteral("import_tmp.bmp")) == pattern(30, 20));
}

TEST_F(Step1Window, AWorkingCopyThatCannotBeSavedStopsTheOpenBeforeTheSizes) {
    open_window();
    const QString path = write_picture(QStringLiteral("a.png"), pattern(40, 30));
    platform::files::fail_saves_with(61);
    open_picture(path);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(texts::Cannot_Save_Working_Copy));
    // This pins the order of the steps: the source size is noted before the working copy is saved,
    // while the stitch entries, the accept button and the remembered path come after it and so
    // keep their first state.
    EXPECT_EQ(window->Source_Width, 40);
    EXPECT_EQ(window->Entra_Ancho->Value(), 100);
    EXPECT_FALSE(window->B_Aceptar->isEnabled());
    EXPECT_TRUE(setting(QStringLiteral("Importado")).isEmpty());
}

TEST_F(Step1Window, TheHeightFollowsTheWidthUntilTheProportionIsLetGo) {
    open_window();
    open_picture(write_picture(QStringLiteral("p.png"), pattern(1000, 500)));
    // The height is half the width, and a tie goes to the even number: 151 gives 75.5 and so 76,
    // 102 gives 51 without a tie. The case of 101 below goes down to 50, which rounding halves up
    // would make 51.
    const struct { int width, height; } steps[] = {{151, 76}, {102, 51}};
    window->Entra_Ancho->Value(150);
    for (const auto& s : steps) {
        // The entry is set one below the wanted width and the arrow does the last step, so the
        // height is checked after a change made as the user makes it.
        window->Entra_Ancho->Value(s.width - 1);
        QTest::mouseClick(window->Entra_Ancho->up_arrow(), Qt::LeftButton);
        EXPECT_EQ(window->Entra_Ancho->Value(), s.width);
        EXPECT_EQ(window->Entra_Alto->Value(), s.height) << s.width;
    }
    window->Entra_Ancho->Value(102);
    QTest::mouseClick(window->Entra_Ancho->down_arrow(), Qt::LeftButton);
    EXPECT_EQ(window->Entra_Alto->Value(), 50) << "50.5 goes to the even 50";

    QTest::mouseClick(window->Proporcion, Qt::LeftButton);
    EXPECT_FALSE(window->Proporcion->isChecked());
    EXPECT_TRUE(window->Entra_Alto->Enabled());
    // The height returns to the picture's own 500 instead of staying at the 50 last worked out
    // from the width.
    EXPECT_EQ(window->Entra_Alto->Value(), 500);
}

TEST_F(Step1Window, APastedSquarePictureIsPreviewedAt260AndKeptWholeForTheAccept) {
    open_window();
    imaging::copy_to_clipboard(pattern(100, 100));
    ASSERT_TRUE(window->Command7->isEnabled());
    QTest::mouseClick(window->Command7, Qt::LeftButton);
    EXPECT_TRUE(env.dialogs.messages.empty());
    // A pasted picture has no file of its own, so its full pixels are saved and that file serves
    // as the source. The enlarged 260 by 260 copy in tmpbmp.bmp is for the preview, and the
    // stitches below still start from 100.
    EXPECT_EQ(window->Source_Path, work_path(QStringLiteral("tmpppp.bmp")));
    const auto full = work_file(QStringLiteral("tmpppp.bmp"));
    ASSERT_TRUE(full);
    EXPECT_TRUE(*full == pattern(100, 100));
    EXPECT_EQ(window->Preview_Width, 260);
    EXPECT_EQ(window->Step1_Picture.height(), 260);
    EXPECT_EQ(window->IVW->centre_column(), 130);
    EXPECT_EQ(work_file(QStringLiteral("tmpbmp.bmp"))->width(), 260);
    EXPECT_EQ(window->windowTitle(), text(texts::Pasted_Before_Size) +
                                         QStringLiteral(" 100 X 100 ") +
                                         text(texts::Pasted_After_Size));
    EXPECT_EQ(window->Entra_Ancho->Value(), 100);
    EXPECT_EQ(window->Entra_Alto->Value(), 100);
    EXPECT_TRUE(window->B_Aceptar->isEnabled());
    // Unlike an opened file, a paste leaves the remembered path and the design title empty.
    EXPECT_TRUE(setting(QStringLiteral("Importado")).isEmpty());
    EXPECT_TRUE(Current_Header.Design_Title.isEmpty());

    // A picture that is not square keeps its size when it is small enough.
    imaging::copy_to_clipboard(pattern(100, 50));
    QTest::mouseClick(window->Command7, Qt::LeftButton);
    EXPECT_EQ(window->Preview_Width, 100);
    EXPECT_EQ(window->Preview_Height, 50);
}

TEST_F(Step1Window, ThePasteButtonFollowsTheClipboard) {
    // The clipboard outlives a single test, so its content is set before the window opens; the
    // first check then covers the state found at load, the later ones the changes.
    QGuiApplication::clipboard()->setText(QStringLiteral("words"));
    open_window();
    EXPECT_FALSE(window->Command7->isEnabled());
    imaging::copy_to_clipboard(pattern(4, 4));
    EXPECT_TRUE(window->Command7->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("words"));
    EXPECT_FALSE(window->Command7->isEnabled());
    // The clipboard emptied between the watch and the click: the paste says so and gives up.
    window->Command7->setEnabled(true);
    window->Paste_Picture();
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(texts::No_Picture_To_Paste));
    EXPECT_FALSE(window->Command7->isEnabled());
    EXPECT_TRUE(window->Source_Path.isEmpty());
}

TEST_F(Step1Window, EscClosesStepOneAndStartsTheDesignerWithoutArgument) {
    open_window();
    ASSERT_TRUE(Open_Histogram_Window());
    // The key goes to the fabric list, not to the window, because Esc must work whichever control
    // has the focus.
    QTest::keyClick(window->List1, Qt::Key_Escape);
    // The deletion that follows a close can wait for the event loop, so pending events are run
    // before the pointer is checked. The histogram window has to go along with step 1.
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull());
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path, env.folder() + QStringLiteral("corvinda"));
    EXPECT_TRUE(env.started[0].command_line.isEmpty());
    EXPECT_FALSE(Histogram_Open);
    EXPECT_EQ(Histogram_Window(), nullptr);
}

TEST_F(Step1Window, CtrlAltLStartsTheLanguageEditorAndLeavesStepOneAsItWas) {
    open_window();
    // Each modifier alone is tried first and must start nothing; the editor answers to both
    // together.
    QTest::keyClick(window->List1, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(window->List1, Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(env.started.empty());
    QTest::keyClick(window->List1, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path, env.folder() + QStringLiteral("doruva-editor"));
    EXPECT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Step1Window, LeavingStepTwoWithoutAcceptingShowsAFreshStepOne) {
    open_window();
    open_picture(write_picture(QStringLiteral("p.png"), pattern(300, 200)));
    QTest::mouseClick(window->Mascaras[4], Qt::LeftButton);
    window->Brillo->setValue(40);
    // With this flag off, closing does not start the designer, which is how the window leaves when
    // step 2 takes over. The test then sets the wizard's state by hand, as no step 2 is opened.
    window->Restart_Designer = false;
    window->close();
    QApplication::processEvents();
    Wizard_State = Wizard_Step2;

    Return_To_Step1();
    // The first window is gone, so the pointer is fetched again. The mask and the brightness set
    // above must not reappear in the new window.
    window = Current_Step1();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Wizard_State, Wizard_Step1);
    EXPECT_TRUE(window->Step1_Picture.empty());
    EXPECT_EQ(window->Entra_Ancho->Value(), 100);
    EXPECT_EQ(window->Entra_Alto->Value(), 100);
    EXPECT_EQ(window->Chosen_Mask, 0);
    EXPECT_EQ(window->Brillo->value(), 0);
    EXPECT_EQ(window->Adjustment_State, 0);
    EXPECT_TRUE(window->Restart_Designer);
}

TEST_F(Step1Window, TheViewAndPanelFollowTheWindowSize) {
    open_window();
    window->resize(900, 700);
    QApplication::processEvents();
    // The view takes the full width and what the panel leaves of the height, 700 - 126 = 574,
    // while the tabs and the busy box are centred across the 900.
    EXPECT_EQ(window->IVW->geometry(), QRect(0, 0, 900, 700 - Importa_paso_1::Panel_Height));
    EXPECT_EQ(window->TTab->x(), (900 - window->TTab->width()) / 2);
    EXPECT_EQ(window->Procesando->x(), (900 - window->Procesando->width()) / 2);
    window->resize(150, 700);
    QApplication::processEvents();
    EXPECT_EQ(window->IVW->width(), 900) << "below 200 pixels nothing moves";
}
