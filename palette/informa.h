#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <array>

class QAbstractButton;
class QButtonGroup;
class QScrollBar;

namespace palette {

class Palette_Table;
struct Strip_Shared;

// The colour list window: the palette as a table of 15 visible rows (position, swatch, maker,
// code, name, stitches) that sorts by any column and lets the user pick one colour. The control
// opens it modally with the current selection as the picked slot; the window hands back the picked
// slot and the list order through the shared strip state.
class Informa : public QDialog {
    Q_OBJECT
public:
    static constexpr int Visible_Rows = 15;
    enum Cell {
        Cell_Numero,
        Cell_Color,
        Cell_Marca,
        Cell_Referencia,
        Cell_Designacion,
        Cell_Puntadas
    };

    explicit Informa(QWidget* parent = nullptr);
    Informa(Palette_Table& table, Strip_Shared& shared, QWidget* parent = nullptr);

    // The parts a user works with.
    QAbstractButton* heading(int column) const;
    QScrollBar* scroll_bar() const { return scroll_; }
    QWidget* sheet() const { return sheet_; }
    // The centre of a cell of row 1..15, in the sheet's coordinates.
    QPoint cell_centre(int row, Cell cell) const;

    // What the rows show.
    QString row_text(int row, Cell cell) const;
    bool swatch_shown(int row) const { return rows_[static_cast<std::size_t>(row)].in_use; }
    QColor swatch_colour(int row) const { return rows_[static_cast<std::size_t>(row)].colour; }
    int Pick_Position() const { return pick_position_; }
    // Top of the highlight in the sheet's coordinates (17 a row; above the first row when nothing
    // is picked).
    int highlight_top() const;

private:
    friend class Informa_Sheet;
    struct Row {
        bool in_use = false;
        QColor colour;
        QString texts[6];
    };

    void choose_heading(int column);
    void Show_Rows();
    // The row (1..15) under a point of the sheet, 0 for none.
    int row_at(QPoint point) const;
    void Pick_Row(int row);

    Palette_Table& table_;
    Strip_Shared& shared_;
    QWidget* sheet_;
    QScrollBar* scroll_;
    QButtonGroup* headings_;
    int pick_position_ = 0;
    std::array<Row, Visible_Rows + 1> rows_{};
};

} // namespace palette
