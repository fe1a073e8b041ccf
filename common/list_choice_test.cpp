#include "common/list_choice.h"

#include "platform/testing/shown_window.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ListChoiceTest : public ::testing::Test {
protected:
    ListChoiceTest() {
        list.addItems({QStringLiteral("anchor"), QStringLiteral("Dmc"), QStringLiteral("Madeira")});
        common::on_user_choice(&list, [this](QListWidgetItem* item) { chosen << item->text(); });
    }

    QPoint place(int row) { return list.visualItemRect(list.item(row)).center(); }

    QListWidget list;
    QStringList chosen;
};

TEST_F(ListChoiceTest, TakingTheFocusChoosesNothingAndEveryClickOrKeyChooses) {
    ASSERT_TRUE(platform::testing::show_active(list));
    ASSERT_TRUE(list.hasFocus());
    EXPECT_NE(list.currentItem(), nullptr);
    EXPECT_TRUE(chosen.isEmpty());

    // A press selects, but chooses only with its click; a click on the chosen entry chooses it
    // again.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, place(2));
    EXPECT_TRUE(chosen.isEmpty());
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, place(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place(2));
    EXPECT_EQ(chosen, (QStringList{QStringLiteral("Madeira"), QStringLiteral("Madeira")}));

    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(chosen.last(), QStringLiteral("Dmc"));
    EXPECT_EQ(chosen.size(), 3);

    // A selection made with the list's signals blocked is not the user's.
    {
        const QSignalBlocker quiet(&list);
        list.setCurrentRow(0);
    }
    EXPECT_EQ(chosen.size(), 3);
}

} // namespace
