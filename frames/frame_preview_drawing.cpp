#include "frames/frame_preview_drawing.h"

#include <algorithm>

namespace frames {

namespace {

constexpr int Edge = Preview_Size - 1; // 400

class Painter {
public:
    Painter(QImage& picture, const Preview_Frame& frame) : picture_(picture), frame_(frame) {}

    // The full cross of frame cell (x, y), at pixel (px, py).
    void cell(int x, int y, int px, int py) {
        const std::uint8_t slot = frame_.grid->at(1, x, y);
        if (slot == 0 || !picture_.valid(px, py)) return;
        picture_.setPixel(px, py, frame_.colours[slot]);
    }

    // Corner cell (c, r) goes to (c, r) mirrored as the corner says.
    void corner(bool mirror_x, bool mirror_y) {
        for (int c = 1; c <= corner_columns(); ++c)
            for (int r = 1; r <= corner_rows(); ++r)
                cell(c, r, mirror_x ? Edge - c : c, mirror_y ? Edge - r : r);
    }

    // Step k lays tile column W + 1 + (k mod L) at x = W + 1 + k (ascending) or 399 - W - k,
    // across the rows 1..H, until it reaches the middle column.
    void horizontal_half(bool descending, bool bottom) {
        const int length = frame_.horizontal_length;
        if (length <= 0) return;
        for (int k = 0;; ++k) {
            const int x = descending ? Edge - 1 - frame_.W - k : frame_.W + 1 + k;
            if (descending ? x < Preview_Middle : x > Preview_Middle) break;
            const int t = frame_.W + 1 + k % length;
            for (int r = 1; r <= corner_rows(); ++r) cell(t, r, x, bottom ? Edge - r : r);
        }
    }

    // The same turned a quarter: tile row H + 1 + (k mod L) at y = H + 1 + k or 399 - H - k,
    // across the columns 1..W, the tile's column c at c (left edge) or 400 - c (right edge).
    void vertical_half(bool descending, bool right) {
        const int length = frame_.vertical_length;
        if (length <= 0) return;
        for (int k = 0;; ++k) {
            const int y = descending ? Edge - 1 - frame_.H - k : frame_.H + 1 + k;
            if (descending ? y < Preview_Middle : y > Preview_Middle) break;
            const int t = frame_.H + 1 + k % length;
            for (int c = 1; c <= corner_columns(); ++c) cell(c, t, right ? Edge - c : c, y);
        }
    }

private:
    int corner_columns() const { return std::min(frame_.W, formats::Frame_Side); }
    int corner_rows() const { return std::min(frame_.H, formats::Frame_Side); }

    QImage& picture_;
    const Preview_Frame& frame_;
};

} // namespace

void Draw_Preview(QImage& picture, const Preview_Frame& frame,
                  const std::array<bool, piece::Count>& hidden) {
    if (!frame.grid) return;
    Painter p(picture, frame);
    for (int n = 0; n < piece::Count; ++n) {
        if (hidden[static_cast<std::size_t>(n)]) continue;
        switch (n) {
        case piece::Top_Left:
            p.corner(false, false);
            break;
        case piece::Top_Right:
            p.corner(true, false);
            break;
        case piece::Bottom_Right:
            p.corner(true, true);
            break;
        case piece::Bottom_Left:
            p.corner(false, true);
            break;
        case piece::Top_Left_Half:
            p.horizontal_half(false, false);
            break;
        case piece::Top_Right_Half:
            p.horizontal_half(true, false);
            break;
        case piece::Right_Upper_Half:
            p.vertical_half(false, true);
            break;
        case piece::Right_Lower_Half:
            p.vertical_half(true, true);
            break;
        case piece::Bottom_Right_Half:
            p.horizontal_half(true, true);
            break;
        case piece::Bottom_Left_Half:
            p.horizontal_half(false, true);
            break;
        case piece::Left_Lower_Half:
            p.vertical_half(true, false);
            break;
        case piece::Left_Upper_Half:
            p.vertical_half(false, false);
            break;
        default:
            break;
        }
    }
}

} // namespace frames
