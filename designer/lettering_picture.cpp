/*
 * Measures a text, paints it without blended edges and turns the painted pixels into a block of
 * stitches. Measure_Text gives the size and the lines, picture_size and line_origin derive the
 * picture and each line's place from them, and Render_Lettering paints. Lettering_To_Block then
 * recognises stitches purely by exact colour, so it must be given the same background and colours
 * that were used for painting. background_for supplies a background that differs from both.
 */
#include "designer/lettering_picture.h"

#include "platform/rounding.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace designer::lettering {

namespace {

// 96 dots an inch, in dots a metre: the resolution at which letters are measured and painted.
constexpr int Dots_Per_Metre = 3780;

// The pixels are uninitialised until the caller fills them. The resolution is set explicitly
// because Qt turns point sizes into pixels through it: at 96 dots an inch, 10 points are about 13
// pixels on any screen.
QImage blank_picture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(Dots_Per_Metre);
    image.setDotsPerMeterY(Dots_Per_Metre);
    return image;
}

// The surface on which texts are measured.
const QImage& measuring_surface() {
    // One pixel is enough, as the surface lends the font metrics its resolution and is not painted
    // on.
    static const QImage surface = blank_picture(QSize(1, 1));
    return surface;
}

QFont base_font(const Lettering_Font& font) {
    QFont f(font.family);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeout);
    return f;
}

QStringList split_lines(const QString& text) {
    // The two-character break comes first in the pattern; otherwise "a\r\nb" would split into
    // three lines with an empty one between. An empty text gives one empty line, not none.
    static const QRegularExpression line_break(QStringLiteral("\r\n|\r|\n"));
    return text.split(line_break);
}

// Blanks at both ends go; other white space stays, as it would print.
QString strip_blanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') ++first;
    while (last > first && text[last - 1] == u' ') --last;
    return text.mid(first, last - first);
}

// Halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
int whole(double value) {
    return static_cast<int>(platform::round_half_even(value));
}

} // namespace

// Keeps fractions of a point, unlike painting_font, and the lower limit keeps out zero and
// negative sizes, which Qt rejects.
QFont measuring_font(const Lettering_Font& font) {
    QFont f = base_font(font);
    f.setPointSizeF(std::clamp(font.point_size, 1.0, 4000.0));
    return f;
}

// The size is rounded to whole points here, so a font of 10.5 points is measured at 10.5 but
// painted at 10.
QFont painting_font(const Lettering_Font& font) {
    QFont f = base_font(font);
    f.setPointSize(std::clamp(whole(font.point_size), 1, 4000));
    // Every painted pixel must carry exactly the text colour: no blended edges.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Width and height come from the text as typed, blanks included. Text_Lines comes from the text
// with one more line break, so "Hola" has a height of one line but two entries, the second empty.
// That makes the last index equal to the number of lines, which line_origin divides by.
Text_Measure Measure_Text(const QString& text, const Lettering_Font& font) {
    const QFontMetrics metrics(measuring_font(font), &measuring_surface());
    Text_Measure m;
    const QStringList lines = split_lines(text);
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    m.Text_Width = widest;
    m.Text_Height = metrics.lineSpacing() * static_cast<int>(lines.size());
    m.Text_Lines = split_lines(strip_blanks(text + QLatin1Char('\n')));
    return m;
}

double line_width(const QString& line, const Lettering_Font& font) {
    const QFontMetrics metrics(measuring_font(font), &measuring_surface());
    return metrics.horizontalAdvance(line);
}

// An empty text still gets a picture, and neither side goes beyond Max_Picture_Side; what would
// lie outside is cut off.
QSize picture_size(const Text_Measure& measure) {
    return QSize(std::clamp(whole(measure.Text_Width + Margin), 1, Max_Picture_Side),
                 std::clamp(measure.Text_Height + Margin, 1, Max_Picture_Side));
}

QPoint line_origin(const Lettering_Setup& setup, int i, int a, int b) {
    const Text_Measure& m = setup.measure;
    const QString line = strip_blanks(m.Text_Lines.value(i));
    const double w = line_width(line, setup.font);
    double x = a;
    if (setup.alignment == Alignment::Right) x = a + (m.Text_Width - w);
    if (setup.alignment == Alignment::Centred) x = a + (m.Text_Width - w) / 2;
    // Keeps the division below from dividing by zero.
    const int n = std::max(m.n(), 1);
    const double y = static_cast<double>(m.Text_Height) / n * i + b;
    return QPoint(whole(x), whole(y));
}

QImage Render_Lettering(const Lettering_Setup& setup) {
    QImage picture = blank_picture(picture_size(setup.measure));
    picture.fill(setup.background);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(painting_font(setup.font));
    // drawText places the baseline, while line_origin gives the top of the line; the ascent
    // bridges the two.
    const int ascent = painter.fontMetrics().ascent();
    const int n = setup.measure.n();

    const auto draw_lines = [&](int a, int b) {
        for (int i = 0; i <= n; ++i) {
            const QString line = strip_blanks(setup.measure.Text_Lines.value(i));
            if (line.isEmpty()) continue;
            const QPoint origin = line_origin(setup, i, a, b);
            painter.drawText(origin.x(), origin.y() + ascent, line);
        }
    };

    constexpr int L = Letter_Offset;
    // An effect or letter without a colour is still painted, in the background colour, so its
    // pixels later count as empty.
    painter.setPen(QColor::fromRgb(setup.effect_colour.value_or(setup.background)));
    if (setup.effect == Effect::Shadow) draw_lines(L + 1, L + 1);
    if (setup.effect == Effect::Outline) {
        static constexpr int ring[8][2] = {{1, 1},   {0, 1},  {-1, 1}, {-1, 0},
                                           {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
        // Painting the text once at each of the eight neighbouring positions builds an outline one
        // pixel thick.
        for (const auto& d : ring) draw_lines(L + d[0], L + d[1]);
    }
    // The letters must come last: they cover the part of the effect beneath them, even when they
    // are unpainted.
    painter.setPen(QColor::fromRgb(setup.letter_colour.value_or(setup.background)));
    draw_lines(L, L);
    painter.end();
    return picture;
}

// Tries white, then black, then grey. White letters alone give black; white letters with a black
// effect give grey.
QRgb background_for(std::optional<QRgb> letter_colour, std::optional<QRgb> effect_colour) {
    const auto used = [&](QRgb candidate) {
        const auto same = [candidate](std::optional<QRgb> c) {
            return c && (*c & RGB_MASK) == (candidate & RGB_MASK);
        };
        return same(letter_colour) || same(effect_colour);
    };
    for (QRgb candidate : {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128)})
        if (!used(candidate)) return candidate;
    return qRgb(255, 255, 255); // not reached: two colours cannot rule out three
}

// Red is the lowest byte and blue the highest, the reverse of QRgb: (200, 0, 0) gives 200 and (0,
// 0, 150) gives 9830400.
std::uint32_t colour_value(QRgb colour) {
    return static_cast<std::uint32_t>(qRed(colour)) +
           256u * static_cast<std::uint32_t>(qGreen(colour)) +
           65536u * static_cast<std::uint32_t>(qBlue(colour));
}

std::optional<Lettering_Block> Lettering_To_Block(const QImage& source,
                                                  const Conversion& conversion) {
    // The scan lines are read as QRgb below, which needs 32 bits a pixel.
    const QImage picture =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    const int columns = picture.width();
    const int rows = picture.height();
    if (columns <= 0 || rows <= 0) return std::nullopt;

    const QRgb background = conversion.background & RGB_MASK;
    const std::optional<QRgb> letter =
        conversion.letter_colour ? std::optional<QRgb>(*conversion.letter_colour & RGB_MASK)
                                 : std::nullopt;
    const std::optional<QRgb> effect =
        conversion.effect_colour ? std::optional<QRgb>(*conversion.effect_colour & RGB_MASK)
                                 : std::nullopt;
    const auto letter_slot = static_cast<std::uint8_t>(conversion.letter_slot);
    const auto effect_slot = static_cast<std::uint8_t>(conversion.effect_slot);

    // One slot a pixel, row by row; and the stitched area as it is found.
    std::vector<std::uint8_t> work(static_cast<std::size_t>(columns) *
                                   static_cast<std::size_t>(rows));
    // Starts inside out, so that the first stitch sets all four edges; right stays -1 when there
    // is none.
    int left = columns, right = -1, top = rows, bottom = -1;
    for (int y = 0; y < rows; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        std::uint8_t* out = &work[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns)];
        for (int x = 0; x < columns; ++x) {
            const QRgb v = line[x] & RGB_MASK;
            if (v == background) continue;
            std::uint8_t slot = 0;
            if (letter && v == *letter) slot = letter_slot;
            // Tested second, so the effect's slot wins when both colours are equal.
            if (effect && v == *effect) slot = effect_slot;
            // Slot 0 is no stitch, so such pixels must not widen the cropped area either.
            if (slot == 0) continue;
            out[x] = slot;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Equal edges mean a single column or row, which is refused just like no stitch at all.
    if (right < 0 || right - left < 1 || bottom - top < 1) return std::nullopt;

    Lettering_Block block;
    // These are highest indexes, not counts: stitches from column 3 to 12 give a width of 9 for
    // ten columns.
    block.width = right - left;
    block.height = bottom - top;
    block.buffer.reset(block.width, block.height);
    for (int y = top; y <= bottom; ++y) {
        const std::uint8_t* in =
            &work[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns)];
        for (int x = left; x <= right; ++x)
            if (in[x] != 0) block.buffer.set(1, x - left, y - top, in[x]);
    }
    return block;
}

} // namespace designer::lettering
