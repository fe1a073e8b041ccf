#pragma once

#include "common/idioma.h"

#include <QDialog>
#include <QPixmap>

class QAbstractButton;
class QLabel;
class QScrollBar;

namespace frames {

// The measures sketch of Medidas: the 100 x 100 frame grid at 4 pixels a cell, cut by the two
// blue guides into the corner, the horizontal side and the vertical side, each shown with a
// stitched sample, and the inside of the frame hatched.
class Measures_Sketch : public QWidget {
    Q_OBJECT
public:
    static constexpr int Size = 400;

    explicit Measures_Sketch(QWidget* parent = nullptr);
    // The guides' places in pixels: the corner's right edge and its bottom edge.
    void set_guides(int x, int y);
    int guide_x() const { return x_; }
    int guide_y() const { return y_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap paper_;
    int x_ = 200;
    int y_ = 200;
};

// Medidas, the measures dialog: the corner's width W and height H, 10 to 90 cells each, set with
// the bars under (HS, W) and right of (VS, H) the sketch. The labels under the sketch give the
// size in cells of the corner, the horizontal side and the vertical side. Aceptar (Enter) takes
// the measures, held to 10..90, and marks the frame changed when they differ from the ones at the
// opening; Command3, Esc and the close box leave everything as it was. Centrar puts both bars at
// 25.
class Medidas : public QDialog {
    Q_OBJECT
public:
    static constexpr int Lowest = 10;
    static constexpr int Highest = 90;

    explicit Medidas(QWidget* parent = nullptr);

    // Redraws the sketch and the labels from the two bars.
    void Draw_Measures();

    Measures_Sketch* Picture1 = nullptr;
    QScrollBar* HS = nullptr;
    QScrollBar* VS = nullptr;
    QAbstractButton* Centrar = nullptr;
    QAbstractButton* Aceptar = nullptr;
    QAbstractButton* Command3 = nullptr;
    QLabel* Label3 = nullptr; // corner
    QLabel* Label2 = nullptr; // horizontal side
    QLabel* Label1 = nullptr; // vertical side

private:
    void build();
    void Load_Texts();
    void Aceptar_Click();
    void Centrar_Click();

    common::Idioma Idioma;
    int opening_width_ = 0;
    int opening_height_ = 0;
};

} // namespace frames
