#include "cards/splash.h"

#include "card_library/card_store.h"
#include "cards/chartsmith_art.h"
#include "cards/editor_window.h"
#include "common/program_start.h"
#include "platform/program.h"

#include <QLabel>
#include <QPainter>

namespace chartsmith {

namespace {

constexpr int Version_Text = 0;
constexpr int Second_Line = 1;

QLabel* label(QWidget* parent, const QColor& colour, bool bold) {
    auto* l = new QLabel(parent);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    QFont font = l->font();
    font.setBold(bold);
    l->setFont(font);
    return l;
}

} // namespace

inicio::inicio(QWidget* parent)
    : Splash_Window({.delay_ms = Delay_ms, .click_ends_wait = true, .keys_end_wait = Keys::Typing},
                    parent) {
    set_fixed_size(Width, Height);
    background_ = art::splash_background(size());

    // Each line over its darker copy, one pixel to the right and below.
    Label1 = label(this, QColor(128, 128, 128), true);
    Label3 = label(this, QColor(224, 224, 224), true);
    Label3->setGeometry(14, 12, Width - 28, 20);
    Label5 = label(this, QColor(192, 192, 192), true);
    Label2 = label(this, QColor(255, 255, 255), true);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setGeometry(20, Height - 58, Width - 40, 40);
    Label5->setAlignment(Label2->alignment());
    Label5->setWordWrap(true);
    Label4 = label(this, QColor(128, 128, 128), false);
    Label4->setText(QStringLiteral("-"));
    Label4->setGeometry(2, 0, 10, 14);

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
    const platform::program::Version v = platform::program::version();
    Label3->setText(Idioma.Lee(Version_Text) +
                    QStringLiteral("/%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    Label1->setGeometry(Label3->geometry().translated(1, 1));
    Label1->setText(Label3->text());
    Label2->setText(Idioma.Lee(Second_Line));
    Label5->setGeometry(Label2->geometry().translated(1, 1));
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

void inicio::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

} // namespace chartsmith
