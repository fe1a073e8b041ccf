#pragma once

#include <chrono>

namespace platform::event_loop {

// Long work yields to the event loop between its steps. A yield only runs the event loop when one
// slice has passed since the last one, so a loop may call yield() after every step and stay fast,
// while a key such as Esc is still seen within one slice.
void yield();
// Runs pending events now.
void yield_now();
// Tests set a slice of 0 to yield at every step.
void set_slice(std::chrono::milliseconds slice);
std::chrono::milliseconds slice();

// The busy pointer over the whole application. Switching it on twice sets it once; switching it
// off always brings the arrow back.
void set_busy(bool busy);
bool is_busy();

// The busy pointer for one step of work; the arrow comes back however the step ends.
class Busy_Scope {
public:
    Busy_Scope() { set_busy(true); }
    ~Busy_Scope() { set_busy(false); }
    Busy_Scope(const Busy_Scope&) = delete;
    Busy_Scope& operator=(const Busy_Scope&) = delete;
};

} // namespace platform::event_loop
