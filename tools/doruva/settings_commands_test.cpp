/*
 * Runs each maintenance command against a filled settings store and looks at which sections
 * survive. Every command is looked up by a typed answer, checked for its message, title and reload
 * flag, and then run twice. Answers that only resemble a command must find none.
 */
#include "platform/settings_store.h"
#include "platform/testing/test_environment.h"
#include "tools/doruva/settings_commands.h"

#include <gtest/gtest.h>

using platform::testing::Test_Environment;

namespace {

const QString App = platform::settings::Application;

// The default differs from the stored "v", so a deleted key can be told from a kept one.
QString get(const QString& section, const QString& key) {
    return platform::settings::get(App, section, key, QStringLiteral("<missing>"));
}

// "Otra" belongs to no command and must survive them all.
void fill_every_section() {
    for (const char* section : {"Rudavevi", "Configuracion", "Idioma", "Otra"})
        platform::settings::save(App, QLatin1String(section), QStringLiteral("k"),
                                 QStringLiteral("v"));
}

} // namespace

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
        // All four sections are filled again for each case, so a deletion made by the case before
        // cannot pass for one of this command.
        fill_every_section();
        const auto command = doruva::maintenance_command(QLatin1String(c.answer));
        ASSERT_TRUE(command) << c.answer;
        EXPECT_EQ(command->message, QLatin1String(c.message));
        EXPECT_EQ(command->title, QLatin1String(c.title));
        EXPECT_EQ(command->reload, c.reload);
        doruva::run_maintenance(*command);
        for (const char* section : {"Rudavevi", "Configuracion", "Idioma", "Otra"}) {
            // The names are compared as text; comparing the plain pointers would test addresses
            // instead.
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
    // These are near misses: a leading blank, a last letter left out, a confirmation message and
    // the first line of the prompt.
    for (const char* answer : {"", " PCVCUEVBJ", "PCVCUEVB", "DELREGCVD OK", "COMMAND ?"})
        EXPECT_FALSE(doruva::maintenance_command(QLatin1String(answer))) << answer;
    EXPECT_EQ(doruva::maintenance_prompt(),
              QStringLiteral("COMMAND ?\n\nDELREGCVD\nPCVCUEVBJ\nFZDKUUMPT\n"));
    EXPECT_EQ(doruva::maintenance_title(), QStringLiteral("Setting"));
}
