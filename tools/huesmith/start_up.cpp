/*
 * Fixes the program folder, registers the palette type and shows a splash that loads the palette
 * builder behind it. Main sets Program_Folder before it calls splash_setup, because the builder
 * looks for its cards and palettes there.
 */
#include "start_up.h"

#include "common/program_name.h"
#include "palette/paletero.h"
#include "tools/huesmith/palette_builder.h"

#include <QPointer>
#include <memory>

namespace huesmith {

namespace {

// Where the splash keeps the window it loaded.
std::shared_ptr<const QPointer<Tonalario>>& the_window() {
    // Empty until splash_setup has run. The QPointer inside turns null by itself when the window
    // is destroyed, so main_window never returns a dangling pointer.
    static std::shared_ptr<const QPointer<Tonalario>> window;
    return window;
}

} // namespace

common::File_Type palette_file_type() {
    return {.title = QStringLiteral("Paleta de Corvinda"),
            .extension = QStringLiteral(".pck"),
            .program = Executable,
            .flag_key = QStringLiteral("Reg_PCK"),
            .counter_key = {},
            .every = 10};
}

void Register_Palette_Type() {
    common::register_file_type(palette_file_type(), Program_Folder);
}

Tonalario* main_window() {
    return the_window() ? the_window()->data() : nullptr;
}

common::Tool_Splash_Setup splash_setup() {
    common::Tool_Splash_Setup setup =
        common::stitched_tool_splash(QStringLiteral("Matizero"), QStringLiteral(" R "),
                                     QColor(150, 40, 120), QColor(40, 130, 150));
    the_window() = common::open_main_window<Tonalario>(setup, [](Tonalario& window) {
        window.activateWindow();
        // What a test running the program reads back: the palette it opened.
        QStringList codes;
        for (int slot = palette::First_Colour_Slot; slot <= palette::Last_Colour_Slot; ++slot)
            if (const QString code = window.Paletero->Pal_Codigo(slot); !code.isEmpty())
                codes.push_back(code);
        // With colours 321 and 816 in the palette the line reads "main window|2|321,816"; an empty
        // palette leaves the last part empty.
        common::test_report(QStringLiteral("main window|%1|%2")
                                .arg(window.Paletero->Numero_Colores())
                                .arg(codes.join(u',')));
    });
    return setup;
}

bool Main() {
    Program_Folder = common::start_program(
        {common::Program_Palettes, {QStringLiteral("paletas")}, palette_file_type()});
    return common::show_tool_splash(Executable, splash_setup());
}

} // namespace huesmith
