// The rules of the colour dialogs and of the new-card dialog, without their windows.

#include "cards/card_name_check.h"
#include "cards/colour_entry.h"

#include <gtest/gtest.h>

using namespace chartsmith;

namespace {

// Stands in for the text lookup that the checks take as an argument. Text 25 comes back as "T25",
// so an expected message shows which number was asked for and where the code or name was joined to
// it.
QString text(int n) {
    return QStringLiteral("T%1").arg(n);
}

cards::Card_Table card_of(std::initializer_list<cards::Card_Record> colours) {
    return cards::Card_Table(std::vector<cards::Card_Record>(colours));
}

// Shared by the tests below. The order of the records matters, because check_changed_colour names
// the record being edited by its position, and position 1 is the 310 record.
const cards::Card_Table Card = card_of({
    {10, 20, 30, QStringLiteral("310"), QStringLiteral("NEGRO AZABACHE")},
    {200, 100, 50, QStringLiteral("B5200"), QStringLiteral("BLANCO NIEVE")},
    {1, 2, 3, QStringLiteral("ecru"), QStringLiteral("crudo")}, // written by another program
});

} // namespace

// Each row gives the typed text, the number read from its start, the text that should replace it
// in the box, and the component used.
TEST(ColourEntry, BoxesReadTheNumberTheirTextBeginsWith) {
    const struct {
        const char* typed;
        double number;
        // Set only when the number lies outside 0 to 255. Text such as "abc" or "12x" is left as
        // typed, although it counts as 0 or 12.
        std::optional<QString> replacement;
        // Halves go to the even neighbour, so 0.5 gives 0, 2.5 gives 2 and 3.5 gives 4. 255.4 is
        // already over the limit and is replaced, although it would round to 255 anyway.
        int value;
    } cases[] = {
        {"0", 0, std::nullopt, 0},
        {"  42", 42, std::nullopt, 42},
        {"300", 300, QStringLiteral("255"), 255},
        {"-5", -5, QStringLiteral("0"), 0},
        {"2.5", 2.5, std::nullopt, 2},
        {"3.5", 3.5, std::nullopt, 4},
        {"abc", 0, std::nullopt, 0},
        {"12x", 12, std::nullopt, 12},
        {"-", 0, std::nullopt, 0},
        {".5", 0.5, std::nullopt, 0},
        {"255.4", 255.4, QStringLiteral("255"), 255},
        {"+7", 7, std::nullopt, 7},
        {"", 0, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        // leading_number does not limit its result: 300 and -5 come back as they are, and
        // read_component does the limiting.
        EXPECT_DOUBLE_EQ(leading_number(typed), c.number) << c.typed;
        const Component_Reading reading = read_component(typed);
        EXPECT_EQ(reading.replacement, c.replacement) << c.typed;
        EXPECT_EQ(reading.value, c.value) << c.typed;
    }
    // However long the digits, the reading stays a number.
    EXPECT_EQ(read_component(QString(400, u'9')).replacement, QStringLiteral("255"));
}

TEST(ColourEntry, TheHeadingShowsTheColourInHexadecimal) {
    // The number is blue * 65536 + green * 256 + red, written without leading zeros. Full red is
    // therefore just FF, while full blue is FF0000.
    EXPECT_EQ(colour_heading(QStringLiteral("Color"), 255, 0, 0), QStringLiteral("Color HFF"));
    EXPECT_EQ(colour_heading(QStringLiteral("Color"), 0, 0, 255), QStringLiteral("Color HFF0000"));
    EXPECT_EQ(colour_heading(QStringLiteral("Color"), 0, 0, 0), QStringLiteral("Color H0"));
    // 171, 205 and 239 are AB, CD and EF, and they appear in reverse because blue takes the
    // highest place.
    EXPECT_EQ(colour_heading(QStringLiteral("C"), 171, 205, 239), QStringLiteral("C HEFCDAB"));
}

// The first row has an empty code and an empty name as well as a colour already on the card, and
// the colour clash is the one reported. The other rows each break a single rule.
TEST(ColourEntry, ANewColourIsCheckedInOrderAgainstTheWholeCard) {
    const struct {
        Colour_Entry entry;
        QString message;
        QString title;
        // For a new colour, a name already in use sends the user to the code box, as a code in use
        // does. When a colour is being changed, the same clash points to the name box.
        Entry_Focus focus;
    } cases[] = {
        // The same colour comes first of all, even with the code empty.
        {{10, 20, 30, QString(), QString()},
         QStringLiteral("''310 / NEGRO AZABACHE'' T25"),
         QStringLiteral("T26"),
         Entry_Focus::Red},
        // Codes and names are compared trimmed and in upper case.
        {{9, 9, 9, QStringLiteral(" b5200 "), QStringLiteral("X")},
         QStringLiteral(" ''B5200'' T27"),
         QStringLiteral("T28"),
         Entry_Focus::Code},
        {{9, 9, 9, QStringLiteral("999"), QStringLiteral("  blanco nieve ")},
         QStringLiteral("''B5200'' T29"),
         QStringLiteral("T30"),
         Entry_Focus::Code},
        {{9, 9, 9, QStringLiteral("   "), QStringLiteral("X")},
         QStringLiteral("T31"),
         QStringLiteral("T32"),
         Entry_Focus::Code},
        {{9, 9, 9, QStringLiteral("999"), QStringLiteral(" ")},
         QStringLiteral("T33"),
         QStringLiteral("T34"),
         Entry_Focus::Name},
        {{0, 0, 0, QStringLiteral("999"), QStringLiteral("X")},
         QStringLiteral("T125"),
         QString(),
         Entry_Focus::Stay},
        {{255, 255, 255, QStringLiteral("999"), QStringLiteral("X")},
         QStringLiteral("T126"),
         QString(),
         Entry_Focus::Stay},
    };
    for (const auto& c : cases) {
        const std::optional<Entry_Refusal> refusal = check_new_colour(Card, c.entry, text);
        // Stops the test here when the entry was accepted, since the next lines read through the
        // optional.
        ASSERT_TRUE(refusal) << c.message.toStdString();
        EXPECT_EQ(refusal->text, c.message);
        EXPECT_EQ(refusal->title, c.title);
        EXPECT_EQ(refusal->focus, c.focus) << c.message.toStdString();
    }
    // A code stored in lower case by another program does not clash with the same code typed,
    // as the entry is compared in upper case.
    EXPECT_FALSE(
        check_new_colour(Card, {9, 9, 9, QStringLiteral("ecru"), QStringLiteral("X")}, text));
    // Black is refused only once no colour of the card is black.
    const cards::Card_Table with_black =
        card_of({{0, 0, 0, QStringLiteral("1"), QStringLiteral("SOMBRA")}});
    // This entry is black and also matches a record. The title T26 belongs to the colour clash,
    // while the refusal of black has an empty title, so the clash is looked for first.
    EXPECT_EQ(
        check_new_colour(with_black, {0, 0, 0, QStringLiteral("2"), QStringLiteral("X")}, text)
            ->title,
        QStringLiteral("T26"));
}

// The second argument is the position of the edited record, counted from 1. That record is left
// out of the comparison, otherwise saving it unchanged would clash with itself.
TEST(ColourEntry, AChangedColourIsCheckedAgainstTheOtherColoursOnly) {
    // Its own colour and name unchanged: accepted.
    EXPECT_FALSE(check_changed_colour(
        Card, 1, {10, 20, 30, QStringLiteral("310"), QStringLiteral("negro azabache")}, text));
    // Record 1 is given the colour of record 2, so the refusal must name record 2.
    const std::optional<Entry_Refusal> colour = check_changed_colour(
        Card, 1, {200, 100, 50, QStringLiteral("310"), QStringLiteral("X")}, text);
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->text, QStringLiteral("T2 B5200 / BLANCO NIEVE"));
    EXPECT_EQ(colour->title, QStringLiteral("T3"));
    EXPECT_EQ(colour->focus, Entry_Focus::Red);
    const std::optional<Entry_Refusal> name = check_changed_colour(
        Card, 1, {9, 9, 9, QStringLiteral("310"), QStringLiteral("Blanco Nieve")}, text);
    ASSERT_TRUE(name);
    // The message quotes the code of the record that already holds the name, not the name that was
    // typed.
    EXPECT_EQ(name->text, QStringLiteral("''B5200'' T4"));
    EXPECT_EQ(name->focus, Entry_Focus::Name);
    // A name of spaces alone is empty once trimmed. Changing a colour has its own texts for this,
    // T6 and T7, where a new colour uses T33 and T34.
    const std::optional<Entry_Refusal> empty =
        check_changed_colour(Card, 1, {9, 9, 9, QStringLiteral("310"), QStringLiteral("  ")}, text);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, QStringLiteral("T6"));
    EXPECT_EQ(empty->title, QStringLiteral("T7"));
    // White is refused with the same text as for a new colour.
    EXPECT_EQ(check_changed_colour(
                  Card, 1, {255, 255, 255, QStringLiteral("310"), QStringLiteral("X")}, text)
                  ->text,
              QStringLiteral("T126"));
}

// Full Unicode upper casing would turn ß into SS and make the name longer, and would turn µ into a
// Greek capital letter. The second case guards against both.
TEST(ColourEntry, AnAcceptedEntryIsStoredTrimmedAndInUpperCase) {
    // Only the outer spaces go; the three between the words of the name stay.
    const cards::Card_Record record =
        entry_record({1, 2, 3, QStringLiteral(" ecru "), QStringLiteral("  rosa   palo  ")});
    EXPECT_EQ(record,
              (cards::Card_Record{1, 2, 3, QStringLiteral("ECRU"), QStringLiteral("ROSA   PALO")}));
    // Upper case within the single-byte set: µ and ß stay, the name keeps its length.
    EXPECT_EQ(entry_record({1, 2, 3, QStringLiteral("5µ"), QStringLiteral("weiß ÿ")}),
              (cards::Card_Record{1, 2, 3, QStringLiteral("5µ"), QStringLiteral("WEIß Ÿ")}));
}

TEST(NewCardName, ChecksRunInOrder) {
    // The second name is stored with spaces around it, so refusing "VERDE" shows that the existing
    // names are trimmed and compared without regard to case.
    const QStringList existing{QStringLiteral("Azul"), QStringLiteral(" Verde ")};
    const struct {
        const char* typed;
        const char* message;
        const char* title;
    } refused[] = {
        {"   ", "T76\n\nT77", "T78"},      {"Azul/Verde", "''/'' T79", "T80"},
        {"A\\B?C", "''\\'' T81", "T82"},   {"Que?", "''?'' T83", "T84"},
        {"azul", "''azul'' T85", "T86"},   {"  Azul  ", "''Azul'' T85", "T86"},
        {"VERDE", "''VERDE'' T85", "T86"},
    };
    // "A\B?C" holds two forbidden characters and the backslash is the one reported. An existing
    // name is quoted back as typed but trimmed, so "  Azul  " gives ''Azul'' and "azul" stays in
    // lower case.
    for (const auto& c : refused) {
        const std::optional<Name_Refusal> refusal =
            check_new_card_name(QString::fromUtf8(c.typed), existing, text);
        ASSERT_TRUE(refusal) << c.typed;
        EXPECT_EQ(refusal->text, QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(refusal->title, QString::fromUtf8(c.title)) << c.typed;
    }
    // Spaces around a new name are no reason to refuse it.
    EXPECT_FALSE(check_new_card_name(QStringLiteral("  rojo  "), existing, text));
    // Whole names are compared, so a name that merely begins with an existing one is accepted.
    EXPECT_FALSE(check_new_card_name(QStringLiteral("Azul claro"), existing, text));
}
