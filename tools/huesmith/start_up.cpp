#include "start_up.h"

#include "common/program_name.h"
#include "palette/paletero.h"
#include "tools/huesmith/palette_builder.h"

#include <QPointer>

namespace huesmith {

namespace {

QPointer<Tonalario>& the_window() {
    static QPointer<Tonalario> window;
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
    return the_window();
}

common::Tool_Splash_Setup splash_setup() {
    common::Tool_Splash_Setup setup;
    setup.version_separator = QStringLiteral(" R ");
    setup.size = QSize(480, 270);
    setup.picture = common::stitched_splash_picture(setup.size, QStringLiteral("Matizero"),
                                                    QColor(150, 40, 120), QColor(40, 130, 150));
    setup.version_line.place = QRect(28, 24, 300, 18);
    setup.version_line.colour = QColor(0, 0, 128);
    setup.text_line.place = QRect(28, 176, 424, 60);
    setup.text_line.colour = QColor(0, 0, 128);
    setup.text_line.font.setPointSizeF(10);
    setup.text_line.font.setBold(true);
    setup.text_line.alignment = Qt::AlignCenter;
    setup.load_main_window = [] {
        auto* window = new Tonalario;
        window->setAttribute(Qt::WA_DeleteOnClose);
        the_window() = window;
    };
    setup.show_main_window = [] {
        Tonalario* window = the_window();
        if (!window) return;
        window->show();
        window->activateWindow();
        // What a test running the program reads back: the palette it opened.
        QStringList codes;
        for (int slot = palette::First_Colour_Slot; slot <= palette::Last_Colour_Slot; ++slot)
            if (const QString code = window->Paletero->Pal_Codigo(slot); !code.isEmpty())
                codes.push_back(code);
        common::test_report(QStringLiteral("main window|%1|%2")
                                .arg(window->Paletero->Numero_Colores())
                                .arg(codes.join(u',')));
    };
    return setup;
}

bool Main() {
    Program_Folder = common::start_program(
        {common::Program_Palettes, {QStringLiteral("paletas")}, palette_file_type()});
    return common::show_tool_splash(Executable, splash_setup());
}

} // namespace huesmith
