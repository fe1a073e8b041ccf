/*
 * Drives a real fabric window with simulated mouse and keyboard input and checks what it shows,
 * asks and writes to disk. A typical test writes fabric files into a temporary program folder,
 * opens the window so that its load lists them, then clicks, types and presses buttons, and
 * finally reads the files back. The window and the new-fabric dialog share program-wide variables
 * such as Current_Fabric_Name and Fabric_Modified, so the fixture resets them before and after
 * each test. Answers to questions are queued in env.dialogs before the action that asks, and the
 * questions themselves are recorded there for checking. Files and the command line must be set
 * before the window is built, because its load reads them.
 */
#include "tools/clothsmith/fabric_window.h"

#include "common/card_swatch_page.h"
#include "common/program_name.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"
#include "tools/clothsmith/entrada_int.h"
#include "tools/clothsmith/fabric_library.h"
#include "tools/clothsmith/new_fabric_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace clothsmith;
using platform::Answer;
using platform::testing::Test_Environment;

namespace {

// Every test gets its own instance, with its own environment and no window until open_window is
// called.
class FabricWindowTest : public ::testing::Test {
protected:
    // Program_Folder is assigned after the reset, so the reset cannot undo it, and the tejidos
    // folder is made before a test writes fabrics into it.
    FabricWindowTest() {
        env.install_languages();
        common::set_program_name(common::Program_Fabrics);
        reset_program_state();
        Program_Folder = env.folder();
        QDir().mkpath(env.path(QStringLiteral("tejidos")));
        idioma.Inicia(255);
    }
    // The window goes before the state is reset, because its handlers work on that state and must
    // not run against values already prepared for the next test.
    ~FabricWindowTest() override {
        window.reset();
        reset_program_state();
    }

    // Turns a list name into its file: AIDA becomes tejidos/AIDA.tjk in the test's folder. A
    // fabric opened by full path does not go through here.
    QString path_of(const QString& name) const {
        return env.path(QStringLiteral("tejidos/") + name + QStringLiteral(".tjk"));
    }
    // Reads from disk, not from the window, so it shows what a save really wrote. If the read
    // fails, the expectation is recorded and a default record comes back, so the caller's
    // comparisons still run and fail instead of using an empty result.
    formats::Fabric_Record stored(const QString& name) const {
        const auto fabric = Read_Fabric_File(path_of(name));
        EXPECT_TRUE(fabric) << name.toStdString();
        return fabric.value_or(formats::Fabric_Record{});
    }
    // Writes the encoded record straight to disk without the window or its dialog. Call it before
    // open_window, since the list is filled while the window is built.
    void put(const QString& name, formats::Fabric_Record fabric) const {
        platform::testing::write_file(path_of(name), formats::encode_fabric_record(fabric));
    }
    // The sample values differ from each other and from the numbers the empty window shows (5, 5,
    // 1000, 10000), so a field that was swapped or never filled is noticed.
    static formats::Fabric_Record fabric(const QString& name, bool locked = false) {
        formats::Fabric_Record f;
        f.Nombre = name;
        f.Fabricante = QStringLiteral("Zweigart");
        f.Materia_prima = QStringLiteral("Algodón");
        f.Puntos = 11;
        f.Centimetros = 2;
        f.Color = Colour_Of(250, 240, 200);
        f.Max_Ancho = 110;
        f.Max_Largo = 5000;
        // The record breaks lines with CR LF, while the notes field gives back a plain LF. Opening
        // this fabric therefore also exercises the conversion.
        f.Notas = QStringLiteral("Para bordar\r\na mano");
        f.Lock_Flag = locked ? Locked : 0;
        // Neither this value nor Reserved_1 has a field in the window. They are set so that
        // comparing whole records after a save shows whether such hidden data survived.
        f.Created = 45000;
        f.Reserved_1 = QStringLiteral("r1");
        return f;
    }

    // The window has to be active as well as visible, because focus changes drive much of what is
    // tested: leaving a field tidies its text and commits its number.
    Nuevos& open_window() {
        window = std::make_unique<Nuevos>();
        platform::testing::show_active(*window);
        return *window;
    }

    // Finds the entry by its whole text, so AIDA does not match a longer name. With no match the
    // expectation fails and the result is null.
    QListWidgetItem* entry(const QString& name) const {
        const auto found = w().List1->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.value(0);
    }
    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < w().List1->count(); ++i) names.push_back(w().List1->item(i)->text());
        return names;
    }
    // Item views take mouse input on their viewport, and visualItemRect gives coordinates in that
    // viewport, so the event goes there and not to the list widget. A click only selects the
    // fabric; it does not open it.
    void click(const QString& name) {
        QListWidgetItem* item = entry(name);
        QTest::mouseClick(w().List1->viewport(), Qt::LeftButton, {},
                          w().List1->visualItemRect(item).center());
    }
    // A user's double click begins with an ordinary click, which selects the entry, so that is
    // sent first and the fabric is already chosen when the double click opens it.
    void double_click(const QString& name) {
        QListWidgetItem* item = entry(name);
        const QPoint at = w().List1->visualItemRect(item).center();
        QTest::mouseClick(w().List1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w().List1->viewport(), Qt::LeftButton, {}, at);
    }
    // Goes through the button's own mouse handling, so a disabled button does not react and the
    // lock box toggles as it would for a user.
    void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Types into a field as the user does: focus in, select all, keys, then on to the list.
    void type_into(QWidget* field, const QString& text) {
        field->setFocus(Qt::MouseFocusReason);
        // A fatal assertion in a helper leaves only the helper. The keys are then not sent to an
        // unfocused field, but the calling test carries on.
        ASSERT_TRUE(field->hasFocus());
        // Selecting everything makes the first typed key replace the old text instead of adding to
        // it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        // Losing the focus is what makes the window trim and capitalise texts, so callers can
        // check the final form as soon as this returns.
        w().List1->setFocus(Qt::MouseFocusReason);
    }
    // The new-fabric dialog is modal: what the user does in it runs once it is open.
    void in_new_fabric_dialog(std::function<void(Form_Tejido&)> act) {
        // Must be called before the press that opens the dialog, since that press does not return
        // until the dialog closes. The zero timer fires inside the dialog's own event loop, after
        // this function has ended, which is why the action is captured by copy.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<Form_Tejido*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            // An action that leaves the dialog open would keep its event loop, and so the test,
            // waiting for ever. Rejecting it here ends the loop.
            if (dialog->isVisible()) dialog->reject();
        });
    }
    // Without any message it returns a blank request, static so that the reference outlives the
    // call. A test that expected a message then fails on the comparison instead of reading the
    // back of an empty list.
    const platform::Message_Request& last_message() const {
        static const platform::Message_Request none;
        return env.dialogs.messages.empty() ? none : env.dialogs.messages.back();
    }
    // Expected wording is looked up by number in the installed language, through an Idioma
    // separate from the window's, so the tests do not depend on the wording itself.
    QString text(int number) const { return idioma.Lee(number); }

    // Looks at a sample of the fields and leaves out Text3, which stays disabled even while a
    // fabric is edited. It is not the plain opposite of fields_disabled: the two sample different
    // number boxes and bars, and a half-enabled window can fail both.
    bool fields_enabled() const {
        return w().Text1->isEnabled() && w().Text2->isEnabled() && w().Puntos_c->isEnabled() &&
               w().Mlargo->isEnabled() && w().Barra_B->isEnabled() && w().Rojo->isEnabled() &&
               w().Text4->isEnabled();
    }
    // Text3 is included here, because it must be disabled in this state too.
    bool fields_disabled() const {
        return !w().Text1->isEnabled() && !w().Text2->isEnabled() && !w().Text3->isEnabled() &&
               !w().Cm_p->isEnabled() && !w().Mancho->isEnabled() && !w().Barra_R->isEnabled() &&
               !w().Azul->isEnabled() && !w().Text4->isEnabled();
    }
    // Lets a test compare the whole button state at once. The order is open, save, delete, lock
    // enabled, lock ticked, so a free fabric that is selected but not yet opened gives true, true,
    // true, false, false. The new button is left out and checked by itself where it matters.
    struct Buttons {
        bool abre, guarda, menos, bloqueo, ticked;
        bool operator==(const Buttons&) const = default;
    };
    Buttons buttons() const {
        return {w().B_Abre->isEnabled(), w().B_Guarda->isEnabled(), w().B_TelaMENOS->isEnabled(),
                w().B_BLoqueo->isEnabled(), w().B_BLoqueo->isChecked()};
    }
    // Reads the colour from the label's palette, so it follows a colour set there and not one
    // painted some other way.
    static QColor label_colour(const QLabel* label) {
        return label->palette().color(QPalette::WindowText);
    }

    // The pointer is null until open_window has run, so the helpers that use the window may only
    // be called after it.
    Nuevos& w() const { return *window; }

    // Members are destroyed in reverse order, so the environment, declared first, outlives both
    // the texts and the window that depend on it.
    Test_Environment env;
    common::Idioma idioma;
    std::unique_ptr<Nuevos> window;
};

} // namespace

TEST_F(FabricWindowTest, StartsWithTheListAndEverythingButNewDisabled) {
    put(QStringLiteral("lino"), fabric(QStringLiteral("LINO")));
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    open_window();
    const platform::program::Version v = platform::program::version();
    EXPECT_EQ(w().windowTitle(),
              text(33) + QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    // The files were written in the opposite order, so the list is not simply in order of
    // creation. The lower-case name is also listed as it was written.
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("AIDA"), QStringLiteral("lino")}));
    EXPECT_TRUE(w().List1->selectedItems().isEmpty());
    EXPECT_EQ(buttons(), (Buttons{false, false, false, false, false}));
    EXPECT_TRUE(w().B_TelaMAS->isEnabled());
    EXPECT_TRUE(fields_disabled());
    EXPECT_EQ(label_colour(w().Label1), QColor(128, 128, 128));
    // These are the values the load puts in the boxes before any fabric is read, not values taken
    // from a file.
    EXPECT_EQ(w().Puntos_c->box()->text(), QStringLiteral("5"));
    EXPECT_EQ(w().Cm_p->box()->text(), QStringLiteral("5"));
    EXPECT_EQ(w().Mancho->box()->text(), QStringLiteral("1000"));
    EXPECT_EQ(w().Mlargo->box()->text(), QStringLiteral("10000"));
    EXPECT_EQ(w().Sample_Colour(), QColor(255, 255, 255));
    EXPECT_FALSE(Fabric_Modified);
    // Every text the window shows is shipped.
    EXPECT_FALSE(w().windowTitle().contains(u'#'));
    for (const QLabel* label : w().findChildren<QLabel*>())
        EXPECT_FALSE(label->text().startsWith(QStringLiteral("##"))) << label->text().toStdString();
    for (const QWidget* child : w().findChildren<QWidget*>())
        EXPECT_FALSE(child->toolTip().startsWith(QStringLiteral("##")));
}

// Without entries nothing can be selected, so open, save and delete have no fabric to work on and
// must stay off.
TEST_F(FabricWindowTest, AnEmptyFolderOffersOnlyNew) {
    open_window();
    EXPECT_EQ(w().List1->count(), 0);
    EXPECT_EQ(buttons(), (Buttons{false, false, false, false, false}));
    EXPECT_TRUE(w().B_TelaMAS->isEnabled());
}

// Two steps are kept apart: clicking the entry sets only the selected name and turns on open, save
// and delete, while pressing open sets the current name, fills the fields and makes the lock
// available.
TEST_F(FabricWindowTest, OpeningAFreeFabricShowsItForEditing) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    open_window();
    click(QStringLiteral("AIDA"));
    EXPECT_EQ(Selected_Fabric_Name, QStringLiteral("AIDA"));
    EXPECT_EQ(buttons(), (Buttons{true, true, true, false, false}));
    EXPECT_FALSE(w().Locked_Pointer_Shown());

    press(w().B_Abre);
    EXPECT_EQ(Current_Fabric_Name, QStringLiteral("AIDA"));
    EXPECT_EQ(buttons(), (Buttons{true, true, true, true, false}));
    EXPECT_TRUE(fields_enabled());
    EXPECT_FALSE(w().Text3->isEnabled());
    // Label1 was grey (128, 128, 128) while the fields were disabled. Enabling them gives the
    // label groups different colours, so one label from each is checked.
    EXPECT_EQ(label_colour(w().Label1), QColor(0, 0, 255));
    EXPECT_EQ(label_colour(w().Label10), QColor(128, 0, 0));
    EXPECT_EQ(label_colour(w().Label9), QColor(0, 128, 0));
    EXPECT_EQ(label_colour(w().Label8), QColor(0, 128, 128));
    EXPECT_EQ(w().Text3->text(), QStringLiteral("AIDA"));
    EXPECT_EQ(w().Text2->text(), QStringLiteral("Zweigart"));
    EXPECT_EQ(w().Text1->text(), QStringLiteral("Algodón"));
    EXPECT_EQ(w().Puntos_c->box()->text(), QStringLiteral("11"));
    EXPECT_EQ(w().Cm_p->box()->text(), QStringLiteral("2"));
    EXPECT_EQ(w().Mancho->box()->text(), QStringLiteral("110"));
    EXPECT_EQ(w().Mlargo->box()->text(), QStringLiteral("5000"));
    EXPECT_EQ(w().Rojo->text(), QStringLiteral("250"));
    EXPECT_EQ(w().Verde->text(), QStringLiteral("240"));
    EXPECT_EQ(w().Azul->text(), QStringLiteral("200"));
    EXPECT_EQ(w().Barra_G->value(), 240);
    EXPECT_EQ(w().Sample_Colour(), QColor(250, 240, 200));
    EXPECT_EQ(w().Text4->toPlainText(), QStringLiteral("Para bordar\na mano"));
    // Filling the fields changes texts and bars through the same widgets an edit uses, yet must
    // not count as an edit. Otherwise merely opening a fabric would make closing ask about lost
    // changes.
    EXPECT_FALSE(Fabric_Modified);
    EXPECT_TRUE(env.dialogs.messages.empty());
}

TEST_F(FabricWindowTest, EditedFieldsAreSavedIntoTheFabricKeepingWhatIsNotShown) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    open_window();
    double_click(QStringLiteral("AIDA"));
    ASSERT_TRUE(fields_enabled());

    type_into(w().Text2, QStringLiteral("  dmc  "));
    EXPECT_EQ(w().Text2->text(), QStringLiteral("Dmc")); // trimmed and capitalised on leaving
    EXPECT_TRUE(Fabric_Modified);
    type_into(w().Puntos_c->box(), QStringLiteral("14"));
    // The value is held while typing: 3 and 30 are in range, and the last key would make 300,
    // which becomes 255 in both the text and its bar.
    type_into(w().Rojo, QStringLiteral("300"));
    EXPECT_EQ(w().Rojo->text(), QStringLiteral("255"));
    EXPECT_EQ(w().Barra_R->value(), 255);
    w().Barra_B->setValue(17); // a move of the scroll bar
    EXPECT_EQ(w().Azul->text(), QStringLiteral("17"));
    EXPECT_EQ(w().Sample_Colour(), QColor(255, 240, 17));
    type_into(w().Text4, QStringLiteral("lavar en frio"));
    EXPECT_EQ(w().Text4->toPlainText(), QStringLiteral("Lavar en frio"));

    press(w().B_Guarda);
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_FALSE(Fabric_Modified);
    // Starts from the stored record and changes only the edited fields, so the comparison also
    // proves that the creation value, the reserved text and the untouched numbers are written back
    // as they were.
    formats::Fabric_Record expected = fabric(QStringLiteral("AIDA"));
    expected.Fabricante = QStringLiteral("Dmc");
    expected.Puntos = 14;
    expected.Color = Colour_Of(255, 240, 17);
    expected.Notas = QStringLiteral("Lavar en frio");
    EXPECT_EQ(stored(QStringLiteral("AIDA")), expected);
}

// A stored 0 is shown as 1 and a stored 60000 as 50000, and a save writes the shown values even
// though nothing was edited. The file therefore ends up with 1 and 50000.
TEST_F(FabricWindowTest, NumbersOutsideTheBoxesRangesShowAndSaveHeld) {
    formats::Fabric_Record odd = fabric(QStringLiteral("ODD"));
    odd.Puntos = 0;
    odd.Max_Ancho = 60000;
    put(QStringLiteral("ODD"), odd);
    open_window();
    double_click(QStringLiteral("ODD"));
    EXPECT_EQ(w().Puntos_c->box()->text(), QStringLiteral("1"));
    EXPECT_EQ(w().Mancho->box()->text(), QStringLiteral("50000"));
    press(w().B_Guarda);
    EXPECT_EQ(stored(QStringLiteral("ODD")).Puntos, 1);
    EXPECT_EQ(stored(QStringLiteral("ODD")).Max_Ancho, 50000);
}

TEST_F(FabricWindowTest, AChangedNumberMarksTheFabricModifiedAndAVisitDoesNot) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    open_window();
    double_click(QStringLiteral("AIDA"));
    // Entering and leaving a number box without typing must not mark the fabric modified, so the
    // window has to compare values and not rely on the focus change.
    w().Mancho->box()->setFocus(Qt::MouseFocusReason);
    w().List1->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(Fabric_Modified);
    QTest::mouseClick(w().Cm_p->up_arrow(), Qt::LeftButton);
    EXPECT_TRUE(Fabric_Modified);
    // ... so closing asks before the change is lost.
    env.dialogs.answers.push_back(Answer::No);
    // Answering No makes the window refuse the close event, so close returns false and the window
    // stays open with its edits.
    EXPECT_FALSE(w().close());
    EXPECT_EQ(last_message().text, text(34) + QStringLiteral(" AIDA"));
    EXPECT_EQ(last_message().title, text(35));
    EXPECT_EQ(last_message().buttons, platform::Buttons::YesNo);
    // The second of the two buttons is the default, so pressing Enter without reading does not
    // throw the edits away.
    EXPECT_EQ(last_message().default_button, 2);
    EXPECT_TRUE(w().isVisible());
    env.dialogs.answers.push_back(Answer::Yes);
    EXPECT_TRUE(w().close());
}

TEST_F(FabricWindowTest, ALockedFabricCanBeLookedAtButNotEditedSavedOrDeleted) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    put(QStringLiteral("LINO"), fabric(QStringLiteral("LINO"), true));
    open_window();
    click(QStringLiteral("LINO"));
    // A locked fabric may still be opened, so only save and delete are off compared with a free
    // one.
    EXPECT_EQ(buttons(), (Buttons{true, false, false, false, false}));
    EXPECT_TRUE(w().Locked_Pointer_Shown());
    click(QStringLiteral("AIDA"));
    EXPECT_FALSE(w().Locked_Pointer_Shown());
    // Chosen again after AIDA, because open acts on the selected entry and the pointer check in
    // between moved the selection.
    click(QStringLiteral("LINO"));

    press(w().B_Abre);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(last_message().text, QStringLiteral("''LINO'' ") + text(21));
    EXPECT_EQ(last_message().title, text(22));
    EXPECT_EQ(last_message().icon, platform::Icon::Information);
    // The lock is ticked but its box is disabled, so once a locked fabric has been opened it
    // cannot be freed from here.
    EXPECT_EQ(buttons(), (Buttons{true, false, false, false, true}));
    EXPECT_TRUE(fields_disabled());
    EXPECT_EQ(w().Text3->text(), QStringLiteral("LINO"));
    EXPECT_TRUE(w().Timer1->isActive());
    EXPECT_EQ(w().Timer1->interval(), 300);
}

TEST_F(FabricWindowTest, TickingTheLockBlinksAndSaveAsksBeforeWritingItLocked) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    open_window();
    double_click(QStringLiteral("AIDA"));
    press(w().B_BLoqueo);
    EXPECT_TRUE(w().B_BLoqueo->isChecked());
    EXPECT_TRUE(fields_disabled());
    EXPECT_TRUE(w().B_Guarda->isEnabled());
    // The tick alone is not counted as an edit, and save stays enabled because saving is what puts
    // the lock into the file.
    EXPECT_FALSE(Fabric_Modified);
    EXPECT_TRUE(w().Lock_Picture_Locked());
    EXPECT_EQ(w().Timer1->interval(), 300);

    // The blink alternates the free and the locked picture.
    w().Timer1_Timer();
    // The tick is called directly, so the test does not wait out the 300 ms. The closed lock shows
    // from the moment of ticking, so the first tick opens it and leaves 255, and the second closes
    // it and leaves 0.
    EXPECT_FALSE(w().Lock_Picture_Locked());
    EXPECT_EQ(w().Lock_Blink_State(), 255);
    w().Timer1_Timer();
    EXPECT_TRUE(w().Lock_Picture_Locked());
    EXPECT_EQ(w().Lock_Blink_State(), 0);

    env.dialogs.answers.push_back(Answer::No);
    press(w().B_Guarda);
    EXPECT_EQ(last_message().text, text(26));
    EXPECT_EQ(last_message().title, text(27));
    // Refusing leaves the file free but keeps the box ticked, so the user can press save again.
    EXPECT_EQ(stored(QStringLiteral("AIDA")).Lock_Flag, 0);
    EXPECT_TRUE(w().B_BLoqueo->isChecked());

    env.dialogs.answers.push_back(Answer::Yes);
    press(w().B_Guarda);
    EXPECT_EQ(stored(QStringLiteral("AIDA")).Lock_Flag, Locked);
    // Locked now, it can no longer be deleted.
    EXPECT_FALSE(w().B_TelaMENOS->isEnabled());

    // Unticking before it is reopened frees the fields; the first blink then keeps the lock.
    press(w().B_BLoqueo);
    EXPECT_TRUE(fields_enabled());
    EXPECT_FALSE(w().Timer1->isActive());
    // 128 is neither of the values a tick leaves behind. It makes the first tick after locking
    // again show the closed lock, where starting from 0 would have shown the open one.
    EXPECT_EQ(w().Lock_Blink_State(), 128);
    press(w().B_BLoqueo);
    w().Timer1_Timer();
    EXPECT_TRUE(w().Lock_Picture_Locked());
}

TEST_F(FabricWindowTest, SavingIntoAnotherFabricAsksAndWritesAFreeCopyUnderTheOpenName) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    put(QStringLiteral("LINO"), fabric(QStringLiteral("LINO")));
    open_window();
    double_click(QStringLiteral("AIDA"));
    press(w().B_BLoqueo); // ticked: the copy is still written free
    // AIDA stays open while LINO becomes the selected entry. Save writes into the selected entry,
    // so the two names now differ and the window must ask.
    click(QStringLiteral("LINO"));

    env.dialogs.answers.push_back(Answer::No);
    press(w().B_Guarda);
    EXPECT_EQ(last_message().text,
              QStringLiteral("AIDA ") + text(23) + QStringLiteral(" LINO\n\n") + text(24));
    EXPECT_EQ(last_message().title, text(25));
    EXPECT_EQ(stored(QStringLiteral("LINO")).Nombre, QStringLiteral("LINO"));

    env.dialogs.answers.push_back(Answer::Yes);
    press(w().B_Guarda);
    const formats::Fabric_Record copy = stored(QStringLiteral("LINO"));
    // The file is still LINO but the name inside the record is that of the open fabric, so a
    // file's name and its record's name need not agree.
    EXPECT_EQ(copy.Nombre, QStringLiteral("AIDA"));
    EXPECT_EQ(copy.Lock_Flag, 0);
    EXPECT_EQ(Current_Fabric_Name, QStringLiteral("LINO"));
    // One question for each press of save. The lock question does not follow, as the copy is
    // written free in spite of the tick.
    EXPECT_EQ(env.dialogs.messages.size(), 2u);
}

TEST_F(FabricWindowTest, DecliningToOpenKeepsTheEditsAndASaveIntoTheOtherFabricStillAsks) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    put(QStringLiteral("LINO"), fabric(QStringLiteral("LINO")));
    open_window();
    double_click(QStringLiteral("AIDA"));
    type_into(w().Text1, QStringLiteral("Lino"));
    click(QStringLiteral("LINO"));

    env.dialogs.answers.push_back(Answer::No);
    press(w().B_Abre);
    EXPECT_EQ(last_message().text, text(18) + QStringLiteral("\n\n") + text(19));
    EXPECT_EQ(last_message().title, text(20));
    EXPECT_EQ(w().Text3->text(), QStringLiteral("AIDA"));
    EXPECT_EQ(w().Text1->text(), QStringLiteral("Lino"));
    EXPECT_TRUE(Fabric_Modified);
    // The current name must not move to LINO before the answer. If it did, the save below would
    // see matching names and write over LINO without asking.
    EXPECT_EQ(Current_Fabric_Name, QStringLiteral("AIDA"));

    // LINO is not written over without the question.
    env.dialogs.answers.push_back(Answer::No);
    press(w().B_Guarda);
    EXPECT_EQ(last_message().title, text(25));
    EXPECT_EQ(stored(QStringLiteral("LINO")), fabric(QStringLiteral("LINO")));

    // Yes to the open question reads the other fabric.
    env.dialogs.answers.push_back(Answer::Yes);
    press(w().B_Abre);
    EXPECT_EQ(w().Text3->text(), QStringLiteral("LINO"));
    EXPECT_FALSE(Fabric_Modified);
}

TEST_F(FabricWindowTest, DeletingTheOpenFabricLeavesItsDataDisabledOnScreen) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    put(QStringLiteral("LINO"), fabric(QStringLiteral("LINO")));
    open_window();
    double_click(QStringLiteral("AIDA"));

    env.dialogs.answers.push_back(Answer::No);
    press(w().B_TelaMENOS);
    EXPECT_EQ(last_message().text, text(31) + QStringLiteral(" AIDA"));
    EXPECT_EQ(last_message().title, text(32));
    EXPECT_TRUE(platform::files::exists(path_of(QStringLiteral("AIDA"))));

    env.dialogs.answers.push_back(Answer::Yes);
    press(w().B_TelaMENOS);
    EXPECT_FALSE(platform::files::exists(path_of(QStringLiteral("AIDA"))));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("LINO")});
    // LINO is still listed, but deleting leaves nothing selected, so the buttons that act on a
    // selection go off.
    EXPECT_EQ(buttons(), (Buttons{false, false, false, false, false}));
    EXPECT_TRUE(fields_disabled());
    EXPECT_EQ(w().Text3->text(), QStringLiteral("AIDA"));
    // The name of the deleted fabric stays current, so a later check for a newly created fabric
    // cannot rely on this name having changed.
    EXPECT_EQ(Current_Fabric_Name, QStringLiteral("AIDA"));
}

TEST_F(FabricWindowTest, ColourTextsAreHeldToTheirRangeAndLeavingShowsTheBar) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    open_window();
    double_click(QStringLiteral("AIDA"));
    // Each row gives the text set, the text shown at once and the bar's value. Starting from 240
    // the bar goes to 255, 0, 12 and 0, so every row really moves it. Text that is not a number
    // counts as 0.
    const struct {
        const char* typed;
        const char* text;
        int bar;
    } cases[] = {{"300", "255", 255}, {"-5", "0", 0}, {"12", "12", 12}, {"xyz", "0", 0}};
    for (const auto& c : cases) {
        // Pasted whole, as typing goes through the bar at every keystroke.
        w().Verde->setFocus(Qt::MouseFocusReason);
        w().Verde->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(w().Verde->text(), QString::fromLatin1(c.text)) << c.typed;
        EXPECT_EQ(w().Barra_G->value(), c.bar) << c.typed;
        w().List1->setFocus(Qt::MouseFocusReason);
        // After the field is left it shows the bar's number, which makes the bar the value that
        // counts.
        EXPECT_EQ(w().Verde->text(), QString::number(c.bar)) << c.typed;
    }
    EXPECT_TRUE(Fabric_Modified);
}

TEST_F(FabricWindowTest, ANewFabricOpensFreeWhiteAndSavesOnes) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    open_window();
    in_new_fabric_dialog([](Form_Tejido& dialog) {
        QTest::keyClicks(dialog.Text1, QStringLiteral("  etamina "));
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
    });
    press(w().B_TelaMAS);
    // The dialog trims the typed name and puts it in capitals, so "  etamina " is listed as
    // ETAMINA.
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("AIDA"), QStringLiteral("ETAMINA")}));
    EXPECT_EQ(Current_Fabric_Name, QStringLiteral("ETAMINA"));
    EXPECT_EQ(Selected_Fabric_Name, QStringLiteral("ETAMINA"));
    // The new fabric is open for editing and can be saved, but open and delete stay off even
    // though its name is set as the selected one.
    EXPECT_EQ(buttons(), (Buttons{false, true, false, true, false}));
    EXPECT_TRUE(fields_enabled());
    EXPECT_EQ(w().focusWidget(), w().Text2);
    EXPECT_EQ(w().Text3->text(), QStringLiteral("ETAMINA"));
    for (const Entrada_INT* box : {w().Puntos_c, w().Cm_p, w().Mancho, w().Mlargo})
        EXPECT_EQ(box->box()->text(), QStringLiteral("1"));
    EXPECT_EQ(w().Sample_Colour(), QColor(255, 255, 255));
    EXPECT_FALSE(Fabric_Modified);

    // Nothing was edited, yet the save matters: it replaces the new file's numbers with the 1s the
    // boxes show.
    press(w().B_Guarda);
    const formats::Fabric_Record saved = stored(QStringLiteral("ETAMINA"));
    EXPECT_EQ(saved.Puntos, 1);
    EXPECT_EQ(saved.Centimetros, 1);
    EXPECT_EQ(saved.Max_Ancho, 1);
    EXPECT_EQ(saved.Max_Largo, 1);
    EXPECT_EQ(saved.Color, Colour_Of(255, 255, 255));
    EXPECT_EQ(saved.Created, Record_Date(QDate::currentDate()));
}

TEST_F(FabricWindowTest, NewWhileModifiedAsksAndACancelledDialogChangesNothingButTheFields) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    open_window();
    double_click(QStringLiteral("AIDA"));
    type_into(w().Text2, QStringLiteral("Dmc"));

    env.dialogs.answers.push_back(Answer::No);
    press(w().B_TelaMAS);
    EXPECT_EQ(last_message().text, text(28) + QStringLiteral("\n\n") + text(29));
    EXPECT_EQ(last_message().title, text(30));
    // No dialog action was queued for this press. The refusal has to stop before the dialog opens,
    // or the press would never return.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    env.dialogs.answers.push_back(Answer::Yes);
    in_new_fabric_dialog([](Form_Tejido& dialog) {
        QTest::keyClicks(dialog.Text1, QStringLiteral("nuevo"));
        QTest::keyClick(dialog.Text1, Qt::Key_Escape);
    });
    press(w().B_TelaMAS);
    // Coming back from the dialog disables the fields even when it was cancelled, but the open
    // fabric, its edited text and the modified mark are all kept.
    EXPECT_TRUE(fields_disabled());
    EXPECT_EQ(Current_Fabric_Name, QStringLiteral("AIDA"));
    EXPECT_EQ(w().Text2->text(), QStringLiteral("Dmc"));
    EXPECT_TRUE(Fabric_Modified);
    EXPECT_FALSE(platform::files::exists(path_of(QStringLiteral("NUEVO"))));
}

TEST_F(FabricWindowTest, ANewFabricUnderTheNameOfTheDeletedOpenOneIsListedAndOpened) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    open_window();
    double_click(QStringLiteral("AIDA"));
    env.dialogs.answers.push_back(Answer::Yes);
    press(w().B_TelaMENOS);
    ASSERT_EQ(w().List1->count(), 0);

    in_new_fabric_dialog([](Form_Tejido& dialog) {
        QTest::keyClicks(dialog.Text1, QStringLiteral("aida"));
        QTest::mouseClick(dialog.Command4, Qt::LeftButton);
    });
    press(w().B_TelaMAS);
    // The current name was already AIDA after the deletion, so comparing names before and after
    // the dialog would show no difference. The window must still notice that a fabric was created,
    // list it and open it.
    EXPECT_EQ(listed(), QStringList{QStringLiteral("AIDA")});
    EXPECT_TRUE(fields_enabled());
    EXPECT_EQ(w().Text2->text(), QString());
    // A fabric just created holds 0 in its file. The boxes can only show 1 or more, and that value
    // reaches the file with the first save.
    EXPECT_EQ(stored(QStringLiteral("AIDA")).Puntos, 0);
}

TEST_F(FabricWindowTest, CreatingWhileTheLockIsTickedShowsTheNewFabricFree) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    open_window();
    double_click(QStringLiteral("AIDA"));
    press(w().B_BLoqueo);
    ASSERT_TRUE(w().Timer1->isActive());
    in_new_fabric_dialog([](Form_Tejido& dialog) {
        QTest::keyClicks(dialog.Text1, QStringLiteral("lino"));
        dialog.Command4_Click();
    });
    press(w().B_TelaMAS);
    // The tick, the blink and the closed picture belonged to the fabric that was open before. All
    // three must be cleared, or the new fabric would look locked and could be saved as such.
    EXPECT_FALSE(w().B_BLoqueo->isChecked());
    EXPECT_FALSE(w().Timer1->isActive());
    EXPECT_FALSE(w().Lock_Picture_Locked());
    EXPECT_TRUE(fields_enabled());
    EXPECT_EQ(Current_Fabric.Lock_Flag, 0);
}

TEST_F(FabricWindowTest, AFabricNamedOnTheCommandLineIsShownButSavedOnlyOnceChosen) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    put(QStringLiteral("LINO"), fabric(QStringLiteral("LINO")));
    // The file lies outside the tejidos folder, so it is not in the list, and its name is spelt
    // differently from the name in its record. The checks below can then tell the path, the file
    // name and the record name apart.
    const QString elsewhere = env.root() + QStringLiteral("/mis telas/Aida azul.tjk");
    formats::Fabric_Record blue = fabric(QStringLiteral("AIDA AZUL"));
    blue.Color = Colour_Of(20, 40, 200);
    blue.Puntos = 16;
    platform::testing::write_file(elsewhere, formats::encode_fabric_record(blue));
    platform::program::set_command_line(elsewhere);

    open_window();
    // Both names hold the full path here instead of a list name, and the save question further
    // down quotes that path.
    EXPECT_EQ(Current_Fabric_Name, elsewhere);
    EXPECT_EQ(Selected_Fabric_Name, elsewhere);
    // Only the lock is available. With no entry chosen there is no target for a save, and open and
    // delete have nothing to act on either.
    EXPECT_EQ(buttons(), (Buttons{false, false, false, true, false}));
    EXPECT_TRUE(fields_disabled());
    EXPECT_EQ(w().Text3->text(), QStringLiteral("AIDA AZUL"));
    EXPECT_EQ(w().Puntos_c->box()->text(), QStringLiteral("16"));
    EXPECT_EQ(w().Sample_Colour(), QColor(20, 40, 200));
    EXPECT_FALSE(Fabric_Modified);

    click(QStringLiteral("LINO"));
    env.dialogs.answers.push_back(Answer::Yes);
    press(w().B_Guarda);
    EXPECT_EQ(last_message().text,
              elsewhere + u' ' + text(23) + QStringLiteral(" LINO\n\n") + text(24));
    EXPECT_EQ(stored(QStringLiteral("LINO")).Nombre, QStringLiteral("AIDA AZUL"));
    EXPECT_EQ(stored(QStringLiteral("LINO")).Puntos, 16);
}

TEST_F(FabricWindowTest, ALockedFabricOnTheCommandLineKeepsItsLock) {
    const QString path = path_of(QStringLiteral("LINO"));
    put(QStringLiteral("LINO"), fabric(QStringLiteral("LINO"), true));
    platform::program::set_command_line(path);
    open_window();
    // The lock shows as ticked with its box disabled, the same as after opening a locked fabric
    // from the list.
    EXPECT_EQ(buttons(), (Buttons{false, false, false, false, true}));
    EXPECT_TRUE(fields_disabled());
    EXPECT_TRUE(w().Timer1->isActive());
}

TEST_F(FabricWindowTest, ACommandLineNamingNoFabricIsReportedAndCreatesNothing) {
    const QString missing = path_of(QStringLiteral("NADA"));
    platform::program::set_command_line(missing);
    open_window();
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(last_message().text,
              QStringLiteral("''") + missing + QStringLiteral("'' ") + text(69));
    EXPECT_EQ(last_message().title, text(73));
    // Trying to read a missing fabric must not leave an empty file behind, and no fabric may count
    // as open afterwards.
    EXPECT_FALSE(platform::files::exists(missing));
    EXPECT_EQ(Current_Fabric_Name, QString());
    EXPECT_EQ(buttons(), (Buttons{false, false, false, false, false}));
}

TEST_F(FabricWindowTest, AFailedSaveIsReportedAndTheFabricStaysModified) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    open_window();
    double_click(QStringLiteral("AIDA"));
    type_into(w().Text2, QStringLiteral("Dmc"));
    // Makes saves fail from here on while reading still works, so the stored file can be checked
    // afterwards.
    platform::files::fail_saves_with(61);
    press(w().B_Guarda);
    EXPECT_EQ(last_message().text, QStringLiteral("''AIDA'' ") + text(70));
    EXPECT_TRUE(Fabric_Modified);
    // The failed save left the old file whole, and the modified mark stays, so the edit is still
    // guarded by the question on closing.
    EXPECT_EQ(stored(QStringLiteral("AIDA")).Fabricante, QStringLiteral("Zweigart"));
}

TEST_F(FabricWindowTest, AnEntryWhoseFileHasGoneIsReportedAndTheOpenFabricStays) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    put(QStringLiteral("LINO"), fabric(QStringLiteral("LINO")));
    open_window();
    double_click(QStringLiteral("AIDA"));
    click(QStringLiteral("LINO"));
    // The file disappears after its entry was selected, so the window finds out only when it tries
    // to open it.
    platform::files::remove(path_of(QStringLiteral("LINO")));
    press(w().B_Abre);
    EXPECT_EQ(last_message().text, QStringLiteral("''LINO'' ") + text(69));
    EXPECT_EQ(w().Text3->text(), QStringLiteral("AIDA"));
    EXPECT_EQ(Current_Fabric_Name, QStringLiteral("AIDA"));
    // The failed open also refreshes the list, which drops the stale entry while the fabric
    // already open stays as it was.
    EXPECT_EQ(listed(), QStringList{QStringLiteral("AIDA")});
    EXPECT_FALSE(platform::files::exists(path_of(QStringLiteral("LINO"))));
}

TEST_F(FabricWindowTest, CtrlAltLStartsTheLanguageEditorFromAnyField) {
    put(QStringLiteral("AIDA"), fabric(QStringLiteral("AIDA")));
    open_window();
    double_click(QStringLiteral("AIDA"));
    w().Text2->setFocus(Qt::MouseFocusReason);
    // The key goes to a text field and not to the window, so the window has to catch the shortcut
    // before the field uses it.
    QTest::keyClick(w().Text2, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(env.started.size(), 1u);
    // The language editor of this program folder (its file name is the shortcut's own).
    EXPECT_TRUE(env.started[0].program_path.startsWith(env.folder()));
    EXPECT_EQ(env.started[0].command_line, QString());
    // The shortcut must not also type into the field, which keeps its text.
    EXPECT_EQ(w().Text2->text(), QStringLiteral("Zweigart"));
}
