#include "printing/splash.h"

#include "common/program_name.h"
#include "platform/dialogs.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "printing/studio_art.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

namespace printing {

namespace {

constexpr int Width = 513;  // 7695 twips
constexpr int Height = 281; // 4215 twips

Main_Window_Opener& opener() {
    static Main_Window_Opener installed;
    return installed;
}

} // namespace

void set_main_window_opener(Main_Window_Opener installed) {
    opener() = std::move(installed);
}

QString Inicio::version_line() {
    const platform::program::Version v = platform::program::version();
    return common::Program_Print +
           QStringLiteral(" R.%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

Inicio::Inicio(QWidget* parent) : Splash_Window({.delay_ms = Delay_ms}, parent) {
    set_fixed_size(Width, Height);
    background_ = art::splash_background(QSize(Width, Height));
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 192));

    Label1 = new QLabel(this);
    Label1->setPalette(blue);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont version = Label1->font();
    version.setPointSizeF(9.75);
    Label1->setFont(version);
    Label1->setGeometry(16, 12, Width - 32, 22);

    Label2 = new QLabel(this);
    Label2->setPalette(blue);
    Label2->setAlignment(Qt::AlignCenter);
    QFont bold = Label2->font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->setGeometry(16, Height - 40, Width - 32, 22);

    Idioma.Inicia(255);
}

void Inicio::Prepare() {
    Label1->setText(version_line());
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
    if (opener()) opener()();
}

void Inicio::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

} // namespace printing
