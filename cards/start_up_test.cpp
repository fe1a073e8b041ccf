// chartsmith's start: the program folder, the card file type, the running-instance refusal and
// the splash that hands over to the editor.

#include "cards/chartsmith_test_support.h"
#include "cards/editor_window.h"
#include "cards/splash.h"
#include "cards/start_up.h"
#include "platform/association.h"
#include "platform/program.h"
#include "platform/testing/shown_window.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace chartsmith;
using chartsmith::testing::Chartsmith_Test;

namespace {

// Returns "<missing>" for a key that was never written, so a test can tell an absent setting from
// one stored as an empty string.
QString setting(const QString& key) {
    return platform::settings::get(platform::settings::Application, QStringLiteral("Configuracion"),
                                   key, QStringLiteral("<missing>"));
}

// Counts windows on the screen only: an editor that is built but still hidden adds nothing.
int visible_windows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) count += w->isVisible() ? 1 : 0;
    return count;
}

// Finds a splash only while it is visible and gives null otherwise, so a splash that has handed
// over but is not yet deleted is not returned.
inicio* the_splash() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<inicio*>(w); s && s->isVisible()) return s;
    return nullptr;
}

// Unlike the_splash, this does not look at visibility: an editor still hidden behind its splash is
// found too, and null means that none exists at all.
Generador* the_editor() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<Generador*>(w)) return g;
    return nullptr;
}

// Deletes every editor window left, and every splash too unless `editors_only` (a splash of the
// test's own is on its stack); deleting a splash may delete its editor.
void delete_windows(bool editors_only = false) {
    // The windows are gathered before the first delete, because deleting changes the list Qt
    // returns. A QPointer turns null when its widget dies, so an editor that went with its splash
    // is deleted as null, which does nothing, and not a second time.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if ((!editors_only && qobject_cast<inicio*>(w)) || qobject_cast<Generador*>(w))
            windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
}

class StartUp : public Chartsmith_Test {
protected:
    // Runs after a failed assertion as well, so neither a window nor the instance lock is carried
    // into the next test, where Main would be refused.
    ~StartUp() override {
        delete_windows();
        platform::program::release_single_instance(QStringLiteral("chartsmith"));
    }
};

} // namespace

TEST_F(StartUp, MainPreparesTheFolderRegistersTheTypeOnceAndShowsTheSplash) {
    const QString entry = platform::association::desktop_entry_path(QStringLiteral(".cck"));
    const QString package = platform::association::mime_package_path(QStringLiteral(".cck"));
    platform::program::set_folder(env.root() + QStringLiteral("/bin/"));
    // The folder is removed first, so finding it after Main proves that Main created it.
    QDir(env.path(QStringLiteral("paletas"))).removeRecursively();

    ASSERT_TRUE(Main());
    EXPECT_EQ(Program_Folder, env.root() + QStringLiteral("/bin/"));
    EXPECT_EQ(common::program_name(), QStringLiteral("Fichalor"));
    EXPECT_TRUE(QDir(Program_Folder + QStringLiteral("paletas")).exists());
    for (const char* other : {"entorno", "trabajos", "motivos", "tejidos", "marcos"})
        EXPECT_FALSE(QDir(Program_Folder + QString::fromLatin1(other)).exists()) << other;
    EXPECT_EQ(setting(QStringLiteral("Reg_CCK")), QStringLiteral("True"));
    // This has to be an assertion that stops the test: the next lines dereference the result of
    // reading the file.
    ASSERT_TRUE(platform::files::exists(entry));
    EXPECT_TRUE(QString::fromUtf8(*platform::files::read_all(entry))
                    .contains(u'"' + Program_Folder + QStringLiteral("chartsmith\" %f")));
    EXPECT_TRUE(QString::fromUtf8(*platform::files::read_all(package))
                    .contains(QStringLiteral("<comment>Carta de colores de Corvinda</comment>")));

    inicio* splash = the_splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->delay_timer()->isActive());
    EXPECT_EQ(splash->delay_timer()->interval(), 3000);
    EXPECT_TRUE(env.dialogs.messages.empty());

    // With the flag set, the type is not registered again.
    platform::files::remove(entry);
    // The entry was just deleted, so a second registration would show itself by bringing the file
    // back.
    Register_Card_Type();
    EXPECT_FALSE(platform::files::exists(entry));
}

TEST_F(StartUp, ASecondStartIsRefusedWithItsMessageAndOpensNothing) {
    set_language(9);
    platform::program::set_command_line(QStringLiteral("/home/ana/Dmc.cck"));
    // The test takes the lock itself and so plays the part of the first instance; the claim inside
    // Main then fails.
    ASSERT_TRUE(platform::program::claim_single_instance(QStringLiteral("chartsmith")));

    EXPECT_FALSE(Main());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    const platform::Message_Request& message = env.dialogs.messages[0];
    EXPECT_EQ(message.text, shipped(144, 9) + u'\n' + shipped(145, 9));
    EXPECT_EQ(message.title, shipped(146, 9));
    EXPECT_EQ(message.icon, platform::Icon::Critical);
    EXPECT_FALSE(message.text.contains(u'#'));
    // Runs the event loop for a moment, so that a window opened by a queued event would be there
    // to be counted.
    QTest::qWait(20);
    EXPECT_EQ(visible_windows(), 0);
    EXPECT_EQ(the_editor(), nullptr);
}

TEST_F(StartUp, TheSplashShowsItsLinesAndLoadsTheEditorHidden) {
    inicio splash;
    platform::testing::show_active(splash);
    const platform::program::Version v = platform::program::version();
    const QString version =
        shipped(0) + QStringLiteral("/%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
    EXPECT_EQ(splash.Label3->text(), version);
    EXPECT_EQ(splash.Label1->text(), version);
    // The darker copy has the same size and lies one pixel right and down: a line at (10, 20) has
    // its copy at (11, 21).
    EXPECT_EQ(splash.Label1->geometry(), splash.Label3->geometry().translated(1, 1));
    EXPECT_EQ(splash.Label2->text(), shipped(1));
    EXPECT_EQ(splash.Label5->text(), shipped(1));
    EXPECT_EQ(splash.Label5->geometry(), splash.Label2->geometry().translated(1, 1));
    EXPECT_EQ(splash.Label4->text(), QStringLiteral("-"));
    ASSERT_NE(splash.editor(), nullptr);
    EXPECT_FALSE(splash.editor()->isVisible());
    EXPECT_EQ(splash.editor()->windowTitle(), shipped(113));

    // Ctrl+Alt+L does nothing here.
    QTest::keyClick(&splash, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(env.started.empty());

    // The delay ends the wait: the editor shows, the splash goes.
    QPointer<Generador> editor = splash.editor();
    // Fires the timer's signal by hand, so the test need not wait the 3000 ms.
    QMetaObject::invokeMethod(splash.delay_timer(), "timeout");
    EXPECT_FALSE(splash.isVisible());
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible());
    // The editor outlives the hand-over and the test owns it from here; the splash holds it by
    // QPointer, which turns null with this delete.
    delete editor.data();
}

TEST_F(StartUp, AClickOnTheSurfaceOrATypedKeyEndsTheWaitButNotALabelOrAnArrow) {
    {
        inicio splash;
        platform::testing::show_active(splash);
        // None of these three may end the wait: the label takes the click for itself, and Down and
        // F1 type no character.
        QTest::mouseClick(splash.Label2, Qt::LeftButton);
        QTest::keyClick(&splash, Qt::Key_Down);
        QTest::keyClick(&splash, Qt::Key_F1);
        EXPECT_FALSE(splash.wait_ended());
        // The point (210, 60) is on the window's own surface, clear of the labels.
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(inicio::Width / 2, 60));
        EXPECT_TRUE(splash.wait_ended());
    }
    // The splash has left its block and is gone by now; only the editor it showed is left to
    // delete.
    delete_windows(true);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_A}) {
        inicio splash;
        platform::testing::show_active(splash);
        QTest::keyClick(&splash, key);
        EXPECT_TRUE(splash.wait_ended()) << key;
        ASSERT_NE(the_editor(), nullptr);
        EXPECT_TRUE(the_editor()->isVisible());
        // Each round removes its editor, or the_editor in the next round could find the old one.
        // The splash is still on the stack here, so it must be left out of the deletion.
        delete_windows(true);
    }
}

TEST_F(StartUp, AStartWithACommandLineShowsTheNoticeAndEnds) {
    write_card(QStringLiteral("Dmc"), chartsmith::testing::numbered_colours(3));
    platform::program::set_command_line(QStringLiteral("/home/ana/paletas/Dmc.cck"));
    ASSERT_TRUE(Main());
    inicio* splash = the_splash();
    ASSERT_NE(splash, nullptr);
    QMetaObject::invokeMethod(splash->delay_timer(), "timeout");
    QApplication::processEvents();
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, shipped(104));
    EXPECT_EQ(env.dialogs.messages[0].title, shipped(105));
    // The card written above has three colours; a count of 0 shows that none was loaded.
    EXPECT_EQ(Card.table.count(), 0);
    QApplication::processEvents();
    EXPECT_EQ(visible_windows(), 0);
}
