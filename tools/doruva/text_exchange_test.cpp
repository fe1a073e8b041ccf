/*
 * Exercises the export of a language file to a text exchange file and the import back, working on
 * real files below the test environment's folder. Each fixture opens one language file under
 * language 3. The tests store texts through Guarda, run Export_Text or Import_Text, and then
 * compare bytes or records read straight from disk rather than asking the Idioma object. The later
 * tests cover refused files, injected save errors and full devices, where the earlier content has
 * to survive.
 */
#include "common/idioma.h"
#include "formats/language_record.h"
#include "platform/files.h"
#include "platform/testing/full_device.h"
#include "platform/testing/test_environment.h"
#include "platform/text_codec.h"
#include "tools/doruva/text_exchange.h"

#include <QDir>
#include <gtest/gtest.h>

using platform::testing::Device_Limit;
using platform::testing::Full_Device;
using platform::testing::Test_Environment;

namespace {

// A language file of the designer in language 3, opened as the editor opens it.
class TextExchange : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(env.path(QStringLiteral("doruva")));
        std::int16_t language = 3;
        name = QStringLiteral("Corvinda");
        // Inicia changes `name` in place: "Corvinda" goes in and "Corvinda.3" comes out.
        // exchange() builds on the changed name, so it gives the right path after this call and
        // not before.
        idioma.Inicia(language, name);
    }

    // The stored text of a record, or "<missing>".
    QString stored(int number) const {
        // Read past Idioma on purpose: Lee would store a placeholder for a missing text, and the
        // check would then alter what it checks. The two markers keep a failed read apart from a
        // record that does not decode.
        const auto bytes = platform::files::read_at(idioma.file_path(),
                                                    formats::language_record_offset(number), 128);
        if (!bytes) return QStringLiteral("<no file>");
        return formats::decode_language_record(*bytes).value_or(QStringLiteral("<missing>"));
    }

    // Goes round Guarda, so a test can plant a record exactly as given, damaged ones included.
    void write_raw(int number, const QByteArray& record) const {
        platform::files::write_at(idioma.file_path(), formats::language_record_offset(number),
                                  record);
    }

    // The 3 has to match the language that SetUp opens.
    QString exchange() const { return doruva::exchange_file_path(name, 3); }

    void write_exchange(const QByteArray& bytes) const {
        platform::testing::write_file(exchange(), bytes);
    }

    Test_Environment env;
    common::Idioma idioma;
    QString name;
};

} // namespace

TEST_F(TextExchange, TheFileNameRepeatsTheLanguageNumber) {
    EXPECT_EQ(name, QStringLiteral("Corvinda.3"));
    EXPECT_EQ(exchange(), env.path(QStringLiteral("doruva/Corvinda.33.txt")));
    EXPECT_EQ(doruva::exchange_file_path(QStringLiteral("Corvinda.10"), 10),
              env.path(QStringLiteral("doruva/Corvinda.1010.txt")));
}

TEST_F(TextExchange, ExportWrites501SingleByteLinesAndStoresThePlaceholdersOfMissingTexts) {
    idioma.Guarda(0, QStringLiteral("  Archivos de idioma  "));
    idioma.Guarda(7, QStringLiteral("Uno, \"dos\", tres"));
    idioma.Guarda(42, QStringLiteral("Año €"));
    idioma.Guarda(500, QStringLiteral("Último"));
    // A damaged record with a line break inside its text.
    write_raw(12, formats::encode_language_record(QStringLiteral("dos\r\nlíneas")));

    ASSERT_EQ(doruva::Export_Text(idioma, exchange()), 0);
    const QByteArray bytes = platform::files::read_all(exchange()).value_or(QByteArray());
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    ASSERT_EQ(lines.size(), 501);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) ASSERT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_EQ(lines[0], QByteArray("[00000] Archivos de idioma\r"));
    EXPECT_EQ(lines[1], QByteArray("[00001] ##<1>##\r"));
    EXPECT_EQ(lines[7], QByteArray("[00007] Uno, \"dos\", tres\r"));
    // CR and LF become one blank each, hence the two blanks. A break let through would split this
    // text and spoil the count of 501.
    EXPECT_EQ(lines[12], QByteArray("[00012] dos  l\xEDneas\r"));
    // In Windows-1252 ñ is the byte F1 and the euro sign the byte 80.
    EXPECT_EQ(lines[42], QByteArray("[00042] A\xF1o \x80\r"));
    EXPECT_EQ(lines[500], QByteArray("[00500] \xDAltimo"));

    // Reading every text stored the missing ones as their placeholders.
    EXPECT_EQ(stored(1), QStringLiteral("##<1>##"));
    EXPECT_EQ(stored(499), QStringLiteral("##<499>##"));
    // The export reads no further than text 500, so it leaves no placeholder here.
    EXPECT_EQ(stored(501), QStringLiteral("<missing>"));
}

TEST_F(TextExchange, ExportThenImportLeavesEveryTextAsItWas) {
    // Fills 0, 3, 6 up to 498. The numbers between stay missing, so the round trip carries
    // placeholders as well as real texts.
    for (int k = 0; k <= 500; k += 3)
        idioma.Guarda(k, QStringLiteral("Texto %1, con \"comillas\", ñ y €").arg(k));
    idioma.Guarda(4, QString(126, u'x'));
    ASSERT_EQ(doruva::Export_Text(idioma, exchange()), 0);
    // Taken after the export, because the export itself adds placeholders to the language file. A
    // copy from before it would differ even if the import changed nothing.
    const QByteArray before = platform::files::read_all(idioma.file_path()).value();

    EXPECT_EQ(doruva::Import_Text(idioma, exchange()), 501);
    EXPECT_EQ(platform::files::read_all(idioma.file_path()).value(), before);
}

TEST_F(TextExchange, ImportStoresEachLineUnderItsNumber) {
    // Texts 2, 3 and 9 start with a value so that overwriting them shows; text 1 gets no line
    // below.
    idioma.Guarda(1, QStringLiteral("uno"));
    idioma.Guarda(2, QStringLiteral("dos"));
    idioma.Guarda(3, QStringLiteral("tres"));
    idioma.Guarda(9, QStringLiteral("nueve"));
    write_exchange("[00007] Abrir, guardar, \"cerrar\"   \r\n"
                   "[00002]    \r\n"                     // blank: the placeholder
                   "[00003]\r\n"                         // no text at all: the placeholder too
                   "[00600] M\xE1s all\xE1\r\n"          // above 500: stored as well
                   "[00007] Abrir, guardar y cerrar\r\n" // twice: the last wins
                   "[00009]texto pegado\n");             // LF ends a line too; no blank after "]"
    // Counts lines, not texts: number 7 comes twice, so six lines fill five records.
    EXPECT_EQ(doruva::Import_Text(idioma, exchange()), 6);
    EXPECT_EQ(stored(7), QStringLiteral("Abrir, guardar y cerrar"));
    EXPECT_EQ(stored(2), QStringLiteral("##<2>##"));
    EXPECT_EQ(stored(3), QStringLiteral("##<3>##"));
    EXPECT_EQ(stored(600), QStringLiteral("Más allá"));
    EXPECT_EQ(stored(9), QStringLiteral("texto pegado"));
    // Texts without a line keep their value.
    EXPECT_EQ(stored(1), QStringLiteral("uno"));
}

TEST_F(TextExchange, ImportPassesOverLinesOfAnotherShape) {
    idioma.Guarda(0, QStringLiteral("cero"));
    idioma.Guarda(12, QStringLiteral("doce"));
    write_exchange("Primera l\xEDnea sin n\xFAmero\r\n"
                   "[abcde] letras\r\n"
                   "[0012] cuatro cifras\r\n"
                   "[00012 sin corchete\r\n"
                   " [00012] un blanco delante\r\n"
                   "[-0012] negativo\r\n"
                   "[99999] m\xE1s de lo que cabe en un archivo de idioma\r\n"
                   "[32757] el \xFAltimo n\xFAmero que cabe\r\n"
                   "\r\n"
                   "[\r\n"
                   "[00012] doce, bien\r");
    // The two are 32757 and the final line, which ends in a lone CR. The count is what proves that
    // the malformed lines for 12 were passed over, since the final line would overwrite whatever
    // they had stored.
    EXPECT_EQ(doruva::Import_Text(idioma, exchange()), 2);
    // Would change if a line without a readable number were taken for number 0.
    EXPECT_EQ(stored(0), QStringLiteral("cero"));
    EXPECT_EQ(stored(12), QStringLiteral("doce, bien"));
    EXPECT_EQ(stored(32757), QStringLiteral("el último número que cabe"));
}

TEST_F(TextExchange, ImportReadsUtf8WhenTheFileSaysSo) {
    write_exchange("\xEF\xBB\xBF[00005] Año \xE2\x82\xAC, \xC3\xB1\r\n[00006] Ελληνικά\r\n");
    EXPECT_EQ(doruva::Import_Text(idioma, exchange()), 2);
    EXPECT_EQ(stored(5), QStringLiteral("Año €, ñ"));
    // Characters a language file cannot hold become '?'.
    EXPECT_EQ(stored(6), QStringLiteral("????????"));
    // Without the mark the bytes are Windows-1252.
    write_exchange("[00005] A\xF1o \x80\r\n");
    doruva::Import_Text(idioma, exchange());
    EXPECT_EQ(stored(5), QStringLiteral("Año €"));
}

TEST_F(TextExchange, ImportOfAMissingOrUnreadableFileChangesNothing) {
    idioma.Guarda(1, QStringLiteral("uno"));
    const QByteArray before = platform::files::read_all(idioma.file_path()).value();
    // Tests for an empty optional. A file that was read but held no usable line gives 0, which
    // would fail here.
    EXPECT_FALSE(doruva::Import_Text(idioma, exchange()));
    EXPECT_FALSE(doruva::Import_Text(idioma, QStringLiteral("/proc/no/such/file.txt")));
    // A folder under the file's name.
    QDir().mkpath(exchange());
    EXPECT_FALSE(doruva::Import_Text(idioma, exchange()));
    EXPECT_EQ(platform::files::read_all(idioma.file_path()).value(), before);
}

TEST_F(TextExchange, AnImportFileFarPastItsFormatIsRefusedUnread) {
    idioma.Guarda(1, QStringLiteral("uno"));
    const QByteArray before = platform::files::read_all(idioma.file_path()).value();
    const QByteArray line = QByteArrayLiteral("[00001] dos\r\n");
    // The first line is well formed, so an import that stored anything before refusing would turn
    // text 1 into "dos". The file has 13 bytes more than the limit.
    write_exchange(line + QByteArray(doruva::Largest_Import_Bytes, ' '));
    EXPECT_FALSE(doruva::Import_Text(idioma, exchange()));
    platform::testing::write_sparse_file(exchange(), line, platform::testing::Huge_File_Size);
    EXPECT_FALSE(doruva::Import_Text(idioma, exchange()));
    EXPECT_EQ(platform::files::read_all(idioma.file_path()).value(), before);

    // The longest file an export can give is taken: 501 lines of 126 characters, each three
    // bytes in UTF-8.
    QByteArray longest = QByteArrayLiteral("\xEF\xBB\xBF");
    for (int k = 0; k <= 500; ++k)
        longest += QStringLiteral("[%1] ").arg(k, 5, 10, QChar(u'0')).toUtf8() +
                   QString(126, QChar(0x20AC)).toUtf8() + "\r\n";
    // 3 bytes of mark and 501 lines of 8 + 378 + 2 bytes make 194,391, against a limit of
    // 1,048,576.
    ASSERT_LE(longest.size(), doruva::Largest_Import_Bytes);
    write_exchange(longest);
    EXPECT_EQ(doruva::Import_Text(idioma, exchange()), 501);
    EXPECT_EQ(stored(1), QString(126, QChar(0x20AC)));
}

TEST_F(TextExchange, ImportOfBinaryRubbishStoresNothingAndEndsCleanly) {
    QByteArray rubbish;
    // 7919 is odd, so the bytes run through all 256 values before repeating: 0, 239, 222 and so
    // on. Line ends and "[" occur among them, but "[" is followed by "J" and never by a digit.
    for (int i = 0; i < 20000; ++i) rubbish.append(static_cast<char>((i * 7919) % 256));
    rubbish.append("[000");
    write_exchange(rubbish);
    EXPECT_EQ(doruva::Import_Text(idioma, exchange()), 0);
    // Neither SetUp nor an import that stores nothing creates the language file.
    EXPECT_FALSE(platform::files::exists(idioma.file_path()));
}

TEST_F(TextExchange, AFailedExportReportsItsErrorAndKeepsThePreviousFile) {
    idioma.Guarda(0, QStringLiteral("antes"));
    ASSERT_EQ(doruva::Export_Text(idioma, exchange()), 0);
    const QByteArray before = platform::files::read_all(exchange()).value();
    // The text has to differ, or a save that went through would leave the same bytes and go
    // unnoticed.
    idioma.Guarda(0, QStringLiteral("después"));
    platform::files::fail_saves_with(61);
    EXPECT_EQ(doruva::Export_Text(idioma, exchange()), 61);
    // Reset before the next export, which has to fail because of its path and not because of the
    // injected error.
    platform::files::fail_saves_with(0);
    EXPECT_EQ(platform::files::read_all(exchange()).value(), before);
    // A folder that cannot exist.
    EXPECT_NE(doruva::Export_Text(idioma, QStringLiteral("/proc/version/Corvinda.33.txt")), 0);
}

class TextExchangeFullDevice : public TextExchange,
                               public ::testing::WithParamInterface<Device_Limit> {};

// An export of short texts stays well inside Qt's write buffer, where a full disk used to pass
// unnoticed.
TEST_P(TextExchangeFullDevice, AFailedExportReportsItsErrorAndKeepsThePreviousFile) {
    Full_Device device(GetParam(), env.path(QStringLiteral("exports")));
    if (!device.unavailable().isEmpty()) GTEST_SKIP() << device.unavailable().toStdString();
    const QString path = env.path(QStringLiteral("exports/Corvinda.33.txt"));
    idioma.Guarda(0, QStringLiteral("antes"));
    ASSERT_EQ(doruva::Export_Text(idioma, path), 0);
    // Guards the premise of the test. Here the export is 9,407 bytes: 15 for text 0 and 17 to 19
    // for each placeholder line.
    ASSERT_LT(platform::files::size(path), 16384);
    idioma.Guarda(0, QStringLiteral("después"));
    // The expected error depends on the kind of limit, so it comes from the device and is not a
    // fixed number.
    EXPECT_EQ(device.save_when_full([&] { return doruva::Export_Text(idioma, path); }),
              device.error_number());
}

INSTANTIATE_TEST_SUITE_P(Devices, TextExchangeFullDevice, platform::testing::every_device_limit(),
                         platform::testing::Device_Test_Name());
