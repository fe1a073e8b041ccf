/*
 * Tests the card reader, the lock test and the two writers on files built in memory. Small helpers
 * make numbered colours, whole cards and single-record slices, so a record's content tells which
 * colour it came from. The writing tests start from an older, longer card or from nothing, and
 * read the result back to show that the end record, not the file size, decides what belongs to the
 * card.
 */
#include "formats/card_file.h"

#include <gtest/gtest.h>

using namespace formats;

namespace {

// The first component wraps at 256, so colour(300) has 44 there, but code and name keep the full
// number and tell the colours apart.
Card_Record colour(int i) {
    return {static_cast<std::uint8_t>(i), 1, 2, QString::number(i), QStringLiteral("C%1").arg(i)};
}

// Adds no end record, so these cards end with the file.
QByteArray card_bytes(int colours, const Card_Record& header = new_card_header()) {
    QByteArray file = encode_card_record(header);
    for (int i = 1; i <= colours; ++i) file += encode_card_record(colour(i));
    return file;
}

QByteArray record(const QByteArray& file, int n) {
    return file.mid(card_record_offset(n), Card_Record_Size);
}

} // namespace

TEST(CardFile, ColoursRunFromRecord2ToTheFirstEmptyRecord) {
    EXPECT_TRUE(read_card_colours({}).empty());
    EXPECT_TRUE(read_card_colours(card_bytes(0)).empty());

    QByteArray blank_first = card_bytes(0);
    // A code of blanks alone counts as empty and ends the card, although the record has a name and
    // three good colours follow.
    blank_first += encode_card_record({5, 5, 5, QStringLiteral("  "), QStringLiteral("X")});
    blank_first += card_bytes(3).mid(Card_Record_Size);
    EXPECT_TRUE(read_card_colours(blank_first).empty());

    // The end record stops the reading; the stale colours behind it are not part of the card.
    QByteArray stale =
        card_bytes(2) + QByteArray(Card_Record_Size, '\0') + encode_card_record(colour(9));
    const std::vector<Card_Record> two = read_card_colours(stale);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1], colour(2));

    // Without an end record the end of the file ends the card; a record cut short still counts
    // when its code is there.
    const QByteArray cut = card_bytes(3).left(card_record_offset(4) + 5);
    // Record 4 starts at byte 129 and its code follows three colour bytes. Keeping 5 bytes leaves
    // the "3" of the code, so the record counts; keeping 3 leaves no code, and only two colours
    // remain.
    ASSERT_EQ(read_card_colours(cut).size(), 3u);
    EXPECT_EQ(read_card_colours(cut)[2].Codigo, QStringLiteral("3"));
    EXPECT_EQ(read_card_colours(cut.left(card_record_offset(4) + 3)).size(), 2u);
}

TEST(CardFile, ReadingStopsAt1000Colours) {
    const QByteArray file = card_bytes(1005);
    const std::vector<Card_Record> colours = read_card_colours(file);
    ASSERT_EQ(colours.size(), 1000u);
    EXPECT_EQ(colours.back(), colour(1000));
    // Here the header is already cut off, so the flag makes reading start at byte 0.
    EXPECT_EQ(read_card_colours(file.mid(Card_Record_Size), true).size(), 1000u);
    EXPECT_EQ(read_card_colours(file, false, 7).size(), 7u);
}

TEST(CardFile, HeadersAndTheLockTest) {
    EXPECT_EQ(encode_card_record(new_card_header()),
              QByteArray(3, '\0') + "CORVINDA" + "Generado con Corvinda V2.0      ");
    EXPECT_EQ(encode_card_record(locked_card_header()).mid(3, 8), QByteArray("CERRADO "));

    EXPECT_TRUE(is_locked_header(encode_card_record(locked_card_header())));
    EXPECT_TRUE(is_locked_header(card_bytes(3, locked_card_header())));
    // The length is given because the text starts with NULs. The 11 bytes are three colour bytes
    // and the code field, showing that a blank before the code is ignored and the name may be
    // missing.
    EXPECT_TRUE(is_locked_header(QByteArray("\0\0\0 CERRADO", 11)));
    EXPECT_FALSE(is_locked_header(encode_card_record({0, 0, 0, QStringLiteral("cerrado"), {}})));
    EXPECT_FALSE(is_locked_header(encode_card_record(new_card_header())));
    EXPECT_FALSE(is_locked_header({}));
}

TEST(CardFile, WritingNeverShortensAndKeepsWhatLiesPastTheEnd) {
    const QByteArray old = card_bytes(20);
    std::vector<Card_Record> fifteen;
    for (int i = 101; i <= 115; ++i) fifteen.push_back(colour(i));

    const QByteArray file = write_card_colours(old, fifteen, std::nullopt);
    ASSERT_EQ(file.size(), old.size());
    EXPECT_EQ(record(file, 1), record(old, 1));
    // Record 2 holds colour 101 and record 16 colour 115, hence the offset of 99.
    for (int n = 2; n <= 16; ++n) EXPECT_EQ(record(file, n), encode_card_record(colour(n + 99)));
    // The end record replaces old colour 16; records 18 to 21 still hold old colours 17 to 20,
    // which the reader must not return.
    EXPECT_EQ(record(file, 17), QByteArray(Card_Record_Size, '\0'));
    EXPECT_EQ(file.mid(card_record_offset(18)), old.mid(card_record_offset(18)));
    EXPECT_EQ(read_card_colours(file).size(), 15u);

    const QByteArray locked = write_card_colours(old, fifteen, locked_card_header());
    EXPECT_TRUE(is_locked_header(locked));
    // Passing a header changes record 1 and nothing behind it.
    EXPECT_EQ(locked.mid(Card_Record_Size), file.mid(Card_Record_Size));
}

TEST(CardFile, WritingANewFile) {
    std::vector<Card_Record> thousand;
    for (int i = 1; i <= 1000; ++i) thousand.push_back(colour(i));
    const QByteArray file = write_card_colours({}, thousand, std::nullopt);
    // One header record, 1000 colours and the end record.
    ASSERT_EQ(file.size(), 1002 * Card_Record_Size);
    EXPECT_EQ(record(file, 1), QByteArray(Card_Record_Size, '\0'));
    EXPECT_EQ(record(file, 1001), encode_card_record(colour(1000)));
    EXPECT_EQ(record(file, 1002), QByteArray(Card_Record_Size, '\0'));
    EXPECT_EQ(read_card_colours(file), thousand);

    // With no colours the end record itself becomes record 2.
    EXPECT_EQ(write_card_colours({}, {}, new_card_header()),
              encode_card_record(new_card_header()) + QByteArray(Card_Record_Size, '\0'));
    // A new card is its header alone; a header put over a card keeps its colours.
    EXPECT_EQ(write_card_header({}, new_card_header()), encode_card_record(new_card_header()));
    const QByteArray card = card_bytes(4, locked_card_header());
    const QByteArray reheaded = write_card_header(card, new_card_header());
    EXPECT_EQ(reheaded.mid(Card_Record_Size), card.mid(Card_Record_Size));
    EXPECT_FALSE(is_locked_header(reheaded));
}
