#pragma once

#include "common/idioma.h"
#include "printing/chart_split.h"
#include "printing/design_grid.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QToolButton;

namespace common {
class Entrada;
}

namespace printing {

// The chart-page settings: printer, orientation, page font and the number of column pages, with
// the split shown over the design's thumbnail as numbered boxes; the grid-line, square-style and
// symbol-set dialogs. Settings are saved as they change; accepting (only while the whole print
// stays within 100 pages) hands the thumbnail with the split to the main window and allows
// printing.
class P2 : public QDialog {
    Q_OBJECT
public:
    P2(const Print_Design& design, QWidget* parent = nullptr);

    void Combo1_Click();
    // The orientation: saved, set on the current printer, the paper's shape taken, redrawn.
    void Hoja_Click();
    void Redibujar();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command8_Click();
    void Aceptar_Click();

    // The picture shown: thumbnail, outline, boxes and numbers.
    const QImage& split_picture() const { return split_.picture; }
    const Split_Preview& split() const { return split_; }
    int Paper_Width = 0;
    double Paper_Height = 0;

    QComboBox* Combo1;
    QToolButton* Hoja;
    common::Entrada* Entradas;
    QLabel* Picture1;
    QToolButton* Command3;
    QToolButton* Command1;
    QToolButton* Command2;
    QToolButton* Command8;
    QToolButton* Aceptar;
    common::Idioma Idioma;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool handle_key(QKeyEvent& event);

    const Print_Design& design_;
    Split_Preview split_;
};

} // namespace printing
