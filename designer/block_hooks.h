#pragma once

#include <QString>
#include <functional>

namespace designer {

// What the block and motif operations ask of the main window: its wait panel with the panel's
// progress bar, the grid's redraw and stamp picture, the motif buttons and the palette hand-over
// to the grid. The window fills one of these once; every hook may be left empty (tests, or a
// caller without a panel).
struct Block_Hooks {
    // Espera_Visible: shown with the language text `Texto` (a text number), hidden with 0.
    std::function<void(bool Visible, int Texto)> Espera_Visible;
    // The wait panel's Barra: Min and Max, then Value once per column.
    std::function<void(int Min, int Max)> Barra_Range;
    std::function<void(int Value)> Barra_Value;
    // Pantalla's Refresh: the one redraw after the cells have been written.
    std::function<void()> Refresh;
    // Pantalla's Img_DiBU: the stamp picture from the file just written.
    std::function<void(const QString& DibuL)> Img_DiBU;
    // The main window's Enable_Motif_Buttons.
    std::function<void(bool Enabled)> Enable_Motif_Buttons;
    // The main window's Sincroniza_Paletas, after a motif has added colours to the palette.
    std::function<void()> Sincroniza_Paletas;

    void wait(bool visible, int text) const {
        if (Espera_Visible) Espera_Visible(visible, text);
    }
    void range(int min, int max) const {
        if (Barra_Range) Barra_Range(min, max);
    }
    void progress(int value) const {
        if (Barra_Value) Barra_Value(value);
    }
    void refresh() const {
        if (Refresh) Refresh();
    }
    void show_picture(const QString& path) const {
        if (Img_DiBU) Img_DiBU(path);
    }
    void enable_motif_buttons(bool enabled) const {
        if (Enable_Motif_Buttons) Enable_Motif_Buttons(enabled);
    }
    void sync_palettes() const {
        if (Sincroniza_Paletas) Sincroniza_Paletas();
    }
};

// Shows the wait panel for its lifetime, so it is hidden again however the work ends.
class Wait_Panel {
public:
    Wait_Panel(const Block_Hooks& hooks, int text) : hooks_(hooks) { hooks_.wait(true, text); }
    ~Wait_Panel() { hooks_.wait(false, 0); }
    Wait_Panel(const Wait_Panel&) = delete;
    Wait_Panel& operator=(const Wait_Panel&) = delete;

private:
    const Block_Hooks& hooks_;
};

} // namespace designer
