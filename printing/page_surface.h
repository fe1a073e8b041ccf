#pragma once

#include "printing/page_art.h"

#include <QImage>
#include <QPainter>
#include <QRgb>
#include <QString>
#include <optional>

namespace printing {

// What a surface keeps between the page routines: the current font, text colour, line width and
// text position. Each routine sets what it needs; what it leaves is the next one's start.
struct Surface_State {
    QString FontName = QStringLiteral("Arial");
    double FontSize = 8.25; // points
    bool FontBold = false;
    QRgb ForeColor = qRgb(0, 0, 0);
    int DrawWidth = 1; // device pixels
    double CurrentX = 0;
    double CurrentY = 0;
};

// The preview sheet's pixels stand for screen pixels: fonts are sized at 96 dots per inch on it.
inline constexpr int Sheet_Dots_Per_Metre = 3780;

// One page surface in millimetres: the preview sheet (a picture of the page) or the printer's
// page. Coordinates run from the top-left corner of the printable area; texts are placed by the
// top-left corner of their box; line widths are device pixels. Text is measured with the
// surface's own fonts, so the same size in points covers a different number of millimetres on the
// sheet and on paper.
class Page_Surface {
public:
    enum class Kind { Sheet, Printer };

    // A surface over `painter`, whose device is `width_mm` x `height_mm` of the page at
    // `dots_per_mm`.
    Page_Surface(Kind kind, QPainter& painter, Surface_State& state, double width_mm,
                 double height_mm, double dots_per_mm_x, double dots_per_mm_y);
    // The sheet: a picture standing for the whole `width_mm` x `height_mm` page.
    Page_Surface(QImage& sheet, Surface_State& state, double width_mm, double height_mm);
    ~Page_Surface();
    Page_Surface(const Page_Surface&) = delete;
    Page_Surface& operator=(const Page_Surface&) = delete;

    Kind kind() const { return kind_; }
    bool is_printer() const { return kind_ == Kind::Printer; }
    Surface_State& state() { return state_; }
    QPainter& painter() { return painter_; }

    double ScaleWidth() const { return width_mm_; }
    double ScaleHeight() const { return height_mm_; }
    double dots_per_mm_x() const { return dots_x_; }
    double dots_per_mm_y() const { return dots_y_; }

    // The current font as set through the state, at a size of at least one point.
    QFont font() const;
    // Width and line height of a text in the current font, in millimetres.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("A")) const;
    // Draws the text in ForeColor from (CurrentX, CurrentY), transparent behind; CurrentX moves to
    // its end.
    void Print(const QString& text);
    void Print_At(double x, double y, const QString& text);

    // A line in `colour`, DrawWidth pixels wide.
    void Line(double x1, double y1, double x2, double y2, QRgb colour);
    // A rectangle outline from corner to corner.
    void Box(double x1, double y1, double x2, double y2, QRgb colour);
    // A filled rectangle from corner to corner, both edges included, at least one pixel.
    void Fill_Box(double x1, double y1, double x2, double y2, QRgb colour);
    // A picture stretched into the box.
    void Paint_Picture(const Picture& picture, double x, double y, double width, double height);

    QPointF to_device(double x, double y) const { return {x * dots_x_, y * dots_y_}; }

private:
    bool fills_straight_lines() const;

    Kind kind_;
    std::optional<QPainter> own_painter_;
    QPainter& painter_;
    Surface_State& state_;
    double width_mm_;
    double height_mm_;
    double dots_x_;
    double dots_y_;
};

// The line height in device pixels of `font` on `device`, cached: the page routines ask for the
// same few fonts many times.
double line_height_px(const QFont& font, const QPaintDevice* device);

// On pictures (the preview sheet), a line one pixel wide along a row or a column is laid as the
// filled rectangle of exactly the pixels the stroked line covers: the same picture, laid several
// times faster, which counts for the hundreds of grid lines of a chart page. Printers always get
// stroked lines. Switched off, every line is stroked: the reference the pictures are measured
// and compared against.
void set_fill_straight_lines(bool fill);

} // namespace printing
