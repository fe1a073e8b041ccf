/*
 * Turns lines from standard input into mouse and key events for the program's own windows, or into
 * a report of their texts. A notifier on the input collects bytes until a line is complete and
 * posts each line to the event loop, where it is split into words and carried out. Clicks and keys
 * pick their window when they run, not when they are read, so they follow windows that earlier
 * commands opened or closed. Events are sent straight to the widgets, and reports go out through
 * test_report.
 */
#include "common/test_console_commands.h"

#include "common/program_start.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

namespace common {

namespace {

// The search through the visible windows serves platforms where no window becomes active, as may
// happen without a screen.
QWidget* target_window() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->isVisible()) return *it;
    return nullptr;
}

// The position arrives in window pixels, but a widget expects its own: with a control at (40, 30),
// a click at (50, 35) reaches it as (10, 5). Where no child lies at the point, the window itself
// receives the event.
void send_mouse(QWidget* window, QEvent::Type type, QPoint at) {
    QWidget* target = window->childAt(at);
    if (!target) target = window;
    const QPointF local = target->mapFrom(window, at);
    const QPointF global = window->mapToGlobal(QPointF(at));
    // Qt's convention: the buttons still held during a release no longer include the one let go.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, local, global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A missing or malformed number makes its conversion fail, so a line such as "click 10" does
// nothing.
void click(const QStringList& words, bool twice) {
    QWidget* window = target_window();
    bool x_ok = false, y_ok = false;
    const QPoint at(words.value(1).toInt(&x_ok), words.value(2).toInt(&y_ok));
    if (!window || !x_ok || !y_ok) return;
    // A modal window opened by the click runs in here; the next commands reach it meanwhile.
    QPointer<QWidget> guard(window);
    send_mouse(window, QEvent::MouseButtonPress, at);
    if (guard) send_mouse(window, QEvent::MouseButtonRelease, at);
    if (!twice) return;
    // Qt delivers a double click as press, release, double-click, release. The guard is asked
    // again before each step, since a handler may close and delete the window.
    if (guard) send_mouse(window, QEvent::MouseButtonDblClick, at);
    if (guard) send_mouse(window, QEvent::MouseButtonRelease, at);
}

// Only the first combination of the name is used: "Ctrl+S" becomes the key S with the Ctrl
// modifier. It goes to the window's focus widget, or to the window if it has none.
void press(const QString& name) {
    const QKeySequence sequence = QKeySequence::fromString(name);
    QWidget* window = target_window();
    if (sequence.isEmpty() || !window) return;
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    const QKeyCombination key = sequence[0];
    QPointer<QWidget> guard(target);
    QKeyEvent down(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(target, &down);
    // The press may have deleted its receiver, for example by closing a dialog; the release then
    // has nowhere to go.
    if (!guard) return;
    QKeyEvent up(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(target, &up);
}

void report_text(const QString& window, const QString& kind, QString text) {
    if (text.isEmpty()) return;
    // Has to come before the next replacement, or a carriage return would remain in front of each
    // escaped line break and spoil the one-line report.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\\n"));
    test_report(QStringLiteral("texts|") + window + u'|' + kind + u'|' + text);
}

void report_texts() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        const QString title = window->windowTitle();
        report_text(title, QStringLiteral("title"), title);
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        // findChildren leaves out the window itself, whose own tooltip has to be reported too.
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                report_text(title, QStringLiteral("label"), label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                report_text(title, QStringLiteral("button"), button->text());
            else if (auto* box = qobject_cast<QGroupBox*>(widget))
                report_text(title, QStringLiteral("group"), box->title());
            else if (auto* tabs = qobject_cast<QTabBar*>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    report_text(title, QStringLiteral("tab"), tabs->tabText(i));
            // Stands outside the chain above, so a widget can give both its text and its tooltip.
            report_text(title, QStringLiteral("tooltip"), widget->toolTip());
        }
    }
    // Sent even if no window is visible, so the reader knows where the report stops.
    test_report(QStringLiteral("texts end"));
}

// Unknown commands are ignored. A key's name is taken from the rest of the line and not from the
// second word, so blanks inside it are kept.
void carry_out(const QString& line) {
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return;
    const QString& command = words.first();
    if (command == QStringLiteral("click"))
        click(words, false);
    else if (command == QStringLiteral("double-click"))
        click(words, true);
    else if (command == QStringLiteral("key"))
        press(line.section(u' ', 1).trimmed());
    else if (command == QStringLiteral("texts"))
        report_texts();
}

} // namespace

void listen_to_test_console() {
    if (!test_console()) return;
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        // Outlives the call because a read may stop in the middle of a line: after "tex" nothing
        // is carried out, and "ts" with a line break then completes the command. Decoding whole
        // lines also keeps a character whose bytes arrive in two reads intact.
        static QByteArray pending;
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // At the end of the input the descriptor stays readable, so an enabled notifier would fire
        // without pause.
        if (count <= 0) {
            notifier->setEnabled(false);
            return;
        }
        pending.append(buffer, count);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            // Each command is posted on its own, so one that waits in a modal window leaves the
            // event loop free to carry out the next.
            QTimer::singleShot(0, qApp, [line] { carry_out(line); });
        }
    });
}

} // namespace common
