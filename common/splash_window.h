#pragma once

#include "platform/program.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace common {

// How one line of a splash's text looks and where it lies over the picture.
struct Splash_Line {
    QRect place{}; // none: the splash places it once its text is known
    QColor colour{0, 0, 0};
    QFont font{};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool word_wrap = false;
};

// The splash every program shows while it starts: a frameless fixed window centred on the
// screen, not in the task bar, that waits its delay and then hands over to the program's main
// window, once. A program derives its own splash from it, gives it its picture and its lines, and
// says what the hand-over does:
//
//     class inicio : public common::Splash_Window {
//     public:
//         inicio() : Splash_Window({.delay_ms = 5000, .click_ends_wait = true}) {
//             set_fixed_size(504, 264);
//             set_picture(art::splash_picture(size()));
//             Label3 = add_line({.place = QRect(12, 10, 480, 22), .colour = Qt::blue});
//         }
//     protected:
//         void Prepare() override { /* load the main window hidden */ }
//         void Hand_Over() override { /* show the main window */ }
//     };
//
// The delay starts when the splash is shown and starts again when it first becomes the active
// window (a headless platform may never activate it, so showing arms it too). The environment
// variable SUITE_TEST_SPLASH_DELAY_MS replaces the delay for tests that run the real programs.
class Splash_Window : public QWidget {
    Q_OBJECT

public:
    // The keys that end the wait.
    enum class Keys {
        None,
        Typing, // a key that types a character (letters, digits, Enter, Esc, Backspace; not
                // arrows, function keys or Shift alone)
        Any,    // every key, Shift, arrows and function keys included
    };
    struct Behaviour {
        int delay_ms = 5000;
        // A click on the window's own surface ends the wait (not one on a label or picture).
        bool click_ends_wait = false;
        Keys keys_end_wait = Keys::None;
    };

    explicit Splash_Window(const Behaviour& behaviour, QWidget* parent = nullptr);
    ~Splash_Window() override;

    // Fixes the size in pixels and centres the window on the screen.
    void set_fixed_size(int width, int height);
    // The picture the splash shows, from its top-left corner; without one it shows its window
    // colour.
    void set_picture(const QPixmap& picture);
    // A line of text over the picture, which shows through around the letters.
    QLabel* add_line(const Splash_Line& line);

    // The version line's text: `text0` (the program's name in its language), `separator` (" R ",
    // " R." or "/"), then major.minor.revision in plain decimal.
    static QString
    version_text(const QString& text0, const QString& separator,
                 const platform::program::Version& version = platform::program::version());

    // The delay; tests drive it by calling its timeout.
    QTimer* delay_timer() const { return timer_; }
    int delay_ms() const { return delay_ms_; }
    // Starts the whole delay again (after the designer's language chooser, on a click on one of
    // doruva's languages).
    void restart_delay();
    // Stops the delay until restart_delay (while a modal window of the splash is open).
    void hold_delay();

    // Ends the wait now: stops the delay, runs Hand_Over, then closes the splash. Only the first
    // call does anything.
    void end_wait();
    bool wait_ended() const { return ended_; }

protected:
    // Runs once, when the splash is first shown, before the delay starts.
    virtual void Prepare() {}
    // Opens the program's main window (or tells the user why not). Runs once, before the splash
    // closes, so the program always has a window open.
    virtual void Hand_Over() = 0;

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QTimer* timer_;
    int delay_ms_;
    Behaviour behaviour_;
    bool prepared_ = false;
    bool activated_ = false;
    bool held_ = false;
    bool ended_ = false;
};

} // namespace common
