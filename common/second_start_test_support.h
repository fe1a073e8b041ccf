#pragma once

// The process test every program with a splash and a running-instance refusal passes, written
// once and run by each program's test executable for its own row:
//
//     using common::testing::Second_Start;
//     INSTANTIATE_TEST_SUITE_P(Huesmith, Second_Start, ::testing::Values(huesmith_start()),
//                              common::testing::program_of);
//
// The real program is started on what it is given, and started again while the first shows its
// splash: the second tells the user it is running already and ends, and the first goes on to its
// main window as if nothing had happened.

#include "platform/testing/program_run.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace common::testing {

struct Second_Start_Case {
    QString program;     // the executable
    QStringList folders; // made in its program folder
    QString texts;       // its language files ("Corvinda.*")
    // Writes the file the program is given on its command line, and answers its path.
    std::function<QString(const platform::testing::Installed_Program&)> given_file;
    bool first_given = true;  // whether the first start is given the file
    bool second_given = true; // whether the second start is given it
    // The refusal the second start prints: "message|title|text".
    QString refusal;
    // The "main window" report the first start then prints, for the file's path.
    std::function<QString(const QString& path)> main_window;
    // What is checked afterwards, on the installation, once the first has been stopped.
    std::function<void(const platform::testing::Installed_Program&, const QString& path)>
        afterwards;
};

inline std::string program_of(const ::testing::TestParamInfo<Second_Start_Case>& info) {
    return info.param.program.toStdString();
}

class Second_Start : public ::testing::TestWithParam<Second_Start_Case> {};

TEST_P(Second_Start, IsRefusedAndTheFirstStartGoesOnToItsMainWindow) {
    using platform::testing::wait_for_line;
    const Second_Start_Case& program = GetParam();
    const QString built = platform::testing::built_programs_with(program.program);
    if (built.isEmpty()) GTEST_SKIP() << program.program.toStdString() << " has not been built";
    platform::testing::Installed_Program installation(built, program.program, program.folders);
    installation.install_texts(program.texts);
    const QString path = program.given_file(installation);

    QProcess first;
    QString first_output;
    installation.start(first, program.first_given ? QStringList{path} : QStringList{}, 3000);
    ASSERT_FALSE(wait_for_line(first, first_output, QStringLiteral("splash shown")).isEmpty())
        << first_output.toStdString() << first.readAllStandardError().toStdString();

    // A second start while the first shows its splash: the message, then the end.
    QProcess second;
    installation.start(second, program.second_given ? QStringList{path} : QStringList{}, 3000);
    ASSERT_TRUE(second.waitForFinished(60000));
    const QString second_output = QString::fromUtf8(second.readAllStandardOutput());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(second_output.trimmed(), program.refusal);

    // The first goes on and opens what it was given.
    const QString opened = wait_for_line(first, first_output, QStringLiteral("main window"));
    platform::testing::stop(first);
    ASSERT_FALSE(opened.isEmpty()) << first_output.toStdString();
    EXPECT_EQ(opened, program.main_window(path));
    EXPECT_FALSE(first_output.contains(QStringLiteral("message|"))) << first_output.toStdString();
    if (program.afterwards) program.afterwards(installation, path);
}

} // namespace common::testing
