/*
 * Checks the table that gives each of 126 colours a letter code and a picture number, the file it
 * is kept in, and the defaults and limits of the print settings. The fixture prepares an
 * environment and the folder for the file. Most tests fill a table with the reset functions, write
 * it, run the check or a read, and compare the file's bytes or inode with what was there before.
 * The CERRADO_OK setting links the runs: the check leaves it at "MAL", and only "MAL" makes it
 * write back a table that needs no repair.
 */
#include "printing/symbol_table.h"

#include "platform/files.h"
#include "platform/testing/full_device.h"
#include "platform/testing/test_environment.h"
#include "printing/print_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace settings = printing::settings;
using platform::testing::Device_Limit;
using platform::testing::Full_Device;
using printing::Symbol_Table;

namespace {

class SymbolTableTest : public ::testing::Test {
protected:
    // The folder has to exist before a test body runs, because the bodies write the table without
    // making it. env is a member, so it is already built here.
    SymbolTableTest() { platform::files::make_folder(env.path(QStringLiteral("entorno"))); }
    // A file replaced through a temporary file gets a new inode.
    static ino_t inode(const QString& path) {
        // The word struct is needed: the function stat hides the type of the same name.
        struct stat st {};
        // 0 stands for a file that cannot be examined. Two missing files would therefore compare
        // equal, which is why the tests compare contents as well.
        return ::stat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_ino : 0;
    }
    // A file that cannot be read looks like an empty one, so a test that indexes the bytes must
    // check the size first.
    QByteArray file() const {
        return platform::files::read_all(printing::symbol_table_path()).value_or(QByteArray());
    }

    platform::testing::Test_Environment env;
};

} // namespace

TEST_F(SymbolTableTest, TheDefaultLettersRunThroughTheAlphabetsAndDigits) {
    Symbol_Table t;
    printing::reset_letters(t);
    printing::reset_pictures(t);
    EXPECT_EQ(t.Character_Code(1), 'A');
    EXPECT_EQ(t.Character_Code(26), 'Z');
    EXPECT_EQ(t.Character_Code(27), '0');
    EXPECT_EQ(t.Character_Code(36), '9');
    EXPECT_EQ(t.Character_Code(37), 'a');
    EXPECT_EQ(t.Character_Code(62), 'z');
    // From 63 on the code is the colour number plus 126: 63 gives 189 and 126 gives 252.
    EXPECT_EQ(t.Character_Code(63), 189);
    EXPECT_EQ(t.Character_Code(126), 252);
    EXPECT_EQ(t.Picture_Number(77), 77);
    EXPECT_EQ(t.symbol(1, 2), 'B');
    // The first argument picks the kind of symbol: 1 the letter, 0 the picture number. The value 2
    // names neither kind and gives 0.
    EXPECT_EQ(t.symbol(0, 2), 2);
    EXPECT_EQ(t.symbol(2, 2), 0);
}

TEST_F(SymbolTableTest, TheFirstStartWritesPicturesInOrderAndNoLetters) {
    EXPECT_FALSE(platform::files::exists(printing::symbol_table_path()));
    EXPECT_EQ(printing::Read_Symbol_Table(), Symbol_Table()) << "reading creates nothing";
    EXPECT_FALSE(platform::files::exists(printing::symbol_table_path()));

    printing::Check_Symbol_Table();
    const QByteArray bytes = file();
    // Fatal on purpose: the loop below indexes up to byte 251.
    ASSERT_EQ(bytes.size(), printing::Symbol_Table_Bytes);
    for (int i = 1; i <= 126; ++i) {
        // Each colour takes two bytes, picture number first and letter second. Colour 1 lies at
        // offsets 0 and 1, colour 126 at 250 and 251.
        EXPECT_EQ(static_cast<unsigned char>(bytes[2 * (i - 1)]), i);
        EXPECT_EQ(bytes[2 * (i - 1) + 1], '\0');
    }
    EXPECT_EQ(settings::text(settings::CERRADO_OK), QStringLiteral("MAL"));
}

TEST_F(SymbolTableTest, TheCheckWritesOnlyARepairOrAfterAnUncleanEnd) {
    Symbol_Table t;
    printing::reset_letters(t);
    printing::reset_pictures(t);
    ASSERT_TRUE(printing::Write_Symbol_Table(t));
    const QString path = printing::symbol_table_path();

    // A clean end: a valid table is left as it is (even bytes the check does not read).
    QByteArray marked = file() + QByteArray("tail");
    platform::testing::write_file(path, marked);
    // Each check sets the setting to "MAL", so every clean case has to store its own value again
    // just before the call.
    settings::save(settings::CERRADO_OK, QStringLiteral("OK"));
    const ino_t before = inode(path);
    printing::Check_Symbol_Table();
    EXPECT_EQ(inode(path), before);
    EXPECT_EQ(file(), marked);
    EXPECT_EQ(settings::text(settings::CERRADO_OK), QStringLiteral("MAL"));

    // "ok" is not "OK" and not "MAL": no write either.
    settings::save(settings::CERRADO_OK, QStringLiteral("ok"));
    printing::Check_Symbol_Table();
    EXPECT_EQ(file(), marked);

    // After a run that did not end through the main window, the table is written back (a file
    // of the table alone is replaced whole).
    platform::testing::write_file(path, marked.left(printing::Symbol_Table_Bytes));
    const ino_t unclean = inode(path);
    printing::Check_Symbol_Table(); // CERRADO_OK is "MAL" now
    EXPECT_NE(inode(path), unclean);
    EXPECT_EQ(file(), marked.left(printing::Symbol_Table_Bytes));

    // Bad picture numbers are repaired and written, the letters kept.
    marked[2 * 4] = 0;
    // Offset 18 is the picture number of colour 10, and 127 is one past the highest. With the 0
    // given to colour 5 at offset 8, both ends of the range 1 to 126 are tried.
    marked[2 * 9] = static_cast<char>(127);
    marked[2 * 9 + 1] = 'Q';
    platform::testing::write_file(path, marked);
    settings::save(settings::CERRADO_OK, QStringLiteral("OK"));
    printing::Check_Symbol_Table();
    const Symbol_Table repaired = printing::Read_Symbol_Table();
    // A bad picture number is replaced by the colour's own number.
    EXPECT_EQ(repaired.Picture_Number(5), 5);
    EXPECT_EQ(repaired.Picture_Number(10), 10);
    EXPECT_EQ(repaired.Character_Code(10), 'Q');
    EXPECT_TRUE(file().endsWith("tail")) << "bytes after the table are kept";
}

TEST_F(SymbolTableTest, ALongFileHasOnlyItsTableReadAndWritten) {
    Symbol_Table t;
    printing::reset_pictures(t);
    const QString path = printing::symbol_table_path();
    const qint64 size = platform::testing::Huge_File_Size;
    // The table fills the first 252 of the 300 marked bytes. The 48 left directly behind it show a
    // write that runs too far, and "tail" shows a file that was cut short.
    platform::testing::write_sparse_file(path, QByteArray(300, 'h'), size, "tail");
    ASSERT_TRUE(printing::Write_Symbol_Table(t));
    EXPECT_EQ(printing::Read_Symbol_Table(), t);
    EXPECT_EQ(platform::files::size(path), size);
    EXPECT_EQ(platform::files::read_at(path, printing::Symbol_Table_Bytes, 48).value(),
              QByteArray(48, 'h'));
    EXPECT_EQ(platform::files::read_at(path, size - 4, 4).value(), QByteArray("tail"));
}

class SymbolTableFullDevice : public SymbolTableTest,
                              public ::testing::WithParamInterface<Device_Limit> {};

TEST_P(SymbolTableFullDevice, AFailedWriteKeepsThePreviousTable) {
    Full_Device device(GetParam(), env.path(QStringLiteral("entorno")));
    // A device that cannot be set up here skips the test with its reason instead of failing it.
    if (!device.unavailable().isEmpty()) GTEST_SKIP() << device.unavailable().toStdString();
    Symbol_Table t;
    printing::reset_pictures(t);
    // This write must succeed, so that there is a previous table when the device is full.
    ASSERT_TRUE(printing::Write_Symbol_Table(t));
    printing::reset_letters(t);
    // The lambda turns the result into a number, 1 for a failed write. The letters were changed
    // first, so this table differs from the stored one.
    EXPECT_EQ(device.save_when_full([&] { return printing::Write_Symbol_Table(t) ? 0 : 1; }), 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, SymbolTableFullDevice, platform::testing::every_device_limit(),
                         platform::testing::Device_Test_Name());

TEST_F(SymbolTableTest, AnExchangeGivesTheOtherColourTheOldSymbol) {
    Symbol_Table t;
    printing::reset_letters(t);
    printing::reset_pictures(t);
    // Colour 7 held picture 7, so it receives the 3 that colour 3 gives up. No symbol ends up on
    // two colours.
    printing::exchange_symbol(t, 0, 3, 7);
    EXPECT_EQ(t.Picture_Number(3), 7);
    EXPECT_EQ(t.Picture_Number(7), 3);
    printing::exchange_symbol(t, 1, 1, 'C');
    EXPECT_EQ(t.Character_Code(1), 'C');
    EXPECT_EQ(t.Character_Code(3), 'A');
    const Symbol_Table before = t;
    printing::exchange_symbol(t, 1, 1, 'C');
    EXPECT_EQ(t, before) << "the symbol it already holds changes nothing";
}

TEST(PrintSettings, DefaultsApplyOnlyToMissingKeys) {
    platform::testing::Test_Environment env;
    EXPECT_EQ(settings::text(settings::Separador), QStringLiteral("/"));
    EXPECT_EQ(settings::whole(settings::Pags_Cuadros), 2);
    EXPECT_EQ(settings::whole(settings::Linea_Gruesa), 4);
    EXPECT_EQ(settings::whole(settings::Linea_Lieal), 15);
    EXPECT_EQ(settings::text(settings::Font_Pags), QStringLiteral("Arial"));
    EXPECT_EQ(settings::whole(settings::Cuadro), 2);
    // An empty text that was saved counts as a value and is not replaced by the default "/".
    settings::save(settings::Separador, QString());
    EXPECT_EQ(settings::text(settings::Separador), QString());
    settings::save(settings::Num_Pags_Simb, QStringLiteral("2.5"));
    EXPECT_EQ(settings::whole(settings::Num_Pags_Simb), 2);
    // bounded also applies the setting's limits: 0 is raised to 1 here, and 55 is lowered to 10
    // below.
    settings::save(settings::Num_Pags_Simb, QStringLiteral("0"));
    EXPECT_EQ(settings::bounded(settings::Num_Pags_Simb), 1);
    settings::save(settings::Linea_Paso, QStringLiteral("zzz"));
    EXPECT_EQ(settings::bounded(settings::Linea_Paso), 10);
    settings::save(settings::Pags_Cuadros, QStringLiteral("55"));
    EXPECT_EQ(settings::bounded(settings::Pags_Cuadros), 10);
}
