#pragma once

#include "common/idioma.h"
#include "common/splash_window.h"
#include "platform/program.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QLabel;

namespace common {

// One of the tool splash's two lines; the splash wraps both.
using Tool_Splash_Line = Splash_Line;

// What a program tells the tool splash about itself.
struct Tool_Splash_Setup {
    // Between language text 0 and the version: " R " (framesmith, huesmith) or " R." (clothsmith).
    QString version_separator = QStringLiteral(" R ");
    QSize size{480, 270};
    // The picture behind the lines, drawn from the top-left corner.
    QPixmap picture;
    Tool_Splash_Line version_line; // Label3: text 0, the separator and the version
    Tool_Splash_Line text_line;    // Label2: text 1
    // Creates the main window and runs its loading without showing it. Runs while the splash is
    // on screen with its texts, before the wait starts.
    std::function<void()> load_main_window;
    // Shows the window loaded before, modeless. Runs once, when the wait ends.
    std::function<void()> show_main_window;
};

// The splash of the tools framesmith, clothsmith and huesmith: a fixed window centred on the
// screen, with the program's picture, a version line (language text 0, the separator and the
// program's version) and a second line (language text 1). Once its texts are on screen it loads
// the program's main window, then waits 5 s; the end of the wait, or a click on the window's own
// surface (not on a line), shows the main window and closes the splash. It takes no key, and
// Ctrl+Alt+L does not start the language editor here.
class Tool_Splash : public Splash_Window {
    Q_OBJECT
public:
    static constexpr int Delay_ms = 5000;

    explicit Tool_Splash(Tool_Splash_Setup setup, QWidget* parent = nullptr);

    QLabel* Label3; // the version line
    QLabel* Label2; // the second line
    common::Idioma Idioma;

protected:
    void Prepare() override;
    void Hand_Over() override;

private:
    Tool_Splash_Setup setup_;
};

// A tool's start after common::start_program: builds the splash, refuses a second running instance
// of `executable` (texts 123 and 124 under title 125, then false: no window is open and the
// program ends at once), otherwise shows the splash, which deletes itself when it closes.
bool show_tool_splash(const QString& executable, Tool_Splash_Setup setup);

// The main window a tool's splash hands over to, of class `Window`: created hidden while the splash
// shows (it deletes itself once closed), shown when the wait ends, and then handed to `shown`
// (where a tool activates it or reports it to a test). The pointer returned follows the window:
// null before the load and once the window has gone.
template <class Window>
std::shared_ptr<const QPointer<Window>> open_main_window(Tool_Splash_Setup& setup,
                                                         std::function<void(Window&)> shown = {}) {
    auto window = std::make_shared<QPointer<Window>>();
    setup.load_main_window = [window] {
        auto* created = new Window;
        created->setAttribute(Qt::WA_DeleteOnClose);
        *window = created;
    };
    setup.show_main_window = [window, shown = std::move(shown)] {
        if (window->isNull()) return;
        (*window)->show();
        if (shown) shown(**window);
    };
    return window;
}

// The setup of a tool whose splash is the stitched picture below with `name`: the version line
// at the top left and the second line centred in bold under the picture, both in navy.
Tool_Splash_Setup stitched_tool_splash(const QString& name, const QString& version_separator,
                                       const QColor& thread, const QColor& second_thread);

// A splash picture in the suite's manner, for a tool to use or build on: a piece of aida cloth
// with a border of crosses in two thread colours and the program's name in the first of them.
QPixmap stitched_splash_picture(QSize size, const QString& name, const QColor& thread,
                                const QColor& second_thread);

} // namespace common
