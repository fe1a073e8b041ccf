/*
 * Finds the rectangle of stitches by closing in from the grid's four sides, and reads, writes and
 * moves the stitches of single cells. The column passes run first, because the row passes test
 * only the columns they found. Nothing is kept between calls: the grid passed in holds all the
 * state.
 */
#include "designer/content_bounds.h"

#include "grid/grid_model.h"

namespace designer {

namespace {

bool column_free(const grid::Grid_Model& grid, int column, int rows) {
    for (int row = 1; row <= rows; ++row)
        if (!grid.Punto_Free(column, row)) return false;
    return true;
}

bool row_free(const grid::Grid_Model& grid, int row, int first_column, int last_column) {
    for (int column = first_column; column <= last_column; ++column)
        if (!grid.Punto_Free(column, row)) return false;
    return true;
}

} // namespace

Content_Bounds Find_Content_Bounds(const grid::Grid_Model& grid, const Scan_Progress& progress) {
    const int W = grid.Ancho();
    const int H = grid.Alto();
    // Either callback may be unset, and calling an empty std::function throws.
    const auto pass = [&](Scan_Pass p, int max) {
        if (progress.Pass) progress.Pass(p, max);
    };
    const auto value = [&](int v) {
        if (progress.Value) progress.Value(v);
    };

    Content_Bounds b;
    pass(Scan_Pass::Left, W);
    for (int c = 1; c <= W; ++c) {
        if (!column_free(grid, c, H)) {
            b.Left = c;
            break;
        }
        if (c % 10 == 0) value(c);
    }
    // The later passes rely on at least one stitch: each then meets an occupied line before its
    // loop runs out, so no bound stays 0.
    if (b.Left == 0) return {};

    pass(Scan_Pass::Right, W);
    for (int c = W; c >= b.Left; --c) {
        if (!column_free(grid, c, H)) {
            b.Right = c;
            break;
        }
        // The column number is tested, not the distance walked: with W = 35 the reports are 5, 15
        // and 25.
        if (c % 10 == 0) value(W - c);
    }

    pass(Scan_Pass::Top, H);
    for (int r = 1; r <= H; ++r) {
        if (!row_free(grid, r, b.Left, b.Right)) {
            b.Top = r;
            break;
        }
        if (r % 10 == 0) value(r);
    }

    pass(Scan_Pass::Bottom, H);
    for (int r = H; r >= b.Top; --r) {
        if (!row_free(grid, r, b.Left, b.Right)) {
            b.Bottom = r;
            break;
        }
        if (r % 10 == 0) value(H - r);
    }
    return b;
}

int Centred_Start(int first, int length, int side) {
    const int spare = side - length;
    // Also covers content longer than the side, where spare is negative.
    if (spare < 2) return first;
    // For length 10 on side 13, spare is 3 and the start is 1 + 1 = 2, leaving one cell before and
    // two after.
    return 1 + spare / 2;
}

Cell_Stitches Read_Cell(const grid::Grid_Model& grid, int X, int Y) {
    Cell_Stitches stitches{};
    for (int kind = 1; kind <= 9; ++kind)
        stitches[static_cast<std::size_t>(kind)] = grid.Lee_Punto(kind, X, Y);
    return stitches;
}

void Write_Cell(grid::Grid_Model& grid, int X, int Y, const Cell_Stitches& stitches) {
    // A full cross and the four lines cover all six bytes of a cell.
    static constexpr int clearing[] = {grid::Full, grid::Left_Edge_Line, grid::Top_Edge_Line,
                                       grid::Back_Diagonal, grid::Forward_Diagonal};
    for (int kind : clearing) grid.ADD_Punto_FAST(kind, X, Y, 0);
    for (int kind = 9; kind >= 1; --kind)
        if (const int slot = stitches[static_cast<std::size_t>(kind)])
            grid.ADD_Punto_FAST(kind, X, Y, slot);
}

void Move_Cell(grid::Grid_Model& grid, int X, int Y, int To_X, int To_Y) {
    // Moving a cell onto itself would only clear and rewrite it.
    if (X == To_X && Y == To_Y) return;
    const Cell_Stitches stitches = Read_Cell(grid, X, Y);
    Write_Cell(grid, X, Y, Cell_Stitches{});
    Write_Cell(grid, To_X, To_Y, stitches);
}

} // namespace designer
