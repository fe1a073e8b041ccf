#pragma once

#include "common/idioma.h"

#include <QDialog>
#include <QPixmap>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace common {
class Card_Colour_Sample;
}

namespace chartsmith {

// The two colour dialogs of the card editor, one window with two modes:
// - Color_NUEVO adds a colour to the card: on accept it becomes entry Card_Count + 1 and the
//   selected entry;
// - Color_modif changes the selected colour in place (its code cannot change) and shows the
//   colour, while it is being changed, in the sample chart's slots that hold it.
// Red, green and blue each have a box and a scroll bar that keep each other in step, with a
// swatch and a hexadecimal heading that follow every change; the picture button fetches the
// colour from a picture through the picker. An entry that repeats a colour, code or name of the
// card, or lacks a code or name, or is pure black or white, is refused with a message and the
// dialog stays open. Cancel, Esc and the close box store nothing (and put the stored colour back
// in the sample chart).
class Color_Entry_Dialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Color_NUEVO, Color_modif };

    explicit Color_Entry_Dialog(Mode mode, QWidget* parent = nullptr);

    Mode mode() const { return mode_; }
    // Refreshes the swatch and the heading (and, in Color_modif, the sample chart's slots).
    void Show_Entry_Colour();

    QLabel* Label7;
    common::Card_Colour_Sample* Shape1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Rojo;
    QLineEdit* Verde;
    QLineEdit* Azul;
    QScrollBar* Barra_R;
    QScrollBar* Barra_G;
    QScrollBar* Barra_B;
    QLabel* Label6;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QAbstractButton* Command1;
    QAbstractButton* Command3;
    QAbstractButton* Command4;
    common::Idioma Idioma;

public Q_SLOTS:
    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Load_Texts();
    void Component_Change(QLineEdit* box, QScrollBar* bar);
    void Bar_Change(QLineEdit* box, QScrollBar* bar);
    void Command1_Click();
    void Command4_Click();
    QString text(int number) const { return Idioma.Lee(number); }

    Mode mode_;
    QPixmap background_;
    bool activated_ = false;
};

} // namespace chartsmith
