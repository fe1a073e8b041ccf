/*
 * Builds the editor window in code and carries one text at a time from the chosen language file to
 * the edit box and back. Pressing a language lists its files, a double click on a file points
 * Idioma1 at it and fills List1, and a double click on a text puts it in Text1, from where
 * Command1 stores it and the list is read again. Idioma1 serves both the window's own captions and
 * the chosen file, so it matters which of them set it last. The enabled state of Command1,
 * Command2 and Command3 records what is chosen, and their handlers test it before they act.
 */
#include "tools/doruva/editor_window.h"

#include "common/flag_button.h"
#include "common/language_offer.h"
#include "common/list_choice.h"
#include "common/window_texts.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/program.h"
#include "tools/doruva/file_choice.h"
#include "tools/doruva/settings_commands.h"
#include "tools/doruva/text_exchange.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

namespace doruva {

namespace {

constexpr int Width = 640;
constexpr int Height = 482;
constexpr int Margin = 8;

// The language buttons: two rows of six, a check box in each one's lower right corner.
constexpr int Button_Width = 66;
constexpr int Button_Height = 44;
constexpr int Button_Step_X = 70;
constexpr int Button_Step_Y = 48;
constexpr int Box_Size = 16;

// The edit box cuts its text to this length before Guarda sees it: two spaces and 198 letters
// arrive as two spaces and 126 letters.
constexpr int Text_Max = 128;

// The maintenance button's picture: a small gear.
QIcon gear_icon() {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(10, 10);
    QPainterPath gear;
    constexpr int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Sixteen steps of 22.5 degrees, each reaching 11.25 degrees to either side of its angle:
        // even ones lie at radius 9, odd ones at 6.5. A step ends at the angle where the next
        // begins, so the joining lines are the straight flanks of the teeth.
        const double angle = i * M_PI / teeth;
        const double radius = i % 2 ? 6.5 : 9.0;
        const double half = M_PI / teeth / 2;
        const QPointF a = centre + QPointF(std::cos(angle - half), std::sin(angle - half)) * radius;
        const QPointF b = centre + QPointF(std::cos(angle + half), std::sin(angle + half)) * radius;
        if (i == 0)
            gear.moveTo(a);
        else
            gear.lineTo(a);
        gear.lineTo(b);
    }
    gear.closeSubpath();
    // The path keeps Qt's default odd-even fill, so this inner circle stays a hole.
    gear.addEllipse(centre, 3, 3);
    p.setPen(QPen(QColor(48, 48, 64), 1));
    p.setBrush(QColor(128, 136, 152));
    p.drawPath(gear);
    return QIcon(pixmap);
}

} // namespace

Doruva::Doruva(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Doruva"));
    setFixedSize(Width, Height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Width / 2, Height / 2));

    for (int i = 0; i < Languages; ++i) {
        // Button 7 falls in column 1 of row 1: x = 8 + 70 = 78, y = 8 + 48 = 56.
        const int x = Margin + (i % 6) * Button_Step_X;
        const int y = Margin + (i / 6) * Button_Step_Y;
        auto* button = new common::Flag_Button(i, QSize(Button_Width, Button_Height), this);
        button->setGeometry(x, y, Button_Width, Button_Height);
        button->set_flag_area(QRect(2, 2, Button_Width - Box_Size - 2, Button_Height - 4));
        // setChecked does not emit clicked, so Form_Load has to call Option1_Click itself after
        // pressing a button.
        connect(button, &QAbstractButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1[i] = button;

        auto* box = new QCheckBox(this);
        box->setGeometry(x + Button_Width - Box_Size - 2, y + Button_Height - Box_Size - 2,
                         Box_Size, Box_Size);
        // Only the user's click changes the setting; the load sets the boxes without writing.
        connect(box, &QCheckBox::clicked, this, [this, i] { ENABLEIDI_Click(i); });
        ENABLEIDI[i] = box;
    }

    const int commands_x = Margin + 6 * Button_Step_X + 12;
    Command2 = new QPushButton(this);
    Command2->setGeometry(commands_x, Margin, 120, 28);
    Command3 = new QPushButton(this);
    Command3->setGeometry(commands_x, Margin + Button_Step_Y, 120, 28);
    Command4 = new QToolButton(this);
    Command4->setGeometry(Width - Margin - 28, Margin, 28, 28);
    Command4->setIcon(gear_icon());
    Command4->setIconSize(QSize(20, 20));

    // The heights add up to the window: the lists run from 108 to 408, the label from 416 to 440
    // and the edit row from 448 to 474, which leaves the margin of 8 in 482. A change to one of
    // them has to be carried into Height.
    const int lists_top = Margin + 2 * Button_Step_Y + 4;
    const int lists_height = 300;
    File1 = new QListWidget(this);
    File1->setGeometry(Margin, lists_top, 180, lists_height);
    List1 = new QListWidget(this);
    List1->setGeometry(Margin + 188, lists_top, Width - 2 * Margin - 188, lists_height);
    List1->setUniformItemSizes(true);

    Label1 = new QLabel(this);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setGeometry(Margin, lists_top + lists_height + 8, Width - 2 * Margin, 24);
    // Texts may hold angle brackets, as the placeholder ##<5>## does; plain format keeps the label
    // from reading them as markup.
    Label1->setTextFormat(Qt::PlainText);

    const int edit_top = lists_top + lists_height + 40;
    Text1 = new QLineEdit(this);
    Text1->setMaxLength(Text_Max);
    Text1->setGeometry(Margin, edit_top, Width - 3 * Margin - 100, 26);
    Command1 = new QPushButton(this);
    Command1->setGeometry(Width - Margin - 100, edit_top, 100, 26);
    // Enter on a focused button presses that button, as in a dialog.
    for (QPushButton* button : {Command1, Command2, Command3}) button->setAutoDefault(true);

    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Command3->setEnabled(false);

    connect(File1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { File1_DblClick(item->text()); });
    common::on_user_choice(List1, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { List1_DblClick(List1->row(item)); });
    connect(Command1, &QPushButton::clicked, this, &Doruva::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Doruva::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Doruva::Command3_Click);
    connect(Command4, &QToolButton::clicked, this, &Doruva::Command4_Click);

    Form_Load();
}

// Load_Texts goes first because it sets Edit_Language, which then serves as an unchecked index and
// must lie in 0 to 11. It also leaves Idioma1 on the Vocabrio file; Option1_Click then disables
// export and import, so they cannot act on that file.
void Doruva::Form_Load() {
    Load_Texts();
    Option1[Edit_Language]->setChecked(true);
    Option1_Click(Edit_Language);
    refresh_file_list();
    for (int i = 0; i < Languages; ++i) ENABLEIDI[i]->setChecked(common::language_offered(i));
}

void Doruva::Load_Texts() {
    Edit_Language = common::Idioma::Idioma_actual();
    QString program = QStringLiteral("Vocabrio");
    Idioma1.Inicia(Edit_Language, program);
    std::vector<common::Window_Text> table = {
        common::tooltip(File1, 0),     common::tooltip(List1, 1),    common::tooltip(Text1, 2),
        common::caption(Command1, 3),  common::tooltip(Command1, 4), common::caption(Command2, 5),
        common::tooltip(Command2, 6),  common::caption(Command3, 7), common::tooltip(Command3, 8),
        common::tooltip(Command4, 22),
    };
    // The language buttons take texts 9 to 20, so button 9 shows text 18; the check boxes share
    // text 21.
    for (int i = 0; i < Languages; ++i) {
        table.push_back(common::tooltip(Option1[i], 9 + i));
        table.push_back(common::tooltip(ENABLEIDI[i], 21));
    }
    common::apply_texts(Idioma1, table);
}

void Doruva::refresh_file_list() {
    File1->clear();
    File1->addItems(language_files(Edit_Language));
}

// Drops the chosen file even when the language was already pressed. Idioma1 and Edit_File_Name
// keep their old values; the emptied list and the disabled buttons keep the user from changing
// that earlier file until one is opened again.
void Doruva::Option1_Click(int language) {
    Edit_Language = static_cast<std::int16_t>(language);
    refresh_file_list();
    List1->clear();
    Text1->clear();
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

void Doruva::ENABLEIDI_Click(int language) {
    // Qt switches the box before it emits clicked, so isChecked already gives the new state.
    common::save_language_offered(language, ENABLEIDI[language]->isChecked());
}

void Doruva::File1_DblClick(const QString& name) {
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    // The pressed language is the fallback for a name that does not yield one: nota.3 opened under
    // language 3 stays in language 3.
    Edit_Language = language_of_file_name(name, Edit_Language);
    Edit_File_Name = program_of_file_name(name);
    // After this call Edit_File_Name ends in the language number, as in Corvinda.11. The exchange
    // path adds the number once more, which gives Corvinda.1111.txt.
    Idioma1.Inicia(Edit_Language, Edit_File_Name);
    Fill_List();
    // A text taken from the previous file must not be stored in this one under the same number.
    Text1->clear();
    Command1->setEnabled(false);
}

void Doruva::Fill_List() {
    platform::event_loop::Busy_Scope busy;
    // A translator works down the list: the refilled list stays where it was.
    const int row = List1->currentRow();
    const int scrolled = List1->verticalScrollBar()->value();
    List1->clear();
    QStringList texts;
    texts.reserve(Last_Text - First_Text + 1);
    // Texts go in by number from 0, so a row is its text number; List1_Click and List1_DblClick
    // depend on that.
    for (int k = First_Text; k <= Last_Text; ++k) texts.push_back(Idioma1.Lee(k));
    List1->addItems(texts);
    if (row >= 0) List1->setCurrentRow(row);
    // Restored after the current row, since making a row current can scroll the list.
    List1->verticalScrollBar()->setValue(scrolled);
}

void Doruva::List1_Click(int row) {
    if (row < 0 || row >= List1->count()) return;
    Label1->setText(QString::number(row) + QStringLiteral(" = ") + List1->item(row)->text());
}

void Doruva::List1_DblClick(int row) {
    if (row < 0 || row >= List1->count()) return;
    Edit_Text_Number = static_cast<std::int16_t>(row);
    Text1->setText(List1->item(row)->text());
    Command1->setEnabled(true);
    Text1->setFocus();
    Text1->selectAll();
}

void Doruva::Command1_Click() {
    if (!Command1->isEnabled()) return;
    Idioma1.Guarda(Edit_Text_Number, Text1->text());
    Text1->clear();
    Command1->setEnabled(false);
    // Reading the file again shows what was really stored: the text without its outer spaces, or
    // the placeholder for an empty box.
    Fill_List();
}

void Doruva::Command2_Click() {
    if (!Command2->isEnabled()) return;
    const QString path = exchange_file_path(Edit_File_Name, Edit_Language);
    int error = 0;
    {
        // The inner block ends the busy scope before the message box can open.
        platform::event_loop::Busy_Scope busy;
        error = Export_Text(Idioma1, path);
    }
    if (error != 0) {
        // Idioma1 is on the chosen file, so a separate reader fetches texts 23 and 24 from
        // Vocabrio. Pointing Idioma1 there would send the next store or import to the window's own
        // texts.
        common::Idioma texts;
        QString program = QStringLiteral("Vocabrio");
        std::int16_t language = -1;
        texts.Inicia(language, program);
        platform::message_box(texts.Lee(23) + u'\n' + path, texts.Lee(24),
                              platform::Icon::Exclamation, platform::Buttons::Ok, 1, this);
    }
}

void Doruva::Command3_Click() {
    if (!Command3->isEnabled()) return;
    {
        platform::event_loop::Busy_Scope busy;
        Import_Text(Idioma1, exchange_file_path(Edit_File_Name, Edit_Language));
    }
    Fill_List();
}

void Doruva::Command4_Click() {
    const std::optional<QString> answer =
        platform::dialogs().input(maintenance_prompt(), maintenance_title(), QString(), this);
    if (!answer) return;
    const std::optional<Maintenance_Command> command = maintenance_command(*answer);
    if (!command) return;
    run_maintenance(*command);
    platform::message_box(command->message, command->title, platform::Icon::Critical,
                          platform::Buttons::Ok, 1, this);
    // Form_Load also drops the chosen file, so it runs just for the commands that ask for it;
    // after the others the open list stays.
    if (command->reload) Form_Load();
}

void Doruva::keyPressEvent(QKeyEvent* event) {
    // Enter stores the edited text from anywhere in the window, as the default button does.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Keypad Enter carries KeypadModifier, which is masked out above, so both Enter keys match.
    // Enter with Shift, Ctrl or Alt goes on to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        if (Command1->isEnabled()) Command1_Click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace doruva
