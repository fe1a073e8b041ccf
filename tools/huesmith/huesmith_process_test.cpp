// The real huesmith executable, started as a user or the desktop would start it.

#include "common/second_start_test_support.h"
#include "formats/palette_file.h"
#include "platform/testing/program_run.h"
#include "platform/testing/test_environment.h"

#include <gtest/gtest.h>

namespace {

// One case for the shared second-start tests: the program, what it needs installed, a palette to
// open and the lines expected back. The "\\n" in the refusal is a backslash and an n, so the
// reported message stays on one line.
common::testing::Second_Start_Case huesmith_start() {
    return {.program = QStringLiteral("huesmith"),
            .folders = {QStringLiteral("paletas")},
            .texts = QStringLiteral("Matizero.*"),
            // The desktop hands the path over as one argument, blanks and all.
            .given_file =
                [](const platform::testing::Installed_Program& installation) {
                    // All other records stay empty, and the expected "main window|2|321,B5200"
                    // depends on it: two colours, then their codes in record order. The file name
                    // holds blanks and an ñ, so a path split or wrongly decoded on its way would
                    // not open.
                    formats::Palette_File records{};
                    records[1].Codigo = QStringLiteral("321");
                    records[2].Codigo = QStringLiteral("B5200");
                    const QString path =
                        installation.folder() + QStringLiteral("paletas/Rosas de otoño.pck");
                    platform::testing::write_file(path, formats::write_palette_file(records));
                    return path;
                },
            .refusal = QStringLiteral("message|Constructor de paletas ya abierto|El constructor de "
                                      "paletas ya se está ejecutando.\\nSiga trabajando en la "
                                      "ventana abierta, o ciérrela antes de iniciar el programa "
                                      "de nuevo."),
            .main_window = [](const QString&) { return QStringLiteral("main window|2|321,B5200"); },
            .afterwards = {}};
}

} // namespace

using common::testing::Second_Start;
INSTANTIATE_TEST_SUITE_P(Huesmith, Second_Start, ::testing::Values(huesmith_start()),
                         common::testing::program_of);
