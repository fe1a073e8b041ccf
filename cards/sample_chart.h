#pragma once

#include "common/idioma.h"

#include <QPixmap>
#include <QWidget>
#include <array>

class QLabel;
class QTimer;

namespace chartsmith {

// The sample chart: eight slots of the card being edited side by side, in the top left corner
// of the screen, so that neighbouring shades can be compared while the card is edited. A click
// on a slot pins the selected colour there, a right click empties it; every 250 ms the chart
// follows the card and drops a slot whose entry now holds another colour. The slots live in
// Samples (program_state.h) and outlive the window; each showing of the window is a load, each
// closing an unload.
class Muestrario : public QWidget {
    Q_OBJECT
public:
    static constexpr int Refresh_Interval_Ms = 250;
    static constexpr int Slot_Width = 127;
    static constexpr int Slot_Height = 48;

    explicit Muestrario(QWidget* parent = nullptr);
    ~Muestrario() override;

    // One refresh of the eight slots from the card.
    void Timer1_Timer();
    // A mouse button released over slot i.
    void Slot_MouseUp(int i, Qt::MouseButton button);

    std::array<QWidget*, 8> Picture1{};
    std::array<QLabel*, 8> Label1{};
    QTimer* Timer1;
    common::Idioma Idioma;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background_;
};

} // namespace chartsmith
