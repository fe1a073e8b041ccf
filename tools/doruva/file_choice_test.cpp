/*
 * Checks the listing against real files in a temporary program folder, and the reading of names
 * against a table of plain strings. The listing goes by the ending alone, while the reading goes
 * by the length alone, so a name can be listed under a language that the reading does not find in
 * it.
 */
#include "platform/testing/test_environment.h"
#include "tools/doruva/file_choice.h"

#include <gtest/gtest.h>

using platform::testing::Test_Environment;

TEST(FileChoice, EachLanguageListsTheFilesEndingInItsNumber) {
    Test_Environment env;
    // "Corvinda.33" and "Corvinda.33.txt" must stay out of language 3, and "Corvinda.11" out of
    // language 1: the number has to be the whole ending.
    for (const char* name : {"Corvinda.3", "matizero.3", "Corvinda.33.txt", "Corvinda.33",
                             "Corvinda.11", "Corvinda.1", "Vocabrio.0", "nota.3"})
        platform::testing::write_file(env.path(QStringLiteral("doruva/") + QLatin1String(name)),
                                      "x");
    // A folder is not a language file.
    platform::testing::write_file(env.path(QStringLiteral("doruva/carpeta.3/dentro")), "x");

    // "nota.3" is listed although its program name is shorter than eight characters.
    EXPECT_EQ(doruva::language_files(3),
              (QStringList{QStringLiteral("Corvinda.3"), QStringLiteral("matizero.3"),
                           QStringLiteral("nota.3")}));
    EXPECT_EQ(doruva::language_files(11), QStringList{QStringLiteral("Corvinda.11")});
    EXPECT_EQ(doruva::language_files(1), QStringList{QStringLiteral("Corvinda.1")});
    EXPECT_TRUE(doruva::language_files(5).isEmpty());
}

TEST(FileChoice, NoFolderListsNothing) {
    Test_Environment env;
    EXPECT_TRUE(doruva::language_files(0).isEmpty());
}

TEST(FileChoice, TheNameGivesTheLanguageAndTheProgram) {
    // In "Abcdefghi.1" the last two of 11 characters are ".1"; the dot stops the reading before a
    // digit is met, so the language is 0 and not the current 1.
    const struct {
        const char* name;
        int current;
        int language;
        const char* program;
    } cases[] = {
        {"Corvinda.3", 7, 3, "Corvinda"},
        {"Matizero.0", 5, 0, "Matizero"},
        {"Corvinda.11", 0, 11, "Corvinda"},
        {"Corvinda.10", 3, 10, "Corvinda"},
        // Neither 10 nor 11 characters: the language of the pressed button stays.
        {"nota.3", 3, 3, "nota.3"},
        {"Programa1.3x", 3, 3, "Programa"},
        {"", 4, 4, ""},
        // 10 and 11 characters of another making: the digits there, whatever they are.
        {"Abcdefg.11", 11, 1, "Abcdefg."},
        {"Abcdefghi.1", 1, 0, "Abcdefgh"},
        {"Abcdefgh.x1", 1, 0, "Abcdefgh"},
        {"Abcdefgh 7", 7, 7, "Abcdefgh"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(doruva::language_of_file_name(name, static_cast<std::int16_t>(c.current)),
                  c.language)
            << c.name;
        EXPECT_EQ(doruva::program_of_file_name(name), QString::fromUtf8(c.program)) << c.name;
    }
}
