// The shipped texts: the build's converter from text sources to language files, and the language
// files the build made from data/doruva, read back through Idioma.

#include "common/idioma.h"
#include "common/program_name.h"
#include "formats/language_record.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <gtest/gtest.h>
#include <map>
#include <set>

using platform::testing::Test_Environment;

namespace {

// What one run of the converter leaves to judge it by. An exit code of -1 stands for a run that
// did not end normally, so it meets neither the 0 nor the 1 the tests expect.
struct Compile_Result {
    int exit_code = -1;
    QString errors;
};

// Runs the build's converter as a child process on sources written for each test, so the tests
// judge it as the build does: by exit code, error stream and the file it makes.
class LanguageCompilerTest : public ::testing::Test {
protected:
    QString source(const QString& name, const QByteArray& content) {
        const QString path = env.root() + QStringLiteral("/sources/") + name;
        platform::testing::write_file(path, content);
        return path;
    }
    // The first argument is the language file to make and everything after it goes through in the
    // order given, so an option such as --complete travels in `sources` between the paths. Without
    // `into` the file made is `output`.
    Compile_Result compile(const QStringList& sources, const QString& into = {}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A converter built with AddressSanitizer would otherwise end with a failure code for
        // memory still held at exit, and a good conversion would look refused.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LANGUAGE_COMPILER),
                      QStringList{into.isEmpty() ? output : into} + sources);
        process.waitForFinished(30000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    Test_Environment env;
    // Must stay below `env`: members are initialised in the order they are declared, and this one
    // calls env.root().
    const QString output = env.root() + QStringLiteral("/out/Corvinda.0");
};

} // namespace

TEST_F(LanguageCompilerTest, MergesTheTopicsOfOneLanguage) {
    QDir().mkpath(env.root() + QStringLiteral("/out"));
    // This source has a byte order mark, CRLF line ends, an empty line and blanks around a text;
    // the next has bare LF, quotes and the longest text allowed. None of that may reach the texts
    // read back, except the quotes.
    const QString a = source(QStringLiteral("Corvinda.0.main_window.txt"),
                             "\xEF\xBB\xBF[00003] Abrir diseño\r\n\r\n[00042]   Guardar  \r\n");
    const QString b =
        source(QStringLiteral("Corvinda.0.splash.txt"),
               "[00000] Corvinda, \"el\" programa\n[00500] " + QByteArray(126, 'x') + "\n");
    const Compile_Result run = compile({a, b});
    ASSERT_EQ(run.exit_code, 0) << run.errors.toStdString();

    const QByteArray bytes = platform::files::read_all(output).value_or(QByteArray());
    // The file ends with the record of the highest number given. Nine empty records come first,
    // then text 0, then 500 more up to text 500: 9 + 1 + 500 = 510 records of 128 bytes. The check
    // is an assertion because the slices below need those bytes to be there.
    ASSERT_EQ(bytes.size(), 128 * 510);
    auto text = [&](int n) {
        return formats::decode_language_record(
            QByteArrayView(bytes).sliced(formats::language_record_offset(n), 128));
    };
    EXPECT_EQ(text(3), QStringLiteral("Abrir diseño"));
    // The text starts two bytes into its record, and the ñ is character 10 of "Abrir diseño"
    // counted from 0. One byte 0xF1 shows Windows-1252; UTF-8 would have put 0xC3 there. The cast
    // is needed because a plain char may be signed and would then compare as a negative number.
    EXPECT_EQ(static_cast<unsigned char>(bytes[formats::language_record_offset(3) + 2 + 10]), 0xF1);
    EXPECT_EQ(text(42), QStringLiteral("Guardar"));
    EXPECT_EQ(text(0), QStringLiteral("Corvinda, \"el\" programa"));
    EXPECT_EQ(text(500), QString(126, u'x'));
    // Number 4 lies in the gap between 3 and 42: its record exists in the file but must read as no
    // text, not as an empty one.
    EXPECT_FALSE(text(4));
    EXPECT_EQ(bytes.left(128 * 9), QByteArray(128 * 9, '\0'));
}

TEST_F(LanguageCompilerTest, FaultsFailWithFileAndLine) {
    QDir().mkpath(env.root() + QStringLiteral("/out"));
    // Valid by itself, so each refusal below comes from the second file. Its text 2 is what the
    // first case repeats, which shows that duplicates are found across files and not just within
    // one.
    const QString good = source(QStringLiteral("Corvinda.0.a.txt"), "[00001] Uno\n[00002] Dos\n");
    // Each message is a fragment looked for in the error stream, so the folder before the file
    // name and the end of the line are left open. The line number is that of the faulty line,
    // except in the last case, where the whole file is refused and no line is named.
    const struct {
        const char* what;
        QByteArray content;
        QString message;
    } cases[] = {
        {"a number twice", "[00005] Cinco\n[00002] Otra vez\n",
         QStringLiteral(
             "Corvinda.0.b.txt:2: error: text 2 is given twice for Corvinda.0 (first at ")},
        {"a malformed line", "[00005] Cinco\n[0006] Seis\n",
         QStringLiteral("Corvinda.0.b.txt:2: error: malformed line")},
        {"a missing blank", "[00005]Cinco\n",
         QStringLiteral("Corvinda.0.b.txt:1: error: malformed")},
        {"an empty text", "[00005] \n", QStringLiteral("Corvinda.0.b.txt:1: error: malformed")},
        {"127 characters", "[00005] " + QByteArray(127, 'y') + "\n",
         QStringLiteral("Corvinda.0.b.txt:1: error: text 5 is 127 characters long")},
        {"a character Windows-1252 lacks", "[00005] 漢字\n",
         QStringLiteral("Corvinda.0.b.txt:1: error: text 5 holds a character")},
        {"a number past the records", "[40000] x\n",
         QStringLiteral("Corvinda.0.b.txt:1: error: text number 40000 is above 32757")},
        {"not UTF-8", "[00005] A\xF1o\n", QStringLiteral("Corvinda.0.b.txt: error: is not UTF-8")},
    };
    for (const auto& c : cases) {
        // Cleared before each run, so that the check for a missing file at the end speaks of this
        // case alone.
        QFile::remove(output);
        const QString bad = source(QStringLiteral("Corvinda.0.b.txt"), c.content);
        const Compile_Result run = compile({good, bad});
        EXPECT_EQ(run.exit_code, 1) << c.what;
        EXPECT_TRUE(run.errors.contains(c.message)) << c.what << ": " << run.errors.toStdString();
        EXPECT_FALSE(platform::files::exists(output)) << c.what;
    }
}

TEST_F(LanguageCompilerTest, ARequiredLanguageHoldsEveryNumberOfLanguage0) {
    QDir().mkpath(env.root() + QStringLiteral("/out"));
    const QString catalan = env.root() + QStringLiteral("/out/Corvinda.3");
    const QString spanish =
        source(QStringLiteral("Corvinda.0.a.txt"), "[00001] Uno\n[00002] Dos\n[00007] Siete\n");
    // The numbers stand in another order than in the Spanish source, since completeness goes by
    // number and not by position.
    const QString complete =
        source(QStringLiteral("Corvinda.3.a.txt"), "[00002] Dos\n[00001] U\n[00007] Set\n");
    // Sources before --complete go into the file; those after it are only compared with. Numbers
    // 1, 2 and 7 stand on both sides here without counting as given twice.
    const Compile_Result whole =
        compile({complete, QStringLiteral("--complete"), spanish}, catalan);
    EXPECT_EQ(whole.exit_code, 0) << whole.errors.toStdString();
    EXPECT_TRUE(platform::files::exists(catalan));

    // One number short: refused, naming the number and where language 0 holds it.
    QFile::remove(catalan);
    // Lacks 2 and adds 9, which Spanish does not have. Only the 2 may be reported, hence the count
    // of exactly one "is missing" below.
    const QString short_one =
        source(QStringLiteral("Corvinda.3.b.txt"), "[00001] U\n[00007] Set\n[00009] Nou\n");
    const Compile_Result run = compile({short_one, QStringLiteral("--complete"), spanish}, catalan);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.errors.contains(
        QStringLiteral("Corvinda.3: error: text 2 is missing; language 0 holds it at ") + spanish +
        u':' + u'2'))
        << run.errors.toStdString();
    EXPECT_EQ(run.errors.count(QStringLiteral("is missing")), 1) << run.errors.toStdString();
    EXPECT_FALSE(platform::files::exists(catalan));
}

// Every program ships each required language with every number its Spanish holds, so the build
// makes no half-translated language file.
TEST(ShippedTexts, EveryRequiredLanguageHoldsEveryNumberOfSpanish) {
    const QString sources =
        qEnvironmentVariable("SUITE_SOURCE_DIR") + QStringLiteral("/data/doruva");
    std::map<QString, std::set<int>> numbers; // "Corvinda.3" -> numbers
    QDirIterator it(sources, {QStringLiteral("*.txt")}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        // "Corvinda.3.main_window.txt" gives the key "Corvinda.3", so all the topic files of one
        // language add to the same set.
        const QStringList name = it.fileName().split(u'.');
        // A decoder keeps state between calls, so each file gets a new one. It also drops a
        // leading byte order mark, which would otherwise stand before the first line's bracket.
        QStringDecoder decode(QStringDecoder::Utf8);
        const QString content = decode(platform::files::read_all(path).value_or(QByteArray()));
        for (QString line : content.split(u'\n')) {
            if (line.endsWith(u'\r')) line.chop(1);
            // Lines that do not parse are passed over here; EveryShippedTextReadsBack is the test
            // that stops at them.
            if (const auto parsed = formats::parse_text_line(line); parsed.line)
                numbers[name[0] + u'.' + name[1]].insert(parsed.line->number);
        }
    }
    const QStringList required = QStringLiteral(SUITE_REQUIRED_LANGUAGES).split(u',');
    ASSERT_TRUE(required.contains(QStringLiteral("0")));
    for (const QString& program :
         {common::Program_Designer, common::Program_Print, common::Program_Frames,
          common::Program_Cards, common::Program_Import, common::Program_Fabrics,
          common::Program_Languages, common::Program_Palettes}) {
        // Looking up a missing key adds an empty set, so a language without sources fails for each
        // Spanish number. The reference stays valid while the loop below adds keys, because a
        // std::map does not move its elements.
        const std::set<int>& spanish = numbers[program + QStringLiteral(".0")];
        // Without this, a program whose Spanish sources were not found would pass, as the loop
        // over its numbers would not run at all.
        EXPECT_FALSE(spanish.empty()) << program.toStdString();
        for (const QString& language : required) {
            const std::set<int>& shipped = numbers[program + u'.' + language];
            for (int number : spanish)
                EXPECT_TRUE(shipped.contains(number))
                    << program.toStdString() << "." << language.toStdString() << " lacks text "
                    << number;
        }
    }
}

// Every text of every shipped source reads back through Idioma from the language file the build
// made of it.
TEST(ShippedTexts, EveryShippedTextReadsBack) {
    const QString sources =
        qEnvironmentVariable("SUITE_SOURCE_DIR") + QStringLiteral("/data/doruva");
    std::map<QString, std::map<int, QString>> shipped; // "Corvinda.0" -> number -> text
    QDirIterator it(sources, {QStringLiteral("*.txt")}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        const QStringList name = it.fileName().split(u'.');
        // Program, language, topic and "txt": a name with fewer parts has no language to file its
        // texts under.
        ASSERT_GE(name.size(), 4) << path.toStdString();
        QStringDecoder decode(QStringDecoder::Utf8);
        const QString content = decode(platform::files::read_all(path).value_or(QByteArray()));
        for (QString line : content.split(u'\n')) {
            if (line.endsWith(u'\r')) line.chop(1);
            if (line.trimmed().isEmpty()) continue;
            const auto parsed = formats::parse_text_line(line);
            ASSERT_TRUE(parsed.line) << path.toStdString() << ": " << line.toStdString();
            shipped[name[0] + u'.' + name[1]][parsed.line->number] = parsed.line->text;
        }
    }
    if (shipped.empty()) GTEST_SKIP() << "no text sources in data/doruva yet";

    Test_Environment env;
    env.install_languages();
    for (const auto& [file, texts] : shipped) {
        const QString program = file.section(u'.', 0, 0);
        // "Corvinda.3" gives program Corvinda and language 3. Both are set before the Idioma below
        // is made, as they change with each turn of the loop.
        std::int16_t language = static_cast<std::int16_t>(file.section(u'.', 1).toInt());
        common::set_program_name(program);
        common::Idioma::Guarda_Idioma_Numero(language);
        common::Idioma idioma;
        idioma.Inicia(255);
        // Ends the test with one failure for a missing language file, not one for each of its
        // texts.
        ASSERT_TRUE(platform::files::exists(idioma.file_path())) << file.toStdString();
        for (const auto& [number, text] : texts)
            EXPECT_EQ(idioma.Lee(number), text) << file.toStdString() << " " << number;
    }
    // The name is set for the whole process, so it is emptied again for whatever runs next.
    common::set_program_name(QString());
}
