/*
 * Draws the preview of a chart's page split and returns it with the measures it was built from.
 * The design's shape is fitted into the square first, since the box width comes from the fitted
 * width and the box height from the box width and the paper's shape. The boxes are then numbered
 * on from the key pages.
 */
#include "printing/chart_split.h"

#include "platform/rounding.h"

#include <QPainter>

namespace printing {

Split_Preview draw_split(const QImage& thumbnail, int width, int height, int columns, int rows,
                         double paper_width, double paper_height, int key_pages) {
    Split_Preview s;
    s.picture = QImage(Split_Size, Split_Size, QImage::Format_RGB32);
    s.picture.fill(Qt::white);
    QPainter p(&s.picture);
    if (!thumbnail.isNull()) p.drawImage(QRect(0, 0, Split_Size, Split_Size), thumbnail);
    const QColor drawing(0, 0, 192);

    const double size = Split_Size;
    QPointF corner(0, 0);
    if (width <= 0 || height <= 0 || width == height) {
        s.Thumb_Width = s.Thumb_Height = size;
    } else if (height < width) {
        // The longer side fills the square and the other keeps the ratio: 200 x 100 gives 332 x
        // 166, with the corner 83 down.
        s.Thumb_Width = size;
        s.Thumb_Height = size / (static_cast<double>(width) / height);
        corner = QPointF(0, (s.Thumb_Width - s.Thumb_Height) / 2);
    } else {
        s.Thumb_Height = size;
        s.Thumb_Width = size / (static_cast<double>(height) / width);
        corner = QPointF((s.Thumb_Height - s.Thumb_Width) / 2, 0);
    }
    p.setPen(QPen(drawing, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(corner, QSizeF(s.Thumb_Width, s.Thumb_Height)));

    // The box width is divided by this, so it is at least 1.
    columns = std::max(columns, 1);
    s.rows = std::max(rows, 1);
    s.Box_Width = s.Thumb_Width / columns;
    const double shape = paper_height != 0 ? paper_width / paper_height : 1;
    s.Box_Height =
        static_cast<int>(platform::round_half_even(shape != 0 ? s.Box_Width / shape : 0));
    const double x0 = (size - columns * s.Box_Width) / 2;
    // The block of boxes is centred on its own height; when that exceeds the square, y0 is
    // negative and the outer rows are cut off.
    const double y0 = (size - static_cast<double>(s.Box_Height) * s.rows) / 2;

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    p.setFont(font);
    // Counted up before each box: 2 key pages, 3 columns and 2 rows give boxes 3 to 8.
    int page = key_pages;
    for (int r = 1; r <= s.rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            ++page;
            const QRectF box(x0 + (c - 1) * s.Box_Width, y0 + (r - 1) * s.Box_Height, s.Box_Width,
                             s.Box_Height);
            p.setPen(QPen(QColor(255, 0, 0), 3));
            p.drawRect(box);
            p.setPen(drawing);
            p.drawText(box, Qt::AlignCenter, QString::number(page));
        }
    }
    s.last_page = page;
    return s;
}

} // namespace printing
