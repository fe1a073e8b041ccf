/*
 * Asks for the name of a new card and creates its file. The constructor lays out the controls,
 * notes the cards that exist and loads the texts; the accept button then runs New_Card, which
 * checks the name, creates the file and reports the name through Card. A refusal or a failed
 * creation leaves the dialog open for another try.
 */
#include "cards/new_card_dialog.h"

#include "card_library/capitalise_name.h"
#include "card_library/card_store.h"
#include "cards/card_name_check.h"
#include "cards/chartsmith_art.h"
#include "cards/program_state.h"
#include "common/language_editor_shortcut.h"
#include "common/window_texts.h"
#include "platform/dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace chartsmith {

namespace {

namespace text_no {
constexpr int Caption = 87;
constexpr int Name_Tip = 88;
constexpr int Prompt = 89;
constexpr int Cancel_Tip = 90;
constexpr int Create_Tip = 91;
} // namespace text_no

constexpr int Window_Width = 300;
constexpr int Window_Height = 108;

QPushButton* picture_button(art::Picture picture, QWidget* parent) {
    auto* button = new QPushButton(parent);
    const QSize icon(26, 26);
    button->setIcon(art::button_icon(picture, icon));
    button->setIconSize(icon);
    return button;
}

} // namespace

Form_paleta::Form_paleta(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setFixedSize(Window_Width, Window_Height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Window_Width / 2, Window_Height / 2));
    // The size is fixed, so the background is drawn once here and paintEvent only copies it.
    background_ = art::dialog_background(size());

    Label1 = new QLabel(this);
    Label1->setGeometry(12, 10, 276, 18);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label1->setPalette(blue);

    Text1 = new QLineEdit(this);
    Text1->setGeometry(12, 32, 276, 24);
    Text1->setMaxLength(Name_Width);

    auto* cancel = picture_button(art::Picture::Cancel, this);
    // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
    // take Enter. Turning it off here leaves Enter to the create button.
    cancel->setAutoDefault(false);
    cancel->setGeometry(208, 64, 36, 36);
    auto* create = picture_button(art::Picture::Accept, this);
    create->setDefault(true);
    create->setGeometry(252, 64, 36, 36);
    Command3 = cancel;
    Command4 = create;
    connect(Command3, &QAbstractButton::clicked, this, &QDialog::reject);
    // The button leads to New_Card and not directly to accept(), so the dialog cannot end accepted
    // before a file has been created.
    connect(Command4, &QAbstractButton::clicked, this, &Form_paleta::New_Card);
    common::react_to_language_editor_key(this);

    cards_at_load_ = cards::Card_Names();
    common::load_texts(Idioma, {
                                   common::caption(this, text_no::Caption),
                                   common::tooltip(Text1, text_no::Name_Tip),
                                   common::caption(Label1, text_no::Prompt),
                                   common::tooltip(Command3, text_no::Cancel_Tip),
                                   common::tooltip(Command4, text_no::Create_Tip),
                               });
    Text1->setFocus();
}

void Form_paleta::New_Card() {
    // The card library gets the window's language through this function. It captures `this`, so it
    // must not be used after the dialog is gone.
    const cards::Texts text = [this](int n) { return Idioma.Lee(n); };
    // The cards counted at load, and any that appeared since: an existing card is never written
    // over with the header of a new one.
    const QStringList existing = cards_at_load_ + cards::Card_Names();
    if (const std::optional<Name_Refusal> refusal =
            check_new_card_name(Text1->text(), existing, text)) {
        platform::message_box(refusal->text, refusal->title, platform::Icon::Information,
                              platform::Buttons::Ok, 1, this);
        Text1->setFocus();
        return;
    }
    QString name = Text1->text();
    // The check above sees the name as typed; the file and Card.Selected_Card both get the
    // capitalised form.
    name = cards::Capitalise_Name(name);
    if (!cards::Create_Card(name, text, this)) {
        Text1->setFocus();
        return;
    }
    // Set only after the file has been created, so a refused, failed or cancelled attempt leaves
    // the earlier choice in place.
    Card.Selected_Card = name;
    accept();
}

void Form_paleta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

} // namespace chartsmith
