/*
 * Shows the palette as a scrolling list and records which colour the user picks. Clicking a
 * heading stores the sort key and the new order in the shared strip state; the visible rows are
 * then rebuilt from that order and the scroll position, and the sheet paints them. A click on a
 * row goes the other way, from point to row to list position to slot. The pick is kept both as a
 * slot, which survives sorting, and as a list position, which has to be found again after each
 * sort.
 */
#include "informa.h"

#include "colour_list_sort.h"
#include "palette_art.h"
#include "palette_control.h"
#include "palette_table.h"
#include "picture_button.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

namespace palette {

namespace {

// Columns in the sheet's pixels (the window was laid out in twips, 15 to a pixel).
struct Column {
    int left;
    int width;
};
// Indexed by Informa::Cell, so the entries must stay in the order of that enum.
constexpr Column columns[] = {{1, 30}, {34, 33}, {70, 115}, {187, 115}, {305, 229}, {537, 69}};
// Heading of each sort key 0..5, by the column it heads.
constexpr Informa::Cell heading_cell[] = {Informa::Cell_Puntadas,   Informa::Cell_Designacion,
                                          Informa::Cell_Referencia, Informa::Cell_Marca,
                                          Informa::Cell_Color,      Informa::Cell_Numero};
constexpr int Heading_Top = 4;
constexpr int Row_Height = 15;
constexpr int Row_Pitch = 17;
constexpr int Highlight_Height = 18;
constexpr int Highlight_Width = 608;

// Rows count from 1: row 1 starts at 20, below the headings, and row 15 at 258.
int row_top(int row) {
    return Row_Pitch * row + 3;
}

} // namespace

// The background panel that carries the rows, the headings and the scroll bar.
class Informa_Sheet : public QWidget {
public:
    // The list is both the Qt parent and the source of the data, so it owns the sheet and outlives
    // its use of the pointer.
    explicit Informa_Sheet(Informa* list) : QWidget(list), list_(list) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, art::list_background(size()));
        QFont font;
        font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
        font.setPointSizeF(8);
        p.setFont(font);
        const QColor number_ink(128, 0, 0);
        const QColor ink(20, 50, 90);
        // Entry 0 of the rows is left out, as rows are numbered from 1.
        for (int i = 1; i <= Informa::Visible_Rows; ++i) {
            const Informa::Row& row = list_->rows_[static_cast<std::size_t>(i)];
            const int top = row_top(i);
            for (int c = Informa::Cell_Numero; c <= Informa::Cell_Puntadas; ++c) {
                const QRect cell(columns[c].left, top, columns[c].width, Row_Height);
                if (c == Informa::Cell_Color) {
                    // An unused row shows no swatch, so that it cannot be taken for a black
                    // colour.
                    if (row.in_use) p.fillRect(cell, row.colour);
                    continue;
                }
                p.setPen(c == Informa::Cell_Numero ? number_ink : ink);
                const Qt::Alignment align = c == Informa::Cell_Numero ? Qt::AlignCenter
                                            : c == Informa::Cell_Puntadas
                                                ? (Qt::AlignRight | Qt::AlignVCenter)
                                                : (Qt::AlignLeft | Qt::AlignVCenter);
                p.drawText(cell.adjusted(2, 0, -2, 0), align, row.texts[c]);
            }
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 0, 0), 3));
        p.setBrush(Qt::NoBrush);
        // Drawn after the cells so that it lies on top of them. The half-pixel offsets centre the
        // pen, three pixels wide, on whole pixels.
        p.drawRoundedRect(
            QRectF(1.5, list_->highlight_top() + 0.5, Highlight_Width - 1, Highlight_Height - 1), 5,
            5);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        // Row 0 means the click fell between or beside the rows, and is ignored.
        if (const int row = list_->row_at(event->position().toPoint())) list_->Pick_Row(row);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        if (const int row = list_->row_at(event->position().toPoint())) {
            // Picking comes first because accept ends the dialog, and the caller then reads the
            // picked slot from the shared state. An unused row leaves the earlier pick in place.
            list_->Pick_Row(row);
            list_->accept();
        }
    }

private:
    Informa* list_;
};

Informa::Informa(QWidget* parent) : Informa(palette_table(), strip_shared(), parent) {}

// Table and shared state are kept as references, so both must outlive the window.
Informa::Informa(Palette_Table& table, Strip_Shared& shared, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      table_(table), shared_(shared) {
    setWindowTitle(QString());
    setFixedSize(630, 277);
    sheet_ = new Informa_Sheet(this);
    sheet_->setGeometry(-1, -1, 630, 279);

    headings_ = new QButtonGroup(this);
    headings_->setExclusive(true);
    // Each heading's id in the group is its sort key, so idClicked can hand it straight to
    // choose_heading.
    for (int k = Sort_By_Stitches; k <= Sort_By_Slot; ++k) {
        const Column c = columns[heading_cell[k]];
        const QSize size(c.width, 15);
        auto* b = new Picture_Button(art::heading_picture(k, size, false),
                                     art::heading_picture(k, size, true), sheet_);
        b->setCheckable(true);
        b->setGeometry(c.left, Heading_Top, size.width(), size.height());
        headings_->addButton(b, k);
    }
    connect(headings_, &QButtonGroup::idClicked, this, &Informa::choose_heading);

    scroll_ = new QScrollBar(Qt::Vertical, sheet_);
    scroll_->setGeometry(610, 19, 15, 254);
    // The highest value is 126 - 15 = 111, so the last visible row is position 126 and the order
    // is never read past its end.
    scroll_->setRange(0, Last_Colour_Slot - Visible_Rows);
    scroll_->setPageStep(Visible_Rows);
    scroll_->setSingleStep(1);
    // Show_Rows takes no argument; it reads the new value from the scroll bar itself.
    connect(scroll_, &QScrollBar::valueChanged, this, &Informa::Show_Rows);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The key remembered from an earlier window is brought into range, since heading() would find
    // no button for any other value.
    const int key = std::clamp(shared_.Sort_Key, int(Sort_By_Stitches), int(Sort_By_Slot));
    heading(key)->setChecked(true);
    // Checking a button from code does not emit idClicked, so the first sort has to be started
    // here. It comes last because it needs the scroll bar and the sheet.
    choose_heading(key);
}

QAbstractButton* Informa::heading(int column) const {
    return headings_->button(column);
}

QPoint Informa::cell_centre(int row, Cell cell) const {
    return QPoint(columns[cell].left + columns[cell].width / 2, row_top(row) + Row_Height / 2);
}

QString Informa::row_text(int row, Cell cell) const {
    return rows_[static_cast<std::size_t>(row)].texts[cell];
}

// With position 20 picked and the list scrolled by 10, the top is 340 - 170 + 1 = 171, two pixels
// above row 10. A pick scrolled out of view gives a top outside the visible rows.
int Informa::highlight_top() const {
    return Row_Pitch * pick_position_ - Row_Pitch * scroll_->value() + 1;
}

void Informa::choose_heading(int column) {
    shared_.Sort_Key = column;
    // Every change of heading works the order out afresh from the table and replaces the shared
    // one.
    shared_.Display_Order = sorted_order(column, table_);
    if (column == Sort_By_Slot) {
        // In slot order position and slot are the same number, so no search is needed.
        pick_position_ = shared_.Picked_Slot;
    } else {
        // Finds where the picked slot now stands. With no slot picked nothing matches, and the
        // position stays 0 as it began.
        for (int p = 1; p <= Last_Colour_Slot; ++p)
            if (shared_.Display_Order[static_cast<std::size_t>(p)] == shared_.Picked_Slot)
                pick_position_ = p;
    }
    // The scroll position is left alone, so the pick may end up out of view after a sort.
    Show_Rows();
}

void Informa::Show_Rows() {
    const int v = scroll_->value();
    for (int i = 1; i <= Visible_Rows; ++i) {
        Row& row = rows_[static_cast<std::size_t>(i)];
        const int p = v + i;
        const int s = shared_.Display_Order[static_cast<std::size_t>(p)];
        // Starting from an empty row keeps texts and colour from the previous scroll position or
        // sort out of unused rows.
        row = Row();
        // The number is the list position, not the slot, and unused rows show it too.
        row.texts[Cell_Numero] = QString::number(p);
        if (s < First_Colour_Slot || s > Last_Colour_Slot) continue;
        const formats::Palette_Record& r = table_.at(s);
        row.in_use = r.in_use();
        if (row.in_use) {
            row.colour = QColor(r.R, r.G, r.B);
            row.texts[Cell_Marca] = r.Marca;
            row.texts[Cell_Referencia] = r.Codigo;
            row.texts[Cell_Designacion] = r.Nombre;
            row.texts[Cell_Puntadas] = QString::number(r.Puntos);
        }
    }
    sheet_->update();
}

// Rows are 15 pixels high but 17 apart, so the two pixels between them belong to no row. Sideways,
// x from 1 to 605 counts, gaps between columns included.
int Informa::row_at(QPoint point) const {
    if (point.x() < columns[Cell_Numero].left ||
        point.x() >= columns[Cell_Puntadas].left + columns[Cell_Puntadas].width)
        return 0;
    for (int i = 1; i <= Visible_Rows; ++i)
        if (point.y() >= row_top(i) && point.y() < row_top(i) + Row_Height) return i;
    return 0;
}

void Informa::Pick_Row(int row) {
    const int p = scroll_->value() + row;
    const int s = shared_.Display_Order[static_cast<std::size_t>(p)];
    // A free slot cannot be picked; the earlier pick and its highlight stay as they were.
    if (s < First_Colour_Slot || s > Last_Colour_Slot || !table_.at(s).in_use()) return;
    shared_.Picked_Slot = s;
    pick_position_ = p;
    // Repainting is enough, as the row contents do not change and the highlight is worked out from
    // the pick position while painting.
    sheet_->update();
}

} // namespace palette
