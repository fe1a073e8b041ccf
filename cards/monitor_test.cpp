/*
 * Builds a full-screen grey window around a fixed-size panel of strips and keeps that panel in the
 * middle. The constructor creates the widgets first and loads their texts afterwards. Showing,
 * activating and resizing the window all lead to Centre_Panel, since the final size may only be
 * settled after construction.
 */
#include "cards/monitor_test.h"

#include "cards/calibration_strips.h"
#include "common/window_texts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace chartsmith {

namespace {

constexpr int Instructions = 75;
constexpr int Screen_Title = 482;
const QColor Neutral_Grey(127, 127, 127);

void fill(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a plain child widget leaves its background unpainted, and the palette colour
    // would have no effect.
    widget->setAutoFillBackground(true);
}

} // namespace

Test_color::Test_color(QWidget* parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint) {
    fill(this, Neutral_Grey);
    Picture1 = new QWidget(this);
    Picture1->resize(Panel_Width, Panel_Height);
    fill(Picture1, Neutral_Grey);

    const Strip_Channel channels[] = {Strip_Channel::Red, Strip_Channel::Green, Strip_Channel::Blue,
                                      Strip_Channel::Grey};
    for (int i = 0; i < 4; ++i) {
        auto* strip = new QLabel(Picture1);
        // The strips are 82 pixels apart, so their tops lie at 6, 88, 170 and 252, above the
        // instructions at 336.
        strip->setGeometry(6, 6 + i * 82, Strip_Width, Strip_Height);
        strip->setPixmap(QPixmap::fromImage(calibration_strip(channels[i])));
        MUESTRA[static_cast<std::size_t>(i)] = strip;
    }
    Label1 = new QLabel(Picture1);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setGeometry(6, 336, Strip_Width, 34);
    Label2 = new QLabel(this);
    Label2->move(4, 4);
    for (QLabel* label : {Label1, Label2}) {
        QFont small = label->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        label->setFont(small);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
    }

    common::load_texts(
        Idioma, {common::caption(Label1, Instructions), common::caption(Label2, Screen_Title)});
    // The label has no fixed size, so it can only be fitted once its text is loaded.
    Label2->adjustSize();
    // The whole screen also where no window manager puts the window there.
    if (const QScreen* screen = this->screen()) setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
}

bool Test_color::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) Centre_Panel();
    return QDialog::event(event);
}

void Test_color::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Centre_Panel();
}

void Test_color::Centre_Panel() {
    // On a 1920 by 1080 screen this gives x = (1920 - 487) / 2 = 716 and y = (1080 - 375) / 2 =
    // 352.
    Picture1->move((width() - Picture1->width()) / 2, (height() - Picture1->height()) / 2);
}

void Test_color::keyPressEvent(QKeyEvent* event) {
    // Every key is accepted and not passed to QDialog, whose own handling would react to Enter as
    // well.
    event->accept();
    if (event->key() == Qt::Key_Escape) reject();
}

} // namespace chartsmith
