#pragma once

#include <QImage>

namespace printing {

// The chart-page settings' preview: the design's thumbnail scaled to 332 x 332 pixels, the design's
// area outlined with dots, and over it the chart's pages as numbered red boxes, row by row, the
// numbers following the key pages.
inline constexpr int Split_Size = 332;

struct Split_Preview {
    QImage picture;
    double Thumb_Width = 0;
    double Thumb_Height = 0;
    double Box_Width = 0;
    int Box_Height = 0;
    int rows = 1;
    // The number of the last chart page: key pages + columns x rows.
    int last_page = 0;
    // A print of at most 100 pages can be accepted.
    bool acceptable() const { return last_page <= 100; }
};

// `paper_width` and `paper_height` are the printer's page in twips less 2 and less 13, the shape
// of one box; `rows` the row pages of the split on the current paper.
Split_Preview draw_split(const QImage& thumbnail, int width, int height, int columns, int rows,
                         double paper_width, double paper_height, int key_pages);

} // namespace printing
