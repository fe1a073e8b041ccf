#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The picture work of the import program and of every tool that reads pictures: loading and
// saving, resizing, the colour adjustments, histograms, selections, painting text and the
// clipboard. Pictures are 24-bit; every operation here is plain pixel code over a QImage and
// needs no window.
namespace platform::imaging {

// The largest picture that is read, pasted or made: sides up to 30000 pixels and at most 100
// million pixels (a 10000 x 10000 design at one pixel a stitch). Anything larger is refused as a
// picture that cannot be read, never half-loaded.
inline constexpr int Max_Side = 30000;
inline constexpr qint64 Max_Pixels = 100'000'000;
bool size_allowed(qint64 width, qint64 height);

// Channels in the order a pixel keeps them.
enum Channel : int { Blue = 0, Green = 1, Red = 2 };

// A 24-bit picture addressed as the pixel arrays of the picture tools are: by channel (0 blue,
// 1 green, 2 red), column (0 at the left) and row (0 at the BOTTOM). It is held as a QImage in
// Format_BGR888 (top row first, as Qt keeps it), so copies are cheap until one of them is
// written, and a view or a painter takes it as it is.
//
//     Picture p(4, 3, qRgb(255, 255, 255));
//     p.set(Red, 0, 0, 10);          // the bottom-left pixel's red
//     std::uint8_t* bottom = p.row(0); // B, G, R, B, G, R, ... of the bottom row
class Picture {
public:
    Picture() = default;
    // width x height pixels of one colour; an empty picture when a side is not positive or the
    // size passes the limits above (or the memory for it cannot be had).
    Picture(int width, int height, QRgb fill = qRgb(0, 0, 0));
    // Any QImage, converted; a pixel that is partly transparent is laid over white, so that a
    // transparent background becomes empty fabric. An image past the limits gives an empty one.
    static Picture from_image(const QImage& image);

    bool empty() const { return image_.isNull(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // Channel c of the pixel at column x, row y (from the bottom); 0 outside the picture.
    std::uint8_t at(int channel, int x, int y) const;
    // Writes one channel; outside the picture nothing happens.
    void set(int channel, int x, int y, std::uint8_t value);
    // The pixel as one value R + 256 G + 65536 B (white is 16777215); 0 outside the picture.
    std::int32_t pixel(int x, int y) const;
    QRgb rgb(int x, int y) const;
    void set_rgb(int x, int y, int red, int green, int blue);
    void fill(QRgb colour);

    // Row y counted from the bottom: 3 * width() bytes, blue, green, red for each pixel from the
    // left. Valid until the picture is next assigned; y must lie inside the picture.
    std::uint8_t* row(int y);
    const std::uint8_t* row(int y) const;

    // The picture as Qt keeps it (top row first, Format_BGR888).
    const QImage& image() const { return image_; }

    // The same size and the same pixels.
    friend bool operator==(const Picture& a, const Picture& b);

private:
    QImage image_;
};

// --- Files -----------------------------------------------------------------------------------

// Reads a picture file of any format Qt can decode, known by its content, not its name (BMP, GIF,
// PNG, JPEG, ICO/CUR, PBM/PGM/PPM, XBM/XPM and those of the installed image plugins, such as
// TIFF and WebP). A photograph is turned upright as its camera recorded. Nothing when the file is
// missing, is no picture Qt can read, is damaged or passes the size limits.
std::optional<Picture> load(const QString& path);
// The same, in the tools' way: true and `picture` replaced, or false and `picture` untouched.
bool load(const QString& path, Picture& picture);

// An uncompressed 24-bit .bmp of the picture (rows bottom first, each padded to 4 bytes).
QByteArray encode_bmp(const Picture& picture);
// Writes encode_bmp through a temporary file and a rename; false when the picture is empty or the
// file cannot be written.
bool save_bmp(const Picture& picture, const QString& path);

// --- Resizing and adjustments ----------------------------------------------------------------

// Exactly width x height pixels, smoothed (reductions average the pixels they merge). An empty
// picture, or a size that is not positive or passes the limits, gives an empty picture.
Picture resize(const Picture& picture, int width, int height);

// Each adjustment changes the picture in place; values outside their ranges are held to them.
// Adds `amount` (-255..255) to every channel.
void brightness(Picture& picture, int amount);
// Spreads the channels away from mid-grey (128) by `factor` (0.0 flat grey .. 1.0 unchanged
// .. 2.0 doubled).
void contrast(Picture& picture, double factor);
// Moves each pixel away from its own grey level by 1 + `amount` (-1.0 grey .. 0 unchanged .. 1.0
// doubled).
void saturation(Picture& picture, double amount);
// The tone reduction: each channel keeps fewer levels the larger `amount` is (0.1 keeps 29
// levels, 1.0 only 2), so that near colours merge before they are turned into threads.
void posterize(Picture& picture, double amount);
int posterize_levels(double amount);
// Adds `amount` (-255..255) to one channel.
void shift_channel(Picture& picture, Channel channel, int amount);
// The automatic enhancement: each channel stretched so that its darkest and lightest half
// percent reach 0 and 255 (a channel spread over fewer than 8 levels is left alone).
void auto_enhance(Picture& picture);
// The single-level filter: every pixel becomes the mean of itself and those of its eight
// neighbours whose channels all lie within `level` (0..255) of its own; 255 is a plain 3 x 3
// blur, small levels smooth only near colours and keep the edges. Pure white pixels (nothing
// left there) neither change nor count as neighbours.
void level_filter(Picture& picture, int level);

// --- Histograms ------------------------------------------------------------------------------

// The grey level of a colour, 0..255 (weights 0.299, 0.587, 0.114 in 8-bit steps).
inline int grey_level(int red, int green, int blue) {
    return (red * 77 + green * 150 + blue * 29 + 128) >> 8;
}

// The six histograms: how many pixels have each level 0..255 of
//   1 red, 2 green, 3 blue, 4 grey level (above), 5 saturation (0 grey .. 255 pure colour),
//   6 lightness of the lightest channel (max of red, green, blue).
enum class Histogram_Kind { Red = 1, Green, Blue, Grey, Saturation, Lightness };
using Histogram = std::array<std::int32_t, 256>;
// The preparation: false, and nothing worth drawing, for an empty picture.
bool histograms_ready(const Picture& picture);
Histogram histogram(const Picture& picture, Histogram_Kind kind);
// All six in one pass, in the order of the kinds.
std::array<Histogram, 6> histograms(const Picture& picture);

// --- Selections ------------------------------------------------------------------------------

// A selection over a picture of the same size: one byte a pixel, selected when not 0, addressed
// as the picture is (column from the left, row from the bottom). An empty Selection (no size)
// is no selection at all.
class Selection {
public:
    Selection() = default;
    Selection(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Whether any pixel is selected.
    bool exists() const;
    std::uint8_t at(int x, int y) const;
    void set(int x, int y, std::uint8_t value);
    // Row-major from the bottom row: byte y * width() + x.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    friend bool operator==(const Selection&, const Selection&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// The magic wand: the pixels joined to (x, y) through their left, right, upper and lower
// neighbours whose every channel lies within `tolerance` (0..255) of that pixel's. A point
// outside the picture selects nothing (an empty Selection).
Selection magic_wand(const Picture& picture, int x, int y, int tolerance);
// Selection operation A: every pixel selected that was not, and the other way round.
void invert(Selection& selection);
// Operation B: the selection grows by one pixel across its edges (to the four side neighbours,
// or to all eight when `diagonals`).
void grow(Selection& selection, bool diagonals);
// Operation C: the selection loses its edge pixels (those with an unselected side neighbour, or
// any unselected neighbour when `diagonals`, the picture's border counting as unselected).
void shrink(Selection& selection, bool diagonals);

// --- Text and clipboard ----------------------------------------------------------------------

// Paints `text` in `font` and `colour`, its top-left corner at column x and row y counted from
// the top, as text is laid out on the screen.
void paint_text(Picture& picture, const QString& text, const QFont& font, const QColor& colour,
                int x, int y_from_top);

// Whether the clipboard holds a picture now.
bool clipboard_has_picture();
// The clipboard's picture; nothing when it holds none or one past the size limits.
std::optional<Picture> paste_from_clipboard();
// Puts the picture on the clipboard.
void copy_to_clipboard(const Picture& picture);

} // namespace platform::imaging
