/*
 * Tests the colour card library from the in-memory table up to the editor's open, save and create
 * calls. Small builders make records, tables and whole card files with predictable contents, so
 * expected bytes can be computed instead of stored. The table and name tests work on plain values;
 * the others share a fixture with a card folder and scripted dialogs, and compare the outcome, the
 * editor state, the recorded messages and the file's bytes. Answers must be queued before the call
 * that asks for them, and messages add up until they are cleared. The device tests repeat the
 * failed save under each device limit.
 */
#include "card_library/capitalise_name.h"
#include "card_library/card_editor.h"
#include "card_library/card_store.h"
#include "card_library/card_table.h"
#include "platform/call_error.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/testing/full_device.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>
#include <random>

using namespace cards;
using formats::Card_Record_Size;
using formats::encode_card_record;
using platform::Answer;
using platform::testing::Device_Limit;
using platform::testing::Full_Device;
using platform::testing::Test_Environment;
using platform::testing::write_file;

namespace {

// The number goes into the first colour byte and the name, so records with equal codes can still
// be told apart. The byte wraps: number 300 gives 44 and the name C300. The cast is needed because
// a braced initialiser rejects narrowing from int.
Card_Record colour(const QString& code, int i = 1) {
    return {static_cast<std::uint8_t>(i % 256), 1, 2, code, QStringLiteral("C%1").arg(i)};
}

// Numbers the colours from 1 in list order, so a colour's name still tells its starting place
// after a sort.
Card_Table table_of(const QStringList& codes) {
    Card_Table table;
    int i = 0;
    for (const QString& code : codes) table.append(colour(code, ++i));
    return table;
}

QStringList codes_of(const Card_Table& table) {
    QStringList codes;
    for (const Card_Record& c : table.colours()) codes << c.Codigo;
    return codes;
}

// Stands in for the program's text lookup: text 92 comes back as "T92", so an expected message
// shows which text numbers it was built from.
QString text(int n) {
    return QStringLiteral("T%1").arg(n);
}

// A card file with the given header and colours, each colour coded by its number.
QByteArray card_bytes(int colours, const Card_Record& header = formats::new_card_header(),
                      int first = 1) {
    // The header is record 1, so colour k of the file lies in record k + 1. No end record is
    // added: the file simply stops after the last colour, and readers must cope with that.
    QByteArray file = encode_card_record(header);
    for (int i = first; i < first + colours; ++i)
        file += encode_card_record(colour(QString::number(i), i));
    return file;
}

// Records count from 1. Past the end of the file the result is short or empty, so a comparison
// with a full record fails instead of reading outside the array.
QByteArray record(const QByteArray& file, int n) {
    return file.mid(formats::card_record_offset(n), Card_Record_Size);
}

class Cards : public ::testing::Test {
protected:
    // The members are built before this body runs, so the environment is already in place when
    // Card_Folder() asks for the program folder.
    Cards() { QDir().mkpath(Card_Folder()); }
    QString card_path(const QString& file) const { return Card_Folder() + file; }
    void put_card(const QString& file, const QByteArray& bytes) const {
        write_file(card_path(file), bytes);
    }
    // A missing or unreadable file gives empty bytes, which cannot match the non-empty contents
    // the tests expect.
    QByteArray bytes_of(const QString& file) const {
        return platform::files::read_all(card_path(file)).value_or(QByteArray());
    }

    // GoogleTest builds a new fixture object for each test, so queued answers and recorded
    // messages start afresh with this member.
    Test_Environment env;
};

} // namespace

TEST(CardTable, EntriesOutsideTheTableReadEmptyAndTheCapHolds) {
    Card_Table table = table_of({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    EXPECT_EQ(table.entry(2).Codigo, QStringLiteral("2"));
    // Covers both sides of the range 1..3 as well as the numbers around the cap. Each of them
    // yields the shared empty record.
    for (int n : {-1, 0, 4, 1000, 1001}) EXPECT_EQ(table.entry(n), Card_Record{}) << n;
    EXPECT_FALSE(table.set(4, colour(QStringLiteral("9"))));
    EXPECT_FALSE(table.remove(0));
    EXPECT_TRUE(table.remove(1));
    EXPECT_EQ(codes_of(table), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));

    // Five colours over the cap: the constructor cuts the vector to 1000, and the append that
    // follows must be refused without changing the count.
    std::vector<Card_Record> many(1005, colour(QStringLiteral("7")));
    Card_Table capped(many);
    EXPECT_EQ(capped.count(), 1000);
    EXPECT_TRUE(capped.full());
    EXPECT_FALSE(capped.append(colour(QStringLiteral("8"))));
    EXPECT_EQ(capped.count(), 1000);
}

TEST(CardTable, SortFollowsThePaddedCodeKey) {
    // The keys are 00000012, 00000005, 000B5200 and 00000310. At the fourth character '0' sorts
    // before 'B', which puts 310 ahead of B5200.
    Card_Table table = table_of({QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("B5200"),
                                 QStringLiteral("310")});
    Sort_Card(table);
    EXPECT_EQ(codes_of(table), (QStringList{QStringLiteral("5"), QStringLiteral("12"),
                                            QStringLiteral("310"), QStringLiteral("B5200")}));

    // Equal keys keep their order, whichever comes first.
    for (const QStringList& codes : {QStringList{QStringLiteral("0310"), QStringLiteral("310")},
                                     QStringList{QStringLiteral("310"), QStringLiteral("0310")}}) {
        // The two equal keys, both 00000310, are kept apart by "1", and "999" starts in front.
        // Sorting therefore has to move records across each other, and an unstable sort could swap
        // the pair.
        Card_Table equal =
            table_of({QStringLiteral("999"), codes[0], QStringLiteral("1"), codes[1]});
        Sort_Card(equal);
        EXPECT_EQ(codes_of(equal),
                  (QStringList{QStringLiteral("1"), codes[0], codes[1], QStringLiteral("999")}));
    }
    // Blanks go first, then the zeros are added: ten zeros and "310" make 13 characters, of which
    // the last 8 are 00000310.
    EXPECT_EQ(card_sort_key(QStringLiteral(" 310 ")), QStringLiteral("00000310"));
    EXPECT_EQ(card_sort_key(QStringLiteral("ECRU")), QStringLiteral("0000ECRU"));
}

TEST(CardTable, SortGivesTheBubbleSortsOrder) {
    // The fixed seed makes the run repeatable, since the standard defines the sequence of this
    // generator.
    std::mt19937 random(14);
    // The 0 in the alphabet produces codes such as 5 and 05, whose padded keys are equal. É has a
    // higher character code than Z, so an order by locale instead of by code would show up.
    const QString alphabet = QStringLiteral("0123456789ABÉZ");
    Card_Table table;
    for (int i = 1; i <= 1000; ++i) {
        QString code;
        const int length = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < length; ++k)
            code += alphabet[static_cast<qsizetype>(random() % alphabet.size())];
        // The running number gives each record its own name, so exchanging two records of equal
        // code is visible in the final comparison.
        table.append(colour(code, i));
    }

    // The bubble sort in full passes, as the card was always sorted.
    std::vector<std::pair<QString, Card_Record>> bubble;
    // The reference copy has to be taken before Sort_Card reorders the table.
    for (const Card_Record& c : table.colours()) bubble.emplace_back(card_sort_key(c.Codigo), c);
    const std::size_t n = bubble.size();
    for (std::size_t pass = 0; pass < n; ++pass)
        for (std::size_t j = 0; j + 1 < n; ++j)
            if (bubble[j].first > bubble[j + 1].first) std::swap(bubble[j], bubble[j + 1]);

    Sort_Card(table);
    ASSERT_EQ(table.count(), static_cast<int>(n));
    // Whole records are compared, not just codes, so the order among equal keys is checked too.
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(table.colours()[i], bubble[i].second) << i;
}

TEST(CapitaliseName, TrimsTheCallersTextAndRaisesTheFirstCharacter) {
    // In the last three rows the first letter is a special case: µ and ß stay as they are, though
    // Unicode maps them to a Greek capital and to "SS", while ÿ does become Ÿ, which lies outside
    // Latin-1.
    const struct {
        const char16_t* in;
        const char16_t* trimmed;
        const char16_t* out;
    } cases[] = {{u"  rojo  ", u"rojo", u"Rojo"},
                 {u"a", u"a", u"A"},
                 {u"rojo claro", u"rojo claro", u"Rojo claro"},
                 {u"", u"", u""},
                 {u"   ", u"", u""},
                 {u"ñandú", u"ñandú", u"Ñandú"},
                 {u"µm", u"µm", u"µm"},
                 {u"ßa", u"ßa", u"ßa"},
                 {u"ÿ", u"ÿ", u"Ÿ"}};
    for (const auto& c : cases) {
        // A named variable is needed because the call trims its argument in place; the second
        // check reads it afterwards. Within this loop it hides the helper of the same name.
        QString text = QString::fromUtf16(c.in);
        EXPECT_EQ(Capitalise_Name(text), QString::fromUtf16(c.out));
        EXPECT_EQ(text, QString::fromUtf16(c.trimmed));
    }
}

TEST_F(Cards, CardsAreFoundWithoutRegardToCase) {
    put_card(QStringLiteral("Dmc.cck"), card_bytes(2));
    put_card(QStringLiteral("anchor.CCK"), card_bytes(1));
    put_card(QStringLiteral("notes.txt"), "x");
    put_card(QStringLiteral(".Dmc.cck"), card_bytes(1)); // hidden: no card
    // The extension also matches in capitals, and four characters are removed either way, so
    // anchor.CCK is listed as "anchor".
    EXPECT_EQ(Card_Names(), (QStringList{QStringLiteral("anchor"), QStringLiteral("Dmc")}));
    // File order puts "Dmc Light.cck" before "Dmc.cck"; a sorted list puts the names the other way.
    put_card(QStringLiteral("Dmc Light.cck"), card_bytes(1));
    // The file names differ first at the blank and the dot, and the blank has the lower code.
    EXPECT_EQ(Card_Names(), (QStringList{QStringLiteral("anchor"), QStringLiteral("Dmc Light"),
                                         QStringLiteral("Dmc")}));
    EXPECT_EQ(Sorted_Card_Names(), (QStringList{QStringLiteral("anchor"), QStringLiteral("Dmc"),
                                                QStringLiteral("Dmc Light")}));
    // The path carries the file's own spelling, not the caller's, so a later write goes to the
    // existing file instead of creating DMC.cck beside it.
    EXPECT_EQ(Find_Card_File(QStringLiteral("DMC")), card_path(QStringLiteral("Dmc.cck")));
    EXPECT_EQ(Read_Card(QStringLiteral("DMC")).count(), 2);
    EXPECT_EQ(Read_Card(QStringLiteral("Anchor")).count(), 1);

    // A name from the settings store cannot lead the reader out of the folder.
    write_file(env.path(QStringLiteral("outside.cck")), card_bytes(3));
    // Such names are turned away before any path is built: a '/' or an empty name makes the finder
    // return nothing, and a reader then treats the card as having no file.
    for (const QString& name : {QStringLiteral("../outside"), QString(), QStringLiteral("a/b")}) {
        EXPECT_TRUE(Find_Card_File(name).isEmpty()) << name.toStdString();
        EXPECT_EQ(Read_Card(name).count(), 0);
    }
    EXPECT_EQ(Write_Card(QStringLiteral("../outside"), table_of({QStringLiteral("1")}), false),
              platform::Error_Bad_File_Name);
    // The refused write must leave the file outside the folder as it was, so its bytes are
    // compared in full.
    EXPECT_EQ(platform::files::read_all(env.path(QStringLiteral("outside.cck"))), card_bytes(3));
}

TEST_F(Cards, ReadingHoldsTrimmedCodesAtMost1000AndCreatesNothing) {
    // A missing file gives a present but empty table, so the result can be dereferenced here. The
    // empty optional is kept for a file that exists but cannot be read.
    EXPECT_EQ(Read_Card_File(QStringLiteral("Gone"))->count(), 0);
    EXPECT_FALSE(platform::files::exists(card_path(QStringLiteral("Gone.cck"))));
    EXPECT_FALSE(Paleta_Bloqueada(QStringLiteral("Gone")));
    EXPECT_FALSE(platform::files::exists(card_path(QStringLiteral("Gone.cck"))));

    // Both files end before record 2, one without even a header. Reading colours from there must
    // give an empty table, not an error.
    put_card(QStringLiteral("Empty.cck"), {});
    put_card(QStringLiteral("Header.cck"), card_bytes(0));
    EXPECT_EQ(Read_Card(QStringLiteral("Empty")).count(), 0);
    EXPECT_EQ(Read_Card(QStringLiteral("Header")).count(), 0);

    // The read asks for no more bytes than the cap allows, so the colours numbered 1001 to 1005
    // are left out.
    put_card(QStringLiteral("Big.cck"), card_bytes(1005));
    const Card_Table big = Read_Card(QStringLiteral("Big"));
    EXPECT_EQ(big.count(), 1000);
    EXPECT_EQ(big.entry(1000).Codigo, QStringLiteral("1000"));
    EXPECT_EQ(big.entry(1001), Card_Record{});

    QByteArray padded = card_bytes(0);
    // One record by hand: 3 colour bytes, 8 for the code and 32 for the name, 43 in all. The blank
    // before 310 is part of the code field and also ends the \x30 escape, which would otherwise
    // take in the digits.
    padded += QByteArray("\x10\x20\x30 310    ", 11) + QByteArray("ROJO").leftJustified(32, ' ');
    put_card(QStringLiteral("Padded.cck"), padded);
    const Card_Table held = Read_Card(QStringLiteral("Padded"));
    EXPECT_EQ(held.entry(1),
              (Card_Record{0x10, 0x20, 0x30, QStringLiteral("310"), QStringLiteral("ROJO")}));
    ASSERT_EQ(Write_Card(QStringLiteral("Padded"), held, false), 0);
    // Writing back the trimmed code moves it to the start of its field. The first three bytes of
    // the record are the colour, hence the offset of 3.
    EXPECT_EQ(record(bytes_of(QStringLiteral("Padded.cck")), 2).mid(3, 8), QByteArray("310     "));
}

TEST_F(Cards, OpeningAsksBeforeDroppingChangesAndTellsOfALock) {
    put_card(QStringLiteral("Dmc.cck"), card_bytes(3));
    put_card(QStringLiteral("Locked.cck"), card_bytes(2, formats::locked_card_header()));

    Card_State state;
    state.Current_Card = QStringLiteral("Old");
    state.Selected_Card = QStringLiteral("DMC");
    state.table = table_of({QStringLiteral("77")});
    state.Card_Changed = true;

    // The table has unsaved changes, so opening asks first. After No, the selection returns to the
    // card still open and the table keeps its colour.
    env.dialogs.answers.push_back(Answer::No);
    EXPECT_EQ(Open_Card(state, text).outcome, Card_Outcome::Declined);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("T92\nT93"));
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("T94"));
    EXPECT_EQ(env.dialogs.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(env.dialogs.messages[0].default_button, 1);
    EXPECT_EQ(state.Selected_Card, QStringLiteral("Old"));
    EXPECT_EQ(codes_of(state.table), QStringList{QStringLiteral("77")});

    state.Selected_Card = QStringLiteral("DMC");
    env.dialogs.answers.push_back(Answer::Yes);
    const Card_Result opened = Open_Card(state, text);
    EXPECT_EQ(opened.outcome, Card_Outcome::Done);
    EXPECT_FALSE(opened.locked);
    // The current card takes the name as it was selected, DMC, although the file is spelled
    // Dmc.cck.
    EXPECT_EQ(state.Current_Card, QStringLiteral("DMC"));
    EXPECT_EQ(state.table.count(), 3);
    EXPECT_FALSE(state.Card_Changed);
    // One question from the refused attempt and one from this attempt; the unlocked card adds no
    // notice of its own.
    EXPECT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_FALSE(platform::event_loop::is_busy());

    env.dialogs.clear();
    // The blanks around the name hinder neither the search nor the message, which shows it
    // trimmed. The change flag was cleared by the open before, so the lock notice is the single
    // message.
    state.Selected_Card = QStringLiteral(" Locked ");
    EXPECT_TRUE(Open_Card(state, text).locked);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("''Locked'' T95"));
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("T96"));
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::Information);

    // A card whose file went missing opens empty and is not created again.
    state.Selected_Card = QStringLiteral("Gone");
    EXPECT_EQ(Open_Card(state, text).outcome, Card_Outcome::Done);
    EXPECT_EQ(state.table.count(), 0);
    EXPECT_FALSE(platform::files::exists(card_path(QStringLiteral("Gone.cck"))));
}

TEST_F(Cards, SavingSortsAndOverwritesOnlyTheCardsRecords) {
    // The old file has a header and 20 colours coded 501 to 520, 21 records in all. That is longer
    // than the card about to be saved, so what happens to the surplus can be seen.
    const QByteArray old = card_bytes(20, formats::new_card_header(), 501);
    put_card(QStringLiteral("Dmc.cck"), old);

    Card_State state;
    // With the same card current and selected, the save asks nothing; the test of saving into
    // another card covers the question.
    state.Current_Card = state.Selected_Card = QStringLiteral("DMC");
    // The colours go in from 15 down to 1, so the file can only come out in order if the save
    // sorts.
    for (int i = 15; i >= 1; --i) state.table.append(colour(QString::number(i), i));
    state.Card_Changed = true;

    const Card_Result saved = Save_Card(state, false, text);
    EXPECT_EQ(saved.outcome, Card_Outcome::Done);
    EXPECT_FALSE(saved.locked);
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_FALSE(state.Card_Changed);
    EXPECT_EQ(state.Selected_Entry, 1);

    const QByteArray file = bytes_of(QStringLiteral("Dmc.cck"));
    ASSERT_EQ(file.size(), old.size());
    // Saving without the lock leaves record 1 alone. The 15 colours then fill records 2 to 16, the
    // zeroed end record is number 17, and the old bytes from record 18 on remain.
    EXPECT_EQ(record(file, 1), record(old, 1));
    EXPECT_EQ(record(file, 2).mid(3, 8), QByteArray("1       "));
    EXPECT_EQ(record(file, 16).mid(3, 8), QByteArray("15      "));
    EXPECT_EQ(record(file, 17), QByteArray(Card_Record_Size, '\0'));
    EXPECT_EQ(file.mid(formats::card_record_offset(18)), old.mid(formats::card_record_offset(18)));
    // The folder holds the one file under its old spelling, so the save left no second file such
    // as DMC.cck in the listing.
    EXPECT_TRUE(platform::files::list(Card_Folder(), {QStringLiteral("*")}) ==
                QStringList{QStringLiteral("Dmc.cck")});
}

TEST_F(Cards, SavingA1000ColourCard) {
    Card_State state;
    state.Current_Card = state.Selected_Card = QStringLiteral("Full");
    for (int i = 1; i <= 1000; ++i) state.table.append(colour(QString::number(i), i));
    ASSERT_EQ(Save_Card(state, false, text).outcome, Card_Outcome::Done);

    const QByteArray file = bytes_of(QStringLiteral("Full.cck"));
    // One header, 1000 colours and one end record make 1002 records: a full card still gets its
    // end record.
    ASSERT_EQ(file.size(), 1002 * Card_Record_Size);
    EXPECT_EQ(record(file, 1001).mid(3, 8), QByteArray("1000    "));
    EXPECT_EQ(record(file, 1002), QByteArray(Card_Record_Size, '\0'));
    EXPECT_EQ(Read_Card(QStringLiteral("full")), state.table);
}

TEST_F(Cards, TheLockIsWrittenOnlyWhenConfirmedAndNeverUndone) {
    put_card(QStringLiteral("Dmc.cck"), card_bytes(2));
    Card_State state;
    state.Current_Card = state.Selected_Card = QStringLiteral("Dmc");
    state.table = table_of({QStringLiteral("5")});
    state.Card_Changed = true;

    // Asking for the lock brings up a question of its own. No abandons the whole save, not just
    // the lock, so the file and the change flag stay as they were.
    env.dialogs.answers.push_back(Answer::No);
    EXPECT_EQ(Save_Card(state, true, text).outcome, Card_Outcome::Declined);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("T111"));
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("T112"));
    EXPECT_EQ(env.dialogs.messages[0].default_button, 2);
    EXPECT_EQ(bytes_of(QStringLiteral("Dmc.cck")), card_bytes(2));
    EXPECT_TRUE(state.Card_Changed);

    env.dialogs.answers.push_back(Answer::Yes);
    EXPECT_TRUE(Save_Card(state, true, text).locked);
    EXPECT_EQ(record(bytes_of(QStringLiteral("Dmc.cck")), 1),
              encode_card_record(formats::locked_card_header()));
    EXPECT_TRUE(Paleta_Bloqueada(QStringLiteral("DMC")));

    env.dialogs.clear();
    state.table.append(colour(QStringLiteral("6")));
    // The lock argument is false here, but that means "leave the header alone", not "unlock". The
    // result therefore still reports the lock found in the file, and no question appears.
    const Card_Result again = Save_Card(state, false, text);
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_TRUE(again.locked);
    EXPECT_EQ(Read_Card(QStringLiteral("Dmc")).count(), 2);

    // The lock word in small letters does not count, because the header's code is compared with
    // letter case.
    put_card(QStringLiteral("Lower.cck"),
             card_bytes(1, {0, 0, 0, QStringLiteral("cerrado"), QString()}));
    EXPECT_FALSE(Paleta_Bloqueada(QStringLiteral("Lower")));
}

TEST_F(Cards, SavingIntoTheSelectedCardAsksFirst) {
    put_card(QStringLiteral("Anchor.cck"), card_bytes(4));
    put_card(QStringLiteral("Dmc.cck"), card_bytes(2));
    Card_State state;
    // The trailing blank checks that the question shows the current card's name trimmed, with a
    // single blank before the next word.
    state.Current_Card = QStringLiteral("Dmc ");
    state.Selected_Card = QStringLiteral("Anchor");
    state.table = table_of({QStringLiteral("9"), QStringLiteral("8")});
    state.Card_Changed = true;

    env.dialogs.answers.push_back(Answer::No);
    EXPECT_EQ(Save_Card(state, false, text).outcome, Card_Outcome::Declined);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("Dmc T110 Anchor\nT480"));
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("T481"));
    EXPECT_EQ(env.dialogs.messages[0].default_button, 2);
    EXPECT_EQ(bytes_of(QStringLiteral("Anchor.cck")), card_bytes(4));
    // The codes are still in their unsorted order, so a declined save has not touched the table.
    EXPECT_EQ(codes_of(state.table), (QStringList{QStringLiteral("9"), QStringLiteral("8")}));

    // Yes to the card, No to the lock: still nothing changes hands.
    env.dialogs.answers = {Answer::Yes, Answer::No};
    EXPECT_EQ(Save_Card(state, true, text).outcome, Card_Outcome::Declined);
    EXPECT_EQ(state.Current_Card, QStringLiteral("Dmc "));
    EXPECT_EQ(bytes_of(QStringLiteral("Anchor.cck")), card_bytes(4));

    env.dialogs.answers = {Answer::Yes};
    EXPECT_EQ(Save_Card(state, false, text).outcome, Card_Outcome::Done);
    EXPECT_EQ(state.Current_Card, QStringLiteral("Anchor"));
    const QByteArray anchor = bytes_of(QStringLiteral("Anchor.cck"));
    EXPECT_EQ(record(anchor, 1), encode_card_record(formats::new_card_header()));
    // Anchor had four colours in records 2 to 5. The save puts 8 and 9 in records 2 and 3 and the
    // end record in 4, so reading stops there although the old record 5 is still in the file.
    EXPECT_EQ(codes_of(Read_Card(QStringLiteral("Anchor"))),
              (QStringList{QStringLiteral("8"), QStringLiteral("9")}));
    EXPECT_EQ(bytes_of(QStringLiteral("Dmc.cck")), card_bytes(2));
}

TEST_F(Cards, AFailedSaveKeepsTheFileAndTheChanges) {
    put_card(QStringLiteral("Dmc.cck"), card_bytes(3));
    Card_State state;
    state.Current_Card = state.Selected_Card = QStringLiteral("Dmc");
    state.table = table_of({QStringLiteral("5")});
    state.Card_Changed = true;
    state.Selected_Entry = 1;

    // Makes saves report a full disk without needing one. The setting outlasts the call, so it is
    // reset below before the missing folder is tried for its own failure.
    platform::files::fail_saves_with(platform::Error_Disk_Full);
    const Card_Result failed = Save_Card(state, false, text);
    EXPECT_EQ(failed.outcome, Card_Outcome::Failed);
    EXPECT_EQ(failed.error, platform::Error_Disk_Full);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("''Dmc'' T141"));
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("T143"));
    EXPECT_EQ(bytes_of(QStringLiteral("Dmc.cck")), card_bytes(3));
    EXPECT_TRUE(state.Card_Changed);
    // The busy state has to end on the failure path as well as after success.
    EXPECT_FALSE(platform::event_loop::is_busy());
    platform::files::fail_saves_with(0);

    // No folder to save into: reported the same way.
    QDir(Card_Folder()).removeRecursively();
    EXPECT_EQ(Save_Card(state, false, text).outcome, Card_Outcome::Failed);
}

class CardsFullDevice : public Cards, public ::testing::WithParamInterface<Device_Limit> {};

TEST_P(CardsFullDevice, AFailedSaveIsReportedAndKeepsTheFile) {
    // The device is set up on the card folder before the card is put there, so that the file to be
    // replaced lies on it.
    Full_Device device(GetParam(), Card_Folder());
    // Where this machine cannot provide the device, the test is skipped with the reason instead of
    // failing.
    if (!device.unavailable().isEmpty()) GTEST_SKIP() << device.unavailable().toStdString();
    put_card(QStringLiteral("Dmc.cck"), card_bytes(3));
    Card_State state;
    state.Current_Card = state.Selected_Card = QStringLiteral("Dmc");
    state.table = table_of({QStringLiteral("5"), QStringLiteral("6")});
    state.Card_Changed = true;
    // The save's error number is passed out as a plain int. Any outcome other than Failed gives 0,
    // so a save that wrongly succeeds does not match the expected error.
    const int report = device.save_when_full([&] {
        const Card_Result result = Save_Card(state, false, text);
        return result.outcome == Card_Outcome::Failed ? result.error : 0;
    });
    EXPECT_EQ(report, device.error_number());
    // A save run in a child process changes that process's own copy of the dialogs and the state,
    // so these checks make sense for this limit alone.
    if (GetParam() == Device_Limit::Full_Tmpfs) { // the save ran here, not in a child
        ASSERT_EQ(env.dialogs.messages.size(), 1u);
        EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("''Dmc'' T141"));
        EXPECT_TRUE(state.Card_Changed);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, CardsFullDevice, platform::testing::every_device_limit(),
                         platform::testing::Device_Test_Name());

TEST_F(Cards, CreatingACardWritesTheNewCardHeaderAlone) {
    EXPECT_TRUE(Create_Card(QStringLiteral("Rojo"), text));
    // The new file is exactly one record long, with no end record; the reader takes the end of the
    // file as the end of the card.
    EXPECT_EQ(bytes_of(QStringLiteral("Rojo.cck")), encode_card_record(formats::new_card_header()));
    EXPECT_EQ(Read_Card(QStringLiteral("ROJO")).count(), 0);
    EXPECT_FALSE(Paleta_Bloqueada(QStringLiteral("Rojo")));

    // The '/' makes the name unusable, so nothing is written and the failure is reported with the
    // name as given. The count of one also shows that the successful creation above was silent.
    EXPECT_FALSE(Create_Card(QStringLiteral("Azul/Verde"), text));
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("''Azul/Verde'' T142"));
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("T143"));
}
