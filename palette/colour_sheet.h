#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

namespace palette {

// The sheet of the strip that carries the 126 colour buttons (and the spare button of slot 0,
// which never shows). The buttons are painted here rather than being widgets of their own; the
// sheet reports what the mouse does to them. Dragging one button onto another is followed from
// press to release inside the sheet, so a plain left click is a drop on the button itself.
class Colour_Sheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 761;
    static constexpr int Height = 65;
    static constexpr QSize Button_Size{17, 19};

    struct Button {
        QPoint place{-100, -100};
        bool shown = false;
        bool border = true;
        QColor colour = Qt::black;
        int mark = 0;
        QString tooltip;
    };

    explicit Colour_Sheet(QWidget* parent = nullptr);

    Button& button(int slot) { return buttons_[static_cast<std::size_t>(slot)]; }
    const Button& button(int slot) const { return buttons_[static_cast<std::size_t>(slot)]; }
    QRect button_rect(int slot) const { return QRect(button(slot).place, Button_Size); }
    // The shown button under a point of the sheet; 0 for none.
    int slot_at(QPoint point) const;
    void update_button(int slot) { update(button_rect(slot)); }

    // Tells whether a drag released at a global point let go over the visible part of the sheet
    // (not over the popup panel nor where the control clips the sheet away).
    std::function<bool(QPoint global)> accepts_drop;

Q_SIGNALS:
    // A right or middle button was released over the colour button it was pressed on.
    void released(int slot, Qt::MouseButton button);
    // The colour button `source` was dragged with the left button and let go over `target`.
    void dropped(int source, int target);
    void background_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void paint_button(QPainter& p, int slot) const;

    std::array<Button, 127> buttons_{};
    int drag_source_ = 0;
    int hover_target_ = 0;
    int pressed_slot_ = 0;
    Qt::MouseButton pressed_button_ = Qt::NoButton;
    bool pressed_background_ = false;
};

} // namespace palette
