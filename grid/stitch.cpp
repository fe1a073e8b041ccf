/*
 * Turns the rules for reading a cell's two halves into a constant table by running them over all
 * 65536 byte pairs during compilation.
 */
#include "grid/stitch.h"

namespace grid {

namespace {

constexpr int half_answer(int kind, int left, int right) {
    const int l = left & 127, r = right & 127;
    switch (kind) {
    case Full:
        return left == right ? l : 0;
    case Upper_Right:
        return right > 128 ? right - 128 : 0;
    case Upper_Left:
        return left > 128 ? left - 128 : 0;
    case Lower_Right:
        // Without the comparison a full cross, halves 5 and 5, would also read as a lower
        // triangle.
        return right < 128 && right != l ? right : 0;
    case Lower_Left:
        return left < 128 && left != r ? left : 0;
    default:
        return 0;
    }
}

constexpr Half_Answers make_half_answers() {
    Half_Answers table{};
    for (int halves = 0; halves < 65536; ++halves)
        for (int kind = Full; kind <= Lower_Left; ++kind) {
            const int answer = half_answer(kind, halves & 255, halves >> 8);
            table.of[halves][kind - 1] = static_cast<std::uint8_t>(answer);
            // Halves 133 and 7 (entry 1925) answer Upper_Left 5 and Lower_Right 7, so the mask is
            // 4 + 8 = 12.
            if (answer != 0) table.of[halves][5] |= static_cast<std::uint8_t>(1 << (kind - 1));
        }
    return table;
}

} // namespace

// External linkage comes from the header's extern declaration; constexpr alone would keep the
// table local to this source file.
constexpr Half_Answers half_answers = make_half_answers();

} // namespace grid
