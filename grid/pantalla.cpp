#include "grid/pantalla.h"

#include "grid/sheet_painter.h"
#include "platform/rounding.h"

#include <QPalette>
#include <QResizeEvent>
#include <algorithm>

namespace grid {

namespace {

// The control's size on a new host window, and the container colour around its surface.
constexpr int New_Width = 500;  // 7500 twips
constexpr int New_Height = 352; // 5280 twips

constexpr int Initial_Side = 10;
constexpr std::int32_t Initial_Color_Gruesa = 0;
constexpr std::int32_t Initial_Color_Fina = 8421504; // RGB(128, 128, 128)
constexpr int Initial_linea_Paso = 10;
constexpr std::int32_t Initial_Color_Fondo = platform::System_Window_Background;
constexpr int Initial_Zoom = 2;
constexpr int Initial_Centro = 5;

int read_int(const platform::Property_Bag& bag, const char* name, int initial) {
    bool ok = false;
    const int value = bag.Read(QString::fromLatin1(name), initial).toInt(&ok);
    return ok ? value : initial;
}

// A 16-bit property restored from a store keeps its value, but never one beyond its type.
int read_integer(const platform::Property_Bag& bag, const char* name, int initial) {
    return std::clamp(read_int(bag, name, initial), -32768, 32767);
}

} // namespace

Pantalla::Pantalla(QWidget* parent) : QWidget(parent), hoja_(new platform::Hoja(this)) {
    QPalette container = palette();
    container.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(container);
    setAutoFillBackground(true);
    resize(New_Width, New_Height);
    hoja_->setGeometry(0, 0, New_Width, New_Height);

    Grid_Events& events = model_.events();
    events.Ocupado = [this](std::int32_t max, std::int32_t value) { Q_EMIT Ocupado(max, value); };
    events.OcupadoFIN = [this] { Q_EMIT OcupadoFIN(); };
    events.Refresh = [this] { Refresh(); };
    events.Paint_Cell = [this](float, float, int column, int row, int) { paint_cell(column, row); };
}

// ---- Properties

void Pantalla::set_Ancho(int value) {
    model_.set_Ancho(value);
    Q_EMIT PropertyChanged(QStringLiteral("Ancho"));
}

void Pantalla::set_Alto(int value) {
    model_.set_Alto(value);
    Q_EMIT PropertyChanged(QStringLiteral("Alto"));
}

void Pantalla::set_Color_Gruesa(std::int32_t value) {
    color_gruesa_ = value;
    Q_EMIT PropertyChanged(QStringLiteral("Color_Gruesa"));
}

void Pantalla::set_Color_Fina(std::int32_t value) {
    color_fina_ = value;
    Q_EMIT PropertyChanged(QStringLiteral("Color_Fina"));
}

void Pantalla::set_linea_Paso(int value) {
    linea_paso_ = std::max(value, 2);
    Q_EMIT PropertyChanged(QStringLiteral("linea_Paso"));
}

void Pantalla::set_Color_Fondo(std::int32_t value) {
    color_fondo_ = value;
    hoja_->set_background(QColor(platform::resolve_colour(value)));
    Q_EMIT PropertyChanged(QStringLiteral("Color_Fondo"));
}

void Pantalla::set_Zoom(int value) {
    zoom_ = std::clamp(value, 2, 20);
    view_.Fill_Size = fill_size_for(zoom_);
    Q_EMIT PropertyChanged(QStringLiteral("Zoom"));
}

// The limit is the size of the moment: a later change of the size does not limit it again.
void Pantalla::set_CentroX(int value) {
    centro_x_ = std::max(value, 0);
    if (centro_x_ > Ancho()) centro_x_ = Ancho();
    fit_surface();
    derive_offset_x(view_, centro_x_, hoja_->width(), Ancho(), zoom_);
    Q_EMIT PropertyChanged(QStringLiteral("CentroX"));
}

void Pantalla::set_CentroY(int value) {
    centro_y_ = std::max(value, 0);
    if (centro_y_ > Alto()) centro_y_ = Alto();
    fit_surface();
    derive_offset_y(view_, centro_y_, hoja_->height(), Alto(), zoom_);
    Q_EMIT PropertyChanged(QStringLiteral("CentroY"));
}

void Pantalla::set_Activo(bool value) {
    activo_ = value;
    Q_EMIT PropertyChanged(QStringLiteral("Activo"));
}

// ---- Persistence: values are taken as stored, without the limits and effects of a write.

void Pantalla::InitProperties() {
    model_.restore_sizes(Initial_Side, Initial_Side);
    color_gruesa_ = Initial_Color_Gruesa;
    color_fina_ = Initial_Color_Fina;
    linea_paso_ = Initial_linea_Paso;
    color_fondo_ = Initial_Color_Fondo;
    zoom_ = Initial_Zoom;
    centro_x_ = Initial_Centro;
    centro_y_ = Initial_Centro;
    activo_ = true;
}

void Pantalla::ReadProperties(const platform::Property_Bag& bag) {
    model_.restore_sizes(read_integer(bag, "Ancho", Initial_Side),
                         read_integer(bag, "Alto", Initial_Side));
    color_gruesa_ = read_int(bag, "Color_Gruesa", Initial_Color_Gruesa);
    color_fina_ = read_int(bag, "Color_Fina", Initial_Color_Fina);
    linea_paso_ = read_integer(bag, "linea_Paso", Initial_linea_Paso);
    color_fondo_ = read_int(bag, "Color_Fondo", Initial_Color_Fondo);
    zoom_ = read_integer(bag, "Zoom", Initial_Zoom);
    centro_x_ = read_integer(bag, "CentroX", Initial_Centro);
    centro_y_ = read_integer(bag, "CentroY", Initial_Centro);
    activo_ = bag.Read(QStringLiteral("Activo"), true).toBool();
}

void Pantalla::WriteProperties(platform::Property_Bag& bag) const {
    bag.Write(QStringLiteral("Ancho"), Ancho(), Initial_Side);
    bag.Write(QStringLiteral("Alto"), Alto(), Initial_Side);
    bag.Write(QStringLiteral("Color_Gruesa"), color_gruesa_, Initial_Color_Gruesa);
    bag.Write(QStringLiteral("Color_Fina"), color_fina_, Initial_Color_Fina);
    bag.Write(QStringLiteral("linea_Paso"), linea_paso_, Initial_linea_Paso);
    bag.Write(QStringLiteral("Color_Fondo"), color_fondo_, Initial_Color_Fondo);
    bag.Write(QStringLiteral("Zoom"), zoom_, Initial_Zoom);
    bag.Write(QStringLiteral("CentroX"), centro_x_, Initial_Centro);
    bag.Write(QStringLiteral("CentroY"), centro_y_, Initial_Centro);
    bag.Write(QStringLiteral("Activo"), activo_, true);
}

// ---- Sizing and drawing

// The surface always fills the control, except that a control squeezed below a pixel leaves it.
void Pantalla::fit_surface() {
    if (width() < 1 || height() < 1) return;
    if (hoja_->size() != size()) hoja_->setGeometry(0, 0, width(), height());
}

void Pantalla::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit_surface();
}

void Pantalla::draw_sheet(const QRect& clip) {
    Sheet_Style style;
    style.zoom = zoom_;
    style.ancho = Ancho();
    style.alto = Alto();
    style.thick = platform::resolve_colour(color_gruesa_);
    style.fine = platform::resolve_colour(color_fina_);
    style.line_step = linea_paso_;
    Sheet_Painter painter(hoja_->picture(), clip, model_, &scratch_);
    painter.draw_sheet(view_, style, hoja_->background().rgb());
}

void Pantalla::Refresh() {
    fit_surface();
    compute_view(view_, hoja_->width(), hoja_->height(), Ancho(), Alto(), zoom_, centro_x_,
                 centro_y_);
    if (activo_) {
        Q_EMIT Ocupado(0, 0);
        draw_sheet(hoja_->picture().rect()); // clears as it goes
        Q_EMIT OcupadoFIN();
    } else {
        hoja_->clear();
    }
    hoja_->show_picture();
}

// One cell is repainted by redrawing a small square around it exactly as a full redraw would:
// background, the cells that reach into it (so wide lines and the spill of zoom-2 fills from
// the neighbours come back), the grid lines and the centre lines. Erasing a stitch therefore
// shows what lies under it at once.
void Pantalla::paint_cell(int column, int row) {
    fit_surface();
    const int x = static_cast<int>(
        platform::round_half_even(view_.Offset_X + static_cast<float>(zoom_ * (column - 1))));
    const int y = view_.Offset_Y + zoom_ * (row - 1);
    constexpr int Margin = 5;
    const QRect area(x - Margin, y - Margin, zoom_ + 2 * Margin, zoom_ + 2 * Margin);
    draw_sheet(area);
    hoja_->show_picture(area);
}

void register_QUOR_Pantalla() {
    platform::components::register_class(QString::fromLatin1(Pantalla::Class_Name),
                                         [](QWidget* parent) { return new Pantalla(parent); });
}

namespace {
// Loading the library registers the control, as a component server registers itself.
[[maybe_unused]] const bool registered = (register_QUOR_Pantalla(), true);
} // namespace

} // namespace grid
