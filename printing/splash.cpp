/*
 * Fills the splash with a picture and two lines of text, then passes control to a stored callback,
 * or ends the program when no printer is installed. The constructor only places the labels;
 * Prepare writes their texts, and Hand_Over counts the printers afresh before it decides. The
 * callback has to be installed before Hand_Over runs, or no window opens.
 */
#include "printing/splash.h"

#include "common/program_name.h"
#include "platform/dialogs.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "printing/studio_art.h"

#include <QCoreApplication>
#include <QLabel>

namespace printing {

namespace {

constexpr int Width = 513;  // 7695 twips
constexpr int Height = 281; // 4215 twips

// A function-local static is built on first use, so an opener can be installed or read without
// regard to the order of static initialisation.
Main_Window_Opener& opener() {
    static Main_Window_Opener installed;
    return installed;
}

} // namespace

void set_main_window_opener(Main_Window_Opener installed) {
    opener() = std::move(installed);
}

QString Inicio::version_line() {
    return version_text(common::Program_Print, QStringLiteral(" R."));
}

Inicio::Inicio(QWidget* parent) : Splash_Window({.delay_ms = Delay_ms}, parent) {
    set_fixed_size(Width, Height);
    set_picture(art::splash_background(QSize(Width, Height)));
    const QColor blue(0, 0, 192);
    QFont version;
    version.setPointSizeF(9.75);
    Label1 = add_line({.place = QRect(16, 12, Width - 32, 22),
                       .colour = blue,
                       .font = version,
                       .alignment = Qt::AlignRight | Qt::AlignVCenter});
    QFont bold;
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    Label2 = add_line({.place = QRect(16, Height - 40, Width - 32, 22),
                       .colour = blue,
                       .font = bold,
                       .alignment = Qt::AlignCenter});

    Idioma.Inicia(255);
}

void Inicio::Prepare() {
    Label1->setText(version_line());
    // With two printers installed the line ends in " [2]".
    Label2->setText(Idioma.Lee(1) + QStringLiteral(" [") +
                    QString::number(platform::printing::count()) + u']');
    repaint();
}

void Inicio::Hand_Over() {
    if (platform::printing::count() <= 0) {
        platform::message_box(Idioma.Lee(120) + QStringLiteral("\r\n") + Idioma.Lee(121),
                              Idioma.Lee(122), platform::Icon::Critical, platform::Buttons::Ok, 1,
                              this);
        // The splash is no window whose closing ends the program by itself.
        QCoreApplication::quit();
        return;
    }
    // Calling an empty std::function throws, so an opener that was never set, or was reset with
    // nullptr, is skipped.
    if (opener()) opener()();
}

} // namespace printing
