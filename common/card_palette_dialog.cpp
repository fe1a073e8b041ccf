/*
 * Lays out a card browser around a swatch page and passes work between that page, the card reader
 * and the palette commands. The constructor creates the widgets and hands the page its detail
 * labels and sample, so they follow the selection from the first card on. Load_Card reads a card,
 * gives it to the page and then writes the heading from what the page holds. The page keeps the
 * colours and the selection, while the dialog keeps the card's name.
 */
#include "card_palette_dialog.h"

#include "card_library/card_store.h"
#include "common/card_swatch_page.h"
#include "common/key_preview.h"
#include "common/language_editor_shortcut.h"
#include "platform/event_loop.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace common {

namespace {

QLabel* bold_label(QWidget* parent, bool bordered) {
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    if (bordered) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignCenter);
    }
    return label;
}

} // namespace

Card_Palette_Dialog::Card_Palette_Dialog(palette::Palette_Control& paletero,
                                         Palette_File_Setup setup, QWidget* parent)
    : QDialog(parent) {
    List1 = new QListWidget(this);
    List1->setGeometry(8, 8, 150, 196);

    Page = new Card_Swatch_Page(this);
    Page->move(166, 8);
    Label4 = bold_label(this, false);
    // The page fixes its height in its constructor, so the heading can be placed from it: 8 + 154
    // + 6 gives y = 168.
    Label4->move(166, 8 + Page->height() + 6);

    Shape1 = new Card_Colour_Sample(this);
    Shape1->setGeometry(424, 8, 128, 64);
    Label2 = bold_label(this, true);
    Label2->setGeometry(424, 78, 128, 22);
    Label1 = bold_label(this, true);
    Label1->setGeometry(424, 104, 128, 44);
    Label1->setWordWrap(true);
    Page->set_detail(Label2, Label1, Shape1);

    auto* ok = new QPushButton(this);
    ok->setIconSize(QSize(24, 24));
    ok->setGeometry(476, 206, 76, 40);
    ok->setDefault(true);
    Aceptar = ok;

    keys_ = new Key_Preview(this, [this](QKeyEvent& key) {
        if (key.key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            // Going through the button's click makes Enter run whatever is connected to the
            // button.
            Aceptar->click();
            return true;
        }
        return false;
    });
    react_to_language_editor_key(this);

    files = std::make_unique<Palette_File_Commands>(paletero, Idioma, std::move(setup), this);
}

const cards::Card_Table& Card_Palette_Dialog::Card_Table() const {
    return Page->card();
}

int Card_Palette_Dialog::Selected_Entry() const {
    return Page->Selected_Entry();
}

void Card_Palette_Dialog::Load_Card(const QString& name) {
    current_card_ = name;
    cards::Card_Table card;
    {
        // The inner block ends this scope once the card is read, before the page is drawn.
        const platform::event_loop::Busy_Scope busy;
        // Found whatever the letter case of the file's name.
        card = cards::Read_Card(current_card_);
    }
    Page->Show_Card(std::move(card));
    // The count is taken from the page because card has been moved from by now.
    Label4->setText(QStringLiteral("%1 (%2).").arg(current_card_).arg(Page->card().count()));
    // The label was placed without a size, so it is fitted to each new text.
    Label4->adjustSize();
}

int Card_Palette_Dialog::Add_Selected_Colour() {
    return files->Add_Card_Colour(Page->Selected_Colour(), current_card_);
}

void Card_Palette_Dialog::stop_key_preview() {
    keys_->stop();
}

} // namespace common
