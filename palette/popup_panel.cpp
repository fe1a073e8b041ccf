/*
 * Builds a fixed-size panel of picture buttons from a table of places and turns each click into a
 * chosen signal carrying the option number. The buttons are children of the panel, which deletes
 * them; the array only gives access by number. The panel starts hidden, so its host has to show
 * it.
 */
#include "popup_panel.h"

#include "palette_art.h"
#include "picture_button.h"

#include <QPainter>

namespace palette {

namespace {

struct Place {
    int opcion;
    int x;
    int y;
};

// Option numbers by their place in the panel: the hosts give each number its meaning.
constexpr Place places[] = {{1, 2, 3},  {2, 28, 3},  {3, 54, 3},  {4, 80, 3},  {5, 106, 3},
                            {6, 2, 29}, {7, 28, 29}, {8, 54, 29}, {9, 80, 29}, {10, 106, 29}};

} // namespace

Popup_Panel::Popup_Panel(QWidget* parent) : QWidget(parent) {
    setFixedSize(Size);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(pal);
    for (const Place& place : places) {
        auto* b = new Picture_Button(art::menu_picture(place.opcion, false),
                                     art::menu_picture(place.opcion, true), this);
        b->setGeometry(place.x, place.y, 24, 24);
        const int opcion = place.opcion;
        connect(b, &QAbstractButton::clicked, this, [this, opcion] { Q_EMIT chosen(opcion); });
        // Indexed by option number, so entry 0 stays null.
        buttons_[static_cast<std::size_t>(opcion)] = b;
    }
    // Option 9 has a place but is never offered.
    buttons_[9]->hide();
    hide();
}

// Option 9 is returned too, although hidden; numbers outside 1 to 10 give nullptr.
QAbstractButton* Popup_Panel::button(int opcion) const {
    return opcion >= 1 && opcion <= 10 ? buttons_[static_cast<std::size_t>(opcion)] : nullptr;
}

void Popup_Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor(150, 140, 90));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without
    // the reduction its right and bottom edges would be clipped.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace palette
