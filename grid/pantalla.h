#pragma once

#include "grid/grid_model.h"
#include "grid/sheet_painter.h"
#include "grid/sheet_view.h"
#include "platform/components.h"
#include "platform/surface.h"

#include <QString>
#include <QWidget>
#include <cstdint>

namespace grid {

// The stitch grid control: one Grid_Model drawn on a retained picture surface (Hoja) at a zoom and
// scroll position, with grid lines every cell and thick lines every linea_Paso cells, reporting
// the mouse in cells and showing rubber-band previews above the picture. Created by hosts through
// platform::components under the class name "pantalla_QUOR.Pantalla" and persisted with them.
//
// Nothing redraws by itself: after changing properties, colours or many cells the host calls
// Refresh; ADD_Punto paints its one cell at once.
class Pantalla : public QWidget, public platform::Persistent_Control {
    Q_OBJECT
public:
    static constexpr const char* Class_Name = "pantalla_QUOR.Pantalla";

    explicit Pantalla(QWidget* parent = nullptr);

    Grid_Model& model() { return model_; }
    const Grid_Model& model() const { return model_; }
    platform::Hoja& hoja() { return *hoja_; }
    const Sheet_View& view() const { return view_; }

    // ---- Properties: writes apply their limits and effects; reads give the stored value.
    int Ancho() const { return model_.Ancho(); }
    void set_Ancho(int value);
    int Alto() const { return model_.Alto(); }
    void set_Alto(int value);
    std::int32_t Color_Gruesa() const { return color_gruesa_; }
    void set_Color_Gruesa(std::int32_t value);
    std::int32_t Color_Fina() const { return color_fina_; }
    void set_Color_Fina(std::int32_t value);
    int linea_Paso() const { return linea_paso_; }
    void set_linea_Paso(int value);
    std::int32_t Color_Fondo() const { return color_fondo_; }
    void set_Color_Fondo(std::int32_t value);
    int Zoom() const { return zoom_; }
    void set_Zoom(int value);
    int CentroX() const { return centro_x_; }
    void set_CentroX(int value);
    int CentroY() const { return centro_y_; }
    void set_CentroY(int value);
    bool Activo() const { return activo_; }
    void set_Activo(bool value);

    // ---- Drawing
    // Recomputes the view state and redraws the whole surface between one Ocupado(0, 0) and one
    // OcupadoFIN (none while Activo is False, which leaves the surface blank).
    void Refresh();

    // ---- Cells, undo and colours: the model's members (see Grid_Model).
    void ADD_Punto(int Punto, float X, float Y, int Paleta) {
        model_.ADD_Punto(Punto, X, Y, Paleta);
    }
    template <typename TX, typename TY> void ADD_Punto_FAST(int Punto, TX X, TY Y, int Paleta) {
        model_.ADD_Punto_FAST(Punto, X, Y, Paleta);
    }
    std::uint8_t Lee_Punto(int Punto, int X, int Y) const { return model_.Lee_Punto(Punto, X, Y); }
    bool Punto_Free(int X, int Y) const { return model_.Punto_Free(X, Y); }
    void BORRA_Grafico() { model_.BORRA_Grafico(); }
    void Undo() { model_.Undo(); }
    void Undo_Reset() { model_.Undo_Reset(); }
    void ADD_Color(int Paleta, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
        model_.ADD_Color(Paleta, R, G, B);
    }
    std::uint8_t Lee_PAL_R(int NUmero) const { return model_.Lee_PAL_R(NUmero); }
    std::uint8_t Lee_PAL_G(int NUmero) const { return model_.Lee_PAL_G(NUmero); }
    std::uint8_t Lee_PAL_B(int NUmero) const { return model_.Lee_PAL_B(NUmero); }
    void BORRA_Paletas() { model_.BORRA_Paletas(); }
    void Borra_Color(int NUmero) { model_.Borra_Color(NUmero); }
    void Cambia_Color(int NUmero, int POrNUmero) { model_.Cambia_Color(NUmero, POrNUmero); }

    // ---- Tool previews, in cells: overlays above the picture that never touch it or a cell.
    // The show methods start every corner on the centre of cell (X1, Y1); the move methods spread
    // the shape to the centre of (X2, Y2) without changing colours or visibility.
    void Linea_ON(int X1, int Y1, int X2, int Y2);
    void Linea(int X1, int Y1, int X2, int Y2);
    void Linea_OFF();
    void Cuadrado_ON(int X1, int Y1, int X2, int Y2);
    void Cuadrado(int X1, int Y1, int X2, int Y2);
    void Cuadrado_OFF();
    void Circulo_ON(int X1, int Y1, int X2, int Y2);
    void Circulo(int X1, int Y1, int X2, int Y2);
    void Circulo_OFF();
    // The block picture, stretched over the rectangle preview's cells.
    void Img_ON();
    // Replaces the block picture by the one in that file; a file that cannot be loaded fails
    // with its run-time error (Call_Error) and leaves the previous picture.
    void Img_DiBU(const QString& DibuL);
    void Img_OFF();

    // The preview objects: Line1 to Line4 (segments), Shape2 (oval), Image1 (picture).
    enum class Preview { Line1, Line2, Line3, Line4, Shape2, Image1 };
    const platform::Hoja::Overlay& preview(Preview which) const;

    // ---- Persistence with the host window.
    void InitProperties() override;
    void ReadProperties(const platform::Property_Bag& bag) override;
    void WriteProperties(platform::Property_Bag& bag) const override;

Q_SIGNALS:
    void OcupadoFIN();
    void Ocupado(int Max, int Value);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    // Declared for hosts that connect to them; never raised.
    void Click();
    void DblClick();
    // A property was written (its name), so a window editor would save it with the host.
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void mouse(int action, int button, int shift, float x, float y);
    double centre_x(int X) const;
    double centre_y(int Y) const;
    int preview_width() const;
    void set_box(int X1, int Y1, int X2, int Y2, QColor colour, int width, bool recolour);
    void place_oval(int X1, int Y1, int X2, int Y2);
    void change(Preview which, const std::function<void(platform::Hoja::Overlay&)>& edit);
    void fit_surface();
    void paint_cell(int column, int row);
    void draw_sheet(const Sheet_View& view, const QRect& clip);

    Grid_Model model_;
    platform::Hoja* hoja_;
    Sheet_View view_;
    std::array<Sheet_Scratch, Most_Sheet_Strips> scratch_; // one for each strip of a redraw
    std::int32_t color_gruesa_ = 0;
    std::int32_t color_fina_ = 8421504;
    int linea_paso_ = 10;
    std::int32_t color_fondo_ = platform::System_Window_Background;
    int zoom_ = 2;
    int centro_x_ = 5;
    int centro_y_ = 5;
    bool activo_ = true;
    int last_move_column_ = 0;
    int last_move_row_ = 0;
    int overlay_ids_[6] = {};
};

// Registers the control's factory under Pantalla::Class_Name. Loading the library does it
// already; hosts may call it to be sure, any number of times.
void register_QUOR_Pantalla();

} // namespace grid
