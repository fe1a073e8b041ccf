/*
 * Runs the dialog that builds a frame's palette from colour cards and palette files. The base
 * dialog supplies the card list, the swatch page and `files`, which carries out the load, merge,
 * save and clear commands; the handlers here then bring the rest into line with the outcome. That
 * means the palette in Paletero, the canvas in Pantalla, the stitches in Grid, and the values
 * Current_Colour and Frame_Saved. Changes take effect at once, so a handler that alters the
 * palette must also update the canvas before it returns.
 */
#include "frames/frame_colour_dialog.h"

#include "card_library/card_store.h"
#include "common/barra.h"
#include "common/card_swatch_page.h"
#include "common/window_texts.h"
#include "frames/frame_art.h"
#include "frames/frame_model.h"
#include "frames/frame_texts.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"

#include <QListWidget>
#include <QToolButton>

namespace frames {

namespace {

using Busy = platform::event_loop::Busy_Scope;

// The file pattern that goes with a label; text::Palette_Filter, used beside it below, is the
// label's text and a different thing.
const QString Palette_Filter = QStringLiteral(" *.pck|*.pck");

common::Palette_File_Setup file_setup() {
    common::Palette_File_Setup setup;
    setup.load_question = {text::Load_Question, 0, text::Load_Question_Title, false};
    setup.clear_question = {text::Clear_Question, 0, text::Clear_Question_Title, false};
    setup.load_dialog = {text::Load_Dialog, text::Load_Filter, Palette_Filter};
    setup.merge_dialog = {text::Merge_Dialog, text::Palette_Filter, Palette_Filter};
    setup.save_dialog = {text::Save_Palette_Dialog, text::Palette_Filter, Palette_Filter};
    setup.load_failed = {text::Palette_File_Failed, text::Palette_File_Failed_Title, true,
                         platform::Icon::None};
    // A copy, so load_failed has to be filled in first; a failed save shows the same message as a
    // failed load.
    setup.save_failed = setup.load_failed;
    setup.merge_report = {text::Merge_Present, text::Merge_Present_Title, false,
                          platform::Icon::Information};
    setup.colour_present = {text::Colour_Present, text::Colour_Present_Title, false,
                            platform::Icon::None};
    setup.palette_full = {text::Palette_Full, text::Palette_Full_Title, false,
                          platform::Icon::None};
    return setup;
}

QToolButton* picture_button(QWidget* parent, art::Picture picture, const QRect& place) {
    auto* button = new QToolButton(parent);
    button->setGeometry(place);
    // The icon leaves 4 pixels free on each side: a 36 x 36 button gets a 28 x 28 picture. The
    // size is set before the picture is made, because the picture is drawn to the button's icon
    // size.
    button->setIconSize(place.size() - QSize(8, 8));
    button->setIcon(art::picture(picture, button->iconSize()));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

AddCol::AddCol(palette::Paletero& paletero, grid::Pantalla& pantalla,
               std::function<void(bool)> enable_undo, QWidget* parent)
    : Card_Palette_Dialog(paletero, file_setup(), parent), Paletero(paletero), Pantalla(pantalla),
      enable_undo_(std::move(enable_undo)) {
    // build() has to come first: the calls after it use the buttons and the bar that it creates.
    build();
    Load_Texts();
    List_Colour_Cards();
    Page->Show_Card_Page(Page->page_start());
    Update_Palette_Buttons();
    reset_bar();
}

void AddCol::build() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(560, 282);
    connect(List1, &QListWidget::itemDoubleClicked, this, &AddCol::choose_card);
    connect(Page, &common::Card_Swatch_Page::Colour_Double_Clicked, this, &AddCol::Add_Card_Colour);

    Guarda_Paleta = picture_button(this, art::Picture::Palette_Save, QRect(8, 210, 36, 36));
    Addpaleta = picture_button(this, art::Picture::Palette_Load, QRect(48, 210, 36, 36));
    Command1 = picture_button(this, art::Picture::Palette_Merge, QRect(88, 210, 36, 36));
    Boton_Menos = picture_button(this, art::Picture::Colour_Remove, QRect(128, 210, 36, 36));
    Command2 = picture_button(this, art::Picture::Palette_Clear, QRect(168, 210, 36, 36));
    // Both commands need a colour to work on, so they start disabled until
    // Update_Palette_Buttons() has looked at the palette.
    Guarda_Paleta->setEnabled(false);
    Boton_Menos->setEnabled(false);
    connect(Guarda_Paleta, &QAbstractButton::clicked, this, &AddCol::Guarda_Paleta_Click);
    connect(Addpaleta, &QAbstractButton::clicked, this, &AddCol::Addpaleta_Click);
    connect(Command1, &QAbstractButton::clicked, this, &AddCol::Command1_Click);
    connect(Boton_Menos, &QAbstractButton::clicked, this, &AddCol::Boton_Menos_Click);
    connect(Command2, &QAbstractButton::clicked, this, &AddCol::Command2_Click);

    Aceptar->setIcon(art::picture(art::Picture::Accept, Aceptar->iconSize()));
    // The handlers have already applied their changes, so there is nothing left to commit here.
    connect(Aceptar, &QAbstractButton::clicked, this, &QDialog::accept);

    Barra = new common::Barra(this);
    Barra->setGeometry(8, 252, 544, 22);
}

void AddCol::Load_Texts() {
    common::load_texts(Idioma, {
                                   common::caption(this, text::Cards_Caption),
                                   common::tooltip(List1, text::Tip_Cards),
                                   common::tooltip(Guarda_Paleta, text::Tip_Save_Palette),
                                   common::tooltip(Addpaleta, text::Tip_Load_Palette),
                                   common::tooltip(Command1, text::Tip_Merge_Palette),
                                   common::tooltip(Boton_Menos, text::Tip_Remove_Colour),
                                   common::tooltip(Command2, text::Tip_Clear_Palette),
                                   common::tooltip(Label2, text::Tip_Code),
                                   common::tooltip(Label1, text::Tip_Name),
                               });
}

void AddCol::reset_bar() {
    Barra->Modelo(4);
    Barra->Max(10);
    Barra->Min(0);
    Barra->Value(0);
    Barra->Caption(QString());
}

void AddCol::List_Colour_Cards() {
    // Emptied first, so that listing again does not double the entries.
    List1->clear();
    // The names as the files carry them, in the list's sorted order.
    for (const QString& base : cards::Sorted_Card_Names())
        if (!base.isEmpty()) List1->addItem(base);
}

void AddCol::choose_card(QListWidgetItem* item) {
    // The entry's text is itself the card name that is loaded, so the list must show names
    // unaltered.
    if (item) Load_Card(item->text());
}

void AddCol::Add_Card_Colour() {
    // The result is the palette slot that took the colour, or 0 when there is nothing to pass on;
    // then the frame keeps its saved state.
    const int result = Add_Selected_Colour();
    if (result == 0) return;
    const cards::Card_Record& colour = Page->Selected_Colour();
    // The canvas is given its colours separately, under the same slot number, so that stitches of
    // this slot show the new colour.
    Pantalla.ADD_Color(result, colour.R, colour.G, colour.B);
    Update_Palette_Buttons();
    Paletero.Color_Seleccionado(result);
    Paletero.Refresh();
    Current_Colour = static_cast<std::uint8_t>(Paletero.Color_Seleccionado());
    Frame_Saved = false;
}

void AddCol::Update_Palette_Buttons() {
    Paletero.Refresh();
    const bool any = Paletero.Numero_Colores() != 0;
    // One colour is enough to enable removal, although Boton_Menos_Click() refuses to remove the
    // last one and says so.
    Boton_Menos->setEnabled(any);
    Guarda_Paleta->setEnabled(any);
}

void AddCol::empty_frame() {
    Grid.clear();
    // The size is read before the canvas is erased and set again afterwards, so the emptied frame
    // keeps its width and height. Current_Colour and Frame_Saved are left to the callers.
    const int w = Pantalla.Ancho();
    const int h = Pantalla.Alto();
    Paletero.Borra_todos();
    Paletero.Des_Marcar_Todos();
    Pantalla.BORRA_Grafico();
    Pantalla.set_Ancho(w);
    Pantalla.set_Alto(h);
    Pantalla.BORRA_Paletas();
    Pantalla.Undo_Reset();
    Pantalla.Refresh();
    if (enable_undo_) enable_undo_(false);
}

void AddCol::colours_to_canvas(int caption) {
    Barra->Caption(Idioma.Lee(caption));
    Barra->Max(formats::Frame_Highest_Slot);
    // Every slot is sent, not just those in use, so the canvas keeps no colour that the palette
    // has since lost. Slots count from 1, as 0 in a cell means no stitch.
    for (int t = 1; t <= formats::Frame_Highest_Slot; ++t) {
        Barra->Value(t);
        Pantalla.ADD_Color(t, static_cast<std::uint8_t>(Paletero.Pal_Rojo(t)),
                           static_cast<std::uint8_t>(Paletero.Pal_Verde(t)),
                           static_cast<std::uint8_t>(Paletero.Pal_Azul(t)));
    }
    Barra->Value(0);
    Barra->Caption(QString());
}

void AddCol::Addpaleta_Click() {
    // The frame is emptied through the callback, at the moment Load() chooses, so a declined
    // command leaves it as it was.
    const common::Palette_Command result = files->Load(!Frame_Saved, [this] { empty_frame(); });
    if (result == common::Palette_Command::Declined) return;
    if (result == common::Palette_Command::Cancelled) {
        Update_Palette_Buttons();
        return;
    }
    // Loaded, or failed after the frame was emptied (its message has been shown): the canvas takes
    // what the palette now holds either way.
    const Busy busy;
    Paletero.Color_Seleccionado(Paletero.BUSCA_FLASH());
    // Read back from the palette, so that the current colour is the slot it really has selected.
    Current_Colour = static_cast<std::uint8_t>(Paletero.Color_Seleccionado());
    Paletero.Refresh();
    colours_to_canvas(text::Load_Progress);
    Update_Palette_Buttons();
    // Nothing drawn is waiting to be saved now, so the next load or clear is told so.
    Frame_Saved = true;
}

void AddCol::Command1_Click() {
    // Merging leaves the stitches alone; just the colours are sent to the canvas, and the frame
    // then counts as changed.
    if (files->Merge(false) != common::Palette_Command::Done) return;
    const Busy busy;
    colours_to_canvas(text::Merge_Progress);
    // The buttons follow the palette, which may have had no colour before.
    Update_Palette_Buttons();
    Frame_Saved = false;
}

void AddCol::Boton_Menos_Click() {
    // The test also covers an empty palette. The last colour can go only by clearing or loading a
    // palette.
    if (Paletero.Numero_Colores() <= 1) {
        platform::message_box(Idioma.Lee(text::Last_Colour), Idioma.Lee(text::Last_Colour_Title),
                              platform::Icon::Information, platform::Buttons::Ok, 1, this);
        return;
    }
    const int s = Paletero.Color_Seleccionado();
    // Without a selected colour there is nothing to remove.
    if (s < 1 || s > formats::Frame_Highest_Slot) return;
    // Built while the slot still holds its colour. Mark A, code 12 and name Red read as
    // "A:12/Red." after the question, with the second sentence on a new line.
    const QString question = Idioma.Lee(text::Remove_Question) + u' ' + Paletero.Pal_Marca(s) +
                             u':' + Paletero.Pal_Codigo(s) + u'/' + Paletero.Pal_Nombre(s) + u'.' +
                             QStringLiteral("\r\n") + Idioma.Lee(text::Remove_Question_Second);
    const platform::Answer answer =
        platform::message_box(question, Idioma.Lee(text::Remove_Question_Title),
                              platform::Icon::Question, platform::Buttons::YesNo, 2, this);
    if (answer != platform::Answer::Yes) return;

    const Busy busy;
    // Other colours keep their slot numbers, so no stitch needs renumbering; it is enough to empty
    // the cells that hold this slot.
    Paletero.Borra_color(s);
    Barra->Caption(Idioma.Lee(text::Remove_Progress));
    Barra->Max(formats::Frame_Side);
    const auto slot = static_cast<std::uint8_t>(s);
    for (int x = 1; x <= formats::Frame_Side; ++x) {
        for (int y = 1; y <= formats::Frame_Side; ++y) {
            for (int k = 1; k <= formats::Frame_Kinds; ++k) {
                // Grid and canvas are tested apart, since each holds its own stitches and a cell
                // may differ between them.
                if (Grid.at(k, x, y) == slot) Grid.set(k, x, y, 0);
                if (Pantalla.Lee_Punto(k, x, y) == slot) Pantalla.ADD_Punto_FAST(k, x, y, 0);
            }
        }
        Barra->Value(x);
    }
    if (enable_undo_) enable_undo_(false);
    // Earlier steps could bring back stitches of the removed slot, so they are dropped and undo is
    // switched off.
    Pantalla.Undo_Reset();
    Pantalla.Refresh();
    Barra->Caption(QString());
    Barra->Value(0);
    Paletero.Des_Marcar_Todos();
    // The selected colour has just been removed, so another slot must be selected before
    // Current_Colour is read again.
    Paletero.Color_Seleccionado(Paletero.BUSCA_FLASH());
    Current_Colour = static_cast<std::uint8_t>(Paletero.Color_Seleccionado());
    Paletero.Refresh();
    Frame_Saved = false;
}

void AddCol::Command2_Click() {
    if (files->Clear(!Frame_Saved) != common::Palette_Command::Done) return;
    const Busy busy;
    // Unlike Load(), Clear() takes no callback, so the frame is emptied here, once the command is
    // done.
    empty_frame();
    Frame_Saved = true;
    // No slot is left to draw with, and 0 stands for none.
    Current_Colour = 0;
    Update_Palette_Buttons();
}

void AddCol::Guarda_Paleta_Click() {
    // This saves the palette and not the frame, so Frame_Saved stays as it is.
    files->Save();
}

} // namespace frames
