// The real rudavevi executable, started as the designer starts it.

#include "formats/design_file.h"
#include "platform/files.h"
#include "platform/testing/program_run.h"
#include "platform/testing/test_environment.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using platform::testing::Installed_Program;
using platform::testing::stop;
using platform::testing::wait_for_line;

namespace {

// rudavevi with its language files, beside a stand-in for the designer that writes down how it
// was started.
class Installation : public Installed_Program {
public:
    explicit Installation(const QString& built)
        : Installed_Program(built, QStringLiteral("rudavevi"), {QStringLiteral("trabajos")}) {
        install_texts(QStringLiteral("Corvesta.*"));
        install_stand_in(QStringLiteral("corvinda"),
                         QStringLiteral("printf '%s\\n' \"$#\" > '%1'").arg(designer_record()));
    }

    QString designer_record() const { return root() + QStringLiteral("/designer-started"); }
};

} // namespace

TEST(RudaveviProcess, AHandedOverDesignIsOpenedAndClosingStartsTheDesignerAgain) {
    const QString built = platform::testing::built_programs_with(QStringLiteral("rudavevi"));
    // Without a built executable there is nothing to start, so the test is skipped rather than
    // failed.
    if (built.isEmpty()) GTEST_SKIP() << "bin/rudavevi has not been built";
    Installation installation(built);

    formats::Design_File design;
    design.Header.Width = 40;
    design.Header.Height = 20;
    design.Header.Design_Title = QStringLiteral("Rosa");
    design.Header.Colours[1].Codigo = QStringLiteral("321");
    design.Header.Colours[1].R = 200;
    design.Header.Colours[1].Puntos = 1;
    design.Stitches = {{5, 6, 1, 1}};
    // The blanks in the file name check that the path reaches the program as one argument and
    // comes back whole.
    const QString path = installation.folder() + QStringLiteral("trabajos/rosa de invierno.cvd");
    platform::testing::write_file(path, formats::encode_design_file(design));

    QProcess process;
    QString output;
    // The path is handed over with an asterisk in front, and the line expected below carries the
    // path without it.
    installation.start(process, {QStringLiteral("*") + path}, 200);
    const QString read = wait_for_line(process, output, QStringLiteral("design read|"));
    // An empty line means the wait brought nothing. The process is stopped first, because the
    // assertion below leaves the test at once.
    if (read.isEmpty()) stop(process);
    ASSERT_EQ(read, QStringLiteral("design read|") + path + QStringLiteral("|40 x 20"))
        << output.toStdString() << process.readAllStandardError().toStdString();

    process.write("enter\n");
    const QString studio = wait_for_line(process, output, QStringLiteral("studio|"));
    if (studio.isEmpty()) stop(process);
    EXPECT_EQ(studio, QStringLiteral("studio|rosa de invierno.cvd|40 x 20|fabric not found"));
    // Checked while the studio is still open: the designer may come back only after the close
    // command.
    EXPECT_FALSE(QFile::exists(installation.designer_record()));

    process.write("close\n");
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Adds what was printed after the last wait, so the search for messages also covers the
    // closing.
    output += QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_FALSE(output.contains(QStringLiteral("message|"))) << output.toStdString();

    // The designer started again, with no argument.
    platform::testing::wait_for_file(installation.designer_record());
    EXPECT_EQ(platform::files::read_all(installation.designer_record()).value_or(QByteArray()),
              QByteArray("0\n"));
}

TEST(RudaveviProcess, StartedByHandItOpensNothingAndClosingStartsNothing) {
    const QString built = platform::testing::built_programs_with(QStringLiteral("rudavevi"));
    if (built.isEmpty()) GTEST_SKIP() << "bin/rudavevi has not been built";
    Installation installation(built);
    QProcess process;
    QString output;
    // No argument at all, which is what sets this start apart from one made by the designer.
    installation.start(process, {}, 200);
    const QString shown = wait_for_line(process, output, QStringLiteral("splash shown"));
    if (shown.isEmpty()) stop(process);
    ASSERT_FALSE(shown.isEmpty()) << process.readAllStandardError().toStdString();
    QTest::qWait(800); // the splash's delay, then the main window
    process.write("close\n");
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    output += QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_FALSE(output.contains(QStringLiteral("design read|")));
    // An absent file proves something only after a pause in which a designer started by mistake
    // could have written its record.
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(installation.designer_record()));
}
