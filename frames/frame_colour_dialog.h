#pragma once

#include "common/card_palette_dialog.h"

#include <functional>

class QAbstractButton;
class QListWidgetItem;

namespace common {
class Barra;
}
namespace grid {
class Pantalla;
}
namespace palette {
class Paletero;
}

namespace frames {

// AddCol, framesmith's dialog for the frame's palette. It lists the colour cards of the "paletas"
// folder as their files are named; a double click on a card shows its colours twenty at a time,
// and a double click on a colour adds it to the palette (the card's name as maker) and makes it
// the colour the canvas paints with. Its buttons save the palette to a palette file, load one
// over the frame (which empties the frame), merge one into the palette, remove the selected
// palette colour from the palette and from every piece of the frame, and clear palette and frame
// together. Every colour it adds, loads or merges goes into the canvas's colour table at once.
//
// It works on the editor's palette control and canvas and on the program-wide frame state;
// `enable_undo` switches the editor's undo button.
class AddCol : public common::Card_Palette_Dialog {
    Q_OBJECT
public:
    AddCol(palette::Paletero& paletero, grid::Pantalla& pantalla,
           std::function<void(bool)> enable_undo, QWidget* parent = nullptr);

    // The commands of the buttons.
    void Add_Card_Colour();
    void Addpaleta_Click();
    void Command1_Click();
    void Boton_Menos_Click();
    void Command2_Click();
    void Guarda_Paleta_Click();

    QAbstractButton* Guarda_Paleta = nullptr;
    QAbstractButton* Addpaleta = nullptr;
    QAbstractButton* Command1 = nullptr;
    QAbstractButton* Boton_Menos = nullptr;
    QAbstractButton* Command2 = nullptr;
    common::Barra* Barra = nullptr;

private:
    void build();
    void Load_Texts();
    void List_Colour_Cards();
    void choose_card(QListWidgetItem* item);
    void Update_Palette_Buttons();
    void empty_frame();
    // Copies the palette's colours 1..126 into the canvas, showing the progress with `caption`.
    void colours_to_canvas(int caption);
    void reset_bar();

    palette::Paletero& Paletero;
    grid::Pantalla& Pantalla;
    std::function<void(bool)> enable_undo_;
};

} // namespace frames
