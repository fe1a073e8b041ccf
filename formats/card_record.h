#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace formats {

// One record of a colour card file: a thread colour with its code and name, 43 bytes on disk
// (R, G, B, then the code and the name as blank-padded Windows-1252 fields). Record 1 of a card
// is its header and has the same layout.
struct Card_Record {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    QString Codigo; // at most 8 characters, held without surrounding blanks
    QString Nombre; // at most 32 characters, held without surrounding blanks

    bool operator==(const Card_Record&) const = default;
};

inline constexpr int Card_Record_Size = 43;
inline constexpr int Card_Code_Width = 8;
inline constexpr int Card_Name_Width = 32;

// The 43 bytes of a record; texts are padded with blanks and cut at their width.
QByteArray encode_card_record(const Card_Record& record);
// A record from the bytes at its place in a file. Bytes missing at the end (a record cut short
// by the end of the file, or lying wholly beyond it) read as zeros; texts read up to a NUL and
// are trimmed of blanks.
Card_Record decode_card_record(QByteArrayView bytes);

// A record whose code is empty once trimmed (or begins with a NUL) ends the colours of a card.
inline bool ends_card(const Card_Record& record) {
    return record.Codigo.isEmpty();
}

} // namespace formats
