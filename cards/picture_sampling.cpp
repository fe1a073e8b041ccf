/*
 * Turns a pointer position over a picture into a place with both row counts, and reads the colour
 * there as one pixel or as the mean of a square. Sample_Area first checks that the square fits,
 * then fetches its pixels through read_pixel, which turns the bottom-up row back into the top-down
 * one of QImage. Nothing is kept between calls, so a place must be used with a picture of the
 * height it was located for.
 */
#include "cards/picture_sampling.h"

#include "platform/rounding.h"

#include <cmath>

namespace chartsmith {

int sample_radius(Sample_Size size) {
    switch (size) {
    case Sample_Size::Square_31:
        return 15;
    case Sample_Size::Square_19:
        return 9;
    case Sample_Size::One_Pixel:
        return 0;
    }
    return 0;
}

Pointer_Place Locate_Pointer(double x, double row, int width, int height) {
    Pointer_Place place;
    place.column = x;
    place.row = row;
    // With a height of 100, row 1 gives 99, the top line, and row 100 gives 0, the bottom line.
    place.pixel_row = height - row;
    place.label = QString::number(platform::whole_floor(x)) + u'x' +
                  QString::number(platform::whole_floor(row));
    place.inside = x >= 0 && x <= width - 1 && row >= 1 && row <= height;
    return place;
}

std::optional<Rgb> read_pixel(const QImage& picture, double column, double pixel_row) {
    const std::int64_t x = platform::round_half_even(column);
    const std::int64_t from_bottom = platform::round_half_even(pixel_row);
    // The range is tested after rounding: in a picture 10 wide, column 9.5 goes to 10 and is
    // refused, while -0.5 goes to 0 and is accepted.
    if (x < 0 || x >= picture.width() || from_bottom < 0 || from_bottom >= picture.height())
        return std::nullopt;
    const QRgb pixel =
        picture.pixel(static_cast<int>(x), picture.height() - 1 - static_cast<int>(from_bottom));
    return Rgb{qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

bool sample_fits(Sample_Size size, const Pointer_Place& place, int width, int height) {
    const int r = sample_radius(size);
    // Columns count from 0 and rows from 1, hence the different limits: in a 40 by 40 picture with
    // radius 15, columns 15 to 24 and rows 16 to 25 fit.
    return place.column - r >= 0 && place.column + r <= width - 1 && place.row - r >= 1 &&
           place.row + r <= height;
}

std::optional<Rgb> Sample_Area(const QImage& picture, Sample_Size size,
                               const Pointer_Place& place) {
    if (!sample_fits(size, place, picture.width(), picture.height())) return std::nullopt;
    const int r = sample_radius(size);
    if (r == 0) return read_pixel(picture, place.column, place.pixel_row);
    long long red = 0, green = 0, blue = 0;
    for (int i = -r; i <= r; ++i) {
        for (int j = -r; j <= r; ++j) {
            // The bounds above keep every pixel of the square inside the picture.
            const std::optional<Rgb> pixel =
                read_pixel(picture, place.column + i, place.pixel_row + j);
            if (!pixel) continue;
            red += pixel->r;
            green += pixel->g;
            blue += pixel->b;
        }
    }
    // The centre line adds one to twice the radius: 31 * 31 = 961 pixels for radius 15, 19 * 19 =
    // 361 for radius 9.
    const long long count = static_cast<long long>(2 * r + 1) * (2 * r + 1);
    return Rgb{static_cast<int>(red / count), static_cast<int>(green / count),
               static_cast<int>(blue / count)};
}

int scroll_middle(int size) {
    // A size of 5 gives 2 (from 2.5) and a size of 7 gives 4 (from 3.5).
    return static_cast<int>(platform::round_half_even(size / 2.0));
}

} // namespace chartsmith
