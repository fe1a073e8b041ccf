// The real framesmith executable, started as a user or the desktop would start it.

#include "common/second_start_test_support.h"
#include "formats/frame_file.h"
#include "platform/testing/program_run.h"
#include "platform/testing/test_environment.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The values that the shared Second_Start tests need for framesmith: the first start is given a
// frame file, the second is given none and must be refused with the message below. The functions
// in it write that file and state what the running program has to report.
common::testing::Second_Start_Case framesmith_start() {
    return {.program = QStringLiteral("framesmith"),
            .folders = {QStringLiteral("marcos")},
            .texts = QStringLiteral("Tramesol.*"),
            .given_file =
                [](const platform::testing::Installed_Program& installation) {
                    formats::Frame_File frame;
                    frame.Header[formats::frame_word::Corner_Width] = 30;
                    // Width and height differ so that a swap would show up as 20 x 30 in the
                    // report.
                    frame.Header[formats::frame_word::Corner_Height] = 20;
                    // Two entries get a code, which is the "2 colours" of the report.
                    frame.Colours[1].Codigo = QStringLiteral("321");
                    frame.Colours[1].R = 200;
                    frame.Colours[2].Codigo = QStringLiteral("820");
                    frame.Grid.set(1, 3, 3, 1);
                    frame.Grid.set(1, 50, 3, 2);
                    const QString path =
                        installation.folder() + QStringLiteral("marcos/greca de rosas.mrk");
                    // 0 means the file was written. ASSERT_EQ cannot be used in a function that
                    // returns a value.
                    EXPECT_EQ(formats::save_frame_file(path, frame), 0);
                    return path;
                },
            .first_given = true,
            .second_given = false,
            .refusal = QStringLiteral("message|Tramesol ya está abierto|Tramesol ya se está "
                                      "ejecutando.\\nSiga trabajando en la ventana abierta, o "
                                      "ciérrela antes de iniciar el programa de nuevo."),
            .main_window =
                [](const QString& path) {
                    // Must match report_editor in main.cpp field by field: command line, corner
                    // size, number of colours, window title.
                    return QStringLiteral("main window|") + path +
                           QStringLiteral("|30 x 20|2 colours|Tramesol, diseño de marcos");
                },
            .afterwards =
                [](const platform::testing::Installed_Program& installation, const QString&) {
                    // This folder is not among `folders` above; the program's own start creates
                    // it.
                    EXPECT_TRUE(
                        QFileInfo(installation.folder() + QStringLiteral("entorno")).isDir());
                }};
}

} // namespace

using common::testing::Second_Start;
INSTANTIATE_TEST_SUITE_P(Framesmith, Second_Start, ::testing::Values(framesmith_start()),
                         common::testing::program_of);
