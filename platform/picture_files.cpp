#include "platform/picture_files.h"

#include "platform/byte_io.h"
#include "platform/files.h"

#include <QFile>

namespace platform::imaging {

namespace {

// An uncompressed bitmap holds its rows, each padded to 4 bytes, after its headers; a file
// shorter than that lacks rows. Compressed (run-length) bitmaps have no such size, and are
// left to the reader.
bool bitmap_cut_short(const QString& path) {
    const std::optional<QByteArray> head = files::read_at(path, 0, 54);
    if (!head) return true;
    const Byte_Reader r(*head);
    const std::uint32_t info_size = r.u32(14);
    qint64 width = 0, height = 0, bits = 0;
    std::uint32_t compression = 0;
    if (info_size == 12) { // the old core header
        width = r.u16(18);
        height = r.u16(20);
        bits = r.u16(24);
    } else {
        width = r.i32(18);
        height = r.i32(22);
        bits = r.u16(28);
        compression = r.u32(30);
    }
    if (r.short_read()) return true;
    constexpr std::uint32_t Plain = 0, Bit_Fields = 3, Alpha_Bit_Fields = 6;
    if (compression != Plain && compression != Bit_Fields && compression != Alpha_Bit_Fields)
        return false;
    if (height < 0) height = -height; // rows top first
    const qint64 row_bytes = (width * bits + 31) / 32 * 4;
    // The pixels start at the offset the file header gives, but never inside the headers.
    const qint64 pixels_at = std::max<qint64>(r.u32(10), 14 + qint64{info_size});
    return files::size(path) < pixels_at + row_bytes * height;
}

// Reads a file a chunk at a time; -1 past its end.
class Byte_Source {
public:
    explicit Byte_Source(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::ReadOnly)) file_.close();
    }
    int at(qint64 offset) {
        if (offset < chunk_at_ || offset >= chunk_at_ + chunk_.size()) {
            if (!file_.isOpen() || offset < 0 || !file_.seek(offset)) return -1;
            chunk_ = file_.read(Chunk);
            chunk_at_ = offset;
            if (chunk_.isEmpty()) return -1;
        }
        return static_cast<unsigned char>(chunk_[offset - chunk_at_]);
    }

private:
    static constexpr qint64 Chunk = 64 * 1024;
    QFile file_;
    QByteArray chunk_;
    qint64 chunk_at_ = 0;
};

// A JPEG file is a chain of marker segments, each giving its own length, from the start marker
// to the end marker; after each scan header come entropy-coded bytes, in which a 0xFF is always
// followed by 0 or a restart marker. Walking the chain finds whether the end marker is there;
// whatever follows it (some cameras append data) is not looked at.
bool jpeg_cut_short(const QString& path) {
    Byte_Source in(path);
    if (in.at(0) != 0xFF || in.at(1) != 0xD8) return true;
    qint64 at = 2;
    for (;;) {
        if (in.at(at) != 0xFF) return true;
        while (in.at(at) == 0xFF) ++at; // fill bytes
        const int marker = in.at(at++);
        if (marker < 0) return true;
        if (marker == 0xD9) return false;                                   // the end
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue; // no length
        const int high = in.at(at), low = in.at(at + 1);
        if (high < 0 || low < 0) return true;
        at += high * 256 + low;
        if (marker != 0xDA) continue;
        // The entropy-coded bytes of the scan run up to the next marker.
        for (;;) {
            const int byte = in.at(at);
            if (byte < 0) return true;
            if (byte != 0xFF) {
                ++at;
                continue;
            }
            const int next = in.at(at + 1);
            if (next < 0) return true;
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                at += 2;
                continue;
            }
            break;
        }
    }
}

} // namespace

bool ends_before_its_pixels(const QString& path, const QByteArray& format) {
    if (format == "bmp") return bitmap_cut_short(path);
    if (format == "jpeg" || format == "jpg") return jpeg_cut_short(path);
    return false;
}

} // namespace platform::imaging
