/*
 * Resizes the grid, finishes the stitch writes that the header's quick tests turn away, swaps in
 * the undo journal and removes or replaces a colour across all cells. A size write creates the
 * storage again, and update_reach then derives the limits and number ranges those quick tests
 * read. A write turned away there is tested again here, then ignored, failed with error 9 or
 * carried out. Both colour operations visit the cells through walk_cells.
 */
#include "grid/grid_model.h"

#include "platform/call_error.h"

#include <algorithm>
#include <limits>

namespace grid {

namespace {
std::int32_t as_long(std::int64_t v) {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(v, std::numeric_limits<std::int32_t>::max()));
}
} // namespace

void Grid_Model::fail_subscript() {
    throw platform::Call_Error(platform::Error_Subscript);
}

void Grid_Model::check_outside(long long X, long long Y) const {
    if (X >= 1 && X <= ancho_ && Y >= 1 && Y <= alto_) fail_subscript();
}

void Grid_Model::set_Ancho(int value) {
    ancho_ = std::clamp(value, Min_Side, Max_Side);
    create_storage();
}

void Grid_Model::set_Alto(int value) {
    alto_ = std::clamp(value, Min_Side, Max_Side);
    create_storage();
}

void Grid_Model::set_Size(int ancho, int alto) {
    ancho_ = std::clamp(ancho, Min_Side, Max_Side);
    alto_ = std::clamp(alto, Min_Side, Max_Side);
    create_storage();
}

Grid_Model::Column_Band Grid_Model::column_band(int first, int last) {
    Column_Band band;
    first = std::max(first, 1);
    last = std::min(last, static_cast<int>(reach_columns_));
    // Without storage reach_columns_ is 0, so this returns before a cell address is formed. The
    // default band has no columns and its unsigned test refuses any record.
    if (first > last || reach_rows_ == 0) return band;
    band.cells_ = stored_cell(first, 1);
    band.first_ = first;
    band.columns_ = static_cast<unsigned>(last - first + 1);
    band.rows_ = reach_rows_;
    // The step from one column to the next is the stored height, which can exceed the band's rows
    // when smaller sizes were restored.
    band.stored_rows_ = stored_rows_;
    return band;
}

void Grid_Model::update_reach() {
    // Restored sizes can be negative; without the 0 floor, -5 would become a huge unsigned reach
    // and let in cells that do not exist.
    reach_columns_ = static_cast<unsigned>(std::max(0, std::min(ancho_, cells_.columns())));
    reach_rows_ = static_cast<unsigned>(std::max(0, std::min(alto_, cells_.rows())));
    stored_rows_ = static_cast<std::size_t>(cells_.rows());
    storage_short_ = ancho_ > cells_.columns() || alto_ > cells_.rows();
    x_range_ = real_range(ancho_);
    y_range_ = real_range(alto_);
    // An empty range refuses every number, which sends all real-number writes to set_stitch_short
    // while the storage is short.
    x_whole_ = storage_short_ ? Real_Range() : x_range_;
    y_whole_ = storage_short_ ? Real_Range() : y_range_;
}

bool Grid_Model::set_stitch_short(int Punto, float X, float Y, int Paleta, int& column, int& row) {
    // The range is tested before rounding: 0.6 is refused although its nearest cell would be 1.
    if (!(within(X, x_range_) && within(Y, y_range_))) return false;
    check_colour(Paleta);
    column = nearest(X);
    row = nearest(Y);
    // Within the sizes, the nearest cell is inside them too; only storage short of the sizes
    // can leave it out.
    if (storage_short_ && !in_storage(column, row)) fail_subscript();
    write_stitch(Punto, column, row, Paleta);
    return true;
}

// Also reached when just the journal lacks room, so it repeats the range tests and journals
// through Journal_Cell, which does not count on room.
void Grid_Model::add_real_slow(int Punto, float X, float Y, int Paleta) {
    int column, row;
    set_stitch(Punto, X, Y, Paleta, column, row);
}

void Grid_Model::add_whole_slow(int Punto, long long X, long long Y, int Paleta) {
    int column, row;
    set_stitch_at(Punto, X, Y, Paleta, column, row);
}

void Grid_Model::ADD_Punto(int Punto, float X, float Y, int Paleta) {
    int column, row;
    if (set_stitch(Punto, X, Y, Paleta, column, row) && events_.Paint_Cell)
        events_.Paint_Cell(X, Y, column, row, Punto);
}

void Grid_Model::Undo() {
    if (journal_.length() == 0) return;
    const std::int32_t max = as_long(static_cast<std::int64_t>(journal_.length()));
    if (events_.Ocupado) events_.Ocupado(max, 0);
    journal_.swap_all(cells_, [&](std::int64_t done) {
        if (events_.Ocupado) events_.Ocupado(max, as_long(done));
    });
    if (events_.Refresh) events_.Refresh();
    // Flipped after the redraw, so a Refresh handler still finds the journal as it was before.
    journal_.toggle_undone();
    if (events_.OcupadoFIN) events_.OcupadoFIN();
}

// Visits columns 1..Ancho and within each rows 1..Alto, raising the progress of the whole-grid
// colour operations. A cell beyond the storage (none yet, or sizes restored without one) fails
// with error 9 there, as a read of it would.
template <typename Per_Cell> void Grid_Model::walk_cells(Per_Cell&& per_cell) {
    const std::int32_t max = ancho_;
    if (events_.Ocupado) events_.Ocupado(max, 0);
    const int rows = std::min(alto_, cells_.rows());
    for (int column = 1; column <= ancho_; ++column) {
        // The columns before this one have already been handed to per_cell: with 40 stored and 50
        // restored, 40 are changed before the failure.
        if (column > cells_.columns()) fail_subscript();
        std::uint8_t* cell = rows > 0 ? cells_.column_data(column) : nullptr;
        for (int row = 1; row <= rows; ++row, cell += Cell_Bytes) per_cell(column, row, cell);
        if (alto_ > rows) fail_subscript();
        if (column % 10 == 0 && events_.Ocupado) events_.Ocupado(max, column);
    }
}

void Grid_Model::Borra_Color(int NUmero) {
    if (NUmero < 1 || NUmero > 126) return;
    const auto n = static_cast<std::uint8_t>(NUmero);
    walk_cells([n](int, int, std::uint8_t* cell) {
        // The mask drops the flag, so a flagged half matches too, and writing 0 clears its flag
        // with the colour. Line bytes carry no flag and are compared whole.
        for (int half : {cell_byte::Left_Half, cell_byte::Right_Half})
            if ((cell[half] & 127) == n) cell[half] = 0;
        for (int line = cell_byte::Left_Edge; line < Cell_Bytes; ++line)
            if (cell[line] == n) cell[line] = 0;
    });
    // Reached after a complete walk; a failure inside it leaves the colour's entry as it was.
    colours_.ADD_Color(NUmero, 0, 0, 0);
    if (events_.OcupadoFIN) events_.OcupadoFIN();
}

void Grid_Model::Cambia_Color(int NUmero, int POrNUmero) {
    if (NUmero < 1 || NUmero > 126) return;
    // A half keeps its colour in seven bits: a replacement beyond the table cannot be stored.
    if (POrNUmero < 0 || POrNUmero >= Colour_Count) fail_subscript();
    const auto n = static_cast<std::uint8_t>(NUmero);
    const auto by = static_cast<std::uint8_t>(POrNUmero);
    // A negative size cast to size_t would ask for an enormous reserve. A stored 40 by 30 grid
    // reserves 1200 entries, one per cell.
    if (ancho_ > 0 && alto_ > 0)
        journal_.reserve_more(static_cast<std::size_t>(std::min(ancho_, cells_.columns())) *
                              static_cast<std::size_t>(std::min(alto_, cells_.rows())));
    walk_cells([&](int column, int row, std::uint8_t* cell) {
        journal_.Journal_Cell(column, row, cell);
        std::uint8_t& left = cell[cell_byte::Left_Half];
        std::uint8_t& right = cell[cell_byte::Right_Half];
        bool changed = false;
        if ((left & 127) == n) {
            left = static_cast<std::uint8_t>((left & Upper_Flag) | by);
            changed = true;
        }
        if ((right & 127) == n) {
            right = static_cast<std::uint8_t>((right & Upper_Flag) | by);
            changed = true;
        }
        // Halves that now match merge into a full cross, which is two equal bytes without the
        // flag: 3 beside a flagged 5, with 5 replaced by 3, becomes 3 and 3. With replacement 0
        // this also stops a lone flag from keeping the cell from reading as free.
        if (changed && (left & 127) == (right & 127)) left = right = left & 127;
        for (int line = cell_byte::Left_Edge; line < Cell_Bytes; ++line)
            if (cell[line] == n) cell[line] = by;
    });
    if (events_.OcupadoFIN) events_.OcupadoFIN();
}

} // namespace grid
