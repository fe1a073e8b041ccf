// The print program rudavevi: its start routine, then the splash hands over to the main window.

#include "common/maximised_window.h"
#include "common/program_start.h"
#include "printing/splash.h"
#include "printing/start_up.h"
#include "printing/studio_window.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

std::unique_ptr<printing::Estudio>& main_window() {
    static std::unique_ptr<printing::Estudio> window;
    return window;
}

void open_main_window() {
    main_window() = std::make_unique<printing::Estudio>();
    common::maximise(*main_window());
    main_window()->show();
}

// Closes the open modal dialog, then, once none is left, the main window.
void close_windows() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        QTimer::singleShot(50, [] { close_windows(); });
        return;
    }
    if (main_window())
        main_window()->close();
    else
        QApplication::quit();
}

// A test running the program (SUITE_TEST_CONSOLE=1) drives it through lines on standard input:
// "enter" presses Enter in the modal dialog, "close" closes the windows as the user would.
void listen_to_test_console() {
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char line[256];
        const ssize_t read = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (read <= 0) {
            notifier->setEnabled(false);
            return;
        }
        const QString commands = QString::fromUtf8(line, static_cast<int>(read));
        for (const QString& command : commands.split(u'\n', Qt::SkipEmptyParts)) {
            if (command.trimmed() == QStringLiteral("close")) {
                close_windows();
            } else if (command.trimmed() == QStringLiteral("enter")) {
                QWidget* target = QApplication::activeModalWidget();
                if (target && target->focusWidget()) target = target->focusWidget();
                if (!target) continue;
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(target, &press);
            }
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    printing::set_main_window_opener(open_main_window);
    if (!printing::Main()) return 0;
    if (common::test_console()) listen_to_test_console();
    const int result = app.exec();
    main_window().reset();
    return result;
}
