/*
 * Turns lines from standard input into key presses for the program's own widgets. A socket
 * notifier calls a handler from the Qt event loop, the handler gathers bytes into lines, and
 * press() delivers each key at once. The notifier belongs to qApp, so the application object must
 * exist first.
 */
#include "importing/test_console_keys.h"

#include "common/program_start.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSocketNotifier>
#include <QWidget>
#include <unistd.h>

namespace zaduduzi {

namespace {

QWidget* key_window() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->isVisible()) return *it;
    return nullptr;
}

void press(const QString& name) {
    const QKeySequence sequence = QKeySequence::fromString(name);
    if (sequence.isEmpty()) return;
    QWidget* window = key_window();
    if (!window) return;
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    // Just the first combination of a sequence is sent: "Ctrl+K, Ctrl+C" presses Ctrl+K.
    const QKeyCombination key = sequence[0];
    QKeyEvent down(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(target, &up);
}

} // namespace

void listen_for_test_keys() {
    if (!common::test_console()) return;
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        // Kept between calls, since a line may arrive in two reads: "key Esc" and then "ape\n"
        // give one Escape.
        static QByteArray pending;
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            // At end of input the descriptor stays readable, so an enabled notifier would fire
            // without end.
            notifier->setEnabled(false);
            return;
        }
        pending.append(buffer, count);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            // Taken out before the press: a key handler may run a nested event loop that enters
            // this lambda again, and the same line must not be found twice.
            pending.remove(0, end + 1);
            if (line.startsWith(QStringLiteral("key "))) press(line.mid(4).trimmed());
        }
    });
}

} // namespace zaduduzi
