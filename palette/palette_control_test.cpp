/*
 * Drives Palette_Control without a widget, over a private Palette_Table and files in a test
 * folder. Recording_Control overrides the three hooks to count refreshes and mark changes and to
 * list the property names told to the host, so a test can check what was announced as well as what
 * was stored. Most tests fill slots through add, act on the control, then read back through the
 * control or straight from the table. The strip order is the exception to this isolation, being
 * shared by the whole process.
 */
#include "palette/palette_control.h"
#include "platform/call_error.h"
#include "platform/files.h"
#include "platform/testing/full_device.h"
#include "platform/testing/test_environment.h"

#include <QFile>
#include <gtest/gtest.h>

using palette::Palette_Control;
using palette::Palette_Table;
using platform::testing::Device_Limit;
using platform::testing::Full_Device;
using platform::testing::Test_Environment;

namespace {

// A bare control over its own table that records what it tells its host.
class Recording_Control : public Palette_Control {
public:
    using Palette_Control::Palette_Control;
    int refreshes = 0;
    int mark_changes = 0;
    QStringList changed;

protected:
    void strip_refreshed() override { ++refreshes; }
    void property_changed(const QString& name) override { changed << name; }
    void marks_changed() override { ++mark_changes; }
};

class PaletteControl : public ::testing::Test {
protected:
    Test_Environment env;
    Palette_Table table;
    // Declared after the table because it keeps a reference to it; members are built in this order
    // and destroyed in reverse.
    Recording_Control control{table};

    // Codes decide where a colour goes, so calls that leave r at 10 can store the same colour in
    // several slots.
    int add(const QString& code, std::uint8_t r = 10) {
        return control.Añade_Color(r, 20, 30, code, QStringLiteral("Nombre ") + code,
                                   QStringLiteral("DMC"));
    }
    QString path(const QString& name) { return env.path(name); }
};

// Returns the number of the Call_Error thrown, or 0 when the call returns normally; other
// exceptions pass through and fail the test.
int error_of(const std::function<void()>& call) {
    try {
        call();
    } catch (const platform::Call_Error& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST_F(PaletteControl, ClearingASlotEmptiesItDropsItsSelectionAndRefreshes) {
    add(QStringLiteral("A"));
    add(QStringLiteral("B"));
    // A takes slot 1 and B slot 2, so the points go to B and must vanish with it.
    control.Guarda_Puntos(2, 12);
    control.Color_Seleccionado(2);
    control.Borra_color(2);
    EXPECT_EQ(control.Color_Seleccionado(), 0);
    EXPECT_EQ(control.Pal_Color(2), 0);
    EXPECT_EQ(control.Pal_Caracter(2), 0);
    EXPECT_EQ(control.Lee_Puntos(2), 0);
    EXPECT_EQ(control.Pal_Codigo(2), QString());
    EXPECT_EQ(control.Numero_Colores(), 1);
    // The two adds and the written selection do not refresh, which leaves the single refresh made
    // by Borra_color.
    EXPECT_EQ(control.refreshes, 1);

    control.Color_Seleccionado(1);
    // 127 is the first number past the last slot; the throw must come before the selection is
    // touched, so slot 1 stays selected.
    EXPECT_EQ(error_of([&] { control.Borra_color(127); }), 9);
    EXPECT_EQ(control.Color_Seleccionado(), 1);
}

TEST_F(PaletteControl, ClearingAllResetsSelectionOrderAndCountButNotMarks) {
    add(QStringLiteral("A"));
    // Slot 0 lies outside the colour range 1 to 126, so this shows that clearing reaches it too.
    table.at(0).Codigo = QStringLiteral("slot0");
    control.Color_Seleccionado(1);
    control.Marcar(1, 4);
    // Swaps two strip positions in the shared order. Borra_todos has to undo this, which also
    // leaves the order straight for later tests in the same process.
    palette::strip_shared().Display_Order[1] = 9;
    palette::strip_shared().Display_Order[9] = 1;
    // Selecting slot 1 has already recorded one change; it is dropped so that only the one from
    // Borra_todos is compared.
    control.changed.clear();

    control.Borra_todos();
    EXPECT_EQ(control.Color_Seleccionado(), 0);
    EXPECT_EQ(control.changed, QStringList{QStringLiteral("Color_Seleccionado")});
    EXPECT_EQ(palette::strip_shared().Display_Order[1], 1);
    EXPECT_EQ(palette::strip_shared().Display_Order[9], 9);
    EXPECT_EQ(control.Numero_Colores(), 0);
    EXPECT_EQ(control.Pal_Codigo(0), QString());
    EXPECT_EQ(control.Lee_Marca(1), 4);
}

TEST_F(PaletteControl, WritingTheSelectionOutOfRangeSelectsTheLowestUsedSlot) {
    control.Color_Seleccionado(200);
    // With no used slot the fallback search gives 0.
    EXPECT_EQ(control.Color_Seleccionado(), 0);
    add(QStringLiteral("A"));
    add(QStringLiteral("B"));
    control.Borra_color(1);
    control.Color_Seleccionado(200);
    EXPECT_EQ(control.Color_Seleccionado(), 2);
    control.Color_Seleccionado(126); // stored as given, free or not
    EXPECT_EQ(control.Color_Seleccionado(), 126);
    // Each of the three writes is announced, including the first, which left the selection at 0.
    EXPECT_EQ(control.changed.size(), 3);
}

TEST_F(PaletteControl, TheCountCannotBeWritten) {
    add(QStringLiteral("A"));
    // Adding does not update the count, so a refresh is needed before it reads 1.
    control.Refresh();
    EXPECT_EQ(error_of([&] { control.Numero_Colores(5); }), 382);
    EXPECT_EQ(control.Numero_Colores(), 1);
}

TEST_F(PaletteControl, MarksTakeAddResultsAndIgnoreWhatIsOutOfRange) {
    control.Marcar(1005, 3);
    EXPECT_EQ(control.Lee_Marca(5), 3);
    EXPECT_EQ(control.Lee_Marca(1005), 3);
    // 12 equals Mark_Count and is one past the last form. This call and the next two must leave
    // the marks as they are.
    control.Marcar(5, 12);
    control.Marcar(127, 1);
    control.Marcar(-1, 1);
    EXPECT_EQ(control.Lee_Marca(5), 3);
    control.Marcar(0, 4); // the spare slot takes a mark nobody sees
    EXPECT_EQ(control.Lee_Marca(0), 0);
    EXPECT_EQ(control.Lee_Marca(127), 0);
    control.Des_Marcar_Todos();
    EXPECT_EQ(control.Lee_Marca(5), 0);
}

TEST_F(PaletteControl, SaveAndLoadRoundTripTheWholeTable) {
    // Codes C1 to C20 fill slots 1 to 20 in order, each with its own red value.
    for (int k = 1; k <= 20; ++k) add(QStringLiteral("C%1").arg(k), static_cast<std::uint8_t>(k));
    control.Guarda_Puntos(3, 1234);
    table.at(0).Nombre = QStringLiteral("cero");
    table.at(7).Marca = QString(QChar(0)) + QStringLiteral("x"); // never written, NUL-led
    // Copied before saving, so it still holds the NUL-led text that the save removes from the
    // table.
    const formats::Palette_File before = table.records();

    QString name = QStringLiteral("  ") + path(QStringLiteral("p.pck")) + QStringLiteral(" ");
    EXPECT_EQ(control.Guarda_Paleta(name), 0);
    EXPECT_EQ(name, path(QStringLiteral("p.pck")));
    // 127 slots of 85 bytes make 10795, so slot 0 is written as well.
    EXPECT_EQ(platform::files::size(name), 10795);
    EXPECT_EQ(table.at(7).Marca, QString()); // the table itself was cleaned

    // Emptying the table first makes sure that what is compared below came from the file.
    control.Borra_todos();
    QString load = name;
    EXPECT_EQ(control.Cargar_Paleta(load), 0);
    formats::Palette_File expected = before;
    // The only expected difference is the text cleaned by the save; the points of slot 3 and the
    // name in slot 0 must return unchanged.
    expected[7].Marca.clear();
    EXPECT_EQ(table.records(), expected);
    EXPECT_EQ(control.Numero_Colores(), 20);
    EXPECT_EQ(control.Color_Seleccionado(), 1);
}

TEST_F(PaletteControl, LoadingSelectsTheLowestUsedSlotAndShortFilesFillWhatTheyHold) {
    formats::Palette_File file{};
    file[4].Codigo = QStringLiteral("444");
    file[9].Codigo = QStringLiteral("999");
    platform::testing::write_file(path(QStringLiteral("two.pck")),
                                  formats::write_palette_file(file));
    EXPECT_EQ(control.Cargar_Paleta(path(QStringLiteral("two.pck"))), 0);
    // Slots 4 and 9 are in use, and the lower one wins.
    EXPECT_EQ(control.Color_Seleccionado(), 4);
    EXPECT_TRUE(control.changed.isEmpty()); // the host is not told

    formats::Palette_File slot0{};
    slot0[0].Codigo = QStringLiteral("zero");
    slot0[0].R = 9;
    // The first 85 bytes hold slot 0 alone. It is loaded, but neither the count nor the selection
    // considers it, so both are 0.
    platform::testing::write_file(path(QStringLiteral("85.pck")),
                                  formats::write_palette_file(slot0).left(85));
    EXPECT_EQ(control.Cargar_Paleta(path(QStringLiteral("85.pck"))), 0);
    EXPECT_EQ(table.at(0).Codigo, QStringLiteral("zero"));
    EXPECT_EQ(control.Numero_Colores(), 0);
    EXPECT_EQ(control.Color_Seleccionado(), 0);
}

TEST_F(PaletteControl, LoadingWhatCannotBeReadLeavesThePaletteAndCreatesNothing) {
    add(QStringLiteral("A"));
    control.Color_Seleccionado(1);
    const formats::Palette_File before = table.records();
    const QString missing = path(QStringLiteral("nada.pck"));
    // Three ways to be unreadable: a missing file, a blank name and a folder. All give the same
    // error and keep both table and selection.
    for (const QString& name : {missing, QStringLiteral("   "), env.folder()}) {
        EXPECT_EQ(control.Cargar_Paleta(name), 52) << name.toStdString();
        EXPECT_EQ(table.records(), before);
        EXPECT_EQ(control.Color_Seleccionado(), 1);
    }
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(error_of([&] { control.Suma_Paletas(missing); }), 52);
    EXPECT_EQ(table.records(), before);
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(PaletteControl, AReadOnlyPaletteLoads) {
    const QString name = path(QStringLiteral("ro.pck"));
    add(QStringLiteral("A"));
    ASSERT_EQ(control.Guarda_Paleta(name), 0);
    // Without write permission the load succeeds only if the file is opened just for reading.
    QFile::setPermissions(name, QFileDevice::ReadOwner);
    control.Borra_todos();
    EXPECT_EQ(control.Cargar_Paleta(name), 0);
    EXPECT_EQ(control.Pal_Codigo(1), QStringLiteral("A"));
}

TEST_F(PaletteControl, AFailedSaveKeepsThePreviousFileAndReportsTheError) {
    const QString name = path(QStringLiteral("keep.pck"));
    // Larger than a palette file, so the size alone tells whether the old file survived or was
    // replaced.
    platform::testing::write_file(name, QByteArray(20000, 'x'));
    add(QStringLiteral("A"));
    platform::files::fail_saves_with(platform::Error_Disk_Full);
    EXPECT_EQ(control.Guarda_Paleta(name), 61);
    // Ends the forced failure before the save below, which is expected to succeed.
    platform::files::fail_saves_with(0);
    EXPECT_EQ(platform::files::size(name), 20000);

    // A longer file is replaced, not left with its old tail.
    EXPECT_EQ(control.Guarda_Paleta(name), 0);
    EXPECT_EQ(platform::files::size(name), 10795);

    EXPECT_EQ(control.Guarda_Paleta(QStringLiteral("  ")), 52);
    // The parent of this path is an ordinary file, so nothing can be created beneath it.
    EXPECT_EQ(control.Guarda_Paleta(name + QStringLiteral("/under_a_file.pck")), 52);
}

class PaletteControlFullDevice : public PaletteControl,
                                 public ::testing::WithParamInterface<Device_Limit> {};

// Repeats the failed save on a device that runs full. The first save must succeed while there is
// room; the second, with one more colour, must return the error number that belongs to the device
// limit.
TEST_P(PaletteControlFullDevice, AFailedSaveKeepsThePreviousFileAndReportsTheError) {
    Full_Device device(GetParam(), env.path(QStringLiteral("paletas")));
    // A limit that cannot be set up here is skipped with its reason, not counted as a failure.
    if (!device.unavailable().isEmpty()) GTEST_SKIP() << device.unavailable().toStdString();
    const QString name = env.path(QStringLiteral("paletas/keep.pck"));
    add(QStringLiteral("A"));
    ASSERT_EQ(control.Guarda_Paleta(name), 0);
    add(QStringLiteral("B"));
    EXPECT_EQ(device.save_when_full([&] { return control.Guarda_Paleta(name); }),
              device.error_number());
}

INSTANTIATE_TEST_SUITE_P(Devices, PaletteControlFullDevice, platform::testing::every_device_limit(),
                         platform::testing::Device_Test_Name());

TEST_F(PaletteControl, AHugeFileIsReadOnlyAsFarAsAPaletteGoes) {
    // The source control works on its own table, so the colour can reach the tested one only
    // through the file.
    Palette_Table other;
    Palette_Control source(other);
    source.Añade_Color(1, 2, 3, QStringLiteral("X"), QStringLiteral("equis"), QStringLiteral("M"));
    const QString name = path(QStringLiteral("huge.pck"));
    platform::testing::write_sparse_file(name, formats::write_palette_file(other.records()),
                                         platform::testing::Huge_File_Size, "tail");
    EXPECT_EQ(control.Cargar_Paleta(name), 0);
    EXPECT_EQ(table.records(), other.records());
    // Merging reads the file by a separate call, so its limit is checked as well, from an empty
    // table.
    control.Borra_todos();
    EXPECT_TRUE(control.Suma_Paletas(name));
    EXPECT_EQ(control.Pal_Codigo(1), QStringLiteral("X"));
}

TEST_F(PaletteControl, AnyBytesLoadWithoutReadingOutsideTheTable) {
    QByteArray noise;
    // The sizes lie around the record and file boundaries: 84 and 86 beside one record of 85
    // bytes, 10794 and 10796 beside the full 10795.
    for (int size : {1, 84, 86, 3000, 10794, 10796, 12000}) {
        noise.resize(size);
        for (int i = 0; i < size; ++i) noise[i] = static_cast<char>((i * 37 + size) & 0xFF);
        const QString name = path(QStringLiteral("noise.pck"));
        platform::testing::write_file(name, noise);
        EXPECT_EQ(control.Cargar_Paleta(name), 0) << size;
        EXPECT_GE(control.Numero_Colores(), 0);
        EXPECT_LE(control.Numero_Colores(), 126);
        // The result is ignored because noise may or may not repeat a code; the call only has to
        // return.
        control.Suma_Paletas(name);
    }
}

TEST_F(PaletteControl, MergingAddsNewCodesInFileOrder) {
    Palette_Table other;
    Palette_Control source(other);
    source.Añade_Color(1, 1, 1, QStringLiteral("X"), QStringLiteral("equis"), QStringLiteral("M"));
    source.Añade_Color(2, 2, 2, QStringLiteral("Y"), QString(), QString());
    source.Añade_Color(3, 3, 3, QStringLiteral("Z"), QString(), QString());
    // A symbol and points that differ from what a fresh add would give, to show that merging does
    // not carry them over.
    other.at(1).Caracter = 50;
    other.at(1).Puntos = 999;
    const QString name = path(QStringLiteral("xyz.pck"));
    ASSERT_EQ(source.Guarda_Paleta(name), 0);

    add(QStringLiteral("A"));
    add(QStringLiteral("B"));
    control.Borra_color(1);
    EXPECT_TRUE(control.Suma_Paletas(name));
    // Slot 1 is free and B holds slot 2, so X, Y and Z land in 1, 3 and 4.
    EXPECT_EQ(control.Pal_Codigo(1), QStringLiteral("X"));
    // B holds symbol 2, which leaves 1 as the lowest unused.
    EXPECT_EQ(control.Pal_Caracter(1), 1); // a new symbol, not the file's
    EXPECT_EQ(control.Lee_Puntos(1), 0);
    EXPECT_EQ(control.Pal_Nombre(1), QStringLiteral("equis"));
    EXPECT_EQ(control.Pal_Codigo(3), QStringLiteral("Y"));
    EXPECT_EQ(control.Pal_Codigo(4), QStringLiteral("Z"));
    EXPECT_EQ(control.refreshes, 1); // only Borra_color refreshed

    control.Borra_color(3); // Y is gone again: one present code makes the result false
    // X and Z answer 1001 and 1004, which makes the result false, yet Y is still added to the free
    // slot 3.
    EXPECT_FALSE(control.Suma_Paletas(name));
    EXPECT_EQ(control.Pal_Codigo(3), QStringLiteral("Y"));

    control.Borra_todos();
    for (int k = 1; k <= 125; ++k) add(QStringLiteral("F%1").arg(k));
    // Y and Z get -1 from the full table, and that does not count as a code already present.
    EXPECT_TRUE(control.Suma_Paletas(name)); // X fills the last slot, the rest are dropped
    EXPECT_EQ(control.Pal_Codigo(126), QStringLiteral("X"));
}

TEST_F(PaletteControl, FolderListsCountPalettesAndCardsByName) {
    const QString folder = env.folder() + QStringLiteral("paletas/");
    for (const char* name : {"b.pck", "A.pck", "c.PCK", ".hidden.pck", "card.cck", "notes.txt"})
        platform::testing::write_file(folder + QString::fromLatin1(name), QByteArray("x"));
    platform::files::make_folder(folder + QStringLiteral("dir.pck"));

    EXPECT_EQ(control.Inicia(env.folder()), QString());
    EXPECT_EQ(control.palettes_folder(), folder);
    // The hidden file and the folder named dir.pck are left out, while the upper-case extension
    // still matches.
    ASSERT_EQ(control.Cuantas_Paletas(), 3);
    EXPECT_EQ(control.Nombre_Paleta(1), QStringLiteral("A.pck"));
    EXPECT_EQ(control.Nombre_Paleta(2), QStringLiteral("b.pck"));
    EXPECT_EQ(control.Nombre_Paleta(3), QStringLiteral("c.PCK"));
    for (int n : {-1, 0, 4}) EXPECT_EQ(control.Nombre_Paleta(n), QString()) << n;
    EXPECT_EQ(control.Cuantas_Cartas(), 1);
    EXPECT_EQ(control.Nombre_Carta(1), QStringLiteral("card.cck"));
    EXPECT_EQ(control.Nombre_Carta(2), QString());

    // A program folder without a palettes folder leaves the lists where they were.
    control.Inicia(env.root() + QStringLiteral("/nowhere/"));
    EXPECT_EQ(control.palettes_folder(), folder);
}
