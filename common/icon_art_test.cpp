#include "common/icon_art.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace common::art;

namespace {

QColor at(const QPixmap& pixmap, int x, int y) {
    return pixmap.toImage().pixelColor(x, y);
}

} // namespace

TEST(IconArt, ACanvasStartsTransparentAndScalesItsDesignToThePicture) {
    Canvas canvas(QSize(64, 64), Button_Design);
    canvas.painter().fillRect(QRectF(0, 0, 16, 16), Qt::red);
    const QPixmap doubled = canvas.take();
    EXPECT_EQ(at(doubled, 30, 30), QColor(Qt::red));
    EXPECT_EQ(at(doubled, 34, 34).alpha(), 0);

    Canvas pixels(QSize(64, 64));
    pixels.painter().fillRect(QRectF(0, 0, 16, 16), Qt::red);
    const QPixmap plain = pixels.take();
    EXPECT_EQ(at(plain, 15, 15), QColor(Qt::red));
    EXPECT_EQ(at(plain, 17, 17).alpha(), 0);
}

TEST(IconArt, TheDisabledPictureIsAGreyHalfTransparentCopy) {
    QPixmap normal(4, 4);
    normal.fill(QColor(200, 30, 30));
    const QIcon icon = with_greyed_disabled(normal);
    const QImage grey = icon.pixmap(QSize(4, 4), QIcon::Disabled).toImage();
    const QColor c = grey.pixelColor(1, 1);
    EXPECT_EQ(c.red(), c.green());
    EXPECT_EQ(c.green(), c.blue());
    EXPECT_EQ(c.alpha(), 127);
    EXPECT_EQ(icon.pixmap(QSize(4, 4)).toImage().pixelColor(1, 1), QColor(200, 30, 30));
}

TEST(IconArt, EachStitchKindFillsItsOwnPartOfTheCell) {
    const Stitch_Kind_Colours colours{Qt::gray, Qt::white, Qt::blue, Qt::red};
    // On a 32-pixel picture the cell runs from 6 to 26. One probe inside each quarter the two
    // diagonals cut it into (top, right, bottom, left), clear of the diagonals and of the full
    // cross's margin; and one probe on the line each back stitch draws.
    const QPoint quarters[4] = {{16, 9}, {22, 16}, {16, 22}, {9, 16}};
    const struct {
        int kind;
        const char* filled; // per quarter: 's' the stitch colour, '.' bare cloth
        QPoint on_line;     // for the back stitches
    } cases[] = {
        {0, "....", {}},       {1, "ssss", {}},       {2, "ss..", {}},      {3, "s..s", {}},
        {4, ".ss.", {}},       {5, "..ss", {}},       {6, "....", {6, 16}}, {7, "....", {16, 6}},
        {8, "....", {11, 11}}, {9, "....", {20, 11}}, {10, "....", {}},
    };
    for (const auto& c : cases) {
        const QPixmap picture = stitch_kind_picture(c.kind, QSize(32, 32), colours);
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(at(picture, quarters[q].x(), quarters[q].y()),
                      c.filled[q] == 's' ? QColor(Qt::blue) : QColor(Qt::white))
                << "kind " << c.kind << ", quarter " << q;
        if (!c.on_line.isNull()) {
            EXPECT_EQ(at(picture, c.on_line.x(), c.on_line.y()), QColor(Qt::red))
                << "kind " << c.kind;
        }
    }
    // A falling diagonal is not a rising one.
    EXPECT_EQ(at(stitch_kind_picture(8, QSize(32, 32), colours), 20, 11), QColor(Qt::white));
    EXPECT_EQ(at(stitch_kind_picture(9, QSize(32, 32), colours), 11, 11), QColor(Qt::white));
}

TEST(IconArt, ABlockArrowPointsFromItsShaftToItsTip) {
    // Down from 4 to a tip at 28, and up from 28 to a tip at 4, around x = 16.
    for (const bool down : {true, false}) {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::white);
        {
            QPainter p(&pixmap);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawPath(down ? block_arrow(16, 4, 18, 28, 3, 9) : block_arrow(16, 28, 14, 4, 3, 9));
        }
        const int shaft_y = down ? 8 : 23;
        const int head_y = down ? 19 : 12;
        EXPECT_EQ(at(pixmap, 15, shaft_y), QColor(Qt::black)) << down;
        EXPECT_EQ(at(pixmap, 22, shaft_y), QColor(Qt::white)) << down;       // beside the shaft
        EXPECT_EQ(at(pixmap, 22, head_y), QColor(Qt::black)) << down;        // the head is wider
        EXPECT_EQ(at(pixmap, 15, down ? 30 : 1), QColor(Qt::white)) << down; // beyond the tip
    }
}
