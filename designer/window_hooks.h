#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace designer {

// What the designer's long operations (block copies and stamps, motif commands, fills, the
// isolated-stitch clean-up) ask of the main window: its wait panel with the panel's progress bar,
// its texts, the grid's redraw and stamp picture, the controls a fill switches off, the Undo and
// motif buttons and the palette hand-over to the grid. The window fills one of these; every hook
// may be left empty (tests, or a caller without a panel).
struct Window_Hooks {
    // Espera_Visible: shown with the language text `Texto` (a text number), hidden with 0.
    std::function<void(bool Visible, int Texto)> Espera_Visible;
    // The wait panel's Barra: Min and Max, then Value as the work goes on, and its caption.
    std::function<void(int Min, int Max)> Barra_Range;
    std::function<void(int Value)> Barra_Value;
    std::function<void(const QString& Caption)> Barra_Caption;
    std::function<void(int Modelo)> Barra_Modelo;
    // Language text `Numero` of the window (its Idioma's Lee).
    std::function<QString(int Numero)> Lee;
    // Pantalla's Refresh: the one redraw after the cells have been written.
    std::function<void()> Refresh;
    // Pantalla's Img_DiBU: the stamp picture from the file just written.
    std::function<void(const QString& DibuL)> Img_DiBU;
    // Switches off (false) and on again (true) what must not be used while a fill yields to the
    // event loop: the panels Menu, MMINI(3) and Fondo and the Paletero.
    std::function<void(bool Enabled)> Enable_Controls;
    // Enables or disables Button_Undo.
    std::function<void(bool Enabled)> Enable_Undo;
    // The main window's Enable_Motif_Buttons.
    std::function<void(bool Enabled)> Enable_Motif_Buttons;
    // The main window's Sincroniza_Paletas: the palette's colours into the grid's colour table.
    std::function<void()> Sincroniza_Paletas;
    // Lets the window repaint and see Esc during a fill; platform::event_loop::yield when empty.
    std::function<void()> Yield;
    // The window the questions and messages of an operation belong to.
    QWidget* parent = nullptr;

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
    void model(int modelo) const {
        if (Barra_Modelo) Barra_Modelo(modelo);
    }
    QString text(int number) const { return Lee ? Lee(number) : QString(); }
    void refresh() const {
        if (Refresh) Refresh();
    }
    void show_picture(const QString& path) const {
        if (Img_DiBU) Img_DiBU(path);
    }
    void enable_controls(bool enabled) const {
        if (Enable_Controls) Enable_Controls(enabled);
    }
    void enable_undo(bool enabled = true) const {
        if (Enable_Undo) Enable_Undo(enabled);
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
    Wait_Panel(const Window_Hooks& hooks, int text) : hooks_(hooks) { hooks_.wait(true, text); }
    ~Wait_Panel() { hooks_.wait(false, 0); }
    Wait_Panel(const Wait_Panel&) = delete;
    Wait_Panel& operator=(const Wait_Panel&) = delete;

private:
    const Window_Hooks& hooks_;
};

} // namespace designer
