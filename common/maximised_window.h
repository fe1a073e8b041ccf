#pragma once

#include <QSize>

class QWidget;

namespace common {

// Makes `window`, not yet shown, open maximised, and gives it the screen's available area itself
// as well: a window manager maximises it, and where none does (a bare X server, a virtual frame
// buffer) it still opens at the size its layout is made for. A window with a normal size
// (`normal` not empty) takes that size, centred on the screen, when the user restores it.
void maximise(QWidget& window, QSize normal = {});

} // namespace common
