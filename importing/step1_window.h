#pragma once

#include "common/idioma.h"
#include "common/tejidos.h"
#include "importing/adjustment_chain.h"
#include "platform/imaging.h"

#include <QString>
#include <QWidget>
#include <array>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QScrollBar;
class QTabWidget;
class QToolButton;

namespace common {
class Entrada;
class Fabric_List;
} // namespace common
namespace platform::imaging {
class Picture_View;
}

namespace zaduduzi {

// Step 1 of the import: the user opens or pastes a picture, corrects it, may cut it to a
// vignette shape, chooses the fabric and the size in stitches, and accepts. The preview works on
// a reduced working copy (entorno/tmpbmp.bmp); only the accept rebuilds the picture at design
// size (entorno/import_tmp.bmp) for step 2. Closing the window any other way starts the designer
// again.
//
// Its work lives in four files: the frame of the window (step1_window.cpp), the picture, size
// and accept commands (step1_picture.cpp), the correction sliders (step1_adjustments.cpp) and
// the masks (step1_masks.cpp).
class Importa_paso_1 : public QWidget {
    Q_OBJECT

public:
    static constexpr int Start_Width = 682; // 10230 x 7845 twips
    static constexpr int Start_Height = 523;
    static constexpr int Panel_Height = 126;

    // The window's load: a new window in its first state (no picture, 100 by 100 stitches, the
    // remembered fabric selected).
    explicit Importa_paso_1(QWidget* parent = nullptr);
    ~Importa_paso_1() override;

    // --- The frame (step1_window.cpp)
    void Enable_Step1_Controls();
    void Disable_Step1_Controls();
    // When the histogram window is open, it draws Step1_Picture.
    void Refresh_Histogram();
    void Load_Texts();
    // The paste button follows the clipboard.
    void Watch_Clipboard();

    // --- Picture, size and accept (step1_picture.cpp)
    void Open_Picture();  // Abrir_Imagen
    void Paste_Picture(); // Command7
    // Opening and pasting end alike once the picture is on show: the working copy saved for the
    // later steps, the stitch size started from the picture's, no mask, and the adjustments laid
    // on again. False, the user told with `cannot_save_text`, when the copy cannot be saved.
    bool Start_Picture(int cannot_save_text);
    void Fill_Fabric_List();
    void Update_Stitch_Size();
    void Auto_Enhance();      // Command4
    void Reset_Adjustments(); // Command6
    void Open_Histogram();    // Command11
    void Accept();            // B_Aceptar, Command12

    // --- Corrections (step1_adjustments.cpp)
    Adjustments Slider_Values() const;
    void Apply_Adjustments();

    // --- Masks (step1_masks.cpp)
    void Preview_Mask(int mask);
    void Apply_Mask(int mask);

    // Controls, by their names in the window's table.
    QToolButton* Abrir_Imagen;
    QToolButton* Command7;
    common::Fabric_List* List1;
    QToolButton* Proporcion;
    QGroupBox* Frame2;
    QLabel* CM_ancho;
    QLabel* CM_alto;
    QGroupBox* Frame3;
    common::Entrada* Entra_Ancho;
    common::Entrada* Entra_Alto;
    QToolButton* Command11;
    QToolButton* Command12;
    QLabel* Image2;

    QGroupBox* Frame4;
    QScrollBar* Brillo;
    QToolButton* Command1;
    QGroupBox* Frame5;
    QScrollBar* Saturacion;
    QToolButton* Command5;
    QGroupBox* Frame6;
    QScrollBar* Contraste;
    QToolButton* Command2;
    QGroupBox* Frame7;
    QScrollBar* Posicional;
    QToolButton* Command3;
    QGroupBox* Frame8;
    QScrollBar* HScroll1;
    QScrollBar* HScroll2;
    QScrollBar* HScroll3;
    QToolButton* Command8;
    QToolButton* Command9;
    QToolButton* Command10;
    QToolButton* Command4;
    QToolButton* Command6;

    QGroupBox* Frame1;
    std::array<QToolButton*, 9> Mascaras{};
    QButtonGroup* Mascaras_Group;
    QToolButton* soft;
    QToolButton* B_Aceptar;

    QFrame* Procesando;
    QLabel* Label8;
    QLabel* texto;

    platform::imaging::Picture_View* IVW;
    QWidget* Picture2;
    QTabWidget* TTab;

    common::Tejidos Tejidos;
    common::Idioma Idioma;

    // The window's state.
    bool Restart_Designer = true;
    QString Source_Path;
    int Source_Width = 0;
    int Source_Height = 0;
    double Source_Ratio = 0;
    int Preview_Width = 0;
    int Preview_Height = 0;
    platform::imaging::Picture Step1_Picture;
    int Chosen_Mask = 0;
    int Adjustment_State = 0; // 0 none, 1 automatic enhancement, 2 slider corrections

    // The accept is running (it lets the view repaint between its steps).
    bool accepting() const { return accepting_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_picture_page(QWidget* page);
    void build_adjustment_page(QWidget* page);
    void build_mask_page(QWidget* page);
    void connect_adjustments();
    void layout_panel();

    // The busy box over the view with a title and a line, painted at once.
    void Show_Busy(int title_text, int line_text);
    void Hide_Busy();
    void Busy_Pointer(bool busy);
    // A message with an OK button.
    void Tell(int text);

    // Slider handling (step1_adjustments.cpp).
    void Slider_Scrolled(QScrollBar* slider, int value);
    void Slider_Changed(QScrollBar* slider);
    void Slider_Reset(QScrollBar* slider);
    void Write_Frame_Caption(QScrollBar* slider, int text, int value);
    void Write_Channel_Caption(QScrollBar* moving, int value);

    // The picture shown through the chosen corrections again, after a new picture.
    void Reapply_Adjustments();
    void Soft_Clicked();

    bool accepting_ = false;
};

} // namespace zaduduzi
