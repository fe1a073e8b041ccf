/*
 * Runs the dialog that takes colours from the colour cards into the design's palette, or in
 * replace mode puts a card colour in place of the selected one, and that loads, merges, clears and
 * saves palette files. Choosing a card in the list loads it into the swatch page, and a double
 * click on a swatch adds or replaces. The grid draws from its own colour table, so palette changes
 * reach it through the Sincroniza_Paletas hook, at the latest when Open_AddCol ends. A replacement
 * is provisional: done() writes the old colour back unless the dialog was accepted.
 */
#include "colour_card_dialog.h"

#include "card_library/card_store.h"
#include "common/card_swatch_page.h"
#include "common/window_setup.h"
#include "common/window_texts.h"
#include "designer/main_window.h"
#include "designer/nearest_colour.h"
#include "designer/program_state.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "palette/palette_control.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace designer {

namespace {

// Language texts of the designer used here.
enum Text {
    // These numbers select entries of the language texts, so a change here needs the same change
    // there.
    Text_Colour_Present = 200,
    Text_Colour_Present_Title = 201,
    Text_Palette_Full = 202,
    Text_Palette_Full_Title = 203,
    Text_Load_Question = 204,
    Text_Load_Question_Title = 205,
    Text_Load_Dialog = 206,
    Text_Load_Filter = 207,
    Text_Load_Failed = 208,
    Text_Load_Failed_Title = 209,
    Text_Merge_Dialog = 210,
    Text_Merge_Present = 211,
    Text_Merge_Present_Title = 212,
    Text_Clear_Question = 213,
    Text_Clear_Question_Title = 214,
    Text_Save_Dialog = 215,
    Text_Save_Failed = 216,
    Text_Save_Failed_Title = 217,
    Text_Caption = 218,
    Tip_Cards = 219,
    Tip_Save = 220,
    Tip_Load = 221,
    Tip_Merge = 222,
    Tip_Clear = 223,
    Tip_Code = 224,
    Tip_Name = 225,
};

// Section and key are shared by List_Colour_Cards, which reads the last card, and choose_card,
// which stores it; they must stay the same for both.
const QString Setting_Section = QStringLiteral("Configuracion");
const QString Setting_Card = QStringLiteral("Carta");
const QString Palette_Filter = QStringLiteral("Paletas. *.pck|*.pck");

using Busy = platform::event_loop::Busy_Scope;

// A free function because its result is an argument of the base class constructor, which runs
// before any member of AddCol is set up.
common::Palette_File_Setup file_setup() {
    common::Palette_File_Setup setup;
    setup.load_question = {Text_Load_Question, 0, Text_Load_Question_Title, false};
    setup.clear_question = {Text_Clear_Question, 0, Text_Clear_Question_Title, false};
    setup.load_dialog = {Text_Load_Dialog, Text_Load_Filter, QStringLiteral("|*.pck")};
    setup.merge_dialog = {Text_Merge_Dialog, 0, Palette_Filter};
    setup.save_dialog = {Text_Save_Dialog, 0, Palette_Filter};
    setup.load_failed = {Text_Load_Failed, Text_Load_Failed_Title, true, platform::Icon::None};
    setup.save_failed = {Text_Save_Failed, Text_Save_Failed_Title, true, platform::Icon::None};
    setup.merge_report = {Text_Merge_Present, Text_Merge_Present_Title, false,
                          platform::Icon::Information};
    setup.colour_present = {Text_Colour_Present, Text_Colour_Present_Title, false,
                            platform::Icon::None};
    setup.palette_full = {Text_Palette_Full, Text_Palette_Full_Title, false, platform::Icon::None};
    return setup;
}

// The merge picture: the open-file picture with a plus in its corner.
QIcon merge_icon(const QStyle* style) {
    QPixmap picture = style->standardIcon(QStyle::SP_DialogOpenButton).pixmap(24, 24);
    if (picture.isNull()) picture = QPixmap(24, 24);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 0), 3));
    // The two strokes cross at (18, 18), in the lower right quarter of the 24 by 24 picture.
    painter.drawLine(18, 12, 18, 23);
    painter.drawLine(13, 18, 23, 18);
    return QIcon(picture);
}

} // namespace

AddCol::AddCol(bool replace_mode, palette::Palette_Control& paletero, grid::Pantalla& pantalla,
               AddCol_Hooks hooks, QWidget* parent)
    : Card_Palette_Dialog(paletero, file_setup(), parent), replace_mode_(replace_mode),
      Paletero(paletero), Pantalla(pantalla), hooks_(std::move(hooks)) {
    // The order matters: build() makes the buttons that Load_Texts gives tooltips to and
    // Update_Palette_Buttons switches. List_Colour_Cards may already load the stored card, so the
    // page is shown after it.
    build();
    Load_Texts();
    List_Colour_Cards();
    Page->Show_Card_Page(Page->page_start());
    Update_Palette_Buttons();

    // Replace mode's undo: the slot selected now and the colour it holds.
    saved_slot_ = Paletero.Color_Seleccionado();
    // A selection outside the colour slots is recorded as 0. Replace_Selected_Colour then does
    // nothing, so replaced_ is not set there and the table is not indexed with a bad slot on
    // closing.
    if (saved_slot_ >= palette::First_Colour_Slot && saved_slot_ <= palette::Last_Colour_Slot)
        saved_entry_ = Paletero.table().at(saved_slot_);
    else
        saved_slot_ = 0;
}

void AddCol::build() {
    common::make_tool_window(*this, QSize(560, 254));
    connect(List1, &QListWidget::itemDoubleClicked, this, &AddCol::choose_card);
    connect(Page, &common::Card_Swatch_Page::Colour_Double_Clicked, this, [this] {
        if (replace_mode_)
            Replace_Selected_Colour();
        else
            Add_Card_Colour();
    });

    // The palette file row: square picture buttons.
    const QStyle* look = style();
    const QSize icon(24, 24);
    Guarda_Paleta = common::picture_button(this, look->standardIcon(QStyle::SP_DialogSaveButton),
                                           icon, QRect(8, 210, 36, 36));
    Addpaleta = common::picture_button(this, look->standardIcon(QStyle::SP_DialogOpenButton), icon,
                                       QRect(48, 210, 36, 36));
    Command1 = common::picture_button(this, merge_icon(look), icon, QRect(88, 210, 36, 36));
    Command2 = common::picture_button(this, look->standardIcon(QStyle::SP_TrashIcon), icon,
                                      QRect(128, 210, 36, 36));
    // Off until Update_Palette_Buttons, at the end of the constructor, finds a colour to save.
    Guarda_Paleta->setEnabled(false);
    connect(Guarda_Paleta, &QAbstractButton::clicked, this, &AddCol::save_palette);
    connect(Addpaleta, &QAbstractButton::clicked, this, &AddCol::load_palette);
    connect(Command1, &QAbstractButton::clicked, this, &AddCol::merge_palette);
    connect(Command2, &QAbstractButton::clicked, this, &AddCol::clear_palette);

    Aceptar->setIcon(look->standardIcon(QStyle::SP_DialogOkButton));
    // The flag is cleared first because accept() leads straight into done(), which reads it.
    // Closing in another way leaves it as it was, and a replacement is then taken back.
    connect(Aceptar, &QAbstractButton::clicked, this, [this] {
        restore_on_close_ = false;
        accept();
    });
}

void AddCol::Load_Texts() {
    common::load_texts(Idioma, {
                                   common::caption(this, Text_Caption),
                                   common::tooltip(List1, Tip_Cards),
                                   common::tooltip(Guarda_Paleta, Tip_Save),
                                   common::tooltip(Addpaleta, Tip_Load),
                                   common::tooltip(Command1, Tip_Merge),
                                   common::tooltip(Command2, Tip_Clear),
                                   common::tooltip(Label2, Tip_Code),
                                   common::tooltip(Label1, Tip_Name),
                               });
}

int AddCol::NEAREST_COLOR(int Color_R, int Color_G, int Color_B) const {
    // The member hides the free function of the same name, so the call has to name the namespace.
    return designer::NEAREST_COLOR(Card_Table(), Color_R, Color_G, Color_B);
}

void AddCol::List_Colour_Cards() {
    // Trimmed and upper-cased just like the list lines below, so the comparison does not depend on
    // how the name was stored.
    const QString stored =
        platform::trim_blanks(
            platform::settings::get(platform::settings::Application, Setting_Section, Setting_Card))
            .toUpper();
    List1->clear();
    QListWidgetItem* match = nullptr;
    for (const QString& base : cards::Card_Names()) {
        if (base.isEmpty()) continue;
        const QString line = platform::trim_blanks(base).toUpper();
        auto* item = new QListWidgetItem(line, List1);
        // With nothing stored no line matches.
        if (!stored.isEmpty() && line == stored) match = item;
    }
    // Making the item current does not raise the double-click signal, so the card has to be chosen
    // by a direct call. This stores the same name again, which does no harm.
    if (match) {
        List1->setCurrentItem(match);
        choose_card(match);
    }
}

void AddCol::choose_card(QListWidgetItem* item) {
    if (!item) return;
    // Stored at the moment of choosing, so the card is selected again the next time the dialog
    // opens, even if this one is cancelled.
    platform::settings::save(platform::settings::Application, Setting_Section, Setting_Card,
                             item->text());
    // The list shows names upper-cased; the file is found whatever the case of its name.
    Load_Card(item->text());

    const int slot = Paletero.Color_Seleccionado();
    // In replace mode the card entry closest to the selected palette colour is offered. The slot's
    // present colour is used, so after a replacement the next card is searched for the new colour
    // and not for the one saved on opening. An answer of 0 means no entry to select.
    if (replace_mode_ && slot != 0) {
        const int n = NEAREST_COLOR(Paletero.Pal_Rojo(slot), Paletero.Pal_Verde(slot),
                                    Paletero.Pal_Azul(slot));
        if (n != 0) {
            Page->Select_Entry(n);
            Label4->setText(Label4->text() +
                            QStringLiteral(" [%1]").arg(Card_Table().entry(n).Codigo));
            // The text has just grown by the code in brackets; at its old size the label could cut
            // it off.
            Label4->adjustSize();
        }
    }
}

void AddCol::Add_Card_Colour() {
    const int result = Add_Selected_Colour();
    // 0 means no slot was filled, so selection and saved flag stay as they are; otherwise the
    // result is the slot of the colour and becomes the selection. The grid is not told here:
    // Open_AddCol hands the palette over once the dialog has closed.
    if (result == 0) return;
    Update_Palette_Buttons();
    Paletero.Color_Seleccionado(result);
    Paletero.Refresh();
    Design_Saved = false;
}

void AddCol::Replace_Selected_Colour() {
    // Without a selected palette colour there is nothing to replace.
    if (saved_slot_ == 0) return;
    const cards::Card_Record& colour = Page->Selected_Colour();
    // Cut to the width of the palette's Marca field, which takes the card's name as the maker.
    const QString maker = Current_Card().left(formats::Palette_Marca_Width);
    const int result = Paletero.Modifica_Color(saved_slot_, colour.R, colour.G, colour.B,
                                               colour.Codigo, colour.Nombre, maker);
    // Another slot as the answer means the colour is already there. With slot 4 selected and the
    // colour in slot 9 the result is 9, slot 4 keeps its colour and the user is told.
    if (result != saved_slot_ && result != 0) {
        platform::message_box(Idioma.Lee(Text_Colour_Present),
                              Idioma.Lee(Text_Colour_Present_Title), platform::Icon::None,
                              platform::Buttons::Ok, 1, this);
        return;
    }
    const Busy busy;
    // Goes before the redraw, which would otherwise paint the stitches in the old colour.
    sync_palettes();
    Pantalla.Refresh();
    if (hooks_.Enable_Undo) hooks_.Enable_Undo(false);
    // Tells done() that there is something to put back; closing without a replacement then leaves
    // the slot and the Undo button alone.
    replaced_ = true;
    Design_Saved = false;
}

void AddCol::Update_Palette_Buttons() {
    Paletero.Refresh();
    Guarda_Paleta->setEnabled(Paletero.Numero_Colores() != 0);
    // Comes after the line above so that it overrides it. Loading, merging or clearing could
    // change what saved_slot_ refers to, and the colour written back on closing would then land in
    // a different palette.
    if (replace_mode_) {
        for (QAbstractButton* button : {Guarda_Paleta, Addpaleta, Command2, Command1})
            button->setEnabled(false);
    }
}

void AddCol::sync_palettes() const {
    if (hooks_.Sincroniza_Paletas) hooks_.Sincroniza_Paletas();
}

void AddCol::empty_design() {
    // The grid keeps its size with every cell empty and every colour black. What the undo journal
    // holds belongs to the emptied design, so it goes too: an undo must not bring back pieces of
    // it in the new palette's colours.
    Pantalla.set_Activo(false);
    Pantalla.BORRA_Paletas();
    Pantalla.BORRA_Grafico();
    Pantalla.set_Ancho(Pantalla.Ancho());
    Pantalla.set_Alto(Pantalla.Alto());
    // Follows the wipe, so that nothing the wipe might add to the journal is left either.
    Pantalla.Undo_Reset();
    if (hooks_.Enable_Undo) hooks_.Enable_Undo(false);
    Pantalla.set_Activo(true);
}

void AddCol::load_palette() {
    // Only a completed load goes on past the switch; the other results return with the design and
    // its saved flag untouched.
    switch (files->Load(!Design_Saved)) {
    case common::Palette_Command::Declined:
        return;
    case common::Palette_Command::Cancelled:
    case common::Palette_Command::Failed:
        // A failed load has left the palette as it was, so the design stays too.
        Update_Palette_Buttons();
        return;
    case common::Palette_Command::Done:
        break;
    }
    Design_Saved = false;
    // Stitches hold palette slots and not colours, so under the new palette the old design would
    // appear in unrelated colours. It is emptied before the new colours are handed to the grid.
    empty_design();
    sync_palettes();
    // The slot selected before may mean nothing in the new palette, so a fresh one is looked up.
    // Current_Colour and Last_Colour take the same slot, or drawing would go on with the old one.
    Paletero.Color_Seleccionado(Paletero.BUSCA_FLASH());
    Current_Colour = Last_Colour = Paletero.Color_Seleccionado();
    Pantalla.Refresh();
    if (hooks_.Enable_Motif_Buttons) hooks_.Enable_Motif_Buttons(false);
    Update_Palette_Buttons();
}

void AddCol::merge_palette() {
    // Unlike a load, a merge keeps the design, so the grid is neither emptied nor redrawn here.
    const common::Palette_Command result = files->Merge(false);
    if (result == common::Palette_Command::Done) Design_Saved = false;
    // The save button follows the palette, which may have had no colour before.
    if (result == common::Palette_Command::Done) Update_Palette_Buttons();
    // A selection the user already has is kept; only when there is none, as with a palette that
    // was empty before, is one looked up.
    if (Paletero.Color_Seleccionado() == 0) Paletero.Color_Seleccionado(Paletero.BUSCA_FLASH());
}

void AddCol::clear_palette() {
    if (files->Clear(!Design_Saved) != common::Palette_Command::Done) return;
    // Starts after files->Clear has returned, so the busy state does not cover its question.
    const Busy busy;
    Pantalla.BORRA_Paletas();
    Pantalla.BORRA_Grafico();
    Pantalla.Undo_Reset();
    if (hooks_.Enable_Undo) hooks_.Enable_Undo(false);
    Paletero.Color_Seleccionado(Paletero.BUSCA_FLASH());
    Current_Colour = Last_Colour = Paletero.Color_Seleccionado();
    sync_palettes();
    if (hooks_.Manda_Transparente) hooks_.Manda_Transparente();
    Pantalla.Refresh();
    // With design and palette both emptied there is nothing left to lose, so the next load or
    // clear is told that no changes are pending. A load sets the flag the other way, since it
    // brings in new colours.
    Design_Saved = true;
    Update_Palette_Buttons();
}

void AddCol::save_palette() {
    files->Save();
}

void AddCol::restore_saved_entry() {
    // Written back directly: Modifica_Color would refuse if another slot had meanwhile come to
    // hold the same colour, and the user's colour would be lost.
    formats::Palette_Record& slot = Paletero.table().at(saved_slot_);
    // Copied field by field, so any other field of the record keeps its present value. The entry
    // dates from the opening of the dialog, so after several replacements in a row the first
    // colour returns and not the one before last.
    slot.R = saved_entry_.R;
    slot.G = saved_entry_.G;
    slot.B = saved_entry_.B;
    slot.Color = saved_entry_.Color;
    slot.Codigo = saved_entry_.Codigo;
    slot.Nombre = saved_entry_.Nombre;
    slot.Marca = saved_entry_.Marca;
    sync_palettes();
    if (hooks_.Enable_Undo) hooks_.Enable_Undo(true);
}

void AddCol::done(int result) {
    // Guards against a second call, so the key preview is stopped and the colour restored once at
    // most.
    if (!closed_) {
        closed_ = true;
        stop_key_preview();
        // All three must hold: replace mode, not accepted, and at least one replacement made.
        if (replace_mode_ && restore_on_close_ && replaced_) restore_saved_entry();
    }
    QDialog::done(result);
}

void Open_AddCol(bool replace_mode, palette::Palette_Control& paletero, grid::Pantalla& pantalla,
                 const AddCol_Hooks& hooks, QWidget* parent) {
    {
        // The busy state is confined to this block, so it has ended before the dialog starts to
        // take input.
        const Busy busy;
        Replace_Mode = replace_mode;
        // Brings the grid's colour table level with the palette before a replacement is tried out
        // on the grid.
        if (replace_mode && hooks.Sincroniza_Paletas) hooks.Sincroniza_Paletas();
        if (hooks.Untick_Pipeta) hooks.Untick_Pipeta();
    }
    {
        // The inner block destroys the dialog before the closing steps run; by then done() has
        // already put back a replacement that was not accepted.
        AddCol dialog(replace_mode, paletero, pantalla, hooks, parent);
        dialog.exec();
    }
    const Busy busy;
    // Colours added with Add_Card_Colour reach the grid here, and the current colour then follows
    // the selection left in the palette.
    if (hooks.Sincroniza_Paletas) hooks.Sincroniza_Paletas();
    if (hooks.Manda_Transparente) hooks.Manda_Transparente();
    Current_Colour = Last_Colour = paletero.Color_Seleccionado();
}

void Open_AddCol(Cvd& window, bool replace_mode) {
    // The lambdas refer to the window, which must outlive the dialog. The dialog runs modally
    // inside the call below, so the hooks are not used after this function returns.
    AddCol_Hooks hooks;
    hooks.Sincroniza_Paletas = [&window] { window.Sincroniza_Paletas(); };
    hooks.Manda_Transparente = [&window] { window.Manda_Transparente(); };
    hooks.Enable_Motif_Buttons = [&window](bool enabled) { window.Enable_Motif_Buttons(enabled); };
    hooks.Enable_Undo = [&window](bool enabled) { window.Button_Undo->setEnabled(enabled); };
    // Unticked as a click would: the pen comes back.
    hooks.Untick_Pipeta = [&window] { window.Pipeta->setChecked(false); };
    Open_AddCol(replace_mode, *window.Paletero, *window.Pantalla, hooks, &window);
}

} // namespace designer
