#pragma once

#include "grid/stitch.h"

#include <array>
#include <cstdint>

namespace grid {

// The grid's own 128 RGB colours, indexed by the colour index the cells hold: entry 0 is the
// fabric, 1..126 copy the palette slots of the same numbers. The hosts fill it; it starts black.
// An entry of 128 or more (or below 0) fails the call with error 9 and changes nothing.
class Colour_Table {
public:
    void ADD_Color(int Paleta, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void BORRA_Paletas() { entries_.fill(Rgb{}); }
    std::uint8_t Lee_PAL_R(int NUmero) const { return at(NUmero).r; }
    std::uint8_t Lee_PAL_G(int NUmero) const { return at(NUmero).g; }
    std::uint8_t Lee_PAL_B(int NUmero) const { return at(NUmero).b; }

    // The packed colour R + 256 G + 65536 B of an entry already known to be 0..127.
    std::uint32_t packed(int index) const {
        const Rgb& e = entries_[static_cast<std::size_t>(index)];
        return e.r + 256u * e.g + 65536u * e.b;
    }

private:
    struct Rgb {
        std::uint8_t r = 0, g = 0, b = 0;
    };
    const Rgb& at(int index) const;

    std::array<Rgb, Colour_Count> entries_{};
};

} // namespace grid
