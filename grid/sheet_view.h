#pragma once

namespace grid {

// Where the grid lies on the drawing surface and which cells a redraw visits. Offset_X is kept
// as a real number (the grid may start between pixels), Offset_Y as a whole one.
struct Sheet_View {
    float Offset_X = 0;
    int Offset_Y = 0;
    int First_Column = 0;
    int Last_Column = 0;
    int First_Row = 0;
    int Last_Row = 0;
    int Fill_Size = 0; // side of a cell's filled square; follows the Zoom write only
};

// Side of the filled square at a zoom: Zoom - 2, but 1 at zoom 2.
int fill_size_for(int zoom);

// The scroll positions map linearly onto the scroll range: grid line `centro` sits at
// centro * surface / cells, so 0 puts the grid's first edge at the surface's first edge, `cells`
// its last edge at the surface's last edge, and half of it centres the grid. Nothing is derived
// while a size or the zoom is 0 or below (restored properties): the offset keeps its value.
void derive_offset_x(Sheet_View& view, int centro_x, int surface_width, int ancho, int zoom);
void derive_offset_y(Sheet_View& view, int centro_y, int surface_height, int alto, int zoom);

// Both offsets and the visible columns and rows, as a full redraw works them out. A column or row
// that is only partly visible at the right or bottom edge is visited too.
void compute_view(Sheet_View& view, int surface_width, int surface_height, int ancho, int alto,
                  int zoom, int centro_x, int centro_y);

// The visible columns and rows at the offsets the view holds now, as a redraw at them would visit.
void visible_cells(Sheet_View& view, int surface_width, int surface_height, int ancho, int alto,
                   int zoom);

// The cell under a pixel position, counting from 1; false when the position lies outside the
// grid. A position on a grid line belongs to the cell to its right or below it.
bool cell_at(const Sheet_View& view, int zoom, int ancho, int alto, float x, float y, int& column,
             int& row);

} // namespace grid
