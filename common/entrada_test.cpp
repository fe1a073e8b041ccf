/*
 * Drives an Entrada in a real window with simulated keys, clicks and focus moves, and compares its
 * value, its box text and the number of Click signals. A second edit box gives the focus somewhere
 * to go, which makes the entry commit. Timed commits are triggered by invoking the timer's signal,
 * except in one test that waits for the clock.
 */
#include "common/entrada.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using common::Entrada;

namespace {

// A dialog holding the entry and one other box to move the focus to.
class EntradaTest : public ::testing::Test {
protected:
    EntradaTest() {
        auto* layout = new QVBoxLayout(&window);
        entry = new Entrada(&window);
        other = new QLineEdit(&window);
        layout->addWidget(entry);
        layout->addWidget(other);
        entry->InitProperties();
        window.show();
        QApplication::setActiveWindow(&window);
        // Widgets gain the keyboard focus only in an active window, so type() and leave() depend
        // on this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The default locale is shared by the whole process. Resetting it here, even after a failed
    // assertion, keeps a Spanish decimal comma out of the tests that follow.
    ~EntradaTest() override { QLocale::setDefault(QLocale::c()); }

    // Focusing the box first is what makes the entry treat the keys as typing. With everything
    // selected, the first key replaces the old text and the rest append.
    void type(const QString& text) {
        entry->box()->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(entry->box()->hasFocus());
        entry->box()->selectAll();
        QTest::keyClicks(entry->box(), text);
    }
    // The key is sent to the box, and moving on to `other` makes the entry commit before this
    // returns.
    void leave() {
        QTest::keyClick(entry->box(), Qt::Key_Tab);
        EXPECT_TRUE(other->hasFocus());
    }
    // Takes the first QTimer found among the entry's descendants, so another timer added there
    // could be returned instead.
    QTimer* commit_timer() const { return entry->findChild<QTimer*>(); }
    // The commit delay runs out.
    void fire() {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(commit_timer()->isActive());
        // The connected slots run at once, but the timer itself keeps running, so a test can see
        // whether the commit stops it.
        QMetaObject::invokeMethod(commit_timer(), "timeout");
    }
    static bool wait_until(const std::function<bool()>& done, int ms) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > ms) return false;
            // qWait processes events while it waits; a plain sleep would keep the timer from ever
            // firing.
            QTest::qWait(20);
        }
        return true;
    }

    QWidget window;
    // Both widgets belong to `window` as their parent, which deletes them.
    Entrada* entry;
    QLineEdit* other;
};

} // namespace

TEST_F(EntradaTest, ArrowsStepWithinTheRangeAndAlwaysClick) {
    QSignalSpy clicks(entry, &Entrada::Click);
    entry->Min(2);
    entry->Max(100);
    entry->Value(100);
    EXPECT_EQ(clicks.count(), 0);
    // Already at Max: the value cannot move, yet the press still raises Click.
    QTest::mouseClick(entry->up_arrow(), Qt::LeftButton);
    EXPECT_EQ(entry->Value(), 100);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(entry->down_arrow(), Qt::LeftButton);
    EXPECT_EQ(entry->Value(), 99);
    EXPECT_EQ(entry->box()->text(), QStringLiteral("99"));
    EXPECT_EQ(clicks.count(), 2);
    // Puts the value on Min to try the same at the lower end.
    entry->Value(2);
    QTest::mouseClick(entry->down_arrow(), Qt::LeftButton);
    EXPECT_EQ(entry->Value(), 2);
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(EntradaTest, ValueAssignmentClampsWithoutClick) {
    QSignalSpy clicks(entry, &Entrada::Click);
    entry->Max(100);
    entry->Value(500);
    EXPECT_EQ(entry->Value(), 100);
    EXPECT_EQ(entry->box()->text(), QStringLiteral("100"));
    // Min wins when the range is upside down.
    entry->Min(50);
    entry->Max(20);
    // 30 is first held to Max, giving 20, then raised to Min, giving 50.
    entry->Value(30);
    EXPECT_EQ(entry->Value(), 50);
    // Min and Max alone leave Value as it is.
    entry->Min(0);
    entry->Max(10);
    EXPECT_EQ(entry->Value(), 50);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(EntradaTest, TypedNumberCommitsWhenTheDelayAfterTheLastKeyRunsOut) {
    QSignalSpy clicks(entry, &Entrada::Click);
    entry->Max(100);
    type(QStringLiteral("2"));
    EXPECT_TRUE(entry->commit_pending());
    EXPECT_EQ(commit_timer()->interval(), 2000);
    // Each key starts the delay again, from its whole length.
    commit_timer()->stop();
    // Nothing is selected now, so the keys append to the 2 and the box reads 250, which the commit
    // holds to 100.
    QTest::keyClicks(entry->box(), QStringLiteral("50"));
    EXPECT_TRUE(entry->commit_pending());
    // More than half of the 2000 ms must remain, which leaves room for a slow machine.
    EXPECT_GT(commit_timer()->remainingTime(), 1000);
    EXPECT_EQ(clicks.count(), 0);
    fire();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(entry->Value(), 100);
    EXPECT_EQ(entry->box()->text(), QStringLiteral("100"));
    // The commit's own rewrite of the box is not typing: no further commit follows.
    EXPECT_FALSE(entry->commit_pending());
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(EntradaTest, TheDelayRunsOnTheClock) {
    QSignalSpy clicks(entry, &Entrada::Click);
    entry->Time(1);
    type(QStringLiteral("7"));
    EXPECT_EQ(clicks.count(), 0);
    // The delay is one second; the ten-second limit only matters when no Click comes, since the
    // wait ends at the first one.
    ASSERT_TRUE(wait_until([&] { return clicks.count() > 0; }, 10000));
    EXPECT_EQ(entry->Value(), 7);
    EXPECT_FALSE(entry->commit_pending());
}

TEST_F(EntradaTest, LeavingCommitsAtOnceAndTheTimerAgain) {
    QSignalSpy clicks(entry, &Entrada::Click);
    entry->Max(100);
    entry->Time(1);
    type(QStringLiteral("250"));
    leave();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(entry->Value(), 100);
    EXPECT_EQ(entry->box()->text(), QStringLiteral("100"));
    // Leaving does not stop the delay that the typing started, so the timer commits the rewritten
    // 100 once more.
    EXPECT_TRUE(entry->commit_pending());
    fire();
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(entry->Value(), 100);
}

TEST_F(EntradaTest, CommitRoundsHalvesToEvenAndShowsTheTypedNumber) {
    // Without a timed commit, the value can only come from leave().
    entry->Time(0);
    // `value` is the rounded number the entry holds and `shown` the unrounded one left in the box,
    // so 2.5 gives 2 and 2.5.
    const struct {
        QLocale locale;
        const char* typed;
        int value;
        const char* shown;
    } cases[] = {
        {QLocale::c(), "2.5", 2, "2.5"},
        {QLocale::c(), "3.5", 4, "3.5"},
        {QLocale(QLocale::Spanish, QLocale::Spain), "2.5", 2, "2,5"},
        {QLocale(QLocale::Spanish, QLocale::Spain), "3,5", 4, "3,5"},
        {QLocale::c(), "7.5", 8, "7.5"},
        {QLocale::c(), " 6 ", 6, "6"},
    };
    for (const auto& c : cases) {
        // Set before typing, because the entry reads and writes numbers by the default locale:
        // under Spanish, both 2.5 and 3,5 are understood, and the box shows a comma.
        QLocale::setDefault(c.locale);
        type(QString::fromLatin1(c.typed));
        leave();
        EXPECT_EQ(entry->Value(), c.value) << c.typed;
        EXPECT_EQ(entry->box()->text(), QString::fromLatin1(c.shown)) << c.typed;
        // Leaving again re-reads what the box shows and keeps the value.
        type(entry->box()->text());
        leave();
        EXPECT_EQ(entry->Value(), c.value) << c.typed;
    }
}

TEST_F(EntradaTest, TextWithoutANumberCommitsMin) {
    entry->Time(0);
    // A Min of 3 differs from both 0 and the initial value 5, so the result can only come from the
    // lower limit.
    entry->Min(3);
    entry->Max(10);
    type(QStringLiteral("abc"));
    leave();
    EXPECT_EQ(entry->Value(), 3);
    EXPECT_EQ(entry->box()->text(), QStringLiteral("3"));
}

TEST_F(EntradaTest, ArrowWhileTypingClicksNowAndWhenTheTimerFires) {
    QSignalSpy clicks(entry, &Entrada::Click);
    entry->Time(1);
    entry->Value(5);
    entry->box()->setFocus(Qt::MouseFocusReason);
    // The box has the focus, so the new text the arrow writes counts as an edit and starts the
    // delay.
    QTest::mouseClick(entry->up_arrow(), Qt::LeftButton);
    EXPECT_TRUE(entry->box()->hasFocus()); // the arrow takes no focus
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(entry->Value(), 6);
    EXPECT_TRUE(entry->commit_pending());
    fire();
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(entry->Value(), 6);
}

TEST_F(EntradaTest, TimeLimits) {
    // A negative time becomes one second, 0 switches the timed commit off and 25 is held to 10.
    // `delay` is the timer's interval in milliseconds.
    const struct {
        int in;
        int time;
        int delay;
    } cases[] = {{-4, 1, 1000}, {0, 0, 0}, {25, 10, 10000}, {3, 3, 3000}};
    for (const auto& c : cases) {
        entry->Time(c.in);
        EXPECT_EQ(entry->Time(), c.time) << c.in;
        EXPECT_EQ(entry->commit_delay_ms(), c.delay) << c.in;
    }
    entry->Time(0);
    type(QStringLiteral("7"));
    EXPECT_FALSE(entry->commit_pending());
}

TEST_F(EntradaTest, SizeFollowsTheBox) {
    Entrada fresh;
    EXPECT_EQ(fresh.width(), fresh.box()->width() + 16);
    // The entry keeps the width but not the height: 120 - 16 leaves 104 for the box, and the
    // height returns to 22.
    entry->resize(120, 60);
    QApplication::processEvents();
    EXPECT_EQ(entry->height(), 22);
    EXPECT_EQ(entry->box()->geometry(), QRect(0, 0, 104, 22));
    EXPECT_EQ(entry->up_arrow()->geometry(), QRect(104, 0, 16, 10));
    EXPECT_EQ(entry->down_arrow()->geometry(), QRect(104, 10, 16, 10));
}

TEST_F(EntradaTest, PropertiesPersist) {
    EXPECT_EQ(entry->box()->text(), QStringLiteral("5"));
    platform::Property_Bag defaults;
    entry->WriteProperties(defaults);
    // Every property still has its default, so none is written.
    EXPECT_TRUE(defaults.values().isEmpty());

    entry->Min(-5);
    entry->Max(300);
    // Assigned after Max, since 120 would have been held to 10 under the initial range.
    entry->Value(120);
    entry->Time(5);
    entry->Enabled(false);
    EXPECT_FALSE(entry->box()->isEnabled());
    EXPECT_FALSE(entry->up_arrow()->isEnabled());
    platform::Property_Bag bag;
    entry->WriteProperties(bag);

    Entrada restored;
    restored.ReadProperties(bag);
    EXPECT_EQ(restored.Min(), -5);
    EXPECT_EQ(restored.Max(), 300);
    EXPECT_EQ(restored.Value(), 120);
    EXPECT_EQ(restored.Time(), 5);
    EXPECT_FALSE(restored.Enabled());
    EXPECT_FALSE(restored.down_arrow()->isEnabled());
    // The commit delay stays until Time is assigned; the box shows Value once shown.
    EXPECT_EQ(restored.commit_delay_ms(), 2000);
    restored.show();
    EXPECT_EQ(restored.box()->text(), QStringLiteral("120"));
}
