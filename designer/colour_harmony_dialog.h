#pragma once

#include "card_library/card_table.h"
#include "common/idioma.h"
#include "designer/hue_wheel.h"
#include "designer/tool_dialog.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <array>
#include <functional>

class QButtonGroup;
class QLabel;
class QListWidget;
class QScrollBar;
class QToolButton;

namespace common {
class Entrada;
}
namespace palette {
class Palette_Control;
}
namespace platform {
class Hoja;
}

namespace designer {

class Cvd;

// A colour swatch that is a button: its face is its back colour.
class Swatch_Button : public QAbstractButton {
public:
    explicit Swatch_Button(QColor back_colour, QWidget* parent = nullptr);
    QColor Back_Colour() const { return back_colour_; }
    void Back_Colour(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor back_colour_;
};

// Cromatic, the colour-harmony tool. The user chooses a colour card, a position on a wheel of 60
// colours (the bar below the wheel), a tone (the bar at its right: up lighter, down darker) or a
// grey wheel instead, and a scheme: a triad, a complementary pair or a fan of three neighbouring
// positions. The tool marks the positions I, II and III on the wheel and proposes for each the
// nearest colour of the card, shown on three swatch buttons. A swatch adds its colour to the
// design's palette; OK adds all three and closes. Each added colour gets its own mark in the
// palette (I: 1, II: 8, III: 9), and colour I becomes the picked colour that the main window's
// key S makes current. A colour whose code the palette already holds is marked, not added again;
// a full palette takes nothing, without a message.
//
// Until a card is chosen only the card list responds. Nothing of the window is kept between
// openings. Open it through Open_Cromatic, which does the main window's part around it.
class Cromatic : public Tool_Dialog {
    Q_OBJECT
public:
    static constexpr int Mark_I = 1;
    static constexpr int Mark_II = 8;
    static constexpr int Mark_III = 9;

    explicit Cromatic(palette::Palette_Control& paletero, QWidget* parent = nullptr);

    // State of the window.
    const hue_wheel::Wheel_Colours& Wheel_Colours() const { return wheel_; }
    const cards::Card_Table& Harmony_Card_Table() const { return card_; }
    int Harmony_Card_Count() const { return card_.count(); }
    int Harmony_Scheme() const { return scheme_; }
    int Proposal_I() const { return proposal_[0]; }
    int Proposal_II() const { return proposal_[1]; }
    int Proposal_III() const { return proposal_[2]; }

    // Controls, by their window names.
    platform::Hoja* Picture1 = nullptr; // the wheel
    QLabel* Image2 = nullptr;           // the wheel's centre: the tone
    std::array<QLabel*, 3> Label{};     // the markers "I", "II", "III" (Label1..Label3)
    std::array<int, 3> Line{};          // the lines of the figure, as overlays of Picture1
    QScrollBar* HS = nullptr;           // the chosen position, 0..59
    QScrollBar* VS = nullptr;           // the tone, -10 (top, lighter) .. 10 (darker)
    QToolButton* Command4 = nullptr;    // tone 0 and position 30 again
    QListWidget* List1 = nullptr;       // the colour cards
    std::array<QToolButton*, 3> Triada{};
    common::Entrada* Entrada1 = nullptr; // the fan's spread
    QToolButton* Check1 = nullptr;       // the grey wheel
    Swatch_Button* Command1 = nullptr;   // proposal I
    Swatch_Button* Command2 = nullptr;   // proposal II
    Swatch_Button* Command3 = nullptr;   // proposal III
    QToolButton* Aceptar = nullptr;

private:
    void build();
    void build_wheel();
    void build_controls();
    void connect_handlers();
    void Load_Texts();
    void List_Colour_Cards();
    void List1_Click();
    void Load_Colour_Card(const QString& name);
    void Update_Harmony(int h);
    bool propose(int index, int position, Swatch_Button* swatch);
    void Triada_Click(int index);
    void VS_Change(int tone);
    void Check1_Click(bool grey);
    void Command4_Click();
    int Add_Entry(int entry, int mark);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Aceptar_Click();
    void Draw_Wheel();
    QString current_card_name() const;

    palette::Palette_Control& Paletero;
    common::Idioma Idioma;
    // Texts 317..319, which head the swatches' tooltips.
    std::array<QString, 3> swatch_texts_;

    hue_wheel::Wheel_Colours wheel_{};
    cards::Card_Table card_;
    int scheme_ = hue_wheel::Triad;
    std::array<int, 3> proposal_{};
};

// The main window's side of the tool, for its button Command5: the busy pointer, the tool run
// modally, then `Sincroniza_Paletas` (which takes the new colours into the grid and the marks off
// the palette) and the arrow again.
void Open_Cromatic(palette::Palette_Control& paletero,
                   const std::function<void()>& Sincroniza_Paletas, QWidget* parent);
void Open_Cromatic(Cvd& window);

} // namespace designer
