#pragma once

#include "platform/imaging.h"

#include <QImage>
#include <QSize>
#include <functional>

// The eight vignette masks of step 1 and the two rules that lay one over a picture.
namespace zaduduzi {

inline constexpr int Mask_Count = 8;

// Mask n (1..8): a grey picture, the shape black (0), its surroundings white (255) and between
// them a soft rim of 30 pixels whose grey rises from the shape outwards. 1 rounded rectangle,
// 2 diamond, 3 keyhole, 4 disc, 5 heart (point down), 6 six-pointed pinwheel star, 7 seal with 24
// points, 8 trefoil. Drawn once and kept; a null image for any other number.
QImage mask_picture(int mask);
QSize mask_size(int mask);
inline constexpr int Mask_Rim = 30;

// The rules, for one channel value c under the mask's grey m:
//  threshold (hard edge): white when m > 240, else c unchanged;
//  additive (soft edge): min(255, c + m).
enum class Mask_Rule { Additive, Threshold };

// Lays `mask` (already stretched) over `target` by `rule`, column by column from the left;
// `after_column` runs after column 0, 20, 40 ... with the column's number. Pixels of the mask
// outside the target are passed over.
void lay_mask(platform::imaging::Picture& target, const platform::imaging::Picture& mask,
              Mask_Rule rule, const std::function<void(int column)>& after_column = {});

} // namespace zaduduzi
