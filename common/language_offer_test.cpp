/*
 * Checks the defaults of the offered languages, how stored values are read, and what saving
 * writes. Each test has its own Test_Environment, so settings saved in one do not reach the next.
 */
#include "common/language_offer.h"
#include "platform/settings_store.h"
#include "platform/testing/test_environment.h"

#include <gtest/gtest.h>
#include <vector>

using platform::testing::Test_Environment;

namespace {

const QString App = platform::settings::Application;

// "<missing>" stands in for an absent key, so it cannot be mistaken for a stored empty value.
QString get(const QString& section, const QString& key) {
    return platform::settings::get(App, section, key, QStringLiteral("<missing>"));
}

} // namespace

TEST(OfferedLanguages, WithoutKeysSpanishCatalanPortugueseAndEnglishAreOffered) {
    Test_Environment env;
    std::vector<int> offered;
    for (int i = 0; i < 12; ++i)
        if (common::language_offered(i)) offered.push_back(i);
    EXPECT_EQ(offered, (std::vector<int>{0, 3, 5, 9}));
}

TEST(OfferedLanguages, StoredKeysReadAsNumbersOrTruthValues) {
    Test_Environment env;
    const struct {
        int language;
        const char* stored;
        bool offered;
    } cases[] = {
        {0, "0", false},     {1, "1", true},        {2, "True", true},
        {3, "False", false}, {4, "-1", true},       {5, "  ", true},
        {6, "2", true},      {9, "nonsense", true}, {10, "nonsense", false},
    };
    for (const auto& c : cases) {
        platform::settings::save(App, QStringLiteral("Idioma"), QString::number(c.language),
                                 QLatin1String(c.stored));
        EXPECT_EQ(common::language_offered(c.language), c.offered) << c.language;
    }
}

TEST(OfferedLanguages, SavingWritesOneOrZero) {
    Test_Environment env;
    // Both values are the opposite of the language's default, so a save that did nothing would be
    // noticed.
    common::save_language_offered(7, true);
    common::save_language_offered(0, false);
    EXPECT_EQ(get(QStringLiteral("Idioma"), QStringLiteral("7")), QStringLiteral("1"));
    EXPECT_EQ(get(QStringLiteral("Idioma"), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_TRUE(common::language_offered(7));
    EXPECT_FALSE(common::language_offered(0));
}
