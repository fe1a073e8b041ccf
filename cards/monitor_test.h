#pragma once

#include "common/idioma.h"

#include <QDialog>
#include <array>

class QLabel;

namespace chartsmith {

// The monitor colour test: the whole screen in neutral grey with a panel of four calibration
// strips (red, green, blue, grey) in the middle. Only Esc closes it; other keys and clicks do
// nothing, and it takes no Ctrl+Alt+L.
class Test_color : public QDialog {
    Q_OBJECT
public:
    static constexpr int Panel_Width = 487;
    static constexpr int Panel_Height = 375;

    explicit Test_color(QWidget* parent = nullptr);

    QWidget* Picture1;
    std::array<QLabel*, 4> MUESTRA{};
    QLabel* Label1;
    QLabel* Label2;
    common::Idioma Idioma;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Centre_Panel();
};

} // namespace chartsmith
