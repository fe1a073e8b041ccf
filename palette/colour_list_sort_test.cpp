/*
 * Checks the colour list's sorting at three levels: the exact key text for each column, the
 * comparison of two texts, and the finished order of a small palette. The lower levels come first,
 * so a wrong order can be traced to either its keys or its collation. Free slots run through all
 * three, since they must end up behind the used ones.
 */
#include "palette/colour_list_sort.h"

#include <gtest/gtest.h>

using formats::Palette_Record;
using palette::compare_list_keys;
using palette::list_sort_key;

namespace {

// Fills just the fields the sort keys read; the rest stay as a new record has them.
Palette_Record record(const QString& code, const QString& name, const QString& maker,
                      std::uint8_t r, std::uint8_t g, std::uint8_t b, std::int32_t stitches) {
    Palette_Record rec;
    rec.R = r;
    rec.G = g;
    rec.B = b;
    rec.Codigo = code;
    rec.Nombre = name;
    rec.Marca = maker;
    rec.Puntos = stitches;
    return rec;
}

} // namespace

TEST(ColourListSort, KeysFollowTheirColumns) {
    const Palette_Record used = record(QStringLiteral("310"), QStringLiteral("Negro"),
                                       QStringLiteral("DMC"), 10, 20, 30, 120);
    // A record left as constructed stands for a free slot: its texts are empty, its stitches and
    // colour zero.
    const Palette_Record free_slot;
    // Each column appears with a used and a free record. The used colour gives 765 - 10 - 20 - 30
    // = 705, which the maker and lightness keys contain.
    const struct {
        int column;
        const Palette_Record& rec;
        int slot;
        const char* key;
    } cases[] = {
        {0, used, 7, "00000000000120Negro007"},
        {0, free_slot, 7, "ZZZZZZZZZZZZZZZZZZZZZZ007"},
        {1, used, 12, "Negro012"},
        {1, free_slot, 12, "ZZZZZZZZ012"},
        {2, used, 3, "000000310003"},
        {2, free_slot, 3, "0ZZZZZZZZ003"},
        {3, used, 100, "DMC705100"},
        {3, free_slot, 100, "ZZZZZZZZ765100"},
        {4, used, 9, "705009"},
        {4, free_slot, 9, "ZZZ009"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list_sort_key(c.column, c.rec, c.slot), QString::fromLatin1(c.key))
            << c.column << " " << c.slot;
}

TEST(ColourListSort, CollationIgnoresCaseAndAccentsWithDigitsFirstAndZLast) {
    // By raw character codes "B" would come before "a"; folding the case reverses that.
    EXPECT_LT(compare_list_keys(QStringLiteral("azul"), QStringLiteral("Beige")), 0);
    // Once the accent is gone both begin with a, and r before z decides.
    EXPECT_LT(compare_list_keys(QStringLiteral("Árbol"), QStringLiteral("azul")), 0);
    EXPECT_LT(compare_list_keys(QStringLiteral("Ñandú"), QStringLiteral("oro")), 0);
    // The first four characters are equal, so the fifth decides: a digit before a letter.
    EXPECT_LT(compare_list_keys(QStringLiteral("00005"), QStringLiteral("0000A")), 0);
    EXPECT_LT(compare_list_keys(QStringLiteral("~1"), QStringLiteral("10")), 0);
    // The letter ƒ folds to f; left as a symbol it would also pass here, but by the symbol band.
    EXPECT_LT(compare_list_keys(QStringLiteral("ƒ"), QStringLiteral("g")), 0);
    // Whatever a name begins with, it sorts before the free slots' "ZZZZZZZZ".
    for (const char16_t* word :
         {u"zoo", u"Ærø", u"Œuf", u"Ýellow", u"Ž", u"¿Qué?", u"«Rojo»", u"»", u"°", u"±", u"~",
          u"{",   u"|",   u"}",   u"¡Ya!",   u"ƒ", u"µ",     u"÷",      u"ÿ", u"€", u"™"})
        EXPECT_LT(compare_list_keys(QString::fromUtf16(word) + QStringLiteral("001"),
                                    QStringLiteral("ZZZZZZZZ002")),
                  0)
            << QString::fromUtf16(word).toStdString();
}

TEST(ColourListSort, OrdersThePaletteWithFreeSlotsLast) {
    palette::Palette_Table t;
    t.Añade_Color(0, 0, 0, QStringLiteral("5200"), QStringLiteral("b"), QString());
    t.Añade_Color(0, 0, 0, QStringLiteral("ECRU"), QStringLiteral("a"), QString());
    t.Añade_Color(0, 0, 0, QStringLiteral("310"), QStringLiteral("a"), QString());
    t.Añade_Color(0, 0, 0, QStringLiteral("3865"), QStringLiteral("¿Blanco?"), QString());
    // The padded codes are 000000310, 000003865, 000005200 and 00000ECRU, which gives slots 3, 4,
    // 1, 2. The free slots follow in slot order, from 5 to 126.
    const auto by_code = palette::sorted_order(palette::Sort_By_Code, t);
    EXPECT_EQ(
        (std::array{by_code[1], by_code[2], by_code[3], by_code[4], by_code[5], by_code[126]}),
        (std::array{3, 4, 1, 2, 5, 126}));
    // "¿Blanco?" leads because its first character is punctuation. The two names "a" tie, and the
    // slot number at the end of the key puts 2 before 3.
    const auto by_name = palette::sorted_order(palette::Sort_By_Name, t);
    EXPECT_EQ((std::array{by_name[1], by_name[2], by_name[3], by_name[4], by_name[5]}),
              (std::array{4, 2, 3, 1, 5}));
    const auto by_slot = palette::sorted_order(palette::Sort_By_Slot, t);
    for (int p = 1; p <= 126; ++p) EXPECT_EQ(by_slot[static_cast<std::size_t>(p)], p);
}
