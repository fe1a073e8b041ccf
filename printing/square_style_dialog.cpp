/*
 * Lets the user pick one of three square styles and shows a randomly drawn sample of the current
 * one. Mouse clicks and the keys 1 to 3 both end in Option1_Click, which keeps the choice in
 * style_ and draws a new sample. Aceptar_Click writes that choice to the settings, while Escape
 * rejects the dialog and leaves the settings as they were.
 */
#include "printing/square_style_dialog.h"

#include "common/language_editor_shortcut.h"
#include "common/window_texts.h"
#include "platform/rounding.h"
#include "printing/page_art.h"
#include "printing/print_settings.h"
#include "printing/renderer.h"
#include "printing/window_support.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QToolButton>

namespace printing {

namespace {

constexpr int Width = 300;
constexpr int Height = 222;

// The generator yields values from 0 up to but not including 1, so rounding gives 0 to 255, with
// the two end values half as likely as the others.
int random_byte() {
    return static_cast<int>(
        platform::round_half_even(QRandomGenerator::global()->generateDouble() * 255));
}

} // namespace

QImage Draw_Square_Sample(int style) {
    QImage image(Square_Sample_Size, Square_Sample_Size, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 192));
    QPainter p(&image);
    // The background: a faint weave of the fabric.
    p.setPen(QColor(236, 232, 176));
    for (int at = 3; at < Square_Sample_Size; at += 6) {
        p.drawLine(0, at, Square_Sample_Size, at);
        p.drawLine(at, 0, at, Square_Sample_Size);
    }
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 4; ++j) {
            // The squares at index 4 start at 204 and the image ends at 205, so just a two-pixel
            // strip of them shows.
            const QRect square(51 * i, 51 * j, 51, 51);
            // With style 2 there is no fill and the ink stays 0; otherwise it is worked out from
            // the fill colour behind the symbol.
            int ink = 0;
            if (style != 2) {
                const int r = random_byte(), g = random_byte(), b = random_byte();
                p.fillRect(square, QColor(r, g, b));
                ink = letter_grey(r, g, b);
            }
            if (style != 0) {
                // Yields symbol numbers 1 to 121; a draw of 0.5, for example, gives 61.
                const int n = static_cast<int>(platform::round_half_even(
                    120 * QRandomGenerator::global()->generateDouble() + 1));
                draw_picture(p, Picture::symbol(n, ink), QRectF(square));
            }
        }
    }
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i <= 4; ++i) {
        p.drawLine(51 * i, 0, 51 * i, 204);
        p.drawLine(0, 51 * i, 204, 51 * i);
    }
    return image;
}

Color::Color(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setFixedSize(Width, Height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Width / 2, Height / 2));
    Picture1 = new QLabel(this);
    Picture1->setGeometry(8, 8, Square_Sample_Size, Square_Sample_Size);
    // A button group is exclusive by default, so checking one option unchecks the others, also
    // when setChecked is called from code.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        const QPixmap face = art::square_style(i, QSize(36, 36));
        QToolButton* option = picture_toggle(face, face, QSize(44, 44), this);
        option->move(226, 8 + i * 50);
        group->addButton(option, i);
        connect(option, &QToolButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1[static_cast<std::size_t>(i)] = option;
    }
    Aceptar = picture_button(art::Face::Accept, QSize(40, 40), this);
    Aceptar->move(Width - 8 - 40, Height - 8 - 40);
    connect(Aceptar, &QToolButton::clicked, this, [this] { Aceptar_Click(); });
    common::react_to_language_editor_key(this);
    new Key_Preview(this, [this](QKeyEvent& event) {
        if (event.key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
            Aceptar_Click();
            return true;
        }
        // The digits of the main keyboard, not of the keypad.
        const int digit = event.key() - Qt::Key_1;
        // Key 2 gives digit 1, the index of the middle option.
        if (digit >= 0 && digit <= 2 && !(event.modifiers() & Qt::KeypadModifier)) {
            Option1[static_cast<std::size_t>(digit)]->setChecked(true);
            // setChecked does not emit clicked, so the choice has to be applied by a direct call;
            // the end of the constructor does the same.
            Option1_Click(digit);
            return true;
        }
        return false;
    });

    common::load_texts(Idioma1, {
                                    common::caption(this, 73),
                                    common::tooltip(Option1[0], 74, QStringLiteral(" [1]")),
                                    common::tooltip(Option1[1], 75, QStringLiteral(" [2]")),
                                    common::tooltip(Option1[2], 76, QStringLiteral(" [3]")),
                                    common::tooltip(Picture1, 77),
                                    common::tooltip(Aceptar, 78),
                                });
    // A stored value outside 0 to 2 falls back to 2, which keeps the index into Option1 valid. The
    // range is tested before narrowing to int, so a huge value cannot wrap into it.
    const long long stored = settings::whole(settings::Cuadro);
    const int style = stored >= 0 && stored <= 2 ? static_cast<int>(stored) : 2;
    Option1[static_cast<std::size_t>(style)]->setChecked(true);
    Option1_Click(style);
}

void Color::Option1_Click(int style) {
    style_ = style;
    Picture1->setPixmap(QPixmap::fromImage(Draw_Square_Sample(style)));
}

void Color::Aceptar_Click() {
    // Saving comes first, so code that waits for the dialog to be accepted can read the new style
    // at once.
    settings::save(settings::Cuadro, static_cast<long long>(style_));
    accept();
}

void Color::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, art::panel_background(size()));
}

} // namespace printing
