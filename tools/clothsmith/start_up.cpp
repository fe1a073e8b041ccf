#include "start_up.h"

#include "common/program_name.h"
#include "tools/clothsmith/fabric_library.h"
#include "tools/clothsmith/fabric_window.h"

#include <QPointer>

namespace clothsmith {

namespace {

QPointer<Nuevos>& the_window() {
    static QPointer<Nuevos> window;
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

void Register_Fabric_Type() {
    common::register_file_type(fabric_file_type(), Program_Folder);
}

Nuevos* main_window() {
    return the_window();
}

common::Tool_Splash_Setup splash_setup() {
    common::Tool_Splash_Setup setup;
    setup.version_separator = QStringLiteral(" R.");
    setup.size = QSize(480, 270);
    setup.picture = common::stitched_splash_picture(setup.size, QStringLiteral("Urdimbra"),
                                                    QColor(38, 84, 140), QColor(196, 140, 40));
    setup.version_line.place = QRect(28, 24, 300, 18);
    setup.version_line.colour = QColor(0, 0, 128);
    setup.text_line.place = QRect(28, 176, 424, 60);
    setup.text_line.colour = QColor(0, 0, 128);
    setup.text_line.font.setPointSizeF(10);
    setup.text_line.font.setBold(true);
    setup.text_line.alignment = Qt::AlignCenter;
    setup.load_main_window = [] {
        auto* window = new Nuevos;
        window->setAttribute(Qt::WA_DeleteOnClose);
        the_window() = window;
    };
    setup.show_main_window = [] {
        Nuevos* window = the_window();
        if (!window) return;
        window->show();
        window->activateWindow();
        // What a test running the program reads back.
        common::test_report(QStringLiteral("main window|%1|%2|%3")
                                .arg(Current_Fabric_Name, Current_Fabric.Nombre)
                                .arg(Current_Fabric.Puntos));
    };
    return setup;
}

bool Main() {
    Program_Folder = common::start_program(
        {common::Program_Fabrics, {QStringLiteral("tejidos")}, fabric_file_type()});
    return common::show_tool_splash(Executable, splash_setup());
}

} // namespace clothsmith
