/*
 * Checks the fabric library against real files in a folder supplied by Test_Environment, and its
 * pure functions on values alone. Tests that touch files use FabricLibraryTest, which sets the
 * shared globals up and puts them back; the plain TEST cases need no folder. Write failures are
 * covered twice, once with a simulated error number and once for each device limit the test
 * platform offers.
 */
#include "tools/clothsmith/fabric_library.h"

#include "platform/files.h"
#include "platform/testing/full_device.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace clothsmith;
using platform::testing::Device_Limit;
using platform::testing::Full_Device;
using platform::testing::Test_Environment;

namespace {

// The library's state is global and outlives a test, so it is reset both before and after each
// one. The googletest framework builds a new fixture for every test, which gives each its own
// environment.
class FabricLibraryTest : public ::testing::Test {
protected:
    FabricLibraryTest() {
        reset_program_state();
        Program_Folder = env.folder();
        QDir().mkpath(env.path(QStringLiteral("tejidos")));
    }
    ~FabricLibraryTest() override {
        // Takes back the failure that AFailedWriteLeavesThePreviousFile sets, even when an
        // assertion ended that test early.
        platform::files::fail_saves_with(0);
        reset_program_state();
    }

    QString fabric_file(const QString& file) const {
        return env.path(QStringLiteral("tejidos/") + file);
    }
    void put(const QString& file, const QByteArray& bytes) const {
        platform::testing::write_file(fabric_file(file), bytes);
    }

    Test_Environment env;
};

// A record with distinct values in its fields, so that a field lost or swapped on the way to the
// file and back breaks the comparison. Reserved_1 is filled too, which makes the round trip cover
// it.
formats::Fabric_Record aida() {
    formats::Fabric_Record f;
    f.Nombre = QStringLiteral("AIDA");
    f.Fabricante = QStringLiteral("Zweigart");
    f.Puntos = 11;
    f.Centimetros = 2;
    f.Color = Colour_Of(250, 240, 230);
    f.Max_Ancho = 110;
    f.Max_Largo = 5000;
    f.Reserved_1 = QStringLiteral("x");
    return f;
}

} // namespace

TEST(FabricColour, ComponentsAreTheThreeLowBytes) {
    const std::int32_t colour = Colour_Of(12, 200, 255);
    EXPECT_EQ(colour, 12 + 256 * 200 + 65536 * 255);
    EXPECT_EQ(Red_Of(colour), 12);
    EXPECT_EQ(Green_Of(colour), 200);
    EXPECT_EQ(Blue_Of(colour), 255);
    // A damaged file's colour still gives components in 0..255.
    EXPECT_EQ(Red_Of(-1), 255);
    EXPECT_EQ(Blue_Of(-1), 255);
}

TEST_F(FabricLibraryTest, NamesAreTheFilesLessTheirExtensionInTextOrder) {
    // ".tjk" and "  .tjk" leave an empty or blank name and drop out, "nota.txt" misses the
    // pattern, and "Etamina.TJK" is expected in spite of its upper-case extension.
    for (const char* file : {"lino.tjk", "AIDA.tjk", "Etamina.TJK", ".tjk", "  .tjk", "nota.txt"})
        put(QString::fromLatin1(file), aida().Nombre.toLatin1());
    EXPECT_EQ(Fabric_Names(), (QStringList{QStringLiteral("AIDA"), QStringLiteral("Etamina"),
                                           QStringLiteral("lino")}));
}

TEST_F(FabricLibraryTest, APathIsFoundWithoutRegardToCaseOrBlanks) {
    // Empty files are enough here, since Fabric_Path looks at names and does not read contents.
    put(QStringLiteral("Etamina.TJK"), {});
    put(QStringLiteral(" lino .tjk"), {});
    EXPECT_EQ(Fabric_Path(QStringLiteral("ETAMINA")), fabric_file(QStringLiteral("Etamina.TJK")));
    EXPECT_EQ(Fabric_Path(QStringLiteral(" lino")), fabric_file(QStringLiteral(" lino .tjk")));
    // Nothing matches this name, so the result is the path for a new file, with the trailing blank
    // gone.
    EXPECT_EQ(Fabric_Path(QStringLiteral("NUEVO ")), fabric_file(QStringLiteral("NUEVO.tjk")));
    EXPECT_EQ(Fabric_Path(QStringLiteral("  ")), QString());
}

TEST_F(FabricLibraryTest, AFabricIsWrittenAndReadBackWhole) {
    const QString path = fabric_file(QStringLiteral("AIDA.tjk"));
    ASSERT_EQ(Write_Fabric_File(path, aida()), 0);
    EXPECT_EQ(platform::files::size(path), formats::Fabric_Record_Size);
    EXPECT_EQ(Read_Fabric_File(path), aida());
    EXPECT_FALSE(Fabric_File_Locked(path));

    formats::Fabric_Record locked = aida();
    locked.Lock_Flag = Locked;
    ASSERT_EQ(Write_Fabric_File(path, locked), 0);
    EXPECT_TRUE(Fabric_File_Locked(path));
}

TEST_F(FabricLibraryTest, ReadingAMissingOrCutFileGivesNothingAndCreatesNothing) {
    const QString missing = fabric_file(QStringLiteral("NADA.tjk"));
    EXPECT_FALSE(Read_Fabric_File(missing));
    EXPECT_FALSE(Fabric_File_Locked(missing));
    EXPECT_FALSE(platform::files::exists(missing));

    // A cut-off file, whose lock flag would lie beyond its end.
    const QString cut = fabric_file(QStringLiteral("CORTO.tjk"));
    // 520 bytes are fewer than a whole record, and the read must then give nothing at all, not a
    // partly filled record.
    put(QStringLiteral("CORTO.tjk"), formats::encode_fabric_record(aida()).left(520));
    EXPECT_FALSE(Read_Fabric_File(cut));
    EXPECT_FALSE(Fabric_File_Locked(cut));
}

TEST_F(FabricLibraryTest, AWriteKeepsWhatALongerFileHoldsAfterTheRecord) {
    const QByteArray tail("resto del archivo");
    // The file starts as an empty record followed by 17 more bytes; the write must replace the
    // first part and leave those 17 in place.
    put(QStringLiteral("AIDA.tjk"), formats::encode_fabric_record({}) + tail);
    const QString path = fabric_file(QStringLiteral("AIDA.tjk"));
    ASSERT_EQ(Write_Fabric_File(path, aida()), 0);
    EXPECT_EQ(*platform::files::read_all(path), formats::encode_fabric_record(aida()) + tail);
}

TEST_F(FabricLibraryTest, AFailedWriteLeavesThePreviousFile) {
    const QString path = fabric_file(QStringLiteral("AIDA.tjk"));
    ASSERT_EQ(Write_Fabric_File(path, aida()), 0);
    // Set after the first write, which has to succeed to leave a file worth keeping. The number
    // must come back unchanged from Write_Fabric_File, and Puntos still being 11, not 14, shows
    // that the old record survived.
    platform::files::fail_saves_with(61);
    formats::Fabric_Record changed = aida();
    changed.Puntos = 14;
    EXPECT_EQ(Write_Fabric_File(path, changed), 61);
    EXPECT_EQ(Read_Fabric_File(path), aida());
}

class FabricLibraryFullDevice : public FabricLibraryTest,
                                public ::testing::WithParamInterface<Device_Limit> {};

TEST_P(FabricLibraryFullDevice, AFailedWriteIsReportedAndLeavesThePreviousFile) {
    Full_Device device(GetParam(), env.path(QStringLiteral("tejidos")));
    // A device limit that this machine cannot set up skips the test, so it does not count as a
    // failure.
    if (!device.unavailable().isEmpty()) GTEST_SKIP() << device.unavailable().toStdString();
    const QString path = fabric_file(QStringLiteral("AIDA.tjk"));
    ASSERT_EQ(Write_Fabric_File(path, aida()), 0);
    formats::Fabric_Record changed = aida();
    changed.Puntos = 14;
    // The first write was made before the device is full; the one in the lambda runs under the
    // limit and must report the error number that belongs to it.
    EXPECT_EQ(device.save_when_full([&] { return Write_Fabric_File(path, changed); }),
              device.error_number());
}

INSTANTIATE_TEST_SUITE_P(Devices, FabricLibraryFullDevice, platform::testing::every_device_limit(),
                         platform::testing::Device_Test_Name());

TEST(FreshFabric, IsWhiteFreeAndDatedWithEveryNumberZero) {
    const formats::Fabric_Record f = Fresh_Fabric(QStringLiteral("LINO"), QDate(2024, 3, 1));
    EXPECT_EQ(f.Nombre, QStringLiteral("LINO"));
    EXPECT_EQ(f.Color, Colour_Of(255, 255, 255));
    EXPECT_EQ(f.Puntos, 0);
    EXPECT_EQ(f.Centimetros, 0);
    EXPECT_EQ(f.Max_Ancho, 0);
    EXPECT_EQ(f.Max_Largo, 0);
    EXPECT_EQ(f.Lock_Flag, 0);
    EXPECT_EQ(f.Fabricante, QString());
    EXPECT_EQ(f.Notas, QString());
    // Days since 30 December 1899, as every date of the suite's records.
    EXPECT_EQ(f.Created, 45352.0);
    EXPECT_EQ(Record_Date(QDate(1900, 1, 1)), 2.0);
}

TEST(NewFabricName, IsTrimmedUpperCaseAndRefusedInOrder) {
    EXPECT_EQ(New_Fabric_Name(QStringLiteral("  lino fino ")), QStringLiteral("LINO FINO"));
    // Neither µ nor ß has an upper-case form in code page 1252, so both stay. A full Unicode
    // conversion would turn ß into SS and lengthen the name.
    EXPECT_EQ(New_Fabric_Name(QStringLiteral("seda µ weiß")), QStringLiteral("SEDA µ WEIß"));
    const QStringList files = {QStringLiteral("Aida.tjk"), QStringLiteral(" lino .tjk")};
    // Names with two forbidden characters pin the order of the tests: "A?/B" is refused for its
    // slash although the question mark stands first.
    const struct {
        const char* name;
        Name_Refusal refusal;
    } cases[] = {
        {"", Name_Refusal::Empty},        {"A/B", Name_Refusal::Slash},
        {"A?/B", Name_Refusal::Slash},    {"A\\?B", Name_Refusal::Backslash},
        {"QUE?", Name_Refusal::Question}, {"AIDA", Name_Refusal::Exists},
        {"LINO", Name_Refusal::Exists},   {"AIDA 14", Name_Refusal::None},
        {"ÑANDÚ", Name_Refusal::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check_New_Fabric_Name(QString::fromUtf8(c.name), files), c.refusal) << c.name;
}

TEST(FabricNotes, AreStoredWithWindowsLineBreaks) {
    EXPECT_EQ(Notes_For_Record(QStringLiteral("uno\ndos")), QStringLiteral("uno\r\ndos"));
    // A text that already has CR LF must come back the same, so converting twice does no harm.
    EXPECT_EQ(Notes_For_Record(QStringLiteral("uno\r\ndos")), QStringLiteral("uno\r\ndos"));
    EXPECT_EQ(Notes_For_Editing(QStringLiteral("uno\r\ndos\rtres")),
              QStringLiteral("uno\ndos\ntres"));
}
