#include "grid/pantalla.h"

#include "grid/sheet_painter.h"
#include "platform/rounding.h"

#include <QPalette>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace grid {

namespace {

// The control's size on a new host window, and the container colour around its surface.
constexpr int New_Width = 500;  // 7500 twips
constexpr int New_Height = 352; // 5280 twips

const QColor Preview_Blue(0, 0, 192);
const QColor Preview_Red(255, 0, 0);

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

    // The picture lies under the lines and the oval where they cross.
    using Shape = platform::Hoja::Overlay::Shape;
    overlay_ids_[static_cast<int>(Preview::Image1)] = hoja_->add_overlay(Shape::Picture);
    for (Preview line : {Preview::Line1, Preview::Line2, Preview::Line3, Preview::Line4})
        overlay_ids_[static_cast<int>(line)] = hoja_->add_overlay(Shape::Line);
    overlay_ids_[static_cast<int>(Preview::Shape2)] = hoja_->add_overlay(Shape::Oval);
    change(Preview::Shape2, [](platform::Hoja::Overlay& o) { o.colour = Preview_Blue; });

    connect(hoja_, &platform::Hoja::Mouse_Down, this,
            [this](int b, int s, float x, float y) { mouse(0, b, s, x, y); });
    connect(hoja_, &platform::Hoja::Mouse_Move, this,
            [this](int b, int s, float x, float y) { mouse(1, b, s, x, y); });
    connect(hoja_, &platform::Hoja::Mouse_Up, this,
            [this](int b, int s, float x, float y) { mouse(2, b, s, x, y); });
}

// ---- Mouse: pixels to cells. Moves are reported only when the pointer reaches another cell
// than the one last reported, wherever it went in between.

void Pantalla::mouse(int action, int button, int shift, float x, float y) {
    int column = 0, row = 0;
    if (!cell_at(view_, zoom_, Ancho(), Alto(), x, y, column, row)) return;
    const auto X = static_cast<float>(column), Y = static_cast<float>(row);
    switch (action) {
    case 0:
        Q_EMIT MouseDown(button, shift, X, Y);
        break;
    case 2:
        Q_EMIT MouseUp(button, shift, X, Y);
        break;
    default:
        if (row == last_move_row_ && column == last_move_column_) return;
        last_move_column_ = column;
        last_move_row_ = row;
        Q_EMIT MouseMove(button, shift, X, Y);
        break;
    }
}

// ---- Tool previews

double Pantalla::centre_x(int X) const {
    return view_.Offset_X + static_cast<double>(zoom_) * (X - 1) + zoom_ / 2.0;
}

double Pantalla::centre_y(int Y) const {
    return view_.Offset_Y + static_cast<double>(zoom_) * (Y - 1) + zoom_ / 2.0;
}

int Pantalla::preview_width() const {
    return static_cast<int>(platform::round_half_even(zoom_ / 2.0));
}

const platform::Hoja::Overlay& Pantalla::preview(Preview which) const {
    return hoja_->overlay(overlay_ids_[static_cast<int>(which)]);
}

void Pantalla::change(Preview which, const std::function<void(platform::Hoja::Overlay&)>& edit) {
    hoja_->change_overlay(overlay_ids_[static_cast<int>(which)], edit);
}

// The four sides of the box between two cell centres: left, top, bottom, right as drawn towards
// the lower right.
void Pantalla::set_box(int X1, int Y1, int X2, int Y2, QColor colour, int width, bool recolour) {
    const QPointF a(centre_x(X1), centre_y(Y1)), b(centre_x(X2), centre_y(Y2));
    const QPointF sides[4][2] = {{a, QPointF(a.x(), b.y())},
                                 {a, QPointF(b.x(), a.y())},
                                 {QPointF(a.x(), b.y()), b},
                                 {QPointF(b.x(), a.y()), b}};
    const Preview lines[4] = {Preview::Line1, Preview::Line2, Preview::Line3, Preview::Line4};
    for (int i = 0; i < 4; ++i)
        change(lines[i], [&](platform::Hoja::Overlay& o) {
            o.from = sides[i][0];
            o.to = sides[i][1];
            o.width = width;
            if (recolour) o.colour = colour;
        });
}

void Pantalla::place_oval(int X1, int Y1, int X2, int Y2) {
    const double ax = centre_x(X1), ay = centre_y(Y1), bx = centre_x(X2), by = centre_y(Y2);
    const int width = preview_width();
    change(Preview::Shape2, [&](platform::Hoja::Overlay& o) {
        o.box = QRectF(std::min(ax, bx), std::min(ay, by), std::abs(bx - ax), std::abs(by - ay));
        o.width = width;
    });
}

void Pantalla::Linea_ON(int X1, int Y1, int, int) {
    const QPointF a(centre_x(X1), centre_y(Y1));
    const int width = preview_width();
    change(Preview::Line1, [&](platform::Hoja::Overlay& o) {
        o.colour = Preview_Blue;
        o.width = width;
        o.from = o.to = a;
        o.visible = true;
    });
}

void Pantalla::Linea(int X1, int Y1, int X2, int Y2) {
    const QPointF a(centre_x(X1), centre_y(Y1)), b(centre_x(X2), centre_y(Y2));
    const int width = preview_width();
    change(Preview::Line1, [&](platform::Hoja::Overlay& o) {
        o.width = width;
        o.from = a;
        o.to = b;
    });
}

void Pantalla::Linea_OFF() {
    change(Preview::Line1, [](platform::Hoja::Overlay& o) { o.visible = false; });
}

void Pantalla::Cuadrado_ON(int X1, int Y1, int, int) {
    set_box(X1, Y1, X1, Y1, Preview_Blue, preview_width(), true);
    for (Preview line : {Preview::Line1, Preview::Line2, Preview::Line3, Preview::Line4})
        change(line, [](platform::Hoja::Overlay& o) { o.visible = true; });
}

void Pantalla::Cuadrado(int X1, int Y1, int X2, int Y2) {
    set_box(X1, Y1, X2, Y2, QColor(), preview_width(), false);
    // The picture covers the cells from (X1, Y1) on, stretched to the box's extent.
    const double ax = centre_x(X1), ay = centre_y(Y1), bx = centre_x(X2), by = centre_y(Y2);
    change(Preview::Image1, [&](platform::Hoja::Overlay& o) {
        o.box = QRectF(ax - zoom_ / 2.0, ay - zoom_ / 2.0, std::abs(bx - ax) + zoom_,
                       std::abs(by - ay) + zoom_);
    });
}

void Pantalla::Cuadrado_OFF() {
    for (Preview line : {Preview::Line1, Preview::Line2, Preview::Line3, Preview::Line4})
        change(line, [](platform::Hoja::Overlay& o) { o.visible = false; });
}

void Pantalla::Circulo_ON(int X1, int Y1, int, int) {
    set_box(X1, Y1, X1, Y1, Preview_Red, 1, true);
    place_oval(X1, Y1, X1, Y1);
    for (Preview shown :
         {Preview::Line1, Preview::Line2, Preview::Line3, Preview::Line4, Preview::Shape2})
        change(shown, [](platform::Hoja::Overlay& o) { o.visible = true; });
}

void Pantalla::Circulo(int X1, int Y1, int X2, int Y2) {
    set_box(X1, Y1, X2, Y2, QColor(), 1, false);
    place_oval(X1, Y1, X2, Y2);
}

void Pantalla::Circulo_OFF() {
    for (Preview hidden :
         {Preview::Line1, Preview::Line2, Preview::Line3, Preview::Line4, Preview::Shape2})
        change(hidden, [](platform::Hoja::Overlay& o) { o.visible = false; });
}

void Pantalla::Img_ON() {
    change(Preview::Image1, [](platform::Hoja::Overlay& o) { o.visible = true; });
}

void Pantalla::Img_DiBU(const QString& DibuL) {
    QImage picture = platform::Hoja::load_picture(DibuL); // throws, leaving the old picture
    change(Preview::Image1, [&](platform::Hoja::Overlay& o) { o.picture = std::move(picture); });
}

void Pantalla::Img_OFF() {
    change(Preview::Image1, [](platform::Hoja::Overlay& o) { o.visible = false; });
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

void Pantalla::draw_sheet(const Sheet_View& view, const QRect& clip) {
    Sheet_Style style;
    style.zoom = zoom_;
    style.ancho = Ancho();
    style.alto = Alto();
    style.thick = platform::resolve_colour(color_gruesa_);
    style.fine = platform::resolve_colour(color_fina_);
    style.line_step = linea_paso_;
    const int strips = sheet_strips(model_, view, style, clip, Most_Sheet_Strips);
    Sheet_Painter::draw_in_strips(hoja_->picture(), clip, model_,
                                  std::span(scratch_).first(static_cast<std::size_t>(strips)), view,
                                  style, hoja_->background().rgb());
}

void Pantalla::Refresh() {
    fit_surface();
    compute_view(view_, hoja_->width(), hoja_->height(), Ancho(), Alto(), zoom_, centro_x_,
                 centro_y_);
    if (activo_) {
        Q_EMIT Ocupado(0, 0);
        draw_sheet(view_, hoja_->picture().rect()); // clears as it goes
        Q_EMIT OcupadoFIN();
    } else {
        hoja_->clear();
    }
    hoja_->show_picture();
}

// One cell is repainted by redrawing a small square around it exactly as a full redraw at the
// current offsets would: background, the cells that reach into it (so wide lines and the spill of
// zoom-2 fills from the neighbours come back), the grid lines, the centre lines and the line
// stitches. Erasing a stitch therefore shows what lies under it at once. The offsets are those the
// last Refresh or a scroll (CentroX, CentroY) left, and the cells visited are those a redraw at
// them would visit, so a cell is painted where it lies before the first Refresh and after a
// scroll without one.
void Pantalla::paint_cell(int column, int row) {
    fit_surface();
    Sheet_View view = view_;
    visible_cells(view, hoja_->width(), hoja_->height(), Ancho(), Alto(), zoom_);
    const int x = static_cast<int>(
        platform::round_half_even(view.Offset_X + static_cast<float>(zoom_ * (column - 1))));
    const int y = view.Offset_Y + zoom_ * (row - 1);
    constexpr int Margin = 5;
    const QRect area(x - Margin, y - Margin, zoom_ + 2 * Margin, zoom_ + 2 * Margin);
    draw_sheet(view, area);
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
