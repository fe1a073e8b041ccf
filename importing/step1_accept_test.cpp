// Step 1's corrections, masks and accept: what the sliders, the enhancement and the masks show,
// and the picture and header the accept leaves for step 2.

#include "common/entrada.h"
#include "importing/adjustment_chain.h"
#include "importing/step1_test_support.h"
#include "importing/step1_texts.h"
#include "importing/vignette_masks.h"
#include "platform/picture_view.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace zaduduzi;
using namespace zaduduzi::testing;
namespace imaging = platform::imaging;

namespace {

// Keeps the picture and the path it was written to, so that a test can compare the accepted pixels
// with the original, open it again or remove it from under the window.
class Step1Commands : public Step1_Test {
protected:
    // A window showing a 300 x 200 picture (previewed unreduced) on a 55-a-10-cm fabric.
    void open_with_picture(const imaging::Picture& picture = pattern(300, 200)) {
        write_fabric(QStringLiteral("aida.tjk"), QStringLiteral("Aida 14"), 55, 10, 0x00E0F0FF);
        open_window();
        source = picture;
        source_path = write_picture(QStringLiteral("retrato.png"), picture);
        open_picture(source_path);
        // Tests that use this helper count messages from zero, so opening must not have raised
        // one.
        ASSERT_TRUE(env.dialogs.messages.empty());
    }

    // Dereferenced without a check: call it only while tmpbmp.bmp exists. It reads the file anew
    // each time, so a test may change the returned picture freely.
    imaging::Picture working_copy() const { return *work_file(QStringLiteral("tmpbmp.bmp")); }

    void accept() {
        // The page at index 2 is brought to the front first, so that the click falls on a button
        // that is showing.
        window->TTab->setCurrentIndex(2);
        QTest::mouseClick(window->B_Aceptar, Qt::LeftButton);
    }

    imaging::Picture source;
    QString source_path;
};

} // namespace

TEST_F(Step1Commands, ASettledSliderLaysTheWholeChainOnTheWorkingCopyAfresh) {
    open_with_picture();
    // Setting the value in code counts as a settled change: it writes the caption and runs the
    // whole correction chain before returning, so the results can be checked on the next line.
    window->Brillo->setValue(100);
    EXPECT_EQ(window->Frame4->title(), text(texts::Brightness_Settled) + QStringLiteral("100"));
    imaging::Picture expected = working_copy();
    imaging::brightness(expected, 100);
    EXPECT_TRUE(window->Step1_Picture == expected);
    EXPECT_TRUE(window->IVW->picture() == expected);
    // State 2 says that the correction chain was laid on the picture.
    EXPECT_EQ(window->Adjustment_State, 2);

    // A second slider starts again from the working copy, in the chain's order.
    window->Contraste->setValue(15);
    // The contrast slider rests at 10 and its caption shows the distance from there: 15 reads as
    // 5.
    EXPECT_EQ(window->Frame6->title(), text(texts::Contrast_Settled) + QStringLiteral("5"));
    Adjustments values;
    values.Brillo = 100;
    values.Contraste = 15;
    // The expected picture starts from the file again, not from the brightened one; otherwise the
    // brightness of 100 would be applied twice.
    expected = working_copy();
    Apply_Adjustment_Chain(expected, values);
    EXPECT_TRUE(window->Step1_Picture == expected);

    // Back to neutral: the working copy as saved, and still state 2.
    window->Brillo->setValue(0);
    window->Contraste->setValue(10);
    EXPECT_TRUE(window->Step1_Picture == working_copy());
    EXPECT_EQ(window->Adjustment_State, 2);
}

TEST_F(Step1Commands, WhileTheThumbIsDraggedOnlyTheCaptionFollows) {
    open_with_picture();
    window->TTab->setCurrentIndex(1);
    const imaging::Picture before = window->Step1_Picture;
    // With the slider held down, each new position raises sliderMoved, while the value waits for
    // the release. The picture work hangs on the value, so it runs once, at 100, and not for 20
    // and 60.
    window->Brillo->setSliderDown(true);
    for (int position : {20, 60, 100}) {
        window->Brillo->setSliderPosition(position);
        EXPECT_EQ(window->Frame4->title(),
                  text(texts::Brightness_Dragged) + QString::number(position));
    }
    EXPECT_TRUE(window->Step1_Picture == before);
    window->Brillo->setSliderDown(false);
    EXPECT_EQ(window->Brillo->value(), 100);
    EXPECT_EQ(window->Frame4->title(), text(texts::Brightness_Settled) + QStringLiteral("100"));
    EXPECT_FALSE(window->Step1_Picture == before);

    window->Posicional->setSliderDown(true);
    window->Posicional->setSliderPosition(-7);
    // The tones caption drops the sign: position -7 reads as 7, both while dragged and once
    // settled.
    EXPECT_EQ(window->Frame7->title(), text(texts::Tones_Caption) + QStringLiteral("7"));
    window->Posicional->setSliderDown(false);
    EXPECT_EQ(window->Frame7->title(), text(texts::Tones_Caption) + QStringLiteral("7"));

    window->HScroll1->setValue(12);
    window->HScroll2->setSliderDown(true);
    window->HScroll2->setSliderPosition(-30);
    // One caption serves the three channels: the settled 12 of the first, the dragged -30 of the
    // second, whose value has not changed yet, and the untouched 0 of the third.
    EXPECT_EQ(window->Frame8->title(), text(texts::Channels) + QStringLiteral(":12,-30,0"));
}

TEST_F(Step1Commands, ResetButtonsSetTheirSliderBackAndSayWhatTheyDid) {
    open_with_picture();
    window->TTab->setCurrentIndex(1);
    // Already neutral: only the caption, no picture work (the missing working copy is not read).
    platform::files::remove(work_path(QStringLiteral("tmpbmp.bmp")));
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    EXPECT_EQ(window->Frame4->title(), text(texts::Brightness_Reset) + QStringLiteral("0"));
    EXPECT_TRUE(env.dialogs.messages.empty());

    // The working copy gone, a settled change says so and changes nothing else.
    const imaging::Picture shown = window->Step1_Picture;
    window->Saturacion->setValue(30);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(texts::Cannot_Adjust));
    // The run stops before it replaces the picture or the state, so both stay as they were after
    // opening.
    EXPECT_EQ(window->Adjustment_State, 0);
    EXPECT_TRUE(window->Step1_Picture == shown);
    EXPECT_FALSE(window->Procesando->isVisible());

    // No correction has succeeded so far, so the picture on show still equals the lost working
    // copy and can stand in for it.
    ASSERT_TRUE(imaging::save_bmp(shown, work_path(QStringLiteral("tmpbmp.bmp"))));
    window->Contraste->setValue(15);
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    EXPECT_EQ(window->Contraste->value(), 10);
    // The change raised by the reset first writes the settled caption; the reset caption then
    // replaces it, and 10 reads as 0.
    EXPECT_EQ(window->Frame6->title(), text(texts::Contrast_Reset) + QStringLiteral("0"));
    imaging::Picture expected = working_copy();
    // The saturation slider kept its 30 through the failed run, so this run applies it; the filter
    // takes it as a fraction, 30 / 100 = 0.3.
    imaging::saturation(expected, 0.3);
    EXPECT_TRUE(window->Step1_Picture == expected) << "recomputed without the contrast";

    window->HScroll3->setValue(-40);
    QTest::mouseClick(window->Command10, Qt::LeftButton);
    EXPECT_EQ(window->HScroll3->value(), 0);
    // The channels have no reset caption of their own; they show the usual three numbers.
    EXPECT_EQ(window->Frame8->title(), text(texts::Channels) + QStringLiteral(":0,0,0"));
}

TEST_F(Step1Commands, EnhancementAndResetShowTheWorkingCopyEnhancedOrPlain) {
    open_with_picture();
    window->TTab->setCurrentIndex(1);
    window->Brillo->setValue(-50);
    QTest::mouseClick(window->Command4, Qt::LeftButton);
    // The enhancement is expected on the plain working copy, so the brightness of -50 set just
    // before must not show in the result.
    imaging::Picture enhanced = working_copy();
    imaging::auto_enhance(enhanced);
    EXPECT_TRUE(window->Step1_Picture == enhanced);
    // State 1 stands for an enhanced picture, as against 2 for the correction chain.
    EXPECT_EQ(window->Adjustment_State, 1);
    EXPECT_EQ(window->Brillo->value(), -50) << "the sliders keep their values";

    QTest::mouseClick(window->Command6, Qt::LeftButton);
    EXPECT_EQ(window->Brillo->value(), 0);
    EXPECT_EQ(window->Contraste->value(), 10);
    EXPECT_TRUE(window->Step1_Picture == working_copy());
    // Sliders brought back one by one leave state 2; this button returns to 0, the state after
    // opening.
    EXPECT_EQ(window->Adjustment_State, 0);
    EXPECT_FALSE(window->Procesando->isVisible());

    platform::files::remove(work_path(QStringLiteral("tmpbmp.bmp")));
    QTest::mouseClick(window->Command4, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(texts::Cannot_Enhance));
    // The enhancement could not load its picture, so the state does not move to 1.
    EXPECT_EQ(window->Adjustment_State, 0);
}

TEST_F(Step1Commands, AMaskIsShownThroughTheViewAndTheRuleBoxRedrawsIt) {
    // A picture of one colour makes the mask plain to read: a pixel well inside keeps the colour
    // exactly and one well outside is pure white.
    open_with_picture(imaging::Picture(300, 200, qRgb(40, 60, 80)));
    window->TTab->setCurrentIndex(2);
    // The histogram must be open for the checks on Histogram_Picture below.
    ASSERT_TRUE(Open_Histogram_Window());
    window->Refresh_Histogram();
    QTest::mouseClick(window->Mascaras[4], Qt::LeftButton);
    EXPECT_EQ(window->Chosen_Mask, 4);
    EXPECT_TRUE(platform::files::exists(work_path(QStringLiteral("mascara_tmp.bmp"))));
    const imaging::Picture& shown = window->IVW->picture();
    EXPECT_EQ(shown.rgb(0, 0), qRgb(255, 255, 255)) << "outside the disc";
    EXPECT_EQ(shown.rgb(150, 100), qRgb(40, 60, 80)) << "inside the disc";
    EXPECT_EQ(window->Step1_Picture.rgb(0, 0), qRgb(40, 60, 80)) << "the picture is not changed";
    // Before the rule box is clicked the histogram gets the masked picture, the same one the view
    // shows.
    EXPECT_TRUE(Histogram_Picture == shown);

    // The hard edge: the view is masked by the threshold rule, the histogram gets the plain
    // picture.
    QTest::mouseClick(window->soft, Qt::LeftButton);
    ASSERT_TRUE(window->soft->isChecked());
    imaging::Picture hard = window->Step1_Picture;
    // The expected view is built independently: the mask picture is brought to 32-bit colour,
    // resized to the preview's 300 x 200 and laid on a copy by the threshold rule.
    const imaging::Picture mask = imaging::resize(
        imaging::Picture::from_image(mask_picture(4).convertToFormat(QImage::Format_RGB32)), 300,
        200);
    lay_mask(hard, mask, Mask_Rule::Threshold);
    EXPECT_TRUE(window->IVW->picture() == hard);
    EXPECT_TRUE(Histogram_Picture == window->Step1_Picture);

    // Mask 0 writes no mask file and shows the picture plain.
    platform::files::remove(work_path(QStringLiteral("mascara_tmp.bmp")));
    QTest::mouseClick(window->Mascaras[0], Qt::LeftButton);
    EXPECT_FALSE(platform::files::exists(work_path(QStringLiteral("mascara_tmp.bmp"))));
    EXPECT_TRUE(window->IVW->picture() == window->Step1_Picture);

    // A correction after a mask shows the picture without it; the mask stays chosen.
    QTest::mouseClick(window->Mascaras[2], Qt::LeftButton);
    window->Brillo->setValue(10);
    // A correction run shows Step1_Picture directly and lays no mask on it, which is why the view
    // and the chosen mask part here.
    EXPECT_TRUE(window->IVW->picture() == window->Step1_Picture);
    EXPECT_EQ(window->Chosen_Mask, 2);
    EXPECT_TRUE(window->Mascaras[2]->isChecked());

    // Opening a picture returns to no mask.
    open_picture(source_path);
    EXPECT_EQ(window->Chosen_Mask, 0);
    EXPECT_TRUE(window->Mascaras[0]->isChecked());
}

TEST_F(Step1Commands, AcceptingAtThePicturesOwnSizeLeavesItsPixelsForStepTwo) {
    open_with_picture();
    accept();
    EXPECT_TRUE(env.dialogs.messages.empty());
    const auto accepted = work_file(QStringLiteral("import_tmp.bmp"));
    ASSERT_TRUE(accepted);
    // At one stitch a pixel, with no correction and no mask, the accepted picture must match the
    // file pixel for pixel.
    EXPECT_TRUE(*accepted == source);
    EXPECT_EQ(step2_opened, 1);
    // The window is checked only after pending events have run, since its closing may finish
    // there.
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull()) << "step 1 closed";
    EXPECT_TRUE(env.started.empty()) << "the designer waits for step 2";

    const formats::Design_Header& h = Current_Header;
    EXPECT_EQ(h.Width, 300);
    EXPECT_EQ(h.Height, 200);
    // The name and the background colour are those of the fabric written by open_with_picture.
    EXPECT_EQ(h.Fabric_Name, QStringLiteral("Aida 14"));
    EXPECT_EQ(h.Background_Colour, 0x00E0F0FF);
    EXPECT_EQ(h.Fine_Colour, 1);
    EXPECT_EQ(h.Author, QStringLiteral("Travesel Corvinda V2"));
    // Stitches over 55 to 10 cm: 300 / 55 x 10 = 54.545, kept as 54.55, and 200 / 55 x 10 = 36.36.
    EXPECT_DOUBLE_EQ(h.Width_Cm, 54.55);
    EXPECT_DOUBLE_EQ(h.Height_Cm, 36.36);
    // The title is the file's name without its folder.
    EXPECT_EQ(h.Design_Title, QStringLiteral("retrato.png"));
}

TEST_F(Step1Commands, APictureLargerThanADesignIsAcceptedAtMostAThousandStitchesASide) {
    // open_with_picture does not serve here: it asserts that opening raises no message, and this
    // picture raises one.
    write_fabric(QStringLiteral("aida.tjk"), QStringLiteral("Aida 14"), 55, 10, 0x00E0F0FF);
    open_window();
    open_picture(write_picture(QStringLiteral("grande.png"), pattern(1200, 900)));
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(texts::Size_Reduced));
    accept();
    const auto accepted = work_file(QStringLiteral("import_tmp.bmp"));
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->width(), 1000);
    // The longer side goes from 1200 to 1000, and the other follows: 900 x 1000 / 1200 = 750.
    EXPECT_EQ(accepted->height(), 750);
    EXPECT_EQ(Current_Header.Width, 1000);
    EXPECT_EQ(Current_Header.Height, 750);
    // Still the one message from opening: the accept works with the reduced size and does not
    // repeat it.
    EXPECT_EQ(env.dialogs.messages.size(), 1u);
}

TEST_F(Step1Commands, TheAcceptResizesAppliesTheCorrectionsAndTheMaskAtDesignSize) {
    open_with_picture(imaging::Picture(800, 600, qRgb(40, 60, 80)));
    // One side changed alone is enough to resize.
    QTest::mouseClick(window->Proporcion, Qt::LeftButton);
    window->Entra_Alto->Value(100);
    window->TTab->setCurrentIndex(1);
    window->HScroll1->setValue(20);
    window->TTab->setCurrentIndex(2);
    QTest::mouseClick(window->Mascaras[4], Qt::LeftButton);
    // The hard edge leaves no blended pixels, so both colours below can be compared exactly.
    QTest::mouseClick(window->soft, Qt::LeftButton);
    accept();
    const auto accepted = work_file(QStringLiteral("import_tmp.bmp"));
    ASSERT_TRUE(accepted);
    // The preview of an 800 x 600 picture is 340 x 255, so this size shows that the accept follows
    // the stitch entries and not the preview.
    EXPECT_EQ(accepted->width(), 800);
    EXPECT_EQ(accepted->height(), 100);
    // The centre of the accepted picture; the red slider at 20 turns 40 into 60 and leaves green
    // and blue alone.
    EXPECT_EQ(accepted->rgb(400, 50), qRgb(60, 60, 80)) << "inside the disc, red shifted";
    EXPECT_EQ(accepted->rgb(0, 0), qRgb(255, 255, 255)) << "outside the disc";
    EXPECT_EQ(Current_Header.Width, 800);
    EXPECT_EQ(Current_Header.Height, 100);
}

TEST_F(Step1Commands, SlidersMovedAndBroughtBackApplyNothingAtTheAccept) {
    open_with_picture();
    window->Saturacion->setValue(-100);
    window->Saturacion->setValue(0);
    // State 2 remains although every slider is neutral, so the accept does meet a picture marked
    // as corrected and must still give back the original pixels.
    ASSERT_EQ(window->Adjustment_State, 2);
    accept();
    EXPECT_TRUE(*work_file(QStringLiteral("import_tmp.bmp")) == source);
}

TEST_F(Step1Commands, AFailedAcceptStaysInStepOneWithTheAcceptButtonsDisabled) {
    open_with_picture();
    // The working copy is still there, but the accept reads the picture's own file again, so
    // removing that is enough to make it fail.
    platform::files::remove(source_path);
    accept();
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, text(texts::Cannot_Reload_Picture));
    EXPECT_FALSE(window.isNull());
    EXPECT_FALSE(window->B_Aceptar->isEnabled());
    EXPECT_FALSE(window->Command12->isEnabled());
    EXPECT_EQ(step2_opened, 0);

    // Saving the accepted picture fails: the header is not touched.
    open_picture(write_picture(QStringLiteral("otro.png"), pattern(50, 40)));
    // Opening another picture makes the accept available again after the failure.
    ASSERT_TRUE(window->B_Aceptar->isEnabled());
    // Emptied so that a width of 0 afterwards proves the header was not filled before the failed
    // save.
    Current_Header = {};
    platform::files::fail_saves_with(70);
    accept();
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.messages[1].text, text(texts::Cannot_Save_Accepted));
    EXPECT_EQ(Current_Header.Width, 0);
    EXPECT_EQ(step2_opened, 0);
    EXPECT_FALSE(window->Procesando->isVisible());
    EXPECT_TRUE(env.started.empty());
}

TEST_F(Step1Commands, APastedPictureIsAcceptedFromItsFullSizeCopy) {
    open_window();
    imaging::copy_to_clipboard(pattern(40, 40));
    QTest::mouseClick(window->Command7, Qt::LeftButton);
    // A square paste is previewed at 260 x 260, so a result equal to the 40 x 40 original cannot
    // be the preview itself.
    ASSERT_EQ(window->Step1_Picture.width(), 260);
    window->Entra_Ancho->Value(39);
    // One step up from 39 gives 40, the pasted picture's own width, and the height follows to 40,
    // so the accept has nothing to resize.
    QTest::mouseClick(window->Entra_Ancho->up_arrow(), Qt::LeftButton);
    accept();
    EXPECT_TRUE(*work_file(QStringLiteral("import_tmp.bmp")) == pattern(40, 40));
    // A pasted picture has no file name to give the design as its title.
    EXPECT_TRUE(Current_Header.Design_Title.isEmpty());
}
