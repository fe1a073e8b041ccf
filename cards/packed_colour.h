#pragma once

#include <QColor>
#include <cstdint>

namespace chartsmith {

// A colour as one number, R + 256 G + 65536 B: how the colour dialogs show a colour in
// hexadecimal and how the sample chart keeps the colours of its slots.
constexpr std::uint32_t packed_colour(int r, int g, int b) {
    return static_cast<std::uint32_t>(r & 0xFF) | static_cast<std::uint32_t>(g & 0xFF) << 8 |
           static_cast<std::uint32_t>(b & 0xFF) << 16;
}

inline QColor unpacked_colour(std::uint32_t colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                  static_cast<int>(colour >> 16 & 0xFF));
}

} // namespace chartsmith
