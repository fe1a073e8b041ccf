/*
 * Turns a typed name into a fabric file on disk and then into the fabric being edited. The
 * constructor builds the controls, fills in their texts and lists the fabric folder once.
 * Accepting normalises the name, checks it against that list and writes the file, and a refusal or
 * failed write ends the attempt with a message and the dialog still open. The editor's shared
 * variables are assigned only after the write succeeds.
 */
#include "new_fabric_dialog.h"

#include "common/language_editor_shortcut.h"
#include "common/window_setup.h"
#include "common/window_texts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "tools/clothsmith/clothsmith_art.h"
#include "tools/clothsmith/fabric_library.h"

#include <QAbstractButton>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace clothsmith {

namespace {

// Numbers handed to Idioma.Lee, so they must match the entries of the language texts. Changing one
// here alone would show a different text.
enum Text {
    Empty_Name = 3,
    Empty_Name_Title = 4,
    Slash = 5,
    Slash_Title = 6,
    Backslash = 7,
    Backslash_Title = 8,
    Question_Mark = 9,
    Question_Mark_Title = 10,
    Exists = 11,
    Exists_Title = 12,
    Caption = 13,
    Prompt = 14,
    Tip_Name = 15,
    Tip_Cancel = 16,
    Tip_Create = 17,
    Create_Failed = 72,
    File_Error_Title = 73,
};

// The right-hand controls are placed from Width: the name field runs from 62 to 360 and the create
// button from 314 to 360, both leaving 12 pixels at the edge.
constexpr int Width = 372;
constexpr int Height = 128;

// The parent owns the button through Qt, so callers keep plain pointers and never delete them.
QPushButton* picture_button(QWidget* parent, art::Button picture, const QRect& place) {
    auto* button = new QPushButton(parent);
    button->setIcon(art::button_icon(picture));
    button->setIconSize(QSize(28, 28));
    button->setGeometry(place);
    return button;
}

} // namespace

Form_Tejido::Form_Tejido(QAbstractButton* lock_box, QWidget* parent)
    : QDialog(parent), lock_box_(lock_box) {
    common::make_tool_window(*this, QSize(Width, Height));
    // Without a primary screen the dialog stays where the system puts it. rect() must already have
    // its final size: at 372 by 128 its centre is (185, 63), which is subtracted from the screen's
    // centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto* picture = new QLabel(this);
    picture->setGeometry(12, 14, 40, 40);
    picture->setPixmap(art::cloth_picture(QColor(238, 226, 196), 40));

    Label1 = new QLabel(this);
    Label1->setGeometry(62, 12, Width - 74, 20);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label1->setPalette(palette);

    Text1 = new QLineEdit(this);
    Text1->setGeometry(62, 36, Width - 74, 24);
    // The limit counts the text as typed, before New_Fabric_Name normalises it.
    Text1->setMaxLength(formats::Fabric_Name_Width);

    auto* cancel = picture_button(this, art::Button::Cancel, QRect(Width - 112, 78, 46, 40));
    auto* create = picture_button(this, art::Button::Accept, QRect(Width - 58, 78, 46, 40));
    // An auto-default button becomes the default when it gets focus. Turning that off on both
    // leaves create as the one default that Enter clicks.
    cancel->setAutoDefault(false);
    create->setAutoDefault(false);
    create->setDefault(true);
    Command3 = cancel;
    Command4 = create;
    connect(Command3, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(Command4, &QAbstractButton::clicked, this, &Form_Tejido::Command4_Click);

    common::load_texts(Idioma, {
                                   common::caption(this, Caption),
                                   common::caption(Label1, Prompt),
                                   common::tooltip(Text1, Tip_Name),
                                   common::tooltip(Command3, Tip_Cancel),
                                   common::tooltip(Command4, Tip_Create),
                               });

    files_ = platform::files::list(Fabric_Folder(), {QStringLiteral("*.tjk")});
    common::react_to_language_editor_key(this);
    Text1->setFocus();
}

// Takes the finished message but only the number of its title. The typed text is left alone, so
// the user can correct it and accept again.
void Form_Tejido::refuse(const QString& text, int title) {
    platform::message_box(text, Idioma.Lee(title), platform::Icon::None, platform::Buttons::Ok, 1,
                          this);
    Text1->setFocus();
}

// Typing "  lino fino " gives the name LINO FINO, used for the check, the file path and the record
// alike.
void Form_Tejido::Command4_Click() {
    const QString name = New_Fabric_Name(Text1->text());
    switch (Check_New_Fabric_Name(name, files_)) {
    case Name_Refusal::Empty:
        return refuse(Idioma.Lee(Empty_Name), Empty_Name_Title);
    case Name_Refusal::Slash:
        return refuse(QStringLiteral("''/'' ") + Idioma.Lee(Slash), Slash_Title);
    case Name_Refusal::Backslash:
        return refuse(QStringLiteral("''\\''") + Idioma.Lee(Backslash), Backslash_Title);
    case Name_Refusal::Question:
        return refuse(QStringLiteral("''?''") + Idioma.Lee(Question_Mark), Question_Mark_Title);
    case Name_Refusal::Exists:
        return refuse(QStringLiteral("''") + name + QStringLiteral("'' ") + Idioma.Lee(Exists),
                      Exists_Title);
    case Name_Refusal::None:
        break;
    }

    // The file first: the editor's state changes only once the fabric exists.
    const formats::Fabric_Record fabric = Fresh_Fabric(name, QDate::currentDate());
    // Any result other than 0 counts as failure and returns before the editor's variables are
    // touched.
    if (Write_Fabric_File(Fabric_Path(name), fabric) != 0) {
        platform::message_box(QStringLiteral("''") + name + QStringLiteral("'' ") +
                                  Idioma.Lee(Create_Failed),
                              Idioma.Lee(File_Error_Title), platform::Icon::Exclamation,
                              platform::Buttons::Ok, 1, this);
        Text1->setFocus();
        return;
    }
    // Name, record and flag change together. The flag is false because the file just written holds
    // this same record.
    Current_Fabric_Name = name;
    Current_Fabric = fabric;
    Fabric_Modified = false;
    if (lock_box_) lock_box_->setChecked(false);
    // Set before accept(), so code reacting to the dialog's closing already sees created() as
    // true.
    created_ = true;
    accept();
}

} // namespace clothsmith
