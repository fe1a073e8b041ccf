/*
 * Reads and writes card files as byte arrays in memory, leaving the disk to the caller. Both
 * writers go through one helper that overwrites a record in place and grows the array when needed,
 * so bytes outside the written records survive. The reader walks the same offsets until the end
 * rule or the cap stops it.
 */
#include "card_file.h"

#include <QLatin1StringView>
#include <algorithm>
#include <cstring>

namespace formats {

namespace {

const QString Header_Name = QStringLiteral("Generado con Corvinda V2.0");

// Grows the file with zeros up to the end of record n: putting record 2 into an empty file gives
// 86 bytes, with record 1 all zeros.
void put_record(QByteArray& file, int n, const QByteArray& record) {
    const qsizetype at = card_record_offset(n);
    if (file.size() < at + Card_Record_Size) file.append(at + Card_Record_Size - file.size(), '\0');
    std::memcpy(file.data() + at, record.constData(), Card_Record_Size);
}

} // namespace

Card_Record new_card_header() {
    // The creator's own tag, cut to the code field like every text.
    return {0, 0, 0, QStringLiteral("CORVINDA2").left(Card_Code_Width), Header_Name};
}

Card_Record locked_card_header() {
    return {0, 0, 0, QString::fromLatin1(Card_Lock_Code), Header_Name};
}

std::vector<Card_Record> read_card_colours(QByteArrayView bytes, bool from_record_2, int limit) {
    std::vector<Card_Record> colours;
    const qsizetype start = from_record_2 ? 0 : card_record_offset(2);
    // A negative limit becomes 0 and yields no colours.
    const int cap = std::clamp(limit, 0, Card_Capacity);
    for (qsizetype at = start; static_cast<int>(colours.size()) < cap && at < bytes.size();
         at += Card_Record_Size) {
        // The slice runs to the end of the file and may be shorter than a record when the last one
        // is cut.
        Card_Record record = decode_card_record(bytes.sliced(at));
        if (ends_card(record)) break;
        colours.push_back(std::move(record));
    }
    return colours;
}

bool is_locked_header(QByteArrayView header) {
    return decode_card_record(header).Codigo == QLatin1StringView(Card_Lock_Code);
}

QByteArray write_card_header(QByteArray file, const Card_Record& header) {
    put_record(file, 1, encode_card_record(header));
    return file;
}

QByteArray write_card_colours(QByteArray file, std::span<const Card_Record> colours,
                              const std::optional<Card_Record>& header) {
    if (header) put_record(file, 1, encode_card_record(*header));
    int n = 2;
    for (const Card_Record& colour : colours) put_record(file, n++, encode_card_record(colour));
    // After k colours n is k + 2, the record right behind the last colour.
    put_record(file, n, QByteArray(Card_Record_Size, '\0'));
    return file;
}

} // namespace formats
