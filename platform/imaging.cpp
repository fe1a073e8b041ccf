/*
 * Holds pictures as three bytes a pixel, blue first, with rows counted from the bottom, and loads,
 * edits, measures, selects in and saves them. Images from files and the clipboard pass through
 * Picture::from_image(), which flattens transparency; size_allowed() bounds what gets in.
 * Adjustments change a picture in place through row() pointers, mostly by building a 256-entry
 * table and running it over the channels. Selections are separate byte masks that magic_wand()
 * creates and grow(), shrink() and invert() reshape. Pictures leave as BMP bytes through
 * files::save_atomic() or as an image on the clipboard.
 */
#include "platform/imaging.h"

#include "platform/files.h"
#include "platform/picture_files.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::imaging {

namespace {

// Decoding may take 4 bytes a pixel while it converts; 100 million pixels need 400 MB.
constexpr int Decoder_Allocation_Limit_MB = 512;

// Rounds to the nearest level, halves upwards: 127.5 becomes 128. The limits are tested first
// because lround() has no defined result for a value too large for a long.
std::uint8_t clamp_byte(double value) {
    if (!(value > 0)) return 0; // NaN too
    if (value >= 255) return 255;
    return static_cast<std::uint8_t>(std::lround(value));
}

// The whole-number overload cuts at the ends: 270 becomes 255 and -5 becomes 0.
std::uint8_t clamp_byte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

using Table = std::array<std::uint8_t, 256>;

// Runs one table over the chosen channels of every pixel.
void apply_table(Picture& picture, const Table& table, bool blue, bool green, bool red) {
    const int w = picture.width();
    for (int y = 0, h = picture.height(); y < h; ++y) {
        std::uint8_t* p = picture.row(y);
        for (int x = 0; x < w; ++x, p += 3) {
            if (blue) p[Blue] = table[p[Blue]];
            if (green) p[Green] = table[p[Green]];
            if (red) p[Red] = table[p[Red]];
        }
    }
}

void apply_table(Picture& picture, const Table& table) {
    apply_table(picture, table, true, true, true);
}

// Only pure white counts; a pixel of 254, 255, 255 is ordinary colour to level_filter().
bool is_white(const std::uint8_t* p) {
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
}

// Writes the low byte first, as BMP requires, whatever the machine's own byte order: 24 becomes
// 24, 0. The caller makes sure that the bytes lie inside the array.
void put16(QByteArray& out, qsizetype at, std::uint16_t v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>(v >> 8);
}

void put32(QByteArray& out, qsizetype at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

} // namespace

// The sides are checked before the product, and the arguments are 64 bits wide, so the
// multiplication cannot overflow.
bool size_allowed(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= Max_Side && height <= Max_Side &&
           width * height <= Max_Pixels;
}

// --- Picture ---------------------------------------------------------------------------------

Picture::Picture(int width, int height, QRgb fill) {
    // A refused size, like a failed allocation below, leaves an empty picture; callers find out
    // through empty().
    if (!size_allowed(width, height)) return;
    image_ = QImage(width, height, QImage::Format_BGR888);
    if (image_.isNull()) return;
    // QImage does not initialise its pixels. The this-> is needed because the parameter hides the
    // method.
    this->fill(fill);
}

// Transparent images are painted over white, since a plain conversion would drop the alpha and
// bring out the colours hidden under it. Black at alpha 128 ends near 127. A null or oversized
// image gives an empty picture.
Picture Picture::from_image(const QImage& image) {
    Picture picture;
    if (image.isNull() || !size_allowed(image.width(), image.height())) return picture;
    if (image.hasAlphaChannel()) {
        QImage over_white(image.size(), QImage::Format_BGR888);
        if (over_white.isNull()) return picture;
        over_white.fill(Qt::white);
        QPainter painter(&over_white);
        painter.drawImage(0, 0, image);
        // Ended before the assignment, because QImage makes a deep copy of an image that is still
        // being painted on.
        painter.end();
        picture.image_ = over_white;
    } else {
        picture.image_ = image.convertToFormat(QImage::Format_BGR888);
    }
    return picture;
}

// A place or channel outside the picture reads as 0, which a caller cannot tell from a real 0.
std::uint8_t Picture::at(int channel, int x, int y) const {
    if (channel < 0 || channel > 2 || x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    return row(y)[3 * x + channel];
}

void Picture::set(int channel, int x, int y, std::uint8_t value) {
    if (channel < 0 || channel > 2 || x < 0 || y < 0 || x >= width() || y >= height()) return;
    row(y)[3 * x + channel] = value;
}

// Red is the lowest byte here, the reverse of QRgb: red 10, green 20, blue 30 give 10 + 5120 +
// 1966080 = 1971210. Outside the picture the result is 0, the same as black.
std::int32_t Picture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    const std::uint8_t* p = row(y) + 3 * x;
    return p[Red] + 256 * p[Green] + 65536 * p[Blue];
}

QRgb Picture::rgb(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return qRgb(0, 0, 0);
    const std::uint8_t* p = row(y) + 3 * x;
    return qRgb(p[Red], p[Green], p[Blue]);
}

// Values may lie outside 0 to 255 and are cut to the nearest end; a place outside the picture is
// ignored.
void Picture::set_rgb(int x, int y, int red, int green, int blue) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    std::uint8_t* p = row(y) + 3 * x;
    p[Red] = clamp_byte(red);
    p[Green] = clamp_byte(green);
    p[Blue] = clamp_byte(blue);
}

void Picture::fill(QRgb colour) {
    if (empty()) return;
    const std::uint8_t b = static_cast<std::uint8_t>(qBlue(colour));
    const std::uint8_t g = static_cast<std::uint8_t>(qGreen(colour));
    const std::uint8_t r = static_cast<std::uint8_t>(qRed(colour));
    const int w = width();
    for (int y = 0, h = height(); y < h; ++y) {
        std::uint8_t* p = row(y);
        // With three equal bytes the channel order does not matter, so the row can be set in one
        // call. Only the pixel bytes are written, not the padding after them.
        if (b == g && g == r) {
            std::memset(p, b, static_cast<std::size_t>(w) * 3);
            continue;
        }
        for (int x = 0; x < w; ++x, p += 3) {
            p[Blue] = b;
            p[Green] = g;
            p[Red] = r;
        }
    }
}

std::uint8_t* Picture::row(int y) {
    return image_.scanLine(image_.height() - 1 - y);
}

// constScanLine() does not detach, so reading a shared picture copies nothing.
const std::uint8_t* Picture::row(int y) const {
    return image_.constScanLine(image_.height() - 1 - y);
}

// Compares width * 3 bytes a row and leaves out the padding QImage adds to reach a 4-byte
// boundary, which may differ between equal pictures. Two empty pictures of the same size are
// equal.
bool operator==(const Picture& a, const Picture& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    if (a.empty()) return true;
    const auto bytes = static_cast<std::size_t>(a.width()) * 3;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), bytes) != 0) return false;
    return true;
}

// --- Files -----------------------------------------------------------------------------------

std::optional<Picture> load(const QString& path) {
    if (path.trimmed().isEmpty() || !files::exists(path)) return std::nullopt;
    // The limit is a static setting of QImageReader, so it holds for the whole process and not
    // only for this reader.
    QImageReader::setAllocationLimit(Decoder_Allocation_Limit_MB);
    QImageReader reader(path);
    // The bytes decide the format, so a PNG named ".bmp" still loads.
    reader.setDecideFormatFromContent(true);
    // Applies the orientation stored in the file's metadata, such as a camera's rotation.
    reader.setAutoTransform(true);
    // Where the format announces its size, an oversized picture is refused before its pixels are
    // decoded. Where it does not, from_image() checks the decoded size.
    const QSize announced = reader.size();
    if (announced.isValid() && !size_allowed(announced.width(), announced.height()))
        return std::nullopt;
    if (ends_before_its_pixels(path, reader.format())) return std::nullopt;
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    Picture picture = Picture::from_image(image);
    if (picture.empty()) return std::nullopt;
    return picture;
}

// The caller's picture is replaced only on success; after a failure it is as it was.
bool load(const QString& path, Picture& picture) {
    std::optional<Picture> loaded = load(path);
    if (!loaded) return false;
    picture = std::move(*loaded);
    return true;
}

// Builds an uncompressed 24-bit BMP: 14 bytes of file header, 40 of info header, then the rows.
// Header fields not written here, the compression among them, keep the zero the array was filled
// with.
QByteArray encode_bmp(const Picture& picture) {
    if (picture.empty()) return {};
    const qsizetype w = picture.width();
    const qsizetype h = picture.height();
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes (15 + 3)
    // / 4 * 4 = 16.
    const qsizetype stride = (w * 3 + 3) / 4 * 4;
    const qsizetype header = 14 + 40;
    const qsizetype total = header + stride * h;
    QByteArray out(total, '\0');
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<std::uint32_t>(total));
    put32(out, 10, static_cast<std::uint32_t>(header));
    put32(out, 14, 40);
    put32(out, 18, static_cast<std::uint32_t>(w));
    put32(out, 22, static_cast<std::uint32_t>(h)); // positive: rows bottom first
    put16(out, 26, 1);
    put16(out, 28, 24);
    put32(out, 34, static_cast<std::uint32_t>(stride * h));
    put32(out, 38, 2835); // 72 dpi
    put32(out, 42, 2835);
    char* data = out.data() + header;
    // Picture already has BMP's row order and byte order, so rows are copied as they are; the
    // padding stays zero.
    for (qsizetype y = 0; y < h; ++y)
        std::memcpy(data + y * stride, picture.row(static_cast<int>(y)),
                    static_cast<std::size_t>(w) * 3);
    return out;
}

bool save_bmp(const Picture& picture, const QString& path) {
    if (picture.empty()) return false;
    return files::save_atomic(path, encode_bmp(picture)) == 0;
}

// --- Resizing and adjustments ----------------------------------------------------------------

Picture resize(const Picture& picture, int width, int height) {
    if (picture.empty() || !size_allowed(width, height)) return {};
    // The same size returns the pixels untouched instead of resampling them.
    if (width == picture.width() && height == picture.height()) return picture;
    // Qt scales 32-bit pictures with its area-averaging smooth scaler.
    const QImage source = picture.image().convertToFormat(QImage::Format_RGB32);
    const QImage scaled =
        source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull() || scaled.width() != width || scaled.height() != height) return {};
    return Picture::from_image(scaled);
}

void brightness(Picture& picture, int amount) {
    // Keeps c + amount far from overflow and loses nothing: 255 already turns each level white and
    // -255 turns each one black.
    amount = std::clamp(amount, -255, 255);
    Table table;
    for (int c = 0; c < 256; ++c) table[c] = clamp_byte(c + amount);
    apply_table(picture, table);
}

// Stretches levels around 128, which stays put. With factor 1.5, 100 becomes -28 * 1.5 + 128 = 86
// and 200 becomes 236. Factor 0 turns every level into 128, and 1 changes nothing.
void contrast(Picture& picture, double factor) {
    factor = std::clamp(factor, 0.0, 2.0);
    Table table;
    for (int c = 0; c < 256; ++c) table[c] = clamp_byte((c - 128) * factor + 128);
    apply_table(picture, table);
}

// Moves each channel away from the pixel's grey or towards it. With amount 0.5 the gain is 1.5, so
// a channel of 140 over a grey of 100 becomes 160; amount -1 leaves pure grey. The result depends
// on all three channels, so a single table cannot do it.
void saturation(Picture& picture, double amount) {
    const double gain = 1 + std::clamp(amount, -1.0, 1.0);
    const int w = picture.width();
    for (int y = 0, h = picture.height(); y < h; ++y) {
        std::uint8_t* p = picture.row(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const int grey = grey_level(p[Red], p[Green], p[Blue]);
            for (int c = 0; c < 3; ++c) p[c] = clamp_byte(grey + (p[c] - grey) * gain);
        }
    }
}

// A larger amount leaves fewer levels: 0.1 gives 29, 0.5 gives 17 and 1 gives 2. There are at
// least 2, which keeps posterize() from dividing by zero.
int posterize_levels(double amount) {
    amount = std::clamp(amount, 0.1, 1.0);
    return static_cast<int>(std::lround(2 + 30 * (1 - amount)));
}

void posterize(Picture& picture, double amount) {
    const int steps = posterize_levels(amount) - 1;
    Table table;
    for (int c = 0; c < 256; ++c) {
        const long step = std::lround(c * steps / 255.0);
        table[c] = clamp_byte(static_cast<double>(step) * 255.0 / steps);
    }
    apply_table(picture, table);
}

// Same table as brightness(), but run over the one chosen channel.
void shift_channel(Picture& picture, Channel channel, int amount) {
    amount = std::clamp(amount, -255, 255);
    Table table;
    for (int c = 0; c < 256; ++c) table[c] = clamp_byte(c + amount);
    apply_table(picture, table, channel == Blue, channel == Green, channel == Red);
}

// Stretches each channel by itself, so the balance between the colours can shift too. The
// histograms are taken before the first pixel changes.
void auto_enhance(Picture& picture) {
    if (picture.empty()) return;
    const auto all = histograms(picture);
    const qint64 pixels = static_cast<qint64>(picture.width()) * picture.height();
    const qint64 clip = pixels / 200; // half a percent at each end
    // Pixel bytes run blue, green, red while the histograms begin with red, so this array
    // translates from one order to the other.
    const Histogram_Kind kinds[3] = {Histogram_Kind::Blue, Histogram_Kind::Green,
                                     Histogram_Kind::Red};
    std::array<Table, 3> tables;
    for (int channel = 0; channel < 3; ++channel) {
        const Histogram& counts = all[static_cast<int>(kinds[channel]) - 1];
        int low = 0;
        // Walks up until more than `clip` pixels have been seen; the loop below does the same from
        // the top. In a picture of 100 by 100, clip is 50. Under 200 pixels it is 0, and the walk
        // stops at the first level in use.
        for (qint64 seen = counts[0]; low < 255 && seen <= clip;) seen += counts[++low];
        int high = 255;
        for (qint64 seen = counts[255]; high > 0 && seen <= clip;) seen += counts[--high];
        Table& table = tables[channel];
        // With low 40 and high 200, level 120 becomes 80 * 255 / 160 = 127.5, stored as 128, and
        // levels beyond either end are cut to 0 or 255. A span under 8 keeps the channel as it is,
        // which also avoids dividing by zero for a flat one.
        for (int c = 0; c < 256; ++c)
            table[c] = high - low < 8
                           ? static_cast<std::uint8_t>(c)
                           : clamp_byte((c - low) * 255.0 / static_cast<double>(high - low));
    }
    const int w = picture.width();
    for (int y = 0, h = picture.height(); y < h; ++y) {
        std::uint8_t* p = picture.row(y);
        for (int x = 0; x < w; ++x, p += 3)
            for (int c = 0; c < 3; ++c) p[c] = tables[c][p[c]];
    }
}

// Replaces each pixel that is not white by the mean of itself and those of its eight neighbours
// that are not white and differ by at most `level` in each channel. Edges with larger differences
// stay sharp, and white areas neither change nor bleed into their surroundings. The mean is
// rounded: a sum of 302 over 3 pixels gives (302 + 1) / 3 = 101. Level 0 changes nothing, since
// only identical pixels are averaged.
void level_filter(Picture& picture, int level) {
    if (picture.empty()) return;
    level = std::clamp(level, 0, 255);
    const Picture source = picture; // read from the unfiltered pixels
    const int w = picture.width();
    const int h = picture.height();
    for (int y = 0; y < h; ++y) {
        // A row beyond the top or bottom edge is null and skipped below, so border pixels average
        // fewer neighbours.
        const std::uint8_t* rows[3] = {y > 0 ? source.row(y - 1) : nullptr, source.row(y),
                                       y + 1 < h ? source.row(y + 1) : nullptr};
        std::uint8_t* out = picture.row(y);
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* centre = rows[1] + 3 * x;
            if (is_white(centre)) continue;
            int sum[3] = {0, 0, 0};
            int count = 0;
            for (const std::uint8_t* r : rows) {
                if (!r) continue;
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    if (nx < 0 || nx >= w) continue;
                    const std::uint8_t* n = r + 3 * nx;
                    if (is_white(n)) continue;
                    if (std::abs(n[0] - centre[0]) > level || std::abs(n[1] - centre[1]) > level ||
                        std::abs(n[2] - centre[2]) > level)
                        continue;
                    for (int c = 0; c < 3; ++c) sum[c] += n[c];
                    ++count;
                }
            }
            // The centre always counts, so count is at least 1.
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
}

// --- Histograms ------------------------------------------------------------------------------

bool histograms_ready(const Picture& picture) {
    return !picture.empty();
}

// Fills the six histograms in one pass, in the order red, green, blue, grey, saturation,
// lightness; auto_enhance() relies on it. An empty picture gives zeros throughout.
std::array<Histogram, 6> histograms(const Picture& picture) {
    std::array<Histogram, 6> all{};
    const int w = picture.width();
    for (int y = 0, h = picture.height(); y < h; ++y) {
        const std::uint8_t* p = picture.row(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const int r = p[Red], g = p[Green], b = p[Blue];
            const int hi = std::max({r, g, b});
            const int lo = std::min({r, g, b});
            ++all[0][r];
            ++all[1][g];
            ++all[2][b];
            ++all[3][grey_level(r, g, b)];
            // Saturation is the spread of the channels relative to the brightest, scaled to 255
            // and rounded: 200, 100, 50 give (150 * 255 + 100) / 200 = 191. Black has no brightest
            // channel to divide by and counts as 0.
            ++all[4][hi == 0 ? 0 : ((hi - lo) * 255 + hi / 2) / hi];
            ++all[5][hi];
        }
    }
    return all;
}

// Counts a single kind with the same formulas as histograms(); a change to one must be made in the
// other, or their results part.
Histogram histogram(const Picture& picture, Histogram_Kind kind) {
    Histogram counts{};
    const int w = picture.width();
    for (int y = 0, h = picture.height(); y < h; ++y) {
        const std::uint8_t* p = picture.row(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const int r = p[Red], g = p[Green], b = p[Blue];
            switch (kind) {
            case Histogram_Kind::Red:
                ++counts[r];
                break;
            case Histogram_Kind::Green:
                ++counts[g];
                break;
            case Histogram_Kind::Blue:
                ++counts[b];
                break;
            case Histogram_Kind::Grey:
                ++counts[grey_level(r, g, b)];
                break;
            case Histogram_Kind::Saturation: {
                const int hi = std::max({r, g, b});
                const int lo = std::min({r, g, b});
                ++counts[hi == 0 ? 0 : ((hi - lo) * 255 + hi / 2) / hi];
                break;
            }
            case Histogram_Kind::Lightness:
                ++counts[std::max({r, g, b})];
                break;
            }
        }
    }
    return counts;
}

// --- Selections ------------------------------------------------------------------------------

Selection::Selection(int width, int height) {
    if (!size_allowed(width, height)) return;
    width_ = width;
    height_ = height;
    // One byte a pixel, rows one after another, with nothing selected at first.
    bytes_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

// True when at least one pixel is selected, not merely when the mask has a size.
bool Selection::exists() const {
    return std::any_of(bytes_.begin(), bytes_.end(), [](std::uint8_t b) { return b != 0; });
}

// Places outside the mask read as unselected, so callers may ask beyond the edge.
std::uint8_t Selection::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return bytes_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                  static_cast<std::size_t>(x)];
}

void Selection::set(int x, int y, std::uint8_t value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    bytes_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x)] = value;
}

// Selects the pixels connected to (x, y) through their sides, not their corners, whose channels
// each lie within `tolerance` of the starting pixel. The comparison is with the start and not with
// the neighbour, so a slow gradient cannot carry the selection far: from 100 with tolerance 10 it
// stops outside 90 to 110. A start outside the picture returns an empty selection.
Selection magic_wand(const Picture& picture, int x, int y, int tolerance) {
    if (picture.empty() || x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
        return {};
    tolerance = std::clamp(tolerance, 0, 255);
    const int w = picture.width();
    const int h = picture.height();
    Selection selection(w, h);
    const std::uint8_t* seed = picture.row(y) + 3 * x;
    const int sb = seed[0], sg = seed[1], sr = seed[2];
    auto similar = [&](int px, int py) {
        const std::uint8_t* p = picture.row(py) + 3 * px;
        return std::abs(p[0] - sb) <= tolerance && std::abs(p[1] - sg) <= tolerance &&
               std::abs(p[2] - sr) <= tolerance;
    };
    // Span filling: each stacked point grows into the whole run of its row, then seeds the rows
    // above and below.
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        const auto [sx, sy] = stack.back();
        stack.pop_back();
        // A point can be reached from another run after it was stacked, so it is tested again
        // here.
        if (selection.at(sx, sy) || !similar(sx, sy)) continue;
        int left = sx;
        while (left > 0 && !selection.at(left - 1, sy) && similar(left - 1, sy)) --left;
        int right = sx;
        while (right + 1 < w && !selection.at(right + 1, sy) && similar(right + 1, sy)) ++right;
        for (int px = left; px <= right; ++px) selection.set(px, sy, 1);
        for (const int ny : {sy - 1, sy + 1}) {
            // similar() does not check its coordinates, so rows outside the picture must be left
            // out first.
            if (ny < 0 || ny >= h) continue;
            bool in_run = false;
            for (int px = left; px <= right; ++px) {
                const bool open = !selection.at(px, ny) && similar(px, ny);
                // Only the first pixel of each open stretch is stacked, as the span fill finds the
                // rest: open pixels at 3 to 6 and at 9 stack just 3 and 9.
                if (open && !in_run) stack.emplace_back(px, ny);
                in_run = open;
            }
        }
    }
    return selection;
}

// Any non-zero value counts as selected and becomes 0; the rest become 1.
void invert(Selection& selection) {
    for (int y = 0; y < selection.height(); ++y)
        for (int x = 0; x < selection.width(); ++x) selection.set(x, y, selection.at(x, y) ? 0 : 1);
}

namespace {

// Whether any neighbour of (x, y) has the state `wanted`; outside the picture counts as
// unselected.
bool neighbour_is(const Selection& s, int x, int y, bool diagonals, bool wanted) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // Skips the pixel itself and, without diagonals, the four corners.
            if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0)) continue;
            const int nx = x + dx, ny = y + dy;
            const bool inside = nx >= 0 && ny >= 0 && nx < s.width() && ny < s.height();
            // Since outside counts as unselected, shrink() also eats in from the picture's border.
            const bool selected = inside && s.at(nx, ny) != 0;
            if (selected == wanted) return true;
        }
    return false;
}

} // namespace

// Decides from a copy. Reading the mask being changed would let a pixel selected a moment ago
// select the next, and one pass would run on to the right and downwards instead of growing by one
// pixel.
void grow(Selection& selection, bool diagonals) {
    const Selection before = selection;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (!before.at(x, y) && neighbour_is(before, x, y, diagonals, true))
                selection.set(x, y, 1);
}

// The mirror of grow(), also decided from a copy: a fully selected mask of 5 by 5 keeps its inner
// 3 by 3.
void shrink(Selection& selection, bool diagonals) {
    const Selection before = selection;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.at(x, y) && neighbour_is(before, x, y, diagonals, false))
                selection.set(x, y, 0);
}

// --- Text and clipboard ----------------------------------------------------------------------

void paint_text(Picture& picture, const QString& text, const QFont& font, const QColor& colour,
                int x, int y_from_top) {
    if (picture.empty() || text.isEmpty()) return;
    QImage canvas = picture.image().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(colour);
    // drawText() places the baseline, so the ascent is added to make y_from_top the top of the
    // text: 10 with an ascent of 12 draws at 22. The metrics are read after setFont(), as they
    // belong to the painter's current font. Unlike the pixel methods, y counts from the top here.
    painter.drawText(QPoint(x, y_from_top + painter.fontMetrics().ascent()), text);
    painter.end();
    picture = Picture::from_image(canvas);
}

bool clipboard_has_picture() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

std::optional<Picture> paste_from_clipboard() {
    if (!clipboard_has_picture()) return std::nullopt;
    QImageReader::setAllocationLimit(Decoder_Allocation_Limit_MB);
    const QImage image = QGuiApplication::clipboard()->image();
    // An offered image may still fail to arrive, which shows as a null image.
    if (image.isNull() || !size_allowed(image.width(), image.height())) return std::nullopt;
    Picture picture = Picture::from_image(image);
    if (picture.empty()) return std::nullopt;
    return picture;
}

void copy_to_clipboard(const Picture& picture) {
    // An empty picture leaves the clipboard's present contents in place.
    if (picture.empty()) return;
    QGuiApplication::clipboard()->setImage(picture.image().convertToFormat(QImage::Format_RGB32));
}

} // namespace platform::imaging
