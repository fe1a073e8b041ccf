/*
 * Checks the shared start steps against a temporary folder, settings store and recorded dialogs,
 * with a new environment for each test that touches them. The registration tests call
 * register_file_type repeatedly and follow two traces: the settings it stores and the desktop
 * entry it writes. The instance test writes its own small language file, so the message can be
 * compared with real texts instead of placeholders.
 */
#include "common/program_name.h"
#include "common/program_start.h"
#include "formats/language_record.h"
#include "platform/association.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/settings_store.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>

using platform::testing::Test_Environment;

namespace {

const QString Section = QStringLiteral("Configuracion");

// The default text sets a key that was never written apart from one that holds an empty value.
QString setting(const QString& key) {
    return platform::settings::get(platform::settings::Application, Section, key,
                                   QStringLiteral("<missing>"));
}

// An empty counter key, the default, gives a type that registers once; a named one brings it back
// every 10 starts.
common::File_Type frame_type(const QString& counter = {}) {
    return {.title = QStringLiteral("Marco de Corvinda"),
            .extension = QStringLiteral(".mrk"),
            .program = QStringLiteral("framesmith"),
            .flag_key = QStringLiteral("Reg_MRK"),
            .counter_key = counter,
            .every = 10};
}

void write_language(const Test_Environment& env, const QString& name,
                    std::initializer_list<std::pair<int, QString>> texts) {
    QByteArray bytes;
    for (const auto& [number, text] : texts) {
        // Each text fills a record of 128 bytes at the place its number gives. The array grows
        // only when a record lies past its end, with zero bytes in the gaps, so the texts may come
        // in any order.
        const qint64 offset = formats::language_record_offset(number);
        if (bytes.size() < offset + 128) bytes.resize(offset + 128, '\0');
        bytes.replace(offset, 128, formats::encode_language_record(text));
    }
    platform::testing::write_file(env.path(QStringLiteral("doruva/") + name), bytes);
}

} // namespace

TEST(ProgramStart, FixesTheFolderCreatesDataFoldersAndNamesTheProgram) {
    Test_Environment env;
    platform::program::set_folder(env.root() + QStringLiteral("/bin/"));
    QDir().mkpath(env.path(QStringLiteral("marcos")));
    const QString folder = common::start_program(
        {common::Program_Frames, {QStringLiteral("entorno"), QStringLiteral("marcos")}, {}});
    // The folder was set with a trailing slash, and the result must not get a second one.
    EXPECT_EQ(folder, env.root() + QStringLiteral("/bin/"));
    EXPECT_TRUE(QDir(folder + QStringLiteral("entorno")).exists());
    EXPECT_TRUE(QDir(folder + QStringLiteral("marcos")).exists());
    EXPECT_EQ(common::program_name(), common::Program_Frames);
    // Nothing registers a type the program does not own.
    EXPECT_EQ(setting(QStringLiteral("Reg_MRK")), QStringLiteral("<missing>"));
}

TEST(ProgramStart, AFolderThatCannotBeCreatedIsPassedOver) {
    Test_Environment env;
    // A file where the folder should be: the folder cannot be made, the next one still is.
    platform::testing::write_file(env.path(QStringLiteral("entorno")), "x");
    common::create_data_folders(env.folder(),
                                {QStringLiteral("entorno"), QStringLiteral("paletas")});
    // paletas comes after the name that fails, so its existence shows that the loop went on.
    EXPECT_TRUE(QDir(env.path(QStringLiteral("paletas"))).exists());
}

TEST(ProgramStart, OnceRegisteringProgramsRegisterUntilTheFlagIsDeleted) {
    Test_Environment env;
    // The entry's path follows from the extension alone, so it can be looked up before anything is
    // registered.
    const QString entry = platform::association::desktop_entry_path(QStringLiteral(".mrk"));
    EXPECT_TRUE(common::register_file_type(frame_type(), env.folder()));
    EXPECT_TRUE(platform::files::exists(entry));
    EXPECT_EQ(setting(QStringLiteral("Reg_MRK")), QStringLiteral("True"));
    // It holds the program of the program folder.
    const QString text = QString::fromUtf8(*platform::files::read_all(entry));
    EXPECT_TRUE(text.contains(env.folder() + QStringLiteral("framesmith")));

    // Removing the entry while the flag stays shows that the flag alone decides: the second call
    // neither registers nor writes the entry again.
    platform::files::remove(entry);
    EXPECT_FALSE(common::register_file_type(frame_type(), env.folder()));
    EXPECT_FALSE(platform::files::exists(entry));
    // Without a counter key no count is stored at all.
    EXPECT_EQ(setting(QStringLiteral("Reg_MRK_CONTA")), QStringLiteral("<missing>"));

    // Deleting the whole section takes the flag with it, so the next call registers as on a first
    // start.
    platform::settings::remove_section(platform::settings::Application, Section);
    EXPECT_TRUE(common::register_file_type(frame_type(), env.folder()));
    EXPECT_TRUE(platform::files::exists(entry));
}

TEST(ProgramStart, CountedRegistrationComesBackEveryTenthStart) {
    Test_Environment env;
    std::vector<int> registered_on;
    std::vector<QString> counts;
    // Start 1 registers because no flag exists yet. Start 10 brings the count to 10, which stores
    // 0 and deletes the flag, so it registers again, and start 20 repeats this. Running to 21
    // shows the count climbing again after the second wrap.
    for (int start = 1; start <= 21; ++start) {
        if (common::register_file_type(frame_type(QStringLiteral("Reg_MRK_CONTA")), env.folder()))
            registered_on.push_back(start);
        counts.push_back(setting(QStringLiteral("Reg_MRK_CONTA")));
    }
    EXPECT_EQ(registered_on, (std::vector<int>{1, 10, 20}));
    // The index is one less than the start: counts[8] belongs to start 9 and counts[9] to start
    // 10.
    EXPECT_EQ(counts[0], QStringLiteral("1"));
    EXPECT_EQ(counts[8], QStringLiteral("9"));
    EXPECT_EQ(counts[9], QStringLiteral("0"));
    EXPECT_EQ(counts[10], QStringLiteral("1"));
    EXPECT_EQ(counts[20], QStringLiteral("1"));
}

TEST(ProgramStart, DamagedCountersAndFlagsReadAsAFreshStart) {
    Test_Environment env;
    const auto type = frame_type(QStringLiteral("Reg_MRK_CONTA"));
    // The first two values are stored before the call; the last two are the count expected
    // afterwards and whether the type gets registered.
    struct Case {
        const char* counter;
        const char* flag;
        const char* stored_counter;
        bool registers;
    };
    // "abc" and "-7" read as 0 and become 1, and the flag still holds. "yes" is no truth value, so
    // it registers. "99999999999" is cut to 1,000,000, which is past 10, so the count returns to 0
    // and the type registers in spite of its "True".
    const Case cases[] = {
        {"abc", "True", "1", false}, {"-7", "True", "1", false}, {"4", "yes", "5", true},
        {"4", "1", "5", false},      {"4", "0", "5", true},      {"99999999999", "True", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        // Both settings are written anew for each case, so no case depends on what the one before
        // it left behind.
        platform::settings::save(platform::settings::Application, Section, type.counter_key,
                                 QString::fromLatin1(c.counter));
        platform::settings::save(platform::settings::Application, Section, type.flag_key,
                                 QString::fromLatin1(c.flag));
        EXPECT_EQ(common::register_file_type(type, env.folder()), c.registers);
        EXPECT_EQ(setting(type.counter_key), QString::fromLatin1(c.stored_counter));
    }
}

TEST(ProgramStart, TruthValues) {
    // Down to the "0" case, each fallback is the opposite of the expected result, so a text that
    // was not understood would fail. The last two cases expect the fallback itself.
    EXPECT_TRUE(common::truth_value(QStringLiteral("True"), false));
    EXPECT_TRUE(common::truth_value(QStringLiteral(" true "), false));
    EXPECT_TRUE(common::truth_value(QStringLiteral("1"), false));
    EXPECT_TRUE(common::truth_value(QStringLiteral("-1"), false));
    EXPECT_FALSE(common::truth_value(QStringLiteral("FALSE"), true));
    EXPECT_FALSE(common::truth_value(QStringLiteral("0"), true));
    EXPECT_TRUE(common::truth_value(QStringLiteral("si"), true));
    EXPECT_FALSE(common::truth_value(QString(), false));
}

TEST(ProgramStart, ASecondInstanceIsToldOrEndsSilently) {
    Test_Environment env;
    // The name selects the language file, so it has to match the "Tramesol.0" written next and be
    // set before the refusal loads its texts.
    common::set_program_name(common::Program_Frames);
    write_language(env, QStringLiteral("Tramesol.0"),
                   {{123, QStringLiteral("Ya en marcha.")},
                    {124, QStringLiteral("Cierre el otro.")},
                    {125, QStringLiteral("Aviso")}});

    // The later refusals mean nothing unless this first claim succeeds, so the test stops here if
    // it fails.
    ASSERT_TRUE(
        common::claim_instance(QStringLiteral("framesmith"), common::Second_Instance::Told));
    EXPECT_TRUE(env.dialogs.messages.empty());

    // A second claim from the same process is refused as well, so the test needs no second
    // program.
    EXPECT_FALSE(
        common::claim_instance(QStringLiteral("framesmith"), common::Second_Instance::Told));
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("Ya en marcha.\nCierre el otro."));
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("Aviso"));
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(env.dialogs.messages[0].buttons, platform::Buttons::Ok);

    // The refusal is the same, but the message count below stays at one.
    EXPECT_FALSE(
        common::claim_instance(QStringLiteral("framesmith"), common::Second_Instance::Silent));
    EXPECT_EQ(env.dialogs.messages.size(), 1u);
    // Another program's claim is its own.
    EXPECT_TRUE(common::claim_instance(QStringLiteral("doruva"), common::Second_Instance::Silent));

    // Gives back both names claimed here, so that later tests in this process can claim them
    // again.
    platform::program::release_single_instance(QStringLiteral("framesmith"));
    platform::program::release_single_instance(QStringLiteral("doruva"));
}
