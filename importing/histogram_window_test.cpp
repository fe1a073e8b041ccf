// The histogram window: one window however often it is asked for, its graph drawn from the
// picture it is fed, Esc from any of its boxes, and its state gone when it closes.

#include "importing/step1_test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

using namespace zaduduzi;
using namespace zaduduzi::testing;
namespace imaging = platform::imaging;

namespace {

class HistogramWindow : public Step1_Test {
protected:
    HistogramaPr* open() {
        EXPECT_TRUE(Open_Histogram_Window());
        return Histogram_Window();
    }
    static QRgb at(const HistogramaPr* w, int x, int y) { return w->graph().pixel(x, y); }
    // A click on the box's tick square.
    static void tick(QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
};

} // namespace

TEST_F(HistogramWindow, OpensOnceWithOnlyTheGreyLevelTickedAndItsTexts) {
    HistogramaPr* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Histogram_Open);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(Open_Histogram_Window()) << "a second opening does nothing";
    EXPECT_EQ(Histogram_Window(), w);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(w->CCOO[k]->isChecked(), k == 3) << k;
        EXPECT_EQ(w->CCOO[k]->text(), text(220 + k));
    }
    EXPECT_EQ(w->windowTitle(), text(200));
    EXPECT_EQ(w->Gam->toolTip(), text(202));
    EXPECT_EQ(w->Gam->size(), QSize(256, 256));
}

TEST_F(HistogramWindow, DrawsWhatItIsFedAndNothingForAnEmptyPicture) {
    HistogramaPr* w = open();
    // 100,000 pixels on one grey level: the scale stops at 32000 and the curve runs off the top.
    imaging::Picture grey(400, 250, qRgb(100, 100, 100));
    Feed_Histogram(grey);
    EXPECT_EQ(w->scale(), 32000);
    const int level = imaging::grey_level(100, 100, 100);
    EXPECT_EQ(at(w, level, 0), qRgb(0, 0, 0));
    EXPECT_EQ(at(w, level, 255), qRgb(0, 0, 0));
    EXPECT_EQ(at(w, level - 2, 200), w->palette().color(QPalette::Window).rgb());

    // A pure white picture with the three colour boxes: level 255 is left out, the scale is 10
    // and the curves lie on the bottom edge.
    tick(w->CCOO[3]);
    for (int k = 0; k < 3; ++k) tick(w->CCOO[k]);
    ASSERT_TRUE(w->CCOO[0]->isChecked());
    ASSERT_FALSE(w->CCOO[3]->isChecked());
    Feed_Histogram(imaging::Picture(20, 20, qRgb(255, 255, 255)));
    EXPECT_EQ(w->scale(), 10);
    EXPECT_EQ(at(w, 100, 255), qRgb(0, 0, 255)) << "blue is drawn last";
    EXPECT_EQ(at(w, 100, 200), w->palette().color(QPalette::Window).rgb());

    // An empty picture leaves the graph as it was.
    const QImage before = w->graph();
    Histogram_Picture = imaging::Picture();
    w->Crea_Histograma();
    EXPECT_EQ(w->graph(), before);
    for (QCheckBox* box : w->CCOO) EXPECT_TRUE(box->isEnabled());
}

TEST_F(HistogramWindow, EscFromABoxClosesItAndTheNextOpeningStartsAfresh) {
    HistogramaPr* w = open();
    Feed_Histogram(pattern(10, 10));
    tick(w->CCOO[0]);
    ASSERT_TRUE(w->CCOO[0]->isChecked());
    QTest::keyClick(w->CCOO[0], Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(Histogram_Open);
    EXPECT_TRUE(Histogram_Picture.empty());
    EXPECT_EQ(Histogram_Window(), nullptr);
    // Ctrl+Alt+L is not the histogram window's.
    w = open();
    QTest::keyClick(w->CCOO[1], Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(env.started.empty());
    EXPECT_FALSE(w->CCOO[0]->isChecked());
    EXPECT_TRUE(w->CCOO[3]->isChecked());
    Close_Histogram_Window();
    QApplication::processEvents();
    EXPECT_FALSE(Histogram_Open);
    Close_Histogram_Window(); // nothing open: nothing happens
}

TEST_F(HistogramWindow, StepOnesHistogramButtonFeedsItTheShownPicture) {
    open_window();
    open_picture(write_picture(QStringLiteral("p.png"), pattern(60, 40)));
    QTest::mouseClick(window->Command11, Qt::LeftButton);
    ASSERT_TRUE(Histogram_Open);
    EXPECT_TRUE(Histogram_Picture == window->Step1_Picture);
    HistogramaPr* w = Histogram_Window();
    QTest::mouseClick(window->Command11, Qt::LeftButton);
    EXPECT_EQ(Histogram_Window(), w);
    // A new picture is fed at once.
    open_picture(write_picture(QStringLiteral("q.png"), pattern(30, 30)));
    EXPECT_EQ(Histogram_Picture.width(), 30);
}
