#pragma once

#include <QImage>
#include <QWidget>

namespace chartsmith {

// The colour picker's view of its picture: the picture at its own size (one picture pixel to a
// screen pixel), the picture point named by the position at the middle of the view. It reports
// a press of any mouse button, and every pointer move over it while it holds a picture, in
// picture coordinates: the column from 0 at the left and the row from 1 at the top, each the
// whole pixel under the pointer.
class Picture_View : public QWidget {
    Q_OBJECT
public:
    explicit Picture_View(QWidget* parent = nullptr);

    void set_picture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    bool has_picture() const { return !picture_.isNull(); }

    // While drawing is off the view keeps what it showed; switching it on draws again.
    void set_drawing(bool on);
    bool drawing() const { return drawing_; }

    // The picture point shown at the middle of the view: a column, and a row counted from the
    // bottom line of the picture.
    void set_position(double column, double row_from_bottom);
    double position_column() const { return column_; }
    double position_row_from_bottom() const { return row_from_bottom_; }

    // Where the picture's top-left pixel lies in the view.
    QPoint origin() const;
    // The view point at the middle of a picture pixel (column from 0, row from 1 at the top).
    QPoint view_point(int column, int row) const;

Q_SIGNALS:
    void pressed();
    void pointer_moved(double column, double row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool drawing_ = true;
    double column_ = 0;
    double row_from_bottom_ = 0;
};

} // namespace chartsmith
