// The real clothsmith executable, started as a user or the desktop would start it.

#include "common/second_start_test_support.h"
#include "formats/fabric_record.h"
#include "platform/testing/program_run.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Describes one case for the shared second-start tests: the program, its folder, a fabric file to
// open and the texts expected. Designated initialisers must follow the order in which the struct
// declares its members.
common::testing::Second_Start_Case clothsmith_start() {
    return {.program = QStringLiteral("clothsmith"),
            .folders = {QStringLiteral("tejidos")},
            .texts = QStringLiteral("Urdimbra.*"),
            // The desktop hands the path over as one argument, blanks and all.
            .given_file =
                [](const platform::testing::Installed_Program& installation) {
                    // The record's name is in capitals while the file's name is not, so the main
                    // window line can only match if the name was read from the record.
                    formats::Fabric_Record fabric;
                    fabric.Nombre = QStringLiteral("AIDA AZUL");
                    fabric.Puntos = 11;
                    fabric.Centimetros = 2;
                    const QString path =
                        installation.folder() + QStringLiteral("tejidos/Aida azul.tjk");
                    // The file must be on disk before its path is returned, as the path is what
                    // the program is given to open.
                    platform::testing::write_file(path, formats::encode_fabric_record(fabric));
                    return path;
                },
            .refusal = QStringLiteral("message|Biblioteca de tejidos ya abierta|La biblioteca de "
                                      "tejidos ya se está ejecutando.\\nSiga trabajando en la "
                                      "ventana abierta, o ciérrela antes de iniciar el programa "
                                      "de nuevo."),
            .main_window =
                [](const QString& path) {
                    // The last two fields repeat Nombre and Puntos of the record written above;
                    // change them together.
                    return QStringLiteral("main window|") + path + QStringLiteral("|AIDA AZUL|11");
                },
            // The start registered the fabric type and created the fabric folder.
            .afterwards =
                [](const platform::testing::Installed_Program& installation, const QString&) {
                    EXPECT_TRUE(QDir(installation.folder() + QStringLiteral("tejidos")).exists());
                }};
}

} // namespace

using common::testing::Second_Start;
// One value makes one run of each shared test, with program_of supplying the name of the case.
INSTANTIATE_TEST_SUITE_P(Clothsmith, Second_Start, ::testing::Values(clothsmith_start()),
                         common::testing::program_of);
