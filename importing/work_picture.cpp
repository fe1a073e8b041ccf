/*
 * Builds work pictures and copies them to and from the imaging kit's pictures, row by row and
 * without changing the channel or row order.
 */
#include "importing/work_picture.h"

#include <algorithm>
#include <cstring>

namespace zaduduzi {

// width and height are declared before bytes, so the byte count uses the clamped values: a width
// of -5 becomes 0 and gives no bytes.
Work_Picture::Work_Picture(int w, int h)
    : width(std::max(w, 0)), height(std::max(h, 0)),
      bytes(3 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 255) {}

void Work_Picture::fill_white() {
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{255});
}

Work_Picture work_picture_from(const platform::imaging::Picture& picture) {
    if (picture.empty()) return {};
    Work_Picture work;
    work.width = picture.width();
    work.height = picture.height();
    // The work picture packs its rows without padding, while the kit's rows are reached only
    // through row(y); hence one copy per row.
    const std::size_t row = 3 * static_cast<std::size_t>(work.width);
    work.bytes.resize(row * static_cast<std::size_t>(work.height));
    for (int y = 0; y < work.height; ++y)
        std::memcpy(work.bytes.data() + row * static_cast<std::size_t>(y), picture.row(y), row);
    return work;
}

platform::imaging::Picture to_kit_picture(const Work_Picture& work) {
    if (work.empty()) return {};
    platform::imaging::Picture picture(work.width, work.height);
    // The kit picture may come out empty despite a valid size, and then has no rows to write to.
    if (picture.empty()) return picture;
    const std::size_t row = 3 * static_cast<std::size_t>(work.width);
    for (int y = 0; y < work.height; ++y)
        std::memcpy(picture.row(y), work.bytes.data() + row * static_cast<std::size_t>(y), row);
    return picture;
}

std::optional<Work_Picture> load_work_picture(const QString& path) {
    std::optional<platform::imaging::Picture> picture = platform::imaging::load(path);
    if (!picture || picture->empty()) return std::nullopt;
    return work_picture_from(*picture);
}

} // namespace zaduduzi
