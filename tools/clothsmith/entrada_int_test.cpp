/*
 * Exercises the numeric entry through real focus changes, keystrokes and mouse clicks in a shown
 * window. Typed text becomes a value in three ways, which the tests keep apart: the commit timer,
 * leaving the box, and reading Value. Since reading Value itself commits the text and stops the
 * timer, tests look at the box or the timer first where that matters. The timer is fired by hand,
 * and signal spies count Cambia and Click.
 */
#include "tools/clothsmith/entrada_int.h"

#include "platform/testing/shown_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using clothsmith::Entrada_INT;

namespace {

// A window holding the entry and one other box to move the focus to.
class EntradaIntTest : public ::testing::Test {
protected:
    // The window owns the layout and both boxes. It is shown and made active before the focus is
    // set, and the other box takes the focus so that the entry starts without it.
    EntradaIntTest() {
        auto* layout = new QVBoxLayout(&window);
        entry = new Entrada_INT(&window);
        other = new QLineEdit(&window);
        layout->addWidget(entry);
        layout->addWidget(other);
        platform::testing::show_active(window);
        other->setFocus(Qt::OtherFocusReason);
    }

    // Both limits are only stored; the box and the value stay as they are until the next commit or
    // assignment.
    void range(int min, int max) {
        entry->Min(min);
        entry->Max(max);
    }
    void type(const QString& text) {
        // The entry ignores text changes while it has no focus, so the box must have it before any
        // key is sent. Selecting everything lets the first key replace the old text.
        entry->box()->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(entry->box()->hasFocus());
        entry->box()->selectAll();
        QTest::keyClicks(entry->box(), text);
    }
    void leave() {
        // The assertion below also shows that Tab goes from the box straight to the other field,
        // without stopping at the arrows.
        QTest::keyClick(entry->box(), Qt::Key_Tab);
        ASSERT_TRUE(other->hasFocus());
    }
    // The commit delay runs out.
    void fire() {
        ASSERT_TRUE(entry->commit_timer()->isActive());
        // Calls the signal by name, because QTimer keeps timeout private to itself, and so spares
        // the test the real delay.
        QMetaObject::invokeMethod(entry->commit_timer(), "timeout");
    }
    // Reads the box without committing, which Value() would do.
    QString shown() const { return entry->box()->text(); }

    QWidget window;
    Entrada_INT* entry;
    QLineEdit* other;
};

} // namespace

TEST_F(EntradaIntTest, ANewControlHoldsFiveBetweenZeroAndTenWithATwoSecondDelay) {
    EXPECT_EQ(entry->Min(), 0);
    EXPECT_EQ(entry->Max(), 10);
    EXPECT_EQ(entry->Value(), 5);
    EXPECT_EQ(entry->Time(), 2);
    EXPECT_TRUE(entry->Enabled());
    EXPECT_EQ(entry->Ayuda(), QString());
    EXPECT_EQ(shown(), QStringLiteral("5"));
    EXPECT_EQ(entry->commit_timer()->interval(), 2000);
    EXPECT_FALSE(entry->commit_timer()->isActive());
    EXPECT_FALSE(entry->has_focus());
    EXPECT_EQ(entry->height(), Entrada_INT::Box_Height);
}

TEST_F(EntradaIntTest, TypingRaisesCambiaAndTheTimerCommitsTheNumberHeldToTheRange) {
    range(1, 100);
    QSignalSpy cambia(entry, &Entrada_INT::Cambia);
    QSignalSpy click(entry, &Entrada_INT::Click);
    // The first key replaces the selected text in one change, so the box goes through "1", "15"
    // and "150".
    type(QStringLiteral("150"));
    EXPECT_EQ(cambia.count(), 3); // one per keystroke
    EXPECT_EQ(click.count(), 0);
    fire();
    EXPECT_EQ(shown(), QStringLiteral("100"));
    EXPECT_EQ(click.count(), 1);
    // The rewrite was a change of a focused box: one more commit and Click follow.
    EXPECT_EQ(cambia.count(), 4);
    // The second commit writes "100" over "100". QLineEdit reports no change for equal text, so
    // the timer is not started again and the chain ends.
    fire();
    EXPECT_EQ(click.count(), 2);
    EXPECT_FALSE(entry->commit_timer()->isActive());
    EXPECT_EQ(entry->Value(), 100);
}

TEST_F(EntradaIntTest, TheTimerRoundsHalvesToTheEvenNeighbour) {
    range(0, 100);
    // 2.5 and 3.5 lie halfway and go to the even neighbours 2 and 4, while 3.7 simply goes to the
    // nearest. Blanks inside a number are passed over.
    for (const auto& [typed, committed] :
         {std::pair{"2.5", 2}, std::pair{"3.5", 4}, std::pair{"3.7", 4}, std::pair{" 4 2", 42}}) {
        type(QString::fromLatin1(typed));
        fire();
        EXPECT_EQ(shown(), QString::number(committed)) << typed;
        // Reading Value also stops the timer that the rewritten text has started, so each round
        // begins with none pending.
        EXPECT_EQ(entry->Value(), committed) << typed;
    }
}

TEST_F(EntradaIntTest, LeavingCommitsAndKeepsTheNumberAsTyped) {
    range(1, 100);
    QSignalSpy click(entry, &Entrada_INT::Click);
    type(QStringLiteral("3.7"));
    leave();
    EXPECT_FALSE(entry->has_focus());
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(shown(), QStringLiteral("3.7"));
    // Value is worked out from the box again: the 3.7 still shown rounds to 4.
    EXPECT_EQ(entry->Value(), 4);

    // Letters only commit the minimum; a number past the maximum the maximum.
    type(QStringLiteral("abc"));
    leave();
    EXPECT_EQ(shown(), QStringLiteral("1"));
    EXPECT_EQ(entry->Value(), 1);
    type(QStringLiteral("9999"));
    leave();
    EXPECT_EQ(shown(), QStringLiteral("100"));
    // One Click for each of the three departures. The focus flag is cleared before the box is
    // rewritten, so no timed commit follows.
    EXPECT_EQ(click.count(), 3);
}

TEST_F(EntradaIntTest, ReadingValueCommitsWhatIsTypedWithoutAClick) {
    range(1, 100);
    QSignalSpy click(entry, &Entrada_INT::Click);
    type(QStringLiteral("250"));
    ASSERT_TRUE(entry->commit_timer()->isActive());
    EXPECT_EQ(entry->Value(), 100);
    EXPECT_FALSE(entry->commit_timer()->isActive()); // the pending commit is dropped
    EXPECT_EQ(shown(), QStringLiteral("250"));       // and the box is not rewritten
    EXPECT_EQ(click.count(), 0);
}

TEST_F(EntradaIntTest, WritingValueHoldsItToMaxThenMinAndRaisesNothing) {
    QSignalSpy cambia(entry, &Entrada_INT::Cambia);
    QSignalSpy click(entry, &Entrada_INT::Click);
    range(1, 50000);
    entry->Value(60000);
    EXPECT_EQ(shown(), QStringLiteral("50000"));
    entry->Value(0);
    EXPECT_EQ(entry->Value(), 1);
    // Min wins when it lies above Max.
    range(20, 10);
    entry->Value(15);
    // 15 is first lowered to the maximum 10 and then raised to the minimum 20. The box is read
    // because Value() would apply the limits the other way round and give 10.
    EXPECT_EQ(shown(), QStringLiteral("20"));
    // The focus is in the other box, so these rewrites do not count as typing.
    EXPECT_EQ(cambia.count(), 0);
    EXPECT_EQ(click.count(), 0);
    EXPECT_FALSE(entry->commit_timer()->isActive());
}

TEST_F(EntradaIntTest, MinAboveMaxTypedAndStepped) {
    range(20, 10);
    type(QStringLiteral("15"));
    fire();
    // Typed text meets the minimum first and the maximum last: 15 becomes 20, then 10.
    EXPECT_EQ(entry->Value(), 10);
    leave();

    // Reading Value holds in the other order (Max last), so the box is read here instead.
    entry->Value(15);
    // The stored value is 20 here. The step up ends at the maximum 10, and the step down from
    // there ends at the minimum 20.
    entry->up_arrow()->click();
    EXPECT_EQ(shown(), QStringLiteral("10"));
    entry->down_arrow()->click();
    EXPECT_EQ(shown(), QStringLiteral("20"));
}

TEST_F(EntradaIntTest, ArrowsStepTheStoredValueAndClickEvenAtTheLimit) {
    range(1, 10);
    entry->Value(9);
    QSignalSpy click(entry, &Entrada_INT::Click);
    QTest::mouseClick(entry->up_arrow(), Qt::LeftButton);
    EXPECT_EQ(entry->Value(), 10);
    // Already at the limit: the value stays 10, but Click is still raised and counted below.
    QTest::mouseClick(entry->up_arrow(), Qt::LeftButton);
    EXPECT_EQ(entry->Value(), 10);
    EXPECT_EQ(shown(), QStringLiteral("10"));
    EXPECT_EQ(click.count(), 2);
    entry->Value(1);
    QTest::mouseClick(entry->down_arrow(), Qt::LeftButton);
    EXPECT_EQ(entry->Value(), 1);
    EXPECT_EQ(click.count(), 3);

    // The arrows start from the stored value, not from text still being typed.
    entry->Value(5);
    type(QStringLiteral("8"));
    // Created after the typing, so it counts only the rewrite made by the arrow.
    QSignalSpy cambia(entry, &Entrada_INT::Cambia);
    QTest::mouseClick(entry->up_arrow(), Qt::LeftButton);
    // The stored 5 plus one step; the typed 8 was never committed and is lost.
    EXPECT_EQ(shown(), QStringLiteral("6"));
    EXPECT_TRUE(entry->box()->hasFocus());
    // The box still has the focus, so the rewrite counts as typing.
    EXPECT_EQ(cambia.count(), 1);
    EXPECT_TRUE(entry->commit_timer()->isActive());
}

TEST_F(EntradaIntTest, TimeIsHeldToZeroToTenAndZeroSwitchesTheTimedCommitOff) {
    entry->Time(-3);
    EXPECT_EQ(entry->Time(), 1);
    EXPECT_EQ(entry->commit_timer()->interval(), 1000);
    entry->Time(25);
    EXPECT_EQ(entry->Time(), 10);
    EXPECT_EQ(entry->commit_timer()->interval(), 10000);

    entry->Time(0);
    QSignalSpy click(entry, &Entrada_INT::Click);
    type(QStringLiteral("7"));
    EXPECT_FALSE(entry->commit_timer()->isActive());
    // A timer started with an interval of 0 would fire as soon as events are handled, so this wait
    // would expose it.
    QTest::qWait(50);
    EXPECT_EQ(click.count(), 0);
    leave();
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(entry->Value(), 7);
}

TEST_F(EntradaIntTest, EnabledAndAyudaReachTheBoxAndBothArrows) {
    entry->Ayuda(QStringLiteral("Puntos por centímetro"));
    for (QWidget* part :
         std::initializer_list<QWidget*>{entry->box(), entry->up_arrow(), entry->down_arrow()})
        EXPECT_EQ(part->toolTip(), QStringLiteral("Puntos por centímetro"));
    // Disabling the control also disables its child widgets, which is how the state reaches the
    // box and the arrows.
    entry->Enabled(false);
    EXPECT_FALSE(entry->Enabled());
    EXPECT_FALSE(entry->box()->isEnabled());
    EXPECT_FALSE(entry->up_arrow()->isEnabled());
    entry->Enabled(true);
    EXPECT_TRUE(entry->down_arrow()->isEnabled());
}

TEST_F(EntradaIntTest, PropertiesAreSavedOnlyWhereTheyDifferFromANewControl) {
    QSignalSpy changed(entry, &Entrada_INT::PropertyChanged);
    platform::Property_Bag bag;
    entry->WriteProperties(bag);
    // Every property still has its default, and the bag keeps none of them.
    EXPECT_TRUE(bag.values().isEmpty());

    range(1, 50000);
    entry->Value(70000);
    entry->Time(4);
    entry->Ayuda(QStringLiteral("Ancho"));
    // One report for each assignment: Min, Max, Value, Time and Ayuda.
    EXPECT_EQ(changed.count(), 5);
    entry->WriteProperties(bag);
    // The fallback given to Read differs from the expected number, so a missing entry cannot pass
    // as a saved one.
    EXPECT_EQ(bag.Read(QStringLiteral("Max"), 0).toInt(), 50000);
    EXPECT_EQ(bag.Read(QStringLiteral("Value"), 0).toInt(), 50000);
    EXPECT_EQ(bag.Read(QStringLiteral("Time"), 0).toInt(), 4);
    EXPECT_EQ(bag.Read(QStringLiteral("Ayuda"), QString()).toString(), QStringLiteral("Ancho"));
    EXPECT_FALSE(bag.contains(QStringLiteral("Enabled")));

    // Restored as stored: the delay stays until Time is assigned; the box shows Value on showing.
    Entrada_INT restored;
    // Until the control is shown its box still holds the "5" of a new control. Value() would
    // commit that text over the restored number, so the test does not call it here.
    restored.ReadProperties(bag);
    EXPECT_EQ(restored.Max(), 50000);
    EXPECT_EQ(restored.Time(), 4);
    // Time already reads 4, yet the timer keeps the 2 seconds of a new control.
    EXPECT_EQ(restored.commit_timer()->interval(), 2000);
    restored.show();
    EXPECT_EQ(restored.box()->text(), QStringLiteral("50000"));
}
