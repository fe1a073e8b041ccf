#pragma once

#include "platform/imaging.h"

#include <QPoint>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zaduduzi {

// One of step 2's two work pictures: three bytes a pixel (blue, green, red), the channel varying
// fastest, then the column, then the row, row 0 being the picture's BOTTOM row. This is the
// layout of the undo ring's picture files, so a recording is the byte array as it stands.
// White (255, 255, 255) means "nothing here": nothing left to convert in the remaining picture,
// no stitch in the stitch picture.
struct Work_Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Work_Picture() = default;
    // A picture of that size, all white.
    Work_Picture(int w, int h);

    bool empty() const { return width <= 0 || height <= 0; }
    std::size_t byte_count() const { return bytes.size(); }
    std::size_t offset(int x, int y) const {
        return 3 * (static_cast<std::size_t>(x) +
                    static_cast<std::size_t>(width) * static_cast<std::size_t>(y));
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    std::uint8_t* at(int x, int y) { return bytes.data() + offset(x, y); }
    const std::uint8_t* at(int x, int y) const { return bytes.data() + offset(x, y); }

    int red(int x, int y) const { return at(x, y)[2]; }
    int green(int x, int y) const { return at(x, y)[1]; }
    int blue(int x, int y) const { return at(x, y)[0]; }
    // The pixel as one number, R + 256 G + 65536 B (white is 16777215).
    std::int32_t rgb(int x, int y) const {
        const std::uint8_t* p = at(x, y);
        return p[2] | (p[1] << 8) | (p[0] << 16);
    }
    bool is_white(int x, int y) const {
        const std::uint8_t* p = at(x, y);
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    }
    void set(int x, int y, int r, int g, int b) {
        std::uint8_t* p = at(x, y);
        p[0] = static_cast<std::uint8_t>(b);
        p[1] = static_cast<std::uint8_t>(g);
        p[2] = static_cast<std::uint8_t>(r);
    }
    void set_white(int x, int y) { set(x, y, 255, 255, 255); }
    void fill_white();

    friend bool operator==(const Work_Picture&, const Work_Picture&) = default;
};

// An RGB colour of the tools, each channel 0..255.
struct Rgb {
    int r = 255;
    int g = 255;
    int b = 255;

    bool is_white() const { return r + g + b == 765; }
    std::int32_t packed() const { return r + 256 * g + 65536 * b; }
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb White{255, 255, 255};

inline Rgb colour_at(const Work_Picture& picture, int x, int y) {
    return {picture.red(x, y), picture.green(x, y), picture.blue(x, y)};
}

// The imaging kit's picture (for the view, the histogram window, the magic wand and the level
// filter) made from a work picture and back; rows are copied as they stand.
Work_Picture work_picture_from(const platform::imaging::Picture& picture);
platform::imaging::Picture to_kit_picture(const Work_Picture& picture);
// A picture file read through the kit; nothing when it cannot be read.
std::optional<Work_Picture> load_work_picture(const QString& path);

// What a long tool needs from the window while it works: show its progress, and yield to the
// event loop, answering whether Esc has been pressed since (the abort flag). Tools that are not
// stopped by Esc only show progress. Empty functions do nothing and answer "go on".
struct Work_Hooks {
    std::function<void(int)> progress;
    std::function<bool()> yield;

    void show(int value) const {
        if (progress) progress(value);
    }
    bool yield_aborts() const { return yield ? yield() : false; }
};

// (-1, -1): no pixel.
inline constexpr QPoint No_Pixel{-1, -1};

} // namespace zaduduzi
