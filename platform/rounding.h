#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

namespace detail {
// Values from files can be anything; keep the conversion defined.
inline std::int64_t to_whole(double value) {
    if (!std::isfinite(value)) return 0;
    if (value >= 9.2e18) return INT64_MAX;
    if (value <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}
} // namespace detail

// Whole numbers from fractions go to the nearest one, a half going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline std::int64_t round_half_even(double value) {
    return detail::to_whole(std::nearbyint(value));
}

// The whole part towards minus infinity (Int) and towards zero (Fix).
inline std::int64_t whole_floor(double value) {
    return detail::to_whole(std::floor(value));
}
inline std::int64_t whole_trunc(double value) {
    return detail::to_whole(std::trunc(value));
}

} // namespace platform
