// The real doruva executable, started as a user or another program of the suite starts it.

#include "platform/testing/program_run.h"
#include "platform/testing/test_environment.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using platform::testing::Installed_Program;
using platform::testing::stop;
using platform::testing::wait_for_line;

namespace {

const QString Program = QStringLiteral(DORUVA_PROGRAM);

// doruva without its language files, and no "doruva" folder yet, until a test installs them.
class Installation : public Installed_Program {
public:
    explicit Installation(const QString& built) : Installed_Program(built, Program) {}

    QString settings() const {
        return root() + QStringLiteral("/config/corvinda-suite/Corvinda.ini");
    }
};

} // namespace

TEST(DoruvaProcess, ASecondStartEndsSilentlyAndTheFirstOpensTheEditor) {
    const QString built = platform::testing::built_programs_with(Program);
    if (built.isEmpty()) GTEST_SKIP() << "doruva has not been built";
    Installation installation(built);
    ASSERT_FALSE(QFileInfo::exists(installation.folder() + QStringLiteral("doruva")));

    QProcess first;
    QString first_output;
    // The start window waits for its half second, then the delay: long enough for the second
    // start to find it running.
    installation.start(first, {}, 3000);
    ASSERT_FALSE(wait_for_line(first, first_output, QStringLiteral("splash shown")).isEmpty())
        << first_output.toStdString() << first.readAllStandardError().toStdString();
    // The start made the language folder.
    EXPECT_TRUE(QFileInfo(installation.folder() + QStringLiteral("doruva")).isDir());

    QProcess second;
    installation.start(second, {}, 3000);
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());

    const QString opened = wait_for_line(first, first_output, QStringLiteral("editor window"));
    stop(first);
    // Without its language files the editor shows placeholders, and makes the file of its texts.
    EXPECT_EQ(opened, QStringLiteral("editor window|0|##<5>##")) << first_output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(installation.folder() + QStringLiteral("doruva/Vocabrio.0")));
    EXPECT_FALSE(first_output.contains(QStringLiteral("message|"))) << first_output.toStdString();
}

TEST(DoruvaProcess, TheEditorOpensInTheLanguageChosenForTheSuite) {
    const QString built = platform::testing::built_programs_with(Program);
    if (built.isEmpty()) GTEST_SKIP() << "doruva has not been built";
    Installation installation(built);
    installation.install_texts(QStringLiteral("Vocabrio.*"));
    platform::testing::write_file(installation.settings(), "[Idioma]\nActual=9\n");

    QProcess process;
    QString output;
    installation.start(process, {}, 0);
    const QString opened = wait_for_line(process, output, QStringLiteral("editor window"));
    stop(process);
    EXPECT_EQ(opened, QStringLiteral("editor window|9|Export")) << output.toStdString();
}
