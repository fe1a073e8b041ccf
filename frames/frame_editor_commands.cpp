// The frame editor's commands: the pieces, open and save, the side copy, the view and the dialogs.

#include "frames/frame_colour_dialog.h"
#include "frames/frame_editor.h"
#include "frames/frame_measures.h"
#include "frames/frame_model.h"
#include "frames/frame_parts.h"
#include "frames/frame_preview.h"
#include "frames/frame_texts.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/dialogs.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

namespace frames {

namespace {

namespace word = formats::frame_word;

// The folder name is appended without a separator, so Program_Folder has to end in a slash.
QString frames_folder() {
    return Program_Folder + QStringLiteral("marcos/");
}

bool ends_with(const QString& name, const char* extension) {
    return name.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
}

} // namespace

void Marcos::Change_Part(int p) {
    Change_Part(p, true);
}

// Stores the old piece, clears the canvas, then shows, centres and measures the new one. With
// `store` false the canvas content is dropped, which is right when the grid already holds it.
void Marcos::Change_Part(int p, bool store) {
    set_busy(true);
    Button_Undo->setEnabled(false);
    Pantalla->set_Activo(false);
    if (p == part::Corner) {
        Command3->hide();
        Check1->show();
    } else {
        Command3->show();
        Check1->setEnabled(false);
        Check1->hide();
    }
    // Must come before current_part_ changes and before the canvas is cleared: the cells on the
    // canvas belong to the old piece, and this is the last moment they can go into Grid at that
    // piece's position.
    if (store) Store_Part(current_part_, Pantalla->model(), Grid, Corner_Width, Corner_Height);
    current_part_ = p;
    if (p == part::Corner) Apply_Symmetry_Rule();

    HS->setEnabled(false);
    VS->setEnabled(false);
    Pantalla->BORRA_Grafico();
    Show_Part(p, Grid, Pantalla->model(), Corner_Width, Corner_Height);
    // The centre is set after Show_Part because the pieces differ in size. The division drops the
    // half: a canvas 25 wide is centred on 12.
    Pantalla->set_CentroX(Pantalla->Ancho() / 2);
    Pantalla->set_CentroY(Pantalla->Alto() / 2);
    set_scroll_bars();
    HS->setEnabled(true);
    VS->setEnabled(true);
    Pantalla->set_Activo(true);
    Pantalla->Refresh();
    // Undo must not reach back into the piece shown before, whose cells are no longer on the
    // canvas.
    Pantalla->Undo_Reset();

    // Runs after the store, so that stitches just drawn on a side count, and before the label,
    // which reads both lengths from Header.
    Measure_Sides();
    TextAidaxy->setText(QStringLiteral("%1 <> %2")
                            .arg(Header[word::Horizontal_Side_Length])
                            .arg(Header[word::Vertical_Side_Length]));
    Parte[static_cast<std::size_t>(p)]->setChecked(true);
    set_busy(false);
}

void Marcos::Zoom_Click(int Index) {
    Pantalla->set_Zoom(Pantalla->Zoom() + (Index == 0 ? -1 : 1));
    Zoom[0]->setEnabled(Pantalla->Zoom() != 2);
    Zoom[1]->setEnabled(Pantalla->Zoom() != 20);
    show_size();
    Pantalla->Refresh();
}

void Marcos::Centrar_Click() {
    HS->setEnabled(false);
    VS->setEnabled(false);
    Pantalla->set_CentroX(Pantalla->Ancho() / 2);
    Pantalla->set_CentroY(Pantalla->Alto() / 2);
    set_scroll_bars();
    Pantalla->Refresh();
    HS->setEnabled(true);
    VS->setEnabled(true);
}

// ---- Open and save

void Marcos::Command1_Click() {
    if (!Frame_Saved) {
        const platform::Answer answer = platform::message_box(
            Idioma.Lee(text::Open_Question), Idioma.Lee(text::Open_Question_Title),
            platform::Icon::Question, platform::Buttons::OkCancel, 2, this);
        if (answer != platform::Answer::Ok) return;
    }
    platform::File_Request request;
    request.title = Idioma.Lee(text::Open_Dialog);
    request.filter = Idioma.Lee(text::Frame_Filter) + QStringLiteral("|*.mrk|") +
                     Idioma.Lee(text::Motif_Filter) + QStringLiteral("|*.mmk");
    request.initial_folder = frames_folder();
    request.must_exist = true;
    const std::optional<QString> chosen = platform::dialogs().open_file(request, this);
    if (!chosen || chosen->isEmpty()) return;
    dialog_file_name_ = *chosen;
    Open_File(*chosen);
}

bool Marcos::Open_File(const QString& path) {
    return open_path(path, false);
}

bool Marcos::Open_Command_Line(const QString& path) {
    return open_path(path, true);
}

// A side on the canvas is stored and the corner shown before anything is read, so after a failed
// read the corner is on show. A corner already shown is not stored: a successful read replaces the
// grid, and a failed one leaves the canvas alone.
bool Marcos::open_path(const QString& path, bool as_frame) {
    set_busy(true);
    if (current_part_ != part::Corner) Change_Part(part::Corner);
    bool read = true;
    if (as_frame || ends_with(path, ".mrk"))
        read = Load_Frame(path, *Paletero, Pantalla->model());
    else if (ends_with(path, ".mmk"))
        read = Import_Motif(path, *Paletero, Pantalla->model());
    else
        Grid.clear();
    if (!read) {
        set_busy(false);
        platform::message_box(Idioma.Lee(text::Open_Failed) + QStringLiteral("\n") + path,
                              Idioma.Lee(text::Open_Failed_Title), platform::Icon::Exclamation,
                              platform::Buttons::Ok, 1, this);
        return false;
    }

    Pantalla->set_Activo(false);
    Pantalla->BORRA_Grafico();
    Pantalla->set_Ancho(Corner_Width);
    Pantalla->set_Alto(Corner_Height);
    Pantalla->set_Activo(true);
    Paletero->Refresh();
    // The palette may have been replaced, so the selection is made anew and the drawing colour
    // taken from it; the old slot number could name another colour or none.
    Paletero->Color_Seleccionado(Paletero->BUSCA_FLASH());
    Paletero->Des_Marcar_Todos();
    Current_Colour = static_cast<std::uint8_t>(Paletero->Color_Seleccionado());

    // Show_Part is called directly, since a storing Change_Part would write the cleared canvas
    // over the corner just read.
    Show_Part(part::Corner, Grid, Pantalla->model(), Corner_Width, Corner_Height);
    Centrar_Click();
    Pantalla->Undo_Reset();
    Button_Undo->setEnabled(false);
    Apply_Symmetry_Rule();
    set_busy(false);
    return true;
}

void Marcos::Command2_Click() {
    // A motif just imported is never offered as the frame's name.
    if (ends_with(dialog_file_name_, ".mmk")) dialog_file_name_.clear();
    platform::File_Request request;
    request.title = Idioma.Lee(text::Save_Dialog);
    request.filter = Idioma.Lee(text::Save_Filter) + QStringLiteral("|*.mrk");
    request.initial_folder = frames_folder();
    request.initial_name = dialog_file_name_;
    request.confirm_overwrite = true;
    const std::optional<QString> chosen = platform::dialogs().save_file(request, this);
    if (!chosen || chosen->isEmpty()) return;
    dialog_file_name_ = *chosen;

    // Save_Frame receives the path and the palette but no canvas, so the piece shown has to be in
    // Grid first. This call stores it and brings the side lengths in Header up to date, even when
    // the corner is already shown.
    Change_Part(part::Corner);
    set_busy(true);
    const int error = Save_Frame(*chosen, *Paletero);
    set_busy(false);
    if (error != 0)
        platform::message_box(Idioma.Lee(text::Save_Failed) + QStringLiteral(" (%1)").arg(error),
                              Idioma.Lee(text::Save_Failed_Title), platform::Icon::Exclamation,
                              platform::Buttons::Ok, 1, this);
}

// ---- The side copy

void Marcos::Command3_Click() {
    // Mirroring swaps x and y, so one side fits the other only if the corner is as wide as it is
    // high. With a 20 x 20 corner, frame cell (22, 2) goes to (2, 22), two cells beyond the corner
    // in both cases.
    if (Corner_Width != Corner_Height) {
        platform::message_box(Idioma.Lee(text::Copy_Not_Square),
                              Idioma.Lee(text::Copy_Not_Square_Title), platform::Icon::Information,
                              platform::Buttons::Ok, 1, this);
        return;
    }
    const platform::Answer answer = platform::message_box(
        Idioma.Lee(text::Copy_Question), Idioma.Lee(text::Copy_Question_Title),
        platform::Icon::Question, platform::Buttons::OkCancel, 2, this);
    if (answer != platform::Answer::Ok) return;
    Button_Undo->setEnabled(false);
    const int side = current_part_;
    if (side != part::Horizontal_Side && side != part::Vertical_Side) return;
    // Shown again, so the grid holds the side as it is on the canvas.
    Change_Part(side);
    Copy_Side_Transposed(side, Grid, Corner_Width, Corner_Height);
}

// ---- The dialogs

void Marcos::Command16_Click() {
    Change_Part(part::Corner);
    set_busy(true);
    {
        Visual preview(*Paletero, this);
        preview.exec();
    }
    set_busy(false);
}

void Marcos::Command4_Click() {
    // The piece shown goes into the grid under the measures it was drawn with, so that new
    // measures re-cut the pieces from the grid without losing or moving a stitch.
    Change_Part(part::Corner);
    set_busy(true);
    {
        Medidas measures(this);
        measures.exec();
    }
    set_busy(false);
    Apply_Symmetry_Rule();
    // The canvas still holds the corner cut with the old measures. If the width grew from 25 to
    // 30, storing now would write a 25-wide canvas as a 30-wide corner, over the stitches that
    // columns 26 to 30 took from the side.
    Change_Part(part::Corner, false);
}

void Marcos::Paletas_Click() {
    set_busy(true);
    {
        // The dialog is given the canvas itself, so the piece stays shown and is not stored; the
        // callback lets it switch the undo button.
        AddCol dialog(
            *Paletero, *Pantalla, [this](bool on) { Button_Undo->setEnabled(on); }, this);
        dialog.exec();
    }
    Pantalla->ADD_Color(0, 255, 255, 255);
    Pantalla->Refresh();
    set_busy(false);
}

} // namespace frames
