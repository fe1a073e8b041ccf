#pragma once

#include "common/idioma.h"
#include "designer/program_state.h"
#include "platform/event_loop.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <cstdint>

class QAbstractButton;
class QLabel;

namespace common {
class Entrada;
}

namespace designer {

// The grid-line sample: a 206 x 206 picture of cells 10 pixels wide on `background`, fine lines
// every 10 pixels from the top-left corner, thick lines over them every `step` x 10 pixels.
inline constexpr int Grid_Sample_Size = 206;
QImage Draw_Grid_Sample(const QColor& fine, const QColor& thick, const QColor& background,
                        int step);

// The header's colours are packed as R + 256 G + 65536 B.
std::int32_t packed_rgb(const QColor& colour);
QColor unpacked_rgb(std::int32_t rgb);
// The background the dialog stores: white and 0 become RGB(254, 254, 254), which the grid draws
// the same and the settings record keeps apart from "never set".
std::int32_t stored_background(std::int32_t rgb);

// The grid-line settings dialog: the colours of the fine and thick grid lines, the step between
// thick lines and the grid's background, over a sample that shows the choice. It edits
// Current_Header's Fine_Colour, Thick_Colour, Thick_Step and Background_Colour, and only when
// the user accepts; Esc or the close box change nothing.
class Lineas_Conf : public QDialog {
    Q_OBJECT
public:
    explicit Lineas_Conf(QWidget* parent = nullptr);

    // The main window's grid-line command in one call:
    //     Lineas_Conf::Edit(this, *Pantalla);
    // shows the dialog modally over `parent`, then, accepted or not, gives the grid the header's
    // grid-line fields and redraws it. Any grid with the Pantalla members named here will do.
    template <typename Grid> static void Edit(QWidget* parent, Grid& pantalla) {
        {
            platform::event_loop::set_busy(true);
            Lineas_Conf dialog(parent);
            platform::event_loop::set_busy(false);
            dialog.exec();
        }
        platform::event_loop::set_busy(true);
        Apply_Grid_Lines(pantalla);
        platform::event_loop::set_busy(false);
    }
    template <typename Grid> static void Apply_Grid_Lines(Grid& pantalla) {
        pantalla.set_linea_Paso(Current_Header.Thick_Step);
        pantalla.set_Color_Fina(Current_Header.Fine_Colour);
        pantalla.set_Color_Gruesa(Current_Header.Thick_Colour);
        pantalla.set_Color_Fondo(Current_Header.Background_Colour);
        pantalla.Refresh();
    }

    void Load_Texts();
    // Redraws the sample from the swatches, the background and the step entry.
    void Draw_Grid_Sample();

    QColor fine_colour() const { return fine_; }
    QColor thick_colour() const { return thick_; }
    QColor background_colour() const { return background_; }
    const QImage& sample() const { return sample_; }

    QWidget* Picture1;
    QAbstractButton* Command1;
    QAbstractButton* Command2;
    QWidget* Shape1;
    QWidget* Shape2;
    QLabel* Image3;
    common::Entrada* Entrada3;
    QAbstractButton* Aceptar;
    common::Idioma Idioma1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Opens the colour dialog on `colour`; a cancelled dialog leaves it as it was.
    void choose(QColor& colour);
    void Aceptar_Click();

    QColor fine_;
    QColor thick_;
    QColor background_;
    QImage sample_;
};

} // namespace designer
