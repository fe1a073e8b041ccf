/*
 * Checks name matching and colour unpacking as plain functions, then a Fabric_List over fabric
 * files written to a test folder. Each list test writes its files before Fill(), because the list
 * shows only what the catalogue held at that moment. Selections are then judged by three things
 * that should move together or stay put: the list's index, the fabric in the catalogue and the
 * stored name.
 */
#include "common/fabric_list.h"
#include "common/tejidos.h"
#include "formats/fabric_record.h"
#include "platform/settings_store.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using common::Fabric_List;
using platform::testing::Test_Environment;

namespace {

class FabricListTest : public ::testing::Test {
protected:
    // The catalogue is set up before a test adds its files, so the tests rely on Fill() seeing
    // files that arrive later.
    FabricListTest() { tejidos.Inicializa(env.folder()); }

    // Only the name and the colour vary; no test here looks at the other fields.
    void add(const QString& file, const QString& name, std::int32_t colour = 0) {
        formats::Fabric_Record f;
        f.Nombre = name;
        f.Fabricante = QStringLiteral("Zweigart");
        f.Puntos = 10;
        f.Centimetros = 4;
        f.Color = colour;
        platform::testing::write_file(env.path(QStringLiteral("tejidos/") + file),
                                      formats::encode_fabric_record(f));
    }

    // Declared before the catalogue so that it is constructed first and destroyed last, as the
    // catalogue works on its folder.
    Test_Environment env;
    common::Tejidos tejidos;
};

} // namespace

TEST(FabricMatch, LastEqualNameWinsWithoutRegardToCaseOrBlanks) {
    const QStringList names = {QStringLiteral("Aida 14"), QStringLiteral("LINO"),
                               QStringLiteral("  aida 14 "), QString()};
    // Entries 1 and 3 both become AIDA 14 once trimmed and upper-cased, and the later one wins.
    EXPECT_EQ(common::find_fabric(names, QStringLiteral("AIDA 14")), 3);
    EXPECT_EQ(common::find_fabric(names, QStringLiteral(" lino")), 2);
    EXPECT_EQ(common::find_fabric(names, QStringLiteral("Etamina")), 0);
    // A blank setting matches nothing, not even a fabric without a name.
    EXPECT_EQ(common::find_fabric(names, QStringLiteral("   ")), 0);
    EXPECT_EQ(common::find_fabric({}, QStringLiteral("LINO")), 0);
}

TEST(FabricMatch, ColourFromRecord) {
    // Red sits in the lowest byte: 0x40, then green 0x80, then blue 0xC0.
    EXPECT_EQ(common::fabric_colour(0x00C08040), QColor(0x40, 0x80, 0xC0));
}

TEST_F(FabricListTest, FillListsEveryFabricAndFindsTheStoredOne) {
    add(QStringLiteral("a.tjk"), QStringLiteral("Aida 14"));
    add(QStringLiteral("b.tjk"), QStringLiteral("Lino 28"));
    add(QStringLiteral("c.tjk"), QStringLiteral("AIDA 14"));
    // A cut-off file keeps its place in the list under its file name.
    platform::testing::write_file(env.path(QStringLiteral("tejidos/d.tjk")), QByteArray(100, 'x'));
    // Matches a.tjk and c.tjk but for case, so Fill() gives 3, counted from 1.
    common::store_fabric(QStringLiteral("aida 14"));

    Fabric_List list(tejidos);
    QSignalSpy selections(&list, &Fabric_List::Fabric_Selected);
    EXPECT_EQ(list.Fill(), 3);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("Aida 14"));
    EXPECT_EQ(list.item(3)->text(), QStringLiteral("d"));
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(list.Fabric_Index(), -1);
    EXPECT_EQ(selections.count(), 0);

    // Changes only the text shown, and only from the next Fill(). The match stays at 3, because
    // the comparison ignores case anyway.
    list.set_names(Fabric_List::Names::Upper_Case);
    EXPECT_EQ(list.Fill(), 3);
    EXPECT_EQ(list.item(1)->text(), QStringLiteral("LINO 28"));
}

TEST_F(FabricListTest, SelectionReadsTheFabricAndStoresItsName) {
    add(QStringLiteral("a.tjk"), QStringLiteral("Aida 14"), 0x102030);
    add(QStringLiteral("b.tjk"), QStringLiteral("Lino 28"), 0x405060);
    // No file has this name, so Fill() finds no match, and the setting would show it if filling
    // stored anything.
    common::store_fabric(QStringLiteral("nothing listed"));

    Fabric_List list(tejidos);
    list.set_stores_choice(true);
    QSignalSpy selections(&list, &Fabric_List::Fabric_Selected);
    EXPECT_EQ(list.Fill(), 0);
    EXPECT_EQ(common::stored_fabric(), QStringLiteral("nothing listed"));

    // The entry is not selected yet, so the selection model's signal carries out the reading and
    // storing.
    list.Select(1);
    EXPECT_EQ(list.Fabric_Index(), 1);
    EXPECT_EQ(tejidos.Color(), 0x405060);
    EXPECT_EQ(common::stored_fabric(), QStringLiteral("Lino 28"));
    // Selecting the selected entry again runs the selection again.
    list.Select(1);
    EXPECT_EQ(selections.count(), 2);
    // Only positions 0 and 1 exist, so this is ignored.
    list.Select(5);
    EXPECT_EQ(selections.count(), 2);

    // A click of the user.
    platform::testing::show_active(list);
    // An emptied selection also reports a change, but with no selected row it is not a choice.
    list.clearSelection();
    EXPECT_EQ(selections.count(), 2);
    const QRect first = list.visualItemRect(list.item(0));
    // An item view takes mouse events on its viewport, and visualItemRect() gives coordinates
    // within it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(selections.count(), 3);
    EXPECT_EQ(selections.last().at(0).toInt(), 0);
    EXPECT_EQ(tejidos.Nombre(), QStringLiteral("Aida 14"));
    EXPECT_EQ(common::stored_fabric(), QStringLiteral("Aida 14"));
}

TEST_F(FabricListTest, TakingTheFocusChoosesNothing) {
    add(QStringLiteral("a.tjk"), QStringLiteral("Aida 14"));
    add(QStringLiteral("b.tjk"), QStringLiteral("Lino 28"));
    Fabric_List list(tejidos);
    QSignalSpy selections(&list, &Fabric_List::Fabric_Selected);
    list.Fill();
    platform::testing::show_active(list);
    list.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(selections.count(), 0);
    EXPECT_EQ(list.Fabric_Index(), -1);
    // The arrow keys choose.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(selections.count(), 1);
    EXPECT_EQ(list.Fabric_Index(), 1);
}

TEST_F(FabricListTest, ReadOnlyListLeavesTheSettingAlone) {
    add(QStringLiteral("a.tjk"), QStringLiteral("Aida 14"));
    Fabric_List list(tejidos);
    list.Fill();
    // Storing is off by default: the catalogue moves to the fabric, but the setting stays empty.
    list.Select(0);
    EXPECT_EQ(tejidos.Nombre(), QStringLiteral("Aida 14"));
    EXPECT_TRUE(common::stored_fabric().isEmpty());
}

TEST_F(FabricListTest, UnreadableFabricStoresNothing) {
    add(QStringLiteral("a.tjk"), QStringLiteral("Aida 14"));
    platform::testing::write_file(env.path(QStringLiteral("tejidos/b.tjk")), QByteArray(10, 'x'));
    Fabric_List list(tejidos);
    list.set_stores_choice(true);
    list.Fill();
    // Selecting a readable fabric first gives the catalogue and the setting something to keep when
    // the next file fails.
    list.Select(0);
    list.Select(1);
    // The index follows the selection even though the read failed, so here it names a different
    // entry from the fabric in the catalogue.
    EXPECT_EQ(list.Fabric_Index(), 1);
    EXPECT_EQ(tejidos.Nombre(), QStringLiteral("Aida 14"));
    EXPECT_EQ(common::stored_fabric(), QStringLiteral("Aida 14"));
    EXPECT_EQ(list.item(1)->text(), QStringLiteral("b"));
}
