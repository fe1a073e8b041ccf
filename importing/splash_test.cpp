// The splash: step 1 loads hidden behind it and is shown when it hands over, but only when the
// designer started the program with the launch marker.

#include "common/program_start.h"
#include "importing/splash.h"
#include "importing/step1_test_support.h"
#include "importing/step1_texts.h"
#include "platform/program.h"
#include "platform/testing/shown_window.h"

#include <QLabel>
#include <QTest>

using namespace zaduduzi;
using namespace zaduduzi::testing;

namespace {

class Splash : public Step1_Test {};

} // namespace

TEST_F(Splash, TheMarkerHandsOverToStepOneLoadedBehindTheSplash) {
    platform::program::set_command_line(common::Launch_Marker);
    // Set beforehand so that the check after the construction proves the splash clears it.
    Histogram_Open = true;
    auto* splash = new inicio;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    EXPECT_FALSE(Histogram_Open);
    EXPECT_EQ(Wizard_State, Wizard_Splash);
    platform::testing::show_active(*splash);
    ASSERT_NE(splash->step1(), nullptr);
    window = splash->step1();
    EXPECT_FALSE(window->isVisible());
    // Loading step 1 moves the wizard on from the splash state, even though its window is still
    // hidden.
    EXPECT_EQ(Wizard_State, Wizard_Step1);
    const platform::program::Version v = platform::program::version();
    // The caption is the product name, " R " and the three version numbers joined by dots.
    EXPECT_EQ(splash->Label3->text(),
              text(texts::Product) +
                  QStringLiteral(" R %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    EXPECT_EQ(splash->Label2->text(), text(texts::Splash_Line));
    EXPECT_EQ(splash->delay_ms(), 5000);

    // Any key proceeds at once, one that types nothing too.
    QTest::keyClick(splash, Qt::Key_Left);
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_TRUE(env.started.empty());
}

TEST_F(Splash, AnyOtherCommandLineIsToldAndEndsWithoutStartingAnything) {
    // The command line is compared whole with the marker: an empty one, one with something after
    // or before the sign, and a file name are all refused.
    for (const QString& line :
         {QString(), QStringLiteral("* x"), QStringLiteral(" *"), QStringLiteral("diseño.cvd")}) {
        platform::program::set_command_line(line);
        // Each pass expects exactly one message, so those of the pass before must go.
        env.dialogs.clear();
        auto* splash = new inicio;
        splash->setAttribute(Qt::WA_DeleteOnClose);
        platform::testing::show_active(*splash);
        // A QPointer turns null when its window is destroyed, so it can still be asked after the
        // splash has discarded step 1.
        QPointer<Importa_paso_1> hidden = splash->step1();
        ASSERT_TRUE(hidden);
        // Ends the wait directly, in place of the key press of the other test, and so leads to the
        // same hand-over.
        splash->end_wait();
        QApplication::processEvents();
        ASSERT_EQ(env.dialogs.messages.size(), 1u) << line.toStdString();
        EXPECT_EQ(env.dialogs.messages[0].text, text(texts::Not_Started_By_Designer));
        EXPECT_TRUE(hidden.isNull()) << "step 1 discarded";
        EXPECT_TRUE(env.started.empty()) << "not even the designer";
    }
}
