#pragma once

#include "grid/grid_model.h"
#include "platform/call_error.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace grid::testing {

// The six bytes of a cell, for comparing whole cells in one expectation.
inline std::array<int, Cell_Bytes> bytes_of(const Grid_Model& model, int x, int y) {
    std::array<int, Cell_Bytes> out{};
    const std::uint8_t* cell = model.cells().cell(x, y);
    for (int i = 0; i < Cell_Bytes; ++i) out[static_cast<std::size_t>(i)] = cell[i];
    return out;
}

// Writes the six bytes of a cell through the public rules: full cross or triangles, then lines.
inline void set_bytes(Grid_Model& model, int x, int y, int left, int right) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (left == right) {
        model.ADD_Punto_FAST(Full, fx, fy, left);
        return;
    }
    // The flagged half goes first so the other one keeps its own side of the cut.
    if (right & Upper_Flag) {
        model.ADD_Punto_FAST(Upper_Right, fx, fy, right & 127);
        model.ADD_Punto_FAST(Lower_Left, fx, fy, left);
    } else {
        model.ADD_Punto_FAST(Upper_Left, fx, fy, left & 127);
        model.ADD_Punto_FAST(Lower_Right, fx, fy, right);
    }
}

// "Ocupado(max,value)" and "OcupadoFIN" in the order the model raised them.
struct Event_Log {
    std::vector<std::string> events;
    void attach(Grid_Model& model) {
        model.events().Ocupado = [this](std::int32_t max, std::int32_t value) {
            events.push_back("Ocupado(" + std::to_string(max) + "," + std::to_string(value) + ")");
        };
        model.events().OcupadoFIN = [this] { events.push_back("OcupadoFIN"); };
        model.events().Refresh = [this] { events.push_back("Refresh"); };
    }
};

inline int error_of(const std::function<void()>& call) {
    try {
        call();
    } catch (const platform::Call_Error& e) {
        return e.number();
    }
    return 0;
}

} // namespace grid::testing
