/*
 * Builds the test strips pixel by pixel: calibration_strip asks strip_intensity for each pixel's
 * brightness and writes it into the chosen channel, or into all three for grey.
 */
#include "cards/calibration_strips.h"

namespace chartsmith {

int strip_intensity(int x, int y) {
    if (x >= 18 && x <= 452 && y >= 19 && y <= 57) return 127;
    bool full = false;
    // Whichever pattern applies, every second pixel is lit, which averages 127.5, next to the
    // band's 127.
    if (x <= 167)
        full = x % 2 == 0;
    else if (x <= 315)
        full = (x + y) % 2 == 0;
    else
        full = y % 2 == 0;
    return full ? 255 : 0;
}

QImage calibration_strip(Strip_Channel channel) {
    QImage strip(Strip_Width, Strip_Height, QImage::Format_RGB32);
    for (int y = 0; y < Strip_Height; ++y) {
        // The cast holds because Format_RGB32 keeps each pixel in 32 bits, the size of a QRgb.
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < Strip_Width; ++x) {
            const int v = strip_intensity(x, y);
            switch (channel) {
            case Strip_Channel::Red:
                line[x] = qRgb(v, 0, 0);
                break;
            case Strip_Channel::Green:
                line[x] = qRgb(0, v, 0);
                break;
            case Strip_Channel::Blue:
                line[x] = qRgb(0, 0, v);
                break;
            case Strip_Channel::Grey:
                line[x] = qRgb(v, v, v);
                break;
            }
        }
    }
    return strip;
}

} // namespace chartsmith
