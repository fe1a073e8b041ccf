#pragma once

#include <QWidget>
#include <array>

class QAbstractButton;

namespace palette {

// The small panel of ten picture buttons that opens beside a colour on a right click. It lives
// hidden on the strip's viewport and reports the option of the button pressed.
class Popup_Panel : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize Size{136, 59};
    static constexpr QPoint First_Place{29, 2};

    explicit Popup_Panel(QWidget* parent = nullptr);
    // The button of option 1..10.
    QAbstractButton* button(int opcion) const;

Q_SIGNALS:
    void chosen(int opcion);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QAbstractButton*, 11> buttons_{};
};

} // namespace palette
