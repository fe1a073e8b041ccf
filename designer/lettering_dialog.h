#pragma once

#include "common/idioma.h"
#include "designer/lettering_picture.h"
#include "designer/tool_dialog.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <functional>

class QButtonGroup;
class QLabel;
class QScrollBar;
class QTextEdit;
class QTimer;
class QToolButton;

namespace palette {
class Paletero;
}

namespace designer {

class Cvd;
class Lettering_View;

// A swatch that shows a colour solid, or a grey diagonal-cross hatch while its part of the
// lettering is not painted.
class Lettering_Swatch : public QWidget {
public:
    explicit Lettering_Swatch(QWidget* parent = nullptr);
    bool Painted() const { return painted_; }
    QColor Colour() const { return colour_; }
    void Paint_Solid(QColor colour);
    void Paint_Hatched();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool painted_ = false;
    QColor colour_{128, 128, 128};
};

// What the lettering tool asks of the main window.
struct Fuentes_Hooks {
    // Enables or disables the block buttons.
    std::function<void(bool Enabled)> Enable_Motif_Buttons;
};

// Fuentes, the lettering tool. The user types one or more lines, picks a font, an alignment, an
// effect (none, an outline or a shadow) and the colours of the letters and of the effect from the
// design's palette, and watches a preview in which every pixel is one stitch; the size label turns
// red when the lettering is larger than the design. Typing redraws the preview two seconds after
// the last change, every other choice at once.
//
// OK turns every pixel painted in the letter or the effect colour into a full cross in that
// colour's palette slot, crops the result to its stitches and puts it into the block buffer
// (Motif_Buffer, Motif_Width, Motif_Height), enables the block buttons, sets Motif_Ready and
// closes; the main window then shows the block for stamping. A lettering of fewer than two columns
// or two rows of stitches is refused without a message: the block buffer is emptied, the block
// buttons are disabled and the window stays open. Esc or the close box leave everything as it
// was.
//
// The window reads the design's size and the current colour when it opens. Open it through
// Open_Fuentes, which does the main window's part around it.
class Fuentes : public Tool_Dialog {
    Q_OBJECT
public:
    // The font the lettering starts with.
    static constexpr const char* Starting_Face = "Arial";
    static constexpr double Starting_Size = 10;
    static constexpr int Preview_Delay_Ms = 2000;

    Fuentes(int grid_width, int grid_height, Fuentes_Hooks hooks, QWidget* parent = nullptr);

    // State of the window.
    int Letter_Slot() const { return letter_slot_; }
    int Effect_Slot() const { return effect_slot_; }
    const lettering::Text_Measure& Measure() const { return measure_; }
    lettering::Alignment Alignment_Mode() const { return alignment_; }
    lettering::Effect Effect() const;
    const lettering::Lettering_Font& Lettering_Font() const { return font_; }
    // The picture last painted and shown.
    const QImage& Lettering_Pixels() const { return pixels_; }

    // The procedures of the window.
    void Measure_Text();
    void Render_Lettering();
    void Show_Preview();
    // The preview timer's work: what the timer does 2000 ms after the last change of the text.
    void Timer_Tick();
    QTimer* Timer() const { return timer_; }

    // Controls, by their window names.
    Lettering_View* ImageView1 = nullptr;
    QScrollBar* HS = nullptr;
    QScrollBar* VS = nullptr;
    QToolButton* Command4 = nullptr;           // reset the view
    QWidget* Picture1 = nullptr;               // effect and colours
    std::array<QToolButton*, 6> Option1{};     // 5 none, 3 outline, 4 shadow
    QToolButton* Image3 = nullptr;             // no letter colour
    QToolButton* Command1 = nullptr;           // take the letter colour
    Lettering_Swatch* Shape1 = nullptr;        // the letter colour
    QToolButton* Image2 = nullptr;             // no effect colour
    QToolButton* Command3 = nullptr;           // take the effect colour
    Lettering_Swatch* Shape2 = nullptr;        // the effect colour
    QWidget* Picture2 = nullptr;               // text, font and size
    std::array<QToolButton*, 3> Justificado{}; // 0 left, 1 right, 2 centred
    QToolButton* Command2 = nullptr;           // the font dialog
    QLabel* Label2 = nullptr;                  // the size
    QTextEdit* Text1 = nullptr;                // the text
    QLabel* Label1 = nullptr;                  // the font's name, in that font
    QLabel* Image5 = nullptr;                  // a hint
    std::array<QToolButton*, 2> Zoom{};        // 0 out, 1 in
    QToolButton* B_Aceptar = nullptr;
    palette::Paletero* Paletero1 = nullptr;

    // True while the size label shows the lettering larger than the design.
    bool Too_Large() const { return too_large_; }

protected:
    void First_Shown() override;

private:
    void build();
    void build_view();
    void build_colour_panel();
    void build_text_panel();
    void connect_handlers();
    void Load_Texts();
    void redraw_now();
    void Command1_Click();
    void Command3_Click();
    void Image3_Click();
    void Image2_Click();
    void Justificado_Click(int index);
    void Command2_Click();
    void Command4_Click();
    void B_Aceptar_Click();
    void show_size();
    QColor slot_colour(int slot) const;
    lettering::Lettering_Setup setup() const;

    const int grid_width_;
    const int grid_height_;
    Fuentes_Hooks hooks_;
    common::Idioma Idioma;

    int letter_slot_ = 0;
    int effect_slot_ = 0;
    lettering::Alignment alignment_ = lettering::Alignment::Left;
    lettering::Lettering_Font font_;
    lettering::Text_Measure measure_;
    QImage pixels_;
    bool too_large_ = false;

    QButtonGroup* effects_ = nullptr;
    QTimer* timer_ = nullptr;
};

// The main window's side of the tool, for its button Command7 and the key T: the busy pointer,
// Motif_Ready cleared, the tool run modally over the grid's size, then the block's picture drawn
// for stamping when the tool filled the block, and the arrow again.
void Open_Fuentes(int grid_width, int grid_height, const Fuentes_Hooks& hooks,
                  const std::function<void()>& Draw_Motif_Preview, QWidget* parent);
void Open_Fuentes(Cvd& window);

} // namespace designer
