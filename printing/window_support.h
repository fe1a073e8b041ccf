#pragma once

#include "printing/studio_art.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QAbstractButton;
class QComboBox;
class QKeyEvent;
class QToolButton;
class QWidget;

namespace printing {

// A window that sees every key before its controls, whichever has the focus: `handle` gets each
// key press meant for a widget of `window` and returns true when it took the key.
class Key_Preview : public QObject {
public:
    Key_Preview(QWidget* window, std::function<bool(QKeyEvent&)> handle);
    ~Key_Preview() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::function<bool(QKeyEvent&)> handle_;
};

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
