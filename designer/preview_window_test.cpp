/*
 * Drives the real preview window against a small design and a two-colour palette, checking its
 * state, its pixels and the files it writes. The fixture resets the shared program state and
 * palette around each test, and open() brings the window to the point just before or just after
 * its first render. Dialog answers are queued in the test environment, which also records the
 * requests and messages. Expected sizes follow from the 20 by 15 cell design: 80 by 60 pixels
 * textured, 20 by 15 flat.
 */
#include "designer/preview_window.h"

#include "common/idioma.h"
#include "common/program_name.h"
#include "designer/program_state.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace designer;

namespace {

class PreviewWindow : public ::testing::Test {
protected:
    platform::testing::Test_Environment env;
    grid::Pantalla pantalla;
    palette::Paletero paletero;
    // Declared after the grid and the palette because the window holds references to both, so it
    // is destroyed before them even without TearDown.
    std::unique_ptr<Visual2> window;
    Visual2* w = nullptr;
    common::Idioma idioma;

    void SetUp() override {
        common::set_program_name(common::Program_Designer);
        env.install_languages();
        reset_program_state();
        // The palette table is shared by the whole program, so it is emptied here and again in
        // TearDown.
        palette::palette_table().clear_all();
        // The first colour added becomes slot 1, a red, and the second slot 2, a blue. The pixel
        // checks below rely on this order.
        paletero.Añade_Color(250, 10, 10, QStringLiteral("321"), QString(), QString());
        paletero.Añade_Color(10, 10, 250, QStringLiteral("820"), QString(), QString());
        idioma.Inicia(255);
        design(20, 15);
    }
    void TearDown() override {
        // The window goes first, while the state it reads is still in place.
        window.reset();
        palette::palette_table().clear_all();
        reset_program_state();
    }

    // The window takes the picture's size from the header and the stitches from the grid, so both
    // are given the same size.
    void design(int width, int height) {
        Current_Header.Width = static_cast<std::int16_t>(width);
        Current_Header.Height = static_cast<std::int16_t>(height);
        pantalla.set_Ancho(width);
        pantalla.set_Alto(height);
    }
    // Loads and shows the window; `rendered` also runs the deferred first render.
    void open(bool rendered = true) {
        // A further call in the same test replaces the earlier window, as the loop over two widths
        // does.
        window = std::make_unique<Visual2>(pantalla, paletero);
        w = window.get();
        if (!rendered) {
            // Shown only, so that the first picture, 500 ms after loading, cannot come while
            // the test reads the window as it is before it.
            w->show();
            return;
        }
        platform::testing::show_active(*w);
        // The first picture may have come while the window became active.
        if (w->Timer1->isActive()) w->Timer1_Timer();
    }
    // The same buttons that enable_buttons switches, so their state tells whether the window is
    // ready.
    std::vector<QWidget*> six() const {
        return {w->Aceptar, w->Guardars, w->Zoom[0], w->Zoom[1], w->Command2, w->Command4};
    }
    // Sent to a scroll bar and not to the window, which shows that the shortcuts work wherever the
    // focus is.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(w->HS, k, modifiers);
    }
    QString text(int number) const { return idioma.Lee(number); }
};

} // namespace

TEST_F(PreviewWindow, OpensOnTheScreensAvailableArea) {
    // Built without open(), so the geometry can be read before the window is shown.
    window = std::make_unique<Visual2>(pantalla, paletero);
    w = window.get();
    const QRect available = w->screen()->availableGeometry();
    // Its own size, also where no window manager maximises it.
    EXPECT_EQ(w->geometry(), available);
    ASSERT_TRUE(platform::testing::show_active(*w));
    EXPECT_TRUE(w->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(available.contains(w->frameGeometry()));
    EXPECT_GE(w->height(), available.height() - 40);
}

TEST_F(PreviewWindow, LoadingWaitsForTheWindowThenRendersTheTexturedPictureOnTheFabric) {
    pantalla.ADD_Punto_FAST(1, 3, 2, 1);
    open(false);
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 500);
    for (QWidget* b : six()) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(w->Option1[0]->isChecked());
    EXPECT_TRUE(w->TELFON->isChecked());
    // 20 cells at 4 pixels give 80 and 15 give 60, with each bar starting at half.
    EXPECT_EQ(w->HS->maximum(), 80);
    EXPECT_EQ(w->HS->value(), 40);
    EXPECT_EQ(w->VS->maximum(), 60);
    EXPECT_EQ(w->VS->value(), 30);
    EXPECT_EQ(w->Guardars->toolTip(), text(247) + QStringLiteral(" [CTRL+S]"));
    EXPECT_EQ(w->Zoom[1]->toolTip(), text(255) + QStringLiteral(" [NUM +]"));
    for (QWidget* c :
         std::initializer_list<QWidget*>{w->Aceptar, w->Centrar, w->Zoom[0], w->Command2,
                                         w->Command4, w->Option1[0], w->Option1[1], w->TELFON})
        EXPECT_FALSE(c->toolTip().isEmpty() || c->toolTip().contains(QStringLiteral("##")));

    // Esc and Ctrl+S do nothing before the first picture is there.
    key(Qt::Key_Escape);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(env.dialogs.file_requests.empty());

    // A tick while the window is not on screen waits for the next one.
    w->hide();
    // The tick is called by hand on a hidden window: it must return without a picture and leave
    // the timer running.
    w->Timer1_Timer();
    EXPECT_TRUE(w->Preview_Image().isNull());
    EXPECT_TRUE(w->Timer1->isActive());

    platform::testing::show_active(*w);
    std::vector<QString> shown;
    // Records each change of the progress label from here on, in order, for the comparison at the
    // end.
    QObject::connect(w->Text1, &QLineEdit::textChanged,
                     [&shown](const QString& t) { shown.push_back(t); });
    w->Timer1_Timer();
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_FALSE(platform::event_loop::is_busy());
    for (QWidget* b : six()) EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(w->Text1->isVisible());
    ASSERT_EQ(w->Preview_Image().size(), QSize(80, 60));
    EXPECT_EQ(w->View->image().size(), QSize(80, 60));
    // The fabric's weave under an empty cell; thread in the red of slot 1 at cell (3, 2).
    EXPECT_EQ(w->Preview_Image().pixelColor(60, 40), Fabric_Tile().pixelColor(60, 40));
    EXPECT_GT(w->Preview_Image().pixelColor(9, 7).red(), 100);
    EXPECT_LT(w->Preview_Image().pixelColor(9, 7).blue(), 20);

    // Its progress: the rendering text, the percentages of both passes (columns 5, 10, 15, 20),
    // then the three closing stages.
    const QLocale locale;
    std::vector<QString> expected = {text(246)};
    for (int pass = 0; pass < 2; ++pass)
        for (double p : {25.0, 50.0, 75.0, 100.0})
            expected.push_back(locale.toString(p, 'f', 2) + QStringLiteral(" %"));
    for (const char* stage : {" 1/3", " 2/3", " 3/3"})
        expected.push_back(text(246) + QString::fromLatin1(stage));
    EXPECT_EQ(shown, expected);
}

TEST_F(PreviewWindow, TheFlatPictureHasACellAPixelAndScrollsToItsMiddleHalvesToEven) {
    // Two odd widths with ties on either side of an even number: 50.5 goes down to 50 and 51.5
    // goes up to 52. Plain rounding up would fail the first, and cutting off would fail the
    // second.
    for (const auto& [width, middle] : {std::pair(101, 50), std::pair(103, 52)}) {
        design(width, 12);
        pantalla.ADD_Punto_FAST(1, 1, 1, 2);
        pantalla.ADD_Punto_FAST(3, 2, 1, 2); // a triangle alone
        open();
        QTest::mouseClick(w->Option1[1], Qt::LeftButton);
        ASSERT_EQ(w->Preview_Image().size(), QSize(width, 12));
        EXPECT_EQ(w->HS->maximum(), width);
        EXPECT_EQ(w->HS->value(), middle);
        EXPECT_EQ(w->VS->value(), 6);
        // Cell (1, 1) is pixel (0, 0) and shows the blue of slot 2. The lone triangle beside it
        // comes out black, and the empty third cell white.
        EXPECT_EQ(w->Preview_Image().pixelColor(0, 0), QColor(10, 10, 250));
        EXPECT_EQ(w->Preview_Image().pixelColor(1, 0), QColor(0, 0, 0));
        EXPECT_EQ(w->Preview_Image().pixelColor(2, 0), QColor(255, 255, 255));
        EXPECT_EQ(w->View->image().size(), QSize(width, 12));
        for (QWidget* b : six()) EXPECT_TRUE(b->isEnabled());
        EXPECT_FALSE(platform::event_loop::is_busy());
    }
}

TEST_F(PreviewWindow, TheFabricSwitchActsOnlyOnTheTexturedPicture) {
    // The low byte is red: 0x00336699 splits into red 0x99, green 0x66 and blue 0x33.
    Current_Header.Background_Colour = 0x00336699;
    const QColor background(0x99, 0x66, 0x33);
    open();
    QTest::mouseClick(w->Option1[1], Qt::LeftButton);
    // The cache key identifies an image's contents, so an equal key later means that no new
    // picture was put in its place.
    const qint64 flat = w->Preview_Image().cacheKey();
    QTest::mouseClick(w->TELFON, Qt::LeftButton);
    EXPECT_FALSE(w->TELFON->isChecked());
    EXPECT_EQ(w->Preview_Image().cacheKey(), flat);

    QTest::mouseClick(w->Option1[0], Qt::LeftButton);
    ASSERT_EQ(w->Preview_Image().size(), QSize(80, 60));
    // The switch turned off in flat mode takes effect here, with the background colour where the
    // weave would have been.
    EXPECT_EQ(w->Preview_Image().pixelColor(60, 40), background);
    EXPECT_EQ(w->HS->maximum(), 80);
    EXPECT_EQ(w->HS->value(), 40);
    // Clicking the mode already shown renders nothing again.
    const qint64 textured = w->Preview_Image().cacheKey();
    QTest::mouseClick(w->Option1[0], Qt::LeftButton);
    EXPECT_EQ(w->Preview_Image().cacheKey(), textured);
    // The fabric again, in the textured mode: at once.
    QTest::mouseClick(w->TELFON, Qt::LeftButton);
    EXPECT_EQ(w->Preview_Image().pixelColor(60, 40), Fabric_Tile().pixelColor(60, 40));
}

TEST_F(PreviewWindow, APictureIsSavedAsJpegWhenTexturedAndAsBmpWhenFlatUnderTheNameGiven) {
    open();
    // Given without an extension, to check that the file is written under exactly this name.
    const QString jpeg = env.path(QStringLiteral("vista"));
    // Queues the answer the next save dialog will return.
    env.dialogs.files.push_back(jpeg);
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(env.dialogs.file_requests.size(), 1u);
    const platform::File_Request& asked = env.dialogs.file_requests[0];
    EXPECT_EQ(asked.title, text(238));
    EXPECT_EQ(asked.filter, text(341) + QStringLiteral("|*.jpg"));
    EXPECT_EQ(asked.filter_index, 1);
    EXPECT_TRUE(asked.confirm_overwrite);
    EXPECT_TRUE(asked.initial_folder.isEmpty());
    EXPECT_TRUE(asked.initial_name.isEmpty());
    QImageReader jpeg_reader(jpeg);
    // The reader finds the format from the contents, as this name has no extension to go by.
    EXPECT_EQ(jpeg_reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(jpeg_reader.size(), QSize(80, 60));

    QTest::mouseClick(w->Option1[1], Qt::LeftButton);
    const QString bmp = env.path(QStringLiteral("plano.bmp"));
    env.dialogs.files.push_back(bmp);
    QTest::mouseClick(w->Guardars, Qt::LeftButton);
    EXPECT_EQ(env.dialogs.file_requests.back().filter, text(342) + QStringLiteral("|*.bmp"));
    QImageReader bmp_reader(bmp);
    EXPECT_EQ(bmp_reader.format(), QByteArray("bmp"));
    // BMP keeps colours exactly, so an empty cell can be compared with pure white.
    EXPECT_EQ(bmp_reader.read().pixelColor(5, 5), QColor(255, 255, 255));

    // Cancelled: nothing is written and nothing is said.
    env.dialogs.files.push_back(std::nullopt);
    QTest::mouseClick(w->Guardars, Qt::LeftButton);
    EXPECT_EQ(env.dialogs.file_requests.size(), 3u);
    EXPECT_TRUE(env.dialogs.messages.empty());
    // Ctrl with Shift is another key.
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(env.dialogs.file_requests.size(), 3u);
}

TEST_F(PreviewWindow, AFailedSaveIsReportedAndKeepsTheWindowAndAnyEarlierFile) {
    open();
    const QString path = env.path(QStringLiteral("vista.jpg"));
    platform::testing::write_file(path, QByteArrayLiteral("earlier"));
    // Makes the saves that follow report failure until it is set back to 0 below, so that later
    // saves are not affected.
    platform::files::fail_saves_with(70);
    env.dialogs.files.push_back(path);
    QTest::mouseClick(w->Guardars, Qt::LeftButton);
    platform::files::fail_saves_with(0);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    // The message starts with the failure text and ends with the path, as the two are joined by a
    // line break.
    EXPECT_TRUE(env.dialogs.messages[0].text.startsWith(text(476)));
    EXPECT_TRUE(env.dialogs.messages[0].text.endsWith(path));
    EXPECT_EQ(platform::files::read_all(path), QByteArrayLiteral("earlier"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->Preview_Image().isNull());
}

TEST_F(PreviewWindow, TheViewZoomsAndScrollsWithItsButtonsBarsAndKeypadKeys) {
    open();
    const double start = w->View->Zoom();
    key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_GT(w->View->Zoom(), start);
    const double in = w->View->Zoom();
    // With a modifier, neither keypad key may change the zoom.
    key(Qt::Key_Plus, Qt::KeypadModifier | Qt::ShiftModifier);
    key(Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier);
    EXPECT_EQ(w->View->Zoom(), in);
    // The first minus undoes the earlier plus, and the button then goes one step further, to below
    // the starting zoom.
    key(Qt::Key_Minus, Qt::KeypadModifier);
    QTest::mouseClick(w->Zoom[0], Qt::LeftButton);
    EXPECT_LT(w->View->Zoom(), start);

    // The vertical bar counts from the top, the view from the bottom of the picture.
    w->VS->setValue(10);
    // 60 - 10 = 50, counted from the bottom.
    EXPECT_EQ(w->View->Position_Y(), 50);
    w->HS->setValue(70);
    EXPECT_EQ(w->View->Position_X(), 70);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(w->View->Zoom(), 1.0);
    EXPECT_EQ(w->HS->value(), 40);
    EXPECT_EQ(w->View->Position_Y(), 30);
    // The picture's top-left pixel lies up and left of the middle by half the picture.
    const QPointF middle(w->View->width() / 2.0, w->View->height() / 2.0);
    // At zoom 1 a view pixel is a picture pixel, so going back 40 and 30 from the middle of an 80
    // by 60 picture reaches its origin.
    EXPECT_EQ(w->View->picture_point(middle - QPointF(40, 30)), QPointF(0, 0));

    QTest::mouseClick(w->Command2, Qt::LeftButton);
    // The expected zoom is the smaller of the two side ratios, the one at which both sides fit.
    EXPECT_NEAR(w->View->Zoom(), std::min(w->View->width() / 80.0, w->View->height() / 60.0), 1e-9);
}

TEST_F(PreviewWindow, EscClosesOnceThePictureIsThere) {
    open();
    // Esc with Shift is swallowed without closing the window.
    key(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(w->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    // Esc works by clicking Aceptar, so the dialog ends as accepted and not as rejected.
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(PreviewWindow, AStitchInColourIndex127ShowsTheGridsOwnColourForIt) {
    // The colour is given to the grid and not to the palette, so the pixel can match only if the
    // window takes index 127 from the grid.
    pantalla.ADD_Color(127, 20, 200, 40);
    pantalla.ADD_Punto_FAST(1, 1, 1, 127);
    open();
    QTest::mouseClick(w->Option1[1], Qt::LeftButton);
    EXPECT_EQ(w->Preview_Image().pixelColor(0, 0), QColor(20, 200, 40));
}
