#pragma once

#include "platform/imaging.h"

#include <QString>

// The corrections of step 1 and the order in which they are laid on a picture.
namespace zaduduzi {

// The seven sliders' values; a new step 1 window starts neutral.
struct Adjustments {
    int Brillo = 0;     // -255..255, neutral 0
    int Contraste = 10; // 0..20, neutral 10: factor value / 10
    int Saturacion = 0; // -100..100, neutral 0: amount value / 100
    int Posicional = 0; // -10..10, neutral 0: only its size counts, / 10
    int Rojo = 0;       // HScroll1, -255..255
    int Verde = 0;      // HScroll2
    int Azul = 0;       // HScroll3

    bool neutral() const;
    friend bool operator==(const Adjustments&, const Adjustments&) = default;
};

// Lays the corrections whose sliders are off neutral on the picture, each once, in the fixed
// order brightness, contrast, saturation, tone reduction, red, green, blue, whatever order the
// sliders were moved in. True when at least one ran.
bool Apply_Adjustment_Chain(platform::imaging::Picture& picture, const Adjustments& values);

// A frame caption: the text immediately followed by the number in plain decimal.
inline QString caption_with(const QString& text, int number) {
    return text + QString::number(number);
}
// The channel frame's caption: text, ":", red, ",", green, ",", blue.
QString channel_caption(const QString& text, const Adjustments& values);

} // namespace zaduduzi
