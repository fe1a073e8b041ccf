/*
 * Maps a frame to and from its fixed-size file image. Encoding starts from the previous file's
 * bytes and lays the header, grid and palette blocks over them; decoding first brings the input to
 * full size, then reads the same three blocks. Saving reads the old file before encoding, because
 * the bytes between the blocks exist only there and are not part of Frame_File.
 */
#include "frame_file.h"

#include "platform/files.h"

#include <cstring>

namespace formats {

namespace {

// What a frame holds besides its two gaps.
struct Block {
    qsizetype offset;
    qsizetype size;
};
constexpr Block Header_Block{Frame_Header_Offset, Frame_Header_Size};
constexpr Block Grid_Block{Frame_Grid_Offset, Frame_Grid_Size};
constexpr Block Palette_Block{Frame_Palette_Offset, Frame_Palette_Slots* Palette_Record_Size};

} // namespace

// The kinds of a cell are adjacent, so one bounds check for kind 1 covers the whole run: cell (2,
// 1) is entries 9 to 17.
bool Frame_Grid::used(int x, int y) const {
    if (!contains(1, x, y)) return false;
    const std::uint8_t* cell = bytes_.data() + index(1, x, y);
    for (int k = 0; k < Frame_Kinds; ++k)
        if (cell[k] != 0) return true;
    return false;
}

QByteArray encode_frame_file(const Frame_File& frame, QByteArrayView previous) {
    QByteArray file(Frame_File_Size, '\0');
    // The gaps of the file written over stay as they were.
    const qsizetype kept = std::min<qsizetype>(previous.size(), Frame_File_Size);
    // This must come before the block copies, which replace whatever old header, grid and palette
    // bytes it brings in.
    if (kept > 0) std::memcpy(file.data(), previous.data(), static_cast<std::size_t>(kept));

    platform::Byte_Writer header(Header_Block.size);
    for (const std::int16_t word : frame.Header) header.i16(word);
    std::memcpy(file.data() + Header_Block.offset, header.data().constData(),
                static_cast<std::size_t>(Header_Block.size));

    // Copies a fixed 90,000 bytes, so the vector that bytes() hands out must never be resized.
    // Entry (6, 45, 7) has index 5 + 396 + 5400 = 5801 and lands at file byte 5900.
    std::memcpy(file.data() + Grid_Block.offset, frame.Grid.bytes().data(),
                static_cast<std::size_t>(Grid_Block.size));

    platform::Byte_Writer colours(Palette_Block.size);
    // Slot 0 is written as zeros whatever Colours[0] holds, which also puts slot 1 at its proper
    // place.
    colours.zeros(Palette_Record_Size);
    for (int slot = 1; slot < Frame_Palette_Slots; ++slot)
        write_palette_record(colours, frame.Colours[static_cast<std::size_t>(slot)]);
    std::memcpy(file.data() + Palette_Block.offset, colours.data().constData(),
                static_cast<std::size_t>(Palette_Block.size));
    return file;
}

Frame_File decode_frame_file(QByteArrayView bytes) {
    // Zero-extended to a whole frame: a cut-off file keeps what it has, and every field read
    // below lies inside the buffer.
    QByteArray whole(bytes.first(std::min<qsizetype>(bytes.size(), Frame_File_Size)).toByteArray());
    // The input was cut to at most one frame above, so this count is never negative.
    whole.append(Frame_File_Size - whole.size(), '\0');
    const platform::Byte_Reader reader(whole);

    Frame_File frame;
    for (int n = 0; n < Frame_Header_Words; ++n)
        frame.Header[static_cast<std::size_t>(n)] = reader.i16(Header_Block.offset + 2 * n);

    const auto* grid = reinterpret_cast<const std::uint8_t*>(whole.constData()) + Grid_Block.offset;
    std::vector<std::uint8_t>& entries = frame.Grid.bytes();
    // Filtering here means that a decoded entry can index Colours directly, with 0 still meaning
    // no stitch.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = grid[i] <= Frame_Highest_Slot ? grid[i] : std::uint8_t{0};

    for (int slot = 0; slot < Frame_Palette_Slots; ++slot)
        frame.Colours[static_cast<std::size_t>(slot)] =
            read_palette_record(reader, Palette_Block.offset + slot * Palette_Record_Size);
    return frame;
}

int save_frame_file(const QString& path, const Frame_File& frame) {
    // With no earlier file, or one that cannot be read, the encoder gets an empty array and the
    // gaps become zeros.
    const std::optional<QByteArray> previous =
        platform::files::exists(path) ? platform::files::read_at(path, 0, Frame_File_Size)
                                      : std::nullopt;
    return platform::files::save_atomic(path,
                                        encode_frame_file(frame, previous.value_or(QByteArray())));
}

std::optional<Frame_File> load_frame_file(const QString& path) {
    const std::optional<QByteArray> bytes = platform::files::read_at(path, 0, Frame_File_Size);
    if (!bytes) return std::nullopt;
    return decode_frame_file(*bytes);
}

} // namespace formats
