#include "platform/testing/program_run.h"

#include "platform/testing/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::testing::Installed_Program;
using platform::testing::wait_for_line;

namespace {

// A stand-in for the build's program folder: a program that tells what it sees, two libraries
// and the language files of two programs.
class BuiltFolder : public ::testing::Test {
protected:
    BuiltFolder() {
        const QString program = path(QStringLiteral("teller"));
        platform::testing::write_file(program, "#!/bin/sh\n"
                                               "echo \"home|$HOME\"\n"
                                               "echo \"config|$XDG_CONFIG_HOME\"\n"
                                               "echo \"runtime|$XDG_RUNTIME_DIR\"\n"
                                               "echo \"console|$SUITE_TEST_CONSOLE\"\n"
                                               "echo \"delay|$SUITE_TEST_SPLASH_DELAY_MS\"\n"
                                               "echo \"where|$(pwd)\"\n"
                                               "echo \"arguments|$#|$1\"\n"
                                               "read line\n"
                                               "echo \"read|$line\"\n");
        // write_file sets no executable bit, and the installed copy takes over the permissions
        // found here.
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
        // The names are what counts here; the bytes are filler. Other.0 is there to show that a
        // pattern leaves it out.
        for (const char* name : {"libsuite.so", "libqt.so.6", "doruva/Teller.0", "doruva/Other.0"})
            platform::testing::write_file(path(QString::fromLatin1(name)), "x");
    }

    QString path(const QString& relative) const { return built_.path() + u'/' + relative; }

    QTemporaryDir built_;
};

} // namespace

TEST_F(BuiltFolder, TheCopyRunsAsItsOwnUserAndTalksThroughItsStandardChannels) {
    Installed_Program installed(built_.path(), QStringLiteral("teller"),
                                {QStringLiteral("trabajos")});
    installed.install_texts(QStringLiteral("Teller.*"));
    EXPECT_TRUE(QFileInfo(installed.program()).isExecutable());
    for (const char* name : {"libsuite.so", "libqt.so.6", "doruva/Teller.0"})
        EXPECT_TRUE(QFileInfo::exists(installed.folder() + QString::fromLatin1(name))) << name;
    EXPECT_FALSE(QFileInfo::exists(installed.folder() + QStringLiteral("doruva/Other.0")));
    EXPECT_TRUE(QFileInfo(installed.folder() + QStringLiteral("trabajos")).isDir());
    EXPECT_TRUE(installed.folder().endsWith(u'/'));

    // Declared after `installed`, so it is destroyed first, while its program folder still exists.
    QProcess process;
    QString output;
    installed.start(process, {QStringLiteral("a b.cvd")}, 1234);
    // The script prints this line seventh, after the ones asked for below; those stay in `output`
    // and are found there later. A count of 1 shows that the blank did not split the argument.
    EXPECT_EQ(wait_for_line(process, output, QStringLiteral("arguments|")),
              QStringLiteral("arguments|1|a b.cvd"));
    const QString root = installed.root();
    EXPECT_EQ(wait_for_line(process, output, QStringLiteral("home|")),
              QStringLiteral("home|") + root + QStringLiteral("/home"));
    EXPECT_EQ(wait_for_line(process, output, QStringLiteral("config|")),
              QStringLiteral("config|") + root + QStringLiteral("/config"));
    EXPECT_EQ(wait_for_line(process, output, QStringLiteral("runtime|")),
              QStringLiteral("runtime|") + root + QStringLiteral("/runtime"));
    EXPECT_EQ(wait_for_line(process, output, QStringLiteral("console|")),
              QStringLiteral("console|1"));
    EXPECT_EQ(wait_for_line(process, output, QStringLiteral("delay|")),
              QStringLiteral("delay|1234"));
    // pwd gives the path with links resolved, so the root is compared in canonical form.
    EXPECT_EQ(wait_for_line(process, output, QStringLiteral("where|")),
              QStringLiteral("where|") + QDir(root).canonicalPath());

    // The script has been blocked in `read` until now; the newline completes its line and is not
    // part of what it echoes.
    process.write("key Escape\n");
    EXPECT_EQ(wait_for_line(process, output, QStringLiteral("read|")),
              QStringLiteral("read|key Escape"));
    EXPECT_TRUE(process.waitForFinished(60000));
    // Once the program has ended, a line it never wrote is not waited for.
    EXPECT_TRUE(wait_for_line(process, output, QStringLiteral("never|")).isEmpty());
}

TEST_F(BuiltFolder, AStandInWritesItsRecordAndARunningProgramIsStopped) {
    Installed_Program installed(built_.path(), QStringLiteral("teller"));
    const QString record = installed.root() + QStringLiteral("/started");
    // arg() replaces %1 and leaves %s alone, as it is no numbered place marker; the record then
    // holds the argument count.
    installed.install_stand_in(QStringLiteral("corvinda"),
                               QStringLiteral("printf '%s\\n' \"$#\" > '%1'").arg(record));
    // Installing must not run the script, so the record is still absent after this short wait.
    EXPECT_FALSE(platform::testing::wait_for_file(record, 100));

    QProcess stand_in;
    stand_in.start(installed.folder() + QStringLiteral("corvinda"), {QStringLiteral("x")});
    ASSERT_TRUE(platform::testing::wait_for_file(record));
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("1\n"));
    stand_in.waitForFinished(60000);

    // The teller waits for a line that never comes.
    QProcess waiting;
    QString output;
    installed.start(waiting, {}, 0);
    EXPECT_TRUE(wait_for_line(waiting, output, QStringLiteral("read|"), 300).isEmpty());
    EXPECT_EQ(waiting.state(), QProcess::Running);
    platform::testing::stop(waiting);
    EXPECT_EQ(waiting.state(), QProcess::NotRunning);
}
