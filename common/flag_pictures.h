#pragma once

#include <QPixmap>

namespace common {

// The twelve language flags of the language choosers (the designer's splash and chooser, doruva's
// start and editor windows), drawn in code: 0 Spain, 1 Galicia, 2 the Basque Country, 3 Catalonia,
// 4 the Valencian Community, 5 Portugal, 6 Italy, 7 Germany, 8 France, 9 the United Kingdom,
// 10 Greece, 11 a blank white field. The flag fills the width of a size x size square, at the
// proportions of 3:2, centred with a transparent margin above and below and a thin dark border;
// `grey` gives the faded version a disabled button shows. A language outside 0..11 gives the blank
// field.
QPixmap flag_picture(int language, int size, bool grey = false);

} // namespace common
