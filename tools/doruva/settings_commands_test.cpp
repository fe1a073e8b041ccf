#include "platform/settings_store.h"
#include "platform/testing/test_environment.h"
#include "tools/doruva/settings_commands.h"

#include <gtest/gtest.h>

using platform::testing::Test_Environment;

namespace {

const QString App = platform::settings::Application;

QString get(const QString& section, const QString& key) {
    return platform::settings::get(App, section, key, QStringLiteral("<missing>"));
}

void fill_every_section() {
    for (const char* section : {"Rudavevi", "Configuracion", "Idioma", "Otra"})
        platform::settings::save(App, QLatin1String(section), QStringLiteral("k"),
                                 QStringLiteral("v"));
}

} // namespace

TEST(OfferedLanguages, WithoutKeysSpanishCatalanPortugueseAndEnglishAreOffered) {
    Test_Environment env;
    std::vector<int> offered;
    for (int i = 0; i < 12; ++i)
        if (doruva::language_offered(i)) offered.push_back(i);
    EXPECT_EQ(offered, (std::vector<int>{0, 3, 5, 9}));
}

TEST(OfferedLanguages, StoredKeysAreReadAsTheDesignerReadsThem) {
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
        EXPECT_EQ(doruva::language_offered(c.language), c.offered) << c.language;
    }
}

TEST(OfferedLanguages, SavingWritesOneOrZero) {
    Test_Environment env;
    doruva::save_language_offered(7, true);
    doruva::save_language_offered(0, false);
    EXPECT_EQ(get(QStringLiteral("Idioma"), QStringLiteral("7")), QStringLiteral("1"));
    EXPECT_EQ(get(QStringLiteral("Idioma"), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_TRUE(doruva::language_offered(7));
    EXPECT_FALSE(doruva::language_offered(0));
}

TEST(MaintenanceCommands, EachAnswerDeletesItsSectionsInAnyLetterCase) {
    const struct {
        const char* answer;
        std::vector<const char*> deleted;
        const char* message;
        const char* title;
        bool reload;
    } cases[] = {
        {"PCVCUEVBJ", {"Rudavevi"}, "PCVCUEVBJ OK", "DEL REG", false},
        {"pcvcuevbj", {"Rudavevi"}, "PCVCUEVBJ OK", "DEL REG", false},
        {"DelRegCvd", {"Configuracion"}, "DELREGCVD OK", "DEL REG", false},
        {"OCQFUQBPT", {"Idioma"}, "OCQFUQBPT OK", "DEL LIN", true},
        {"fzdkuumpt", {"Rudavevi", "Configuracion", "Idioma"}, "FZDKUUMPT OK", "DEL REG", true},
    };
    for (const auto& c : cases) {
        Test_Environment env;
        fill_every_section();
        const auto command = doruva::maintenance_command(QLatin1String(c.answer));
        ASSERT_TRUE(command) << c.answer;
        EXPECT_EQ(command->message, QLatin1String(c.message));
        EXPECT_EQ(command->title, QLatin1String(c.title));
        EXPECT_EQ(command->reload, c.reload);
        doruva::run_maintenance(*command);
        for (const char* section : {"Rudavevi", "Configuracion", "Idioma", "Otra"}) {
            const bool deleted = std::find_if(c.deleted.begin(), c.deleted.end(), [&](auto d) {
                                     return QLatin1String(d) == QLatin1String(section);
                                 }) != c.deleted.end();
            EXPECT_EQ(get(QLatin1String(section), QStringLiteral("k")),
                      deleted ? QStringLiteral("<missing>") : QStringLiteral("v"))
                << c.answer << " " << section;
        }
        // A section already gone is passed over.
        doruva::run_maintenance(*command);
    }
}

TEST(MaintenanceCommands, AnyOtherAnswerIsNoCommand) {
    for (const char* answer : {"", " PCVCUEVBJ", "PCVCUEVB", "DELREGCVD OK", "COMMAND ?"})
        EXPECT_FALSE(doruva::maintenance_command(QLatin1String(answer))) << answer;
    EXPECT_EQ(doruva::maintenance_prompt(),
              QStringLiteral("COMMAND ?\n\nDELREGCVD\nPCVCUEVBJ\nFZDKUUMPT\n"));
    EXPECT_EQ(doruva::maintenance_title(), QStringLiteral("Setting"));
}
