#pragma once

#include "common/idioma.h"
#include "designer/stitch_texture.h"

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <array>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;

namespace grid {
class Pantalla;
}
namespace palette {
class Paletero;
}

namespace designer {

// A zooming, scrolling view of one picture. The position is the picture point shown in the middle
// of the view: a column counted from the left and a row counted from the bottom, so that half the
// picture's width and height centre it.
class Picture_View : public QWidget {
    Q_OBJECT
public:
    static constexpr double Min_Zoom = 1.0 / 64;
    static constexpr double Max_Zoom = 32;

    explicit Picture_View(QWidget* parent = nullptr);

    void Show_Image(const QImage& image);
    const QImage& image() const { return image_; }

    double Zoom() const { return zoom_; }
    void set_Zoom(double zoom);
    double Position_X() const { return x_; }
    void set_Position_X(double column);
    double Position_Y() const { return y_; }
    void set_Position_Y(double row_from_bottom);

    void Zoom_In();
    void Zoom_Out();
    // The whole picture fits the view, centred.
    void Whole_Image();

    // The picture pixel under a point of the view (may lie outside the picture).
    QPointF picture_point(QPointF view_point) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    double zoom_ = 1;
    double x_ = 0;
    double y_ = 0;
};

// The finished-piece preview: the design as it will look stitched, four pixels a cell side of
// shaded thread over a woven fabric or the design's background (textured), or one pixel a cell
// (flat), zoomed and scrolled, and saved as a JPEG or a BMP picture. It reads the main window's
// grid and palette and Current_Header's size and background, and changes none of them.
//
// The first picture is rendered once the window is on screen (Timer1, 500 ms after loading);
// until it is done the window can only be closed through its close box. A render runs to its end
// inside the event that started it, showing its progress in Text1.
class Visual2 : public QDialog {
    Q_OBJECT
public:
    Visual2(grid::Pantalla& pantalla, palette::Paletero& paletero, QWidget* parent = nullptr);
    ~Visual2() override;

    // The main window's preview command: the busy pointer while the window loads, then the window
    // modally; every opening starts afresh.
    static void Show_Preview(QWidget* parent, grid::Pantalla& pantalla,
                             palette::Paletero& paletero);

    // Palette colours into Slot_Colours and the masks into Stitch_Masks (at every activation).
    void Activate();
    // The deferred first render, once the window is visible.
    void Timer1_Timer();
    void Render_Textured();
    void Render_Flat();
    void Option1_Click(int Index);
    void TELFON_Click();
    void Centrar_Click();
    void Command4_Click();
    void Command2_Click();
    void Zoom_Click(int Index);
    void Guardars_Click();
    void Aceptar_Click();

    bool textured() const;
    const QImage& Preview_Image() const { return preview_image_; }
    const designer::Slot_Colours& Slot_Colours() const { return slot_colours_; }

    // ---- Controls, by their window names.
    QWidget* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    Picture_View* View = nullptr;
    QScrollBar* HS = nullptr;
    QScrollBar* VS = nullptr;
    QToolButton* Centrar = nullptr;
    QLineEdit* Text1 = nullptr;
    QToolButton* Command2 = nullptr;
    QToolButton* Command4 = nullptr;
    std::array<QToolButton*, 2> Zoom{};
    std::array<QToolButton*, 2> Option1{};
    QToolButton* TELFON = nullptr;
    QToolButton* Guardars = nullptr;
    QPushButton* Aceptar = nullptr;
    QTimer* Timer1 = nullptr;
    common::Idioma Idioma;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Load_Texts();
    void Arrange();
    // The scroll bars' ranges for a picture of that size, each scroll box in the middle.
    void set_ranges(int width, int height);
    void enable_buttons(bool enabled);
    void show_progress(const QString& text);
    void show_picture();
    bool Key_Down(int KeyCode, int Shift);

    grid::Pantalla& pantalla_;
    palette::Paletero& paletero_;
    QImage preview_image_;
    designer::Slot_Colours slot_colours_;
    Stitch_Masks stitch_masks_;
    QButtonGroup* option_group_ = nullptr;
};

} // namespace designer
