#include "designer/language_chooser.h"

#include "common/language_offer.h"
#include "common/window_texts.h"

#include <QScreen>

namespace designer {

namespace {

constexpr int Languages = 12;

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

} // namespace

ID_SELECT::ID_SELECT(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setFixedSize(Window_Width, Window_Height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Window_Width / 2, Window_Height / 2));

    for (int n = 0; n < Languages; ++n) {
        auto* button = new common::Flag_Button(n, QSize(Button_Width, Button_Height), this);
        button->setGeometry(Button_Left[n % 6], Row_Top[n / 6], Button_Width, Button_Height);
        connect(button, &QAbstractButton::clicked, this, [this, n] { Option1_Click(n); });
        // The click of a double click has chosen the language already; choosing it again here
        // keeps that true whatever order the platform delivers the events in.
        connect(button, &common::Flag_Button::doubleClicked, this, [this, n] {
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
    for (int n = 0; n < Languages; ++n) Option1[n]->setEnabled(common::language_offered(n));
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
