// Every text chartsmith's windows show is shipped, in Spanish and in English.

#include "cards/chartsmith_test_support.h"
#include "cards/colour_entry_dialog.h"
#include "cards/colour_picker.h"
#include "cards/editor_window.h"
#include "cards/monitor_test.h"
#include "cards/new_card_dialog.h"
#include "cards/sample_chart.h"
#include "cards/splash.h"
#include "platform/testing/shown_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <memory>

using namespace chartsmith;
using chartsmith::testing::Chartsmith_Test;

namespace {

// The caption, texts and tooltips of a window and of everything in it that are placeholders.
QStringList placeholders(const QWidget& window) {
    // A text counts as a placeholder when it contains "##". The search takes in children at every
    // depth, so labels and buttons inside nested panels are checked too.
    QStringList found;
    auto check = [&found](const QString& text) {
        if (text.contains(QStringLiteral("##"))) found << text;
    };
    check(window.windowTitle());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        check(widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) check(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check(button->text());
    }
    return found;
}

// Joins the installation and empty card state of Chartsmith_Test with the language number that the
// test is run for.
class ShippedTexts : public Chartsmith_Test, public ::testing::WithParamInterface<int> {};

} // namespace

// The language and the card are set before any window is built, so whatever a window reads while
// being built or shown is already there.
TEST_P(ShippedTexts, NoWindowShowsAPlaceholder) {
    set_language(GetParam());
    hold_card(QStringLiteral("Dmc"), chartsmith::testing::numbered_colours(3));
    // The windows stay alive together until the test body ends, and so are gone before the
    // fixture's destructor resets the program state.
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<Generador>());
    windows.push_back(std::make_unique<Color_Entry_Dialog>(Color_Entry_Dialog::Mode::Color_NUEVO));
    windows.push_back(std::make_unique<Color_Entry_Dialog>(Color_Entry_Dialog::Mode::Color_modif));
    windows.push_back(std::make_unique<Form_paleta>());
    windows.push_back(std::make_unique<Pipeta>());
    windows.push_back(std::make_unique<Muestrario>());
    windows.push_back(std::make_unique<Test_color>());
    auto splash = std::make_unique<inicio>();
    platform::testing::show_active(*splash);
    windows.push_back(std::move(splash));
    for (const auto& window : windows) {
        platform::testing::show_active(*window);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the offending texts; the class name tells which window they came from.
        EXPECT_EQ(placeholders(*window), QStringList()) << window->metaObject()->className();
    }
    // The texts that only messages show.
    for (int number :
         {2,   3,   4,   5,   6,   7,   25,  26,  27,  28,  29,  30,  31,  32,  33,  34,
          52,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  97,  98,  99,  100,
          101, 102, 103, 104, 105, 106, 108, 109, 125, 126, 144, 145, 146, 147, 148, 149})
        EXPECT_FALSE(shipped(number, GetParam()).contains(QStringLiteral("##"))) << number;
}

// The two values are language numbers, passed on as they are to set_language and shipped. Each run
// gets a fixture of its own, with its own installation.
INSTANTIATE_TEST_SUITE_P(SpanishAndEnglish, ShippedTexts, ::testing::Values(0, 9));
