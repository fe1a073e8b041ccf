/*
 * Shows the palette table as a strip of buttons and turns mouse actions on it into a selection, a
 * popup panel and the signals Salto and SubMenu. Table contents reach the buttons in
 * strip_refreshed(), which Show_Colours() leads to; Arrange_Buttons() sets their places
 * separately, from the shared display order or the slot order. The table, the display order and
 * the list window's pick are shared between controls, while selection, marks and scale belong to
 * one control. Handlers update the selection and the strip before they emit Salto or SubMenu, so a
 * host sees the new state.
 */
#include "paletero.h"

#include "colour_sheet.h"
#include "informa.h"
#include "name_form.h"
#include "palette_art.h"
#include "picture_button.h"
#include "platform/event_loop.h"
#include "platform/rounding.h"
#include "popup_panel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace palette {

namespace {

Paletero::Host_Texts& host_texts() {
    // A local static is built on first use, so the function can be set or read even while other
    // statics are still being initialised.
    static Paletero::Host_Texts texts;
    return texts;
}

constexpr int Blink_Interval_Ms = 250;
constexpr int Sheet_Width = Colour_Sheet::Width;
constexpr int Strip_Left = 32; // where the viewport and the scroll bar start in the strip panel

// Red is the lowest byte and blue the third: 0x1E140A gives red 10, green 20 and blue 30.
QColor colour_of(std::int32_t color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Positions start at 1 and fill each column of three from the top: 5 gives column 1, row 1 and so
// (20, 22); 126 gives column 41, row 2 and so (740, 42).
QPoint place_of_position(int p) {
    const int c = (p - 1) / 3;
    const int r = (p - 1) % 3;
    return QPoint(2 + 18 * c, 2 + 20 * r);
}

// Stored properties are bytes; whatever a saved bag holds is brought into that range.
int as_byte(const QVariant& value) {
    return std::clamp(value.toInt(), 0, 255);
}

// Pixels per unit of each scale mode (1 twips, 2 points, 3 pixels, 4 characters, 5 inches,
// 6 millimetres, 7 centimetres), at 15 twips to a pixel.
double units_per_pixel(int mode) {
    // The result is the size of one pixel in the mode's unit, by which a pixel width is
    // multiplied: 900 pixels make 13500 twips or 675 points. Pixels, and mode 0, fall to the
    // default of 1.
    switch (mode) {
    case 1:
        return 15.0;
    case 2:
        return 15.0 / 20.0;
    case 4:
        return 15.0 / 120.0;
    case 5:
        return 15.0 / 1440.0;
    case 6:
        return 15.0 / 1440.0 * 25.4;
    case 7:
        return 15.0 / 1440.0 * 2.54;
    default:
        return 1.0;
    }
}

} // namespace

void Paletero::set_host_texts(Host_Texts texts) {
    host_texts() = std::move(texts);
}

Paletero::Paletero(QWidget* parent) : QWidget(parent) {
    setFixedHeight(Control_Height);
    // A hidden widget gets its resize event only when shown, so size_strip() does not run yet on
    // children that do not exist; it is called once they all do.
    resize(1024, Control_Height);

    side_ = new QLabel(this);
    side_->setGeometry(808, 6, 206, 77);
    side_->setPixmap(art::side_picture());

    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("SoporteColores"));
    if (host_texts()) panel_->setToolTip(host_texts()(Strip_Tip_Text));

    left_ = new QWidget(panel_);
    left_->setGeometry(0, 0, 31, 83);
    left_->setAutoFillBackground(true);
    QPalette left_palette = left_->palette();
    left_palette.setColor(QPalette::Window, QColor(255, 255, 192));
    left_->setPalette(left_palette);
    left_->installEventFilter(this);

    check_ = new Picture_Button(art::check_picture(false), art::check_picture(true), left_);
    check_->setCheckable(true);
    check_->setGeometry(1, 0, 25, 25);
    connect(check_, &QAbstractButton::clicked, this, [this] {
        SubMenu_off();
        Arrange_Buttons();
    });

    info_ = new Picture_Button(art::info_picture(false), art::info_picture(true), left_);
    info_->setGeometry(1, 26, 25, 25);
    connect(info_, &QAbstractButton::clicked, this, &Paletero::Informacion_Show);

    count_ = new QLabel(QStringLiteral("000"), left_);
    count_->setGeometry(2, 65, 23, 13);
    count_->setAlignment(Qt::AlignCenter);
    count_->setFrameStyle(QFrame::Box | QFrame::Plain);
    count_->setAutoFillBackground(true);
    QPalette count_palette = count_->palette();
    count_palette.setColor(QPalette::Window, QColor(255, 255, 128));
    count_->setPalette(count_palette);
    QFont small;
    small.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif")});
    small.setPointSize(6);
    count_->setFont(small);

    viewport_ = new QWidget(panel_);
    viewport_->setGeometry(Strip_Left, 0, 763, 67);
    sheet_ = new Colour_Sheet(viewport_);
    sheet_->move(0, 0);
    // The sheet reaches beyond the visible strip, so it asks the control whether a drop point can
    // be seen.
    sheet_->accepts_drop = [this](QPoint global) { return drop_lands_on_sheet(global); };
    connect(sheet_, &Colour_Sheet::released, this, &Paletero::released_on);
    connect(sheet_, &Colour_Sheet::dropped, this, &Paletero::dropped_on);
    connect(sheet_, &Colour_Sheet::background_clicked, this, &Paletero::SubMenu_off);

    // As a child of the viewport the panel is clipped with the strip but does not move when the
    // sheet scrolls.
    popup_ = new Popup_Panel(viewport_);
    popup_->move(Popup_Panel::First_Place);
    connect(popup_, &Popup_Panel::chosen, this, &Paletero::menu_chosen);

    scroll_ = new QScrollBar(Qt::Horizontal, panel_);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(18);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        sheet_->move(-value, 0);
        // While the thumb is dragged the sheet follows; the panel goes when the scroll settles.
        if (!scroll_->isSliderDown()) SubMenu_off();
    });
    connect(scroll_, &QScrollBar::sliderReleased, this, &Paletero::SubMenu_off);

    // A new control shows the slots in slot order and resets the order the list window leaves.
    for (int k = First_Colour_Slot; k <= Last_Colour_Slot; ++k)
        sheet_->button(k).place = place_of_position(k);
    strip_shared().reset_order();

    size_strip();

    timer_ = new QTimer(this);
    timer_->setInterval(Blink_Interval_Ms);
    connect(timer_, &QTimer::timeout, this, &Paletero::blink);
    timer_->start();
}

Paletero::~Paletero() {
    timer_->stop();
    // The host is going away with the control, so it is not told of this last change.
    enabled_ = false;
}

void Paletero::SubMenu_off() {
    popup_->hide();
}

void Paletero::SubMenu_on() {
    popup_->show();
    popup_->raise();
}

void Paletero::Enabled(bool value) {
    enabled_ = value;
    panel_->setEnabled(value);
    property_changed(QStringLiteral("Enabled"));
}

double Paletero::ScaleWidth() const {
    // Mode 0 keeps the number a host wrote, whatever the control's width; the other modes work it
    // out from the current width, so it follows each resize.
    if (scale_mode_ == 0) return scale_width_;
    return width() * units_per_pixel(scale_mode_);
}

void Paletero::ScaleWidth(double value) {
    scale_width_ = value;
    scale_mode_ = 0;
    property_changed(QStringLiteral("ScaleWidth"));
}

void Paletero::ScaleMode(int value) {
    if (value < 0 || value > 7) return;
    scale_mode_ = value;
    property_changed(QStringLiteral("ScaleMode"));
}

void Paletero::Refresh() {
    update();
    Show_Colours();
}

void Paletero::InitProperties() {
    enabled_ = false;
    set_count(0);
    set_selection_quietly(0);
    scale_width_ = 1024;
    scale_mode_ = 3;
}

void Paletero::ReadProperties(const platform::Property_Bag& bag) {
    // Stored into the flag only: the strip keeps working until a host writes Enabled.
    enabled_ = bag.Read(QStringLiteral("Enabled"), false).toBool();
    set_count(as_byte(bag.Read(QStringLiteral("Numero_Colores"), 0)));
    set_selection_quietly(as_byte(bag.Read(QStringLiteral("Color_seleccionado"), 0)));
    scale_width_ = bag.Read(QStringLiteral("ScaleWidth"), 1024.0f).toDouble();
    scale_mode_ = 0;
    const int mode = bag.Read(QStringLiteral("ScaleMode"), 3).toInt();
    scale_mode_ = mode >= 0 && mode <= 7 ? mode : 3;
}

// A value equal to the default given here is left out of the bag, so these defaults must match
// those in ReadProperties() or an omitted value would come back changed.
void Paletero::WriteProperties(platform::Property_Bag& bag) const {
    bag.Write(QStringLiteral("Enabled"), enabled_, false);
    bag.Write(QStringLiteral("Numero_Colores"), Numero_Colores(), 0);
    bag.Write(QStringLiteral("Color_seleccionado"), Color_Seleccionado(), 0);
    bag.Write(QStringLiteral("ScaleWidth"), static_cast<float>(ScaleWidth()), 1024.0f);
    bag.Write(QStringLiteral("ScaleMode"), scale_mode_, 3);
}

// A saved selection can be as high as 255, but slots end at 126; a value outside them counts as no
// selection, so that it is not used as a button index.
int Paletero::usable_selection() const {
    const int s = Color_Seleccionado();
    return s >= First_Colour_Slot && s <= Last_Colour_Slot ? s : 0;
}

void Paletero::blink() {
    const int s = usable_selection();
    if (s == 0) return;
    // The phase starts false, so the first tick takes the border off and the next puts it back. A
    // tick without a selection leaves the phase alone.
    sheet_->button(s).border = flash_phase_;
    flash_phase_ = !flash_phase_;
    sheet_->update_button(s);
}

QAbstractButton* Paletero::popup_button(int opcion) const {
    return popup_->button(opcion);
}

bool Paletero::button_shown(int slot) const {
    return slot >= First_Colour_Slot && slot <= Last_Colour_Slot && sheet_->button(slot).shown;
}

QRect Paletero::button_rect(int slot) const {
    return sheet_->button_rect(slot);
}

bool Paletero::button_border(int slot) const {
    return sheet_->button(slot).border;
}

QString Paletero::button_tooltip(int slot) const {
    return sheet_->button(slot).tooltip;
}

void Paletero::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    size_strip();
}

void Paletero::size_strip() {
    const int w = static_cast<int>(platform::round_half_even(width()));
    scroll_->setVisible(w < 800);
    const int strip = std::clamp(w, 200, 799);
    panel_->setGeometry(0, 0, strip, Control_Height);
    scroll_->setGeometry(Strip_Left, 68, strip - 35, 15);
    // Going back to 0 also moves the sheet to its left end through valueChanged. The range is then
    // the part that does not fit: a strip of 500 gives 761 + 32 + 3 - 500 = 296.
    scroll_->setValue(0);
    // The sheet is 761 pixels wide and starts 32 in; a strip at its widest needs no scrolling.
    scroll_->setRange(0, std::max(0, (Sheet_Width + Strip_Left + 3) - strip));
    Show_Colours();
    SubMenu_off();
}

void Paletero::Arrange_Buttons() {
    const bool slot_order = check_->isChecked();
    const auto& order = strip_shared().Display_Order;
    for (int p = First_Colour_Slot; p <= Last_Colour_Slot; ++p) {
        int slot = slot_order ? p : order[static_cast<std::size_t>(p)];
        // Display_Order gives the slot standing at each position; an entry outside 1 to 126 is
        // replaced by the position itself, so no button outside that range is touched.
        if (slot < First_Colour_Slot || slot > Last_Colour_Slot) slot = p;
        sheet_->button(slot).place = place_of_position(p);
    }
    panel_->update();
    Show_Colours();
}

void Paletero::strip_refreshed() {
    const Palette_Table& t = table();
    for (int k = First_Colour_Slot; k <= Last_Colour_Slot; ++k) {
        const formats::Palette_Record& r = t.at(k);
        Colour_Sheet::Button& b = sheet_->button(k);
        // The blink may have left a border off, on this slot or on an earlier selection, so each
        // refresh restores all of them.
        b.border = true;
        b.shown = r.in_use();
        b.colour = colour_of(r.Color);
        b.tooltip = r.Marca + QStringLiteral(": ") + r.Codigo + QStringLiteral(" / ") + r.Nombre;
    }
    count_->setText(QString::number(Numero_Colores()));
    sheet_->update();
}

void Paletero::property_changed(const QString& name) {
    Q_EMIT PropertyChanged(name);
}

void Paletero::marks_changed() {
    for (int k = 0; k <= Last_Colour_Slot; ++k) sheet_->button(k).mark = mark_of(k);
    sheet_->update();
}

void Paletero::released_on(int slot, Qt::MouseButton button) {
    Color_Seleccionado(slot);
    Show_Colours();
    if (button != Qt::RightButton) return;
    // Beside the button as the user sees it, or to its left when it would run past the strip.
    const int left = button_rect(slot).left() - scroll_->value();
    const int width = Popup_Panel::Size.width();
    // The limit is the scroll bar's width, as the viewport keeps 763 pixels on a narrow strip.
    // With a strip of 300 it is 265: a button seen at 38 gets the panel at 56, one at 236 gets it
    // at 98.
    const int x = left + width + 18 > scroll_->width() ? left - width - 2 : left + 18;
    popup_->move(x, popup_->y());
    SubMenu_on();
}

void Paletero::dropped_on(int source, int target) {
    // The target is selected before Salto goes out, so a handler that reads the selection finds
    // the drop's target.
    Color_Seleccionado(target);
    Show_Colours();
    SubMenu_off();
    Q_EMIT Salto(source, target);
}

void Paletero::menu_chosen(int opcion) {
    if (opcion == 6) {
        Strip_Shared& shared = strip_shared();
        const int s = Color_Seleccionado();
        shared.Edit_Slot = s >= 0 && s <= Last_Colour_Slot ? s : 0;
        {
            Name_Form form(table(), shared.Edit_Slot, this);
            // The call blocks until the form closes, accepted or not; then the strip is read again
            // from the table and SubMenu(6) follows, so a host sees any new name.
            form.exec();
        }
        SubMenu_off();
        Show_Colours();
    } else {
        SubMenu_off();
    }
    Q_EMIT SubMenu(opcion);
}

void Paletero::Informacion_Show() {
    Strip_Shared& shared = strip_shared();
    // The pick starts as the current selection, so closing the list without picking returns it and
    // still raises Salto for it; with 0 nothing is raised.
    shared.Picked_Slot = usable_selection();
    shared.Sort_Key = 5;
    {
        Informa list(table(), shared, this);
        list.exec();
    }
    platform::event_loop::yield_now();
    panel_->repaint();
    Arrange_Buttons();
    const int picked = shared.Picked_Slot;
    if (picked != 0) {
        Color_Seleccionado(picked);
        Show_Colours();
        Q_EMIT Salto(picked, picked);
    }
    SubMenu_off();
}

bool Paletero::drop_lands_on_sheet(QPoint global) const {
    const QPoint in_viewport = viewport_->mapFromGlobal(global);
    const QPoint in_panel = panel_->mapFromGlobal(global);
    const QPoint in_control = mapFromGlobal(global);
    // Each parent can be narrower than its child: the viewport keeps 763 pixels and the panel at
    // least 200, so a point must lie within all three to be visible.
    if (!viewport_->rect().contains(in_viewport) || !panel_->rect().contains(in_panel) ||
        !rect().contains(in_control))
        return false;
    return !(popup_->isVisible() && popup_->geometry().contains(in_viewport));
}

bool Paletero::eventFilter(QObject* watched, QEvent* event) {
    // A click on the left column hides the popup panel.
    if (watched == left_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        SubMenu_off();
    return QWidget::eventFilter(watched, event);
}

namespace {
QWidget* create_paletero(QWidget* parent) {
    return new Paletero(parent);
}
} // namespace

void register_paletero() {
    const QString name = QString::fromLatin1(Paletero::Class_Name);
    if (!platform::components::is_registered(name))
        platform::components::register_class(name, create_paletero);
}

namespace {
// The library registers its control as it loads, as a component server does.
[[maybe_unused]] const bool registered = (register_paletero(), true);
} // namespace

} // namespace palette
