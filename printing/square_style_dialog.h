#pragma once

#include "common/idioma.h"

#include <QDialog>
#include <QImage>
#include <array>

class QLabel;
class QToolButton;

namespace printing {

// The square-style sample: 5 x 5 squares of 51 pixels, in random colours unless the style is 2,
// holding random symbols unless it is 0, on light yellow, with black lines between them.
inline constexpr int Square_Sample_Size = 206;
QImage Draw_Square_Sample(int style);

// The square-style dialog: chart cells as a colour square, a colour square with its symbol, or
// the symbol alone; saved only when accepted.
class Color : public QDialog {
    Q_OBJECT
public:
    explicit Color(QWidget* parent = nullptr);

    // A click on option `style` (0..2): the chosen style and the sample.
    void Option1_Click(int style);
    void Aceptar_Click();
    int chosen_style() const { return style_; }

    std::array<QToolButton*, 3> Option1{};
    QLabel* Picture1;
    QToolButton* Aceptar;
    common::Idioma Idioma1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int style_ = 2;
};

} // namespace printing
