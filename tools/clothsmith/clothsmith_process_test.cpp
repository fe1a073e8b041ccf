// The real clothsmith executable, started as a user or the desktop would start it.

#include "formats/fabric_record.h"
#include "platform/testing/program_run.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

using platform::testing::Installed_Program;
using platform::testing::stop;
using platform::testing::wait_for_line;

TEST(ClothsmithProcess, ASecondStartIsRefusedAndTheFirstOpensTheFabricItWasGiven) {
    const QString built = platform::testing::built_programs_with(QStringLiteral("clothsmith"));
    if (built.isEmpty()) GTEST_SKIP() << "bin/clothsmith has not been built";
    Installed_Program installation(built, QStringLiteral("clothsmith"),
                                   {QStringLiteral("tejidos")});
    installation.install_texts(QStringLiteral("Urdimbra.*"));

    formats::Fabric_Record fabric;
    fabric.Nombre = QStringLiteral("AIDA AZUL");
    fabric.Puntos = 11;
    fabric.Centimetros = 2;
    const QString path = installation.folder() + QStringLiteral("tejidos/Aida azul.tjk");
    platform::testing::write_file(path, formats::encode_fabric_record(fabric));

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
              QStringLiteral("message|Biblioteca de tejidos ya abierta|La biblioteca de tejidos "
                             "ya se está ejecutando.\\nSiga trabajando en la ventana abierta, o "
                             "ciérrela antes de iniciar el programa de nuevo."));

    const QString opened = wait_for_line(first, first_output, QStringLiteral("main window"));
    stop(first);
    EXPECT_EQ(opened, QStringLiteral("main window|") + path + QStringLiteral("|AIDA AZUL|11"))
        << first_output.toStdString();
    EXPECT_FALSE(first_output.contains(QStringLiteral("message|"))) << first_output.toStdString();
    // The start registered the fabric type and created the fabric folder.
    EXPECT_TRUE(QDir(installation.folder() + QStringLiteral("tejidos")).exists());
}
