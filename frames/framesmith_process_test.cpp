// The real framesmith executable, started as a user or the desktop would start it.

#include "formats/frame_file.h"
#include "platform/testing/program_run.h"
#include "platform/testing/test_environment.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using platform::testing::Installed_Program;
using platform::testing::stop;
using platform::testing::wait_for_line;

TEST(FramesmithProcess, ASecondStartIsRefusedAndTheFirstOpensTheFrameItWasGiven) {
    const QString built = platform::testing::built_programs_with(QStringLiteral("framesmith"));
    if (built.isEmpty()) GTEST_SKIP() << "bin/framesmith has not been built";
    Installed_Program installation(built, QStringLiteral("framesmith"), {QStringLiteral("marcos")});
    installation.install_texts(QStringLiteral("Tramesol.*"));

    formats::Frame_File frame;
    frame.Header[formats::frame_word::Corner_Width] = 30;
    frame.Header[formats::frame_word::Corner_Height] = 20;
    frame.Colours[1].Codigo = QStringLiteral("321");
    frame.Colours[1].R = 200;
    frame.Colours[2].Codigo = QStringLiteral("820");
    frame.Grid.set(1, 3, 3, 1);
    frame.Grid.set(1, 50, 3, 2);
    const QString path = installation.folder() + QStringLiteral("marcos/greca de rosas.mrk");
    ASSERT_EQ(formats::save_frame_file(path, frame), 0);

    QProcess first;
    QString first_output;
    installation.start(first, {path}, 3000);
    ASSERT_FALSE(wait_for_line(first, first_output, QStringLiteral("splash shown")).isEmpty())
        << first_output.toStdString() << first.readAllStandardError().toStdString();

    QProcess second;
    installation.start(second, {}, 3000);
    ASSERT_TRUE(second.waitForFinished(60000));
    const QString second_output = QString::fromUtf8(second.readAllStandardOutput());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(second_output.trimmed(),
              QStringLiteral("message|Tramesol ya está abierto|Tramesol ya se está ejecutando.\\n"
                             "Siga trabajando en la ventana abierta, o ciérrela antes de iniciar "
                             "el programa de nuevo."));

    const QString opened = wait_for_line(first, first_output, QStringLiteral("main window"));
    stop(first);
    ASSERT_FALSE(opened.isEmpty()) << first_output.toStdString();
    EXPECT_EQ(opened, QStringLiteral("main window|") + path +
                          QStringLiteral("|30 x 20|2 colours|Tramesol, diseño de marcos"));
    EXPECT_FALSE(first_output.contains(QStringLiteral("message|"))) << first_output.toStdString();
    EXPECT_TRUE(QFileInfo(installation.folder() + QStringLiteral("entorno")).isDir());
}
