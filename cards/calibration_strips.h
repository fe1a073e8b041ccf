#pragma once

#include <QImage>

namespace chartsmith {

// The four strips of the monitor colour test, 473 x 79 pixels each: a band of half intensity in
// the middle on a ground of fine full-intensity patterns (vertical lines at the left, a
// checkerboard in the middle, horizontal lines at the right). Seen from a little way off, the
// patterns blend to half intensity too; on a well-adjusted monitor the band then vanishes.
inline constexpr int Strip_Width = 473;
inline constexpr int Strip_Height = 79;

enum class Strip_Channel { Red, Green, Blue, Grey };

// The intensity of pixel (x, y) of a strip: 255, 127 or 0.
int strip_intensity(int x, int y);

// The strip in one channel (grey: all three).
QImage calibration_strip(Strip_Channel channel);

} // namespace chartsmith
