#pragma once

#include "card_library/card_table.h"
#include "common/idioma.h"
#include "common/palette_file_commands.h"

#include <QDialog>
#include <QString>
#include <memory>

class QAbstractButton;
class QLabel;
class QListWidget;

namespace palette {
class Palette_Control;
}

namespace common {

class Card_Colour_Sample;
class Key_Preview;
class Card_Swatch_Page;

// What the palette dialogs of the designer and the frame designer (both AddCol) share: on the left
// the colour cards of the "paletas" folder, one name a line; beside them a page of twenty colours
// of the card read last, with its name and colour count under it; on the right the selected
// colour's sample, code and name; at the lower right the OK button, the default one. The window
// sees every key before its controls: Esc closes it as its close box does and Enter presses OK.
//
// A dialog built on it fixes its own window kind and size, fills the card list, puts its palette
// buttons under the list, and connects what a double click on a card line or on a colour and a
// click on OK do. Its palette commands run through `files`, set up with the dialog's own texts.
class Card_Palette_Dialog : public QDialog {
    Q_OBJECT
public:
    // The card read last as listed (empty before one is read), its colours and the selected one.
    const QString& Current_Card() const { return current_card_; }
    const cards::Card_Table& Card_Table() const;
    int Selected_Entry() const;

    QListWidget* List1 = nullptr;
    Card_Swatch_Page* Page = nullptr;
    QLabel* Label4 = nullptr; // the card's name and colour count
    QLabel* Label2 = nullptr; // the selected colour's code
    QLabel* Label1 = nullptr; // and its name
    Card_Colour_Sample* Shape1 = nullptr;
    QAbstractButton* Aceptar = nullptr;

protected:
    Card_Palette_Dialog(palette::Palette_Control& paletero, Palette_File_Setup setup,
                        QWidget* parent);

    // Reads the card `name` as listed, with the busy pointer, shows its first page with its first
    // colour selected, and heads it "NAME (count).".
    void Load_Card(const QString& name);
    // The selected card colour added to the palette (Palette_File_Commands::Add_Card_Colour): the
    // new slot, or 0.
    int Add_Selected_Colour();
    // The window stops seeing the keys first (it is closing).
    void stop_key_preview();

    common::Idioma Idioma;
    std::unique_ptr<Palette_File_Commands> files;

private:
    QString current_card_;
    Key_Preview* keys_ = nullptr;
};

} // namespace common
