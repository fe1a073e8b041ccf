#include "designer/language_chooser.h"

#include "common/flag_pictures.h"
#include "common/program_start.h"
#include "common/window_texts.h"
#include "platform/settings_store.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace designer {

namespace {

constexpr int Languages = 12;
constexpr int Flag_Size = 32;

// The window's measures, in pixels (15 twips to a pixel).
constexpr int px(int twips) {
    return (twips * 2 + 15) / 30;
}
constexpr int Button_Left[6] = {px(75), px(741), px(1407), px(2073), px(2739), px(3405)};
constexpr int Row_Top[2] = {px(90), px(600)};
constexpr int Button_Width = px(600);
constexpr int Button_Height = px(450);
constexpr int Window_Width = px(4080);
constexpr int Window_Height = px(1125);

bool offered_by_default(int language) {
    return language == 0 || language == 3 || language == 5 || language == 9;
}

} // namespace

bool language_offered(int language) {
    const QString stored = platform::settings::get(
        platform::settings::Application, QStringLiteral("Idioma"), QString::number(language));
    const bool fallback = offered_by_default(language);
    return stored.trimmed().isEmpty() ? fallback : common::truth_value(stored, fallback);
}

// ---- Flag_Button ----

Flag_Button::Flag_Button(int language, QWidget* parent)
    : QAbstractButton(parent), language_(language) {
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
}

QSize Flag_Button::sizeHint() const {
    return {Button_Width, Button_Height};
}

void Flag_Button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool sunken = isChecked() || isDown();
    p.fillRect(r, sunken ? palette().color(QPalette::Midlight) : palette().color(QPalette::Button));
    // A bevel: raised while up, sunken while chosen or pressed.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    p.setPen(sunken ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(sunken ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    const QPixmap flag = common::flag_picture(language_, Flag_Size, !isEnabled());
    const QPoint at((r.width() - Flag_Size) / 2 + (sunken ? 1 : 0),
                    (r.height() - Flag_Size) / 2 + (sunken ? 1 : 0));
    p.drawPixmap(at, flag);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
}

void Flag_Button::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled()) {
        Q_EMIT doubleClicked();
        return;
    }
    QAbstractButton::mouseDoubleClickEvent(event);
}

// ---- ID_SELECT ----

ID_SELECT::ID_SELECT(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setFixedSize(Window_Width, Window_Height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Window_Width / 2, Window_Height / 2));

    for (int n = 0; n < Languages; ++n) {
        auto* button = new Flag_Button(n, this);
        button->setGeometry(Button_Left[n % 6], Row_Top[n / 6], Button_Width, Button_Height);
        connect(button, &QAbstractButton::clicked, this, [this, n] { Option1_Click(n); });
        // The click of a double click has chosen the language already; choosing it again here
        // keeps that true whatever order the platform delivers the events in.
        connect(button, &Flag_Button::doubleClicked, this, [this, n] {
            Option1[n]->setChecked(true);
            Option1_Click(n);
            accept();
        });
        Option1[n] = button;
    }

    // Marking the current language counts as choosing it, which stores it again within 0..11.
    const int current = common::Idioma::Idioma_actual();
    Option1[current]->setChecked(true);
    Option1_Click(current);
    // A current language that is not offered stays marked, disabled.
    for (int n = 0; n < Languages; ++n) Option1[n]->setEnabled(language_offered(n));
    Load_Texts();
}

void ID_SELECT::Load_Texts() {
    std::vector<common::Window_Text> table;
    for (int n = 0; n < Languages; ++n) table.push_back(common::tooltip(Option1[n], 380 + n));
    common::load_texts(Idioma1, table);
}

void ID_SELECT::Option1_Click(int index) {
    common::Idioma::Guarda_Idioma_Numero(index);
}

} // namespace designer
