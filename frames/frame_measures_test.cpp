/*
 * Drives the measures dialog through its own bars, buttons and keys, then compares the labels, the
 * guides and the program-wide measures left behind. The dialog copies those measures into its bars
 * when it is constructed, so a test that needs particular ones sets them before creating it.
 */
#include "frames/frame_measures.h"
#include "frames/frames_test_support.h"
#include "platform/testing/shown_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

using namespace frames;

namespace {

class MeasuresTest : public frames::testing::Frames_Test {
protected:
    // The order is corner, horizontal side, vertical side, as the expected lists below assume.
    static QStringList labels(const Medidas& m) {
        return {m.Label3->text(), m.Label2->text(), m.Label1->text()};
    }
};

} // namespace

TEST_F(MeasuresTest, TheBarsShowTheMeasuresAndAcceptingUnchangedChangesNothing) {
    Corner_Width = 30;
    Corner_Height = 20;
    Frame_Saved = true;
    Medidas m;
    platform::testing::show_active(m);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Medidas del marco"));
    EXPECT_EQ(m.HS->value(), 30);
    EXPECT_EQ(m.VS->value(), 20);
    EXPECT_EQ(labels(m), (QStringList{QStringLiteral("30 X 20"), QStringLiteral("70 X 20"),
                                      QStringLiteral("30 X 80")}));
    // At 4 pixels a cell, 30 cells put the guide at 120 and 20 cells put it at 80.
    EXPECT_EQ(m.Picture1->guide_x(), 120);
    EXPECT_EQ(m.Picture1->guide_y(), 80);
    QTest::keyClick(&m, Qt::Key_Return);
    EXPECT_EQ(m.result(), QDialog::Accepted);
    EXPECT_EQ(Corner_Width, 30);
    EXPECT_EQ(Corner_Height, 20);
    EXPECT_TRUE(Frame_Saved);
}

TEST_F(MeasuresTest, MeasuresAreHeldToTenToNinety) {
    Medidas m;
    platform::testing::show_active(m);
    // Both bars go to their ends. The guides stop at 390 and 10, shown as 97 and 2 cells, while
    // acceptance stores 90 and 10.
    m.HS->setValue(100);
    m.VS->setValue(0);
    EXPECT_EQ(m.Picture1->guide_x(), 390);
    EXPECT_EQ(m.Picture1->guide_y(), 10);
    EXPECT_EQ(labels(m), (QStringList{QStringLiteral("97 X 2"), QStringLiteral("3 X 2"),
                                      QStringLiteral("97 X 98")}));
    QTest::mouseClick(m.Aceptar, Qt::LeftButton);
    EXPECT_EQ(Corner_Width, 90);
    EXPECT_EQ(Corner_Height, 10);
    EXPECT_FALSE(Frame_Saved);
}

TEST_F(MeasuresTest, CentrarGoesBackToTwentyFiveAndEscLeavesEverything) {
    Corner_Width = 50;
    Corner_Height = 50;
    Frame_Saved = false;
    {
        Medidas m;
        platform::testing::show_active(m);
        // Measures equal to the bars' first place are shown too.
        EXPECT_EQ(m.Label3->text(), QStringLiteral("50 X 50"));
        // Both bars move from 50 to 25, but the stored measures must still be 50 after Esc.
        QTest::mouseClick(m.Centrar, Qt::LeftButton);
        EXPECT_EQ(labels(m), (QStringList{QStringLiteral("25 X 25"), QStringLiteral("75 X 25"),
                                          QStringLiteral("25 X 75")}));
        QTest::keyClick(&m, Qt::Key_Escape);
        EXPECT_EQ(m.result(), QDialog::Rejected);
    }
    EXPECT_EQ(Corner_Width, 50);
    EXPECT_FALSE(Frame_Saved);
    {
        // Unsaved stays unsaved when the measures do not change.
        Medidas m;
        platform::testing::show_active(m);
        QTest::mouseClick(m.Aceptar, Qt::LeftButton);
    }
    EXPECT_FALSE(Frame_Saved);
    {
        Medidas m;
        platform::testing::show_active(m);
        // The bar is moved first, so a cancel that stored the measures would leave 60 here.
        m.HS->setValue(60);
        QTest::mouseClick(m.Command3, Qt::LeftButton);
    }
    EXPECT_EQ(Corner_Width, 50);
}
