/*
 * Puts framesmith's start together from the common start and splash routines. Main first obtains
 * Program_Folder, then builds the splash set-up and shows it; the editor is opened through that
 * set-up, so the folder is already fixed when it loads.
 */
#include "frames/start_up.h"

#include "common/program_name.h"
#include "frames/frame_art.h"
#include "frames/frame_editor.h"
#include "frames/frame_model.h"

namespace frames {

namespace {

// The executable, also the name of its running-instance lock.
const QString Executable = QStringLiteral("framesmith");

constexpr QSize Splash_Size(480, 270);

// The size is in points while the splash rectangles are in pixels, so a larger font may need a
// larger rectangle.
QFont bold_font(double points) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

QStringList frames_data_folders() {
    return {QStringLiteral("entorno"), QStringLiteral("marcos")};
}

common::File_Type frame_file_type() {
    return {.title = QStringLiteral("Marco de Corvinda"),
            .extension = QStringLiteral(".mrk"),
            .program = Executable,
            .flag_key = QStringLiteral("Reg_MRK"),
            .counter_key = {},
            .every = 10};
}

// Takes Program_Folder as it stands, so that must be set before the call.
void Register_Frame_Type() {
    common::register_file_type(frame_file_type(), Program_Folder);
}

common::Tool_Splash_Setup splash_setup(std::function<void(Marcos&)> shown) {
    common::Tool_Splash_Setup setup;
    setup.version_separator = QStringLiteral(" R ");
    setup.size = Splash_Size;
    setup.picture = art::splash_picture(Splash_Size);
    setup.version_line = {.place = QRect(24, 22, 420, 20),
                          .colour = QColor(0, 0, 192),
                          .font = bold_font(9),
                          .alignment = Qt::AlignLeft | Qt::AlignVCenter};
    // The width is 480 - 48 = 432, which leaves 24 pixels on both sides.
    setup.text_line = {.place = QRect(24, 180, Splash_Size.width() - 48, 60),
                       .colour = QColor(128, 0, 0),
                       .font = bold_font(10),
                       .alignment = Qt::AlignCenter};
    // The editor lives from the splash's load until it is closed, when it deletes itself.
    common::open_main_window<Marcos>(setup, std::move(shown));
    return setup;
}

bool Main(std::function<void(Marcos&)> shown) {
    Program_Folder =
        common::start_program({common::Program_Frames, frames_data_folders(), frame_file_type()});
    // The common start and the set-up have both run before this call can refuse a second instance.
    return common::show_tool_splash(Executable, splash_setup(std::move(shown)));
}

} // namespace frames
