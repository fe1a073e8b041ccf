/*
 * Pins down how a signed text number becomes a file position and a placeholder, how a text becomes
 * a counted Windows-1252 record and back, and how a line of the text exchange format is written
 * and parsed. Expected bytes stand as literals beside the round trips, because a round trip alone
 * would still pass if encoder and decoder shared the same mistake. The tests share no state and
 * can run in any order.
 */
#include "formats/language_record.h"

#include <gtest/gtest.h>

using namespace formats;

TEST(LanguageRecord, TextNumbersAddressRecordsFromTen) {
    // Records are counted from 1, so text n starts at byte (n + 9) * 128.
    EXPECT_EQ(language_record_offset(0), 9 * 128);     // record 10
    EXPECT_EQ(language_record_offset(499), 508 * 128); // record 509
    // The sign takes no part in the position: a text and its negative share one record.
    EXPECT_EQ(language_record_offset(-12), language_record_offset(12));
    EXPECT_TRUE(language_number_valid(32757));
    EXPECT_TRUE(language_number_valid(-32757));
    // Text 32757 falls in record 32767, the highest signed 16-bit number, so 32758 is the first
    // number refused.
    EXPECT_FALSE(language_number_valid(32758));
    EXPECT_EQ(language_placeholder(57), QStringLiteral("##<57>##"));
    EXPECT_EQ(language_placeholder(-57), QStringLiteral("##<57>##"));
}

TEST(LanguageRecord, EncodesCountedWindows1252Text) {
    const QByteArray record = encode_language_record(QStringLiteral("  Año nuevo  "));
    ASSERT_EQ(record.size(), Language_Record_Size);
    // The count comes after trimming and is stored low byte first. It is nine because ñ takes one
    // byte here; in UTF-8 it would take two.
    EXPECT_EQ(record.left(2), QByteArray("\x09\x00", 2));
    EXPECT_EQ(static_cast<unsigned char>(record[3]), 0xF1); // ñ
    EXPECT_EQ(record.mid(2, 9), QByteArray("A\xF1o nuevo"));
    EXPECT_EQ(record.mid(11), QByteArray(Language_Record_Size - 11, '\0'));
    EXPECT_EQ(decode_language_record(record), QStringLiteral("Año nuevo"));

    // 200 characters are cut to 126 (0x7E), not refused.
    const QByteArray longest = encode_language_record(QString(200, u'x'));
    EXPECT_EQ(longest.left(2), QByteArray("\x7E\x00", 2));
    EXPECT_EQ(decode_language_record(longest), QString(126, u'x'));
}

TEST(LanguageRecord, MissingRecords) {
    // Builds the bytes by hand, since the encoder would not produce such lengths: -3 is stored as
    // FD FF.
    auto record = [](int length, const QByteArray& text) {
        QByteArray r(Language_Record_Size, '\0');
        r[0] = static_cast<char>(length & 0xFF);
        r[1] = static_cast<char>((length >> 8) & 0xFF);
        r.replace(2, text.size(), text);
        return r;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } missing[] = {
        {"zeros", QByteArray(Language_Record_Size, '\0')},
        {"blanks", record(5, "     ")},
        {"NUL first with a length", record(4, QByteArray("\0abc", 4))},
        {"negative length", record(-3, "abc")},
        {"length above 126", record(127, "abc")},
        {"no bytes at all", QByteArray()},
    };
    for (const auto& m : missing) EXPECT_FALSE(decode_language_record(m.bytes)) << m.what;

    // A record cut short by the end of the file reads as if padded with zeros.
    EXPECT_EQ(decode_language_record(QByteArray("\x05\x00"
                                                "ab",
                                                4)),
              QStringLiteral("ab"));
    // Bytes past the length are not part of the text.
    EXPECT_EQ(decode_language_record(record(2, "okay")), QStringLiteral("ok"));
}

TEST(LanguageRecord, TextExchangeLines) {
    EXPECT_EQ(format_text_line(42, QStringLiteral(" Abrir, guardar ")),
              QStringLiteral("[00042] Abrir, guardar"));

    const auto good = parse_text_line(u"[00042] Abrir \"diseño\", ya ");
    ASSERT_TRUE(good.line) << good.error.toStdString();
    EXPECT_EQ(good.line->number, 42);
    EXPECT_EQ(good.line->text, QStringLiteral("Abrir \"diseño\", ya"));

    // Each entry breaks one part of the form: five digits in square brackets, a blank, then text
    // that is not all blanks.
    for (const char16_t* bad : {u"", u"00042 text", u"[0042] text", u"[00042]text", u"[000x2] t",
                                u"[00042] ", u"[00042]    ", u"(00042) text"})
        EXPECT_FALSE(parse_text_line(bad).line) << QString::fromUtf16(bad).toStdString();
}
