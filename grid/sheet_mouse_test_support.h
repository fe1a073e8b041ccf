#pragma once

#include "grid/pantalla.h"
#include "grid/sheet_view.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <utility>
#include <vector>

namespace grid::testing {

// Real mouse work on a grid control's sheet, by cell, as a user does it over a design: a fixture
// derives from it and says which control its window shows.
class Sheet_Mouse {
public:
    virtual ~Sheet_Mouse() = default;

protected:
    virtual Pantalla& mouse_control() = 0;

    QWidget& hoja() { return mouse_control().hoja(); }
    // The centre of a cell on the sheet, at the control's zoom and scroll.
    QPoint at(int column, int row) {
        const int zoom = mouse_control().Zoom();
        const Sheet_View& v = mouse_control().view();
        return QPoint(static_cast<int>(v.Offset_X) + zoom * (column - 1) + zoom / 2,
                      v.Offset_Y + zoom * (row - 1) + zoom / 2);
    }
    void press(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(&hoja(), button, Qt::NoModifier, at(column, row));
    }
    // A move with buttons held, which QTest cannot send.
    void move(int column, int row, Qt::MouseButtons held = Qt::LeftButton) {
        const QPointF p(at(column, row));
        QMouseEvent event(QEvent::MouseMove, p, hoja().mapToGlobal(p), Qt::NoButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&hoja(), &event);
    }
    void release(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(&hoja(), button, Qt::NoModifier, at(column, row));
    }
    void click(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        press(column, row, button);
        release(column, row, button);
    }
    // Press on the first cell, move over the others, release on the last.
    void stroke(const std::vector<std::pair<int, int>>& cells,
                Qt::MouseButton button = Qt::LeftButton) {
        press(cells.front().first, cells.front().second, button);
        for (std::size_t i = 1; i < cells.size(); ++i)
            move(cells[i].first, cells[i].second, button);
        release(cells.back().first, cells.back().second, button);
    }
};

} // namespace grid::testing
