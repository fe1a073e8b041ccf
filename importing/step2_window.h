#pragma once

#include "common/idioma.h"
#include "importing/undo_ring.h"
#include "importing/work_picture.h"
#include "platform/imaging.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QListWidget;
class QScrollBar;
class QTabWidget;
class QTimer;

namespace common {
class Barra;
class Entrada;
} // namespace common
namespace palette {
class Paletero;
}
namespace platform::imaging {
class Picture_View;
}

namespace zaduduzi {

class Colour_Converter;
class Colour_Swatch;
class Level_Histogram;
struct Colour_Move;

// Importa_paso_2, step 2 of the import: the picture step 1 accepted (one pixel a stitch) turned,
// tool by tool, into thread colours of a colour card. The view shows the picture still to convert
// (page 0 of TTab, with the conversion tools) or the stitches made so far (page 1, with the palette
// and finishing tools); the palette along the bottom holds the threads. Every tool that changes the
// pictures or the palette records a state in the undo ring; the long ones show their progress,
// lock the window and stop on Esc. The accept writes the design into "entorno" and starts the
// designer with it; closing the window without accepting goes back to step 1.
//
// Building the window loads it: it reads entorno/import_tmp.bmp, and a picture that cannot be read
// leaves it with nothing to work on but the way back to step 1.
class Importa_paso_2 : public QWidget {
    Q_OBJECT
public:
    explicit Importa_paso_2(QWidget* parent = nullptr);
    ~Importa_paso_2() override;

    // The work (names as every tool knows them).
    Work_Picture Remaining_Picture;
    Work_Picture Stitch_Picture;
    int Picture_Width = 0;
    int Picture_Height = 0;
    Rgb Picked_RGB = White;
    double Picked_X = 0;
    double Picked_Y = 0;
    platform::imaging::Selection Selection_Mask;
    bool Back_To_Step1 = false;
    std::uint8_t Marker_Phase = 0;
    const Undo_Ring& undo_ring() const { return *ring_; }
    bool loaded() const { return loaded_; }
    bool busy() const { return lock_depth_ > 0; }

    // The window's own procedures.
    void Lock_UI();
    void Unlock_UI();
    void Redisplay();
    void Show_Picked_Colour(int r, int g, int b);
    void Set_Input_Limits();
    void Load_Texts();
    void Save_Undo_Step();
    void Update_Selection_Tools();
    void Draw_Level_Histogram();
    void Place_Level_Markers();

    // The colour card (frame Frame2).
    void List_Colour_Cards();
    void List2_Click();
    QString Card_Name() const;

    // View and navigation.
    void HScroll2_Change();
    void VScroll1_Change();
    void Centra_todos_Click();
    void Command11_Click(); // zoom in
    void Command8_Click();  // zoom out
    void Command5_Click();  // histogram window
    void Command7_Click();  // restart from the accepted picture
    void Timer1_Timer();
    void TTab_Click();
    void MiniTab_Click();
    // A press in the view at picture coordinates (column, row from the bottom).
    void IVW_Press(double column, double row_from_bottom);
    void Magic_Click();

    // Colour by colour.
    void Paso_a_paleta_Click();
    void Agrupa_Tono_Click();
    void Command12_Click(); // tolerance sweep
    void Convert_All_Colours();

    // Automatic conversion.
    void Paso_Automatico_Click();
    void Command13_Click();
    void Auto_Convert();

    // Levels and clean-up.
    void Command1_Click();  // dark threshold
    void Command4_Click();  // light threshold
    void Command20_Click(); // level filter
    void Command14_Click(); // isolated-stitch clean-up

    // The selection.
    void Command2_Click();  // operation A: invert
    void Command16_Click(); // operation B: grow
    void Command17_Click(); // operation C: shrink
    void Command6_Click();  // paint with the picked colour
    void Command9_Click();  // mean colour
    void Command15_Click(); // discard
    void Command10_Click(); // convert to the nearest card colour

    // The palette.
    void Paletero_Salto(int Origen, int Destino);
    void Boton_Menos_Click();
    void Command3_Click();
    void Command18_Click();

    void Undea_Click();
    void B_Aceptar_Click();

    // Controls.
    platform::imaging::Picture_View* IVW;
    QScrollBar* VScroll1;
    QScrollBar* HScroll2;
    QAbstractButton* Centra_todos;
    QWidget* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    Colour_Swatch* Shape1;
    QWidget* Picture2;
    QAbstractButton* Command5;
    QAbstractButton* Command11;
    QAbstractButton* Command8;
    QAbstractButton* Undea;
    QAbstractButton* Command7;
    palette::Paletero* Paletero;
    QTabWidget* TTab;
    QTabWidget* MiniTab;
    common::Barra* Control_barra;
    common::Barra* CBarra;
    QTimer* Timer1;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QGroupBox* Frame5;
    QGroupBox* Frame6;
    QGroupBox* Frame7;
    QGroupBox* Frame8;
    QListWidget* List2;
    QLabel* Image1;
    QLabel* Image2;
    common::Entrada* Magic;
    QAbstractButton* Command17;
    QAbstractButton* Command16;
    QAbstractButton* Command2;
    QAbstractButton* Command6;
    QAbstractButton* Command9;
    QAbstractButton* Command15;
    QAbstractButton* Command10;
    QAbstractButton* Command12;
    QAbstractButton* Paso_a_paleta;
    QAbstractButton* Agrupa_Tono;
    common::Entrada* Entrada3;
    Level_Histogram* Pict;
    common::Entrada* Entrada4;
    common::Entrada* Entrada5;
    common::Entrada* Entrada2;
    QAbstractButton* Command20;
    QAbstractButton* Command1;
    QAbstractButton* Command4;
    common::Entrada* Entrada1;
    QAbstractButton* Paso_Automatico;
    QAbstractButton* Command13;
    QAbstractButton* Command18;
    QAbstractButton* Boton_Menos;
    QAbstractButton* Command3;
    QAbstractButton* Command14;
    QAbstractButton* B_Aceptar;
    common::Idioma Idioma1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void build_bottom_panel();
    void build_page0(QWidget* page);
    void build_page1(QWidget* page);
    void Form_Load();
    void Form_Resize();
    void Picture2_Resize();
    void message(int text, int title = -1);
    QString text(int number) const;
    Colour_Converter converter();
    Work_Hooks bar_hooks(common::Barra* bar) const;
    Work_Hooks stoppable_hooks(common::Barra* bar) const;
    void show_on_view(const Work_Picture& picture);
    void feed_histogram(const Work_Picture& picture);
    void drop_selection();
    void select_at(double column, double row_from_bottom);
    bool reload_accepted_picture();
    bool Convert_Colour_With_Tolerance(int X, int Y);
    void end_of_lock();

    // What the tools share. The progress bar's caption emptied and its value 0.
    void clear_bar();
    // The tone tools over the whole remaining picture: the progress across its columns under
    // `caption`, `adjust`, then an undo step and the picture shown again.
    void adjust_tones(int caption, const std::function<void(const Work_Hooks&)>& adjust);
    // The selection tools that only change the selection, which is shown again.
    void change_selection(const std::function<void(platform::imaging::Selection&)>& change);
    // The start of a tool over the selection: false, doing nothing, without a selection (or,
    // with `needs_colour`, without a picked colour); otherwise the window locked and the
    // progress across the selection's columns under `caption`.
    bool start_selection_tool(int caption, bool needs_colour);
    // The end of a tool that changed the pictures: `picked` shown as the picked colour, the
    // picture shown again, an undo step, the bar emptied and the window unlocked.
    void finish_tool(Rgb picked);
    // The palette tools that take stitches out of the stitch picture: the window locked, the
    // selection dropped, the progress across the picture's columns under `caption`; when `take`
    // changed the pictures, the picture shown again with `picked` as the picked colour and an
    // undo step. The bar is emptied; the window stays locked. Whether `take` changed anything.
    bool take_from_palette(int caption, Rgb picked,
                           const std::function<bool(const Work_Hooks&)>& take);
    // The automatic conversion's end, the window locked: the conversion, the clean-up unless
    // stopped, the window unlocked, and the stitch picture's tab unless stopped.
    void finish_automatic_conversion();

    std::unique_ptr<Undo_Ring> ring_;
    bool loaded_ = false;
    int lock_depth_ = 0;
    bool close_pending_ = false;
    bool fit_pending_ = false;
    // The last press that picked a pixel, repeated when the selection's tolerance changes.
    bool pressed_ = false;
    double press_column_ = 0;
    double press_row_ = 0;
};

// Step 1's accept goes on here: the step 2 window loads (reading the accepted picture
// entorno/import_tmp.bmp and Current_Header as step 1 left them) and is shown maximised. The
// window deletes itself when it closes; closed without its accept it brings back a new step 1
// (Return_To_Step1), accepted it hands the design to the designer and the import ends. `step1`
// is the window that accepted; it closes itself once this returns.
Importa_paso_2* open_step2(QWidget* step1);

} // namespace zaduduzi
