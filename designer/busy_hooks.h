#pragma once

#include <QString>
#include <functional>

namespace designer {

// What the fills and the isolated-stitch clean-up ask of the main window while they keep it busy:
// its wait panel and the panel's progress bar, its texts, the grid's redraw, the controls a fill
// switches off, the Undo button and the palette hand-over to the grid. The window fills one of
// these once; every hook may be left empty (tests, or a caller without a panel). The signatures
// of the hooks shared with Block_Hooks are the same, so one lambda serves both.
struct Busy_Hooks {
    // Espera_Visible: shown with the language text `Texto` (a text number), hidden with 0.
    std::function<void(bool Visible, int Texto)> Espera_Visible;
    // The wait panel's Barra.
    std::function<void(int Min, int Max)> Barra_Range;
    std::function<void(int Value)> Barra_Value;
    std::function<void(const QString& Caption)> Barra_Caption;
    // Language text `Numero` of the window (its Idioma's Lee).
    std::function<QString(int Numero)> Lee;
    // Pantalla's Refresh: the one redraw after the cells have been written.
    std::function<void()> Refresh;
    // Switches off (false) and on again (true) what must not be used while a fill yields to the
    // event loop: the panels Menu, MMINI(3) and Fondo and the Paletero.
    std::function<void(bool Enabled)> Enable_Controls;
    // Enables Button_Undo.
    std::function<void()> Enable_Undo;
    // The main window's Sincroniza_Paletas: the palette's colours into the grid's colour table.
    std::function<void()> Sincroniza_Paletas;
    // Lets the window repaint and see Esc during a fill; platform::event_loop::yield when empty.
    std::function<void()> Yield;

    void wait(bool visible, int text) const {
        if (Espera_Visible) Espera_Visible(visible, text);
    }
    void range(int min, int max) const {
        if (Barra_Range) Barra_Range(min, max);
    }
    void progress(int value) const {
        if (Barra_Value) Barra_Value(value);
    }
    void caption(const QString& text) const {
        if (Barra_Caption) Barra_Caption(text);
    }
    QString text(int number) const { return Lee ? Lee(number) : QString(); }
    void refresh() const {
        if (Refresh) Refresh();
    }
    void enable_controls(bool enabled) const {
        if (Enable_Controls) Enable_Controls(enabled);
    }
    void enable_undo() const {
        if (Enable_Undo) Enable_Undo();
    }
    void sync_palettes() const {
        if (Sincroniza_Paletas) Sincroniza_Paletas();
    }
};

} // namespace designer
