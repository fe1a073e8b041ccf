#include "importing/splash.h"

#include "common/program_start.h"
#include "importing/import_state.h"
#include "importing/step1_art.h"
#include "importing/step1_texts.h"
#include "importing/step1_window.h"
#include "importing/wizard_moves.h"
#include "platform/dialogs.h"
#include "platform/program.h"

#include <QCoreApplication>
#include <QLabel>

namespace zaduduzi {

namespace {

// Both lines: bold, in blue.
common::Splash_Line blue_line(const QRect& place, Qt::Alignment alignment) {
    QFont bold;
    bold.setBold(true);
    return {.place = place, .colour = QColor(0, 0, 192), .font = bold, .alignment = alignment};
}

} // namespace

inicio::inicio(QWidget* parent)
    : Splash_Window({.delay_ms = Delay_ms, .click_ends_wait = true, .keys_end_wait = Keys::Any},
                    parent) {
    set_fixed_size(Width, Height);
    set_picture(art::splash_background(size()));
    Label3 = add_line(blue_line(QRect(12, 10, Width - 24, 22), Qt::AlignLeft | Qt::AlignVCenter));
    Label2 = add_line(blue_line(QRect(), Qt::AlignCenter));

    // The load.
    Histogram_Open = false;
    Wizard_State = Wizard_Splash;
    Idioma1.Inicia(255);
}

inicio::~inicio() {
    // A step 1 never handed over goes with the splash, without its closing actions.
    if (step1_ && !handed_over_) {
        step1_->Restart_Designer = false;
        delete step1_.data();
    }
}

Importa_paso_1* inicio::step1() const {
    return step1_;
}

void inicio::Prepare() {
    setCursor(art::busy_pointer());
    Label3->setText(version_text(Idioma1.Lee(texts::Product), QStringLiteral(" R ")));
    Label2->setText(Idioma1.Lee(texts::Splash_Line));
    Label2->adjustSize();
    Label2->move((Width - Label2->width()) / 2, Height - Label2->height() - 18);
    repaint();
    if (!step1_) step1_ = Create_Step1();
    unsetCursor();
}

void inicio::Hand_Over() {
    if (platform::program::command_line() != common::Launch_Marker) {
        platform::message_box(Idioma1.Lee(texts::Not_Started_By_Designer),
                              Idioma1.Lee(texts::Product), platform::Icon::None,
                              platform::Buttons::Ok, 1, this);
        // Ends like a second instance: the hidden step 1 goes without its closing actions.
        if (step1_) {
            step1_->Restart_Designer = false;
            delete step1_.data();
        }
        // The splash is no window whose closing ends the program by itself.
        QCoreApplication::quit();
        return;
    }
    if (!step1_) step1_ = Create_Step1();
    handed_over_ = true;
    step1_->show();
    common::test_report(QStringLiteral("step 1 shown"));
}

} // namespace zaduduzi
