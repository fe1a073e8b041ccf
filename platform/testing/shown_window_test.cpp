/*
 * Checks that show_active gives a window the activation, focus and released buttons a user would
 * find, even after a button was left pressed on another widget.
 */
#include "platform/testing/shown_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

TEST(ShownWindow, OpensActiveWithTheFocusGivenAndNoButtonHeld) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(new QLineEdit(&window));
    // An earlier test's press that was never released.
    QWidget other;
    QTest::mousePress(&other, Qt::RightButton);
    // Without a button really held here, the last expectation would hold even if nothing were
    // released.
    ASSERT_TRUE(QApplication::mouseButtons().testFlag(Qt::RightButton));

    ASSERT_TRUE(platform::testing::show_active(window));
    EXPECT_TRUE(window.isActiveWindow());
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(QApplication::mouseButtons(), Qt::NoButton);
}
