#pragma once

#include "designer/block_buffer.h"

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The lettering tool's work without its window: measuring a text in a font, painting it as a
// picture in which every pixel is one stitch (with an outline or a shadow), and turning that
// picture into a block of full crosses.
namespace designer::lettering {

// The side a lettering picture never exceeds: the letters past it are cut off. A design is at
// most 1000 cells a side, so nothing larger could be stamped whole anyway.
inline constexpr int Max_Picture_Side = 2048;
// The letters begin this many pixels from the picture's left and top edges.
inline constexpr int Letter_Offset = 12;
// The picture is this much wider and higher than the text.
inline constexpr int Margin = 25;

struct Lettering_Font {
    QString family;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    double point_size = 10;
};

// The font as it measures and as it paints (whole points, glyph edges not blended). Measuring and
// painting both take place at the same fixed resolution, whatever the screen's.
QFont measuring_font(const Lettering_Font& font);
QFont painting_font(const Lettering_Font& font);

enum class Alignment { Left = 0, Right = 1, Centred = 2 };
enum class Effect { None, Outline, Shadow };

struct Text_Measure {
    // Width in pixels of the widest line, blanks included.
    double Text_Width = 0;
    // Height in pixels of all lines; a line break at the end counts a further, empty line.
    int Text_Height = 0;
    // The lines to paint: the text with a line break appended, split at every line break; so the
    // last element is always empty and the highest index n is the number of lines measured.
    QStringList Text_Lines;
    int n() const { return static_cast<int>(Text_Lines.size()) - 1; }
};
// Line breaks may be "\n", "\r\n" or "\r".
Text_Measure Measure_Text(const QString& text, const Lettering_Font& font);
// The width of one line as Measure_Text measures it.
double line_width(const QString& line, const Lettering_Font& font);

// The picture's size for a measured text: Text_Width + 25 by Text_Height + 25, within
// Max_Picture_Side.
QSize picture_size(const Text_Measure& measure);

struct Lettering_Setup {
    Lettering_Font font;
    Text_Measure measure;
    Alignment alignment = Alignment::Left;
    Effect effect = Effect::None;
    // The colours of the letters and of the effect; none while that part is not painted, which
    // then takes the background colour.
    std::optional<QRgb> letter_colour;
    std::optional<QRgb> effect_colour;
    QRgb background = qRgb(255, 255, 255);
};
// Paints the lettering: the effect first (the shadow one pixel right of and below the letters,
// the outline one pixel around them), then the letters over it, each line stripped of blanks and
// placed by the alignment within the widest line.
QImage Render_Lettering(const Lettering_Setup& setup);
// Where line i of the setup starts, for the letters' own offset (a, b).
QPoint line_origin(const Lettering_Setup& setup, int i, int a, int b);

// A background for the picture that differs from every colour painted on it: white when it can.
QRgb background_for(std::optional<QRgb> letter_colour, std::optional<QRgb> effect_colour);

// A colour as a 32-bit value R + 256 G + 65536 B.
std::uint32_t colour_value(QRgb colour);

struct Conversion {
    // The colours that become stitches, with their palette slots; a pixel of both colours takes
    // the effect's slot. A colour of none gives no stitches.
    std::optional<QRgb> letter_colour;
    int letter_slot = 0;
    std::optional<QRgb> effect_colour;
    int effect_slot = 0;
    QRgb background = qRgb(255, 255, 255);
};

// A block of full crosses cropped to its stitched area; `width` and `height` are the highest
// column and row index.
struct Lettering_Block {
    Block_Buffer buffer;
    int width = 0;
    int height = 0;
};
// Every pixel of exactly the letter or effect colour becomes a full cross in that colour's slot
// (slot 0 gives nothing). Nothing when the stitches cover fewer than two columns or two rows.
std::optional<Lettering_Block> Lettering_To_Block(const QImage& picture,
                                                  const Conversion& conversion);

} // namespace designer::lettering
