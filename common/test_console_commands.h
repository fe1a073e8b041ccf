#pragma once

namespace common {

// Tests that run a real program (with SUITE_TEST_CONSOLE=1) drive it through lines on its
// standard input, one command a line, carried out in order as the user's own input would be, so
// a command that opens a modal window is followed by the next one inside that window:
//     click <x> <y>          a left click at window pixel x, y
//     double-click <x> <y>   a left double click there
//     key <name>             a key pressed and let go ("Escape", "Ctrl+S", "T")
//     texts                  reports every text the open windows show (below)
// The target is the modal window on top, else the active window, else the visible window shown
// last; a click goes to the control at that point. `texts` reports, for every visible window and
// every control in it, one line per caption, label or button text, tab and tooltip:
//     texts|<window title>|<kind>|<text, line breaks as \n>
// and ends with the line "texts end". Without the test console nothing is read.
void listen_to_test_console();

} // namespace common
