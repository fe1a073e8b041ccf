#pragma once

#include "importing/level_tools.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace zaduduzi {

// The swatch of the picked-colour box: a rounded rectangle with a grey border, filled with the
// colour shown or cross-hatched in black while no colour is shown.
class Colour_Swatch : public QWidget {
    Q_OBJECT
public:
    explicit Colour_Swatch(QWidget* parent = nullptr);

    void show_colour(const QColor& colour);
    void show_none();
    bool hatched() const { return hatched_; }
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = Qt::black;
    bool hatched_ = true;
};

// The levels page's grey-level histogram: a light grey box that keeps its drawing, 256 units
// across (one a grey level), with the dark marker (2 pixels, black) and the light marker
// (2 pixels, white) standing at positions on that scale.
class Level_Histogram : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb Background = 0xFFE0E0E0;

    explicit Level_Histogram(QWidget* parent = nullptr);

    // Redraws the curve: at each level 1..254 a stroke from the count of the level before to its
    // own, counts scaled so that `scale` reaches the top edge (higher counts run off it).
    void draw(const Level_Counts& counts, int scale);
    // Moves the markers (in levels, 0..256).
    void place_markers(double dark, double light);

    double dark_marker() const { return dark_; }
    double light_marker() const { return light_; }
    int scale() const { return scale_; }
    // What the box shows now, markers included (tests).
    QImage rendered() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paint_markers(QPainter& painter) const;

    QImage drawing_;
    Level_Counts counts_{};
    int scale_ = 0;
    double dark_ = 0;
    double light_ = 256;
};

} // namespace zaduduzi
