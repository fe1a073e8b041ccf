/*
 * Drives the start window through its two waits by raising the timers' timeouts by hand, so no
 * test has to sit out the five seconds. The fixture supplies the language files, builds a window
 * and replaces its beep with a counter. The tests then follow the pressed button, the stored
 * language, the running timers and the editor that is opened. The last test goes through Main
 * instead, which builds a window of its own.
 */
#include "common/flag_button.h"
#include "common/idioma.h"
#include "common/program_name.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/settings_store.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"
#include "tools/doruva/editor_window.h"
#include "tools/doruva/start_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using platform::testing::Test_Environment;

namespace {

const QString App = platform::settings::Application;
const QString Idioma = QStringLiteral("Idioma");

QString actual() {
    return platform::settings::get(App, Idioma, QStringLiteral("Actual"),
                                   QStringLiteral("<missing>"));
}

class StartWindow : public ::testing::Test {
protected:
    void SetUp() override {
        common::set_program_name(common::Program_Languages);
        // The language files must be in place before the window is built, because its constructor
        // loads the texts.
        env.install_languages();
        start = std::make_unique<doruva::Inicio>();
        start->beep = [this] { ++beeps; };
    }
    void TearDown() override {
        // The editor is not a child of the start window and would be left behind. Without a
        // handover the pointer is null and the delete does nothing.
        if (start) delete start->editor();
    }

    void show() { platform::testing::show_active(*start); }
    // QTimer's timeout cannot be emitted from outside as an ordinary call, so it is invoked by
    // name. This does not stop the timer itself: only the code under test can make it inactive.
    void visible_wait() { QMetaObject::invokeMethod(start->Timer2, "timeout"); }
    void delay_ends() { QMetaObject::invokeMethod(start->delay_timer(), "timeout"); }

    // Returning a list shows no pressed button, or several at once, as well as the expected single
    // one.
    std::vector<int> pressed() const {
        std::vector<int> out;
        for (int i = 0; i < 12; ++i)
            if (start->Option1[i]->isChecked()) out.push_back(i);
        return out;
    }

    Test_Environment env;
    std::unique_ptr<doruva::Inicio> start;
    int beeps = 0;
};

} // namespace

TEST_F(StartWindow, ShowsTheVersionAndTheTwelveLanguagesNamedInTheCurrentLanguage) {
    show();
    const platform::program::Version v = platform::program::version();
    EXPECT_EQ(start->Label1->text(),
              QStringLiteral("Doruva V.%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    EXPECT_TRUE(start->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Six rows of two: language i in row i / 2, column i % 2.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(start->Option1[i]->x(), start->Option1[i % 2]->x()) << i;
        EXPECT_EQ(start->Option1[i]->y(), start->Option1[(i / 2) * 2]->y()) << i;
    }
    EXPECT_LT(start->Option1[0]->x(), start->Option1[1]->x());
    // Languages 9 and 10 are neighbours in number but sit in rows 4 and 5.
    EXPECT_LT(start->Option1[9]->y(), start->Option1[10]->y());
    EXPECT_EQ(start->Option1[3]->toolTip(), QStringLiteral("Catalán - Català"));
    EXPECT_EQ(start->Option1[11]->toolTip(), QStringLiteral("Otro idioma"));
    EXPECT_EQ(start->Idioma1.file_path(), env.path(QStringLiteral("doruva/Vocabrio.0")));
}

TEST_F(StartWindow, WithoutAValidCurrentLanguageSpanishIsPressedOnceTheWindowIsVisible) {
    for (const char* stored : {"", "15", "-1", "tres"}) {
        // An empty entry saves nothing, which leaves the setting missing.
        if (*stored)
            platform::settings::save(App, Idioma, QStringLiteral("Actual"), QLatin1String(stored));
        // The window from SetUp loaded its texts before the setting was saved, so a new one is
        // built for each value.
        start = std::make_unique<doruva::Inicio>();
        show();
        EXPECT_TRUE(pressed().empty());
        visible_wait();
        EXPECT_EQ(pressed(), std::vector<int>{0}) << stored;
        EXPECT_EQ(start->Option1[9]->toolTip(), QStringLiteral("Inglés - English"));
    }
}

TEST_F(StartWindow, TheFiveSecondsBeginWithTheCurrentLanguageAndEachClickStartsThemAgain) {
    platform::settings::save(App, Idioma, QStringLiteral("Actual"), QStringLiteral("9"));
    start = std::make_unique<doruva::Inicio>();
    EXPECT_TRUE(start->Timer2->isActive());
    EXPECT_EQ(start->Timer2->interval(), 500);
    show();
    EXPECT_FALSE(start->delay_timer()->isActive());
    // A click on a language before then does not begin them.
    QTest::mouseClick(start->Option1[3], Qt::LeftButton);
    EXPECT_FALSE(start->delay_timer()->isActive());

    visible_wait();
    EXPECT_EQ(pressed(), std::vector<int>{9});
    EXPECT_FALSE(start->Timer2->isActive());
    EXPECT_TRUE(start->delay_timer()->isActive());
    EXPECT_EQ(start->delay_timer()->interval(), 5000);
    EXPECT_EQ(start->editor(), nullptr);

    // Clicking a language keeps the window open as long as the user goes on clicking.
    for (int language : {3, 5, 11}) {
        // The wait is stopped by hand first, so finding it active afterwards proves that the click
        // started it.
        start->delay_timer()->stop();
        QTest::mouseClick(start->Option1[language], Qt::LeftButton);
        EXPECT_TRUE(start->delay_timer()->isActive());
        // The bound leaves a slow machine up to a second of the 5000 ms.
        EXPECT_GT(start->delay_timer()->remainingTime(), 4000);
        EXPECT_EQ(pressed(), std::vector<int>{language});
    }
    // Single clicks choose nothing for the suite.
    EXPECT_EQ(actual(), QStringLiteral("9"));
    EXPECT_EQ(beeps, 0);

    delay_ends();
    ASSERT_NE(start->editor(), nullptr);
    EXPECT_TRUE(start->editor()->isVisible());
    EXPECT_FALSE(start->isVisible());
    // Language 11 was the last one pressed, yet the editor opens in 9: it follows the stored
    // language, not the pressed button.
    EXPECT_EQ(start->editor()->Edit_Language, 9);
}

TEST_F(StartWindow, ADoubleClickMakesTheLanguageCurrentBeepsAndTheEditorOpensInIt) {
    show();
    visible_wait();
    QTest::mouseDClick(start->Option1[5], Qt::LeftButton);
    EXPECT_EQ(actual(), QStringLiteral("5"));
    // The double click also brings an ordinary click; a single beep shows that only the double
    // click is answered with one.
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(pressed(), std::vector<int>{5});
    EXPECT_TRUE(start->delay_timer()->isActive());
    // The start window's own texts stay as they were.
    EXPECT_EQ(start->Option1[9]->toolTip(), QStringLiteral("Inglés - English"));

    delay_ends();
    doruva::Doruva* editor = start->editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Edit_Language, 5);
    EXPECT_TRUE(editor->Option1[5]->isChecked());
    EXPECT_EQ(editor->Idioma1.file_path(), env.path(QStringLiteral("doruva/Vocabrio.5")));
}

// The caption of a button shows that the editor's texts, and not just its language number, follow
// the choice.
TEST_F(StartWindow, ADoubleClickOnEnglishOpensTheEditorInEnglish) {
    show();
    visible_wait();
    QTest::mouseDClick(start->Option1[9], Qt::LeftButton);
    delay_ends();
    ASSERT_NE(start->editor(), nullptr);
    EXPECT_EQ(start->editor()->Command2->text(), QStringLiteral("Export"));
}

TEST_F(StartWindow, AClickOnTheWindowOpensTheEditorAtOnce) {
    show();
    // Before the half second has passed.
    EXPECT_TRUE(start->Timer2->isActive());
    // The point (8, 8) is clear of the version label, which starts at x = 16, and of the buttons,
    // which start at x = 288.
    QTest::mouseClick(start.get(), Qt::LeftButton, {}, QPoint(8, 8));
    ASSERT_NE(start->editor(), nullptr);
    EXPECT_TRUE(start->editor()->isVisible());
    EXPECT_FALSE(start->isVisible());
    // Handing over early has to stop the first timer too, or it would go on firing for a hidden
    // window.
    EXPECT_FALSE(start->Timer2->isActive());
    EXPECT_FALSE(start->delay_timer()->isActive());
    // A click on the version line is not one on the window.
    auto other = std::make_unique<doruva::Inicio>();
    platform::testing::show_active(*other);
    QTest::mouseClick(other->Label1, Qt::LeftButton);
    EXPECT_EQ(other->editor(), nullptr);
}

// The fixture is not used here, because Main itself has to name the program and create the folder.
TEST(DoruvaStart, MakesTheLanguageFolderAndRefusesASecondInstanceSilently) {
    Test_Environment env;
    ASSERT_FALSE(platform::files::exists(env.path(QStringLiteral("doruva"))));
    ASSERT_TRUE(doruva::Main());
    EXPECT_EQ(common::program_name(), common::Program_Languages);
    EXPECT_TRUE(QFileInfo(env.path(QStringLiteral("doruva"))).isDir());
    doruva::Inicio* shown = nullptr;
    // Main returns only true or false, so its window is looked up among the top-level ones.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* start = qobject_cast<doruva::Inicio*>(window); start && start->isVisible())
            shown = start;
    ASSERT_NE(shown, nullptr);

    // The first claim is still held by this same process, which is enough for a refusal.
    EXPECT_FALSE(doruva::Main());
    EXPECT_TRUE(env.dialogs.messages.empty());
    delete shown;
    // Deleting the window does not give up the claim, so it is released by hand.
    platform::program::release_single_instance(QStringLiteral("doruva"));
}
