#pragma once

#include "importing/work_picture.h"

#include <QString>
#include <array>

namespace palette {
class Palette_Control;
}

namespace zaduduzi {

// The undo ring of the conversion: the last ten states of the work (remaining picture, stitch
// picture, palette) as files of the folder "entorno": import<n>.btt and import<n>.bbt hold the
// two pictures as their bytes stand (no header), import<n>.plt the palette as a palette file, for
// the slots n = 1..10.
//
// The ring is a history, not a stack: a recording always goes to the slot after the one written
// last, whatever state is shown, so states that were undone stay behind the newer ones. Undo walks
// back one slot at a time; past the oldest state held it comes round to the newest again.
class Undo_Ring {
public:
    static constexpr int Slots = 10;

    // `folder`: the folder of the ring files, ending in '/'.
    explicit Undo_Ring(QString folder);

    int Undo_Slot() const { return slot_; }     // the slot written last, 0 before the first
    int Undo_Count() const { return count_; }   // states held, 0..10
    int Undo_Cursor() const { return cursor_; } // the slot of the state shown
    // Undo has somewhere to go once two states are held.
    bool can_undo() const { return count_ > 1; }

    // Records the present state in the next slot. False when a file could not be written: that
    // slot then counts as lost and is never read back.
    bool Save_Undo_Step(const Work_Picture& remaining, const Work_Picture& stitch,
                        palette::Palette_Control& palette);

    // Brings back the state one slot before the one shown. The pictures must have the sizes they
    // were recorded with. False, with the pictures and the palette left as they are, when the
    // slot was lost or its files cannot be read whole; the walk still moves on.
    bool Restore_Undo_Step(Work_Picture& remaining, Work_Picture& stitch,
                           palette::Palette_Control& palette);

    QString file(int slot, const char* extension) const;

private:
    QString folder_;
    int slot_ = 0;
    int count_ = 0;
    int cursor_ = 0;
    // Slots whose three files this ring wrote whole; a slot left by an earlier run is not one.
    std::array<bool, Slots + 1> written_{};
};

} // namespace zaduduzi
