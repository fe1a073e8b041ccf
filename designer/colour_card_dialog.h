#pragma once

#include "common/card_palette_dialog.h"
#include "formats/palette_record.h"

#include <functional>

class QAbstractButton;
class QListWidgetItem;

namespace grid {
class Pantalla;
}
namespace palette {
class Palette_Control;
}

namespace designer {

class Cvd;

// What the colour-card dialog asks of the main window. Every hook may be left empty.
struct AddCol_Hooks {
    // Copies the palette's colours into the grid's colour table (and repaints the palette).
    std::function<void()> Sincroniza_Paletas;
    // Gives the grid the fabric colour as background and colour 0 again, and redraws it.
    std::function<void()> Manda_Transparente;
    // Enables or disables the block buttons.
    std::function<void(bool Enabled)> Enable_Motif_Buttons;
    // Enables or disables the undo button Button_Undo.
    std::function<void(bool Enabled)> Enable_Undo;
    // Unticks the cell-picking check box Pipeta (the opener's first step).
    std::function<void()> Untick_Pipeta;
};

// AddCol, the designer's colour-card and palette dialog. It shows the colour cards of the
// "paletas" folder, a page of twenty colours of the chosen card, and the selected card colour.
//
// In add mode a double click on a colour adds it to the palette (the card's name as maker), and
// four buttons load a palette file over the design (which empties the design), merge one into the
// palette, save the palette and clear palette and design together.
//
// In replace mode (the palette popup's "replace" choice) the palette colour selected at the
// opening is to be replaced: the card colour nearest to it is preselected, a double click replaces
// it at once and visibly on the grid, and only OK keeps the replacement; Esc or the close box put
// the colour back as it was. The palette file buttons are disabled.
//
// The dialog works on the main window's palette and grid and on the program-wide state
// (Design_Saved, Current_Colour, Last_Colour); the card chosen last is kept in the setting "Carta"
// and opened again next time. Open it through Open_AddCol, which does the main window's part around
// it.
class AddCol : public common::Card_Palette_Dialog {
    Q_OBJECT
public:
    AddCol(bool replace_mode, palette::Palette_Control& paletero, grid::Pantalla& pantalla,
           AddCol_Hooks hooks, QWidget* parent = nullptr);

    bool Replace_Mode() const { return replace_mode_; }

    // The card colour nearest to an RGB colour, 1-based into the loaded card; 0 without colours.
    int NEAREST_COLOR(int Color_R, int Color_G, int Color_B) const;

    void done(int result) override;

    QAbstractButton* Guarda_Paleta = nullptr;
    QAbstractButton* Addpaleta = nullptr;
    QAbstractButton* Command1 = nullptr;
    QAbstractButton* Command2 = nullptr;

private:
    void build();
    void Load_Texts();
    void List_Colour_Cards();
    void choose_card(QListWidgetItem* item);
    void Add_Card_Colour();
    void Replace_Selected_Colour();
    void Update_Palette_Buttons();
    void load_palette();
    void merge_palette();
    void clear_palette();
    void save_palette();
    void empty_design();
    void restore_saved_entry();
    void sync_palettes() const;

    const bool replace_mode_;
    palette::Palette_Control& Paletero;
    grid::Pantalla& Pantalla;
    AddCol_Hooks hooks_;

    bool restore_on_close_ = true;
    bool closed_ = false;
    bool replaced_ = false;
    // The palette slot selected at the opening and its colour then (replace mode's undo).
    int saved_slot_ = 0;
    formats::Palette_Record saved_entry_;
};

// The main window's side of the dialog, for its Paletas button (add mode) and for the palette
// popup's "replace" choice (replace mode): the pipette is unticked (and in replace mode the grid
// takes the palette's colours first), the dialog runs modally, then the grid takes the palette's
// colours and the fabric colour again and the palette's selected slot becomes the current and the
// last colour. Replace_Mode holds the mode while the dialog is open.
void Open_AddCol(bool replace_mode, palette::Palette_Control& paletero, grid::Pantalla& pantalla,
                 const AddCol_Hooks& hooks, QWidget* parent);
// The same over the main window: its Paletas button opens add mode, the palette popup's "replace"
// choice replace mode.
void Open_AddCol(Cvd& window, bool replace_mode);

} // namespace designer
