/*
 * Sends key presses to real windows and checks which of them start the language editor.
 * Test_Environment records each attempted start in `started`, with program path and command line,
 * and `start_succeeds` sets the result the caller gets.
 */
#include "common/language_editor_shortcut.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::testing::Test_Environment;

namespace {

const Qt::KeyboardModifiers Ctrl_Alt = Qt::ControlModifier | Qt::AltModifier;

} // namespace

TEST(LanguageEditorKey, CtrlAltLAnywhereInTheWindowStartsDoruvaWithNoArgument) {
    Test_Environment env;
    QDialog window;
    auto* box = new QLineEdit(&window);
    common::react_to_language_editor_key(&window);
    platform::testing::show_active(window);
    box->setFocus();

    QTest::keyClick(box, Qt::Key_L, Ctrl_Alt);
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path,
              env.folder() + QString::fromLatin1(common::Language_Editor_Program));
    EXPECT_EQ(env.started[0].command_line, QString());
    // The window took the key: the box never saw it.
    EXPECT_EQ(box->text(), QString());

    // Sent to the window itself rather than to a control: a top-level widget's window() is itself,
    // so the filter accepts this too.
    QTest::keyClick(&window, Qt::Key_L, Ctrl_Alt);
    EXPECT_EQ(env.started.size(), 2u);
}

// One modifier missing, one too many, another letter, and the right key in a window that never
// asked for it. The last matters because the filter is installed on the whole application and must
// tell windows apart.
TEST(LanguageEditorKey, OnlyTheExactKeyOfAReactingWindowCounts) {
    Test_Environment env;
    QDialog reacting;
    auto* box = new QLineEdit(&reacting);
    common::react_to_language_editor_key(&reacting);
    QDialog silent;
    auto* other = new QLineEdit(&silent);
    platform::testing::show_active(reacting);
    platform::testing::show_active(silent);

    QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_L, Qt::AltModifier);
    QTest::keyClick(box, Qt::Key_L, Ctrl_Alt | Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_K, Ctrl_Alt);
    QTest::keyClick(other, Qt::Key_L, Ctrl_Alt);
    EXPECT_TRUE(env.started.empty());

    // Holding the keys down starts the editor once.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_L, Ctrl_Alt, QString(), true);
    QApplication::sendEvent(box, &repeat);
    EXPECT_TRUE(env.started.empty());
}

TEST(LanguageEditorKey, AFailedStartIsNoConcernOfTheWindow) {
    Test_Environment env;
    env.start_succeeds = false;
    EXPECT_FALSE(common::start_language_editor());
    env.start_succeeds = true;
    EXPECT_TRUE(common::start_language_editor());
    // The failed attempt is recorded as well, hence two entries.
    EXPECT_EQ(env.started.size(), 2u);
}
