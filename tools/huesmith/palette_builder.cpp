/*
 * Lets the user gather colours from colour cards into a palette and save, load, merge, thin out or
 * clear it. The constructor builds the controls, then the file commands that work on the palette
 * control, then fills the window. A double click in the list reads a card into the swatch page,
 * and a double click there adds that colour to the palette. The handlers share palette_saved_:
 * changes to the palette reset it, while a load, save or clear that succeeds sets it, and it
 * decides whether closing asks first.
 */
#include "palette_builder.h"

#include "card_library/card_store.h"
#include "common/card_swatch_page.h"
#include "common/language_editor_shortcut.h"
#include "common/palette_file_commands.h"
#include "common/window_setup.h"
#include "common/window_texts.h"
#include "palette/paletero.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/program.h"
#include "tools/huesmith/huesmith_art.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QToolButton>

namespace huesmith {

// Has to be set before a Tonalario is constructed, because the constructor already passes it to
// the palette control through Form_Load.
QString Program_Folder;

namespace {

// Language texts of the window.
enum Text {
    // The values are the numbers under which the texts stand in the language file. Renumbering an
    // entry makes the window show another text.
    Palette_Full = 3,
    Palette_Full_Title = 4,
    Colour_Present = 5,
    Colour_Present_Title = 6,
    Delete_Last = 7,
    Delete_Last_Title = 8,
    Delete_Question = 9,
    Delete_Question_2 = 10,
    Delete_Question_Title = 11,
    Merge_Question = 12,
    Merge_Question_2 = 13,
    Merge_Question_Title = 14,
    Clear_Question = 15,
    Clear_Question_2 = 16,
    Clear_Question_Title = 17,
    Close_Question = 18,
    Close_Question_Title = 19,
    Save_Dialog = 20,
    Save_Failed = 21,
    Save_Failed_Title = 22,
    Load_Question = 23,
    Load_Question_2 = 24,
    Load_Question_Title = 25,
    Card_Heading = 26,
    Load_Dialog = 27,
    Load_Failed = 28,
    Load_Failed_Title = 29,
    Merge_All_New = 30,
    Merge_All_New_Title = 31,
    Caption = 32,
    Cards_Heading = 33,
    No_Card = 34,
    Tip_Save = 35,
    Tip_Open = 36,
    Tip_Merge = 37,
    Tip_Delete = 38,
    Tip_Clear = 39,
    Tip_Code = 40,
    Tip_Name = 41,
    Merge_Dialog = 42,
};

const QString Palette_Filter = QStringLiteral("Paletas. *.pck|*.pck");
constexpr int Palette_Scale_Width = 570;

using Busy = platform::event_loop::Busy_Scope;

// Ties the shared palette commands to this window's texts, so that their questions, dialogs and
// reports speak with its wording. Load, merge and save use the same file filter.
common::Palette_File_Setup file_setup() {
    common::Palette_File_Setup setup;
    setup.load_question = {Load_Question, Load_Question_2, Load_Question_Title, true};
    setup.merge_question = {Merge_Question, Merge_Question_2, Merge_Question_Title, true};
    setup.clear_question = {Clear_Question, Clear_Question_2, Clear_Question_Title, true};
    setup.load_dialog = {Load_Dialog, 0, Palette_Filter, false};
    setup.merge_dialog = {Merge_Dialog, 0, Palette_Filter, true};
    setup.save_dialog = {Save_Dialog, 0, Palette_Filter};
    setup.load_failed = {Load_Failed, Load_Failed_Title, false, platform::Icon::None};
    setup.save_failed = {Save_Failed, Save_Failed_Title, false, platform::Icon::None};
    setup.merge_report = {Merge_All_New, Merge_All_New_Title, false, platform::Icon::None};
    setup.report_when_all_new = true;
    setup.colour_present = {Colour_Present, Colour_Present_Title, false, platform::Icon::None};
    setup.palette_full = {Palette_Full, Palette_Full_Title, false, platform::Icon::None};
    return setup;
}

// The picture keeps the 32 by 32 size in which button_icon draws it; the places passed in are 36
// by 36.
QToolButton* picture_button(QWidget* parent, art::Button picture, const QRect& place) {
    return common::picture_button(parent, art::button_icon(picture), QSize(32, 32), place);
}

QLabel* bordered_label(QWidget* parent, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

} // namespace

Tonalario::Tonalario(QWidget* parent) : QWidget(parent) {
    build();
    // Dereferences Paletero, so build() must have created it by now.
    files_ = std::make_unique<common::Palette_File_Commands>(*Paletero, Idioma, file_setup(), this);
    Form_Load();
}

// Defined here because files_ deletes its Palette_File_Commands, which needs the complete type.
Tonalario::~Tonalario() = default;

void Tonalario::build() {
    common::make_fixed_window(*this, QSize(Width, Height));

    Label3 = new QLabel(this);
    Label3->setGeometry(8, 6, 184, 18);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    List1 = new QListWidget(this);
    List1->setGeometry(8, 26, 184, 190);
    // Sorted in text order without regard to case, as the cards come from the folder.
    connect(List1, &QListWidget::itemDoubleClicked, this, &Tonalario::List1_DblClick);

    Guarda_Paleta = picture_button(this, art::Button::Save, QRect(8, 222, 36, 36));
    Lee_paleta = picture_button(this, art::Button::Open, QRect(45, 222, 36, 36));
    Command1 = picture_button(this, art::Button::Merge, QRect(82, 222, 36, 36));
    Boton_Menos = picture_button(this, art::Button::Delete, QRect(119, 222, 36, 36));
    Command2 = picture_button(this, art::Button::Clear, QRect(156, 222, 36, 36));
    // Both start disabled, as an empty palette has nothing to save or delete.
    // Update_Palette_Buttons enables them once there are colours.
    Guarda_Paleta->setEnabled(false);
    Boton_Menos->setEnabled(false);
    connect(Guarda_Paleta, &QAbstractButton::clicked, this, &Tonalario::Guarda_Paleta_Click);
    connect(Lee_paleta, &QAbstractButton::clicked, this, &Tonalario::Lee_paleta_Click);
    connect(Command1, &QAbstractButton::clicked, this, &Tonalario::Command1_Click);
    connect(Boton_Menos, &QAbstractButton::clicked, this, &Tonalario::Boton_Menos_Click);
    connect(Command2, &QAbstractButton::clicked, this, &Tonalario::Command2_Click);

    Label4 = new QLabel(this);
    Label4->setGeometry(200, 6, 368, 18);
    Label4->setFont(bold);
    Picture1 = new common::Card_Swatch_Page(this);
    Picture1->move(200, 26);
    // Enabled once a card has been read.
    Picture1->setEnabled(false);
    connect(Picture1, &common::Card_Swatch_Page::Colour_Double_Clicked, this,
            &Tonalario::Add_Card_Colour);

    // The detail column takes what the swatch page leaves of the window's width, with a gap of 8
    // on either side, so the page has to exist before this is worked out.
    const int detail_x = 200 + Picture1->width() + 8;
    const int detail_width = Width - detail_x - 8;
    Shape1 = new common::Card_Colour_Sample(this);
    Shape1->setGeometry(detail_x, 26, detail_width, 64);
    Label2 = bordered_label(this, QRect(detail_x, 96, detail_width, 24));
    Label1 = bordered_label(this, QRect(detail_x, 126, detail_width, 54));
    // The page is handed the two labels and the sample, so they are created before this call.
    Picture1->set_detail(Label2, Label1, Shape1);

    // The control is created by its class name, so the class is registered first.
    palette::register_paletero();
    Paletero = qobject_cast<palette::Paletero*>(
        platform::components::create(QString::fromLatin1(palette::Paletero::Class_Name), this));
    Paletero->setGeometry(0, Height - palette::Paletero::Control_Height, Width,
                          palette::Paletero::Control_Height);
    Paletero->ScaleWidth(Palette_Scale_Width);

    common::react_to_language_editor_key(this);
}

void Tonalario::Form_Load() {
    Paletero->Inicia(Program_Folder);
    Load_Texts();
    List_Colour_Cards();
    // Taken whole as one path, not split at blanks, so "Rosas de otoño.pck" arrives as a single
    // name.
    const QString command_line = platform::program::command_line();
    if (!command_line.isEmpty()) {
        // Opened without a word, whatever the load answers.
        Paletero->Cargar_Paleta(command_line);
        Paletero->Refresh();
        // Color_Seleccionado reads the selected slot when called without an argument and selects
        // one when given it.
        Paletero->Color_Seleccionado(Paletero->BUSCA_FLASH());
        Update_Palette_Buttons();
    }
    Picture1->Show_Card_Page(Picture1->page_start());
    Update_Palette_Buttons();
    // Set last: an empty palette, or one just opened from its file, holds nothing to lose, so
    // closing the window at once does not ask.
    palette_saved_ = true;
}

// Label4 gets the text for "no card" here. A call after a card has been read would put that text
// over the card's heading.
void Tonalario::Load_Texts() {
    common::load_texts(Idioma, {
                                   common::caption(this, Caption),
                                   common::caption(Label3, Cards_Heading),
                                   common::caption(Label4, No_Card),
                                   common::tooltip(Guarda_Paleta, Tip_Save),
                                   common::tooltip(Lee_paleta, Tip_Open),
                                   common::tooltip(Command1, Tip_Merge),
                                   common::tooltip(Boton_Menos, Tip_Delete),
                                   common::tooltip(Command2, Tip_Clear),
                                   common::tooltip(Label2, Tip_Code),
                                   common::tooltip(Label1, Tip_Name),
                               });
}

void Tonalario::List_Colour_Cards() {
    // Emptied first, so that a second call does not list the cards twice.
    List1->clear();
    for (const QString& name : cards::Sorted_Card_Names())
        if (!name.isEmpty()) List1->addItem(name);
}

int Tonalario::Card_Count() const {
    return Picture1->card().count();
}

int Tonalario::Selected_Card_Colour() const {
    return Picture1->Selected_Entry();
}

void Tonalario::List1_DblClick(QListWidgetItem* item) {
    if (!item) return;
    // Load_Colour_Card reads the card by this name, so it is set first. The heading comes last
    // because Card_Count counts the card then on show. The count is put into the last piece alone,
    // so a "%1" in a card's name stays as it is.
    card_name_ = item->text();
    Load_Colour_Card();
    Label4->setText(Idioma.Lee(Card_Heading) + u' ' + card_name_ +
                    QStringLiteral(" (%1).").arg(Card_Count()));
}

void Tonalario::Load_Colour_Card() {
    cards::Card_Table card;
    {
        // The inner block ends the busy state as soon as the card is read, before the page shows
        // it.
        const Busy busy;
        card = cards::Read_Card(card_name_);
    }
    Picture1->setEnabled(true);
    // The table is moved into the call, so `card` must not be used after this line.
    Picture1->Show_Card(std::move(card));
}

void Tonalario::message(int text, int title) {
    platform::message_box(Idioma.Lee(text), Idioma.Lee(title), platform::Icon::None,
                          platform::Buttons::Ok, 1, this);
}

// Goes through the slots and counts those with a code, so gaps between colours do no harm.
// Command1_Click compares two such counts to find out whether a merge added anything.
int Tonalario::colours_in_palette() const {
    int count = 0;
    for (int slot = palette::First_Colour_Slot; slot <= palette::Last_Colour_Slot; ++slot)
        if (!Paletero->Pal_Codigo(slot).isEmpty()) ++count;
    return count;
}

void Tonalario::Add_Card_Colour() {
    // A 0 is taken to mean that nothing was added: the buttons and palette_saved_ then stay as
    // they are.
    if (files_->Add_Card_Colour(Picture1->Selected_Colour(), card_name_) == 0) return;
    Update_Palette_Buttons();
    Paletero->Refresh();
    palette_saved_ = false;
}

void Tonalario::Boton_Menos_Click() {
    // The last colour cannot be deleted one by one. With two colours the first deletion goes ahead
    // and the next gets this message; Command2_Click is the way to an empty palette.
    if (Paletero->Numero_Colores() <= 1) return message(Delete_Last, Delete_Last_Title);
    const int s = Paletero->Color_Seleccionado();
    // With no colour selected there is nothing to delete.
    if (s < palette::First_Colour_Slot || Paletero->Pal_Codigo(s).isEmpty()) return;
    // Names the colour between the two halves of the question as mark, code and name: mark "A",
    // code "321" and name "Rojo" give "A:321/Rojo." and a line break.
    const QString text = Idioma.Lee(Delete_Question) + Paletero->Pal_Marca(s) + u':' +
                         Paletero->Pal_Codigo(s) + u'/' + Paletero->Pal_Nombre(s) +
                         QStringLiteral(".\r\n") + Idioma.Lee(Delete_Question_2);
    if (platform::message_box(text, Idioma.Lee(Delete_Question_Title), platform::Icon::Question,
                              platform::Buttons::YesNo, 2, this) != platform::Answer::Yes)
        return;
    Paletero->Borra_color(s);
    // The selected colour is gone, so another slot has to be selected before the buttons are
    // updated.
    Paletero->Color_Seleccionado(Paletero->BUSCA_FLASH());
    palette_saved_ = false;
    Update_Palette_Buttons();
}

void Tonalario::Command2_Click() {
    // The commands are told whether there are unsaved changes, the opposite of palette_saved_. Any
    // result but Done leaves the window's state alone.
    if (files_->Clear(!palette_saved_) != common::Palette_Command::Done) return;
    const Busy busy;
    // An empty palette counts as saved, so closing after a clear does not ask.
    palette_saved_ = true;
    Update_Palette_Buttons();
}

void Tonalario::Lee_paleta_Click() {
    switch (files_->Load(!palette_saved_)) {
    case common::Palette_Command::Declined:
    case common::Palette_Command::Cancelled:
        return;
    case common::Palette_Command::Failed:
        // The palette is as it was, and so is whether it is saved.
        Update_Palette_Buttons();
        return;
    case common::Palette_Command::Done:
        break;
    }
    Paletero->Color_Seleccionado(Paletero->BUSCA_FLASH());
    Update_Palette_Buttons();
    // The palette now matches the file it was read from.
    palette_saved_ = true;
}

void Tonalario::Command1_Click() {
    // Counted before the merge, as the comparison at the end needs the old number.
    const int before = colours_in_palette();
    const common::Palette_Command result = files_->Merge(!palette_saved_);
    if (result == common::Palette_Command::Declined || result == common::Palette_Command::Cancelled)
        return;
    // A merge keeps the user's selection and looks for a slot when none is selected, unlike
    // Lee_paleta_Click, which selects anew each time. A failed merge also gets this far, and the
    // count below then decides.
    if (Paletero->Color_Seleccionado() == 0) Paletero->Color_Seleccionado(Paletero->BUSCA_FLASH());
    Paletero->Refresh();
    if (Paletero->Numero_Colores() != 0) {
        Guarda_Paleta->setEnabled(true);
        Boton_Menos->setEnabled(true);
    }
    // Colours merged in are saved nowhere yet.
    if (colours_in_palette() != before) palette_saved_ = false;
}

void Tonalario::Guarda_Paleta_Click() {
    // A failed write has been reported and leaves the palette unsaved.
    if (files_->Save() == common::Palette_Command::Done) palette_saved_ = true;
}

void Tonalario::Update_Palette_Buttons() {
    Paletero->Refresh();
    const bool any = Paletero->Numero_Colores() != 0;
    // Delete stays enabled with a single colour; Boton_Menos_Click then answers with a message
    // instead of deleting.
    Boton_Menos->setEnabled(any);
    Guarda_Paleta->setEnabled(any);
}

void Tonalario::closeEvent(QCloseEvent* event) {
    // A saved palette skips the question, because && stops at the first false part. Any answer
    // other than Yes ignores the event, which keeps the window open.
    if (!palette_saved_ &&
        platform::message_box(Idioma.Lee(Close_Question), Idioma.Lee(Close_Question_Title),
                              platform::Icon::Question, platform::Buttons::YesNo, 2,
                              this) != platform::Answer::Yes) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace huesmith
