/*
 * Draws text, lines, boxes and pictures given in millimetres through a QPainter, on a sheet image
 * or on the device of a painter passed in. A drawing call scales its points by the surface's dots
 * per millimetre, then rounds lines and filled boxes to whole pixels. Font, text colour, line
 * width and text position are read from the shared Surface_State at each call, so they must be set
 * beforehand and persist afterwards. Font heights and small symbol images come from process-wide
 * caches.
 */
#include "printing/page_surface.h"

#include "platform/printing.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <cmath>

namespace printing {

namespace {

// The device's resolution is part of the key because a size in points gives different pixel
// heights: 12 points are 16 pixels at 96 dpi and 100 at 600 dpi. A font attribute added to
// Page_Surface::font() that changes the height or ascent belongs here too.
struct Font_Key {
    QString family;
    double size;
    bool bold;
    int dpi_x;
    int dpi_y;
    bool operator==(const Font_Key&) const = default;
};

size_t qHash(const Font_Key& key, size_t seed = 0) {
    return qHashMulti(seed, key.family, key.size, key.bold, key.dpi_x, key.dpi_y);
}

struct Metrics {
    double line_height;
    double ascent;
};

// The reference points into the cache, and a later call may insert or clear. Callers therefore
// read the field they need at once and don't hold on to the reference.
const Metrics& metrics_of(const QFont& font, const QPaintDevice* device) {
    static QHash<Font_Key, Metrics> cache;
    const Font_Key key{font.family(), font.pointSizeF(), font.bold(), device->logicalDpiX(),
                       device->logicalDpiY()};
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    // Cleared before the insertion, so the entry returned below survives.
    if (cache.size() > 4096) cache.clear();
    const QFontMetricsF fm(font, device);
    return *cache.insert(key, Metrics{fm.height(), fm.ascent()});
}

// Small symbols are drawn once per size and copied after: a chart page paints the same few
// symbols at one size thousands of times.
struct Symbol_Key {
    int symbol;
    int grey;
    int width;
    int height;
    bool operator==(const Symbol_Key&) const = default;
};

size_t qHash(const Symbol_Key& key, size_t seed = 0) {
    return qHashMulti(seed, key.symbol, key.grey, key.width, key.height);
}

// As with metrics_of, the result is valid only until the next call, so it is drawn straight away.
const QImage& symbol_image(int symbol, int grey, int width, int height) {
    static QHash<Symbol_Key, QImage> cache;
    const Symbol_Key key{symbol, grey, width, height};
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    if (cache.size() > 2048) cache.clear();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; clearing them lets what lies under the symbol show around
    // it.
    image.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image is moved into the cache.
        QPainter p(&image);
        draw_picture(p, Picture::symbol(symbol, grey), QRectF(0, 0, width, height));
    }
    return *cache.insert(key, std::move(image));
}

// Longest side in pixels of a cached symbol. At 4 bytes a pixel, one of 160 x 160 takes 102,400
// bytes.
constexpr int Largest_Cached_Symbol = 160;

bool& fill_straight_lines() {
    static bool fill = true;
    return fill;
}

} // namespace

void set_fill_straight_lines(bool fill) {
    fill_straight_lines() = fill;
}

double line_height_px(const QFont& font, const QPaintDevice* device) {
    return metrics_of(font, device).line_height;
}

Page_Surface::Page_Surface(Kind kind, QPainter& painter, Surface_State& state, double width_mm,
                           double height_mm, double dots_per_mm_x, double dots_per_mm_y)
    : kind_(kind), painter_(painter), state_(state), width_mm_(width_mm), height_mm_(height_mm),
      dots_x_(dots_per_mm_x), dots_y_(dots_per_mm_y) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

// own_painter_ must stay declared before painter_, since members are initialised in that order and
// the reference binds to the painter inside it. The scale comes from the picture: 840 pixels for
// 210 mm give 4 dots per millimetre, and a page side of zero gives 1 instead of a division by
// zero.
Page_Surface::Page_Surface(QImage& sheet, Surface_State& state, double width_mm, double height_mm)
    : kind_(Kind::Sheet), own_painter_(std::in_place, &sheet), painter_(*own_painter_),
      state_(state), width_mm_(width_mm), height_mm_(height_mm),
      dots_x_(width_mm > 0 ? sheet.width() / width_mm : 1),
      dots_y_(height_mm > 0 ? sheet.height() / height_mm : 1) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

Page_Surface::~Page_Surface() = default;

QFont Page_Surface::font() const {
    QFont f(platform::printing::font_family(state_.FontName));
    // Qt rejects point sizes of zero or less.
    f.setPointSizeF(std::max(1.0, state_.FontSize));
    f.setBold(state_.FontBold);
    return f;
}

double Page_Surface::TextWidth(const QString& text) const {
    if (text.isEmpty()) return 0;
    const QFontMetricsF fm(font(), painter_.device());
    return fm.horizontalAdvance(text) / dots_x_;
}

// The text is ignored: even an empty one has the height of a line.
double Page_Surface::TextHeight(const QString&) const {
    return line_height_px(font(), painter_.device()) / dots_y_;
}

void Page_Surface::Print(const QString& text) {
    Print_At(state_.CurrentX, state_.CurrentY, text);
}

void Page_Surface::Print_At(double x, double y, const QString& text) {
    // Set before the test for empty text, so printing nothing still moves the position.
    state_.CurrentX = x;
    state_.CurrentY = y;
    if (text.isEmpty()) return;
    const QFont f = font();
    painter_.setFont(f);
    painter_.setPen(QColor::fromRgb(state_.ForeColor));
    const double ascent = metrics_of(f, painter_.device()).ascent;
    const QPointF at = to_device(x, y);
    // drawText places the baseline, so the ascent, already in device pixels, is added after the
    // scaling.
    painter_.drawText(QPointF(at.x(), at.y() + ascent), text);
    state_.CurrentX = x + TextWidth(text);
}

// The fill matches the stroke only on the raster engine with no transform, where device
// coordinates are the pixels themselves. An inactive painter has no engine.
bool Page_Surface::fills_straight_lines() const {
    const QPaintEngine* engine = painter_.paintEngine();
    return fill_straight_lines() && engine && engine->type() == QPaintEngine::Raster &&
           painter_.transform().type() == QTransform::TxNone;
}

void Page_Surface::Line(double x1, double y1, double x2, double y2, QRgb colour) {
    const int width = std::max(1, state_.DrawWidth);
    const QPointF a = to_device(x1, y1);
    const QPointF b = to_device(x2, y2);
    const QPointF from(std::round(a.x()), std::round(a.y()));
    const QPointF to(std::round(b.x()), std::round(b.y()));
    if (width == 1 && (from.x() == to.x() || from.y() == to.y()) && fills_straight_lines()) {
        // Without antialiasing, a square-capped line one pixel wide from one whole-pixel point to
        // another covers the pixels from one end to the other, both ends included.
        const int left = static_cast<int>(std::min(from.x(), to.x()));
        const int right = static_cast<int>(std::max(from.x(), to.x()));
        const int top = static_cast<int>(std::min(from.y(), to.y()));
        const int bottom = static_cast<int>(std::max(from.y(), to.y()));
        // From (40, 20) to (80, 20) this fills 41 x 1 pixels; equal ends fill a single one.
        painter_.fillRect(QRect(left, top, right - left + 1, bottom - top + 1),
                          QColor::fromRgb(colour));
        return;
    }
    // Round caps close the corners of a thick Box, whose sides are separate lines.
    painter_.setPen(QPen(QColor::fromRgb(colour), width, Qt::SolidLine,
                         width > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin));
    painter_.drawLine(from, to);
}

void Page_Surface::Box(double x1, double y1, double x2, double y2, QRgb colour) {
    Line(x1, y1, x2, y1, colour);
    Line(x2, y1, x2, y2, colour);
    Line(x2, y2, x1, y2, colour);
    Line(x1, y2, x1, y1, colour);
}

// The corners may come in any order. At 4 dots per millimetre, x from 10 to 12 fills pixels 40 to
// 48, nine in all, so boxes sharing an edge overlap by one pixel and the later one wins there.
void Page_Surface::Fill_Box(double x1, double y1, double x2, double y2, QRgb colour) {
    const QPointF a = to_device(std::min(x1, x2), std::min(y1, y2));
    const QPointF b = to_device(std::max(x1, x2), std::max(y1, y2));
    const int left = static_cast<int>(std::round(a.x()));
    const int top = static_cast<int>(std::round(a.y()));
    const int right = static_cast<int>(std::round(b.x()));
    const int bottom = static_cast<int>(std::round(b.y()));
    painter_.fillRect(QRect(left, top, right - left + 1, bottom - top + 1),
                      QColor::fromRgb(colour));
}

void Page_Surface::Paint_Picture(const Picture& picture, double x, double y, double width,
                                 double height) {
    const QPointF a = to_device(x, y);
    const QPointF b = to_device(x + width, y + height);
    const QRectF box(a, b);
    if (picture.kind == Picture::Kind::Symbol) {
        // Rounded from the size and not from the rounded edges, so that equal symbols share one
        // cached image wherever they stand: 2.6 mm at 4 dots per millimetre is 10 pixels.
        const int w = static_cast<int>(std::round(box.width()));
        const int h = static_cast<int>(std::round(box.height()));
        if (w <= 0 || h <= 0) return;
        if (w <= Largest_Cached_Symbol && h <= Largest_Cached_Symbol) {
            // A whole-pixel position keeps the copy from being resampled between pixels.
            painter_.drawImage(
                QPoint(static_cast<int>(std::round(a.x())), static_cast<int>(std::round(a.y()))),
                symbol_image(picture.index, picture.grey, w, h));
            return;
        }
    }
    // Larger symbols and the other kinds of picture are drawn directly, in the unrounded box.
    draw_picture(painter_, picture, box);
}

} // namespace printing
