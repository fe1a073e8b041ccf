#pragma once

#include "common/idioma.h"
#include "common/tejidos.h"
#include "designer/content_bounds.h"

#include <QDialog>
#include <QString>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace common {
class Barra;
class Entrada;
class Fabric_List;
} // namespace common
namespace grid {
class Grid_Model;
}

namespace designer {

class Cvd;

// What the new-design dialog asks of the main window to move stitches and show the result: the
// block cut and stamp over the program-wide block buffer (Crea_Cortar, Pegar, which redraw the
// grid themselves), the view's centring and the grid's redraw. Every hook may be left empty.
struct Nuevo_Hooks {
    std::function<void(int X, int Y, int AX1, int AY1)> Crea_Cortar;
    std::function<void(int X, int Y)> Pegar;
    std::function<void()> Centrar_Click;
    std::function<void()> Refresh;

    void cut(int x, int y, int ax1, int ay1) const {
        if (Crea_Cortar) Crea_Cortar(x, y, ax1, ay1);
    }
    void paste(int x, int y) const {
        if (Pegar) Pegar(x, y);
    }
    void centre_view() const {
        if (Centrar_Click) Centrar_Click();
    }
    void refresh() const {
        if (Refresh) Refresh();
    }
};

// The dialog's work on the grid, without its window. Each keeps every stitch it can and empties
// the undo journal, whose cells would no longer match the grid.
namespace new_design {

inline constexpr double Golden_Ratio = 1.618;
inline constexpr int Min_Side = 10;
inline constexpr int Max_Side = 1000;

// The other side of a golden rectangle: `side` times 1.618 to the nearest whole number (a half
// to the even one), not yet held to the grid's limits.
int Golden_Side(int side);

// The centimetres Tejidos::Calcula wrote as text, as a number; its decimal separator may be a
// comma or a point.
double Centimetres(const QString& text);
// Centimetres as the dialog shows the stored ones: two decimals in the user's form.
QString Centimetres_Text(double centimetres);

// Moves the content to the middle of the grid (the odd cell of a margin to the right or the
// bottom); along a side with less than two cells to spare it stays. False, with nothing done,
// when the grid is empty, the content touches every edge or it is already in place.
bool Centre_Content(grid::Grid_Model& grid, const Nuevo_Hooks& hooks, const Content_Bounds& b);

// Sizes the grid to the content (at least 10 cells a side) with the content at its top left.
// False, with nothing done, when the grid is empty or the content touches every edge.
bool Crop_To_Content(grid::Grid_Model& grid, const Nuevo_Hooks& hooks, const Content_Bounds& b);

// Gives the grid `columns` by `rows` cells; every stitch keeps its cell, those beyond the new
// edges are dropped. The cut takes the grid as it really is sized. False when the grid held no
// stitch (it is only sized anew).
bool Resize_Keeping_Stitches(grid::Grid_Model& grid, const Nuevo_Hooks& hooks, bool empty,
                             int columns, int rows);

} // namespace new_design

// The new-design dialog: the fabric catalogue with the chosen fabric's facts, the design's size
// in cells and in centimetres on that fabric, and the commands that start an empty design,
// centre the stitches, crop the grid to them, set one side from the other by the golden ratio,
// and accept (resize keeping the stitches, record the fabric and the centimetres in
// Current_Header). Opened modally by the main window, fresh each time, on the main window's grid.
class Nuevo : public QDialog {
    Q_OBJECT

public:
    Nuevo(grid::Grid_Model& grid, Nuevo_Hooks hooks, QWidget* parent = nullptr);
    ~Nuevo() override;

    void List1_Click();
    void EMX_Click();
    void EMY_Click();
    void Command1_Click(); // golden ratio: height from width
    void Command2_Click(); // golden ratio: width from height
    void Command3_Click(); // new empty design
    void Command4_Click(); // centre
    void Command5_Click(); // crop
    void Aceptar_Click();

    // The scan, with its progress on the dialog's bar.
    Content_Bounds Find_Content_Bounds();

    // The dialog's state, for the tests.
    int Shown_Width = 0;
    int Shown_Height = 0;
    int Applied_Width = 0;
    int Applied_Height = 0;
    Content_Bounds Content;

    // The controls, for the tests.
    common::Fabric_List* List1 = nullptr;
    QLabel* Label1 = nullptr; // fabric name
    QLabel* Label2 = nullptr; // maker
    QLabel* Label3 = nullptr; // material
    QFrame* Shape1 = nullptr; // fabric colour
    QLabel* Label5 = nullptr; // size in centimetres
    common::Entrada* EMX = nullptr;
    common::Entrada* EMY = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Aceptar = nullptr;
    common::Barra* Barra = nullptr;
    common::Tejidos Tejidos;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load_Texts();
    void Show_Size_In_Cm();
    void Apply_New_Size();
    void show_fabric_colour(std::int32_t colour);
    void set_commands_enabled(bool enabled);
    void end_busy();

    grid::Grid_Model& grid_;
    Nuevo_Hooks hooks_;
    common::Idioma Idioma1;
};

// The hooks over the main window: its block cut and stamp with its wait panel, its centring and
// its grid's redraw.
Nuevo_Hooks New_Design_Hooks(Cvd& window);

// The main window's new-design command (Neww): the busy pointer on the window, the dialog on its
// grid, then the size label, the fabric colour, the centred view and the palette's first colour
// as the current one, and the arrow again.
void Open_New_Design_Dialog(Cvd& window);

} // namespace designer
