/*
 * Runs the shared Tool_Start suite against clothsmith. The suite's tests are written once for a
 * type parameter, and the struct here supplies this program's names, folder and entry points.
 */
#include "tools/clothsmith/start_up.h"

#include "common/tool_start_test_support.h"
#include "tools/clothsmith/fabric_library.h"
#include "tools/clothsmith/fabric_window.h"

#include <gtest/gtest.h>

namespace {

// Static members only, because the suite uses the type and never needs an object.
struct Clothsmith {
    using Window = clothsmith::Nuevos;
    static QString executable() { return clothsmith::Executable; }
    static QString program_name() { return QStringLiteral("Urdimbra"); }
    static QString data_folder() { return QStringLiteral("tejidos"); }
    static common::File_Type file_type() { return clothsmith::fabric_file_type(); }
    static QString version_separator() { return QStringLiteral(" R."); }
    // Returns a reference, so the suite works on the program's own variable, not a copy.
    static QString& program_folder() { return clothsmith::Program_Folder; }
    static void register_type() { clothsmith::Register_Fabric_Type(); }
    static bool main() { return clothsmith::Main(); }
    static Window* main_window() { return clothsmith::main_window(); }
    static void reset() { clothsmith::reset_program_state(); }
};

} // namespace

namespace common::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Clothsmith, Tool_Start, Clothsmith);
} // namespace common::testing
