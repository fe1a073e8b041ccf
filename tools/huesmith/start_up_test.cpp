/*
 * Runs the start-up tests shared by the tools on this one, through a type that supplies its names,
 * folder and functions.
 */
#include "tools/huesmith/start_up.h"

#include "common/tool_start_test_support.h"
#include "palette/palette_table.h"
#include "tools/huesmith/palette_builder.h"

#include <gtest/gtest.h>

namespace {

struct Huesmith {
    using Window = huesmith::Tonalario;
    static QString executable() { return huesmith::Executable; }
    static QString program_name() { return QStringLiteral("Matizero"); }
    static QString data_folder() { return QStringLiteral("paletas"); }
    static common::File_Type file_type() { return huesmith::palette_file_type(); }
    static QString version_separator() { return QStringLiteral(" R "); }
    // Returned by reference, so a test can change the folder and not just read it.
    static QString& program_folder() { return huesmith::Program_Folder; }
    static void register_type() { huesmith::Register_Palette_Type(); }
    static bool main() { return huesmith::Main(); }
    static Window* main_window() { return huesmith::main_window(); }
    // The palette table outlives the window, so its colours would reach the next test.
    static void reset() { palette::palette_table().clear_all(); }
};

} // namespace

namespace common::testing {
// Stands in the suite's own namespace, as GoogleTest requires.
INSTANTIATE_TYPED_TEST_SUITE_P(Huesmith, Tool_Start, Huesmith);
} // namespace common::testing
