#pragma once

#include "common/idioma.h"

#include <QString>
#include <QWidget>
#include <memory>

class QAbstractButton;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace common {
class Card_Colour_Sample;
class Card_Swatch_Page;
class Palette_File_Commands;
} // namespace common
namespace palette {
class Paletero;
}

namespace huesmith {

// The program folder, ending in '/'.
extern QString Program_Folder;

// Tonalario, the palette builder: the colour cards of the "paletas" folder on the left, a page of
// twenty colours of the chosen card with the selected colour beside it, and along the bottom the
// palette being built. A double click on a card colour adds it to the palette; the buttons under
// the card list save the palette, open one, merge one into it, delete its selected colour and
// clear it. Building the window runs its load, which opens the palette named on the command line.
//
// The palette counts as saved when closing, clearing or replacing it loses nothing: after the
// load, an open, a clear and a save that wrote the file. Adding, deleting and a merge that added
// colours make it unsaved; the open, merge, clear and close commands ask before they lose it.
class Tonalario : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 576;
    static constexpr int Height = 356;

    explicit Tonalario(QWidget* parent = nullptr);
    ~Tonalario() override;

    bool Palette_Saved() const { return palette_saved_; }
    const QString& Card_Name() const { return card_name_; }
    int Card_Count() const;
    int Selected_Card_Colour() const;

    // The commands, as their clicks run them.
    void List1_DblClick(QListWidgetItem* item);
    void Add_Card_Colour();
    void Guarda_Paleta_Click();
    void Lee_paleta_Click();
    void Command1_Click();
    void Boton_Menos_Click();
    void Command2_Click();

    void Load_Texts();
    void List_Colour_Cards();
    void Load_Colour_Card();
    void Update_Palette_Buttons();

    QListWidget* List1;
    QLabel* Label3;
    QLabel* Label4;
    common::Card_Swatch_Page* Picture1;
    QLabel* Label2; // code of the selected card colour
    QLabel* Label1; // its name
    common::Card_Colour_Sample* Shape1;
    QAbstractButton* Guarda_Paleta;
    QAbstractButton* Lee_paleta;
    QAbstractButton* Command1;
    QAbstractButton* Boton_Menos;
    QAbstractButton* Command2;
    palette::Paletero* Paletero;
    common::Idioma Idioma;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void Form_Load();
    void message(int text, int title);
    int colours_in_palette() const;

    std::unique_ptr<common::Palette_File_Commands> files_;
    QString card_name_;
    bool palette_saved_ = true;
};

} // namespace huesmith
