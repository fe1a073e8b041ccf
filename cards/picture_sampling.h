#pragma once

#include <QImage>
#include <QString>
#include <optional>

// How the colour picker reads a picture under the pointer, without its window. Pictures are
// addressed as the picker counts them: columns from 0 at the left, the pointer row from 1 at the
// top, and pixel rows from 0 at the bottom line.
namespace chartsmith {

// The sizes of the sample, in the order of the picker's buttons.
enum class Sample_Size { Square_31 = 0, Square_19 = 1, One_Pixel = 2 };
// Half the side of the square: 15, 9 and 0.
int sample_radius(Sample_Size size);

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

// Where the pointer is: the picture column x and the row counted from the top (first row 1) as
// the view reports them, over a picture of `width` by `height` pixels.
struct Pointer_Place {
    double column = 0;
    double row = 0;       // from the top, first row 1
    double pixel_row = 0; // from the bottom, first row 0: height - row
    QString label;        // "<column>x<row>", each the greatest whole number not above it
    bool inside = false;  // 0 <= column <= width - 1 and 1 <= row <= height
};
Pointer_Place Locate_Pointer(double x, double row, int width, int height);

// The pixel at `column` and the bottom-up `pixel_row`, each taken to the nearest whole number
// (halves to the even neighbour); nothing outside the picture.
std::optional<Rgb> read_pixel(const QImage& picture, double column, double pixel_row);

// Whether a sample of `size` around the pointer lies wholly inside the picture.
bool sample_fits(Sample_Size size, const Pointer_Place& place, int width, int height);

// The sample around the pointer: the mean of the square (each component's sum divided by the
// count, the fraction dropped), or the pixel itself for the one-pixel size; nothing when the
// sample does not fit.
std::optional<Rgb> Sample_Area(const QImage& picture, Sample_Size size, const Pointer_Place& place);

// Where a scroll bar over a picture side of `size` pixels starts: the middle, a half going to
// the even neighbour.
int scroll_middle(int size);

} // namespace chartsmith
