// The real zaduduzi executable, started as the designer or a user would start it.

#include "platform/files.h"
#include "platform/testing/program_run.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using platform::testing::Installed_Program;
using platform::testing::stop;
using platform::testing::wait_for_line;

namespace {

// zaduduzi with its language files, beside a stand-in designer that writes down how it was
// started: its number of arguments and its first one.
class Installation : public Installed_Program {
public:
    explicit Installation(const QString& built)
        : Installed_Program(built, QStringLiteral("zaduduzi")) {
        install_texts(QStringLiteral("Visorami.*"));
        // The shell script prints the argument count and the first argument on a line each. Its
        // redirection creates the record when the script runs, so the mere existence of the file
        // shows that the designer was started.
        install_stand_in(
            QStringLiteral("corvinda"),
            QStringLiteral("printf '%s\\n' \"$#\" \"$1\" > '%1'").arg(designer_record()));
    }

    QString designer_record() const { return root() + QStringLiteral("/designer.txt"); }
};

// Gives an empty string when the program has not been built, which the tests turn into a skip
// rather than a failure.
QString built_program() {
    return platform::testing::built_programs_with(QStringLiteral("zaduduzi"));
}

} // namespace

TEST(ZaduduziProcess, StartedWithoutTheMarkerItSaysSoAndEndsStartingNothing) {
    const QString built = built_program();
    if (built.isEmpty()) GTEST_SKIP() << "build/bin/zaduduzi has not been built";
    Installation installation(built);
    // Three ways of lacking the marker: no argument at all, the asterisk followed by a second
    // argument, and a single argument that is something else.
    for (const QStringList& arguments :
         {QStringList(), QStringList{QStringLiteral("*"), QStringLiteral("x")},
          QStringList{QStringLiteral("picture.png")}}) {
        QProcess process;
        installation.start(process, arguments, 100);
        ASSERT_TRUE(process.waitForFinished(60000));
        // Reading takes the text out of the process, so it is kept for both checks and for the
        // failure message.
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("message|Visorami - importación de imágenes|"
                                                   "Visorami se abre desde Corvinda")))
            << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("step 1 shown")));
    }
    // All three starts share one installation, so a single check after the loop covers each of
    // them.
    EXPECT_FALSE(QFile::exists(installation.designer_record()));
    // Even these refused starts leave both folders in place beside the program.
    EXPECT_TRUE(QFileInfo(installation.folder() + QStringLiteral("entorno")).isDir());
    EXPECT_TRUE(QFileInfo(installation.folder() + QStringLiteral("paletas")).isDir());
}

TEST(ZaduduziProcess, ASecondStartEndsSilentlyAndClosingStepOneStartsTheDesigner) {
    const QString built = built_program();
    if (built.isEmpty()) GTEST_SKIP() << "build/bin/zaduduzi has not been built";
    Installation installation(built);

    QProcess first;
    QString output;
    // A lone asterisk is the marker. Waiting for the splash line ensures the first process is well
    // under way before the second is started.
    installation.start(first, {QStringLiteral("*")}, 3000);
    ASSERT_FALSE(wait_for_line(first, output, QStringLiteral("splash shown")).isEmpty())
        << output.toStdString() << first.readAllStandardError().toStdString();

    QProcess second;
    installation.start(second, {QStringLiteral("*")}, 100);
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 0);
    // Not even the message of a start without the marker may appear here.
    EXPECT_TRUE(second.readAllStandardOutput().trimmed().isEmpty());

    ASSERT_FALSE(wait_for_line(first, output, QStringLiteral("step 1 shown")).isEmpty())
        << output.toStdString() << first.readAllStandardError().toStdString();
    first.write("key Escape\n");
    const bool ended = first.waitForFinished(60000);
    // A failed ASSERT leaves the test at once, so a process that hangs is stopped before the
    // result is checked.
    if (!ended) stop(first);
    ASSERT_TRUE(ended) << "closing step 1 ends zaduduzi";
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();

    // The designer is a process of its own and may write its record after zaduduzi has ended,
    // hence the wait before reading.
    platform::testing::wait_for_file(installation.designer_record());
    const auto record = platform::files::read_all(installation.designer_record());
    ASSERT_TRUE(record) << "the designer was not started";
    // The count 0 fills the first line, and the missing first argument leaves the second one
    // empty.
    EXPECT_EQ(QString::fromUtf8(*record), QStringLiteral("0\n\n")) << "no argument";
}
