/*
 * Keeps numbered snapshots of two pictures and a palette on disk and walks back through them.
 * Saving advances slot_ and puts cursor_ on it, while restoring moves cursor_ alone. The flags in
 * written_ decide which slots may be read, because the files found on disk can be older or
 * incomplete.
 */
#include "importing/undo_ring.h"

#include "formats/palette_file.h"
#include "palette/palette_control.h"
#include "platform/files.h"

#include <cstring>
#include <optional>

namespace zaduduzi {

namespace {

QByteArray bytes_of(const Work_Picture& picture) {
    return QByteArray(reinterpret_cast<const char*>(picture.bytes.data()),
                      static_cast<qsizetype>(picture.bytes.size()));
}

// The picture file of a slot, when it holds at least a whole picture of that size.
std::optional<QByteArray> read_picture(const QString& path, std::size_t size) {
    std::optional<QByteArray> bytes = platform::files::read_at(path, 0, static_cast<qint64>(size));
    if (!bytes || static_cast<std::size_t>(bytes->size()) != size) return std::nullopt;
    return bytes;
}

} // namespace

Undo_Ring::Undo_Ring(QString folder) : folder_(std::move(folder)) {}

QString Undo_Ring::file(int slot, const char* extension) const {
    return folder_ + QStringLiteral("import") + QString::number(slot) +
           QString::fromLatin1(extension);
}

bool Undo_Ring::Save_Undo_Step(const Work_Picture& remaining, const Work_Picture& stitch,
                               palette::Palette_Control& palette) {
    count_ = std::min(count_ + 1, Slots);
    // Slots run from 1 to 10: 0 gives 1, 9 gives 10, and 10 gives 1 again. The step stands even
    // when the writing below fails.
    slot_ = slot_ % Slots + 1;
    cursor_ = slot_;
    written_[static_cast<std::size_t>(slot_)] = false;
    // The chain stops at the first failure, which can leave a new .btt beside an older .bbt; the
    // flag then stays false, so such a mix is not restored.
    const bool whole =
        platform::files::save_atomic(file(slot_, ".btt"), bytes_of(remaining)) == 0 &&
        platform::files::save_atomic(file(slot_, ".bbt"), bytes_of(stitch)) == 0 &&
        palette.Guarda_Paleta(file(slot_, ".plt")) == 0;
    written_[static_cast<std::size_t>(slot_)] = whole;
    return whole;
}

bool Undo_Ring::Restore_Undo_Step(Work_Picture& remaining, Work_Picture& stitch,
                                  palette::Palette_Control& palette) {
    if (count_ == 0) return false;
    cursor_ = cursor_ - 1;
    // Until the ring is full, count_ is also the newest slot: with 3 states the walk goes 3, 2, 1,
    // 3. Once it is full, this is the plain step from slot 1 to slot 10.
    if (cursor_ < 1) cursor_ = count_;
    if (!written_[static_cast<std::size_t>(cursor_)]) return false;
    // Everything is read before anything changes, so a damaged slot changes nothing.
    const std::optional<QByteArray> rest =
        read_picture(file(cursor_, ".btt"), remaining.bytes.size());
    const std::optional<QByteArray> done = read_picture(file(cursor_, ".bbt"), stitch.bytes.size());
    const QString palette_path = file(cursor_, ".plt");
    if (!rest || !done || platform::files::size(palette_path) < formats::Palette_File_Size)
        return false;
    // The last step that can fail, so it comes before the copies: the pictures change only once
    // the palette has loaded.
    if (palette.Cargar_Paleta(palette_path) != 0) return false;
    // An empty vector may hand out a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (!remaining.bytes.empty())
        std::memcpy(remaining.bytes.data(), rest->constData(), remaining.bytes.size());
    if (!stitch.bytes.empty())
        std::memcpy(stitch.bytes.data(), done->constData(), stitch.bytes.size());
    palette.Refresh();
    return true;
}

} // namespace zaduduzi
