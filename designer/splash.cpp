/*
 * Paints the splash, fills it with the version, a text and a flag, and passes the command line on
 * when its wait ends. The constructor draws the background once and builds the labels before
 * Load_Texts writes to them. A click on the flag comes in through the event filter, which suspends
 * the wait, runs the chooser and loads the texts again. The timer itself belongs to Splash_Window,
 * and the end of the wait leads to Hand_Over, which calls the function installed through
 * set_main_window_opener.
 */
#include "designer/splash.h"

#include "common/flag_pictures.h"
#include "designer/language_chooser.h"
#include "designer/program_state.h"
#include "platform/dialogs.h"
#include "platform/program.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace designer {

namespace {

constexpr int Width = 504;
constexpr int Height = 264;
constexpr int Flag_Size = 48;

// The one place that holds the installed function, shared by the setter and Hand_Over. As a local
// static it is constructed at first use, so it does not depend on the order in which globals are
// initialised.
Main_Window_Opener& opener() {
    static Main_Window_Opener installed;
    return installed;
}

// Works on a copy, so only the text colour changes and the rest of the label's palette stays.
QPalette blue_text(const QPalette& base) {
    QPalette palette = base;
    palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
    return palette;
}

// One cross stitch of a cell of `cell` pixels at x, y.
void cross(QPainter& p, double x, double y, double cell, const QColor& colour) {
    p.setPen(QPen(colour, cell / 3.5, Qt::SolidLine, Qt::RoundCap));
    // The margin leaves room for the round pen ends. In a cell of 8 the lines run from 1.6 to 6.4,
    // and the pen, about 2.3 wide, adds some 1.1 at each end, still inside the cell.
    const double m = cell * 0.2;
    p.drawLine(QPointF(x + m, y + m), QPointF(x + cell - m, y + cell - m));
    p.drawLine(QPointF(x + cell - m, y + m), QPointF(x + m, y + cell - m));
}

// The picture behind the splash: a piece of aida cloth with a stitched border, a small stitched
// heart and the program's name.
QPixmap splash_background() {
    QPixmap pixmap(Width, Height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cloth(0, 0, 0, Height);
    cloth.setColorAt(0, QColor(255, 251, 242));
    cloth.setColorAt(1, QColor(236, 226, 207));
    // A new QPixmap has undefined contents, so the cloth has to cover all of it before anything
    // else is drawn.
    p.fillRect(pixmap.rect(), cloth);

    // The weave: faint holes every six pixels.
    p.setPen(QColor(224, 212, 190));
    for (int y = 3; y < Height; y += 6)
        for (int x = 3; x < Width; x += 6) p.drawPoint(x, y);

    // The border: a row of crosses in two alternating colours.
    const double cell = 8;
    const QColor red(176, 32, 56), green(38, 116, 72);
    int i = 0;
    // x runs from 8 to 488, which gives 61 crosses. The bottom row takes the opposite colour of
    // the top row at each step.
    for (double x = 8; x + cell <= Width - 8; x += cell, ++i) {
        cross(p, x, 8, cell, i % 2 ? green : red);
        cross(p, x, Height - 8 - cell, cell, i % 2 ? red : green);
    }
    i = 0;
    // The sides start one cell below the top row and end one above the bottom row, so no corner is
    // stitched twice: y runs from 16 to 240, 29 crosses a side.
    for (double y = 8 + cell; y + cell <= Height - 8 - cell; y += cell, ++i) {
        cross(p, 8, y, cell, i % 2 ? red : green);
        cross(p, Width - 8 - cell, y, cell, i % 2 ? green : red);
    }

    // A heart of crosses at the left of the name.
    static const char* const heart[] = {".XX.XX.", "XXXXXXX", "XXXXXXX",
                                        ".XXXXX.", "..XXX..", "...X..."};
    const double hc = 10;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            if (heart[r][c] == 'X') cross(p, 48 + c * hc, 62 + r * hc, hc, red);

    QFont title(QStringLiteral("Liberation Serif"));
    // A size in pixels keeps the name within its fixed rectangle whatever the screen's resolution
    // in dots per inch.
    title.setPixelSize(46);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(QColor(120, 16, 36));
    p.drawText(QRect(130, 50, 340, 80), Qt::AlignCenter, QStringLiteral("Corvinda"));
    p.setPen(QPen(QColor(38, 116, 72), 2));
    p.drawLine(QPointF(170, 130), QPointF(430, 130));
    return pixmap;
}

} // namespace

// Replaces what was installed before. An empty function is allowed: Hand_Over then opens nothing.
void set_main_window_opener(Main_Window_Opener installed) {
    opener() = std::move(installed);
}

inicio::inicio(QWidget* parent) : Splash_Window({.delay_ms = Delay_ms}, parent) {
    Program_Format_Version = Program_Format_Version_Default;
    set_fixed_size(Width, Height);
    background_ = splash_background();

    Label1 = new QLabel(this);
    Label1->setPalette(blue_text(palette()));
    Label1->setGeometry(22, 20, 300, 20);

    Label2 = new QLabel(this);
    Label2->setPalette(blue_text(palette()));
    QFont bold = Label2->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    // The width is 504 - 48 - 48 - 16 = 392, so the text ends at 416 and the flag starts at 432,
    // 16 pixels further on.
    Label2->setGeometry(24, 168, Width - 48 - Flag_Size - 16, 60);

    Image1 = new QLabel(this);
    Image1->setGeometry(Width - 24 - Flag_Size, 174, Flag_Size, Flag_Size);
    Image1->setCursor(Qt::PointingHandCursor);
    // QLabel has no click signal, so its mouse events are watched through eventFilter.
    Image1->installEventFilter(this);

    Load_Texts();
}

void inicio::Load_Texts() {
    // The language that Inicia returns also selects the flag, which keeps the picture and the
    // texts in step.
    const int language = Idioma.Inicia(255);
    const platform::program::Version v = platform::program::version();
    Label1->setText(
        QStringLiteral("Corvinda ® %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    const QString text0 = Idioma.Lee(0);
    Label2->setText(text0);
    Image1->setPixmap(common::flag_picture(language, Flag_Size));
    // Without text 0 the language file is missing or damaged: the placeholder came back.
    if (text0.startsWith(u'#')) {
        // Written out in the code because the language file cannot supply it at this point.
        platform::message_box(
            QStringLiteral("PROBLEMA DETECTADO\n\nSe detectó un problema con la instalación de "
                           "CORVINDA.\nQuite todas las instalaciones de CORVINDA e instale la "
                           "versión mas reciente.\n"),
            QStringLiteral("ERROR DE INSTALACIÓN"), platform::Icon::Critical);
    }
}

void inicio::Image1_MouseUp() {
    // Must come before exec(), whose event loop would otherwise let the timer run out and open the
    // main window behind the chooser.
    hold_delay();
    {
        ID_SELECT chooser(this);
        chooser.exec();
    }
    Load_Texts();
    restart_delay();
}

void inicio::Hand_Over() {
    const QString command_line = platform::program::command_line();
    // Trimming serves only to recognise a blank command line. A path is passed on exactly as it
    // came, with its spaces.
    if (opener()) opener()(command_line.trimmed().isEmpty() ? QString() : command_line);
}

void inicio::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

bool inicio::eventFilter(QObject* watched, QEvent* event) {
    // Any mouse button counts. Once the wait has ended the click goes to the base class, so no
    // chooser opens during the hand-over.
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease && !wait_ended()) {
        Image1_MouseUp();
        return true;
    }
    return Splash_Window::eventFilter(watched, event);
}

} // namespace designer
