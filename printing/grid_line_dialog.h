#pragma once

#include "common/idioma.h"

#include <QDialog>
#include <QImage>
#include <array>

class QLabel;
class QToolButton;

namespace common {
class Entrada;
}

namespace printing {

// The grid-line sample: fine grey lines every 10 pixels, thick black lines every `step` x 10,
// with widths that follow the printer widths chosen, and two stitch lines `stitch` pixels wide.
inline constexpr int Line_Sample_Size = 206;
QImage Draw_Line_Sample(int fine, int thick, int step, int stitch);
// The widths the sample draws for the fine and thick settings.
int sample_fine_width(int fine);
int sample_thick_width(int thick);

// The grid-line dialog: the printer widths of fine and thick grid lines, the step between thick
// lines and the width of stitch lines, saved only when accepted.
class lineas : public QDialog {
    Q_OBJECT
public:
    explicit lineas(QWidget* parent = nullptr);

    void Draw_Line_Sample();
    void Aceptar_Click();

    common::Entrada* Entrada1; // Linea_Fina
    common::Entrada* Entrada2; // Linea_Gruesa
    common::Entrada* Entrada3; // Linea_Paso
    common::Entrada* Entrada4; // Linea_Lieal
    QLabel* Picture1;
    QToolButton* Aceptar;
    common::Idioma Idioma1;
    const QImage& sample() const { return sample_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage sample_;
};

} // namespace printing
