#pragma once

#include <QIcon>

// The pictures of the palette builder's five buttons, drawn in code.
namespace huesmith::art {

enum class Button { Save, Open, Merge, Delete, Clear };
QIcon button_icon(Button button);

} // namespace huesmith::art
