/*
 * Checks Idioma, the store of numbered interface texts, against real language files in a test
 * folder. The fixture names the program and creates the "doruva" folder, so that Inicia can settle
 * on a file such as "doruva/Corvinda.0". Lee and Guarda then work on 128-byte records, and the
 * tests compare both the returned texts and the raw bytes on disk. Text n sits in record n + 10
 * counted from 1, which is byte offset 128 * (n + 9). The program name is global state, so tests
 * that change it depend on it being set back afterwards.
 */
#include "common/idioma.h"
#include "common/program_name.h"
#include "formats/language_record.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>

using common::Idioma;
using platform::testing::Test_Environment;

namespace {

// The member `env` is constructed before the constructor body and destroyed after the destructor
// body, so its folder exists for as long as either body runs.
class IdiomaTest : public ::testing::Test {
protected:
    IdiomaTest() {
        common::set_program_name(common::Program_Designer);
        QDir().mkpath(env.path(QStringLiteral("doruva")));
    }
    ~IdiomaTest() override { common::set_program_name(QString()); }

    QString file(int language = 0) const {
        return env.path(QStringLiteral("doruva/Corvinda.%1").arg(language));
    }
    // The bytes of text `number` straight from disk, bypassing Idioma. A failed read gives an
    // empty array, which differs from a record of 128 zero bytes, so a comparison with zeros also
    // proves that the record exists.
    QByteArray record_of(int number, int language = 0) const {
        return platform::files::read_at(file(language), formats::language_record_offset(number),
                                        128)
            .value_or(QByteArray());
    }
    void set_actual(const QString& value) {
        platform::settings::save(platform::settings::Application, QStringLiteral("Idioma"),
                                 QStringLiteral("Actual"), value);
    }
    QString actual() const {
        return platform::settings::get(platform::settings::Application, QStringLiteral("Idioma"),
                                       QStringLiteral("Actual"));
    }

    Test_Environment env;
};

// Builds a record by hand: a two-byte length, low byte first, then the text, then NUL padding. The
// length is independent of the text so that tests can store lengths that disagree with it. The
// text must fit in 126 bytes, or the replacement would make the array longer than a record.
QByteArray raw_record(int length, const QByteArray& text) {
    QByteArray r(128, '\0');
    r[0] = static_cast<char>(length & 0xFF);
    r[1] = static_cast<char>((length >> 8) & 0xFF);
    r.replace(2, text.size(), text);
    return r;
}

} // namespace

TEST_F(IdiomaTest, ReadsTextsAtTheirRecords) {
    QByteArray bytes(128 * 520, '\0');
    bytes.replace(128 * 9, 128, raw_record(4, "Cero"));        // record 10
    // Length 7 covers " Nueve " with its blanks, and Lee must trim both ends.
    bytes.replace(128 * 508, 128, raw_record(7, " Nueve  "));  // record 509
    bytes.replace(128 * 21, 128, raw_record(4, "Doce"));       // record 22
    bytes.replace(128 * 30, 128, raw_record(5, "A\xF1o  "));   // record 31, cp1252 ñ
    // 300 is stored as bytes 2C 01 and exceeds the 126 bytes a record has for its text.
    bytes.replace(128 * 40, 128, raw_record(300, "Too long")); // record 41
    platform::testing::write_file(file(), bytes);

    Idioma idioma;
    idioma.Inicia(255);
    EXPECT_EQ(idioma.Lee(0), QStringLiteral("Cero"));
    EXPECT_EQ(idioma.Lee(499), QStringLiteral("Nueve"));
    EXPECT_EQ(idioma.Lee(12), QStringLiteral("Doce"));
    // The sign of a text number is ignored, so -12 and 12 name the same record.
    EXPECT_EQ(idioma.Lee(-12), QStringLiteral("Doce"));
    EXPECT_EQ(idioma.Lee(21), QStringLiteral("Año"));
    // A length field no writer produces counts as missing and is replaced.
    EXPECT_EQ(idioma.Lee(31), QStringLiteral("##<31>##"));
    EXPECT_EQ(record_of(31), formats::encode_language_record(QStringLiteral("##<31>##")));
}

TEST_F(IdiomaTest, FreshInstallationGrowsPlaceholdersReadBackAsTexts) {
    Idioma first;
    // With no language stored, 255 falls back to language 0. Choosing the file does not create it;
    // the first missing text does.
    EXPECT_EQ(first.Inicia(255), 0);
    EXPECT_FALSE(platform::files::exists(file()));
    EXPECT_EQ(first.Lee(-12), QStringLiteral("##<12>##"));
    EXPECT_EQ(first.Lee(3), QStringLiteral("##<3>##"));
    // Text 12 occupies bytes 128 * 21 up to 128 * 22, so storing its placeholder sets the file
    // size. Text 3, at 128 * 12, then falls inside the file and does not lengthen it.
    EXPECT_EQ(platform::files::size(file()), 128 * 22);
    EXPECT_EQ(record_of(12), formats::encode_language_record(QStringLiteral("##<12>##")));
    // Records skipped while the file grew are filled with zeros.
    EXPECT_EQ(record_of(0), QByteArray(128, '\0'));

    // The next run reads the stored placeholders as ordinary texts and writes nothing.
    const QByteArray before = *platform::files::read_all(file());
    Idioma second;
    second.Inicia(255);
    EXPECT_EQ(second.Lee(12), QStringLiteral("##<12>##"));
    EXPECT_EQ(second.Lee(3), QStringLiteral("##<3>##"));
    EXPECT_EQ(*platform::files::read_all(file()), before);
}

// A record can have a plausible length and still hold no text: one here is all blanks, the other
// starts with a NUL before "abc". Both are replaced on disk by the placeholder.
TEST_F(IdiomaTest, BlankAndNulLedRecordsAreMissing) {
    QByteArray bytes(128 * 30, '\0');
    bytes.replace(128 * 14, 128, raw_record(6, "      "));               // text 5
    bytes.replace(128 * 15, 128, raw_record(4, QByteArray("\0abc", 4))); // text 6
    platform::testing::write_file(file(), bytes);

    Idioma idioma;
    idioma.Inicia(255);
    EXPECT_EQ(idioma.Lee(5), QStringLiteral("##<5>##"));
    EXPECT_EQ(idioma.Lee(6), QStringLiteral("##<6>##"));
    EXPECT_EQ(record_of(5), formats::encode_language_record(QStringLiteral("##<5>##")));
    EXPECT_EQ(record_of(6), formats::encode_language_record(QStringLiteral("##<6>##")));
}

TEST_F(IdiomaTest, GuardaTrimsCutsAndStoresPlaceholdersForBlankTexts) {
    Idioma idioma;
    idioma.Inicia(255);
    idioma.Guarda(20, QString());
    EXPECT_EQ(idioma.Lee(20), QStringLiteral("##<20>##"));
    // A real text goes in between, so the placeholder expected next cannot be left over from the
    // first call.
    idioma.Guarda(20, QStringLiteral("Hola"));
    idioma.Guarda(-20, QStringLiteral("    "));
    EXPECT_EQ(idioma.Lee(20), QStringLiteral("##<20>##"));

    idioma.Guarda(21, QStringLiteral("  Diseño nuevo  "));
    const QByteArray record = record_of(21);
    // The trimmed text has 12 characters, hence the length bytes 0C 00. The ñ is its fifth
    // character, at byte 2 + 4, and takes a single byte, F1.
    EXPECT_EQ(record.left(2), QByteArray("\x0C\x00", 2));
    EXPECT_EQ(static_cast<unsigned char>(record[2 + 4]), 0xF1);
    EXPECT_EQ(idioma.Lee(21), QStringLiteral("Diseño nuevo"));

    const QString long_text = QString(100, u'a') + QString(100, u'b');
    idioma.Guarda(22, long_text);
    // 128 bytes less the two length bytes leave 126: all 100 a's and the first 26 b's.
    EXPECT_EQ(idioma.Lee(22), long_text.left(126));
}

// Three ways to have no usable file: Inicia not called yet, no program name, and no language
// folder. Lee still answers with the placeholder in each case, and nothing appears on disk.
TEST_F(IdiomaTest, NothingIsReadOrWrittenWithoutAFile) {
    Idioma before_inicia;
    EXPECT_EQ(before_inicia.Lee(7), QStringLiteral("##<7>##"));
    before_inicia.Guarda(7, QStringLiteral("x"));

    common::set_program_name(QString());
    Idioma nameless;
    nameless.Inicia(255);
    EXPECT_EQ(nameless.Lee(7), QStringLiteral("##<7>##"));
    // The folder is still empty after the first two cases, so neither Lee nor the earlier Guarda
    // created a file.
    EXPECT_TRUE(QDir(env.path(QStringLiteral("doruva"))).isEmpty());

    common::set_program_name(common::Program_Designer);
    QDir(env.path(QStringLiteral("doruva"))).removeRecursively();
    Idioma no_folder;
    no_folder.Inicia(255);
    EXPECT_EQ(no_folder.Lee(7), QStringLiteral("##<7>##"));
    no_folder.Guarda(8, QStringLiteral("x"));
    // Writing must not bring the missing folder back.
    EXPECT_FALSE(QDir(env.path(QStringLiteral("doruva"))).exists());
}

// Valid languages are 0 to 11. The argument 255 lies outside, so Inicia takes the stored setting
// and writes the language it settled on back into the variable. A stored value that is out of
// range, not a number or empty counts as 0, while blanks around a number are ignored.
TEST_F(IdiomaTest, IniciaTakesTheCurrentLanguageForOutOfRangeNumbers) {
    const struct {
        QString stored;
        int expected;
    } cases[] = {{QStringLiteral("7"), 7},     {QStringLiteral("12"), 0},
                 {QStringLiteral("-1"), 0},    {QStringLiteral("abc"), 0},
                 {QStringLiteral(" 11 "), 11}, {QString(), 0}};
    for (const auto& c : cases) {
        set_actual(c.stored);
        Idioma idioma;
        std::int16_t language = 255;
        idioma.Inicia(language);
        EXPECT_EQ(language, c.expected) << c.stored.toStdString();
        EXPECT_EQ(idioma.file_path(), file(c.expected));
        EXPECT_EQ(Idioma::Idioma_actual(), c.expected);
    }
    // A number within range wins over the stored setting: 9 is kept although 7 is stored.
    set_actual(QStringLiteral("7"));
    Idioma idioma;
    std::int16_t chosen = 9;
    idioma.Inicia(chosen);
    EXPECT_EQ(chosen, 9);
    EXPECT_EQ(idioma.file_path(), file(9));
}

// A number out of range becomes 0, not the nearest limit: 12 is saved as "0" rather than "11". The
// caller's variable is corrected as well.
TEST_F(IdiomaTest, GuardaIdiomaNumeroBringsNumbersIntoRange) {
    for (const int n : {12, -1}) {
        std::int16_t language = static_cast<std::int16_t>(n);
        Idioma::Guarda_Idioma_Numero(language);
        EXPECT_EQ(language, 0);
        EXPECT_EQ(actual(), QStringLiteral("0"));
    }
    EXPECT_EQ(Idioma::Guarda_Idioma_Numero(11), 11);
    EXPECT_EQ(actual(), QStringLiteral("11"));
    EXPECT_EQ(Idioma::Idioma_actual(), 11);
}

// The overload with a program name opens that program's file instead of the running program's.
// Both arguments are rewritten: 12 becomes the stored language 2, and "Matizero" becomes the file
// name "Matizero.2".
TEST_F(IdiomaTest, LanguageEditorOpensAnyProgramsFile) {
    set_actual(QStringLiteral("2"));
    Idioma idioma;
    std::int16_t language = 12;
    QString program = QStringLiteral("Matizero");
    idioma.Inicia(language, program);
    EXPECT_EQ(language, 2);
    EXPECT_EQ(program, QStringLiteral("Matizero.2"));
    EXPECT_EQ(idioma.file_path(), env.path(QStringLiteral("doruva/Matizero.2")));
    idioma.Guarda(4, QStringLiteral("Paleta"));
    EXPECT_EQ(idioma.Lee(4), QStringLiteral("Paleta"));
}

TEST(ProgramName, SuiteExecutablesKnowTheirName) {
    EXPECT_EQ(common::program_name_of(QStringLiteral("corvinda")), QStringLiteral("Corvinda"));
    // Program names come from a mapping, not from capitalising the executable's name. An
    // executable outside the suite gives an empty name.
    EXPECT_EQ(common::program_name_of(QStringLiteral("rudavevi")), QStringLiteral("Corvesta"));
    EXPECT_EQ(common::program_name_of(QStringLiteral("doruva-editor")), QStringLiteral("Vocabrio"));
    EXPECT_EQ(common::program_name_of(QStringLiteral("huesmith")), QStringLiteral("Matizero"));
    EXPECT_EQ(common::program_name_of(QStringLiteral("common_test")), QString());
    common::set_program_name(QString());
    EXPECT_EQ(common::program_name(), QString());
    common::set_program_name(QStringLiteral(" Tramesol "));
    EXPECT_EQ(common::program_name(), QStringLiteral("Tramesol"));
    // Leaves no name behind for tests that run later in the same process.
    common::set_program_name(QString());
}
