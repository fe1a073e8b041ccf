#pragma once

#include "formats/card_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <span>
#include <vector>

namespace formats {

// A colour card file (".cck") is a run of 43-byte records numbered from 1, with no count:
// record 1 is the header (its code carries the lock), the colours follow from record 2 up to the
// first record whose code is empty, NUL-led or beyond the end of the file, and the card's writer
// closes them with a record of 43 zero bytes. Whatever follows that record is not part of the
// card; the writer never shortens a file, so stale records may lie there.

// No card holds more colours than this; readers stop there whatever the file holds.
inline constexpr int Card_Capacity = 1000;

// The header code of a locked card; the lock test compares letter case too.
inline constexpr char Card_Lock_Code[] = "CERRADO";

// The header a new card is created with (unlocked) and the one a locked save writes.
Card_Record new_card_header();
Card_Record locked_card_header();

// Byte offset of record n (counted from 1).
constexpr qsizetype card_record_offset(int n) {
    return static_cast<qsizetype>(n - 1) * Card_Record_Size;
}

// The colours of a card file from record 2 on, by the end rule, at most `limit` of them.
// `bytes` holds the file from its first byte (or from record 2 when `from_record_2` is set, which
// lets a reader fetch only the records it may use).
std::vector<Card_Record> read_card_colours(QByteArrayView bytes, bool from_record_2 = false,
                                           int limit = Card_Capacity);
// The bytes a reader needs from record 2 on: every colour the cap allows.
inline constexpr qsizetype Card_Colour_Bytes = qsizetype{Card_Capacity} * Card_Record_Size;

// True when `header` (record 1, or the file from its start) marks the card locked.
bool is_locked_header(QByteArrayView header);

// Puts `header` as record 1 of a card file's bytes, keeping every other byte; a new card is its
// header alone, so its record 2 lies beyond the end of the file.
QByteArray write_card_header(QByteArray file, const Card_Record& header);

// Writes `colours` into a card file's bytes: record 1 replaced by `header` when one is given and
// left as it was otherwise (zeros in a new file), the colours as records 2 to k + 1, then the end
// record of 43 zero bytes. The result is never shorter than `file`, and the records after the end
// record keep their bytes.
QByteArray write_card_colours(QByteArray file, std::span<const Card_Record> colours,
                              const std::optional<Card_Record>& header);

} // namespace formats
