/*
 * Opens the start window and passes control to the editor window. Main claims the single instance,
 * starts the program and shows an Inicio; its Timer2 looks until the window is visible, presses
 * the current language and starts the longer wait of the base class. When that wait ends,
 * Hand_Over opens the editor. The flag visible_wait_over_ separates the two phases: until it is
 * set, clicks on a language do not start the longer wait.
 */
#include "tools/doruva/start_window.h"

#include "common/flag_button.h"
#include "common/program_name.h"
#include "common/program_start.h"
#include "common/window_texts.h"
#include "platform/program.h"
#include "tools/doruva/editor_window.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace doruva {

namespace {

constexpr int Width = 400;
constexpr int Height = 260;
constexpr int Button_Width = 48;
constexpr int Button_Height = 36;
// Two columns with a gap of 4 and a right margin of 12: 400 - 12 - 96 - 4 = 288.
constexpr int Buttons_Left = Width - 12 - 2 * Button_Width - 4;
constexpr int Buttons_Top = 12;
constexpr int Step_X = Button_Width + 4;
// Six rows reach down to 12 + 5 * 40 + 36 = 248, which leaves 12 below them in the window.
constexpr int Step_Y = Button_Height + 4;
// Once the window should be visible and is not yet, how often to look again.
constexpr int Visible_Poll_ms = 50;

// A letter tile of the picture.
void tile(QPainter& p, const QRectF& r, const QString& letter, const QColor& colour) {
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(colour);
    p.drawRoundedRect(r, 5, 5);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, letter);
}

// The picture behind the start window: paper, the program's name and a few letter tiles of the
// languages it translates between.
QPixmap start_background() {
    QPixmap pixmap(Width, Height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient paper(0, 0, Width, Height);
    paper.setColorAt(0, QColor(244, 247, 255));
    paper.setColorAt(1, QColor(222, 230, 248));
    p.fillRect(pixmap.rect(), paper);
    p.setPen(QPen(QColor(150, 164, 200), 2));
    // The pen is two wide and centred on its path, so an inset of 1 keeps the whole frame inside
    // the picture.
    p.drawRect(QRectF(1, 1, Width - 2, Height - 2));

    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(50);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(QColor(36, 52, 120));
    p.drawText(QRect(16, 24, 256, 70), Qt::AlignCenter, QStringLiteral("Doruva"));
    p.setPen(QPen(QColor(176, 32, 56), 2));
    p.drawLine(QPointF(48, 98), QPointF(240, 98));

    QFont letters(QStringLiteral("Liberation Sans"));
    letters.setPixelSize(20);
    letters.setBold(true);
    p.setFont(letters);
    const struct {
        const char16_t* letter;
        QColor colour;
    } tiles[] = {{u"A", QColor(176, 32, 56)},
                 {u"Ñ", QColor(38, 116, 72)},
                 {u"Ç", QColor(36, 52, 120)},
                 {u"É", QColor(200, 120, 20)},
                 {u"ß", QColor(110, 60, 140)}};
    // The fifth tile starts at 208 and ends at 242, short of the buttons at 288.
    double x = 40;
    for (const auto& t : tiles) {
        tile(p, QRectF(x, 130, 34, 34), QString::fromUtf16(t.letter), t.colour);
        x += 42;
    }
    return pixmap;
}

} // namespace

bool Main() {
    // The claim comes first, so a refused instance has started nothing and opened no window.
    if (!common::claim_instance(QStringLiteral("doruva"), common::Second_Instance::Silent))
        return false;
    common::start_program({common::Program_Languages, {QStringLiteral("doruva")}, std::nullopt});
    auto* start = new Inicio;
    // Nobody keeps the pointer; the window deletes itself when it closes.
    start->setAttribute(Qt::WA_DeleteOnClose);
    start->show();
    return true;
}

Inicio::Inicio(QWidget* parent)
    : Splash_Window({.delay_ms = Delay_ms, .click_ends_wait = true}, parent),
      beep(platform::program::beep) {
    set_fixed_size(Width, Height);
    background_ = start_background();

    for (int i = 0; i < Languages; ++i) {
        auto* button = new common::Flag_Button(i, QSize(Button_Width, Button_Height), this);
        // Button 5 is in column 1 of row 2, at x = 288 + 52 = 340 and y = 12 + 80 = 92.
        button->setGeometry(Buttons_Left + (i % 2) * Step_X, Buttons_Top + (i / 2) * Step_Y,
                            Button_Width, Button_Height);
        connect(button, &QAbstractButton::clicked, this, [this, i] { Option1_Click(i); });
        connect(button, &common::Flag_Button::doubleClicked, this,
                [this, i] { Option1_DblClick(i); });
        Option1[i] = button;
    }

    Label1 = new QLabel(this);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    Label1->setGeometry(16, Height - 12 - 24, Buttons_Left - 32, 24);
    const platform::program::Version v = platform::program::version();
    Label1->setText(QStringLiteral("Doruva V.%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));

    // The texts go onto the buttons as tooltips, so the buttons must exist by now.
    Load_Texts();

    Timer2 = new QTimer(this);
    Timer2->setSingleShot(true);
    connect(Timer2, &QTimer::timeout, this, &Inicio::Timer2_Timer);
    Timer2->start(Visible_Wait_ms);
}

void Inicio::Load_Texts() {
    std::int16_t language = common::Idioma::Idioma_actual();
    QString program = common::Program_Languages;
    Idioma1.Inicia(language, program);
    std::vector<common::Window_Text> table;
    // Text 9 names language 0, and so on up to text 20 for language 11.
    for (int i = 0; i < Languages; ++i) table.push_back(common::tooltip(Option1[i], 9 + i));
    common::apply_texts(Idioma1, table);
}

void Inicio::Prepare() {
    // The five seconds count only once the current language is pressed.
    hold_delay();
}

void Inicio::Timer2_Timer() {
    // A late timeout must not press the current language over one the user has since chosen, nor
    // restart a wait that has ended.
    if (visible_wait_over_ || wait_ended()) return;
    if (!isVisible()) {
        Timer2->start(Visible_Poll_ms);
        return;
    }
    Timer2->stop();
    // Set before the click below, which would otherwise be ignored.
    visible_wait_over_ = true;
    const int current = common::Idioma::Idioma_actual();
    // Checking a button from code does not emit clicked, so the click handler is called by hand.
    // The number is used as an index and must lie in 0 to 11.
    Option1[current]->setChecked(true);
    Option1_Click(current);
    restart_delay();
}

void Inicio::Option1_Click(int) {
    // Before the current language is pressed the wait has not begun, and a click does not begin
    // it.
    if (visible_wait_over_) restart_delay();
}

void Inicio::Option1_DblClick(int language) {
    // The click of the double click has pressed the language; pressing it here keeps that true
    // whatever order the platform delivers the events in.
    Option1[language]->setChecked(true);
    Option1_Click(language);
    common::Idioma::Guarda_Idioma_Numero(language);
    // Calling an empty std::function would throw.
    if (beep) beep();
}

void Inicio::Hand_Over() {
    // A click on the window can end the wait before the first phase is over, with this timer still
    // running.
    Timer2->stop();
    // The editor has no parent, so it can outlive this window. It deletes itself on closing, and
    // the QPointer then becomes null.
    editor_ = new Doruva;
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    editor_->show();
    common::test_report(QStringLiteral("editor window|%1|%2")
                            .arg(editor_->Edit_Language)
                            .arg(editor_->Command2->text()));
}

Doruva* Inicio::editor() const {
    return editor_.data();
}

void Inicio::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

} // namespace doruva
