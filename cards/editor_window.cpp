/*
 * Runs the window where a colour card is picked from a list, opened, shown as a page of swatches,
 * edited, locked, saved or deleted. Its handlers share the Card state: choosing in the list only
 * records a name, and opening then loads the table that the page, the sample and the edit buttons
 * work on. Entries count from 1 while swatches count from 0, and the scroll bar moves by whole
 * columns, so handlers convert between the two through the scroll value. After a change to the
 * table the page is redrawn first and the selected colour's details second. Adding, changing or
 * deleting a colour sets Card.Card_Changed, opening and saving clear it, and making a new card or
 * closing the window asks first while it is set.
 */
#include "cards/editor_window.h"

#include "card_library/card_store.h"
#include "cards/chartsmith_art.h"
#include "cards/colour_entry_dialog.h"
#include "cards/new_card_dialog.h"
#include "cards/program_state.h"
#include "cards/sample_chart.h"
#include "common/card_swatch_page.h"
#include "common/language_editor_shortcut.h"
#include "common/list_choice.h"
#include "common/window_texts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace chartsmith {

namespace {

namespace text_no {
// These numbers are the keys handed to Idioma, either one at a time through text() or in bulk by
// Load_Texts, so each must match the number of its text in the language data.
constexpr int Delete_Colour_Question = 97;
constexpr int Delete_Colour_Title = 98;
constexpr int Delete_Card_Question = 99;
constexpr int Delete_Card_Title = 100;
constexpr int New_Card_Unsaved = 101;
constexpr int New_Card_Anyway = 102;
constexpr int New_Card_Unsaved_Title = 103;
constexpr int No_Command_Line = 104;
constexpr int No_Command_Line_Title = 105;
constexpr int List_Heading = 106;
constexpr int Card_Heading = 107;
constexpr int Close_Unsaved = 108;
constexpr int Close_Unsaved_Title = 109;
constexpr int Caption = 113;
constexpr int Cards_Heading = 114;
constexpr int List_Tip = 115;
constexpr int Open_Tip = 116;
constexpr int Save_Tip = 117;
constexpr int Delete_Card_Tip = 118;
constexpr int New_Card_Tip = 119;
constexpr int Choose_A_Card = 120;
constexpr int Lock_Tip = 121;
constexpr int Change_Colour_Tip = 122;
constexpr int Delete_Colour_Tip = 123;
constexpr int Add_Colour_Tip = 124;
constexpr int Sample_Chart_Tip = 131;
constexpr int File_Error_Title = 143;
constexpr int Delete_Failed = 147;
constexpr int Card_Full = 148;
constexpr int Card_Full_Title = 149;
} // namespace text_no

constexpr int Window_Width = 536;
constexpr int Window_Height = 252;
// The pixel sizes come from twips at 15 to the pixel: 1245 / 15 = 83, 315 / 15 = 21 and 480 / 15 =
// 32.
constexpr int Swatch_Width = 83;  // 1245 twips
constexpr int Swatch_Height = 21; // 315 twips
constexpr int Button_Size = 32;   // 480 twips

const QColor Dark_Blue(0, 0, 128);

QLabel* heading(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Dark_Blue);
    label->setPalette(palette);
    return label;
}

QLabel* boxed(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // A label paints no background of its own by default, so without the fill the window's
    // background picture would show through behind the text.
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    return label;
}

// The icon is 6 pixels smaller than the button each way, 26 in a button of 32, which leaves room
// for the frame. Strong focus lets a click take the keyboard focus as well as the Tab key.
QToolButton* picture_button(art::Picture picture, QWidget* parent) {
    auto* button = new QToolButton(parent);
    const QSize icon(Button_Size - 6, Button_Size - 6);
    button->setIcon(art::button_icon(picture, icon));
    button->setIconSize(icon);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QString trimmed(const QString& text) {
    return platform::trim_blanks(text);
}

// Only an explicit Yes gives true, so callers can treat every other outcome as a refusal and leave
// their data alone.
bool ask(const QString& question, const QString& title, int preselected, QWidget* parent) {
    return platform::message_box(question, title, platform::Icon::Question,
                                 platform::Buttons::YesNo, preselected,
                                 parent) == platform::Answer::Yes;
}

} // namespace

// Builds the widgets first, then connects the signals, and loads texts and cards last, because the
// loading steps write into the labels, list and swatches made here. Child widgets belong to their
// Qt parent and need no deleting.
Generador::Generador(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setFixedSize(Window_Width, Window_Height);
    // The window's centre is put on the centre of the usable screen area by stepping back half its
    // size, 268 by 126 pixels. With no screen known, the position is left to the platform.
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Window_Width / 2, Window_Height / 2));
    setWindowIcon(art::program_icon());
    // The size is fixed, so the picture is made once here and paintEvent only has to copy it.
    background_ = art::editor_background(size());

    Label3 = heading(this);
    Label3->setGeometry(10, 6, 160, 20);
    List1 = new QListWidget(this);
    List1->setGeometry(10, 28, 160, 172);
    {
        QPalette palette = List1->palette();
        palette.setColor(QPalette::Text, QColor(0, 0, 192));
        List1->setPalette(palette);
    }

    Label4 = heading(this);
    Label4->setGeometry(182, 6, 344, 20);

    auto* page = new QFrame(this);
    page->setFrameShape(QFrame::Panel);
    page->setFrameShadow(QFrame::Sunken);
    page->setGeometry(182, 28, 342, 134);
    page->setAutoFillBackground(true);
    page->setBackgroundRole(QPalette::Base);
    Picture1 = page;
    for (int i = 0; i < Colours_Per_Page; ++i) {
        auto* swatch = new common::Card_Swatch(Picture1);
        // Four columns of five, filled column by column.
        const int column = i / Colours_Per_Column;
        // Index 7 gives column 1 and row 2, so its swatch sits at x = 2 + 84 = 86 and y = 2 + 44 =
        // 46. The steps of 84 and 22 are one pixel more than the swatch size, which leaves a thin
        // gap between neighbours.
        const int row = i % Colours_Per_Column;
        swatch->setGeometry(2 + column * 84, 2 + row * 22, Swatch_Width, Swatch_Height);
        swatch->hide();
        swatch->setCursor(Qt::PointingHandCursor);
        // The index is captured by value, so each swatch keeps its own number after the loop has
        // moved on.
        connect(swatch, &common::Card_Swatch::clicked, this, [this, i] { Label_color_Click(i); });
        Label_color[static_cast<std::size_t>(i)] = swatch;
    }
    // One step of the bar is one column of five colours, and a page step is the four columns on
    // view. At value 3 the first swatch shows entry 16.
    scroll = new QScrollBar(Qt::Horizontal, Picture1);
    scroll->setGeometry(2, 114, 338, 18);
    scroll->setRange(0, 0);
    scroll->setSingleStep(1);
    scroll->setPageStep(4);
    // A child disabled by its own call stays disabled when its parent is enabled again, so
    // Enable_Card_Controls does not wake the bar. Abre_paleta_Click enables it separately.
    scroll->setEnabled(false);
    // Disabling the frame also disables the swatches inside it, so they take no clicks until a
    // card is there to work on.
    Picture1->setEnabled(false);

    Shape1 = new common::Card_Colour_Sample(this);
    Shape1->setGeometry(182, 168, 44, 30);
    Shape1->set_colour(palette().color(QPalette::Base));
    Label2 = boxed(this);
    Label2->setGeometry(230, 168, 84, 30);
    Label1 = boxed(this);
    Label1->setGeometry(318, 168, 206, 30);

    flash_timer = new QTimer(this);

    Abre_paleta = picture_button(art::Picture::Open_Card, this);
    Guarda_paleta = picture_button(art::Picture::Save_Card, this);
    Command4 = picture_button(art::Picture::Delete_Card, this);
    Command5 = picture_button(art::Picture::New_Card, this);
    Bloqueo = picture_button(art::Picture::Lock, this);
    Bloqueo->setCheckable(true);
    Command6 = picture_button(art::Picture::Sample_Chart, this);
    Command3 = picture_button(art::Picture::Change_Colour, this);
    Command2 = picture_button(art::Picture::Delete_Colour, this);
    Command1 = picture_button(art::Picture::Add_Colour, this);
    const int top = 210;
    int x = 10;
    for (QAbstractButton* button :
         {Abre_paleta, Guarda_paleta, Command4, Command5, Bloqueo, Command6}) {
        button->setGeometry(x, top, Button_Size, Button_Size);
        x += 38;
    }
    // The second group ends at 492 + 32 = 524, level with the right edge of the swatch frame at
    // 182 + 342.
    x = 416;
    for (QAbstractButton* button : {Command3, Command2, Command1}) {
        button->setGeometry(x, top, Button_Size, Button_Size);
        x += 38;
    }
    // Command5 and Command6 are left out because making a card and showing the sample chart need
    // no card to be chosen first.
    for (QAbstractButton* button :
         {Abre_paleta, Guarda_paleta, Command4, Bloqueo, Command3, Command2, Command1})
        button->setEnabled(false);

    // A key that moves the selection chooses as a click does.
    common::on_user_choice(List1, [this](QListWidgetItem* item) { List1_Click(item); });
    connect(List1, &QListWidget::itemDoubleClicked, this, &Generador::List1_DblClick);
    // Mouse presses in a list go to its viewport, not to the list widget itself, so the filter has
    // to sit there for eventFilter to see them.
    List1->viewport()->installEventFilter(this);
    connect(scroll, &QScrollBar::valueChanged, this,
            [this](int value) { Show_Card_Page(value * Colours_Per_Column); });
    connect(flash_timer, &QTimer::timeout, this, &Generador::flash_timer_Timer);
    connect(Abre_paleta, &QAbstractButton::clicked, this, &Generador::Abre_paleta_Click);
    connect(Guarda_paleta, &QAbstractButton::clicked, this, &Generador::Guarda_paleta_Click);
    connect(Command1, &QAbstractButton::clicked, this, &Generador::Command1_Click);
    connect(Command2, &QAbstractButton::clicked, this, &Generador::Command2_Click);
    connect(Command3, &QAbstractButton::clicked, this, &Generador::Command3_Click);
    connect(Command4, &QAbstractButton::clicked, this, &Generador::Command4_Click);
    connect(Command5, &QAbstractButton::clicked, this, &Generador::Command5_Click);
    connect(Command6, &QAbstractButton::clicked, this, &Generador::Command6_Click);
    common::react_to_language_editor_key(this);

    // The load.
    Card.Card_Changed = false;
    Load_Texts();
    List_Colour_Cards();
    // Must be set before the page is shown, because Show_Card_Page ends in Page_Rule, which reads
    // the selected entry to decide whether colours can be changed or deleted.
    Card.Selected_Entry = 1;
    Show_Card_Page(scroll->value() * Colours_Per_Column);
    Samples.Sample_Chart_Open = false;
}

Generador::~Generador() = default;

// Null until Command6_Click has made the chart for the first time, so callers must test the
// result.
Muestrario* Generador::sample_chart() const {
    return chart_;
}

QString Generador::text(int number) const {
    return Idioma.Lee(number);
}

void Generador::Load_Texts() {
    common::load_texts(Idioma, {
                                   common::caption(this, text_no::Caption),
                                   common::caption(Label3, text_no::Cards_Heading),
                                   common::tooltip(List1, text_no::List_Tip),
                                   common::caption(Label4, text_no::Choose_A_Card),
                                   common::tooltip(Abre_paleta, text_no::Open_Tip),
                                   common::tooltip(Guarda_paleta, text_no::Save_Tip),
                                   common::tooltip(Command4, text_no::Delete_Card_Tip),
                                   common::tooltip(Command5, text_no::New_Card_Tip),
                                   common::tooltip(Bloqueo, text_no::Lock_Tip),
                                   common::tooltip(Command6, text_no::Sample_Chart_Tip),
                                   common::tooltip(Command3, text_no::Change_Colour_Tip),
                                   common::tooltip(Command2, text_no::Delete_Colour_Tip),
                                   common::tooltip(Command1, text_no::Add_Colour_Tip),
                               });
}

// Besides answering, this changes the window's pointer: the lock pointer for a locked card, the
// normal one otherwise. A caller that wants only the answer has to call unsetCursor afterwards, as
// Guarda_paleta_Click does.
bool Generador::Paleta_Bloqueada(const QString& Nombre) {
    const bool locked = cards::Paleta_Bloqueada(Nombre);
    if (locked)
        setCursor(art::lock_pointer());
    else
        unsetCursor();
    return locked;
}

void Generador::List_Colour_Cards() {
    {
        // Emptying and refilling the list can change its current item. With signals blocked, that
        // cannot be taken for a choice by the user and overwrite Card.Selected_Card.
        const QSignalBlocker quiet(List1);
        List1->clear();
        List1->addItems(cards::Card_Names());
    }
    Label4->setText(text(text_no::List_Heading) + u' ' + Card.Selected_Card + u' ');
}

// Shows twenty consecutive entries from a zero-based start and puts the card's name and colour
// count in the heading. It redraws from Card.table each time, so every change to the table or the
// scroll position has to be followed by a call.
void Generador::Show_Card_Page(int start) {
    Label4->setText(text(text_no::Card_Heading) + u' ' + Card.Selected_Card +
                    QStringLiteral(" (%1).").arg(Card.table.count()));
    // A negative start becomes 0, and the integer division rounds down to the top of a column: 13
    // becomes 10, so the page shows entries 11 to 30.
    start = std::max(start, 0) / Colours_Per_Column * Colours_Per_Column;
    for (int i = 0; i < Colours_Per_Page; ++i) {
        const int e = start + i + 1;
        const cards::Card_Record& colour = Card.table.entry(e);
        common::Card_Swatch* swatch = Label_color[static_cast<std::size_t>(i)];
        swatch->show_record(colour);
        // A swatch is hidden when its position lies beyond the card's capacity or its record marks
        // the end of the card, so a short card leaves the rest of the page empty.
        swatch->setVisible(e <= cards::Card_Capacity && !formats::ends_card(colour));
    }
    // Has to follow the loop, since the rule looks at whether the first swatch has just been
    // hidden.
    Page_Rule();
}

void Generador::Page_Rule() {
    // isHidden reports an explicit hide, while isVisible would also be false for every swatch
    // before the window itself is shown, as during construction. Both conditions are needed: an
    // empty first page with entry 1 selected turns the buttons off, but a selection further into
    // the card keeps them on.
    const bool off = Label_color[0]->isHidden() && Card.Selected_Entry <= 1;
    Command2->setEnabled(!off);
    Command3->setEnabled(!off);
}

void Generador::Show_Selected_Colour() {
    const cards::Card_Record& colour = Card.table.entry(Card.Selected_Entry);
    Label2->setText(trimmed(colour.Codigo));
    Label1->setText(trimmed(colour.Nombre));
    // No colour selected: the sample stays blank rather than showing black.
    Shape1->set_colour(formats::ends_card(colour) ? palette().color(QPalette::Base)
                                                  : common::card_colour(colour));
}

void Generador::Label_color_Click(int i) {
    // Turns the swatch's place on the page into an entry of the card: swatch 7 with the bar at 2
    // is entry 7 + 10 + 1 = 18.
    Card.Selected_Entry = i + scroll->value() * Colours_Per_Column + 1;
    Show_Card_Page(scroll->value() * Colours_Per_Column);
    Show_Selected_Colour();
}

// Makes the selected swatch blink by switching its border at each tick. It reverses the sum in
// Label_color_Click: entry 18 with the bar at 2 gives k = 8, the swatch at index 7. When the
// selection is scrolled out of view nothing is drawn and blink_ keeps its value.
void Generador::flash_timer_Timer() {
    const int k = Card.Selected_Entry - scroll->value() * Colours_Per_Column;
    if (k < 1 || k > Colours_Per_Page) return;
    Label_color[static_cast<std::size_t>(k - 1)]->set_border(!blink_);
    blink_ = !blink_;
}

void Generador::Enable_Card_Controls() {
    // A braced list in a range loop must hold a single type, so the button pointers are cast to
    // QWidget* to stand beside Picture1. The save button and the scroll bar are not in the list
    // and remain the caller's business.
    for (QWidget* control :
         {Picture1, static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
          static_cast<QWidget*>(Command3), static_cast<QWidget*>(Bloqueo)})
        control->setEnabled(true);
}

// Records the chosen name and sets the buttons that depend on it. The colours on view still belong
// to the card opened before, until Abre_paleta_Click loads the new one.
void Generador::List1_Click(QListWidgetItem* item) {
    if (!item) return;
    if (double_clicked_) {
        // The release that ends a double click is no new choice.
        double_clicked_ = false;
        return;
    }
    Card.Selected_Card = item->text();
    Abre_paleta->setEnabled(true);
    const bool locked = Paleta_Bloqueada(Card.Selected_Card);
    Command4->setEnabled(!locked);
    Guarda_paleta->setEnabled(!locked);
}

void Generador::List1_DblClick(QListWidgetItem* item) {
    if (!item) return;
    Card.Selected_Card = item->text();
    Abre_paleta->setEnabled(true);
    Abre_paleta_Click();
    // The double click is reported on the second press, and the release after it reaches
    // List1_Click as one more choice. The flag makes that call do nothing but clear it.
    double_clicked_ = true;
}

// Loads the selected card into Card and brings buttons, scroll bar, blinking and page into line
// with it. Double clicks and newly made cards come through here too, so the setup for an opened
// card belongs in this method.
void Generador::Abre_paleta_Click() {
    scroll->setEnabled(true);
    const cards::Card_Result result = cards::Open_Card(
        Card, [this](int n) { return text(n); }, this);
    // Any outcome but Done ends here, so the page, the selection and the unsaved mark are not
    // reset for a card that did not open.
    if (result.outcome != cards::Card_Outcome::Done) return;
    if (result.locked) {
        Bloqueo->setChecked(true);
        Bloqueo->setEnabled(false);
        Guarda_paleta->setEnabled(false);
    } else {
        Bloqueo->setChecked(false);
        Bloqueo->setEnabled(true);
        for (QAbstractButton* button : {Guarda_paleta, Command1, Command2, Command3})
            button->setEnabled(true);
    }
    unsetCursor();
    Enable_Card_Controls();
    // A card opens with its first colour selected: the selection of the card before could name
    // an entry this one does not have.
    Card.Selected_Entry = 1;
    {
        // With signals blocked, the new range and value cannot trigger a redraw halfway through.
        // The explicit Show_Card_Page below is needed in any case, since setting a bar to the
        // value it already has emits nothing.
        const QSignalBlocker quiet(scroll);
        scroll->setRange(0, Card.table.count() / Colours_Per_Column);
        scroll->setValue(0);
    }
    flash_timer->start(Blink_Interval_Ms);
    Show_Card_Page(scroll->value() * Colours_Per_Column);
    Show_Selected_Colour();
    // Cleared last, when the table holds just what was loaded and there is nothing to save.
    Card.Card_Changed = false;
}

void Generador::Guarda_paleta_Click() {
    // A lock is requested only when the button can be used and is pressed in. A button that is
    // pressed but disabled shows a lock the card already has, which is not asked for again.
    const bool lock = Bloqueo->isEnabled() && Bloqueo->isChecked();
    const cards::Card_Result result = cards::Save_Card(
        Card, lock, [this](int n) { return text(n); }, this);
    if (result.outcome != cards::Card_Outcome::Done) return;
    // The lock state is asked for afresh after saving, because this save may have just applied it.
    // The buttons then follow the card as stored, not the request.
    const bool locked = Paleta_Bloqueada(Card.Current_Card);
    Bloqueo->setChecked(locked);
    Bloqueo->setEnabled(!locked);
    for (QAbstractButton* button : {Command1, Command2, Command3}) button->setEnabled(!locked);
    Show_Card_Page(scroll->value() * Colours_Per_Column);
    Card.Card_Changed = false;
    unsetCursor();
    // The bar must be back at 0 before Label_color_Click(0), which adds the scroll position to the
    // index. At any other value the call would select a colour further on instead of entry 1.
    scroll->setValue(0);
    Card.Selected_Entry = 1;
    Label_color_Click(0);
}

void Generador::Command1_Click() {
    // Tested before the dialog opens, so nobody fills in a colour that the table has no room for.
    if (Card.table.full()) {
        platform::message_box(text(text_no::Card_Full), text(text_no::Card_Full_Title),
                              platform::Icon::Information, platform::Buttons::Ok, 1, this);
        return;
    }
    {
        Color_Entry_Dialog dialog(Color_Entry_Dialog::Mode::Color_NUEVO, this);
        dialog.exec();
    }
    After_Colour_Dialog();
}

void Generador::Command3_Click() {
    // The dialog needs an existing colour. An empty card has a count of 0, so no selection passes
    // this test.
    if (Card.Selected_Entry < 1 || Card.Selected_Entry > Card.table.count()) return;
    {
        Color_Entry_Dialog dialog(Color_Entry_Dialog::Mode::Color_modif, this);
        dialog.exec();
    }
    After_Colour_Dialog();
}

// Shared ending of adding and changing a colour: it fits the scroll range to the new count,
// redraws, and marks the card as needing to be saved.
void Generador::After_Colour_Dialog() {
    // Subtracting one keeps a full last column from adding an empty step: 20 colours give 19 / 5 =
    // 3, and 21 give 4. With no colours, -1 / 5 truncates to 0. Lowering the maximum can move the
    // bar, which redraws the page through valueChanged.
    scroll->setMaximum((Card.table.count() - 1) / Colours_Per_Column);
    Show_Card_Page(scroll->value() * Colours_Per_Column);
    Show_Selected_Colour();
    Guarda_paleta->setEnabled(true);
    Card.Card_Changed = true;
}

void Generador::Command2_Click() {
    // Deleting the last remaining colour leaves the selected entry at 0, and there is then nothing
    // to ask about.
    if (Card.Selected_Entry <= 0) {
        Command2->setEnabled(false);
        return;
    }
    const cards::Card_Record& colour = Card.table.entry(Card.Selected_Entry);
    const QString question = text(text_no::Delete_Colour_Question) + QStringLiteral("\n\n''") +
                             trimmed(colour.Codigo) + QStringLiteral(" / ") +
                             trimmed(colour.Nombre) + QStringLiteral("'' ?");
    if (!ask(question, text(text_no::Delete_Colour_Title), 1, this)) return;
    Delete_Card_Colour(Card.Selected_Entry);
    Card.Card_Changed = true;
}

void Generador::Delete_Card_Colour(int position) {
    if (position < 1) {
        Command2->setEnabled(false);
        return;
    }
    // Only a colour of the card can go; the count never falls for an entry past it.
    if (!Card.table.remove(position)) return;
    // Deleting entry 8 of 8 leaves 7 colours, so the selection moves back to 7. Deleting entry 3
    // of 8 leaves it at 3. Removing the only colour makes it 0, which Command2_Click tests for.
    if (position > Card.table.count()) Card.Selected_Entry = Card.table.count();
    Show_Card_Page(scroll->value() * Colours_Per_Column);
    Show_Selected_Colour();
}

// Deletes the selected card's file after a confirmation. The table in memory is not touched, so
// colours already on view stay there.
void Generador::Command4_Click() {
    const QString name = trimmed(Card.Selected_Card);
    if (!ask(text(text_no::Delete_Card_Question) + u' ' + name, text(text_no::Delete_Card_Title), 2,
             this))
        return;
    // A card whose file is already gone needs nothing more than the list brought up to date.
    const QString path = cards::Find_Card_File(Card.Selected_Card);
    if (!path.isEmpty() && !platform::files::remove(path))
        platform::message_box(QStringLiteral("''") + name + QStringLiteral("'' ") +
                                  text(text_no::Delete_Failed),
                              text(text_no::File_Error_Title), platform::Icon::Exclamation,
                              platform::Buttons::Ok, 1, this);
    // Runs after a failed removal as well, so the list shows the cards that are really there
    // whatever happened to the file.
    List_Colour_Cards();
}

void Generador::Command5_Click() {
    // The question comes up only when there are unsaved changes, and refusing it leaves the card
    // on view untouched.
    if (Card.Card_Changed &&
        !ask(text(text_no::New_Card_Unsaved) + u'\n' + text(text_no::New_Card_Anyway),
             text(text_no::New_Card_Unsaved_Title), 2, this))
        return;
    bool created = false;
    {
        Form_paleta dialog(this);
        created = dialog.exec() == QDialog::Accepted;
    }
    if (!trimmed(Card.Selected_Card).isEmpty()) Enable_Card_Controls();
    // Whether a card was made is the dialog's answer: a new card may take the name of one whose
    // file was deleted, which a comparison of names would miss.
    if (!created) return;
    List_Colour_Cards();
    Card.Current_Card = Card.Selected_Card;
    // The table and page are emptied before the new card is opened. Should Abre_paleta_Click
    // return early, the window shows an empty card and not the colours of the previous one.
    Card.table.clear();
    {
        const QSignalBlocker quiet(scroll);
        scroll->setRange(0, 0);
        scroll->setValue(0);
    }
    Show_Card_Page(0);
    unsetCursor();
    Card.Card_Changed = false;
    Abre_paleta->setEnabled(true);
    // The rest of the setup, such as the blink timer, the lock button and the selected entry, is
    // the same as for any opened card and is left to this call.
    Abre_paleta_Click();
}

void Generador::Command6_Click() {
    // The chart is made on first use and the same one is shown again later. Raising it brings a
    // chart that is already open out from behind other windows.
    if (!chart_) chart_ = new Muestrario(this);
    chart_->show();
    chart_->raise();
}

void Generador::Check_Command_Line() {
    if (command_line_checked_) return;
    // Set before the message box, because closing the box activates this window again and event()
    // would otherwise come straight back here and repeat the message.
    command_line_checked_ = true;
    if (platform::program::command_line().trimmed().isEmpty()) return;
    platform::message_box(text(text_no::No_Command_Line), text(text_no::No_Command_Line_Title),
                          platform::Icon::None, platform::Buttons::Ok, 1, this);
    // A command line with anything but blanks ends the program's window after the message, by way
    // of closeEvent like any other close.
    close();
}

bool Generador::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        Check_Command_Line();
        break;
    case QEvent::Show:
        // A headless platform may never activate the window, so its first showing checks too,
        // once the window is on the screen.
        if (!command_line_checked_) QTimer::singleShot(0, this, [this] { Check_Command_Line(); });
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// A new press clears a double-click mark whose release never reached List1_Click, so the next real
// choice is not lost. The second press of a double click arrives as a different event type and
// leaves the mark alone. The event is passed on, so the list still handles it.
bool Generador::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonPress)
        double_clicked_ = false;
    return QWidget::eventFilter(watched, event);
}

// Ignoring the event keeps the window open. The timer is stopped only once closing is certain, so
// the selected swatch goes on blinking for a user who decides to stay.
void Generador::closeEvent(QCloseEvent* event) {
    if (chart_ && chart_->isVisible()) chart_->close();
    if (Card.Card_Changed && !ask(text(text_no::Close_Unsaved) + u' ' + trimmed(Card.Selected_Card),
                                  text(text_no::Close_Unsaved_Title), 2, this)) {
        event->ignore();
        return;
    }
    flash_timer->stop();
    event->accept();
}

void Generador::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Drawn unscaled from the corner, since the picture was made at the window's fixed size. Child
    // widgets paint themselves over it afterwards.
    p.drawPixmap(0, 0, background_);
}

} // namespace chartsmith
