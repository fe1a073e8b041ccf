/*
 * Runs the language chooser against a test environment's settings and checks both sides of it:
 * which flags are enabled and marked, and what ends up stored as the current language. The chooser
 * reads its settings while it is constructed, so each test stores its values first and builds the
 * window afterwards. Clicks are then simulated on the flags, and the stored value is read back to
 * see their effect.
 */
#include "common/idioma.h"
#include "common/program_name.h"
#include "designer/language_chooser.h"
#include "platform/settings_store.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QTest>
#include <gtest/gtest.h>

using platform::testing::Test_Environment;

namespace {

const QString Idioma = QStringLiteral("Idioma");

void set(const QString& key, const QString& value) {
    platform::settings::save(platform::settings::Application, Idioma, key, value);
}

// The fallback is a text no language number can equal, so a setting that was not stored cannot
// pass for a stored "0".
QString actual() {
    return platform::settings::get(platform::settings::Application, Idioma,
                                   QStringLiteral("Actual"), QStringLiteral("<missing>"));
}

std::vector<int> enabled(const designer::ID_SELECT& chooser) {
    std::vector<int> out;
    for (int n = 0; n < 12; ++n)
        if (chooser.Option1[n]->isEnabled()) out.push_back(n);
    return out;
}

// Returns a list and not a single index, so that two marked flags, or none, would show up as a
// failure.
std::vector<int> checked(const designer::ID_SELECT& chooser) {
    std::vector<int> out;
    for (int n = 0; n < 12; ++n)
        if (chooser.Option1[n]->isChecked()) out.push_back(n);
    return out;
}

class LanguageChooser : public ::testing::Test {
protected:
    // Both steps come before a test body builds its chooser, whose constructor already loads the
    // tooltips. gtest makes a new fixture for each test, so env is new each time too.
    void SetUp() override {
        common::set_program_name(common::Program_Designer);
        env.install_languages();
    }
    Test_Environment env;
};

} // namespace

TEST_F(LanguageChooser, WithoutSettingsSpainCataloniaPortugalAndTheUkAreOffered) {
    designer::ID_SELECT chooser;
    EXPECT_EQ(enabled(chooser), (std::vector<int>{0, 3, 5, 9}));
    EXPECT_EQ(checked(chooser), std::vector<int>{0});
    // Marking the current language chose it again.
    EXPECT_EQ(actual(), QStringLiteral("0"));
    // The sizes follow from twips at 15 to a pixel: 4080 by 1125 gives 272 by 75. Flag 5 ends the
    // first row at 3405 / 15 = 227, and flag 6 starts the second at 600 / 15 = 40.
    EXPECT_EQ(chooser.size(), QSize(272, 75));
    EXPECT_EQ(chooser.Option1[5]->geometry(), QRect(227, 6, 40, 30));
    EXPECT_EQ(chooser.Option1[6]->geometry(), QRect(5, 40, 40, 30));
}

TEST_F(LanguageChooser, TheLanguageEditorsChoiceDecidesWhatIsOffered) {
    set(QStringLiteral("0"), QStringLiteral("0"));
    set(QStringLiteral("1"), QStringLiteral("1"));
    set(QStringLiteral("3"), QStringLiteral("False"));
    set(QStringLiteral("7"), QStringLiteral("True"));
    set(QStringLiteral("10"), QStringLiteral("-1"));
    set(QStringLiteral("9"), QStringLiteral("nonsense")); // unreadable: its default
    designer::ID_SELECT chooser;
    // Flags 0 and 3 were switched off, 1, 7 and 10 switched on; 5 has no setting and 9 an
    // unreadable one, so both keep their default.
    EXPECT_EQ(enabled(chooser), (std::vector<int>{1, 5, 7, 9, 10}));
    // The current language is marked although it is not offered.
    EXPECT_EQ(checked(chooser), std::vector<int>{0});
    EXPECT_FALSE(chooser.Option1[0]->isEnabled());
}

// The constructor indexes its twelve flags with the current language, so 15 has to be brought into
// 0..11 before it is used.
TEST_F(LanguageChooser, ACurrentLanguageOutOfRangeMarksSpainAndIsStoredAsZero) {
    set(QStringLiteral("Actual"), QStringLiteral("15"));
    designer::ID_SELECT chooser;
    EXPECT_EQ(checked(chooser), std::vector<int>{0});
    EXPECT_EQ(actual(), QStringLiteral("0"));
}

TEST_F(LanguageChooser, AClickChoosesAndTheCloseBoxKeepsTheChoice) {
    set(QStringLiteral("Actual"), QStringLiteral("9"));
    designer::ID_SELECT chooser;
    platform::testing::show_active(chooser);
    EXPECT_EQ(checked(chooser), std::vector<int>{9});
    QTest::mouseClick(chooser.Option1[5], Qt::LeftButton);
    EXPECT_EQ(actual(), QStringLiteral("5"));
    EXPECT_EQ(checked(chooser), std::vector<int>{5});
    // A disabled flag cannot be chosen.
    QTest::mouseClick(chooser.Option1[8], Qt::LeftButton);
    EXPECT_EQ(actual(), QStringLiteral("5"));
    // Closing undoes nothing, because a click stores the language at once.
    chooser.close();
    EXPECT_EQ(actual(), QStringLiteral("5"));
    EXPECT_EQ(common::Idioma::Idioma_actual(), 5);
}

TEST_F(LanguageChooser, ADoubleClickChoosesAndCloses) {
    designer::ID_SELECT chooser;
    platform::testing::show_active(chooser);
    QTest::mouseDClick(chooser.Option1[8], Qt::LeftButton); // disabled: nothing
    EXPECT_TRUE(chooser.isVisible());
    QTest::mouseDClick(chooser.Option1[9], Qt::LeftButton);
    EXPECT_FALSE(chooser.isVisible());
    // Accepted shows that the double click itself closed the window, through accept().
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(actual(), QStringLiteral("9"));
}

TEST_F(LanguageChooser, EveryFlagNamesItsLanguageInTheCurrentLanguage) {
    for (int language : {0, 9}) {
        set(QStringLiteral("Actual"), QString::number(language));
        // Tooltips are loaded during construction, so each language needs a new chooser.
        designer::ID_SELECT chooser;
        common::Idioma idioma;
        idioma.Inicia(language);
        for (int n = 0; n < 12; ++n) {
            EXPECT_EQ(chooser.Option1[n]->toolTip(), idioma.Lee(380 + n));
            // Equality alone would also hold if both sides gave the same text starting with '#'.
            EXPECT_FALSE(chooser.Option1[n]->toolTip().startsWith(u'#')) << n;
        }
    }
}

TEST_F(LanguageChooser, DisabledFlagsShowTheirGreyPicture) {
    designer::ID_SELECT chooser;
    platform::testing::show_active(chooser);
    // Spain's red and yellow on an enabled button, grey on a disabled one.
    const QImage spain = chooser.Option1[0]->grab().toImage();
    // The flags measure 40 by 30, so (20, 7) lies in the middle column, about a quarter of the way
    // down.
    const QColor top = spain.pixelColor(20, 7);
    EXPECT_GT(top.red(), top.blue() + 60);
    chooser.Option1[0]->setEnabled(false);
    const QImage grey = chooser.Option1[0]->grab().toImage();
    const QColor faded = grey.pixelColor(20, 7);
    // Equal red, green and blue make a grey of whatever brightness.
    EXPECT_EQ(faded.red(), faded.green());
    EXPECT_EQ(faded.green(), faded.blue());
}
