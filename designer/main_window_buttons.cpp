// The main window's command buttons: the motif commands, the grid-line, colour-harmony,
// lettering, frame and finished-piece preview dialogs, the isolated-stitch clean-up, the palette's
// events and colour commands, and the hand-over of the design to the print and import programs.

#include "designer/main_window.h"

#include "common/barra.h"
#include "designer/colour_card_dialog.h"
#include "designer/colour_harmony_dialog.h"
#include "designer/frame_dialog.h"
#include "designer/grid_line_dialog.h"
#include "designer/lettering_dialog.h"
#include "designer/motif_commands.h"
#include "designer/palette_commands.h"
#include "designer/preview_window.h"
#include "designer/program_state.h"
#include "designer/stray_stitches.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/dialogs.h"
#include "platform/program.h"

#include <QToolButton>

namespace designer {

namespace {

// Texts of the hand-over.
constexpr int Text_Unsaved_1 = 88;
constexpr int Text_Unsaved_2 = 89;
constexpr int Text_Unsaved_Title = 90;
constexpr int Text_Cannot_Start = 449;

const QString Print_Program = QStringLiteral("rudavevi");
const QString Import_Program = QStringLiteral("zaduduzi");

} // namespace

// The path follows Launch_Marker with no separator. After unsaved changes the marker goes alone,
// because the file at design_path does not hold what was on the screen.
QString Print_Command_Line(bool had_unsaved_changes, const QString& design_path) {
    return had_unsaved_changes ? Launch_Marker : Launch_Marker + design_path;
}

void Cvd::connect_commands() {
    // The handlers take no argument, so the checked state that clicked carries is dropped. With
    // the window as context object, a connection ends when the window is destroyed.
    const auto on_click = [this](QToolButton* button, auto handler) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    // The click handlers below copy this lambda, since it is a local that is gone by the time a
    // button is clicked.
    const auto transform = [this](Motif_Transform which) {
        Motif_Transform_Command(which, *Paletero, window_hooks());
    };
    on_click(Command14, [transform] { transform(Motif_Transform::Mirror_X); });
    on_click(Command13, [transform] { transform(Motif_Transform::Mirror_Y); });
    on_click(Command12, [transform] { transform(Motif_Transform::Rotate_Anticlockwise); });
    on_click(Command18, [transform] { transform(Motif_Transform::Rotate_Clockwise); });
    on_click(Command10, [this] { Save_Motif_Command(Idioma, *Paletero, this); });
    on_click(Command11, [this] { Open_Motif_Command(Idioma, *Paletero, window_hooks(), this); });

    on_click(Command3, [this] { Lineas_Conf::Edit(this, *Pantalla); });
    on_click(Command5, [this] { Open_Cromatic(*this); });
    on_click(Command7, [this] { Open_Fuentes(*this); });
    on_click(Command2, [this] { Marcos::Show_Frames(this, *Pantalla, *Paletero, Button_Undo); });
    on_click(Command16, [this] { Visual2::Show_Preview(this, *Pantalla, *Paletero); });
    on_click(Elimina_PS, [this] { Elimina_Puntos_Sueltos(Pantalla->model(), window_hooks()); });
    on_click(Command17, [this] { Command17_Click(); });
    on_click(Command1, [this] { Command1_Click(); });
    on_click(Command9, [this] { Command9_Click(); });

    connect(Paletero, &palette::Paletero::Salto, this, &Cvd::Paletero_Salto);
    connect(Paletero, &palette::Paletero::SubMenu, this, &Cvd::Paletero_SubMenu);
}

// ---- The palette's events and the colour commands.

void Cvd::Paletero_Salto(int Origen, int Destino) {
    // If the pipette was on, this runs Pipeta_Click(false), which selects Pinta[0] and goes back
    // to the pen, for a click and a drag alike.
    Pipeta->setChecked(false);
    if (Origen == Destino) {
        // Both colours must be set before the eraser is cleared: Borrado_Click(false) copies
        // Last_Colour into Current_Colour and selects it in the palette. In the other order the
        // palette would go back to the colour used before the eraser.
        Current_Colour = Last_Colour = Origen;
        Borrado->setChecked(false);
        return;
    }
    // Two different slots mean a drag: the stitches of Origen take the colour Destino.
    // Recolour_Stitches asks first, and a No leaves the design and its undo state alone.
    Recolour_Stitches(Pantalla->model(), Origen, Destino, window_hooks());
}

void Cvd::Paletero_SubMenu(int Opcion) {
    switch (Opcion) {
    case 7:
        Open_AddCol(*this, true);
        return;
    case 8:
        Delete_Palette_Colour();
        return;
    default:
        // With no colour selected there is nothing to highlight: the grid's entry 0 is the
        // fabric's.
        if (Opcion >= 1 && Opcion <= 5 && Paletero->Color_Seleccionado() == 0) return;
        // Options above 5 get here even with no colour selected. Option 10, for one, puts every
        // slot back and so needs no selection.
        Highlight_Colour(Opcion, *Paletero, Pantalla->model(), window_hooks());
        return;
    }
}

void Cvd::Delete_Palette_Colour() {
    // The qualifier is needed: inside the class the bare name finds this member, which takes no
    // arguments, and hides the free function.
    designer::Delete_Palette_Colour(Pantalla->model(), *Paletero, window_hooks());
}

void Cvd::Command17_Click() {
    Remove_Unused_Colours(Pantalla->model(), *Paletero, window_hooks());
}

// ---- The hand-over to the print and import programs.

void Cvd::Command1_Click() {
    hand_over(Print_Program, true);
}

void Cvd::Command9_Click() {
    hand_over(Import_Program, false);
}

// Asks about unsaved changes, starts the other program and closes the designer only once that
// start has succeeded. A No or a failed start leaves the window open with Design_Saved as it was.
void Cvd::hand_over(const QString& program, bool with_design_path) {
    if (!Design_Saved) {
        // Button 2, the No, is the default, so pressing Enter does not give up the changes.
        const platform::Answer answer = platform::message_box(
            Idioma.Lee(Text_Unsaved_1) + QLatin1Char('\n') + Idioma.Lee(Text_Unsaved_2),
            Idioma.Lee(Text_Unsaved_Title), platform::Icon::Question, platform::Buttons::YesNo, 2,
            this);
        if (answer == platform::Answer::No) return;
    }
    // Kept before the flag is overwritten: the command line depends on it, and a failed start
    // restores it.
    const bool was_saved = Design_Saved;
    // The changes are given up: closing asks nothing more.
    Design_Saved = true;
    const QString command_line =
        with_design_path ? Print_Command_Line(!was_saved, Design_Path) : Launch_Marker;
    if (!platform::program::start(program, command_line)) {
        // The designer stays, with the design as it was.
        Design_Saved = was_saved;
        platform::message_box(Idioma.Lee(Text_Cannot_Start) + QLatin1Char('\n') +
                                  platform::program::folder() + program,
                              QString(), platform::Icon::Critical, platform::Buttons::Ok, 1, this);
        return;
    }
    // Comes last, with Design_Saved already true; every earlier return keeps the designer running.
    close();
}

} // namespace designer
