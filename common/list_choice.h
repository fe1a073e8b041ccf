#pragma once

#include <functional>

class QListWidget;
class QListWidgetItem;

namespace common {

// Runs `chosen` with the entry the user chooses in `list`: the entry clicked (also when it was
// chosen already), or the one a key moves the selection to. A list taking the focus makes its
// first entry current without selecting it: that is no choice of the user's and runs nothing.
// A mouse press selects at once, but its choice waits for the click, as a click is what
// chooses. A selection made by code runs `chosen` too, unless the list's signals are blocked.
void on_user_choice(QListWidget* list, std::function<void(QListWidgetItem*)> chosen);

} // namespace common
