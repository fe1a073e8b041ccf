/*
 * Edits one colour of the card through three boxes and three scroll bars that mirror each other. A
 * typed text goes through Component_Change into its bar; a bar that moves goes through Bar_Change
 * back into its box and on to Show_Entry_Colour, so the bars hold the real values and the boxes
 * may briefly show something else. Accepting reads the bars, runs the checks for the mode and then
 * writes to the shared Card; cancelling writes nothing there. In Color_modif the shared Samples
 * follow the unsaved colour, so reject() has to put the stored one back.
 */
#include "cards/colour_entry_dialog.h"

#include "card_library/capitalise_name.h"
#include "cards/chartsmith_art.h"
#include "cards/colour_entry.h"
#include "cards/colour_picker.h"
#include "cards/packed_colour.h"
#include "cards/program_state.h"
#include "common/card_swatch_page.h"
#include "common/language_editor_shortcut.h"
#include "common/window_texts.h"
#include "platform/dialogs.h"
#include "platform/text_codec.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace chartsmith {

namespace {

// The language texts of one mode, in the order of the window's table.
struct Mode_Texts {
    // The two tables below fill these fields by position. All are plain ints, so a field moved
    // here without moving its number in both tables still compiles and shows the wrong text.
    int caption, heading_at_load, red, green, blue, red_tip, green_tip, blue_tip, code_heading,
        code_label, name_label, code_tip, name_tip, picker_tip, cancel_tip, accept_tip,
        heading_prefix;
};
// heading_prefix stands last but takes 35, the number before caption's 36. Change_Texts has the
// same layout 27 lower: caption 9, accept_tip 24, heading_prefix 8.
constexpr Mode_Texts New_Texts{36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 35};
constexpr Mode_Texts Change_Texts{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 8};

constexpr int Window_Width = 300;
constexpr int Window_Height = 256;
// Limits in characters for the code and name boxes. QLineEdit applies them to setText as well as
// to typing, so a longer stored text would be cut when loaded.
constexpr int Code_Width = 8;
constexpr int Name_Width = 32;

QLabel* label(QWidget* parent, bool bold, const QColor& colour = QColor(0, 0, 0)) {
    auto* l = new QLabel(parent);
    QFont font = l->font();
    font.setBold(bold);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    return l;
}

// A push button inside a dialog is auto-default unless told otherwise, and Enter would then press
// whichever one has the focus. Turning it off leaves Enter to the button that the constructor
// makes the default.
QPushButton* picture_button(art::Picture picture, QWidget* parent) {
    auto* button = new QPushButton(parent);
    const QSize icon(26, 26);
    button->setIcon(art::button_icon(picture, icon));
    button->setIconSize(icon);
    button->setAutoDefault(false);
    return button;
}

const Mode_Texts& texts_of(Color_Entry_Dialog::Mode mode) {
    return mode == Color_Entry_Dialog::Mode::Color_NUEVO ? New_Texts : Change_Texts;
}

} // namespace

Color_Entry_Dialog::Color_Entry_Dialog(Mode mode, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mode_(mode) {
    setFixedSize(Window_Width, Window_Height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Window_Width / 2, Window_Height / 2));
    // Made after setFixedSize, because size() must already be 300 by 256 for the picture to cover
    // the window that paintEvent draws it on.
    background_ = art::dialog_background(size());

    Label7 = label(this, true);
    Label7->setGeometry(10, 8, 280, 18);
    Shape1 = new common::Card_Colour_Sample(this);
    Shape1->setGeometry(228, 34, 62, 78);

    const QColor row_colours[] = {QColor(128, 0, 0), QColor(0, 128, 0), QColor(0, 128, 128)};
    QLabel** captions[] = {&Label1, &Label2, &Label3};
    QLineEdit** boxes[] = {&Rojo, &Verde, &Azul};
    QScrollBar** bars[] = {&Barra_R, &Barra_G, &Barra_B};
    // The rows start at y = 34, 64 and 94. Show_Entry_Colour reads all three bars, Shape1 and
    // Label7, so nothing in this loop may change a bar's value: a signal from the first row would
    // reach bars that don't exist yet.
    for (int i = 0; i < 3; ++i) {
        const int y = 34 + i * 30;
        *captions[i] = label(this, true, row_colours[i]);
        (*captions[i])->setGeometry(10, y, 60, 22);
        // "0" matches the value a new scroll bar has. A stored component of 0 therefore shows
        // correctly even though setting the bar to 0 emits no signal.
        auto* box = new QLineEdit(QStringLiteral("0"), this);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Three characters still allow "2.5", "-5" and "999", so the range and the rounding have
        // to be handled in Component_Change.
        box->setMaxLength(3);
        box->setGeometry(72, y, 40, 22);
        box->installEventFilter(this);
        *boxes[i] = box;
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(16);
        bar->setGeometry(118, y + 2, 102, 18);
        *bars[i] = bar;
        connect(box, &QLineEdit::textChanged, this,
                [this, box, bar] { Component_Change(box, bar); });
        // Tracking is on: dragging the thumb changes the value as it goes.
        connect(bar, &QScrollBar::valueChanged, this, [this, box, bar] { Bar_Change(box, bar); });
    }

    Label6 = label(this, true);
    Label6->setGeometry(10, 128, 280, 18);
    Label4 = label(this, false);
    Label4->setGeometry(10, 152, 62, 22);
    Text1 = new QLineEdit(this);
    Text1->setMaxLength(Code_Width);
    Text1->setGeometry(72, 152, 96, 22);
    Text1->installEventFilter(this);
    Label5 = label(this, false);
    Label5->setGeometry(10, 180, 62, 22);
    Text2 = new QLineEdit(this);
    Text2->setMaxLength(Name_Width);
    Text2->setGeometry(72, 180, 218, 22);
    Text2->installEventFilter(this);

    auto* picker = picture_button(art::Picture::Picker, this);
    picker->setGeometry(10, 212, 36, 36);
    auto* cancel = picture_button(art::Picture::Cancel, this);
    cancel->setGeometry(210, 212, 36, 36);
    auto* accept_button = picture_button(art::Picture::Accept, this);
    accept_button->setDefault(true);
    accept_button->setGeometry(254, 212, 36, 36);
    Command1 = picker;
    Command3 = cancel;
    Command4 = accept_button;
    connect(Command1, &QAbstractButton::clicked, this, &Color_Entry_Dialog::Command1_Click);
    connect(Command3, &QAbstractButton::clicked, this, &Color_Entry_Dialog::reject);
    connect(Command4, &QAbstractButton::clicked, this, &Color_Entry_Dialog::Command4_Click);
    common::react_to_language_editor_key(this);

    // The load.
    if (mode_ == Mode::Color_NUEVO) {
        // A new colour starts as white, which the accept refuses until it is changed.
        Barra_B->setValue(255);
        Barra_G->setValue(255);
        Barra_R->setValue(255);
        Text1->clear();
        Text2->clear();
    } else {
        // Selected_Entry must already name the colour to edit when the dialog is constructed.
        // Setting the bars fills the boxes through Bar_Change, so the boxes aren't set here.
        const cards::Card_Record& colour = Card.table.entry(Card.Selected_Entry);
        Barra_B->setValue(colour.B);
        Barra_G->setValue(colour.G);
        Barra_R->setValue(colour.R);
        Text1->setText(platform::trim_blanks(colour.Codigo));
        Text2->setText(platform::trim_blanks(colour.Nombre));
        Text1->setEnabled(false);
        Text1->setReadOnly(true);
    }
    // Comes after the bars are set: their signals have already written the hexadecimal heading to
    // Label7, and this replaces it with heading_at_load until event() sees the window shown or
    // activated.
    Load_Texts();
}

void Color_Entry_Dialog::Load_Texts() {
    const Mode_Texts& t = texts_of(mode_);
    common::load_texts(Idioma, {
                                   common::caption(this, t.caption),
                                   common::caption(Label7, t.heading_at_load),
                                   common::caption(Label1, t.red),
                                   common::caption(Label2, t.green),
                                   common::caption(Label3, t.blue),
                                   common::tooltip(Rojo, t.red_tip),
                                   common::tooltip(Verde, t.green_tip),
                                   common::tooltip(Azul, t.blue_tip),
                                   common::caption(Label6, t.code_heading),
                                   common::caption(Label4, t.code_label),
                                   common::caption(Label5, t.name_label),
                                   common::tooltip(Text1, t.code_tip),
                                   common::tooltip(Text2, t.name_tip),
                                   common::tooltip(Command1, t.picker_tip),
                                   common::tooltip(Command3, t.cancel_tip),
                                   common::tooltip(Command4, t.accept_tip),
                               });
}

// Works from the bars and not from the boxes, so a half-typed text can't reach the swatch. For 33,
// 66, 99 the heading ends in " H634221", blue first.
void Color_Entry_Dialog::Show_Entry_Colour() {
    const int r = Barra_R->value();
    const int g = Barra_G->value();
    const int b = Barra_B->value();
    Shape1->set_colour(QColor(r, g, b));
    Label7->setText(colour_heading(text(texts_of(mode_).heading_prefix), r, g, b));
    // A new colour has no entry yet. Without this condition, Selected_Entry would point at another
    // colour of the card and that colour's slots would be repainted.
    if (mode_ == Mode::Color_modif)
        Update_Sample_Slots(Samples, Card.Selected_Entry, packed_colour(r, g, b));
}

void Color_Entry_Dialog::Component_Change(QLineEdit* box, QScrollBar* bar) {
    const Component_Reading reading = read_component(box->text());
    if (reading.replacement) {
        // The box's change runs again on the limit, which moves the scroll bar.
        box->setText(*reading.replacement);
        // The nested call has already moved the bar. Going on would set it to reading.value, which
        // doesn't hold the limit when there is a replacement.
        return;
    }
    // An unchanged value emits no signal, so the typed text stays. With the bar at 2, "2.5" rounds
    // to 2 and remains in the box; with the bar at 3, "3.5" rounds to 4, the bar moves and
    // Bar_Change writes "4".
    bar->setValue(reading.value);
}

void Color_Entry_Dialog::Bar_Change(QLineEdit* box, QScrollBar* bar) {
    const QString digits = QString::number(bar->value());
    // When the move came from typing, the box usually holds these digits already. Skipping setText
    // then keeps the caret and the undo history, which setText would reset.
    if (box->text() != digits) box->setText(digits);
    Show_Entry_Colour();
}

bool Color_Entry_Dialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == Rojo || watched == Verde || watched == Azul) {
            // What was typed gives way to the value that was taken.
            auto* box = static_cast<QLineEdit*>(watched);
            const QScrollBar* bar = box == Rojo ? Barra_R : box == Verde ? Barra_G : Barra_B;
            const QString digits = QString::number(bar->value());
            if (box->text() != digits) box->setText(digits);
        } else if (watched == Text1) {
            Text1->setText(platform::to_upper_cp1252(Text1->text()));
        } else if (watched == Text2) {
            QString name = platform::to_upper_cp1252(Text2->text());
            Text2->setText(cards::Capitalise_Name(name));
        }
    }
    // The event is passed on after the text is tidied, so the box still does its own focus-out
    // work.
    return QDialog::eventFilter(watched, event);
}

void Color_Entry_Dialog::Command1_Click() {
    bool accepted = false;
    {
        // The picker is destroyed at the end of this block, before the boxes change. Its colour is
        // read from Card.Card_Buffer afterwards, and only if it was accepted.
        Pipeta picker(this);
        accepted = picker.exec() == QDialog::Accepted;
    }
    if (!accepted) return;
    // Setting the boxes is enough: each change runs Component_Change, which moves the bar and
    // refreshes the swatch and heading.
    Rojo->setText(QString::number(Card.Card_Buffer.R));
    Verde->setText(QString::number(Card.Card_Buffer.G));
    Azul->setText(QString::number(Card.Card_Buffer.B));
}

void Color_Entry_Dialog::Command4_Click() {
    // The components come from the bars, so a box still showing "2.5" is stored as 2. Code and
    // name may still be untidied here, as Enter presses the button without taking the focus from
    // the box; entry_record trims and capitalises them.
    const Colour_Entry entry{Barra_R->value(), Barra_G->value(), Barra_B->value(), Text1->text(),
                             Text2->text()};
    const cards::Texts texts = [this](int n) { return text(n); };
    const std::optional<Entry_Refusal> refusal =
        mode_ == Mode::Color_NUEVO
            ? check_new_colour(Card.table, entry, texts)
            : check_changed_colour(Card.table, Card.Selected_Entry, entry, texts);
    if (refusal) {
        const QString title =
            refusal->title.isEmpty() ? QGuiApplication::applicationDisplayName() : refusal->title;
        platform::message_box(refusal->text, title, platform::Icon::None, platform::Buttons::Ok, 1,
                              this);
        switch (refusal->focus) {
        case Entry_Focus::Red:
            Rojo->setFocus();
            break;
        case Entry_Focus::Code:
            Text1->setFocus();
            break;
        case Entry_Focus::Name:
            Text2->setFocus();
            break;
        case Entry_Focus::Stay:
            break;
        }
        return;
    }
    const cards::Card_Record record = entry_record(entry);
    // Entries are numbered from 1, so the count after a successful append is the number of the new
    // colour.
    if (mode_ == Mode::Color_NUEVO) {
        // The editor opens this dialog only while the card has room; a full table takes nothing.
        if (Card.table.append(record)) Card.Selected_Entry = Card.table.count();
    } else {
        Card.table.set(Card.Selected_Entry, record);
    }
    accept();
}

// The cancel button, Esc and the close box all arrive here, which makes it the one place where the
// preview is undone.
void Color_Entry_Dialog::reject() {
    if (mode_ == Mode::Color_modif) {
        // The sample chart shows the stored colour again.
        const cards::Card_Record& colour = Card.table.entry(Card.Selected_Entry);
        Barra_B->setValue(colour.B);
        Barra_G->setValue(colour.G);
        Barra_R->setValue(colour.R);
        // Bars that already stood at the stored values emit nothing, so the refresh is called
        // directly as well.
        Show_Entry_Colour();
    }
    QDialog::reject();
}

bool Color_Entry_Dialog::event(QEvent* event) {
    // Each activation shows the colour's heading in place of the text of the load; a headless
    // platform may never activate the window, so the first showing does too.
    if (event->type() == QEvent::WindowActivate || (event->type() == QEvent::Show && !activated_)) {
        activated_ = true;
        Show_Entry_Colour();
    }
    return QDialog::event(event);
}

void Color_Entry_Dialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

} // namespace chartsmith
