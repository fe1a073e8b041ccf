/*
 * Helpers shared by the printing windows: shortcut tests that disregard the keypad flag, buttons
 * that show pictures, a printer list that restores a stored choice, and a font prompt. The buttons
 * belong to the parent passed in.
 */
#include "printing/window_support.h"

#include "platform/dialogs.h"
#include "platform/printing.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QToolButton>

namespace printing {

// Qt marks keypad keys with an extra modifier. Left in, it would make the exact comparison in
// is_ctrl fail for Ctrl with a keypad key.
Qt::KeyboardModifiers plain_modifiers(const QKeyEvent& event) {
    return event.modifiers() & ~Qt::KeypadModifier;
}

bool is_ctrl(const QKeyEvent& event, int key) {
    return event.key() == key && plain_modifiers(event) == Qt::ControlModifier;
}

QToolButton* picture_button(art::Face face, QSize size, QWidget* parent) {
    auto* button = new QToolButton(parent);
    // The picture is 8 pixels smaller each way, so a 40 pixel button shows a 32 pixel picture.
    const QPixmap picture = art::face(face, size - QSize(8, 8));
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setFixedSize(size);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QToolButton* picture_toggle(const QPixmap& off, const QPixmap& on, QSize size, QWidget* parent) {
    auto* button = new QToolButton(parent);
    QIcon icon;
    icon.addPixmap(off, QIcon::Normal, QIcon::Off);
    icon.addPixmap(on, QIcon::Normal, QIcon::On);
    button->setIcon(icon);
    button->setIconSize(off.size());
    button->setCheckable(true);
    button->setFixedSize(size);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void fill_printer_list(QComboBox* list, const QString& stored) {
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(platform::printing::device_names());
    // Qt selects the first entry when an empty list is filled. Without this line an unknown stored
    // name would appear as the first printer.
    list->setCurrentIndex(-1);
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i) == stored) {
            list->setCurrentIndex(i);
            break;
        }
    }
}

std::optional<QString> choose_font_name(const QString& font_name, QWidget* parent) {
    platform::Font_Choice initial;
    initial.font = QFont(platform::printing::font_family(font_name));
    initial.colour = Qt::black;
    const auto chosen = platform::dialogs().choose_font(initial, parent);
    if (!chosen) return std::nullopt;
    return chosen->font.family();
}

} // namespace printing
