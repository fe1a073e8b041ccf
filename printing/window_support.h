#pragma once

#include "common/key_preview.h"
#include "printing/studio_art.h"

#include <QString>
#include <optional>

class QAbstractButton;
class QComboBox;
class QKeyEvent;
class QToolButton;
class QWidget;

namespace printing {

// The windows' key preview.
using common::Key_Preview;

// Modifiers without the keypad flag.
Qt::KeyboardModifiers plain_modifiers(const QKeyEvent& event);
// Ctrl + `key` with no other modifier.
bool is_ctrl(const QKeyEvent& event, int key);

// A flat button showing a picture and no caption.
QToolButton* picture_button(art::Face face, QSize size, QWidget* parent);
// A check box or option button showing a picture: checkable, its face changing with its state.
QToolButton* picture_toggle(const QPixmap& off, const QPixmap& on, QSize size, QWidget* parent);

// The installed printers' device names into `list`, in the system's order, and the entry equal to
// `stored` (exactly) selected; nothing selected when none is.
void fill_printer_list(QComboBox* list, const QString& stored);

// The font dialog of the page-text and letter settings: preset to `font_name`; the chosen family,
// or nothing when cancelled.
std::optional<QString> choose_font_name(const QString& font_name, QWidget* parent);

} // namespace printing
