/*
 * Carries the program from launch to its editor window by way of the splash. Main stores the
 * folder that start_program returns, then hands the splash a setup that loads the window. A
 * function-local static keeps hold of that window, and main_window() reads it from there.
 */
#include "start_up.h"

#include "common/program_name.h"
#include "tools/clothsmith/fabric_library.h"
#include "tools/clothsmith/fabric_window.h"

#include <QPointer>
#include <memory>

namespace clothsmith {

namespace {

// Where the splash keeps the window it loaded.
std::shared_ptr<const QPointer<Nuevos>>& the_window() {
    static std::shared_ptr<const QPointer<Nuevos>> window;
    return window;
}

} // namespace

common::File_Type fabric_file_type() {
    return {.title = QStringLiteral("Tejido de Corvinda"),
            .extension = QStringLiteral(".tjk"),
            .program = Executable,
            .flag_key = QStringLiteral("Reg_TJK"),
            .counter_key = {},
            .every = 10};
}

// Reads Program_Folder, so that must be set first.
void Register_Fabric_Type() {
    common::register_file_type(fabric_file_type(), Program_Folder);
}

Nuevos* main_window() {
    // Two kinds of empty give null: no holder before splash_setup() has run, and a QPointer that
    // cleared itself when the window was destroyed.
    return the_window() ? the_window()->data() : nullptr;
}

common::Tool_Splash_Setup splash_setup() {
    common::Tool_Splash_Setup setup =
        common::stitched_tool_splash(QStringLiteral("Urdimbra"), QStringLiteral(" R."),
                                     QColor(38, 84, 140), QColor(196, 140, 40));
    the_window() = common::open_main_window<Nuevos>(setup, [](Nuevos& window) {
        window.activateWindow();
        // What a test running the program reads back.
        common::test_report(QStringLiteral("main window|%1|%2|%3")
                                .arg(Current_Fabric_Name, Current_Fabric.Nombre)
                                .arg(Current_Fabric.Puntos));
    });
    return setup;
}

bool Main() {
    // Assigned before splash_setup() runs, since loading the editor window may need the folder.
    Program_Folder = common::start_program(
        {common::Program_Fabrics, {QStringLiteral("tejidos")}, fabric_file_type()});
    return common::show_tool_splash(Executable, splash_setup());
}

} // namespace clothsmith
