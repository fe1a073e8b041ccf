#pragma once

#include "platform/imaging.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>

namespace platform::imaging {

// The zooming picture view of the picture tools: shows a Picture at a zoom factor, positioned by
// the picture point at its middle (its centre), on a grey ground. Reduced pictures are drawn
// smoothed, enlarged ones as crisp square pixels, so single stitches stay visible. A selection
// can be laid over the picture in a marker colour.
//
// Coordinates are the pictures': column from 0 at the left edge, row from 0 at the BOTTOM edge,
// fractional between pixel edges, so the pixel under a point (x, y) is (floor x, floor y).
//
//     view->Show(picture);             // the view keeps a cheap copy
//     view->set_zoom(1.0);
//     view->set_centre(picture.width() / 2, picture.height() / 2);
//
// While the redraw switch is off the view keeps painting what it showed when it was switched
// off; switching it on shows the current state.
class Picture_View : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr double Min_Zoom = 1.0 / 32;
    static constexpr double Max_Zoom = 64;

    explicit Picture_View(QWidget* parent = nullptr);

    void Show(const Picture& picture);
    const Picture& picture() const { return picture_; }

    // The redraw switch, and a redraw now (when the switch is on).
    void set_redraw(bool on);
    bool redraw_on() const { return redraw_on_; }
    void redraw();

    double zoom() const { return zoom_; }
    // Held to Min_Zoom..Max_Zoom; the centre stays where it was.
    void set_zoom(double zoom);
    // One step doubles or halves the zoom.
    void zoom_in();
    void zoom_out();
    // The whole picture fills the view as far as it can, enlarged or reduced, centred.
    void fit_whole();
    // The whole picture fits into the view, reduced when it must but never enlarged past 1:1,
    // centred. (A picture bigger than the screen comes into sight whole; a small one stays sharp.)
    void fit_reduce_only();

    double centre_column() const { return centre_x_; }
    double centre_row() const { return centre_y_; }
    // The picture point shown at the middle of the view (column, row from the bottom), held to
    // the picture.
    void set_centre(double column, double row_from_bottom);
    void set_centre_column(double column);
    void set_centre_row(double row_from_bottom);

    // The selection overlay: selected pixels are covered in the marker colour, half transparent.
    void set_marker_colour(const QColor& colour);
    QColor marker_colour() const { return marker_; }
    void show_selection(const Selection& selection);
    void clear_selection();
    bool selection_shown() const { return !overlay_.isNull(); }

    // Where a picture point lies in the viewport, and the other way round.
    QPointF to_view(double column, double row_from_bottom) const;
    QPointF to_picture(const QPointF& viewport_point) const;

    // What the view paints now, at the viewport's size (tests).
    QImage rendered() const;

Q_SIGNALS:
    // A press of the left mouse button anywhere on the view while it shows a picture, in picture
    // coordinates (outside the picture when the press was beside it).
    void Pressed(double column, double row_from_bottom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void paint_into(QPainter& painter, const QSize& area, const Picture& picture,
                    const QImage& overlay, double zoom, double cx, double cy) const;
    void rebuild_overlay();
    void update_scroll_bars();
    void hold_centre();

    Picture picture_;
    Selection selection_;
    QImage overlay_;
    QColor marker_ = QColor(0, 0, 255);
    double zoom_ = 1;
    double centre_x_ = 0;
    double centre_y_ = 0;
    bool redraw_on_ = true;
    bool updating_bars_ = false;
    // What the view shows while its redraw is off.
    QImage frozen_;
    // The reduced copy the view paints from while its zoom is below 1, kept until the picture or
    // the zoom changes.
    struct Reduced {
        qint64 key = 0;
        double zoom = 0;
        QImage image;
    };
    mutable Reduced reduced_;
};

} // namespace platform::imaging
