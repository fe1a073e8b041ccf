// The real huesmith executable, started as a user or the desktop would start it.

#include "formats/palette_file.h"
#include "platform/testing/program_run.h"
#include "platform/testing/test_environment.h"

#include <QProcess>
#include <gtest/gtest.h>

using platform::testing::Installed_Program;
using platform::testing::stop;
using platform::testing::wait_for_line;

TEST(HuesmithProcess, ASecondStartIsRefusedAndTheFirstOpensThePaletteItWasGiven) {
    const QString built = platform::testing::built_programs_with(QStringLiteral("huesmith"));
    if (built.isEmpty()) GTEST_SKIP() << "bin/huesmith has not been built";
    Installed_Program installation(built, QStringLiteral("huesmith"), {QStringLiteral("paletas")});
    installation.install_texts(QStringLiteral("Matizero.*"));

    formats::Palette_File records{};
    records[1].Codigo = QStringLiteral("321");
    records[2].Codigo = QStringLiteral("B5200");
    const QString path = installation.folder() + QStringLiteral("paletas/Rosas de otoño.pck");
    platform::testing::write_file(path, formats::write_palette_file(records));

    // The desktop hands the path over as one argument, blanks and all.
    QProcess first;
    QString first_output;
    installation.start(first, {path}, 3000);
    ASSERT_FALSE(wait_for_line(first, first_output, QStringLiteral("splash shown")).isEmpty())
        << first_output.toStdString() << first.readAllStandardError().toStdString();

    QProcess second;
    installation.start(second, {path}, 3000);
    ASSERT_TRUE(second.waitForFinished(60000));
    const QString second_output = QString::fromUtf8(second.readAllStandardOutput());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(second_output.trimmed(),
              QStringLiteral("message|Constructor de paletas ya abierto|El constructor de "
                             "paletas ya se está ejecutando.\\nSiga trabajando en la ventana "
                             "abierta, o ciérrela antes de iniciar el programa de nuevo."));

    const QString opened = wait_for_line(first, first_output, QStringLiteral("main window"));
    stop(first);
    EXPECT_EQ(opened, QStringLiteral("main window|2|321,B5200")) << first_output.toStdString();
    EXPECT_FALSE(first_output.contains(QStringLiteral("message|"))) << first_output.toStdString();
}
