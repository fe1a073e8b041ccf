#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace printing {

// The pictures the pages paint, drawn in code so they stay sharp at any size and on paper: the 126
// chart symbols, two footer ornaments, five sets of four corner ornaments, and the two markers
// that point at the design's centre column and row.
inline constexpr int Symbol_Count = 126;
inline constexpr int Corner_Sets = 5;

struct Picture {
    enum class Kind { None, Symbol, Footer_Ornament, Corner, Centre_Column, Centre_Row, Image };
    Kind kind = Kind::None;
    int index = 0; // symbol 1..126; footer ornament 0..1; corner 1..4 (top-left, top-right,
                   // bottom-right, bottom-left)
    int set = 0;   // corner set 0..4
    QImage image;
    // A symbol's ink, a grey level: 0 black, as on white paper; 255 white, for dark thread colours.
    int grey = 0;

    // caracter(n), in black or in the grey level `ink`
    static Picture symbol(int n, int ink = 0) { return {Kind::Symbol, n, 0, {}, ink}; }
    // orla(i)
    static Picture footer_ornament(int i) { return {Kind::Footer_Ornament, i, 0, {}}; }
    // Esquina1 .. Esquina4 (corner), element `set`
    static Picture corner(int corner, int set) { return {Kind::Corner, corner, set, {}}; }
    // h: a circle holding a triangle that points up; v: one that points left
    static Picture centre_column() { return {Kind::Centre_Column, 0, 0, {}}; }
    static Picture centre_row() { return {Kind::Centre_Row, 0, 0, {}}; }
    static Picture from_image(const QImage& image) { return {Kind::Image, 0, 0, image}; }
};

// Paints the picture stretched into `box` (device coordinates of the painter).
void draw_picture(QPainter& painter, const Picture& picture, const QRectF& box);
// The picture as an image of `size` on white (for the dialogs' samples and tiles).
QImage picture_image(const Picture& picture, QSize size, QColor background = Qt::white);

} // namespace printing
