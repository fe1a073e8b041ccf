#pragma once

#include "common/idioma.h"
#include "common/program_start.h"
#include "designer/drawing_tools.h"
#include "designer/window_hooks.h"

#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QScrollBar;
class QToolButton;

namespace common {
class Barra;
}
namespace grid {
class Pantalla;
}
namespace palette {
class Paletero;
}

namespace designer {

class Relleno;
enum class Fill_Kind;
struct Key_Action;

using common::Launch_Marker;

// The print program's command line: the marker, followed directly by the design's path when the
// design had nothing unsaved (an empty path adds nothing).
QString Print_Command_Line(bool had_unsaved_changes, const QString& design_path);

// The designer's main window: the stitch grid Pantalla with its scroll bars and wait panel on the
// canvas panel Fondo, the palette Paletero along the bottom, the view column Menu on the right
// and, left of it, one of the four side panels MMINI(0..3) with the tools of blocks, colours,
// the design and drawing.
//
// Loading it restores the settings record (Load_Settings) and gives the grid its size, zoom,
// grid lines and fabric; closing it asks about unsaved changes and always writes the settings
// record back. The grid's mouse events go to the drawing tools through a table (tools()), and
// every key of the window goes first through the key table (key_table.h).
//
// The controls are public under their window names, as the designer's dialogs reach them
// (Pantalla, Paletero, Barra of the wait panel, Button_Undo, ...).
class Cvd : public QWidget {
    Q_OBJECT
public:
    // The window's normal size; it opens maximised.
    static constexpr int Normal_Width = 683;
    static constexpr int Normal_Height = 565;
    static constexpr int Menu_Width = 87;
    static constexpr int Side_Panel_Width = 38;
    static constexpr int Palette_Height = 87;
    static constexpr int Narrowest_Layout = 130;

    explicit Cvd(QWidget* parent = nullptr);
    ~Cvd() override;

    // ---- Public operations used across the designer.

    // Opens the design file `Nombre`: checks its version word (below 2000 is refused with a
    // message, above the program's own version warned about), loads it, and resets the view:
    // zoom 8, centred, Undo off, the first used colour current, the drawing panel shown.
    // A file that is missing, unreadable or cut off inside its header is refused like a file of
    // an unknown version; a refused file changes nothing. Returns whether the design was loaded.
    bool Carga_CVD(const QString& Nombre);
    // Centres the view on the middle of the design and redraws.
    void Centrar_Click();
    // Shows the wait panel with `Texto` (and the busy pointer) or hides it again.
    void Espera_Visible(bool Visible, const QString& Texto);
    // Palette colours 1..126 into the grid's colour table (marks off; nothing redrawn).
    void Sincroniza_Paletas();
    // The fabric colour of Current_Header as the colour of empty cells and the grid's
    // background (also into Current_Header.Background_Colour); redraws.
    void Manda_Transparente();
    // The six block controls (the four transforms, save motif and the stamp box) on or off.
    void Enable_Motif_Buttons(bool Enabled);
    // Makes Picked_Colour the selected, current and last colour; nothing when it is 0.
    void Select_Picked_Colour();
    // The open command (Abrir): the unsaved-changes question, the open dialog, Carga_CVD.
    void Abrir_Click();
    // The side-panel switch: shows MMINI(Index), selects the pen, clears the tool boxes and ends
    // the rectangle preview and the stamp picture.
    void Menu_Lateral_Click(int Index);
    // Zoom(0) out or Zoom(1) in by one step, within 2..20.
    void Zoom_Click(int Index);
    // The block operations over this window's grid, wait panel and block buttons: take the
    // rectangle with corners (X, Y) and (AX1, AY1) into the block buffer (the cut also removes
    // it from the grid as one undo step), and stamp the block with its top-left cell at (X, Y).
    void Crea_Copiar(int X, int Y, int AX1, int AY1);
    void Crea_Cortar(int X, int Y, int AX1, int AY1);
    void Pegar(int X, int Y);
    // Redraws the block's picture that the stamp tool shows.
    void Draw_Motif_Preview();

    // ---- Commands of the buttons and keys.

    // A key pressed in the window, by its key code and shift state (key_table.h): what the key
    // table says, then Textxy shows the key. While a fill runs only Esc acts (it stops the fill).
    void Key_Down(int KeyCode, int Shift, bool Repeated = false);
    // Print (Command1) and import (Command9): the unsaved-changes question, the start of rudavevi
    // or zaduduzi with the launch marker, and the window closes. A program that cannot be started
    // is named in a message and the designer stays as it was.
    void Command1_Click();
    void Command9_Click();
    // The palette's events: a colour clicked (Origen = Destino) or dragged onto another, and the
    // buttons of its popup panel.
    void Paletero_Salto(int Origen, int Destino);
    void Paletero_SubMenu(int Opcion);
    // Deletes the palette's selected colour and its stitches, after a question (Delete, option 8).
    void Delete_Palette_Colour();
    // Removes every colour without stitches (Command17, the key A).
    void Command17_Click();
    // What the colour commands ask of this window.

    // What the block, motif, fill and clean-up routines ask of this window.
    Window_Hooks window_hooks();
    // The dispatch of the grid's mouse events; later tools register their handlers here, by
    // their tool codes. The drag corners are those of the tool being dragged.
    Tool_Table& tools() { return tools_; }
    Drag_Corners& drag() { return drag_; }
    common::Idioma& idioma() { return Idioma; }

    // ---- Controls, by their window names.
    grid::Pantalla* Pantalla = nullptr;
    palette::Paletero* Paletero = nullptr;
    common::Barra* Barra = nullptr; // the wait panel's progress bar
    QWidget* Fondo = nullptr;
    QScrollBar* VS = nullptr;
    QScrollBar* HS = nullptr;
    QToolButton* Centrar = nullptr;
    QWidget* Picture2 = nullptr; // the wait panel
    QLabel* Label5 = nullptr;
    QWidget* Menu = nullptr;
    QToolButton* Guardar = nullptr;
    QToolButton* Abrir = nullptr;
    QLabel* TextAidaxy = nullptr;
    QLabel* Textxy = nullptr;
    std::array<QToolButton*, 10> Puntada{}; // 1..9
    std::array<QToolButton*, 2> Zoom{};
    QToolButton* Button_Undo = nullptr;
    QToolButton* Autocentrado = nullptr;
    std::array<QToolButton*, 4> Menu_Lateral{};
    std::array<QWidget*, 4> MMINI{};
    // MMINI(0): blocks and motifs.
    QToolButton* Command10 = nullptr;
    QToolButton* Command11 = nullptr;
    QToolButton* Command14 = nullptr;
    QToolButton* Command13 = nullptr;
    QToolButton* Command12 = nullptr;
    QToolButton* Command18 = nullptr;
    QToolButton* Check1 = nullptr;
    QToolButton* Check2 = nullptr;
    QToolButton* Tampon = nullptr;
    // MMINI(1): colours.
    QToolButton* Command5 = nullptr;
    QToolButton* Paletas = nullptr;
    QToolButton* Command17 = nullptr;
    QToolButton* Elimina_PS = nullptr;
    QToolButton* Pipeta = nullptr;
    // MMINI(2): the design.
    QToolButton* Command3 = nullptr;
    QToolButton* Neww = nullptr;
    QToolButton* Command2 = nullptr;
    QToolButton* Command1 = nullptr;
    QToolButton* Command9 = nullptr;
    QToolButton* Command16 = nullptr;
    QToolButton* Command7 = nullptr;
    // MMINI(3): drawing.
    std::array<QToolButton*, 6> Pinta{};
    QToolButton* Relleno = nullptr;
    QToolButton* Borrado = nullptr;

    common::Idioma Idioma;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Sees every key pressed in the window before its controls do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction and layout (main_window.cpp).
    void build_controls();
    void build_view_column();
    void build_side_panels();
    void build_wait_panel();
    void Load_Texts();
    void Form_Load();
    void Arrange();

    // Commands and the window's own handlers (main_window_commands.cpp).
    void connect_handlers();
    void Autocentrado_Click(bool ticked);
    void Check1_Click(bool ticked);
    void Check2_Click(bool ticked);
    void Borrado_Click(bool ticked);
    void Tampon_Click(bool ticked);
    void Pipeta_Click(bool ticked);
    void Relleno_Click();
    void Pinta_Click(int Index);
    void Puntada_Click(int Index);
    void VS_Change(int value);
    void HS_Change(int value);
    void refuse_design_file();

    // The grid's mouse dispatch and the drawing tools (main_window_tools.cpp).
    void register_tools();
    void Pantalla_MouseDown(int Button, int X, int Y);
    void Pantalla_MouseMove(int Button, int X, int Y);
    void Pantalla_MouseUp(int Button, int X, int Y);
    void plot_full_cross(float X, float Y);
    void Commit_Rectangle();
    void Commit_Line();
    void Commit_Ellipse();
    void pick_colours(int X, int Y, bool press);
    void recentre_on(int X, int Y);
    void fill_run(Fill_Kind kind, int X, int Y);
    void end_block_selection(int X, int Y);

    // The command buttons (main_window_buttons.cpp) and the keys (main_window_keys.cpp).
    void connect_commands();
    void hand_over(const QString& program, bool with_design_path);
    void run_key_action(const Key_Action& action, bool repeated);
    void select_panel(int Index);
    void scroll_by(QScrollBar* bar, int step);

    QButtonGroup* puntada_group_ = nullptr;
    QButtonGroup* pinta_group_ = nullptr;
    QButtonGroup* panel_group_ = nullptr;
    Tool_Table tools_;
    Drag_Corners drag_;
    std::unique_ptr<designer::Relleno> relleno_;
    // A close asked while a fill runs: the fill is stopped and the window closes after it.
    bool close_after_fill_ = false;
};

// Save_Design_File over the main window's grid and palette, for the save dialog, which passes
// its own progress bar.
bool Save_Design_File(const QString& Path, Cvd& window, common::Barra* bar);

} // namespace designer
