/*
 * Pins the fabric record format from both directions. One hand-built image feeds the tests: the
 * first compares decoded fields with known values, the second encodes the decoded record again and
 * compares byte ranges, and the last tries sizes around the record length.
 */
#include "formats/fabric_record.h"

#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

using namespace formats;

namespace {

// A fabric file laid out byte by byte, independent of the encoder.
QByteArray fabric_fixture() {
    QByteArray b(Fabric_Record_Size, '\0');
    // Cuts, then pads to exactly the field width, so replace swaps equal lengths and later offsets
    // do not shift.
    auto text = [&](int offset, int width, const QByteArray& t) {
        QByteArray field = t.left(width);
        field.append(width - field.size(), ' ');
        b.replace(offset, width, field);
    };
    auto i32 = [&](int offset, qint32 v) { qToLittleEndian(v, b.data() + offset); };
    text(0, 80, "AIDA 14 CON BORDE");
    text(80, 80, "Zweigart");
    // Materia_prima left as zeros: a field never written.
    i32(240, 55);
    i32(244, 10);
    // Packed as R + 256 * G + 65536 * B, this is R 0xD0, G 0xE0, B 0xF0; three different bytes
    // expose a swapped order.
    i32(248, 0xF0E0D0);
    i32(252, 150);
    i32(256, 50000);
    // Blanks on both sides prove that reading trims the front too; 0xBA is the Windows-1252 byte
    // for º.
    text(260, 255, "  Lavar a 30\xBA  ");
    qToLittleEndian(qint16(-1), b.data() + 515);
    const double created = 45000.0;
    // The double's bit pattern goes through an integer so that its byte order can be set
    // explicitly.
    quint64 bits;
    std::memcpy(&bits, &created, 8);
    qToLittleEndian(bits, b.data() + 517);
    text(525, 16, "");
    text(541, 16, "");
    return b;
}

} // namespace

TEST(FabricRecord, ReadsEveryFieldAtItsOffset) {
    const auto f = decode_fabric_record(fabric_fixture());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Nombre, QStringLiteral("AIDA 14 CON BORDE"));
    EXPECT_EQ(f->Fabricante, QStringLiteral("Zweigart"));
    EXPECT_EQ(f->Materia_prima, QString());
    EXPECT_EQ(f->Puntos, 55);
    EXPECT_EQ(f->Centimetros, 10);
    EXPECT_EQ(f->Color, 0xF0E0D0);
    EXPECT_EQ(f->Max_Ancho, 150);
    EXPECT_EQ(f->Max_Largo, 50000);
    EXPECT_EQ(f->Notas, QStringLiteral("Lavar a 30º"));
    EXPECT_EQ(f->Lock_Flag, -1);
    EXPECT_EQ(f->Created, 45000.0);
    EXPECT_EQ(f->Reserved_1, QString());
}

TEST(FabricRecord, WritesWhatItReads) {
    Fabric_Record f = *decode_fabric_record(fabric_fixture());
    // The fixture holds zeros here but the encoder pads with blanks, so this field gets its own
    // expectation instead of a comparison with the fixture.
    f.Materia_prima = QStringLiteral("Algodón");
    const QByteArray bytes = encode_fabric_record(f);
    ASSERT_EQ(bytes.size(), Fabric_Record_Size);
    EXPECT_EQ(bytes.mid(160, 8), QByteArray("Algod\xF3n "));
    EXPECT_EQ(bytes.mid(240, 20), fabric_fixture().mid(240, 20));
    // The leading blanks were lost in decoding, so the 11 characters now start the field and three
    // padding blanks follow.
    EXPECT_EQ(bytes.mid(260, 14), QByteArray("Lavar a 30\xBA   "));
    EXPECT_EQ(bytes.mid(515, 42), fabric_fixture().mid(515, 42));
    EXPECT_EQ(decode_fabric_record(bytes), f);

    f.Nombre = QString(100, u'N');
    EXPECT_EQ(decode_fabric_record(encode_fabric_record(f))->Nombre, QString(80, u'N'));
}

TEST(FabricRecord, ShortFileIsRefused) {
    EXPECT_FALSE(decode_fabric_record(fabric_fixture().left(556)));
    EXPECT_FALSE(decode_fabric_record(QByteArray()));
    // Bytes after the record are ignored.
    EXPECT_TRUE(decode_fabric_record(fabric_fixture() + "extra"));
}
