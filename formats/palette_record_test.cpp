/*
 * Fixes the byte layout of a palette record and how it behaves at its edges: overlong texts,
 * fields of NULs, blank codes and buffers that end too early. Most tests encode one shared sample,
 * then change, cut or shift its bytes before reading them back.
 */
#include "formats/palette_record.h"

#include <gtest/gtest.h>

using formats::Palette_Record;
using formats::read_palette_record;
using formats::write_palette_record;

namespace {

// The ñ shows which text encoding is used, and the negative count shows that the sign survives.
Palette_Record sample() {
    Palette_Record r;
    r.R = 10;
    r.G = 20;
    r.B = 30;
    r.Codigo = QStringLiteral("310");
    r.Nombre = QStringLiteral("Añil oscuro");
    r.Caracter = 7;
    r.Marca = QStringLiteral("DMC");
    r.Color = formats::palette_color(10, 20, 30);
    r.Puntos = -5;
    return r;
}

QByteArray encode(const Palette_Record& r) {
    platform::Byte_Writer w;
    write_palette_record(w, r);
    return w.take();
}

} // namespace

TEST(PaletteRecord, LayoutIsPackedLittleEndianWithBlankPadding) {
    const QByteArray bytes = encode(sample());
    ASSERT_EQ(bytes.size(), formats::Palette_Record_Size);
    EXPECT_EQ(bytes.left(3), QByteArray("\x0A\x14\x1E", 3));
    EXPECT_EQ(bytes.mid(3, 8), QByteArray("310     "));
    // Nombre starts at 11, so its second letter is byte 12.
    EXPECT_EQ(static_cast<unsigned char>(bytes[12]), 0xF1); // ñ in Windows-1252
    EXPECT_EQ(bytes.mid(11, 32), QByteArray("A\xF1il oscuro").leftJustified(32, ' '));
    EXPECT_EQ(bytes.mid(43, 2), QByteArray("\x07\x00", 2));
    EXPECT_EQ(bytes.mid(45, 32), QByteArray("DMC").leftJustified(32, ' '));
    // 10 + 256 * 20 + 65536 * 30 is 0x1E140A; low byte first, it repeats the R, G, B bytes and
    // adds a zero.
    EXPECT_EQ(bytes.mid(77, 4), QByteArray("\x0A\x14\x1E\x00", 4));
    // -5 in two's complement is FFFFFFFB.
    EXPECT_EQ(bytes.mid(81, 4), QByteArray("\xFB\xFF\xFF\xFF", 4));
}

TEST(PaletteRecord, RoundTripsAtAnOffset) {
    platform::Byte_Writer w;
    // The nine leading bytes make the offset matter: a field read from a fixed position would come
    // out wrong.
    w.zeros(9);
    write_palette_record(w, sample());
    const QByteArray bytes = w.take();
    platform::Byte_Reader reader(bytes);
    EXPECT_EQ(read_palette_record(reader, 9), sample());
    // The record ends exactly at the end of the buffer, which must not count as a short read.
    EXPECT_FALSE(reader.short_read());
}

TEST(PaletteRecord, LongTextsAreCutToTheirFields) {
    Palette_Record r = sample();
    r.Codigo = QStringLiteral("123456789");
    r.Nombre = QString(40, u'n');
    r.Marca = QString(33, u'm');
    const QByteArray bytes = encode(r);
    // The size shows that an overlong text does not push the later fields along.
    ASSERT_EQ(bytes.size(), formats::Palette_Record_Size);
    const Palette_Record back = read_palette_record(platform::Byte_Reader(bytes), 0);
    EXPECT_EQ(back.Codigo, QStringLiteral("12345678"));
    EXPECT_EQ(back.Nombre, QString(32, u'n'));
    EXPECT_EQ(back.Marca, QString(32, u'm'));
}

TEST(PaletteRecord, NeverWrittenFieldsReadEmptyAndNotInUse) {
    const QByteArray zeros(formats::Palette_Record_Size, '\0');
    const Palette_Record r = read_palette_record(platform::Byte_Reader(zeros), 0);
    EXPECT_EQ(r, Palette_Record());
    EXPECT_FALSE(r.in_use());

    QByteArray nul_led = encode(sample());
    // The NUL replaces the 3 of "310", and as text ends at the first NUL, the code reads as empty.
    nul_led[3] = '\0';
    EXPECT_FALSE(read_palette_record(platform::Byte_Reader(nul_led), 0).in_use());
}

TEST(PaletteRecord, InUseNeedsACodeNotBlankAndNotLedByNul) {
    Palette_Record r;
    const struct {
        QString code;
        bool in_use;
    } cases[] = {{QString(), false},
                 {QStringLiteral("   "), false},
                 {QString(QChar(0)) + QStringLiteral("31"), false},
                 {QStringLiteral(" 0 "), true},
                 {QStringLiteral("ECRU"), true}};
    for (const auto& c : cases) {
        // Set directly, without the reader, which would end the text at the NUL and never pass the
        // third case on.
        r.Codigo = c.code;
        EXPECT_EQ(r.in_use(), c.in_use) << c.code.toStdString();
    }
}

TEST(PaletteRecord, ACutOffRecordReadsWithoutSteppingOutside) {
    // Byte 50 lies inside Marca, which starts at 45. Its letters DMC are still there, yet the
    // field reads as empty: a text that is not wholly in the buffer is not read in part. Caracter,
    // at 43 and 44, is whole and keeps its value.
    const QByteArray bytes = encode(sample()).left(50);
    platform::Byte_Reader reader(bytes);
    const Palette_Record r = read_palette_record(reader, 0);
    EXPECT_TRUE(reader.short_read());
    EXPECT_EQ(r.Codigo, QStringLiteral("310"));
    EXPECT_EQ(r.Caracter, 7);
    EXPECT_EQ(r.Marca, QString());
    EXPECT_EQ(r.Puntos, 0);
    // An offset far past the end gives a blank record too.
    EXPECT_FALSE(read_palette_record(reader, 1000).in_use());
}
