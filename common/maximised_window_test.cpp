/*
 * Opens a window maximised with a normal size of 683 x 565, then restores it and checks size and
 * position.
 */
#include "common/maximised_window.h"

#include "platform/testing/shown_window.h"

#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

TEST(MaximisedWindow, OpensOnTheAvailableAreaAndIsRestoredToItsNormalSizeCentred) {
    QWidget window;
    common::maximise(window, QSize(683, 565));
    const QRect available = window.screen()->availableGeometry();
    EXPECT_EQ(window.geometry(), available);
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));
    ASSERT_TRUE(platform::testing::show_active(window));
    // The whole area, less the frame the platform draws around a maximised window.
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    // The allowances leave room for a window frame, whose size depends on the platform.
    EXPECT_GE(window.width(), available.width() - 16);
    EXPECT_GE(window.height(), available.height() - 40);

    // Clearing the state sends the window state change that the filter reacts to.
    window.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(window.size(), QSize(683, 565));
    // Halving odd sizes and placing the frame may shift the centre by a few pixels.
    EXPECT_LE((window.geometry().center() - available.center()).manhattanLength(), 4);
}
