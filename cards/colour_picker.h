#pragma once

#include "cards/picture_sampling.h"
#include "common/idioma.h"

#include <QCursor>
#include <QDialog>
#include <QImage>
#include <array>

class QAbstractButton;
class QFrame;
class QLabel;
class QScrollBar;

namespace common {
class Card_Colour_Sample;
}

namespace chartsmith {

class Picture_View;

// The colour picker: loads a picture and reads the colour under the pointer, as the mean of a
// 31 x 31 or 19 x 19 square or as the single pixel. A press on the picture takes the colour
// shown; the accept button hands it to the colour dialog that opened the picker through
// Card.Card_Buffer (R, G, B). The window opens maximised; it also opens the monitor test. Cancel
// and the close box hand nothing back; Esc does not close it.
class Pipeta : public QDialog {
    Q_OBJECT
public:
    explicit Pipeta(QWidget* parent = nullptr);

    // What the open button does once a file has been chosen: loads the picture and centres the
    // view on it, or tells the user it cannot be read and keeps the picture held before.
    bool Load_Picture(const QString& path);
    // The pointer over the picture: column x and row counted from the top (first row 1).
    void Pointer_Move(double x, double row);
    // A press on the picture: takes the colour the values show.
    void Take_Colour();
    void Reset_Scroll_Bars();
    void Apply_Scroll_Position();

    Sample_Size sample_size() const;
    const QImage& picture() const { return picture_; }
    QString file_title() const { return file_title_; }
    // The window's own pointer (the chosen sample size's) is showing, not the arrow.
    bool custom_pointer() const { return custom_pointer_; }
    // The values and their backgrounds (red: the sample did not fit where the pointer is).
    Rgb live_values() const;
    Rgb taken_values() const;
    bool values_red() const;

    int Picture_Width = 0;
    int Picture_Height = 0;

    Picture_View* IView;
    QScrollBar* HScroll;
    QScrollBar* VScroll;
    QAbstractButton* Command2;
    QWidget* Picture1;
    QWidget* Picture2;
    QLabel* Label14;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    common::Card_Colour_Sample* Shape2;
    QLabel* Label15;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    common::Card_Colour_Sample* Shape1;
    std::array<QAbstractButton*, 3> Tma{};
    QAbstractButton* Abrir_Imagen;
    QAbstractButton* Command1;
    QAbstractButton* B_Aceptar;
    QAbstractButton* B_Cancelar;
    QFrame* Procesando;
    QLabel* Label13;
    common::Idioma Idioma;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load_Texts();
    void Abrir_Imagen_Click();
    void B_Aceptar_Click();
    void Command1_Click();
    void Tma_Click(int index);
    void Sample_Area();
    void Lay_Out();
    void Centre_Tool_Bar();
    void show_pointer();
    void set_values_red(bool red);

    QImage picture_;
    QString file_title_;
    Pointer_Place place_;
    Rgb pixel_;
    QCursor pointer_;
    bool custom_pointer_ = true;
    bool values_red_ = false;
    QPixmap tool_bar_background_;
};

} // namespace chartsmith
