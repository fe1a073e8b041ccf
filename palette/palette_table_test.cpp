/*
 * Exercises the palette table through its public calls: adding, rewriting, searching and freeing
 * colours. Each test builds its own Palette_Table instead of using the process-wide one, so no
 * state passes between tests and their order does not matter. Most checks rest on the returned
 * number, which may be a slot, 1000 plus a slot, 0 or -1. After a refusal, several tests read the
 * slot again to show that it kept its old content.
 */
#include "palette/palette_table.h"
#include "platform/call_error.h"

#include <gtest/gtest.h>

using palette::Palette_Table;

namespace {

// The default colour puts the same RGB in every slot filled without one. That works because adding
// refuses a present code but not a present colour.
int add(Palette_Table& t, const QString& code, std::uint8_t r = 10, std::uint8_t g = 20,
        std::uint8_t b = 30) {
    return t.Añade_Color(r, g, b, code, QStringLiteral("Nombre ") + code, QStringLiteral("DMC"));
}

// 0 stands for "nothing was thrown", so an expected 9 fails both on a missing error and on another
// number. Exceptions of other types pass through to the test framework.
int error_of(const std::function<void()>& call) {
    try {
        call();
    } catch (const platform::Call_Error& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(PaletteTable, AddTakesTheLowestFreeSlotAndRefusesAPresentCode) {
    Palette_Table t;
    EXPECT_EQ(t.Añade_Color(10, 20, 30, QStringLiteral("310"), QStringLiteral(" Negro "),
                            QStringLiteral("  DMC")),
              1);
    EXPECT_EQ(t.Pal_Caracter(1), 1);
    // Red sits in the lowest byte: 10 + 5120 + 1966080 = 1971210.
    EXPECT_EQ(t.Pal_Color(1), 10 + 256 * 20 + 65536 * 30);
    EXPECT_EQ(t.Pal_Nombre(1), QStringLiteral("Negro"));
    EXPECT_EQ(t.Pal_Marca(1), QStringLiteral("DMC"));

    // The blanks are trimmed before comparing, so " 310 " meets the "310" of slot 1 and the answer
    // is 1000 + 1. The reads that follow show that the refused call changed neither colour nor
    // name.
    EXPECT_EQ(t.Añade_Color(1, 2, 3, QStringLiteral(" 310 "), QStringLiteral("Otro"),
                            QStringLiteral("Anchor")),
              1001);
    EXPECT_EQ(t.Pal_Rojo(1), 10);
    EXPECT_EQ(t.Pal_Nombre(1), QStringLiteral("Negro"));
    EXPECT_EQ(t.BUSCA_FLASH(), 1);
}

TEST(PaletteTable, CodesAreComparedExactlyAfterTheCutToEight) {
    Palette_Table t;
    EXPECT_EQ(add(t, QStringLiteral("123456789")), 1);
    EXPECT_EQ(t.Pal_Codigo(1), QStringLiteral("12345678"));
    // Differs from the first code only in its ninth character, which the cut removes, so both are
    // "12345678".
    EXPECT_EQ(add(t, QStringLiteral("12345678X")), 1001);
    EXPECT_EQ(add(t, QStringLiteral("310")), 2);
    // Codes are texts, not numbers: "0310" is not "310", and letter case counts as well.
    EXPECT_EQ(add(t, QStringLiteral("0310")), 3);
    EXPECT_EQ(add(t, QStringLiteral("ecru")), 4);
    EXPECT_EQ(add(t, QStringLiteral("ECRU")), 5);
}

TEST(PaletteTable, EmptyBlankOrNulLedCodesAddNothing) {
    Palette_Table t;
    // The last code has readable text after its NUL, which shows that the first character alone
    // decides.
    for (const QString& code :
         {QString(), QStringLiteral("    "), QString(QChar(0)) + QStringLiteral("310")})
        EXPECT_EQ(add(t, code), 0);
    EXPECT_EQ(t.BUSCA_FLASH(), 0);
    // The colour passed to add() was not 0, so a 0 here proves that slot 1 was left unwritten.
    EXPECT_EQ(t.Pal_Color(1), 0);
}

TEST(PaletteTable, AFullPaletteAnswersMinusOneEvenForAPresentCode) {
    Palette_Table t;
    // ASSERT stops the test at the first failure, because the answers below mean nothing unless
    // all 126 slots are taken.
    for (int k = 1; k <= 126; ++k) ASSERT_EQ(add(t, QString::number(k)), k);
    EXPECT_EQ(t.Pal_Caracter(126), 126);
    // With a free slot left this would be 1005, since slot 5 holds "5".
    EXPECT_EQ(add(t, QStringLiteral("5")), -1);
    EXPECT_EQ(add(t, QStringLiteral("new")), -1);
}

TEST(PaletteTable, AFreedSlotAndItsSymbolAreTakenAgainAndKeepTheirStitches) {
    Palette_Table t;
    add(t, QStringLiteral("A"));
    add(t, QStringLiteral("B"));
    add(t, QStringLiteral("C"));
    EXPECT_EQ(t.Pal_Caracter(3), 3);
    t.clear_slot(2);
    EXPECT_EQ(t.Pal_Codigo(2), QString());
    EXPECT_EQ(t.Pal_Caracter(2), 0);
    t.Guarda_Puntos(2, 77); // a count written into a free slot stays with it
    // Slot 2 is taken before the untouched slot 4. Adding sets the symbol to the slot number again
    // but does not write the stitch count, so the 77 survives.
    EXPECT_EQ(add(t, QStringLiteral("D")), 2);
    EXPECT_EQ(t.Pal_Caracter(2), 2);
    EXPECT_EQ(t.Lee_Puntos(2), 77);
}

TEST(PaletteTable, ModifyRewritesItsSlotUnlessTheCodeOrColourIsElsewhere) {
    Palette_Table t;
    // Slot k gets code "Ck" and colour (k, 0, 0), so later calls can collide with a slot by code
    // alone or by colour alone.
    for (int k = 1; k <= 9; ++k)
        add(t, QStringLiteral("C%1").arg(k), static_cast<std::uint8_t>(k), 0, 0);
    t.Guarda_Puntos(5, 40);

    QString code = QStringLiteral(" C5 "), name = QStringLiteral(" Nuevo "),
            maker = QStringLiteral(" Anchor ");
    // Slot 5 already holds "C5" itself; a slot's own code is no obstacle to rewriting it.
    EXPECT_EQ(t.Modifica_Color(5, 50, 60, 70, code, name, maker), 5);
    EXPECT_EQ(code, QStringLiteral("C5")); // trimmed in the caller's variables
    EXPECT_EQ(name, QStringLiteral("Nuevo"));
    EXPECT_EQ(t.Pal_Rojo(5), 50);
    EXPECT_EQ(t.Pal_Color(5), 50 + 256 * 60 + 65536 * 70);
    EXPECT_EQ(t.Pal_Nombre(5), QStringLiteral("Nuevo"));
    EXPECT_EQ(t.Pal_Marca(5), QStringLiteral("Anchor"));
    EXPECT_EQ(t.Pal_Caracter(5), 5);
    EXPECT_EQ(t.Lee_Puntos(5), 40);

    code = QStringLiteral("C9");
    // No slot holds (1, 1, 1), so the 9 comes from the code.
    EXPECT_EQ(t.Modifica_Color(5, 1, 1, 1, code, name, maker), 9);
    EXPECT_EQ(t.Pal_Rojo(5), 50);

    code = QStringLiteral("C5");
    // Here the code is slot 5's own, so only the colour can lead to slot 9.
    EXPECT_EQ(t.Modifica_Color(5, 9, 0, 0, code, name, maker), 9); // slot 9's RGB
    EXPECT_EQ(t.Pal_Rojo(5), 50);
    // Black is never "held", so it can be written.
    EXPECT_EQ(t.Modifica_Color(5, 0, 0, 0, code, name, maker), 5);

    // A long code is compared as it would be stored.
    code = QStringLiteral("C9xxxxxx");
    t.Modifica_Color(9, 90, 0, 0, code, name, maker);
    code = QStringLiteral("C9xxxxxxx");
    // The nine characters are cut to "C9xxxxxx", the code just written to slot 9.
    EXPECT_EQ(t.Modifica_Color(5, 1, 2, 3, code, name, maker), 9);

    // An empty code finds the lowest free slot other than the one being changed.
    code.clear();
    EXPECT_EQ(t.Modifica_Color(5, 1, 2, 3, code, name, maker), 10);
}

TEST(PaletteTable, ModifyOfASlotOutsideTheTableFailsOnlyWhenItComesToWrite) {
    Palette_Table t;
    add(t, QStringLiteral("310"));
    QString code = QStringLiteral("310"), name, maker;
    // The search finds "310" in slot 1 and returns before the invalid slot 127 is touched.
    EXPECT_EQ(t.Modifica_Color(127, 1, 2, 3, code, name, maker), 1);
    code = QStringLiteral("999");
    // Neither "999" nor (1, 2, 3) is held, so the call reaches the write and throws.
    EXPECT_EQ(error_of([&] { t.Modifica_Color(127, 1, 2, 3, code, name, maker); }), 9);
    // This 0 is the number of the slot written, not a refusal, as the next read confirms.
    EXPECT_EQ(t.Modifica_Color(0, 1, 2, 3, code, name, maker), 0); // slot 0 can be written
    EXPECT_EQ(t.Pal_Codigo(0), QStringLiteral("999"));
}

TEST(PaletteTable, FindIgnoresBlackAndWhiteAndLooksAtFreeSlotsToo) {
    Palette_Table t;
    add(t, QStringLiteral("black"), 0, 0, 0);
    add(t, QStringLiteral("white"), 255, 255, 255);
    add(t, QStringLiteral("red"), 200, 0, 0);
    add(t, QStringLiteral("red2"), 200, 0, 0);
    // Black and white do sit in slots 1 and 2, yet the search answers 0 for them.
    EXPECT_EQ(t.Busca_Color(0, 0, 0), 0);
    EXPECT_EQ(t.Busca_Color(255, 255, 255), 0);
    EXPECT_EQ(t.Busca_Color(200, 0, 0), 3);
    EXPECT_EQ(t.Busca_Color(200, 0, 1), 0);
    t.at(3).Codigo.clear(); // free, yet its colour is still found
    EXPECT_EQ(t.Busca_Color(200, 0, 0), 3);
}

TEST(PaletteTable, SlotNumbersOutsideTheTableFailWithNine) {
    Palette_Table t;
    t.at(0).Nombre = QStringLiteral("cero");
    EXPECT_EQ(t.Pal_Nombre(0), QStringLiteral("cero"));
    // -1 and 127 are the nearest numbers outside the table on either side.
    for (int slot : {-1, 127, 1000}) {
        EXPECT_EQ(error_of([&] { t.Pal_Nombre(slot); }), 9) << slot;
        EXPECT_EQ(error_of([&] { t.Pal_Azul(slot); }), 9) << slot;
        EXPECT_EQ(error_of([&] { t.Guarda_Puntos(slot, 1); }), 9) << slot;
        EXPECT_EQ(error_of([&] { t.Lee_Puntos(slot); }), 9) << slot;
        EXPECT_EQ(error_of([&] { t.clear_slot(slot); }), 9) << slot;
    }
}

TEST(PaletteTable, LongNamesAndMakersAreCutToTheirFields) {
    Palette_Table t;
    // 33 characters is one more than the field holds, which tests the limit itself.
    ASSERT_EQ(t.Añade_Color(1, 2, 3, QStringLiteral("1"), QString(40, u'n'), QString(33, u'm')), 1);
    EXPECT_EQ(t.Pal_Nombre(1), QString(32, u'n'));
    EXPECT_EQ(t.Pal_Marca(1), QString(32, u'm'));
}
