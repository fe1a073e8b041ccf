/*
 * Checks the 43-byte card record in both directions. Encoding is compared with literal bytes, so a
 * mistake shared by encoder and decoder cannot hide, while decoding is also fed hand-made bytes
 * that the encoder would not produce. The end-of-card test is applied to decoded records, because
 * it looks only at the code left after trimming.
 */
#include "formats/card_record.h"

#include <gtest/gtest.h>

using namespace formats;

TEST(CardRecord, LayoutIsRgbThenBlankPaddedCodeAndName) {
    const QByteArray bytes =
        encode_card_record({1, 2, 254, QStringLiteral("310"), QStringLiteral("AÑIL")});
    ASSERT_EQ(bytes.size(), Card_Record_Size);
    EXPECT_EQ(bytes.left(3), QByteArray("\x01\x02\xFE", 3));
    EXPECT_EQ(bytes.mid(3, 8), QByteArray("310     "));
    // The name field starts at 3 + 8 = 11, so its second letter is byte 12. The cast matters where
    // char is signed, since 0xD1 would then compare as a negative number.
    EXPECT_EQ(static_cast<unsigned char>(bytes[12]), 0xD1);
    EXPECT_EQ(bytes.mid(11), QByteArray("A\xD1IL") + QByteArray(28, ' '));
    EXPECT_EQ(decode_card_record(bytes).Nombre, QStringLiteral("AÑIL"));

    // Texts longer than their field are cut, never spill into the next field.
    const QByteArray cut =
        encode_card_record({0, 0, 0, QStringLiteral("123456789"), QString(40, u'x')});
    ASSERT_EQ(cut.size(), Card_Record_Size);
    EXPECT_EQ(decode_card_record(cut).Codigo, QStringLiteral("12345678"));
    EXPECT_EQ(decode_card_record(cut).Nombre, QString(32, u'x'));
}

TEST(CardRecord, ReadingTrimsAndTreatsMissingBytesAsZeros) {
    QByteArray bytes("\x0A\x0B\x0C 310    ", 11);
    bytes += QByteArray("  ROJO") + QByteArray(26, ' ');
    const Card_Record r = decode_card_record(bytes);
    EXPECT_EQ(r, (Card_Record{10, 11, 12, QStringLiteral("310"), QStringLiteral("ROJO")}));
    EXPECT_FALSE(ends_card(r));

    // A code led by a NUL, a blank code and a record cut off by the end of the file end a card.
    EXPECT_TRUE(ends_card(decode_card_record(QByteArray("\1\1\1\0"
                                                        "310   ",
                                                        11))));
    EXPECT_TRUE(ends_card(decode_card_record(QByteArray("\1\1\1        ", 11))));
    EXPECT_TRUE(ends_card(decode_card_record(QByteArray("\1\1", 2))));
    // The literal is split because \3 followed directly by 31 would be read as the single octal
    // escape \331.
    EXPECT_EQ(decode_card_record(QByteArray("\1\2\3"
                                            "31",
                                            5)),
              (Card_Record{1, 2, 3, QStringLiteral("31"), QString()}));
    EXPECT_EQ(decode_card_record({}), Card_Record{});
}
