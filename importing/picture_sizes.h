#pragma once

#include <QString>

// The sizes step 1 works with: the preview a picture is reduced to, the design's height that
// follows its width, and the window caption that names the picture.
namespace zaduduzi {

// A picture at most 618 wide and 260 high is previewed as it is; a wider one (at most 260 high)
// is brought to 600 wide, a higher one to 255 high, the other side following the picture's
// proportions (halves to the even neighbour, at least 1 pixel). The other side is not bounded:
// a 6000 x 300 picture becomes 5100 x 255.
struct Preview_Size {
    int width = 0;
    int height = 0;
    bool reduced = false; // the picture must be resized to it
};
Preview_Size preview_size(int width, int height);
// A pasted picture: a square one always becomes 260 x 260; any other follows preview_size.
Preview_Size pasted_preview_size(int width, int height);

// The size entries' limits: a design holds at most 1000 cells a side, so the import offers no
// more, and a larger size could never reach the designer whole.
inline constexpr int Min_Stitches = 10;
inline constexpr int Max_Stitches = 1000;
// The height in stitches that keeps the picture's proportions (height / width = ratio) for
// `width` stitches: the nearest whole number, a half to the even one, held to 10..1000.
int proportional_height(int width, double ratio);
// A number of stitches held to 10..1000.
int held_stitches(qint64 stitches);

// The size in stitches a picture starts with: one stitch a pixel. A picture with a side above
// 1000 pixels is brought down so that its longer side takes 1000 stitches and the other follows
// its proportions (as proportional_height gives it); `reduced` then tells the user must hear of it.
struct Stitch_Size {
    int width = 0;
    int height = 0;
    bool reduced = false;
};
Stitch_Size default_stitch_size(int width, int height);

// Texts the caption is made of (language texts 113 to 116, or 136 and 137).
struct Caption_Texts {
    QString before_size; // after the name: "Tamaño" ...
    QString after_size;  // "píxeles" ...
};
// The caption after opening: a full file name longer than 35 characters shows the first 15
// characters of the file's name, "... ", `long_name` texts and the size; a shorter one the whole
// name, ". ", `short_name` texts and the size. Width and height are the full picture's.
QString opened_caption(const QString& full_path, int width, int height,
                       const Caption_Texts& long_name, const Caption_Texts& short_name);
// The caption after a paste: text, the size, text.
QString pasted_caption(int width, int height, const Caption_Texts& texts);

// The text of a centimetre label ("12,34" or "12.34") as a number; 0 when it is none.
double centimetres(const QString& text);

} // namespace zaduduzi
