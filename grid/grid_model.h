#pragma once

#include "grid/cell_grid.h"
#include "grid/colour_table.h"
#include "grid/stitch.h"
#include "grid/undo_journal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace grid {

// What the model tells the control that wraps it. Every handler may be left empty.
struct Grid_Events {
    // A busy period starts (value 0) or progresses; Max is its total.
    std::function<void(std::int32_t Max, std::int32_t Value)> Ocupado;
    // A busy period ends.
    std::function<void()> OcupadoFIN;
    // Undo redraws the sheet through it once the cells are swapped.
    std::function<void()> Refresh;
    // ADD_Punto has set a stitch: paint that one cell. X and Y are the values passed, column and
    // row the cell they were taken to.
    std::function<void(float X, float Y, int column, int row, int Punto)> Paint_Cell;
};

// The stitch grid without its window: the cells and their stitch rules, the one-step undo
// journal and the colour table, with the members of the Pantalla control under the same names.
// Algorithms that work on a design (fills, block copies, the design reader and writer) can run
// on a Grid_Model alone; Pantalla wraps one and adds the view, the painting and the events.
//
// Failures follow the control: coordinates outside the grid are ignored, an index outside a
// table (a colour of 128 or more) and any cell operation before the storage exists fail with
// platform::Call_Error 9.
class Grid_Model {
public:
    static constexpr int Min_Side = 10;
    static constexpr int Max_Side = Cell_Grid::Max_Side;

    // Sizes in cells. A write is held to 10..1000 and creates the storage again, empty.
    int Ancho() const { return ancho_; }
    int Alto() const { return alto_; }
    void set_Ancho(int value);
    void set_Alto(int value);
    // Both writes at once: the same limits and the same empty storage, created once.
    void set_Size(int ancho, int alto);
    // Restoring a saved control takes the sizes as they were stored, without limits and without
    // creating the storage; the host writes the sizes before it uses the cells. The sizes are
    // 16-bit properties: a stored value beyond that range is held at its end.
    void restore_sizes(int ancho, int alto) {
        ancho_ = std::clamp(ancho, -32768, 32767);
        alto_ = std::clamp(alto, -32768, 32767);
        update_reach();
    }

    // Sets stitch `Punto` (Stitch_Kind) of colour `Paleta` in the cell nearest to X, Y (halves
    // to even), journalling the cell first. X, Y outside 1..Ancho, 1..Alto: nothing happens.
    // Paleta outside 0..127: error 9 before anything is journalled. Punto outside 1..9 journals the
    // cell and changes nothing. ADD_Punto also asks the wrapper to paint the cell.
    //
    // X and Y are real numbers (Single); whole-number arguments take a shorter road to the same
    // cell, as the hosts' loops over every cell pass them.
    template <typename TX, typename TY> void ADD_Punto_FAST(int Punto, TX X, TY Y, int Paleta) {
        if constexpr (std::is_integral_v<TX> && std::is_integral_v<TY>)
            add_whole(Punto, X, Y, Paleta);
        else
            add_real(Punto, static_cast<float>(X), static_cast<float>(Y), Paleta);
    }
    void ADD_Punto(int Punto, float X, float Y, int Paleta);

    // The design reader's write: the rules of ADD_Punto_FAST for whole-number X, Y, without the
    // journal, which the reader empties anyway once the whole file is in.
    void Load_Punto(int Punto, int X, int Y, int Paleta) {
        if (!in_storage(X, Y)) {
            if (storage_short_) check_outside(X, Y);
            return;
        }
        check_colour(Paleta);
        apply_stitch(stored_cell(X, Y), Punto, static_cast<std::uint8_t>(Paleta));
    }

    // Load_Punto for the cells of one band of columns, so that several walks over one file, each
    // keeping the records of its own band, can write the grid at once: bands that do not overlap
    // share no cell. A record outside the band or the storage is passed over, so a band's write
    // never fails, and nothing is journalled. The colour is an index 0..127 of the colour table.
    class Column_Band {
    public:
        void Load_Punto(int Punto, int X, int Y, std::uint8_t Paleta) const {
            const unsigned column = static_cast<unsigned>(X - first_);
            const unsigned row = static_cast<unsigned>(Y - 1);
            if ((column < columns_) & (row < rows_))
                apply_stitch(cells_ + (column * stored_rows_ + row) * Cell_Bytes, Punto, Paleta);
        }

    private:
        friend class Grid_Model;
        std::uint8_t* cells_ = nullptr; // the band's first column
        int first_ = 1;
        unsigned columns_ = 0;
        unsigned rows_ = 0;
        std::size_t stored_rows_ = 0;
    };
    // The band of columns first..last, held to the grid's sizes and its storage. The band writes
    // into the storage as it is now: a later change of size ends its use.
    Column_Band column_band(int first, int last);

    // The colour of stitch `Punto` at X, Y; 0 outside the grid or when the cell does not hold it.
    std::uint8_t Lee_Punto(int Punto, int X, int Y) const {
        if (!in_storage(X, Y)) [[unlikely]] {
            fail_inside_sizes(X, Y);
            return 0;
        }
        return read_stitch(stored_cell(X, Y), Punto);
    }
    // True when all six bytes of the cell are 0, and for every cell outside the grid.
    bool Punto_Free(int X, int Y) const { return cell_is_free(cell_or_empty(X, Y)); }
    // Empties every cell (creating the storage when there is none); journal and colours stay.
    void BORRA_Grafico() { create_storage(); }

    // Swaps the grid with the journal: the first Undo restores the state before the last
    // operation, the next one the state after it. Raises Ocupado with progress every 100 entries,
    // redraws, then raises OcupadoFIN. An empty journal does nothing and raises nothing.
    void Undo();
    void Undo_Reset() { journal_.Undo_Reset(); }

    void ADD_Color(int Paleta, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
        colours_.ADD_Color(Paleta, R, G, B);
    }
    std::uint8_t Lee_PAL_R(int NUmero) const { return colours_.Lee_PAL_R(NUmero); }
    std::uint8_t Lee_PAL_G(int NUmero) const { return colours_.Lee_PAL_G(NUmero); }
    std::uint8_t Lee_PAL_B(int NUmero) const { return colours_.Lee_PAL_B(NUmero); }
    void BORRA_Paletas() { colours_.BORRA_Paletas(); }

    // Removes colour NUmero (1..126, otherwise nothing) from every stitch and blackens its entry;
    // not journalled. Replaces colour NUmero by POrNUmero (0..127, otherwise error 9) in every
    // stitch, journalling every cell, so one Undo reverts it. Both walk column by column and
    // raise Ocupado(Ancho, column) after every tenth column.
    void Borra_Color(int NUmero);
    void Cambia_Color(int NUmero, int POrNUmero);

    Grid_Events& events() { return events_; }
    const Cell_Grid& cells() const { return cells_; }
    const Undo_Journal& journal() const { return journal_; }
    const Colour_Table& colours() const { return colours_; }

private:
    // Applies the stitch and gives the cell it went to; false when X, Y lay outside the grid.
    bool set_stitch(int Punto, float X, float Y, int Paleta, int& column, int& row) {
        // With the storage as large as the sizes, one test per coordinate finds the cell inside
        // both; a storage short of the sizes takes the longer road.
        if (!within(X, x_whole_) || !within(Y, y_whole_)) [[unlikely]]
            return set_stitch_short(Punto, X, Y, Paleta, column, row);
        check_colour(Paleta);
        column = nearest(X);
        row = nearest(Y);
        write_stitch(Punto, column, row, Paleta);
        return true;
    }
    // ADD_Punto_FAST's real-number write, made for a host's loop over many cells. Its common
    // case (the storage covers the sizes, X and Y inside them, room left in the journal) passes
    // one branch and makes no call that returns: every other case goes out of line. A call that
    // returns would make the host's loop keep its counters in memory across it.
    void add_real(int Punto, float X, float Y, int Paleta) {
        if (!within(X, x_whole_) || !within(Y, y_whole_) || !journal_.has_room()) [[unlikely]] {
            add_real_slow(Punto, X, Y, Paleta);
            return;
        }
        write_in_room(Punto, nearest(X), nearest(Y), Paleta);
    }
    [[gnu::cold, gnu::noinline]] void add_real_slow(int Punto, float X, float Y, int Paleta);
    // The same for whole numbers.
    void add_whole(int Punto, long long X, long long Y, int Paleta) {
        if (!in_storage(X, Y) || !journal_.has_room()) [[unlikely]] {
            add_whole_slow(Punto, X, Y, Paleta);
            return;
        }
        write_in_room(Punto, static_cast<int>(X), static_cast<int>(Y), Paleta);
    }
    [[gnu::cold, gnu::noinline]] void add_whole_slow(int Punto, long long X, long long Y,
                                                     int Paleta);
    bool set_stitch_short(int Punto, float X, float Y, int Paleta, int& column, int& row);
    bool set_stitch_at(int Punto, long long X, long long Y, int Paleta, int& column, int& row) {
        if (!in_storage(X, Y)) {
            if (storage_short_) check_outside(X, Y);
            return false;
        }
        check_colour(Paleta);
        column = static_cast<int>(X);
        row = static_cast<int>(Y);
        write_stitch(Punto, column, row, Paleta);
        return true;
    }
    void write_stitch(int Punto, int column, int row, int Paleta) {
        std::uint8_t* cell = stored_cell(column, row);
        journal_.Journal_Cell(column, row, cell);
        apply_stitch(cell, Punto, static_cast<std::uint8_t>(Paleta));
    }
    // The same, with the colour still to check, where the journal has room: no call that returns.
    void write_in_room(int Punto, int column, int row, int Paleta) {
        check_colour(Paleta);
        std::uint8_t* cell = stored_cell(column, row);
        journal_.Journal_Cell_In_Room(column, row, cell);
        apply_stitch(cell, Punto, static_cast<std::uint8_t>(Paleta));
    }
    static void check_colour(int Paleta) {
        if (static_cast<unsigned>(Paleta) >= static_cast<unsigned>(Colour_Count)) fail_subscript();
    }
    // For a v within the grid's sizes. The conversion rounds in the current rounding mode, as
    // the whole-number conversion does (std::nearbyint): halves to even unless a program changed
    // the mode. It is one instruction where the processor has it.
    static int nearest(float v) {
#if defined(__SSE__)
        return _mm_cvtss_si32(_mm_set_ss(v));
#else
        return static_cast<int>(std::nearbyint(v));
#endif
    }
    [[noreturn]] static void fail_subscript();
    // While the sizes reach past the storage (none yet, or sizes restored without it), a cell
    // that in_storage refused may still lie inside the sizes: it fails with error 9 there.
    [[gnu::cold]] void check_outside(long long X, long long Y) const;
    // The cell to read, or a cell holding nothing for one outside the grid. The test inside is
    // one branch, so that a caller's loop over the nine kinds of one cell keeps a single test.
    const std::uint8_t* cell_or_empty(int X, int Y) const {
        static constexpr std::uint8_t nothing[Cell_Bytes] = {};
        if (in_storage(X, Y)) [[likely]]
            return stored_cell(X, Y);
        fail_inside_sizes(X, Y);
        return nothing;
    }
    // A cell outside the storage reads as nothing, but fails with error 9 inside the sizes. The
    // only call is the failure, which never returns: a caller's loop over the kinds of one cell
    // therefore sees no call that could change the grid's limits, keeps them in registers and
    // tests them once.
    void fail_inside_sizes(long long X, long long Y) const {
        if (storage_short_ && X >= 1 && X <= ancho_ && Y >= 1 && Y <= alto_) fail_subscript();
    }

    // Inside both the sizes and the storage: the cells every member may touch at once.
    bool in_storage(long long X, long long Y) const {
        return (static_cast<unsigned long long>(X) - 1 < reach_columns_) &
               (static_cast<unsigned long long>(Y) - 1 < reach_rows_);
    }
    std::size_t offset_of(int X, int Y) const {
        // X and Y are 1 or more: as unsigned numbers they widen for nothing.
        return (static_cast<unsigned>(X - 1) * stored_rows_ + static_cast<unsigned>(Y - 1)) *
               Cell_Bytes;
    }
    std::uint8_t* stored_cell(int X, int Y) {
        return cells_.column_data(1) + offset_of(X, Y);
    }
    const std::uint8_t* stored_cell(int X, int Y) const {
        return cells_.column_data(1) + offset_of(X, Y);
    }
    void create_storage() {
        cells_.create(ancho_, alto_);
        update_reach();
    }
    void update_reach();
    template <typename Per_Cell> void walk_cells(Per_Cell&& per_cell);

    int ancho_ = Min_Side;
    int alto_ = Min_Side;
    unsigned reach_columns_ = 0; // min(Ancho, stored columns), 0 when either is below 1
    unsigned reach_rows_ = 0;
    std::size_t stored_rows_ = 0;
    bool storage_short_ = true; // the sizes reach past the storage
    // The real-number coordinates' range test, 1 <= v <= size, as one unsigned comparison of the
    // number's bits less those of 1: from 1 up, a larger non-negative float has larger bits; a
    // number below 1 (negative ones too), an infinity or a NaN comes out beyond the count of bit
    // patterns from 1 to any size the sizes can hold (32767). A size below 1 takes none. The
    // subtrahend is a constant, so a test loads one number.
    struct Real_Range {
        std::uint32_t count = 0; // bit patterns from 1 to the size, both included
    };
    static constexpr std::uint32_t One_Bits = 0x3F800000u; // 1.0f
    static bool within(float v, Real_Range range) {
        return std::bit_cast<std::uint32_t>(v) - One_Bits < range.count;
    }
    static constexpr Real_Range real_range(int size) {
        if (size < 1) return {};
        return {std::bit_cast<std::uint32_t>(static_cast<float>(size)) - One_Bits + 1};
    }
    static_assert(std::bit_cast<std::uint32_t>(32767.0f) - One_Bits + 1 <=
                      std::bit_cast<std::uint32_t>(-0.0f) - One_Bits,
                  "a negative number must lie beyond every range");
    Real_Range x_range_ = real_range(Min_Side);
    Real_Range y_range_ = real_range(Min_Side);
    // The ranges again while the storage covers the sizes; while it is short, empty ranges.
    Real_Range x_whole_;
    Real_Range y_whole_;
    Cell_Grid cells_;
    Undo_Journal journal_;
    Colour_Table colours_;
    Grid_Events events_;
};

} // namespace grid
