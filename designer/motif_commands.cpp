/*
 * Runs the motif buttons of the main window: transforming the block, saving it and opening one.
 * The block itself lives in the globals Motif_Buffer, Motif_Width and Motif_Height, which the
 * commands share with the motif file routines, and the window is reached only through its hooks.
 * Save and open both go from the file dialog to a test of the name, then to the file, and end with
 * a message on failure. They also share one remembered file name.
 */
#include "designer/motif_commands.h"

#include "common/idioma.h"
#include "designer/motif_io.h"
#include "designer/motif_preview.h"
#include "designer/program_state.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"

namespace designer {

namespace {

// The name the motif file dialogs last held: the save dialog starts with it.
QString last_motif_name;

// Program_Folder is read at each call and must end with a separator, since none is added here.
QString motif_folder() {
    return Program_Folder + QStringLiteral("motivos/");
}

QString motif_filter(const common::Idioma& idioma, int text) {
    return idioma.Lee(text) + QStringLiteral("|*.mmk");
}

void wrong_name(const common::Idioma& idioma, int text, QWidget* parent) {
    platform::message_box(idioma.Lee(text) + QStringLiteral(" (.mmk)"), QString(),
                          platform::Icon::None, platform::Buttons::Ok, 1, parent);
}

using Busy = platform::event_loop::Busy_Scope;

} // namespace

int Transform_Wait_Text(Motif_Transform transform) {
    switch (transform) {
    case Motif_Transform::Mirror_X:
        return motif_text::Mirroring_X;
    case Motif_Transform::Mirror_Y:
        return motif_text::Mirroring_Y;
    case Motif_Transform::Rotate_Clockwise:
        return motif_text::Rotating_Clockwise;
    case Motif_Transform::Rotate_Anticlockwise:
        return motif_text::Rotating_Anticlockwise;
    case Motif_Transform::Half_Turn:
        break;
    }
    return 0;
}

// The panel object lives to the end of the function, so the wait text stays up until the preview
// is drawn.
void Motif_Transform_Command(Motif_Transform transform, const palette::Palette_Control& palette,
                             const Window_Hooks& hooks) {
    const Wait_Panel panel(hooks, Transform_Wait_Text(transform));
    // Set before the transform, because a quarter turn changes Motif_Width. It is the last column,
    // so 0..2 covers three columns.
    hooks.range(0, Motif_Width);
    Transform_Block(transform, Motif_Buffer, Motif_Width, Motif_Height,
                    [&hooks](int column) { hooks.progress(column); });
    Draw_Motif_Preview(palette, hooks);
}

bool Save_Motif_Command(const common::Idioma& idioma, const palette::Palette_Control& palette,
                        QWidget* parent) {
    platform::File_Request request;
    request.title = idioma.Lee(motif_text::Save_Title);
    request.filter = motif_filter(idioma, motif_text::Save_Filter);
    request.filter_index = 1;
    request.initial_folder = motif_folder();
    request.initial_name = last_motif_name;
    request.confirm_overwrite = true;
    const std::optional<QString> chosen = platform::dialogs().save_file(request, parent);
    if (!chosen || chosen->isEmpty()) return false;
    // Remembered before the name is tested, so a refused name is offered again at the next save.
    last_motif_name = *chosen;
    if (!Is_Motif_File_Name(*chosen)) {
        wrong_name(idioma, motif_text::Save_Wrong_Name, parent);
        return false;
    }
    int error = 0;
    {
        // The busy scope ends with the write, before a failure message is shown.
        const Busy busy;
        error = Save_Motif_File(*chosen, palette);
    }
    if (error == 0) return true;
    platform::message_box(idioma.Lee(motif_text::Save_Failed),
                          idioma.Lee(motif_text::Save_Failed_Title), platform::Icon::Critical,
                          platform::Buttons::Ok, 1, parent);
    return false;
}

int Open_Motif_Command(const common::Idioma& idioma, palette::Palette_Control& palette,
                       const Window_Hooks& hooks, QWidget* parent) {
    platform::File_Request request;
    request.title = idioma.Lee(motif_text::Open_Title);
    request.filter = motif_filter(idioma, motif_text::Open_Filter);
    request.filter_index = 1;
    request.initial_folder = motif_folder();
    request.must_exist = true;
    // Cleared before the dialog, so a cancelled open leaves the next save without a starting name.
    last_motif_name.clear();
    const std::optional<QString> chosen = platform::dialogs().open_file(request, parent);
    if (!chosen || chosen->isEmpty()) return 1;
    last_motif_name = *chosen;
    // A refused name or a cancel returns before the buttons and the block are touched.
    if (!Is_Motif_File_Name(*chosen)) {
        wrong_name(idioma, motif_text::Open_Wrong_Name, parent);
        return 1;
    }

    int result = 0;
    {
        const Busy busy;
        result = Load_Motif_File(*chosen, palette);
        if (result == 0) {
            // The load may have added colours to the palette, so the grid gets them before the
            // preview is drawn.
            hooks.sync_palettes();
            hooks.enable_motif_buttons(true);
            Draw_Motif_Preview(palette, hooks);
        }
    }
    if (result != 0) {
        platform::message_box(idioma.Lee(result == Motif_Not_Readable ? motif_text::Not_A_Motif
                                                                      : motif_text::Palette_Full),
                              QString(), platform::Icon::None, platform::Buttons::Ok, 1, parent);
        // After a full palette the buffer is already empty; after an unreadable file it still
        // holds the old block, but the buttons go off as well.
        hooks.enable_motif_buttons(false);
    }
    return result;
}

void Forget_Motif_File_Name() {
    last_motif_name.clear();
}

} // namespace designer
