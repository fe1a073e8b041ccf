#include "cards/splash.h"

#include "card_library/card_store.h"
#include "cards/chartsmith_art.h"
#include "cards/editor_window.h"
#include "common/program_start.h"
#include "platform/program.h"

#include <QLabel>

namespace chartsmith {

namespace {

constexpr int Version_Text = 0;
constexpr int Second_Line = 1;

QFont bold_font() {
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

inicio::inicio(QWidget* parent)
    : Splash_Window({.delay_ms = Delay_ms, .click_ends_wait = true, .keys_end_wait = Keys::Typing},
                    parent) {
    set_fixed_size(Width, Height);
    set_picture(art::splash_background(size()));

    // Each line over its darker copy, one pixel to the right and below.
    const QRect version(14, 12, Width - 28, 20);
    const QRect second(20, Height - 58, Width - 40, 40);
    Label1 = add_line(
        {.place = version.translated(1, 1), .colour = QColor(128, 128, 128), .font = bold_font()});
    Label3 = add_line({.place = version, .colour = QColor(224, 224, 224), .font = bold_font()});
    Label5 = add_line({.place = second.translated(1, 1),
                       .colour = QColor(192, 192, 192),
                       .font = bold_font(),
                       .alignment = Qt::AlignCenter,
                       .word_wrap = true});
    Label2 = add_line({.place = second,
                       .colour = QColor(255, 255, 255),
                       .font = bold_font(),
                       .alignment = Qt::AlignCenter,
                       .word_wrap = true});
    Label4 = add_line({.place = QRect(2, 0, 10, 14), .colour = QColor(128, 128, 128)});
    Label4->setText(QStringLiteral("-"));

    // The load: the language, before anything is shown or refused.
    Idioma.Inicia(255);
}

inicio::~inicio() {
    // An editor that was never handed over goes with the splash.
    if (editor_ && !handed_over_) delete editor_.data();
}

Generador* inicio::editor() const {
    return editor_;
}

void inicio::Prepare() {
    Label3->setText(version_text(Idioma.Lee(Version_Text), QStringLiteral("/")));
    Label1->setText(Label3->text());
    Label2->setText(Idioma.Lee(Second_Line));
    Label5->setText(Label2->text());
    repaint();

    // The editor loads now, hidden: its texts and its list of cards.
    editor_ = new Generador;
    editor_->setAttribute(Qt::WA_DeleteOnClose);
}

void inicio::Hand_Over() {
    if (!editor_) return;
    handed_over_ = true;
    editor_->show();
    common::test_report(QStringLiteral("main window|%1 cards").arg(cards::Card_Names().size()));
}

} // namespace chartsmith
