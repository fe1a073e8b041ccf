#include "designer/stitch_texture.h"

#include "grid/grid_model.h"
#include "grid/stitch.h"
#include "platform/rounding.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace designer {

namespace {

// The masks, row by row (see Stitch_Masks for the blocks). Where the Full rows hold 255 the
// thread is in shadow and paints black; elsewhere in the shape blocks 255 means "not part of
// this stitch".
// clang-format off
constexpr Stitch_Masks Masks = {{
     51,  77,  26,  51,  51,  51,  51,  51,  51,  77,  26,  51,  51,  51,  51,  51,
     26,   0,  51, 102,  77,   0,   0,  51,  26,   0,  26, 102,  77,   0,  26, 255,
     51,   0,  26,  77,  51,  51,   0, 255,  26,   0,  26,  77,  51,   0,   0,  51,
     51,  77,  51, 102, 255, 102,  51,  51,  51, 255,  51, 102,  77,  51, 102, 255,
    255, 255,  51,  51, 255, 255,  51,  51, 255, 255,  51,  51, 255, 255,  51,  51,
    255,  77,   0,  26, 255,  77,   0,  26, 255,  77,   0,  26, 255,  77,   0,  26,
    102,   0,  26, 255, 102,   0,  26, 255, 102,   0,  26, 255, 102,   0,  26, 255,
    102,  51, 255, 255, 102,  51, 255, 255, 102,  51, 255, 255, 102,  51, 255, 255,
     51,  51, 255, 255,  51,  51, 255, 255,  51,  51, 255, 255,  51,  51, 255, 255,
     26,   0,  77, 255,  26,   0,  77, 255,  26,   0,  77, 255,  26,   0,  77, 255,
    255,  26,   0, 102, 255,  26,   0, 102, 255,  26,   0, 102, 255,  26,   0, 102,
    255, 255,  51, 102, 255, 255,  51, 102, 255, 255,  51, 102, 255, 255,  51, 102,
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
     51,  26,  77,   0,  51,  26,  26,   0,  51,  26,  26,   0,  51,  26,  26,   0,
     51,   0,  26,   0,   0,  26,  77,   0,   0,  26,  26,  77,   0,  26,   0,  77,
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    255,  26,   0, 255, 255,  26,   0, 255, 255,  26,  77, 255, 255,  26,   0, 255,
    255,  26,   0, 255, 255,  26,  77, 255, 255,  26,   0, 255, 255,  26,   0, 255,
    255,  26,  77, 255, 255,  26,   0, 255, 255,  26,   0, 255, 255,  26,  77, 255,
    255,  51,   0, 255, 255,  51,   0, 255, 255,  51,   0, 255, 255,  51,   0, 255,
     26,  51,  77, 255,  51,  26,  26, 255,  51,  51,  77, 255,  51,  26,  77, 255,
     51,  77,  26, 255,  51,  77,  77, 255,  26,  77,  77, 255,  26,  77,  77, 255,
     77, 255, 255, 255,  77, 255, 255, 255,  77, 255, 255, 255,  77, 255, 255, 255,
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    255,  77,  51,  77, 255,  26,  51,  51, 255,  77,  51,  51, 255,  26,  26,  77,
    255,  26,  77,  51, 255,  77,  26,  77, 255,  26,  26,  77, 255,  77,  26,  51,
    255, 255, 255,  77, 255, 255, 255,  77, 255, 255, 255,  77, 255, 255, 255,  77,
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    255, 255, 255,  77, 255, 255, 255,  77, 255, 255, 255,   0, 255, 255, 255,  77,
    255,  77,  26,  77, 255,  26,  77,  26, 255,  26,  77,  26, 255,  26,  77,  26,
    255,  26,  26, 102, 255,  26,  26,  51, 255,  77,  26,  51, 255,  77,  26,  51,
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
     77, 255, 255, 255,  77, 255, 255, 255,  77, 255, 255, 255,  77, 255, 255, 255,
     26,  77,  26, 255,  51,  26,  77, 255,  26,  77,  26, 255,  26,  26,  77, 255,
     51,  51,  77, 255,  51,  51,  26, 255,  51,  51,  77, 255,  51,  51,  26, 255,
}};
// clang-format on

constexpr int Full_Threshold = 200; // a Full position is left out from this mask value on
constexpr int Outside_Shape = 255;  // the other kinds leave out exactly this value

// Where each kind's shape lies in the masks (its first row, less one) and how its pixels sit
// against the cell's block: the left-edge line one pixel to the left, the top-edge line one up.
struct Kind_Shape {
    int first_row;
    int dx;
    int dy;
};
constexpr std::array<Kind_Shape, 10> Shapes = {{
    {0, 0, 0},
    {0, -1, 0},   // Full
    {24, -1, 0},  // Upper_Right
    {20, -1, 0},  // Upper_Left
    {28, -1, 0},  // Lower_Right
    {32, -1, 0},  // Lower_Left
    {16, -2, 0},  // Left_Edge_Line
    {12, -1, -1}, // Top_Edge_Line
    {8, -1, 0},   // Back_Diagonal
    {4, -1, 0},   // Forward_Diagonal
}};

// A canvas's pixel rows, taken once: a row asked of the picture itself costs a test for sharing
// every time.
struct Pixel_Rows {
    std::uint8_t* bits;
    qsizetype stride;
    int width;
    int height;

    explicit Pixel_Rows(QImage& canvas)
        : bits(canvas.bits()), stride(canvas.bytesPerLine()), width(canvas.width()),
          height(canvas.height()) {}
};

// The pixels of every kind in every variant, taken from the masks once a render: the offset from
// the cell origin and the shade.
struct Stamp_Pixel {
    std::int8_t dx, dy;
    std::uint8_t shade;
    qsizetype offset; // of the pixel's first byte from the cell origin's, in the canvas's rows
};
struct Stamp {
    std::array<Stamp_Pixel, 16> pixels;
    int count = 0;
};

class Stamps {
public:
    Stamps(const Stitch_Masks& masks, qsizetype stride) {
        for (int kind = 1; kind <= 9; ++kind) {
            const Kind_Shape& shape = Shapes[static_cast<std::size_t>(kind)];
            for (int variant = 0; variant < 4; ++variant) {
                Stamp& stamp = at(kind, variant);
                for (int x = 1; x <= 4; ++x)
                    for (int y = 1; y <= 4; ++y) {
                        const int mask = masks.at(x, y + shape.first_row);
                        if (kind == grid::Full ? mask >= Full_Threshold : mask == Outside_Shape)
                            continue;
                        const int dx = x + shape.dx;
                        const int dy = y + shape.dy;
                        stamp.pixels[static_cast<std::size_t>(stamp.count++)] = {
                            static_cast<std::int8_t>(dx), static_cast<std::int8_t>(dy),
                            masks.at(x + 4 * variant, y), dy * stride + 3 * dx};
                    }
            }
        }
    }

    void paint(const Pixel_Rows& canvas, int X0, int Y0, int kind, std::uint8_t R, std::uint8_t G,
               std::uint8_t B, int variant) const {
        if (kind < 1 || kind > 9 || variant < 0 || variant > 3) return;
        const Stamp& stamp = stamps_[static_cast<std::size_t>((kind - 1) * 4 + variant)];
        // Only the first column of cells and the last row reach past the canvas.
        const bool inside =
            X0 >= 1 && Y0 + Texture_Cell < canvas.height && X0 + Texture_Cell <= canvas.width;
        std::uint8_t* origin = canvas.bits + Y0 * canvas.stride + 3 * X0;
        for (int i = 0; i < stamp.count; ++i) {
            const Stamp_Pixel& p = stamp.pixels[static_cast<std::size_t>(i)];
            if (!inside) {
                const int x = X0 + p.dx;
                const int y = Y0 + p.dy;
                if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) continue;
            }
            std::uint8_t* pixel = origin + p.offset;
            pixel[0] = static_cast<std::uint8_t>(std::max(0, R - p.shade));
            pixel[1] = static_cast<std::uint8_t>(std::max(0, G - p.shade));
            pixel[2] = static_cast<std::uint8_t>(std::max(0, B - p.shade));
        }
    }

private:
    Stamp& at(int kind, int variant) {
        return stamps_[static_cast<std::size_t>((kind - 1) * 4 + variant)];
    }
    std::array<Stamp, 36> stamps_{};
};

QRgb packed_to_rgb(std::int32_t packed) {
    return qRgb(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

void paint_background(QImage& canvas, const Textured_Request& request) {
    if (!request.fabric) {
        canvas.fill(packed_to_rgb(request.background));
        return;
    }
    // The tiles side by side from the top-left corner, cut at the right and bottom edges: each
    // canvas row is its tile row over and over.
    const QImage tile = Fabric_Tile();
    const qsizetype tile_bytes = 3 * Fabric_Tile_Size;
    const qsizetype row_bytes = 3 * static_cast<qsizetype>(canvas.width());
    for (int y = 0; y < canvas.height(); ++y) {
        const std::uint8_t* from = tile.constScanLine(y % Fabric_Tile_Size);
        std::uint8_t* to = canvas.scanLine(y);
        for (qsizetype at = 0; at < row_bytes; at += tile_bytes)
            std::memcpy(to + at, from,
                        static_cast<std::size_t>(std::min(tile_bytes, row_bytes - at)));
    }
}

// One pass over the cells for the kinds `first`..`last`, column by column.
void paint_pass(const Pixel_Rows& canvas, const grid::Grid_Model& grid,
                const Textured_Request& request, const Stamps& stamps, int first, int last) {
    const Slot_Colours& colours = *request.colours;
    for (int X = 1; X <= request.width; ++X) {
        const int X0 = Texture_Cell * (X - 1);
        for (int Y = 1; Y <= request.height; ++Y) {
            if (grid.Punto_Free(X, Y)) continue;
            const int Y0 = Texture_Cell * (Y - 1);
            for (int kind = first; kind <= last; ++kind) {
                const std::uint8_t c = grid.Lee_Punto(kind, X, Y);
                if (c == 0) continue;
                stamps.paint(canvas, X0, Y0, kind, colours.red[c], colours.green[c],
                             colours.blue[c], request.variants->next());
            }
        }
        if (X % 5 == 0 && request.progress) request.progress(X * 100.0 / request.width);
    }
}

void paint_caption(QImage& canvas) {
    const QString caption = QStringLiteral("Corvinda Software");
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11); // 8 points on a 96-dpi screen
    font.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&canvas);
    painter.setFont(font);
    const auto paint_at = [&](int x, int y, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(QRect(x, y, canvas.width(), canvas.height()), Qt::AlignLeft | Qt::AlignTop,
                         caption);
    };
    paint_at(6, 6, QColor(128, 128, 128));
    paint_at(5, 5, QColor(255, 0, 0));
}

} // namespace

const Stitch_Masks& Read_Stitch_Masks() {
    return Masks;
}

int Stitch_Variants::next() {
    // A uniform number in [0, 1), times 3, to the nearest whole number.
    const double uniform =
        static_cast<double>(engine_() - std::minstd_rand::min()) /
        (static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min()) + 1);
    return static_cast<int>(platform::round_half_even(uniform * 3));
}

Stitch_Variants& program_stitch_variants() {
    static Stitch_Variants variants;
    return variants;
}

QImage Fabric_Tile() {
    QImage tile(Fabric_Tile_Size, Fabric_Tile_Size, QImage::Format_RGB888);
    // A small fixed irregularity keeps the weave from looking printed.
    std::minstd_rand grain(1965);
    for (int y = 0; y < Fabric_Tile_Size; ++y) {
        std::uint8_t* row = tile.scanLine(y);
        for (int x = 0; x < Fabric_Tile_Size; ++x) {
            const bool weft = y % 4 == 0;
            const bool warp = x % 4 == 3;
            const int jitter = static_cast<int>(grain() % 7) - 3;
            int level;
            if (weft && warp)
                level = 166 + jitter; // a hole of the weave
            else if (weft || warp)
                level = 212 + jitter;
            else
                level = 247 + (x / 4 + y / 4) % 2 * 3 + jitter; // over and under: 244..253
            const auto grey = static_cast<std::uint8_t>(std::clamp(level, 0, 255));
            row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = grey;
        }
    }
    return tile;
}

void Paint_Stitch(QImage& canvas, int X0, int Y0, int kind, std::uint8_t R, std::uint8_t G,
                  std::uint8_t B, int variant, const Stitch_Masks& masks) {
    Stamps(masks, canvas.bytesPerLine()).paint(Pixel_Rows(canvas), X0, Y0, kind, R, G, B, variant);
}

QImage Render_Textured(const grid::Grid_Model& grid, const Textured_Request& request) {
    if (request.width < 1 || request.height < 1) return {};
    QImage canvas(Texture_Cell * request.width, Texture_Cell * request.height,
                  QImage::Format_RGB888);
    paint_background(canvas, request);
    const Stamps stamps(*request.masks, canvas.bytesPerLine());
    // Every line over every cross and triangle of the design.
    const Pixel_Rows rows(canvas);
    paint_pass(rows, grid, request, stamps, grid::Full, grid::Lower_Left);
    paint_pass(rows, grid, request, stamps, grid::Left_Edge_Line, grid::Forward_Diagonal);
    paint_caption(canvas);
    return canvas;
}

QImage Render_Flat(const grid::Grid_Model& grid, int width, int height,
                   const Slot_Colours& colours) {
    if (width < 1 || height < 1) return {};
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(Qt::black);
    for (int X = 1; X <= width; ++X)
        for (int Y = 1; Y <= height; ++Y) {
            std::uint8_t* pixel = picture.scanLine(Y - 1) + 3 * (X - 1);
            if (grid.Punto_Free(X, Y)) {
                pixel[0] = pixel[1] = pixel[2] = 255;
            } else if (const std::uint8_t c = grid.Lee_Punto(grid::Full, X, Y); c != 0) {
                pixel[0] = colours.red[c];
                pixel[1] = colours.green[c];
                pixel[2] = colours.blue[c];
            }
        }
    return picture;
}

} // namespace designer
