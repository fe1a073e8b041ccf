// The real designer executable, started as a user or the desktop would start it.

#include "formats/design_file.h"
#include "platform/testing/program_run.h"
#include "platform/testing/test_environment.h"

#include <QProcess>
#include <gtest/gtest.h>

using platform::testing::Installed_Program;
using platform::testing::stop;
using platform::testing::wait_for_line;

TEST(CorvindaProcess, ASecondStartIsRefusedAndTheFirstOpensTheDesignItWasGiven) {
    const QString built = platform::testing::built_programs_with(QStringLiteral("corvinda"));
    if (built.isEmpty()) GTEST_SKIP() << "build/bin/corvinda has not been built";
    Installed_Program installation(built, QStringLiteral("corvinda"), {QStringLiteral("trabajos")});
    installation.install_texts(QStringLiteral("Corvinda.*"));

    formats::Design_File design;
    design.Header.Width = 37;
    design.Header.Height = 23;
    design.Header.Thick_Step = 10;
    design.Header.Start_Zoom = 8;
    design.Header.Design_Title = QStringLiteral("Rosa de invierno");
    design.Header.Colours[1].Codigo = QStringLiteral("321");
    design.Header.Colours[1].R = 200;
    design.Header.Colours[1].Puntos = 1;
    design.Header.Colour_Count = 1;
    design.Stitches = {{5, 6, 1, 1}};
    const QString path = installation.folder() + QStringLiteral("trabajos/rosa de invierno.cvd");
    platform::testing::write_file(path, formats::encode_design_file(design));

    QProcess first;
    QString first_output;
    installation.start(first, {path}, 3000);
    ASSERT_FALSE(wait_for_line(first, first_output, QStringLiteral("splash shown")).isEmpty())
        << first_output.toStdString() << first.readAllStandardError().toStdString();

    // A second start while the first shows its splash: the message, then the end.
    QProcess second;
    QString second_output;
    installation.start(second, {path}, 3000);
    ASSERT_TRUE(second.waitForFinished(60000));
    second_output += QString::fromUtf8(second.readAllStandardOutput());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(second_output.trimmed(),
              QStringLiteral("message|Corvinda ya está abierto|Corvinda ya se está ejecutando.\\n"
                             "Siga trabajando en la ventana abierta, o ciérrela antes de iniciar "
                             "el programa de nuevo."));

    // The first goes on and opens the design named on its command line.
    const QString opened = wait_for_line(first, first_output, QStringLiteral("main window"));
    stop(first);
    ASSERT_FALSE(opened.isEmpty()) << first_output.toStdString();
    EXPECT_EQ(opened,
              QStringLiteral("main window|") + path + QStringLiteral("|37 x 23|Rosa de invierno"));
    EXPECT_FALSE(first_output.contains(QStringLiteral("message|"))) << first_output.toStdString();
}
