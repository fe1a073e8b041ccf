#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Colours as the controls keep them: R + 256 G + 65536 B. A value with the high bit set
// (0x800000nn) refers to system colour nn and is resolved through the application palette, so a
// control whose default colour is "the window background" follows the desktop's theme.
inline constexpr std::int32_t System_Window_Background = static_cast<std::int32_t>(0x80000005u);
inline constexpr std::int32_t System_Window_Text = static_cast<std::int32_t>(0x80000008u);
QRgb resolve_colour(std::int32_t packed);

// A picture surface with a retained picture: drawing routines paint into picture() and the widget
// repaints from it, so the last drawing survives any repaint of the window. Overlay shapes (line
// segments, oval outlines, pictures stretched to a box) float above the picture: showing, moving
// and hiding them repaints only the area they leave and enter, and never touches the picture.
// Mouse presses, moves and releases are reported in the surface's pixels with the button and
// shift masks of the controls (button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt).
class Hoja : public QWidget {
    Q_OBJECT
public:
    struct Overlay {
        enum class Shape { Line, Oval, Picture };
        Shape shape = Shape::Line;
        QPointF from, to; // a line's end points
        QRectF box;       // an oval's or a picture's box
        QColor colour = Qt::black;
        int width = 1;
        QImage picture; // stretched over the box without smoothing
        bool visible = false;
    };

    // The run-time error of a picture file that exists but cannot be decoded.
    static constexpr int Error_Invalid_Picture = 481;
    // Loads a picture file: 52 for a blank name, 53 for a missing file, 481 for one that is not
    // a picture Qt can read; the error is thrown as Call_Error.
    static QImage load_picture(const QString& path);

    explicit Hoja(QWidget* parent = nullptr);

    // The retained picture, always the surface's size; a resize keeps what it holds at the top
    // left and fills the new area with the background colour.
    QImage& picture();
    const QImage& picture() const;
    QColor background() const { return background_; }
    // The colour clear() fills with; the picture is not touched until then.
    void set_background(QColor colour) { background_ = colour; }
    void clear();
    // Shows what was painted into the picture since, everywhere or in one area.
    void show_picture() { update(); }
    void show_picture(const QRect& area) { update(area); }
    // Saves the retained picture as a .bmp file through a temporary file; 0 or the error number.
    int save_bmp(const QString& path) const;

    int add_overlay(Overlay::Shape shape);
    const Overlay& overlay(int id) const { return overlays_.at(static_cast<std::size_t>(id)); }
    // Changes one overlay and repaints the union of where it was and where it is now.
    void change_overlay(int id, const std::function<void(Overlay&)>& change);
    // The area the last overlay change asked to repaint (empty when nothing visible changed).
    QRect last_overlay_repaint() const { return last_overlay_repaint_; }

    // What the surface shows: the picture with the visible overlays above it.
    QImage rendered() const;

Q_SIGNALS:
    void Mouse_Down(int button, int shift, float x, float y);
    void Mouse_Move(int button, int shift, float x, float y);
    void Mouse_Up(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fit_picture() const;
    void paint_overlays(QPainter& painter) const;
    static QRect bounds(const Overlay& overlay);

    mutable QImage picture_;
    QColor background_;
    std::vector<Overlay> overlays_;
    QRect last_overlay_repaint_;
};

} // namespace platform
