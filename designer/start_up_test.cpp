/*
 * Runs the designer's start and its splash in a test environment and checks the registration, the
 * folders, the single-instance lock and the hand-over to the main window. A recorder takes the
 * place of the main window, so opened lists the designs that would have been shown. Tests do not
 * sit through the six seconds: they fire the splash's timer by hand or read its remaining time.
 * The lock, the splash and the program state outlive a call to Main, so TearDown has to clear them
 * for the next test.
 */
#include "common/idioma.h"
#include "common/program_name.h"
#include "designer/language_chooser.h"
#include "designer/program_state.h"
#include "designer/splash.h"
#include "designer/start_up.h"
#include "platform/association.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/settings_store.h"
#include "platform/testing/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using platform::testing::Test_Environment;

namespace {

const QString Configuracion = QStringLiteral("Configuracion");

// The default tells a key that was not written from one that holds an empty string.
QString setting(const QString& section, const QString& key) {
    return platform::settings::get(platform::settings::Application, section, key,
                                   QStringLiteral("<missing>"));
}

// Has to run before Main, because the texts are loaded while the splash is being built.
void set_language(int language) {
    platform::settings::save(platform::settings::Application, QStringLiteral("Idioma"),
                             QStringLiteral("Actual"), QString::number(language));
}

// The shipped text `number` of the designer in `language`.
QString shipped_text(int language, int number) {
    // A separate reader, so the expected text does not come from the object under test.
    common::Idioma idioma;
    idioma.Inicia(language);
    return idioma.Lee(number);
}

// Only a visible splash counts. A null result means that none is showing.
designer::inicio* the_splash() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<designer::inicio*>(w); s && s->isVisible()) return s;
    return nullptr;
}

int visible_windows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) count += w->isVisible() ? 1 : 0;
    return count;
}

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        designer::reset_program_state();
        common::set_program_name(common::Program_Designer);
        // The recorder captures this fixture, so TearDown must uninstall it before the fixture
        // goes away.
        designer::set_main_window_opener([this](const QString& path) { opened.push_back(path); });
    }
    void TearDown() override {
        designer::set_main_window_opener(nullptr);
        // Most tests end while the splash is still waiting. topLevelWidgets() returns its own
        // list, so deleting during the loop does not disturb it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<designer::inicio*>(w)) delete w;
        // Main leaves the lock claimed. If it stayed so, Main would be refused in the next test.
        platform::program::release_single_instance(QStringLiteral("corvinda"));
        designer::reset_program_state();
    }

    Test_Environment env;
    std::vector<QString> opened;
};

} // namespace

TEST_F(StartUp, TheDesignTypeIsRegisteredOnTheFirstAndEveryTenthStart) {
    // Set by hand because Main does not run here, and the registered command has to name the
    // executable in this folder.
    designer::Program_Folder = env.folder();
    const QString entry = platform::association::desktop_entry_path(QStringLiteral(".cvd"));
    const QString package = platform::association::mime_package_path(QStringLiteral(".cvd"));

    designer::Register_Design_Type();
    EXPECT_EQ(setting(Configuracion, QStringLiteral("Reg_CVD_CONTA")), QStringLiteral("1"));
    EXPECT_EQ(setting(Configuracion, QStringLiteral("Reg_CVD")), QStringLiteral("True"));
    ASSERT_TRUE(platform::files::exists(entry));
    EXPECT_TRUE(QString::fromUtf8(*platform::files::read_all(entry))
                    .contains(u'"' + env.folder() + QStringLiteral("corvinda\" %f")));
    EXPECT_TRUE(QString::fromUtf8(*platform::files::read_all(package))
                    .contains(QStringLiteral("<comment>Trabajo de Corvinda</comment>")));

    // Starts 2 to 9 leave the registration alone.
    platform::files::remove(entry);
    // With both files gone, a file found later can only come from a new registration.
    platform::files::remove(package);
    for (int start = 2; start <= 9; ++start) {
        designer::Register_Design_Type();
        EXPECT_EQ(setting(Configuracion, QStringLiteral("Reg_CVD_CONTA")), QString::number(start));
    }
    // The counter went up on each of these starts, yet the entry was not written again.
    EXPECT_FALSE(platform::files::exists(entry));

    // The tenth start registers again and the counter goes from 9 back to 0, not to 10.
    designer::Register_Design_Type();
    EXPECT_EQ(setting(Configuracion, QStringLiteral("Reg_CVD_CONTA")), QStringLiteral("0"));
    EXPECT_EQ(setting(Configuracion, QStringLiteral("Reg_CVD")), QStringLiteral("True"));
    EXPECT_TRUE(platform::files::exists(entry));
    EXPECT_TRUE(platform::files::exists(package));
}

TEST_F(StartUp, MainPreparesTheProgramFolderAndShowsTheSplash) {
    env.install_languages();
    // A folder that already ends in the separator gets no second one.
    platform::program::set_folder(env.root() + QStringLiteral("/bin/"));
    // A value that Main has to change: the 2600 below shows that building the splash sets it.
    designer::Program_Format_Version = 0;

    ASSERT_TRUE(designer::Main());
    EXPECT_EQ(designer::Program_Folder, env.root() + QStringLiteral("/bin/"));
    // The names are spelled out instead of taken from designer_data_folders(), so a change to that
    // list is noticed here.
    for (const char* name :
         {"tejidos", "entorno", "motivos", "paletas", "trabajos", "doruva", "marcos"})
        EXPECT_TRUE(QDir(designer::Program_Folder + QString::fromLatin1(name)).exists()) << name;
    EXPECT_EQ(common::program_name(), QStringLiteral("Corvinda"));
    EXPECT_EQ(designer::Program_Format_Version, 2600);
    EXPECT_EQ(setting(Configuracion, QStringLiteral("Reg_CVD")), QStringLiteral("True"));

    designer::inicio* splash = the_splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->size(), QSize(504, 264));
    const auto v = platform::program::version();
    EXPECT_EQ(splash->Label1->text(),
              QStringLiteral("Corvinda ® %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    // No language was chosen in this test, so the text of language 0 is expected.
    EXPECT_EQ(splash->Label2->text(), shipped_text(0, 0));
    // If text 0 were not found, both sides of the comparison above would be the same placeholder
    // and still agree.
    EXPECT_FALSE(splash->Label2->text().startsWith(u'#'));
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_TRUE(splash->delay_timer()->isActive());
    EXPECT_EQ(splash->delay_timer()->interval(), 6000);
    EXPECT_TRUE(opened.empty());
}

TEST_F(StartUp, ASecondStartIsRefusedWithItsMessageAndOpensNothing) {
    env.install_languages();
    set_language(9);
    platform::program::set_command_line(QStringLiteral("/home/ana/trabajos/rosa.cvd"));
    // Plays the part of a designer that is already running by claiming the lock under the same
    // name.
    ASSERT_TRUE(platform::program::claim_single_instance(QStringLiteral("corvinda")));

    EXPECT_FALSE(designer::Main());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    const platform::Message_Request& message = env.dialogs.messages[0];
    // The message is made of texts 123 and 124 on separate lines, in the language saved above.
    EXPECT_EQ(message.text, shipped_text(9, 123) + u'\n' + shipped_text(9, 124));
    EXPECT_EQ(message.title, shipped_text(9, 125));
    EXPECT_FALSE(message.title.startsWith(u'#'));
    EXPECT_EQ(message.icon, platform::Icon::Critical);
    // Lets pending events run, so a window that opened late would be counted too.
    QTest::qWait(50);
    EXPECT_EQ(visible_windows(), 0);
    EXPECT_EQ(the_splash(), nullptr);
    EXPECT_TRUE(opened.empty());
}

// A blank command line hands over an empty design, and a path with spaces arrives in one piece. In
// each case the main window is asked for exactly once.
TEST_F(StartUp, TheSplashHandsTheCommandLineDesignToTheMainWindow) {
    env.install_languages();
    struct Case {
        QString command_line;
        QString design;
    };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("/home/ana/mis trabajos/rosa de invierno.cvd"),
         QStringLiteral("/home/ana/mis trabajos/rosa de invierno.cvd")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command_line.toStdString());
        opened.clear();
        platform::program::set_command_line(c.command_line);
        ASSERT_TRUE(designer::Main());
        // A QPointer turns null when its object is deleted, which is how the end of the splash is
        // seen below.
        QPointer<designer::inicio> splash = the_splash();
        ASSERT_TRUE(splash);
        // A click on the splash itself does not skip the wait.
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(100, 100));
        EXPECT_TRUE(opened.empty());

        // Emits the timer's signal directly, so the hand-over happens now instead of after six
        // seconds.
        QMetaObject::invokeMethod(splash->delay_timer(), "timeout");
        EXPECT_EQ(opened, std::vector<QString>{c.design});
        // Deletion on close is deferred to the event loop, so the loop has to run once before the
        // pointer is checked.
        QTest::qWait(1);
        EXPECT_TRUE(splash.isNull()); // unloaded
        // Each case calls Main again, which would return false while the lock of the previous case
        // is held.
        platform::program::release_single_instance(QStringLiteral("corvinda"));
    }
}

// Without language files text 0 comes back as a placeholder. The splash reports it once, then
// shows the placeholder and waits as usual.
TEST_F(StartUp, AMissingTextZeroShowsTheInstallationMessageAndTheStartGoesOn) {
    // No language files at all.
    ASSERT_TRUE(designer::Main());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    const platform::Message_Request& message = env.dialogs.messages[0];
    EXPECT_EQ(message.title, QStringLiteral("ERROR DE INSTALACIÓN"));
    EXPECT_EQ(message.text,
              QStringLiteral("PROBLEMA DETECTADO\n\nSe detectó un problema con la instalación de "
                             "CORVINDA.\nQuite todas las instalaciones de CORVINDA e instale la "
                             "versión mas reciente.\n"));
    EXPECT_EQ(message.icon, platform::Icon::Critical);
    designer::inicio* splash = the_splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->Label2->text(), QStringLiteral("##<0>##"));
    EXPECT_TRUE(splash->delay_timer()->isActive());
}

TEST_F(StartUp, TheFlagOpensTheChooserAndClosingItRestartsTheWholeDelay) {
    env.install_languages();
    ASSERT_TRUE(designer::Main());
    designer::inicio* splash = the_splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->Label2->text(), shipped_text(0, 0));
    // Its activation, where the platform gives one, starts the delay again.
    (void)QTest::qWaitForWindowActive(splash, 1000);
    // Uses up enough of the delay to make a restart visible: after 400 ms about 5600 of the 6000
    // are left, below the 5700 checked next, while more than 5800 are required after the chooser
    // closes.
    QTest::qWait(400);
    ASSERT_LT(splash->delay_timer()->remainingTime(), 5700);

    bool chooser_seen = false;
    bool timer_held = false;
    // Queued before the click, because the click does not return until the chooser closes. The
    // lambda therefore runs inside the chooser's own event loop.
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<designer::ID_SELECT*>(QApplication::activeModalWidget());
        // Leaves both flags false, so the test fails on its expectations instead of using a null
        // pointer.
        if (!chooser) return;
        chooser_seen = true;
        // Read while the chooser is open, the only time when the timer is expected to stand still.
        timer_held = !splash->delay_timer()->isActive();
        QTest::mouseClick(chooser->Option1[9], Qt::LeftButton);
        // Closing ends exec(), which lets the click return and the splash load its texts again.
        chooser->close();
    });
    // Any button opens it.
    QTest::mouseClick(splash->Image1, Qt::RightButton);
    EXPECT_TRUE(chooser_seen);
    EXPECT_TRUE(timer_held);
    EXPECT_TRUE(splash->delay_timer()->isActive());
    EXPECT_GT(splash->delay_timer()->remainingTime(), 5800);
    // The texts again, in the language just chosen.
    EXPECT_EQ(splash->Label2->text(), shipped_text(9, 0));
    // Makes the check above meaningful: if the two languages shared this text, a splash that had
    // not reloaded would pass as well.
    EXPECT_NE(shipped_text(9, 0), shipped_text(0, 0));
    EXPECT_TRUE(opened.empty());
}
