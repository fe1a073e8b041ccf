#pragma once

#include "common/idioma.h"

#include <QString>
#include <QWidget>
#include <array>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QScrollBar;
class QToolButton;

namespace grid {
class Pantalla;
}
namespace palette {
class Paletero;
}

namespace frames {

// Marcos, framesmith's main window: one piece of the frame at a time (the corner, the horizontal
// side or the vertical side) on the stitch grid Pantalla, the frame's palette on Paletero along
// the bottom, and a tool panel on the right: save and open, the stitch kinds, zoom, undo, the
// card-colour dialog, the preview, the measures, paint or mark the colours of a cell, the three
// pieces, and symmetric drawing on a square corner (or, with a side shown, the side copy).
//
// The frame lives in the program-wide state (frame_model.h); the window moves the piece shown
// between the frame grid and the canvas whenever another piece is shown, and before a save, the
// preview and the measures. Loading the window reads the palette of the last run
// (entorno/pal_marco.tmp) and opens the frame named on the command line; closing it asks about
// unsaved changes and keeps the palette for the next run.
//
// The controls are public under their window names for the dialogs and the tests.
class Marcos : public QWidget {
    Q_OBJECT
public:
    static constexpr int Window_Width = 620;
    static constexpr int Window_Height = 506;
    static constexpr int Canvas_Width = 509;
    static constexpr int Canvas_Height = 395;
    static constexpr int Bar = 17;
    static constexpr int Panel_Width = 87;
    static constexpr int Palette_Height = 87;
    static constexpr int Start_Zoom = 14;

    explicit Marcos(QWidget* parent = nullptr);
    ~Marcos() override;

    // ---- Commands, as the buttons and keys run them.

    // Shows piece p (0 corner, 1 horizontal side, 2 vertical side) after storing the one shown.
    void Change_Part(int p);
    // Check1's state by the measures: visible with the corner, enabled only when W = H, and
    // unticked (ending symmetric drawing) when W differs from H.
    void Apply_Symmetry_Rule();
    // Open (Command1): a frame file (.mrk) or a motif (.mmk).
    void Command1_Click();
    // Opens `path` as the open command does after its dialog: a frame file by Load_Frame, a motif
    // (.mmk) by Import_Motif; a name ending neither in .mrk nor in .mmk empties the frame. False
    // when the file could not be read: the user has been told and the frame is as it was.
    bool Open_File(const QString& path);
    // The frame named by the command line, read as a frame file whatever its name.
    bool Open_Command_Line(const QString& path);
    // Save (Command2): the save dialog and Save_Frame; a failed save is reported and leaves the
    // frame unsaved.
    void Command2_Click();
    // Side copy (Command3): the side shown, mirrored across the corner's diagonal onto the other.
    void Command3_Click();
    // Zoom(0) out or Zoom(1) in by one, within 2..20.
    void Zoom_Click(int Index);
    // Centres the view.
    void Centrar_Click();
    // The preview (Command16), the measures (Command4) and the card-colour dialog (Paletas).
    void Command16_Click();
    void Command4_Click();
    void Paletas_Click();

    int Current_Part() const { return current_part_; }
    bool Symmetric_Drawing() const { return symmetric_drawing_; }
    // The name the file dialogs offer: the file last opened or saved.
    const QString& Dialog_File_Name() const { return dialog_file_name_; }

    grid::Pantalla* Pantalla = nullptr;
    palette::Paletero* Paletero = nullptr;
    QScrollBar* HS = nullptr;
    QScrollBar* VS = nullptr;
    QToolButton* Centrar = nullptr;
    QToolButton* Command1 = nullptr;
    QToolButton* Command2 = nullptr;
    QLabel* TextAidaxy = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QToolButton*, 10> Puntada{}; // 1..9
    std::array<QToolButton*, 2> Zoom{};
    QToolButton* Button_Undo = nullptr;
    QToolButton* Paletas = nullptr;
    QToolButton* Command16 = nullptr;
    QToolButton* Command4 = nullptr;
    std::array<QToolButton*, 2> Pinta{};
    std::array<QToolButton*, 3> Parte{};
    QToolButton* Check1 = nullptr;
    QToolButton* Command3 = nullptr;
    common::Idioma Idioma;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build_controls();
    void build_tool_panel();
    void connect_controls();
    void Load_Texts();
    void Form_Load();
    void show_size();
    void set_scroll_bars();
    // Change_Part without storing the piece shown (it has been stored already).
    void Change_Part(int p, bool store);
    bool open_path(const QString& path, bool as_frame);
    void Paint_Stroke(int X, int Y);
    void Mark_Colours(int X, int Y);
    void show_cell(int X, int Y);
    void Pantalla_MouseDown(int Button, int X, int Y);
    void Pantalla_MouseMove(int Button, int X, int Y);
    void Pantalla_MouseUp(int Button, int X, int Y);
    void Check1_Click();
    // The busy pointer of this window only, while it works or waits for a modal window.
    void set_busy(bool busy);

    int current_part_ = 0;
    bool symmetric_drawing_ = true;
    QString dialog_file_name_;
    QButtonGroup* puntada_group_ = nullptr;
    QButtonGroup* pinta_group_ = nullptr;
    QButtonGroup* parte_group_ = nullptr;
};

// The palette kept between runs, under the program folder.
QString Palette_Between_Runs();

} // namespace frames
