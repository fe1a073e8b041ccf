/*
 * Applies the slider corrections to a picture in place, each step working on the result of the one
 * before, and builds the caption of the channel values.
 */
#include "importing/adjustment_chain.h"

#include <cstdlib>

namespace zaduduzi {

namespace imaging = platform::imaging;

bool Adjustments::neutral() const {
    // Compares with the defaults, so a Contraste of 10 counts as neutral, not 0.
    return *this == Adjustments{};
}

bool Apply_Adjustment_Chain(imaging::Picture& picture, const Adjustments& v) {
    bool ran = false;
    if (v.Brillo != 0) {
        imaging::brightness(picture, v.Brillo);
        ran = true;
    }
    if (v.Contraste != 10) {
        // Dividing by 10.0 keeps the fraction: 15 gives a factor of 1.5.
        imaging::contrast(picture, v.Contraste / 10.0);
        ran = true;
    }
    if (v.Saturacion != 0) {
        imaging::saturation(picture, v.Saturacion / 100.0);
        ran = true;
    }
    if (v.Posicional != 0) {
        // The sign is dropped, so -4 and 4 both pass 0.4.
        imaging::posterize(picture, std::abs(v.Posicional) / 10.0);
        ran = true;
    }
    if (v.Rojo != 0) {
        imaging::shift_channel(picture, imaging::Red, v.Rojo);
        ran = true;
    }
    if (v.Verde != 0) {
        imaging::shift_channel(picture, imaging::Green, v.Verde);
        ran = true;
    }
    if (v.Azul != 0) {
        imaging::shift_channel(picture, imaging::Blue, v.Azul);
        ran = true;
    }
    return ran;
}

QString channel_caption(const QString& text, const Adjustments& v) {
    return text + u':' + QString::number(v.Rojo) + u',' + QString::number(v.Verde) + u',' +
           QString::number(v.Azul);
}

} // namespace zaduduzi
