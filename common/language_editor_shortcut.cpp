#include "language_editor_shortcut.h"

#include "platform/program.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace common {

namespace {

// Watches the key presses of the whole application and takes Ctrl+Alt+L where it is meant for
// its window: the filter runs before the focused control sees the key, as a window's key
// preview does.
class Language_Editor_Key : public QObject {
public:
    explicit Language_Editor_Key(QWidget* window) : QObject(window), window_(window) {
        qApp->installEventFilter(this);
    }
    ~Language_Editor_Key() override {
        if (qApp) qApp->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!is_language_editor_key(*key)) return false;
        if (static_cast<QWidget*>(watched)->window() != window_) return false;
        // Holding the keys down starts the editor once.
        if (!key->isAutoRepeat()) start_language_editor();
        return true;
    }

private:
    QPointer<QWidget> window_;
};

} // namespace

void react_to_language_editor_key(QWidget* window) {
    if (window) new Language_Editor_Key(window);
}

bool is_language_editor_key(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return event.key() == Qt::Key_L && modifiers == (Qt::ControlModifier | Qt::AltModifier);
}

bool start_language_editor() {
    return platform::program::start(QString::fromLatin1(Language_Editor_Program), QString());
}

} // namespace common
