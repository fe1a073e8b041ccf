/*
 * Checks how the splash's wait starts, stops and ends, through a small subclass that counts the
 * runs of its two hooks. Each test builds a splash with the behaviour it is about, shows it, then
 * fires the timer, clicks, presses a key or sends an event, and reads the counters and the timer's
 * state. The delays of 3000 and 5000 ms are not waited out: the timer's signal is invoked directly
 * instead. The last test lets a real delay of 20 ms run to its end.
 */
#include "common/splash_window.h"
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

// The counters are public because the hooks that change them are protected and run from inside the
// base class; a test can only look at what they left behind.
class Test_Splash : public common::Splash_Window {
public:
    // The label covers x 10 to 109 and y 10 to 29 of the 300 by 200 window, so a click at (200,
    // 150) misses it and lands on the window's own surface.
    explicit Test_Splash(const Behaviour& behaviour) : Splash_Window(behaviour) {
        set_fixed_size(300, 200);
        label = new QLabel(QStringLiteral("version"), this);
        label->setGeometry(10, 10, 100, 20);
    }
    int prepared = 0;
    int handed_over = 0;
    // Starts with the value the test rejects, so the check for false passes only if Prepare ran
    // and found the timer at rest.
    bool timer_running_when_prepared = true;
    QLabel* label;

protected:
    void Prepare() override {
        ++prepared;
        timer_running_when_prepared = delay_timer()->isActive();
    }
    void Hand_Over() override {
        ++handed_over;
        // The splash is still open while the main window opens, so the program never has none.
        EXPECT_TRUE(isVisible());
    }
};

} // namespace

TEST(SplashWindow, ShowingPreparesOnceArmsTheDelayAndTheTimerHandsOverOnce) {
    Test_Environment env;
    Test_Splash splash({.delay_ms = 5000});
    EXPECT_FALSE(splash.delay_timer()->isActive());
    EXPECT_EQ(splash.size(), QSize(300, 200));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));

    platform::testing::show_active(splash);
    EXPECT_EQ(splash.prepared, 1);
    EXPECT_FALSE(splash.timer_running_when_prepared);
    EXPECT_TRUE(splash.delay_timer()->isActive());
    EXPECT_EQ(splash.delay_timer()->interval(), 5000);
    EXPECT_TRUE(splash.delay_timer()->isSingleShot());

    // Hiding and showing again gives the splash a second show event; Prepare must not run for it,
    // as it would load the main window twice.
    splash.hide();
    platform::testing::show_active(splash);
    EXPECT_EQ(splash.prepared, 1);

    // The timeout signal is private to QTimer and cannot be emitted from here. Invoking it by name
    // still reaches whatever is connected, without a wait of 5 s.
    QMetaObject::invokeMethod(splash.delay_timer(), "timeout");
    EXPECT_EQ(splash.handed_over, 1);
    EXPECT_FALSE(splash.isVisible());
    // The timer did not really run out, so it is at rest here because ending the wait stopped it.
    EXPECT_FALSE(splash.delay_timer()->isActive());
    splash.end_wait();
    EXPECT_EQ(splash.handed_over, 1);
}

TEST(SplashWindow, HoldingStopsTheDelayAndRestartingGivesTheWholeDelayAgain) {
    Test_Environment env;
    Test_Splash splash({.delay_ms = 3000});
    platform::testing::show_active(splash);
    // Uses up about 300 of the 3000 ms. A delay that merely resumed would have some 2700 ms left
    // and fail the check for more than 2900 below; only a full restart passes.
    QTest::qWait(300);
    splash.hold_delay();
    EXPECT_FALSE(splash.delay_timer()->isActive());
    // An activation while held does not start it.
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers before it returns, so the timer can be checked on the next line without
    // running the event loop.
    QApplication::sendEvent(&splash, &activate);
    EXPECT_FALSE(splash.delay_timer()->isActive());
    splash.restart_delay();
    EXPECT_TRUE(splash.delay_timer()->isActive());
    EXPECT_GT(splash.delay_timer()->remainingTime(), 2900);
    EXPECT_EQ(splash.handed_over, 0);
}

TEST(SplashWindow, ClicksOnTheSurfaceEndTheWaitWhereTheProgramSaysSo) {
    Test_Environment env;
    {
        Test_Splash splash({.delay_ms = 5000, .click_ends_wait = true});
        platform::testing::show_active(splash);
        // A click on a label is not a click on the window.
        QTest::mouseClick(splash.label, Qt::LeftButton);
        EXPECT_EQ(splash.handed_over, 0);
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(200, 150));
        EXPECT_EQ(splash.handed_over, 1);
        EXPECT_FALSE(splash.isVisible());
    }
    {
        // With the defaults neither input ends the wait: click_ends_wait is false and
        // keys_end_wait is None. The running timer shows that the input did not stop the delay
        // either.
        Test_Splash splash({.delay_ms = 5000});
        platform::testing::show_active(splash);
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(200, 150));
        QTest::keyClick(&splash, Qt::Key_A);
        EXPECT_EQ(splash.handed_over, 0);
        EXPECT_TRUE(splash.delay_timer()->isActive());
    }
}

TEST(SplashWindow, KeysEndTheWaitWhereTheProgramSaysSo) {
    Test_Environment env;
    using Keys = common::Splash_Window::Keys;
    struct Case {
        Keys keys;
        Qt::Key key;
        bool ends;
    };
    const Case cases[] = {
        // Keys that type a character.
        {Keys::Typing, Qt::Key_A, true},
        {Keys::Typing, Qt::Key_5, true},
        {Keys::Typing, Qt::Key_Return, true},
        {Keys::Typing, Qt::Key_Escape, true},
        {Keys::Typing, Qt::Key_Backspace, true},
        {Keys::Typing, Qt::Key_Left, false},
        {Keys::Typing, Qt::Key_F1, false},
        {Keys::Typing, Qt::Key_Shift, false},
        // Any key.
        {Keys::Any, Qt::Key_A, true},
        {Keys::Any, Qt::Key_Left, true},
        {Keys::Any, Qt::Key_F1, true},
        {Keys::Any, Qt::Key_Shift, true},
        // No key.
        {Keys::None, Qt::Key_A, false},
    };
    // Each row gets a splash of its own, because a wait that has ended cannot end again and would
    // hide the result of the next key.
    for (const Case& c : cases) {
        Test_Splash splash({.delay_ms = 3000, .keys_end_wait = c.keys});
        platform::testing::show_active(splash);
        QTest::keyClick(&splash, c.key);
        // The streamed numbers name the row that failed, as all rows share this one check.
        EXPECT_EQ(splash.handed_over, c.ends ? 1 : 0) << static_cast<int>(c.keys) << " " << c.key;
    }
}

TEST(SplashWindow, TestsOfTheRealProgramsMayShortenTheDelay) {
    Test_Environment env;
    qputenv("SUITE_TEST_SPLASH_DELAY_MS", "20");
    // The variable has to be set while the constructor runs. It is removed straight afterwards to
    // keep it from other tests, and the 20 read later shows that the value was taken at
    // construction.
    auto* splash = new Test_Splash({.delay_ms = 5000});
    qunsetenv("SUITE_TEST_SPLASH_DELAY_MS");
    // Closing now deletes the splash, hence the plain new without a delete; the QPointer turns
    // null when that happens.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Test_Splash> alive(splash);
    // Shown only: the window may be gone before it could be found active.
    splash->show();
    EXPECT_EQ(splash->delay_ms(), 20);
    // Returns as soon as the splash is gone. The limit of 2000 ms is below the 5000 ms asked for,
    // so the test fails if the shorter delay is ignored.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 2000));
}
