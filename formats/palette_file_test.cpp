#include "formats/palette_file.h"

#include <gtest/gtest.h>

using formats::Palette_File;
using formats::Palette_Record;

namespace {

Palette_File sample() {
    Palette_File slots;
    for (int k = 1; k < formats::Palette_File_Slots; k += 5) {
        Palette_Record& r = slots[k];
        r.R = static_cast<std::uint8_t>(k);
        r.G = static_cast<std::uint8_t>(2 * k);
        r.B = 200;
        r.Codigo = QString::number(3000 + k);
        r.Nombre = QStringLiteral("Color %1").arg(k);
        r.Caracter = static_cast<std::int16_t>(k);
        r.Marca = QStringLiteral("Marca");
        r.Color = formats::palette_color(r.R, r.G, r.B);
        r.Puntos = k * 100;
    }
    return slots;
}

} // namespace

TEST(PaletteFile, HoldsExactly127RecordsAtTheirOffsets) {
    const QByteArray bytes = formats::write_palette_file(sample());
    ASSERT_EQ(bytes.size(), 10795);
    // Slot 6 starts at 85 * 6 with its red byte and code.
    EXPECT_EQ(static_cast<unsigned char>(bytes[85 * 6]), 6);
    EXPECT_EQ(bytes.mid(85 * 6 + 3, 8), QByteArray("3006    "));
    EXPECT_EQ(formats::read_palette_file(bytes), sample());
}

TEST(PaletteFile, ShortAndLongFilesReadSafely) {
    const QByteArray full = formats::write_palette_file(sample());

    // Cut inside slot 6's name: the code and the start of the name are kept, the rest is zero.
    const Palette_File cut = formats::read_palette_file(full.left(85 * 6 + 15));
    EXPECT_EQ(cut[1], sample()[1]);
    EXPECT_EQ(cut[6].Codigo, QStringLiteral("3006"));
    EXPECT_EQ(cut[6].Nombre, QStringLiteral("Colo"));
    EXPECT_EQ(cut[6].Puntos, 0);
    EXPECT_FALSE(cut[11].in_use());

    EXPECT_EQ(formats::read_palette_file(full + QByteArray(500, 'x')), sample());
    EXPECT_EQ(formats::read_palette_file(QByteArray()), Palette_File());

    // Any bytes at all decode without stepping outside the buffer.
    QByteArray noise(4000, '\0');
    for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    const Palette_File decoded = formats::read_palette_file(noise);
    EXPECT_EQ(decoded[126], Palette_Record());
}
