#pragma once

#include <QImage>
#include <QWidget>

namespace designer {

// The lettering tool's preview: a picture shown enlarged, one square a pixel, without smoothing,
// and with a fine grid once the squares are large enough to tell the stitches apart. A position
// names the picture column and row shown at the view's centre; rows are counted from the BOTTOM
// line of the picture, as the tool's vertical bar counts them.
class Lettering_View : public QWidget {
    Q_OBJECT
public:
    static constexpr int Largest_Starting_Scale = 8;

    explicit Lettering_View(QWidget* parent = nullptr);

    // While off, nothing is repainted; switching on repaints.
    void set_redraw(bool on);
    // The picture to show. The first picture sets the starting scale.
    void show_picture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    void set_horizontal(double column);
    void set_vertical(double row_from_bottom);
    double horizontal() const { return column_; }
    double vertical() const { return row_; }

    // One step larger or smaller; back to the scale at which the picture fits the view (at most
    // Largest_Starting_Scale, at least 1).
    void zoom_in();
    void zoom_out();
    void reset_zoom();
    int scale() const { return scale_; }
    void refresh() { update(); }

    // Where picture pixel (column, row counted from the top) lies in the view: its square's
    // top-left corner.
    QPoint place_of(int column, int row_from_top) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int fitting_scale() const;

    QImage picture_;
    bool redraw_ = true;
    bool scaled_ = false;
    int scale_ = 1;
    double column_ = 0;
    double row_ = 0;
};

} // namespace designer
