#pragma once

#include "designer/program_state.h"
#include "grid/grid_model.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace designer::fill_testing {

// Full crosses as pictures: one string a row, top to bottom, one character a cell: '.' for no full
// cross, '1'..'9' for that colour, '#' for colour 126.
inline int colour_of_char(char c) {
    return c == '#' ? 126 : c == '.' ? 0 : c - '0';
}
inline char char_of_colour(int colour) {
    return colour == 126 ? '#' : colour == 0 ? '.' : static_cast<char>('0' + colour);
}

// Draws `rows` with their top-left cell at (1, 1), leaving '.' cells untouched, as an earlier
// operation: the journal is emptied afterwards.
inline void draw(grid::Grid_Model& m, std::initializer_list<const char*> rows) {
    int y = 1;
    for (const char* row : rows) {
        for (int x = 1; row[x - 1] != '\0'; ++x)
            if (row[x - 1] != '.') m.ADD_Punto_FAST(grid::Full, x, y, colour_of_char(row[x - 1]));
        ++y;
    }
    m.Undo_Reset();
}

// The full crosses of the top-left `columns` by `rows` cells.
inline std::vector<std::string> picture(const grid::Grid_Model& m, int columns, int rows) {
    std::vector<std::string> out;
    for (int y = 1; y <= rows; ++y) {
        std::string row;
        for (int x = 1; x <= columns; ++x) row += char_of_colour(m.Lee_Punto(grid::Full, x, y));
        out.push_back(row);
    }
    return out;
}

// A grid of the given size with the design header of the same size, the program state fresh and
// the journal empty.
inline void fresh_design(grid::Grid_Model& m, int columns, int rows) {
    reset_program_state();
    m.set_Ancho(columns);
    m.set_Alto(rows);
    m.Undo_Reset();
    Current_Header.Width = static_cast<std::int16_t>(columns);
    Current_Header.Height = static_cast<std::int16_t>(rows);
}

} // namespace designer::fill_testing
