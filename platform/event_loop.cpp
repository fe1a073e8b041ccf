/*
 * Lets long work run pending events at most once a slice through yield(), and switches the busy
 * pointer, with both kept in one State.
 */
#include "event_loop.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>

namespace platform::event_loop {

namespace {

constexpr std::chrono::milliseconds Default_Slice{10};

struct State {
    std::chrono::milliseconds slice = Default_Slice;
    QElapsedTimer since_last;
    bool busy = false;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void yield_now() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Restarted after the events ran, so time spent in their handlers does not use up the next
    // slice.
    state().since_last.restart();
}

void yield() {
    State& s = state();
    // The timer is invalid before the first yield, so that one runs at once.
    if (!s.since_last.isValid() || s.since_last.elapsed() >= s.slice.count()) yield_now();
}

void set_slice(std::chrono::milliseconds slice) {
    state().slice = slice;
}
std::chrono::milliseconds slice() {
    return state().slice;
}

void set_busy(bool busy) {
    State& s = state();
    if (busy == s.busy) return;
    s.busy = busy;
    // Without a QApplication only the flag changes.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
}

bool is_busy() {
    return state().busy;
}

} // namespace platform::event_loop
