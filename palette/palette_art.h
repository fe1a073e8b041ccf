#pragma once

#include <QPixmap>
#include <QSize>

// The control's own pictures, drawn once in code and cached: button faces, the sheet behind the
// colour buttons, the twelve marks and the list window's headings. None of them carries words,
// so they serve every language.
namespace palette::art {

QPixmap sheet_background(); // 761 x 65, the cloth behind the colour buttons
QPixmap side_picture();     // 206 x 77, beside the strip on wide controls
QPixmap check_picture(bool ticked);
QPixmap info_picture(bool down);
// The popup panel's buttons, 24 x 24, by option number 1..10.
QPixmap menu_picture(int opcion, bool down);
// Mark pictures 1..11 (11 x 11); mark 0 has none (a null pixmap).
QPixmap mark_picture(int forma);
// The list window's column headings by sort key 0..5.
QPixmap heading_picture(int column, QSize size, bool pressed);
QPixmap list_background(QSize size);
QPixmap accept_picture(bool down); // 32 x 32

} // namespace palette::art
