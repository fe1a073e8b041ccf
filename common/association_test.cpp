/*
 * Registers a document type in a temporary data folder and checks the MIME package and desktop
 * entry that result. The quoting of the Exec line is tested from several sides: against literal
 * expected strings, through a small parser that undoes the quoting as a desktop would, and by
 * starting a real shell script that records its arguments. Where the gio launcher is installed, it
 * must deliver the same arguments as the parser. Each test that writes files creates its own
 * Test_Environment first, since the paths are taken from it.
 */
#include "platform/association.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using platform::CAssociate;
using platform::testing::Test_Environment;

namespace {

// The program serves as command and as icon source alike, which lets the tests see what happens
// when the icon path is no picture.
CAssociate designer_type(const QString& program) {
    CAssociate a;
    a.Title = QStringLiteral("Trabajo de Corvinda");
    a.Class = a.Title + QStringLiteral(".NewExt");
    a.Extension = QStringLiteral(".cvd");
    a.AppCommand = program;
    a.DefaultIcon = program;
    return a;
}

// Matches the name together with its equals sign, so "Icon" does not match a line starting
// "IconX=". The first match wins, and a missing key gives an empty string, the same as a key with
// no value.
QString key(const QString& entry, const QString& name) {
    for (const QString& line : entry.split(u'\n'))
        if (line.startsWith(name + u'=')) return line.mid(name.size() + 1);
    return {};
}

// What a desktop makes of an Exec value, by the desktop-entry rules: the string escapes, then
// the arguments split at blanks outside double quotes, the quoting undone, %f the file and %%
// a percent sign.
QStringList exec_arguments(const QString& exec, const QString& file) {
    // The first pass undoes the string escapes only. An entry holding "/a\\"b" becomes "/a\"b",
    // and the second pass turns that into /a"b; undoing both levels in one pass would misread the
    // doubled backslashes.
    QString value;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] == u'\\' && i + 1 < exec.size()) {
            // An escaped character without a meaning of its own stands for itself, which is how a
            // doubled backslash becomes a single one.
            const QChar e = exec[++i];
            value += e == u's'   ? QChar(u' ')
                     : e == u'n' ? QChar(u'\n')
                     : e == u't' ? QChar(u'\t')
                     : e == u'r' ? QChar(u'\r')
                                 : e;
        } else {
            value += exec[i];
        }
    }
    QStringList args;
    QString current;
    // The flag any records that an argument has begun, even an empty one: a pair of quotes yields
    // an empty argument, while several blanks in a row yield none.
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < value.size())
                current += value[++i];
            else if (c == u'"')
                quoted = false;
            else
                current += c;
        } else if (c == u' ') {
            if (any) args << current;
            current.clear();
            any = false;
        } else if (c == u'"') {
            quoted = any = true;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) args << current;
    // The file name goes in after the splitting, so blanks in it cannot break it apart: "rosa
    // roja.cvd" stays one argument. Percent signs in it are left alone too, since only the other
    // arguments have %% reduced.
    for (QString& arg : args)
        arg = arg == u"%f" ? file : arg.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return args;
}

// A stand-in program that writes how many arguments it got, and each one, to `result`.
QString fake_program(const QString& folder, const QString& result) {
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/corvinda v2");
    // The script prints the argument count and then each argument on a line of its own; for one
    // document the result is "1", a line break, the path and another line break.
    platform::testing::write_file(
        path,
        QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1'\n").arg(result).toUtf8());
    // Without the execute permission the script could not be started as a program.
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner);
    return path;
}

// Polls every 50 ms for up to ten seconds. The final line break is required so that a file just
// created and still empty is not taken for the answer; on a timeout the empty result makes the
// caller's comparison fail.
QByteArray wait_for(const QString& path) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (const auto bytes = platform::files::read_all(path); bytes && bytes->endsWith('\n'))
            return *bytes;
        QTest::qWait(50);
    }
    return {};
}

} // namespace

TEST(Association, WritesTheMimePackageAndTheDesktopEntry) {
    Test_Environment env;
    const QString data = env.root() + QStringLiteral("/data");
    EXPECT_EQ(platform::association::data_folder(), data);
    const QString program = env.path(QStringLiteral("corvinda"));
    const CAssociate a = designer_type(program);
    a.Associate();

    const QString package_path = data + QStringLiteral("/mime/packages/corvinda-cvd.xml");
    const QString entry_path = data + QStringLiteral("/applications/corvinda-cvd.desktop");
    EXPECT_EQ(platform::association::mime_package_path(a.Extension), package_path);
    EXPECT_EQ(platform::association::desktop_entry_path(a.Extension), entry_path);
    const QByteArray package = platform::files::read_all(package_path).value_or(QByteArray());
    const QByteArray entry = platform::files::read_all(entry_path).value_or(QByteArray());
    EXPECT_TRUE(package.contains("<mime-type type=\"application/x-corvinda-cvd\">"));
    EXPECT_TRUE(package.contains("<comment>Trabajo de Corvinda</comment>"));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.cvd\"/>"));
    const QString text = QString::fromUtf8(entry);
    EXPECT_EQ(key(text, QStringLiteral("Exec")), u'"' + program + QStringLiteral("\" %f"));
    EXPECT_EQ(key(text, QStringLiteral("MimeType")), QStringLiteral("application/x-corvinda-cvd;"));
    EXPECT_EQ(key(text, QStringLiteral("Comment")), QStringLiteral("Trabajo de Corvinda"));
    EXPECT_EQ(key(text, QStringLiteral("Icon")), QString()); // the program is no picture

    // The desktop's mime database now knows the glob.
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        const QByteArray globs =
            platform::files::read_all(data + QStringLiteral("/mime/globs2")).value_or("");
        EXPECT_TRUE(globs.contains("application/x-corvinda-cvd:*.cvd")) << globs.constData();
    }

    // Running it again leaves the same files.
    a.Associate();
    // Compared byte for byte with the first run, so repeated registration must neither append nor
    // reorder anything.
    EXPECT_EQ(platform::files::read_all(package_path), package);
    EXPECT_EQ(platform::files::read_all(entry_path), entry);

    // An icon picture beside the program is used.
    platform::testing::write_file(program + QStringLiteral(".png"), "png");
    // The picture is looked for on each registration, so one that was added later is picked up by
    // registering again.
    a.Associate();
    EXPECT_EQ(
        key(QString::fromUtf8(*platform::files::read_all(entry_path)), QStringLiteral("Icon")),
        program + QStringLiteral(".png"));
}

// Two levels add up here: quoting puts one backslash before a quote, dollar, backtick or
// backslash, then the string escape doubles each backslash. A lone backslash therefore ends up as
// four, and a dollar sign has two before it. A percent sign is doubled instead, as a single one
// would begin a field code.
TEST(Association, ExecArgumentsAreQuotedAndEscaped) {
    const struct {
        QString argument;
        QString written;
    } cases[] = {
        {QStringLiteral("/opt/corvinda/corvinda"), QStringLiteral("\"/opt/corvinda/corvinda\"")},
        {QStringLiteral("/a b/c"), QStringLiteral("\"/a b/c\"")},
        {QStringLiteral("/a\"b$c`d"), QStringLiteral("\"/a\\\\\"b\\\\$c\\\\`d\"")},
        {QStringLiteral("/a\\b"), QStringLiteral("\"/a\\\\\\\\b\"")},
        {QStringLiteral("/100%/x"), QStringLiteral("\"/100%%/x\"")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::association::exec_argument(c.argument), c.written)
            << c.argument.toStdString();
}

TEST(Association, NothingIsRegisteredWithoutAnExtension) {
    Test_Environment env;
    CAssociate a = designer_type(env.path(QStringLiteral("corvinda")));
    // A lone dot has nothing after it to name a type, so not even the applications folder may
    // appear.
    a.Extension = QStringLiteral(".");
    a.Associate();
    EXPECT_FALSE(QDir(env.root() + QStringLiteral("/data/applications")).exists());
}

TEST(Association, ProgramPathWithBlanksGetsTheDocumentAsOneArgument) {
    Test_Environment env;
    const QString result = env.root() + QStringLiteral("/arguments.txt");
    // The folder name gathers blanks and all the characters that need a backslash inside quotes,
    // so a slip in any of them changes the path.
    const QString program = fake_program(
        env.root() + QStringLiteral("/mis programas/\"buenos\" $HOME `x` back\\slash"), result);
    const QString document = env.root() + QStringLiteral("/mis trabajos/rosa roja.cvd");
    platform::testing::write_file(document, "x");
    designer_type(program).Associate();

    const QString entry_path = platform::association::desktop_entry_path(QStringLiteral(".cvd"));
    const QString exec =
        key(QString::fromUtf8(*platform::files::read_all(entry_path)), QStringLiteral("Exec"));
    const QStringList args = exec_arguments(exec, document);
    // Stops the test on a mismatch, because args[0] is started as a program next.
    ASSERT_EQ(args, QStringList({program, document})) << exec.toStdString();
    ASSERT_EQ(QProcess::execute(args[0], args.mid(1)), 0);
    EXPECT_EQ(wait_for(result), ("1\n" + document + u'\n').toUtf8());

    // The desktop's own launcher reads the entry the same way.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    // The skip ends the test here, after the checks that need no launcher have run.
    if (gio.isEmpty()) GTEST_SKIP() << "gio is not installed";
    // The first run's output has to go, or wait_for would return it at once and the launcher would
    // seem to have worked.
    QFile::remove(result);
    // The launcher may return before the program has written its file, so the proof is the awaited
    // result and not the exit code.
    QProcess::execute(gio, {QStringLiteral("launch"), entry_path, document});
    EXPECT_EQ(wait_for(result), ("1\n" + document + u'\n').toUtf8());
}
