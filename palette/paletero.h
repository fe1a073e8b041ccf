#pragma once

#include "palette/palette_control.h"
#include "platform/components.h"

#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QScrollBar;
class QTimer;

namespace palette {

class Colour_Sheet;
class Popup_Panel;

// The palette control: the shared palette table shown as a strip of colour buttons, 42 columns of
// three, with a blinking selected colour, marks, a popup panel of ten options, dragging one colour
// onto another, a form for a colour's name and maker and the sortable colour list. Hosts create it
// by its class name through platform::components and drive it through the members below (the
// colour, file and mark operations come from Palette_Control).
//
// Events: Salto(Origen, Destino) when a colour button is dropped on a colour button (a plain left
// click drops it on itself) or a colour was picked in the list; SubMenu(Opcion) when a button of
// the popup panel is pressed.
class Paletero : public QWidget, public Palette_Control, public platform::Persistent_Control {
    Q_OBJECT
public:
    static constexpr const char* Class_Name = "QUOR_Paletero.Paletero";
    static constexpr int Control_Height = 87;
    // The strip's tooltip is text 497 of the host program's language file. The library reads no
    // language file itself: the program says once how its texts are read, before its windows
    // load; until then the strip has no tooltip.
    static constexpr int Strip_Tip_Text = 497;
    using Host_Texts = std::function<QString(int)>;
    static void set_host_texts(Host_Texts texts);

    explicit Paletero(QWidget* parent = nullptr);
    ~Paletero() override;

    void SubMenu_off();
    void SubMenu_on();

    // While written false, the strip, its order check box and its list button take no clicks. A
    // new control reads false with a working strip: only writing the property switches.
    bool Enabled() const { return enabled_; }
    void Enabled(bool value);

    // The scale of the control's drawing surface. The control itself always works in pixels.
    double ScaleWidth() const;
    void ScaleWidth(double value);
    int ScaleMode() const { return scale_mode_; }
    void ScaleMode(int value);

    // Repaints the whole control, then refreshes the strip.
    void Refresh() override;

    // Opens the colour list window, as the list button does.
    void Informacion_Show();

    // Persistent_Control: "Enabled", "Numero_Colores", "Color_seleccionado", "ScaleWidth",
    // "ScaleMode".
    void InitProperties() override;
    void ReadProperties(const platform::Property_Bag& bag) override;
    void WriteProperties(platform::Property_Bag& bag) const override;

    // One tick of the selection blink (the 250 ms timer's work).
    void blink();

    // The parts, for hosts' layout and for tests.
    QWidget* strip_panel() const { return panel_; }
    Colour_Sheet* sheet() const { return sheet_; }
    QWidget* viewport() const { return viewport_; }
    QScrollBar* scroll_bar() const { return scroll_; }
    Popup_Panel* popup_panel() const { return popup_; }
    QAbstractButton* popup_button(int opcion) const;
    QAbstractButton* order_check() const { return check_; }
    QAbstractButton* list_button() const { return info_; }
    QLabel* count_label() const { return count_; }
    QLabel* side_picture() const { return side_; }
    QTimer* blink_timer() const { return timer_; }
    bool button_shown(int slot) const;
    QRect button_rect(int slot) const; // on the sheet
    bool button_border(int slot) const;
    QString button_tooltip(int slot) const;

Q_SIGNALS:
    void Salto(int Origen, int Destino);
    void SubMenu(int Opcion);
    // A property changed by the control or through its members ("Color_Seleccionado", "Enabled",
    // "ScaleWidth", "ScaleMode").
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void strip_refreshed() override;
    void property_changed(const QString& name) override;
    void marks_changed() override;

private:
    void size_strip();
    void Arrange_Buttons();
    void released_on(int slot, Qt::MouseButton button);
    void dropped_on(int source, int target);
    void menu_chosen(int opcion);
    bool drop_lands_on_sheet(QPoint global) const;
    int usable_selection() const;

    bool enabled_ = false;
    bool flash_phase_ = false;
    int scale_mode_ = 3;
    double scale_width_ = 1024;

    QWidget* panel_;
    QWidget* left_;
    QAbstractButton* check_;
    QAbstractButton* info_;
    QLabel* count_;
    QWidget* viewport_;
    Colour_Sheet* sheet_;
    Popup_Panel* popup_;
    QScrollBar* scroll_;
    QLabel* side_;
    QTimer* timer_;
};

// Registers the control's factory under Paletero::Class_Name. Loading the library registers it
// already; calling again is harmless.
void register_paletero();

} // namespace palette
