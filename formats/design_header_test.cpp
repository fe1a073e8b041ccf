/*
 * Pins the header layout with bytes placed by hand at literal file offsets, so the codec is not
 * checked merely against its own offset table. The fixture is read through the design-file entry
 * point, compared field by field, then encoded again and compared with the original bytes. The
 * remaining tests cover how texts change on a round trip and what a record that stops early gives.
 */
#include "formats/design_file.h"
#include "formats/design_header.h"

#include <cstring>
#include <gtest/gtest.h>

using formats::Design_Header;

namespace {

// A fixture built byte by byte at the offsets a design file uses, independent of the codec.
class Fixture {
public:
    explicit Fixture(qsizetype size) : bytes_(size, '\0') {}

    void u8(qsizetype at, std::uint8_t v) { bytes_[at] = static_cast<char>(v); }
    // Writes the lowest `count` bytes of the value, least significant first, by shifting, so the
    // result does not depend on the byte order of the machine. `count` may be at most 8, the width
    // of the value.
    void le(qsizetype at, std::uint64_t v, int count) {
        for (int i = 0; i < count; ++i) bytes_[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    // Copies the bit pattern instead of converting the number, so the exact double comes back and
    // the test can compare with plain equality, even for 45.72, which has no exact binary form.
    void f64(qsizetype at, double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        le(at, bits, 8);
    }
    // The last argument of leftJustified cuts longer text, so the padded value has exactly `width`
    // bytes and the copy neither runs short nor spills into the next field.
    void text(qsizetype at, QByteArray v, int width) {
        std::memcpy(bytes_.data() + at, v.leftJustified(width, ' ', true).constData(),
                    static_cast<std::size_t>(width));
    }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

} // namespace

// Offsets here count from the start of the file, 9 more than in the header's own table: Notes is
// at 23 in the header and 32 here.
TEST(DesignHeader, EveryFieldReadsFromItsFileOffset) {
    Fixture f(formats::Empty_Design_File_Size);
    f.le(0, 2600, 2);
    f.le(9, 250, 2);  // Width
    f.le(11, 180, 2); // Height
    f.le(13, 1, 2);   // Reserved_A
    // -3 is stored as 65533, bytes FD FF, and has to come back with its sign.
    f.le(15, static_cast<std::uint16_t>(-3), 2);
    f.le(17, 0x808080, 4); // Fine_Colour
    f.le(21, 0x010101, 4); // Thick_Colour
    f.le(25, 0xFEFEFE, 4); // Background_Colour
    f.le(29, 10, 2);       // Thick_Step
    f.u8(31, 12);          // Start_Zoom
    f.text(32, "Notas del dise\xF1o", 255);
    f.text(287, "Ana", 80);
    f.text(367, "01/02/2024", 10);
    f.text(377, "extra", 32);
    f.f64(409, -0.25); // Reserved_B
    f.text(417, "Aida 14", 80);
    f.text(497, "Zweigart", 80);
    f.text(577, "Algod\xF3n", 80);
    f.le(657, 0x00C0FFEE, 4); // Fabric_Colour
    f.f64(661, 45.72);        // Width_Cm
    f.f64(669, 32.5);         // Height_Cm
    f.text(677, "Rosa", 80);
    // Colours: slot 0 at 757, slot 126 at 757 + 126 * 85.
    f.u8(757, 200);
    f.text(757 + 3, "FONDO", 8);
    // This is 11,467. The slot's last field starts at +81 and takes 4 bytes, so the slot ends at
    // 11,552, where Colour_Count follows directly.
    const qsizetype slot126 = 757 + 126 * 85;
    f.u8(slot126 + 0, 1);
    f.u8(slot126 + 1, 2);
    f.u8(slot126 + 2, 3);
    f.text(slot126 + 3, "3865", 8);
    f.text(slot126 + 11, "Blanco invierno", 32);
    f.le(slot126 + 43, 99, 2);
    f.text(slot126 + 45, "DMC", 32);
    f.le(slot126 + 77, 0x030201, 4);
    f.le(slot126 + 81, 123456, 4);
    f.le(11552, 7, 2); // Colour_Count

    const std::optional<Design_Header> read = formats::read_design_file_header(f.bytes());
    ASSERT_TRUE(read);
    const Design_Header& h = *read;
    EXPECT_EQ(h.Width, 250);
    EXPECT_EQ(h.Height, 180);
    EXPECT_EQ(h.Reserved_A[0], 1);
    EXPECT_EQ(h.Reserved_A[1], -3);
    EXPECT_EQ(h.Fine_Colour, 0x808080);
    EXPECT_EQ(h.Thick_Colour, 0x010101);
    EXPECT_EQ(h.Background_Colour, 0xFEFEFE);
    EXPECT_EQ(h.Thick_Step, 10);
    EXPECT_EQ(h.Start_Zoom, 12);
    EXPECT_EQ(h.Notes, QStringLiteral("Notas del diseño"));
    EXPECT_EQ(h.Author, QStringLiteral("Ana"));
    EXPECT_EQ(h.Save_Date, QStringLiteral("01/02/2024"));
    EXPECT_EQ(h.Extra, QStringLiteral("extra"));
    EXPECT_EQ(h.Reserved_B, -0.25);
    EXPECT_EQ(h.Fabric_Name, QStringLiteral("Aida 14"));
    EXPECT_EQ(h.Fabric_Maker, QStringLiteral("Zweigart"));
    EXPECT_EQ(h.Fabric_Material, QStringLiteral("Algodón"));
    EXPECT_EQ(h.Fabric_Colour, 0x00C0FFEE);
    EXPECT_EQ(h.Width_Cm, 45.72);
    EXPECT_EQ(h.Height_Cm, 32.5);
    EXPECT_EQ(h.Design_Title, QStringLiteral("Rosa"));
    EXPECT_EQ(h.Colours[0].R, 200);
    EXPECT_EQ(h.Colours[0].Codigo, QStringLiteral("FONDO"));
    const formats::Palette_Record& c = h.Colours[126];
    EXPECT_EQ(c.R, 1);
    EXPECT_EQ(c.G, 2);
    EXPECT_EQ(c.B, 3);
    EXPECT_EQ(c.Codigo, QStringLiteral("3865"));
    EXPECT_EQ(c.Nombre, QStringLiteral("Blanco invierno"));
    EXPECT_EQ(c.Caracter, 99);
    EXPECT_EQ(c.Marca, QStringLiteral("DMC"));
    EXPECT_EQ(c.Color, 0x030201);
    EXPECT_EQ(c.Puntos, 123456);
    EXPECT_FALSE(h.Colours[1].in_use());
    EXPECT_EQ(h.Colour_Count, 7);

    // Written back, the header gives the fixture's bytes: the never-written text fields of the
    // palette (all NUL) are the only bytes that come back as blanks.
    const QByteArray written = formats::encode_design_header(h);
    ASSERT_EQ(written.size(), formats::Design_Header_Size);
    // The comparison leaves out slots 0 to 125, whose unwritten texts change from NULs to blanks.
    // It covers the 748 bytes before the palette, then the 85 of slot 126 and the 2 of
    // Colour_Count, 87 together.
    EXPECT_EQ(written.left(748), f.bytes().mid(9, 748));
    EXPECT_EQ(written.mid(748 + 126 * 85), f.bytes().mid(757 + 126 * 85, 87));
    EXPECT_EQ(formats::decode_design_header(written), h);
}

// Blanks around a text do not survive a round trip: leading ones reach the bytes and are dropped
// on reading, while trailing ones cannot be told from padding. A header holding such texts would
// not compare equal after decoding.
TEST(DesignHeader, TextsArePaddedCutAndTrimmed) {
    Design_Header h;
    h.Save_Date = QStringLiteral("2024-02-01 extra");
    h.Extra = QStringLiteral("  centrado  ");
    h.Colours[3].Codigo = QStringLiteral("B5200");
    const QByteArray bytes = formats::encode_design_header(h);
    namespace off = formats::design_header_offset;
    EXPECT_EQ(bytes.mid(off::Save_Date, 10), QByteArray("2024-02-01"));
    EXPECT_EQ(bytes.mid(off::Notes, 255), QByteArray(255, ' '));
    EXPECT_EQ(bytes.mid(off::Extra, 32), QByteArray("  centrado").leftJustified(32, ' '));
    const Design_Header back = formats::decode_design_header(bytes);
    EXPECT_EQ(back.Save_Date, QStringLiteral("2024-02-01"));
    EXPECT_EQ(back.Extra, QStringLiteral("centrado"));
    EXPECT_TRUE(back.Colours[3].in_use());
}

TEST(DesignHeader, ShortSettingsRecordReadsZerosWhereItEnds) {
    // A missing or empty settings record gives a header of zeros and empty texts; one cut off
    // keeps what it holds.
    EXPECT_EQ(formats::decode_design_header(QByteArray()), Design_Header());

    Design_Header h;
    h.Width = 300;
    h.Notes = QStringLiteral("notas");
    h.Fabric_Colour = 0x123456;
    h.Colour_Count = 5;
    // The cut leaves the first 368 bytes. Width and Notes lie wholly inside them, while
    // Fabric_Colour at 648 and Colour_Count at 11,543 lie beyond, so their non-zero values must
    // come back as 0.
    const QByteArray cut =
        formats::encode_design_header(h).left(formats::design_header_offset::Extra);
    const Design_Header back = formats::decode_design_header(cut);
    EXPECT_EQ(back.Width, 300);
    EXPECT_EQ(back.Notes, QStringLiteral("notas"));
    EXPECT_EQ(back.Fabric_Colour, 0);
    EXPECT_EQ(back.Colour_Count, 0);
}
