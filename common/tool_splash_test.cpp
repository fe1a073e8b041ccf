/*
 * Checks the life of a tool's splash: it shows two lines of language text, loads the main window
 * behind them, waits, then hands over. The fixture writes a small language file for the splash to
 * read, and its setup hooks count the loads and hand-overs and note what was on screen at load
 * time. One group of tests drives a splash directly, by its timer, clicks and keys. The others
 * cover the refusal of a second instance and the hooks that create, show and forget a main window.
 */
#include "common/tool_splash.h"

#include "common/program_name.h"
#include "formats/language_record.h"
#include "platform/program.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using platform::testing::Test_Environment;

namespace {

// The hooks made by setup() write into this fixture through `this`, so a splash built from them
// must not load or hand over after the fixture is gone.
class ToolSplashTest : public ::testing::Test {
protected:
    ToolSplashTest() {
        common::set_program_name(common::Program_Frames);
        QByteArray bytes;
        for (const auto& [number, text] :
             {std::pair{0, QStringLiteral("Tramesol, diseño de marcos")},
              std::pair{1, QStringLiteral("Marcos de punto de cruz")},
              std::pair{123, QStringLiteral("Ya está abierto.")},
              std::pair{124, QStringLiteral("Use la ventana abierta.")},
              std::pair{125, QStringLiteral("Tramesol")}}) {
            const qint64 offset = formats::language_record_offset(number);
            // The file grows just as far as the record being written, and resize fills the new
            // bytes with zeros. The jump from number 1 to 123 therefore leaves zeros for the
            // numbers between.
            if (bytes.size() < offset + 128) bytes.resize(offset + 128, '\0');
            bytes.replace(offset, 128, formats::encode_language_record(text));
        }
        platform::testing::write_file(env.path(QStringLiteral("doruva/Tramesol.0")), bytes);
    }
    // The program name outlives a test, so it is cleared here lest the next one start with this
    // one's language file.
    ~ToolSplashTest() override { common::set_program_name(QString()); }

    // A setup that records what the splash asks of the program.
    common::Tool_Splash_Setup setup(const QString& separator = QStringLiteral(" R ")) {
        common::Tool_Splash_Setup s;
        s.version_separator = separator;
        s.size = QSize(400, 240);
        s.picture = common::stitched_splash_picture(s.size, QStringLiteral("Tramesol"),
                                                    QColor(176, 32, 56), QColor(38, 116, 72));
        s.version_line.place = QRect(16, 16, 300, 20);
        s.version_line.colour = QColor(0, 0, 192);
        s.text_line.place = QRect(16, 180, 368, 40);
        s.load_main_window = [this] {
            ++loaded;
            // Reads the splash through `current`. With `current` left null this stores false and
            // an empty version, so a test that checks either value must set `current` before
            // showing the splash.
            timer_running_at_load = current && current->delay_timer()->isActive();
            version_on_screen_at_load = current ? current->Label3->text() : QString();
        };
        s.show_main_window = [this] { ++shown; };
        return s;
    }

    Test_Environment env;
    common::Tool_Splash* current = nullptr;
    int loaded = 0;
    int shown = 0;
    // Starts as true so that a check for false fails unless the load hook has really run.
    bool timer_running_at_load = true;
    QString version_on_screen_at_load;
};

} // namespace

TEST_F(ToolSplashTest, ShowsItsLinesLoadsTheMainWindowThenWaitsFiveSeconds) {
    common::Tool_Splash splash(setup());
    // Set before the splash is shown, because showing it runs the load hook, which looks at the
    // splash through this pointer.
    current = &splash;
    EXPECT_EQ(splash.size(), QSize(400, 240));
    EXPECT_EQ(loaded, 0);

    platform::testing::show_active(splash);
    const platform::program::Version v = platform::program::version();
    const QString version = QStringLiteral("Tramesol, diseño de marcos R %1.%2.%3")
                                .arg(v.major)
                                .arg(v.minor)
                                .arg(v.revision);
    EXPECT_EQ(splash.Label3->text(), version);
    EXPECT_EQ(splash.Label2->text(), QStringLiteral("Marcos de punto de cruz"));
    EXPECT_EQ(loaded, 1);
    // The version was already on the label when the load began, so the user has something to read
    // while the main window loads.
    EXPECT_EQ(version_on_screen_at_load, version);
    // The wait starts after the load has returned; a slow load does not eat into the five seconds.
    EXPECT_FALSE(timer_running_at_load);
    EXPECT_TRUE(splash.delay_timer()->isActive());
    EXPECT_EQ(splash.delay_timer()->interval(), 5000);
    EXPECT_EQ(shown, 0);
    // The picture is drawn behind the lines.
    const QImage face = splash.grab().toImage();
    // The point at x = 3 lies left of both lines, which start at x = 16, so no label covers the
    // picture there. Calling setup() again builds an equal picture and leaves the counters alone.
    EXPECT_EQ(face.pixelColor(3, 200), setup().picture.toImage().pixelColor(3, 200));

    // Emits the timer's signal directly, which ends the wait without spending five real seconds.
    QMetaObject::invokeMethod(splash.delay_timer(), "timeout");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(splash.isVisible());
    // A late click does nothing more.
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(350, 100));
    EXPECT_EQ(shown, 1);
}

TEST_F(ToolSplashTest, AClickOnTheSurfaceEndsTheWaitButNotOneOnALineOrAKey) {
    common::Tool_Splash splash(setup(QStringLiteral(" R.")));
    platform::testing::show_active(splash);
    EXPECT_TRUE(splash.Label3->text().contains(QStringLiteral("marcos R.")));

    // These clicks land on the labels and the keys go to the splash itself; none of them may end
    // the wait.
    QTest::mouseClick(splash.Label3, Qt::LeftButton);
    QTest::mouseClick(splash.Label2, Qt::LeftButton);
    QTest::keyClick(&splash, Qt::Key_Return);
    QTest::keyClick(&splash, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(env.started.empty());

    // The version line covers x 16 to 315 and y 16 to 35, and the text line starts at y = 180, so
    // (350, 100) hits the bare surface.
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(350, 100));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(splash.delay_timer()->isActive());
}

TEST_F(ToolSplashTest, ASecondInstanceIsToldAndOpensNoWindow) {
    // Claiming the name first makes the call below find it taken, as a second start would.
    ASSERT_TRUE(platform::program::claim_single_instance(QStringLiteral("framesmith")));
    EXPECT_FALSE(common::show_tool_splash(QStringLiteral("framesmith"), setup()));
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    const platform::Message_Request& message = env.dialogs.messages[0];
    EXPECT_EQ(message.text, QStringLiteral("Ya está abierto.\nUse la ventana abierta."));
    EXPECT_EQ(message.title, QStringLiteral("Tramesol"));
    EXPECT_EQ(message.icon, platform::Icon::Critical);
    EXPECT_EQ(loaded, 0);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    // Gives the name back so that the next call can claim it as the only instance.
    platform::program::release_single_instance(QStringLiteral("framesmith"));

    // The only instance shows its splash, which goes away by itself once it has handed over.
    ASSERT_TRUE(common::show_tool_splash(QStringLiteral("framesmith"), setup()));
    // show_tool_splash returns just a bool, so the splash has to be found among the top-level
    // windows. The QPointer turns null when the splash is deleted, which the wait below relies on.
    QPointer<common::Tool_Splash> splash;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<common::Tool_Splash*>(window); found && found->isVisible())
            splash = found;
    ASSERT_TRUE(splash);
    EXPECT_EQ(loaded, 1);
    splash->end_wait();
    EXPECT_EQ(shown, 1);
    // The deletion may need the event loop, so events are processed for up to two seconds until
    // the pointer is null.
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 2000));
    platform::program::release_single_instance(QStringLiteral("framesmith"));
}

TEST_F(ToolSplashTest, TheMainWindowIsLoadedHiddenShownAtTheHandOverAndForgottenOnceClosed) {
    common::Tool_Splash_Setup s = setup();
    QWidget* handed = nullptr;
    // Puts its own load and show hooks into `s` and returns a handle whose pointer stays null
    // until the load hook runs. The lambda's parameter `shown` hides the fixture's counter of that
    // name.
    const auto window =
        common::open_main_window<QWidget>(s, [&](QWidget& shown) { handed = &shown; });
    EXPECT_TRUE(window->isNull());

    s.load_main_window();
    ASSERT_FALSE(window->isNull());
    EXPECT_FALSE((*window)->isVisible());
    EXPECT_EQ(handed, nullptr);

    s.show_main_window();
    EXPECT_TRUE((*window)->isVisible());
    EXPECT_EQ(handed, window->data());

    (*window)->close();
    // Lets the event loop run once so that the closed window is really deleted and the pointer
    // cleared.
    QTest::qWait(1);
    EXPECT_TRUE(window->isNull());
    // Nothing is left to show.
    handed = nullptr;
    s.show_main_window();
    EXPECT_EQ(handed, nullptr);
}
