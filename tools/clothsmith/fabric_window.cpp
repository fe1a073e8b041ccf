/*
 * Runs the editor window: a list of fabric files on one side and the fields of one fabric on the
 * other. Opening moves a file into Current_Fabric with Read_Fabric and on into the fields with
 * Show_Fabric; saving goes back through Take_Fabric and Write_Fabric. Selected_Fabric_Name follows
 * the list while Current_Fabric_Name belongs to the fields, and saving asks first when the two
 * differ. Filling the fields raises Fabric_Modified through their change signals, so the flag is
 * cleared after the fields are filled, not before. The constructor calls build before Form_Load,
 * which needs the widgets.
 */
#include "fabric_window.h"

#include "card_library/capitalise_name.h"
#include "common/card_swatch_page.h"
#include "common/entrada.h"
#include "common/language_editor_shortcut.h"
#include "common/window_setup.h"
#include "common/window_texts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/rounding.h"
#include "platform/text_codec.h"
#include "tools/clothsmith/clothsmith_art.h"
#include "tools/clothsmith/entrada_int.h"
#include "tools/clothsmith/fabric_library.h"
#include "tools/clothsmith/new_fabric_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace clothsmith {

namespace {

// Language texts of the window.
enum Text {
    // These numbers select texts through Idioma.Lee and must agree with the language texts.
    // Load_Texts uses 36 to 68 directly for captions and tooltips, so a new message must not take
    // a number from that range.
    Open_Modified = 18,
    Open_Modified_2 = 19,
    Open_Modified_Title = 20,
    Opened_Locked = 21,
    Opened_Locked_Title = 22,
    Save_Elsewhere = 23,
    Save_Elsewhere_2 = 24,
    Save_Elsewhere_Title = 25,
    Save_Locked = 26,
    Save_Locked_Title = 27,
    New_Modified = 28,
    New_Modified_2 = 29,
    New_Modified_Title = 30,
    Delete_Question = 31,
    Delete_Title = 32,
    Caption = 33,
    Close_Modified = 34,
    Close_Modified_Title = 35,
    Read_Failed = 69,
    Write_Failed = 70,
    Delete_Failed = 71,
    File_Error_Title = 73,
};

const QColor Grey(128, 128, 128);
const QColor Blue(0, 0, 255);
const QColor Dark_Red(128, 0, 0);
const QColor Dark_Green(0, 128, 0);
const QColor Teal(0, 128, 128);

constexpr int Number_Max = 50000;
constexpr int Notes_Width = formats::Fabric_Notes_Width;

void colour_label(QLabel* label, const QColor& colour) {
    // The label's own palette is copied and one role changed, which leaves its other colours as
    // they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel* make_label(QWidget* parent, const QRect& place, bool heading = false) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    if (heading) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QToolButton* picture_button(QWidget* parent, art::Button picture, const QRect& place) {
    return common::picture_button(parent, art::button_icon(picture), QSize(32, 32), place);
}

QLineEdit* colour_box(QWidget* parent, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(place);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Three characters still allow values up to 999; colour_text_changed brings those down to 255.
    box->setMaxLength(3);
    return box;
}

QScrollBar* colour_bar(QWidget* parent, const QRect& place) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setGeometry(place);
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    bar->setPageStep(16);
    bar->setValue(255);
    return bar;
}

Entrada_INT* number_box(QWidget* parent, const QRect& place) {
    auto* box = new Entrada_INT(parent);
    box->setGeometry(place);
    return box;
}

// The quoted name of the messages: ''NAME''.
QString quoted(const QString& name) {
    return QStringLiteral("''") + platform::trim_blanks(name) + QStringLiteral("''");
}

} // namespace

Nuevos::Nuevos(QWidget* parent) : QWidget(parent) {
    build();
    Form_Load();
}

// The widgets and the timer have this window as their parent, so Qt deletes them with it.
Nuevos::~Nuevos() = default;

void Nuevos::build() {
    common::make_fixed_window(*this, QSize(Width, Height));

    // The list and its buttons.
    Label11 = make_label(this, QRect(8, 8, 200, 18), true);
    List1 = new QListWidget(this);
    List1->setGeometry(8, 28, 200, 330);
    QPalette list_palette = List1->palette();
    list_palette.setColor(QPalette::Text, QColor(0, 0, 255));
    List1->setPalette(list_palette);
    // Mouse events of a list widget arrive at its viewport, so the filter that keeps
    // mouse_in_list_ has to sit there and not on List1 itself.
    List1->viewport()->installEventFilter(this);
    connect(List1, &QListWidget::itemClicked, this, &Nuevos::List1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &Nuevos::List1_DblClick);
    // The keys move the choice as a click does; a mouse press's own choice waits for its click.
    // Taking the focus only marks an entry current, which chooses nothing.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = List1->selectedItems();
        if (!chosen.isEmpty() && !mouse_in_list_ && !filling_list_) List1_Click(chosen.front());
    });

    B_Abre = picture_button(this, art::Button::Open, QRect(8, 366, 40, 40));
    B_Guarda = picture_button(this, art::Button::Save, QRect(48, 366, 40, 40));
    B_TelaMENOS = picture_button(this, art::Button::Delete, QRect(88, 366, 40, 40));
    B_TelaMAS = picture_button(this, art::Button::New, QRect(128, 366, 40, 40));
    B_BLoqueo = picture_button(this, art::Button::Lock, QRect(168, 366, 40, 40));
    B_BLoqueo->setCheckable(true);
    // Nothing is chosen yet, so only the button for a new fabric starts enabled. List1_Click and
    // the open, save, new and delete handlers switch the others from here on.
    B_Abre->setEnabled(false);
    B_Guarda->setEnabled(false);
    B_TelaMENOS->setEnabled(false);
    B_BLoqueo->setEnabled(false);
    connect(B_Abre, &QAbstractButton::clicked, this, &Nuevos::B_Abre_Click);
    connect(B_Guarda, &QAbstractButton::clicked, this, &Nuevos::B_Guarda_Click);
    connect(B_TelaMENOS, &QAbstractButton::clicked, this, &Nuevos::B_TelaMENOS_Click);
    connect(B_TelaMAS, &QAbstractButton::clicked, this, &Nuevos::B_TelaMAS_Click);
    // The signal is toggled, not clicked, so lock_box_toggled also runs when the code calls
    // setChecked. It stays silent when the state does not change, which is why callers also set
    // the fields themselves.
    connect(B_BLoqueo, &QAbstractButton::toggled, this, &Nuevos::lock_box_toggled);

    // The fields.
    constexpr int L = 222;  // labels
    constexpr int F = 338;  // fields
    constexpr int FW = 258; // width of the text fields
    Label12 = make_label(this, QRect(L, 8, 300, 18), true);
    Image1 = new QLabel(this);
    Image1->setGeometry(Width - 38, 1, 30, 30);
    Image1->setAlignment(Qt::AlignCenter);
    show_lock_picture(false);

    Label1 = make_label(this, QRect(L, 34, 112, 20));
    Text3 = new QLineEdit(this);
    Text3->setGeometry(F, 32, FW, 22);
    Text3->setMaxLength(formats::Fabric_Name_Width);
    Label2 = make_label(this, QRect(L, 60, 112, 20));
    Text2 = new QLineEdit(this);
    Text2->setGeometry(F, 58, FW, 22);
    Text2->setMaxLength(formats::Fabric_Name_Width);
    Label3 = make_label(this, QRect(L, 86, 112, 20));
    Text1 = new QLineEdit(this);
    Text1->setGeometry(F, 84, FW, 22);
    Text1->setMaxLength(formats::Fabric_Name_Width);

    Label13 = make_label(this, QRect(L, 114, 370, 18), true);
    Label4 = make_label(this, QRect(L, 136, 96, 20));
    Puntos_c = number_box(this, QRect(L + 100, 135, 64, Entrada_INT::Box_Height));
    Label6 = make_label(this, QRect(L + 190, 136, 100, 20));
    Cm_p = number_box(this, QRect(L + 296, 135, 64, Entrada_INT::Box_Height));

    Label14 = make_label(this, QRect(L, 164, 370, 18), true);
    Label5 = make_label(this, QRect(L, 186, 96, 20));
    Mancho = number_box(this, QRect(L + 100, 185, 72, Entrada_INT::Box_Height));
    Label7 = make_label(this, QRect(L + 190, 186, 100, 20));
    Mlargo = number_box(this, QRect(L + 296, 185, 72, Entrada_INT::Box_Height));

    Label15 = make_label(this, QRect(L, 214, 370, 18), true);
    Label10 = make_label(this, QRect(L, 236, 60, 20));
    Rojo = colour_box(this, QRect(L + 64, 235, 40, 22));
    Barra_R = colour_bar(this, QRect(L + 110, 237, 150, 18));
    Label9 = make_label(this, QRect(L, 262, 60, 20));
    Verde = colour_box(this, QRect(L + 64, 261, 40, 22));
    Barra_G = colour_bar(this, QRect(L + 110, 263, 150, 18));
    Label8 = make_label(this, QRect(L, 288, 60, 20));
    Azul = colour_box(this, QRect(L + 64, 287, 40, 22));
    Barra_B = colour_bar(this, QRect(L + 110, 289, 150, 18));
    Muestra_Color = new common::Card_Colour_Sample(this);
    Muestra_Color->setGeometry(L + 272, 235, 102, 74);

    Label16 = make_label(this, QRect(L, 316, 370, 18), true);
    Text4 = new QPlainTextEdit(this);
    Text4->setGeometry(L, 336, Width - L - 8, 72);
    Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text4->setTabChangesFocus(true);

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &Nuevos::Timer1_Timer);

    // Any change of a text field marks the fabric modified; leaving one capitalises it.
    for (QLineEdit* text : {Text1, Text2, Text3}) {
        connect(text, &QLineEdit::textChanged, this, [] { Fabric_Modified = true; });
        text->installEventFilter(this);
    }
    connect(Text4, &QPlainTextEdit::textChanged, this, [this] {
        // The notes hold at most 255 characters as stored, a line break counting as two.
        const QString text = Text4->toPlainText();
        if (Notes_For_Record(text).size() > Notes_Width) {
            // Characters go from the end until the stored form fits: 254 characters and one line
            // break count as 256, so the break is dropped and 254 remain.
            QString cut = text;
            while (!cut.isEmpty() && Notes_For_Record(cut).size() > Notes_Width) cut.chop(1);
            // Without the blocker, setPlainText would raise textChanged again and re-enter this
            // handler.
            const QSignalBlocker quiet(Text4);
            Text4->setPlainText(cut);
            Text4->moveCursor(QTextCursor::End);
        }
        Fabric_Modified = true;
    });
    Text4->installEventFilter(this);

    const std::pair<QLineEdit*, QScrollBar*> colours[] = {
        {Rojo, Barra_R}, {Verde, Barra_G}, {Azul, Barra_B}};
    for (const auto& colour : colours) {
        QLineEdit* box = colour.first;
        QScrollBar* bar = colour.second;
        // Box and bar drive each other. The exchange ends by itself because Qt sends no change
        // signal when a box gets the text, or a bar the value, it already has.
        connect(box, &QLineEdit::textChanged, this,
                [this, box, bar] { colour_text_changed(box, bar); });
        connect(bar, &QScrollBar::valueChanged, this,
                [this, box, bar] { colour_bar_changed(box, bar); });
        box->installEventFilter(this);
    }

    for (Entrada_INT* box : {Puntos_c, Cm_p, Mancho, Mlargo}) {
        connect(box, &Entrada_INT::Cambia, this, [] { Fabric_Modified = true; });
        // A commit goes through a comparison with the last known value, so confirming an unchanged
        // number does not mark the fabric modified.
        connect(box, &Entrada_INT::Click, this, [this, box] { number_box_committed(box); });
    }

    common::react_to_language_editor_key(this);
}

void Nuevos::Form_Load() {
    Load_Texts();
    List_Fabrics();

    Current_Fabric.Color = Colour_Of(255, 255, 255);
    Rojo->setText(QStringLiteral("255"));
    Verde->setText(QStringLiteral("255"));
    Azul->setText(QStringLiteral("255"));
    // The bars were built at 255, so the texts above do not move them and no valueChanged arrives
    // to colour the sample; it has to be done here.
    Show_Sample_Colour();

    // Each box takes its range before its value, which the range then holds.
    Puntos_c->Min(1);
    Puntos_c->Max(100);
    Puntos_c->Value(5);
    Cm_p->Min(1);
    Cm_p->Max(100);
    Cm_p->Value(5);
    Mlargo->Min(1);
    Mlargo->Max(Number_Max);
    Mlargo->Value(10000);
    Mancho->Min(1);
    Mancho->Max(Number_Max);
    Mancho->Value(1000);
    remember_numbers();

    const QString command_line = platform::program::command_line();
    if (!command_line.isEmpty()) open_command_line_fabric(command_line);
    // Comes last because setting the texts above, and showing a command-line fabric, raise the
    // flag although the user has changed nothing.
    Fabric_Modified = false;
}

void Nuevos::open_command_line_fabric(const QString& path) {
    // The path is used as given: no folder or extension is added.
    const std::optional<formats::Fabric_Record> fabric = Read_Fabric_File(path);
    if (!fabric) {
        // Nothing to show: the window starts as without a command line.
        tell_file_error(Read_Failed, path);
        return;
    }
    // The full path serves as the name. An entry chosen in the list later has a different name, so
    // B_Guarda_Click asks before it writes these fields into that fabric.
    Current_Fabric_Name = path;
    Selected_Fabric_Name = path;
    // The record must be in place before the lock button changes, since lock_box_toggled writes
    // into its Lock_Flag.
    Current_Fabric = *fabric;
    if (Current_Fabric.Lock_Flag == Locked) {
        B_BLoqueo->setChecked(true);
        B_BLoqueo->setEnabled(false);
        Disable_Fields();
    } else {
        B_BLoqueo->setChecked(false);
        B_BLoqueo->setEnabled(true);
        Enable_Fields();
    }
    // A fabric named on the command line is saved only once it has been chosen in the list.
    B_Guarda->setEnabled(false);
    Show_Fabric();
}

void Nuevos::Load_Texts() {
    common::load_texts(Idioma,
                       {
                           common::tooltip(B_Guarda, 36),
                           common::caption(Label15, 37),
                           common::caption(Label10, 38),
                           common::caption(Label9, 39),
                           common::caption(Label8, 40),
                           common::tooltip(Rojo, 41),
                           common::tooltip(Verde, 42),
                           common::tooltip(Azul, 43),
                           common::caption(Label11, 44),
                           common::tooltip(List1, 45),
                           common::tooltip(B_Abre, 46),
                           common::tooltip(B_TelaMENOS, 47),
                           common::tooltip(B_TelaMAS, 48),
                           common::tooltip(B_BLoqueo, 49),
                           common::caption(Label12, 50),
                           common::caption(Label1, 51),
                           common::caption(Label2, 52),
                           common::caption(Label3, 53),
                           common::tooltip(Text2, 54),
                           common::tooltip(Text3, 55),
                           common::tooltip(Image1, 56),
                           common::caption(Label13, 57),
                           common::caption(Label4, 58),
                           common::caption(Label6, 59),
                           common::text_to(60, [this](const QString& t) { Puntos_c->Ayuda(t); }),
                           common::text_to(61, [this](const QString& t) { Cm_p->Ayuda(t); }),
                           common::caption(Label14, 62),
                           common::caption(Label5, 63),
                           common::caption(Label7, 64),
                           common::text_to(65, [this](const QString& t) { Mancho->Ayuda(t); }),
                           common::text_to(66, [this](const QString& t) { Mlargo->Ayuda(t); }),
                           common::caption(Label16, 67),
                           common::tooltip(Text4, 68),
                       });
    const platform::program::Version v = platform::program::version();
    // The version follows the caption directly, for example 2, 0 and 5 as "2.0.5"; a space between
    // them has to come from the language text.
    setWindowTitle(Idioma.Lee(Caption) +
                   QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
}

// Rereads the folder and leaves no entry current or selected. While filling_list_ is set, the
// selection handler ignores changes, so refilling never counts as the user choosing a fabric.
// Selected_Fabric_Name is not touched.
void Nuevos::List_Fabrics() {
    filling_list_ = true;
    List1->clear();
    List1->addItems(Fabric_Names());
    List1->setCurrentItem(nullptr);
    List1->clearSelection();
    filling_list_ = false;
}

// Reads the flag from the file each time, so the answer reflects the disk and not unsaved changes
// in Current_Fabric. It also sets the window's pointer, which makes the call more than a query.
bool Nuevos::Tela_Bloqueada(const QString& name) {
    const bool locked = Fabric_File_Locked(Fabric_Path(name));
    if (locked)
        setCursor(art::locked_pointer());
    else
        setCursor(Qt::ArrowCursor);
    return locked;
}

// A bitmap shape tells the locked pointer from the plain arrow that Tela_Bloqueada sets otherwise;
// the attribute test rules out a pointer merely inherited from a parent.
bool Nuevos::Locked_Pointer_Shown() const {
    return testAttribute(Qt::WA_SetCursor) && cursor().shape() == Qt::BitmapCursor;
}

void Nuevos::List1_Click(QListWidgetItem* item) {
    if (!item) return;
    B_TelaMENOS->setEnabled(true);
    B_Abre->setEnabled(true);
    Selected_Fabric_Name = platform::trim_blanks(item->text());
    if (!Selected_Fabric_Name.isEmpty()) {
        // A locked fabric can still be opened, but neither written over nor deleted. This takes
        // back the enabling of the delete button a few steps earlier.
        const bool free = !Tela_Bloqueada(Selected_Fabric_Name);
        B_Guarda->setEnabled(free);
        B_TelaMENOS->setEnabled(free);
    }
}

void Nuevos::List1_DblClick(QListWidgetItem* item) {
    if (!item) return;
    B_Abre_Click();
}

// Only an explicit Yes counts as consent; every other answer returns false, and the callers then
// leave their action undone. The cast is needed because the message box takes a non-const parent.
bool Nuevos::ask(const QString& text, int title) const {
    return platform::message_box(text, Idioma.Lee(title), platform::Icon::Question,
                                 platform::Buttons::YesNo, 2,
                                 const_cast<Nuevos*>(this)) == platform::Answer::Yes;
}

void Nuevos::tell_file_error(int text, const QString& name) const {
    platform::message_box(quoted(name) + u' ' + Idioma.Lee(text), Idioma.Lee(File_Error_Title),
                          platform::Icon::Exclamation, platform::Buttons::Ok, 1,
                          const_cast<Nuevos*>(this));
}

bool Nuevos::Read_Fabric(const QString& name) {
    const QString wanted = platform::trim_blanks(name);
    if (wanted.isEmpty()) return false;
    const std::optional<formats::Fabric_Record> fabric = Read_Fabric_File(Fabric_Path(wanted));
    if (!fabric) return false;
    // Current_Fabric is replaced only after a complete read, so a failed open leaves the fabric in
    // the fields intact.
    Current_Fabric = *fabric;
    return true;
}

bool Nuevos::Write_Fabric(const QString& name) {
    const QString wanted = platform::trim_blanks(name);
    if (wanted.isEmpty()) return false;
    return Write_Fabric_File(Fabric_Path(wanted), Current_Fabric) == 0;
}

void Nuevos::B_Abre_Click() {
    const QListWidgetItem* entry = List1->currentItem();
    // Without a chosen entry there is nothing to open (the list has just been refreshed).
    if (!entry || !entry->isSelected()) return;
    if (Fabric_Modified &&
        !ask(Idioma.Lee(Open_Modified) + QStringLiteral("\n\n") + Idioma.Lee(Open_Modified_2),
             Open_Modified_Title)) {
        // The edited fabric stays in the fields under its own name, so a later save into the
        // chosen fabric asks before it writes over it.
        return;
    }
    const QString name = platform::trim_blanks(entry->text());
    if (!Read_Fabric(name)) {
        tell_file_error(Read_Failed, name);
        // The file may have vanished since the list was filled; listing again drops such a name.
        List_Fabrics();
        return;
    }
    Current_Fabric_Name = name;
    Selected_Fabric_Name = name;
    if (Current_Fabric.Lock_Flag == Locked) {
        platform::message_box(quoted(Current_Fabric_Name) + u' ' + Idioma.Lee(Opened_Locked),
                              Idioma.Lee(Opened_Locked_Title), platform::Icon::Information,
                              platform::Buttons::Ok, 1, this);
        // May run lock_box_toggled, which starts the blinking picture. The button is then
        // disabled, so a fabric opened as locked cannot be unlocked from this window while it is
        // shown.
        B_BLoqueo->setChecked(true);
        B_BLoqueo->setEnabled(false);
        B_Guarda->setEnabled(false);
        Disable_Fields();
    } else {
        B_BLoqueo->setChecked(false);
        B_BLoqueo->setEnabled(true);
        B_Guarda->setEnabled(true);
        Enable_Fields();
    }
    Show_Fabric();
    // Show_Fabric has just raised the flag by filling the fields.
    Fabric_Modified = false;
}

void Nuevos::B_Guarda_Click() {
    const QString current = platform::trim_blanks(Current_Fabric_Name);
    const QString selected = platform::trim_blanks(Selected_Fabric_Name);
    if (selected.isEmpty()) return;
    // The names differ when another entry was clicked after the fabric was opened: with AIDA in
    // the fields and LINO chosen, saving would write AIDA's data into LINO, hence the question.
    if (current != selected) {
        if (!ask(current + u' ' + Idioma.Lee(Save_Elsewhere) + u' ' + selected +
                     QStringLiteral("\n\n") + Idioma.Lee(Save_Elsewhere_2),
                 Save_Elsewhere_Title))
            return;
        // The copy written into the other fabric is free.
        Current_Fabric.Lock_Flag = 0;
    }
    if (Current_Fabric.Lock_Flag == Locked && !ask(Idioma.Lee(Save_Locked), Save_Locked_Title))
        return;
    Current_Fabric_Name = Selected_Fabric_Name;
    // Write_Fabric writes Current_Fabric and knows nothing of the widgets, so the fields must be
    // taken over first.
    Take_Fabric();
    if (!Write_Fabric(Current_Fabric_Name)) {
        // The file is as it was; the changes are still to be saved.
        tell_file_error(Write_Failed, Current_Fabric_Name);
        return;
    }
    Fabric_Modified = false;
    // A fabric saved locked can no longer be deleted.
    if (Current_Fabric.Lock_Flag == Locked) B_TelaMENOS->setEnabled(false);
}

void Nuevos::B_TelaMAS_Click() {
    if (Fabric_Modified &&
        !ask(Idioma.Lee(New_Modified) + QStringLiteral("\n\n") + Idioma.Lee(New_Modified_2),
             New_Modified_Title))
        return;
    bool created = false;
    {
        Form_Tejido dialog(B_BLoqueo, this);
        dialog.exec();
        created = dialog.created();
    }
    Activate();
    if (!created) return;
    List_Fabrics();
    // Makes the new fabric the target of Save as well, so that the first save finds equal names
    // and does not ask about writing elsewhere.
    Selected_Fabric_Name = Current_Fabric_Name;
    B_BLoqueo->setChecked(false);
    B_BLoqueo->setEnabled(true);
    B_Guarda->setEnabled(true);
    Enable_Fields();
    Show_Fabric();
    Fabric_Modified = false;
    Text2->setFocus();
}

void Nuevos::B_TelaMENOS_Click() {
    const QString name = platform::trim_blanks(Selected_Fabric_Name);
    if (name.isEmpty()) return;
    if (!ask(Idioma.Lee(Delete_Question) + u' ' + name, Delete_Title)) return;
    const QString path = Fabric_Path(name);
    // A removal that fails because the file is already gone counts as done. An error is reported
    // only when the file is still there, and then the list and buttons stay as they were.
    if (!platform::files::remove(path) && platform::files::exists(path)) {
        tell_file_error(Delete_Failed, name);
        return;
    }
    List_Fabrics();
    B_Guarda->setEnabled(false);
    B_Abre->setEnabled(false);
    B_TelaMENOS->setEnabled(false);
    B_BLoqueo->setEnabled(false);
    Disable_Fields();
}

// Changes the flag in Current_Fabric only; the file is locked once the fabric is saved. Until then
// the button stays usable and the user can release it again. Locking also disables the fields and
// starts the blinking, and releasing undoes both and puts the blink state back to 128.
void Nuevos::lock_box_toggled(bool locked) {
    if (locked) {
        Current_Fabric.Lock_Flag = Locked;
        Disable_Fields();
        show_lock_picture(true);
        Timer1->start(Blink_Interval_Ms);
    } else {
        Timer1->stop();
        Current_Fabric.Lock_Flag = 0;
        Enable_Fields();
        show_lock_picture(false);
        lock_blink_state_ = 128;
    }
}

// Alternates the two pictures through lock_blink_state_. From 128 the first tick changes no
// picture and sets 0, the second shows the open lock and sets 255, the third shows the closed lock
// and sets 0 again. The closed lock drawn by lock_box_toggled therefore stays for two intervals
// before the first change.
void Nuevos::Timer1_Timer() {
    if (lock_blink_state_ != 0) {
        if (lock_blink_state_ == 255) show_lock_picture(true);
        lock_blink_state_ = 0;
    } else {
        show_lock_picture(false);
        lock_blink_state_ = 255;
    }
}

void Nuevos::show_lock_picture(bool locked) {
    lock_picture_locked_ = locked;
    Image1->setPixmap(art::lock_picture(locked, 28));
}

// Copies Current_Fabric into the fields. Setting a colour's text moves its bar through
// colour_text_changed, and the bar's own signal then repaints the sample, so neither is set here.
// Callers clear Fabric_Modified afterwards.
void Nuevos::Show_Fabric() {
    Text3->setText(Current_Fabric.Nombre);
    Text2->setText(Current_Fabric.Fabricante);
    Text1->setText(Current_Fabric.Materia_prima);
    Puntos_c->Value(Current_Fabric.Puntos);
    Cm_p->Value(Current_Fabric.Centimetros);
    Mlargo->Value(Current_Fabric.Max_Largo);
    Mancho->Value(Current_Fabric.Max_Ancho);
    // The values are read back from the boxes and not from the record, so a number that a box has
    // limited to its range is not later mistaken for a change by the user.
    remember_numbers();
    Rojo->setText(QString::number(Red_Of(Current_Fabric.Color)));
    Azul->setText(QString::number(Blue_Of(Current_Fabric.Color)));
    Verde->setText(QString::number(Green_Of(Current_Fabric.Color)));
    Text4->setPlainText(Notes_For_Editing(Current_Fabric.Notas));
}

// Overwrites just the members that have a field. Lock_Flag, Created and Reserved_1 keep what was
// read from the file or set for a new fabric, so saving does not lose them.
void Nuevos::Take_Fabric() {
    Current_Fabric.Nombre = platform::trim_blanks(Text3->text());
    Current_Fabric.Fabricante = platform::trim_blanks(Text2->text());
    Current_Fabric.Materia_prima = platform::trim_blanks(Text1->text());
    Current_Fabric.Puntos = Puntos_c->Value();
    Current_Fabric.Centimetros = Cm_p->Value();
    Current_Fabric.Max_Largo = Mlargo->Value();
    Current_Fabric.Max_Ancho = Mancho->Value();
    // The bars are the source because they hold a number from 0 to 255 at all times, while a box
    // may be empty in the middle of typing.
    Current_Fabric.Color = Colour_Of(Barra_R->value(), Barra_G->value(), Barra_B->value());
    Current_Fabric.Notas = Notes_For_Record(platform::trim_blanks(Text4->toPlainText()));
}

void Nuevos::remember_numbers() {
    // The order must match the array in number_box_committed, since both use the same index into
    // shown_numbers_.
    Entrada_INT* boxes[] = {Puntos_c, Cm_p, Mancho, Mlargo};
    for (int i = 0; i < 4; ++i) shown_numbers_[i] = boxes[i]->Value();
}

// Compares the box with the number last remembered for it: with 5 remembered, committing 5 changes
// nothing, while 6 marks the fabric modified and becomes the new reference.
void Nuevos::number_box_committed(Entrada_INT* box) {
    const Entrada_INT* const boxes[] = {Puntos_c, Cm_p, Mancho, Mlargo};
    for (int i = 0; i < 4; ++i) {
        if (boxes[i] != box) continue;
        const std::int32_t value = box->Value();
        if (value != shown_numbers_[i]) Fabric_Modified = true;
        shown_numbers_[i] = value;
    }
}

void Nuevos::Enable_Fields() {
    for (QWidget* field :
         std::initializer_list<QWidget*>{Text1, Text2, Puntos_c, Cm_p, Mancho, Mlargo, Barra_R,
                                         Barra_G, Barra_B, Rojo, Verde, Azul, Text4})
        field->setEnabled(true);
    // The name stays read-only even while the other fields are open for editing.
    Text3->setEnabled(false);
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7})
        colour_label(label, Blue);
    colour_label(Label10, Dark_Red);
    colour_label(Label9, Dark_Green);
    colour_label(Label8, Teal);
}

void Nuevos::Disable_Fields() {
    for (QWidget* field :
         std::initializer_list<QWidget*>{Text1, Text2, Text3, Puntos_c, Cm_p, Mancho, Mlargo,
                                         Barra_R, Barra_G, Barra_B, Rojo, Verde, Azul, Text4})
        field->setEnabled(false);
    for (QLabel* label :
         {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10})
        colour_label(label, Grey);
}

void Nuevos::Show_Sample_Colour() {
    Muestra_Color->set_colour(QColor(Barra_R->value(), Barra_G->value(), Barra_B->value()));
}

QColor Nuevos::Sample_Colour() const {
    return Muestra_Color->colour();
}

// Makes the bar follow the typed number. A value outside 0 to 255 is replaced in the box first,
// and that change calls this method again: "300" becomes "255", and the nested call moves the bar
// and sets Fabric_Modified. The outer call can then return at once.
void Nuevos::colour_text_changed(QLineEdit* box, QScrollBar* bar) {
    const double x = common::leading_number(box->text());
    if (x > 255) {
        box->setText(QStringLiteral("255"));
        return; // the change of the text has done the rest
    }
    if (x < 0) {
        box->setText(QStringLiteral("0"));
        return;
    }
    bar->setValue(static_cast<int>(platform::round_half_even(x)));
    Fabric_Modified = true;
}

// Writing the number into the box also marks the fabric modified, by way of colour_text_changed,
// so a dragged bar counts as an edit. The sample is painted from all three bars, which by then
// hold their new values.
void Nuevos::colour_bar_changed(QLineEdit* box, QScrollBar* bar) {
    box->setText(QString::number(bar->value()));
    Show_Sample_Colour();
}

void Nuevos::leave_text(QObject* field) {
    // The colour boxes are line edits too, so they must be tested before the general case below.
    // Rewriting the bar's number replaces an empty or half-typed entry with the value in use.
    if (field == Rojo || field == Verde || field == Azul) {
        auto* box = static_cast<QLineEdit*>(field);
        const QScrollBar* bar = box == Rojo ? Barra_R : box == Verde ? Barra_G : Barra_B;
        box->setText(QString::number(bar->value()));
    } else if (field == Text4) {
        QString text = platform::trim_blanks(Text4->toPlainText());
        const QString capitalised = cards::Capitalise_Name(text);
        // Resetting the notes moves the cursor to the start and raises Fabric_Modified, so it is
        // done only when trimming or capitalising has changed something.
        if (capitalised != Text4->toPlainText()) Text4->setPlainText(capitalised);
    } else if (auto* box = qobject_cast<QLineEdit*>(field)) {
        QString text = platform::trim_blanks(box->text());
        box->setText(cards::Capitalise_Name(text));
    }
}

void Nuevos::Activate() {
    Disable_Fields();
}

void Nuevos::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt also sends a show event when a minimised window is restored; without this guard, that
    // would disable fields being edited.
    if (shown_before_) return;
    shown_before_ = true;
    Activate();
}

void Nuevos::closeEvent(QCloseEvent* event) {
    // Yes closes the window and drops the changes, as nothing is saved here; any other answer
    // keeps it open with the fields untouched.
    if (Fabric_Modified &&
        !ask(Idioma.Lee(Close_Modified) + u' ' + platform::trim_blanks(Current_Fabric_Name),
             Close_Modified_Title)) {
        event->ignore();
        return;
    }
    Timer1->stop();
    event->accept();
}

bool Nuevos::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List1->viewport()) {
        // The selection already changes at the press, while the click comes with the release. The
        // flag covers the time between, so that one mouse click does not run List1_Click twice.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            mouse_in_list_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            mouse_in_list_ = false;
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The window losing the activation, or a menu, is not leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            leave_text(watched);
    }
    // The event is only observed: returning false lets the field handle its loss of focus as
    // usual.
    return false;
}

} // namespace clothsmith
