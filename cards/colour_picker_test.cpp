// The colour picker: reading a picture under the pointer, and the window around it.

#include "cards/chartsmith_test_support.h"
#include "cards/colour_picker.h"
#include "cards/monitor_test.h"
#include "cards/picture_sampling.h"
#include "cards/picture_view.h"
#include "common/card_swatch_page.h"
#include "platform/testing/shown_window.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace chartsmith;
using chartsmith::testing::Chartsmith_Test;

namespace {

// A picture whose pixel at column x and row y (from the top) is (x, y, 7): every pixel tells
// where it is.
QImage gradient(int width, int height) {
    // Components wrap at 256, so a colour identifies its pixel only in pictures up to 256 pixels
    // on each side. The test pictures are all smaller than that.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    return image;
}

} // namespace

// Rows come in counted from the top, the first being 1, while pixel_row counts up from the bottom
// line.
TEST(PictureSampling, ThePointerIsPlacedOnThePictureRowsCountedBothWays) {
    const Pointer_Place place = Locate_Pointer(12.7, 3.2, 40, 30);
    // The label takes the whole number below each coordinate: 12.7 gives 12 here, and -0.5 gives
    // -1 at the end of this group.
    EXPECT_EQ(place.label, QStringLiteral("12x3"));
    EXPECT_DOUBLE_EQ(place.pixel_row, 30 - 3.2);
    EXPECT_TRUE(place.inside);
    // One point just beyond each edge. In a 40 x 30 picture the columns run from 0 to 39 and the
    // rows from 1 to 30, so 39.5 is already outside, and so is row 0.5.
    for (const auto& [x, row] : {std::pair{-0.5, 5.0}, {39.5, 5.0}, {5.0, 0.5}, {5.0, 30.5}})
        EXPECT_FALSE(Locate_Pointer(x, row, 40, 30).inside) << x << " " << row;
    EXPECT_EQ(Locate_Pointer(-0.5, -2.5, 40, 30).label, QStringLiteral("-1x-3"));

    // Pixel rows count from the bottom line.
    const QImage picture = gradient(40, 30);
    EXPECT_EQ(read_pixel(picture, 3, 0), (Rgb{3, 29, 7}));
    EXPECT_EQ(read_pixel(picture, 3, 29), (Rgb{3, 0, 7}));
    EXPECT_EQ(read_pixel(picture, 2.5, 28.5), (Rgb{2, 1, 7})); // halves go to the even neighbour
    // Columns end at 39, and rows below 0 do not exist; both give no value rather than the nearest
    // pixel.
    EXPECT_FALSE(read_pixel(picture, 40, 0));
    EXPECT_FALSE(read_pixel(picture, 0, -1));
}

// A square reaches 15 pixels to each side of its centre, or 9 for the smaller one. In a 100 x 80
// picture the big square therefore fits from column 15 to 84 and from row 16 to 65, and the cases
// step across those limits.
TEST(PictureSampling, SquaresAreTakenOnlyWhereTheyFit) {
    const QImage picture = gradient(100, 80);
    const struct {
        Sample_Size size;
        double x, row;
        // No value means that the square would stick out of the picture; it is not cut down to the
        // part that fits.
        std::optional<Rgb> sample;
    } cases[] = {
        // The mean of the square around the pointer: the row under it is row - 1 from the top.
        {Sample_Size::Square_31, 50, 41, Rgb{50, 40, 7}},
        {Sample_Size::Square_31, 15, 16, Rgb{15, 15, 7}},
        {Sample_Size::Square_31, 14, 41, std::nullopt},
        {Sample_Size::Square_31, 84, 41, Rgb{84, 40, 7}},
        {Sample_Size::Square_31, 85, 41, std::nullopt},
        {Sample_Size::Square_31, 50, 15, std::nullopt},
        {Sample_Size::Square_31, 50, 65, Rgb{50, 64, 7}},
        {Sample_Size::Square_31, 50, 66, std::nullopt},
        {Sample_Size::Square_19, 9, 10, Rgb{9, 9, 7}},
        {Sample_Size::Square_19, 8, 10, std::nullopt},
        {Sample_Size::One_Pixel, 0, 1, Rgb{0, 0, 7}},
        {Sample_Size::One_Pixel, 99, 80, Rgb{99, 79, 7}},
        {Sample_Size::One_Pixel, 100, 80, std::nullopt},
    };
    for (const auto& c : cases) {
        // The size given here must be that of the picture, since the place is worked out from
        // these numbers and not from the image.
        const Pointer_Place place = Locate_Pointer(c.x, c.row, 100, 80);
        EXPECT_EQ(Sample_Area(picture, c.size, place), c.sample)
            << static_cast<int>(c.size) << " at " << c.x << "x" << c.row;
    }
}

// One of the 961 pixels has red 0 and the others 1, so the mean is 960 / 961. Rounding would give
// 1, and the expected 0 shows that the fraction is dropped.
TEST(PictureSampling, TheMeanDropsItsFraction) {
    QImage picture(31, 31, QImage::Format_RGB32);
    picture.fill(qRgb(1, 200, 3));
    picture.setPixel(30, 30, qRgb(0, 200, 3));
    // Column 15 and row 16 are the only place where the big square fits in a 31 x 31 picture.
    EXPECT_EQ(Sample_Area(picture, Sample_Size::Square_31, Locate_Pointer(15, 16, 31, 31)),
              (Rgb{0, 200, 3}));
    // 2.5 goes to 2 and 3.5 to 4: halves go to the even neighbour, as they do for the components
    // typed in the colour dialogs.
    EXPECT_EQ(scroll_middle(5), 2);
    EXPECT_EQ(scroll_middle(7), 4);
    EXPECT_EQ(scroll_middle(0), 0);
}

namespace {

// Shows a fresh picker before each test. The base class is constructed before the picker member,
// so the test environment is in place when the window loads its texts.
class Picker : public Chartsmith_Test {
protected:
    Picker() { platform::testing::show_active(picker); }

    // The file format follows from the extension in the name. The tests use PNG and BMP, which
    // keep the pixels exact, so sampled colours can be compared for equality.
    QString save_picture(const QString& name, const QImage& image) {
        const QString path = env.path(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // The pointer moved over the picture pixel at `column` and `row` (from the top, first 1).
    void move_to(int column, int row) {
        // Asks the view where the pixel lies now, so the helper works at any scroll position.
        const QPoint at = picker.IView->view_point(column, row);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), picker.IView->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // Delivered at once and without moving the real pointer, so the labels are up to date when
        // this returns.
        QApplication::sendEvent(picker.IView, &move);
    }

    // The answer is queued before the click, because the click asks for the file and loads it
    // before it returns.
    void open_picture(const QString& path) {
        env.dialogs.files.push_back(path);
        QTest::mouseClick(picker.Abrir_Imagen, Qt::LeftButton);
    }

    // Reads the palette entry that the picker changes, not the pixels on the screen.
    static QColor background(const QLabel* label) {
        return label->palette().color(QPalette::Window);
    }

    Pipeta picker;
};

} // namespace

TEST_F(Picker, OpensWithNoPictureAndTheBigSquareChosen) {
    EXPECT_TRUE(picker.windowState() & Qt::WindowMaximized);
    const QRect available = picker.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(picker.frameGeometry()));
    // Leaves up to 16 pixels for the window frame.
    EXPECT_GE(picker.width(), available.width() - 16);
    // The area is the window's own before it shows, also where no window manager maximises it.
    EXPECT_EQ(Pipeta().geometry(), available);
    EXPECT_FALSE(picker.HScroll->isEnabled());
    EXPECT_FALSE(picker.VScroll->isEnabled());
    EXPECT_FALSE(picker.B_Aceptar->isEnabled());
    for (QLabel* value : {picker.Label10, picker.Label11, picker.Label12, picker.Label4,
                          picker.Label5, picker.Label6})
        EXPECT_EQ(value->text(), QStringLiteral("0"));
    EXPECT_EQ(picker.Label15->text(), QStringLiteral("0,0"));
    EXPECT_EQ(picker.Shape1->colour(), QColor(Qt::white));
    EXPECT_EQ(picker.Shape2->colour(), QColor(Qt::white));
    EXPECT_EQ(picker.sample_size(), Sample_Size::Square_31);
    EXPECT_TRUE(picker.custom_pointer());
    // Compares with the text of that number, so the number must agree with the constant the picker
    // uses for its caption.
    EXPECT_EQ(picker.windowTitle(), shipped(53));
    EXPECT_EQ(picker.Label14->text(), shipped(54));
    EXPECT_EQ(picker.Tma[2]->toolTip(), shipped(57));
    // The tool bar lies along the bottom, its items centred in it, the view above.
    EXPECT_EQ(picker.Picture1->geometry().bottom(), picker.height() - 1);
    // Halving whole pixels can put the two centres one apart.
    EXPECT_LE(std::abs(picker.Picture2->geometry().center().x() - picker.Picture1->width() / 2), 1);
    EXPECT_EQ(picker.IView->geometry().bottom() + 1, picker.HScroll->geometry().top());
}

// Follows one picture through the whole window: the file request, the centred view, sampling,
// taking a colour, the single pixel and the scroll bars. Later steps depend on the values left by
// earlier ones.
TEST_F(Picker, APictureLoadsCentredAndThePointerReadsItsColours) {
    const QString path = save_picture(QStringLiteral("rosa.png"), gradient(100, 80));
    open_picture(path);
    // Must hold before the first request is read from the list.
    ASSERT_EQ(env.dialogs.file_requests.size(), 1u);
    const platform::File_Request& request = env.dialogs.file_requests[0];
    EXPECT_EQ(request.initial_folder, env.folder());
    EXPECT_EQ(request.filter_index, 1);
    EXPECT_TRUE(request.filter.startsWith(QStringLiteral(
        "All Images|*.jpg;*.gif;*.bmp;*.png;*.wbmp;*.wmf;*.emf;*.ico|Joint Photographic")));
    EXPECT_TRUE(request.filter.endsWith(QStringLiteral("|All Files|*.*")));
    EXPECT_EQ(picker.file_title(), QStringLiteral("rosa.png"));
    EXPECT_TRUE(env.dialogs.messages.empty());

    EXPECT_EQ(picker.Picture_Width, 100);
    EXPECT_EQ(picker.Picture_Height, 80);
    EXPECT_TRUE(picker.HScroll->isEnabled());
    EXPECT_EQ(picker.HScroll->maximum(), 100);
    EXPECT_EQ(picker.HScroll->value(), 50);
    EXPECT_EQ(picker.VScroll->maximum(), 80);
    EXPECT_EQ(picker.VScroll->value(), 40);
    EXPECT_EQ(picker.IView->position_column(), 50);
    // The view counts from the bottom: height 80 minus the bar value 40.
    EXPECT_EQ(picker.IView->position_row_from_bottom(), 40);
    EXPECT_FALSE(picker.Procesando->isVisible());

    // The middle of the picture lies in the middle of the view, and the view shows it.
    const QImage shown = picker.IView->grab().toImage();
    // Row 40 from the bottom is row 41 from the top, whose green component is 40, as the line
    // count starts at 0.
    const QPoint middle = picker.IView->view_point(50, 41);
    EXPECT_EQ(middle, QPoint(picker.IView->width() / 2, picker.IView->height() / 2));
    EXPECT_EQ(QColor(shown.pixel(middle)), QColor(50, 40, 7));

    move_to(50, 41);
    EXPECT_EQ(picker.Label15->text(), QStringLiteral("50x41"));
    EXPECT_EQ(picker.live_values(), (Rgb{50, 40, 7}));
    EXPECT_FALSE(picker.values_red());
    EXPECT_EQ(picker.Shape2->colour(), QColor(50, 40, 7));

    // Near the edge the big square does not fit: the values stay, their backgrounds turn red.
    move_to(14, 41);
    // Column 14 is one short of the 15 pixels the big square needs to the left of its centre.
    EXPECT_EQ(picker.live_values(), (Rgb{50, 40, 7}));
    EXPECT_TRUE(picker.values_red());
    EXPECT_EQ(background(picker.Label10), QColor(255, 0, 0));
    // A press takes what the values show, red or not.
    QTest::mousePress(picker.IView, Qt::RightButton, {}, picker.IView->view_point(14, 41));
    // The right button is used on purpose: taking a colour is not tied to the left one.
    QTest::mouseRelease(picker.IView, Qt::RightButton, {}, picker.IView->view_point(14, 41));
    EXPECT_EQ(picker.taken_values(), (Rgb{50, 40, 7}));
    EXPECT_TRUE(picker.B_Aceptar->isEnabled());
    EXPECT_EQ(picker.Shape1->colour(), QColor(50, 40, 7));

    // One pixel reads right to the edge.
    QTest::mouseClick(picker.Tma[2], Qt::LeftButton);
    EXPECT_EQ(picker.sample_size(), Sample_Size::One_Pixel);
    // The bottom left corner. Row 80 is the last one and has green 79.
    move_to(0, 80);
    EXPECT_EQ(picker.live_values(), (Rgb{0, 79, 7}));
    // The first sample that fits clears the red again.
    EXPECT_EQ(background(picker.Label10), QColor(255, 255, 255));

    // The scroll bars move the view; the corner button centres it again.
    picker.HScroll->setValue(10);
    picker.VScroll->setValue(70);
    EXPECT_EQ(picker.IView->position_column(), 10);
    // The bar counts from the top, so 70 in a height of 80 is row 10 from the bottom.
    EXPECT_EQ(picker.IView->position_row_from_bottom(), 10);
    // Sampling must still find the right pixel after the view has moved away from the middle.
    move_to(3, 75);
    EXPECT_EQ(picker.live_values(), (Rgb{3, 74, 7}));
    QTest::mouseClick(picker.Command2, Qt::LeftButton);
    EXPECT_EQ(picker.HScroll->value(), 50);
    EXPECT_EQ(picker.IView->position_row_from_bottom(), 40);
}

TEST_F(Picker, APictureThatCannotBeReadKeepsThePictureHeldBefore) {
    open_picture(save_picture(QStringLiteral("rosa.png"), gradient(60, 50)));
    // Chooses the 19 x 19 square, which shows that the size chosen outlasts both loads that
    // follow.
    QTest::mouseClick(picker.Tma[1], Qt::LeftButton);
    const QString broken = env.path(QStringLiteral("roto.png"));
    // Begins with the PNG signature and then breaks off into other bytes, so the file looks like a
    // picture but cannot be decoded.
    platform::testing::write_file(broken, QByteArray("\x89PNG\r\n\x1a\nnot really"));
    open_picture(broken);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, shipped(52));
    EXPECT_EQ(env.dialogs.messages[0].title, shipped(53));
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::None);
    // After the failure the arrow shows until a picture loads again.
    EXPECT_FALSE(picker.custom_pointer());
    EXPECT_FALSE(picker.Procesando->isVisible());
    EXPECT_EQ(picker.Picture_Width, 60);
    EXPECT_EQ(picker.HScroll->maximum(), 60);
    // The colours read are still those on view.
    move_to(30, 25);
    // The small square covers columns 21 to 39 and rows 16 to 34 here, which fits in the first
    // picture of 60 x 50.
    EXPECT_EQ(picker.live_values(), (Rgb{30, 24, 7}));

    // A cancelled file dialog changes nothing; the next good picture brings the pointer back.
    env.dialogs.files.push_back(std::nullopt);
    // The empty answer queued above stands for a cancelled dialog.
    QTest::mouseClick(picker.Abrir_Imagen, Qt::LeftButton);
    EXPECT_EQ(picker.Picture_Width, 60);
    open_picture(save_picture(QStringLiteral("otra.bmp"), gradient(20, 30)));
    EXPECT_TRUE(picker.custom_pointer());
    EXPECT_EQ(picker.Picture_Width, 20);
}

TEST_F(Picker, AcceptHandsTheTakenColourOverAndCancelOrEscDoNot) {
    // All five fields are filled, so the last check can tell the three components that change from
    // the code and name that must not.
    Card.Card_Buffer = {9, 9, 9, QStringLiteral("KEEP"), QStringLiteral("THIS")};
    QTest::keyClick(&picker, Qt::Key_Escape);
    EXPECT_TRUE(picker.isVisible());
    // A press before any sample takes 0, 0, 0.
    QTest::mousePress(picker.IView, Qt::LeftButton, {}, QPoint(5, 5));
    // The live labels still hold their starting zeros, and a press takes them as they are.
    EXPECT_EQ(picker.taken_values(), (Rgb{0, 0, 0}));
    EXPECT_TRUE(picker.B_Aceptar->isEnabled());

    open_picture(save_picture(QStringLiteral("rosa.png"), gradient(100, 80)));
    move_to(40, 31);
    QTest::mousePress(picker.IView, Qt::LeftButton, {}, picker.IView->view_point(40, 31));
    // A colour has been taken by now, so this shows that cancelling leaves the buffer alone even
    // when there is one to hand over.
    QTest::mouseClick(picker.B_Cancelar, Qt::LeftButton);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    EXPECT_EQ(Card.Card_Buffer.R, 9);

    // The same window is shown again. The colour taken before the cancel is still in its labels,
    // and accept hands that one over without a new press.
    platform::testing::show_active(picker);
    QTest::mouseClick(picker.B_Aceptar, Qt::LeftButton);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(Card.Card_Buffer,
              (cards::Card_Record{40, 30, 7, QStringLiteral("KEEP"), QStringLiteral("THIS")}));
}

TEST_F(Picker, TheMonitorTestFillsTheScreenUntilEsc) {
    // The screen is the window's own before it shows, also where no window manager puts it
    // there.
    EXPECT_EQ(Test_color().geometry(), picker.screen()->geometry());
    // Set through the pointer passed below. Without the check on it, the test would pass even if
    // the monitor test never opened.
    bool seen = false;
    // Registered before the click, because the click runs the monitor test as a modal window and
    // does not return until it closes.
    when_modal<Test_color>(
        [](Test_color& test) {
            EXPECT_TRUE(test.windowState() & Qt::WindowFullScreen);
            EXPECT_EQ(test.Label1->text(), shipped(75));
            EXPECT_EQ(test.Label2->text(),
                      QStringLiteral("Test de calibración de color de monitor."));
            // The panel must be centred on the whole window, which here fills the screen.
            EXPECT_EQ(test.Picture1->geometry().center(), test.rect().center());
            EXPECT_EQ(test.palette().color(QPalette::Window), QColor(127, 127, 127));
            // Clicks and other keys do nothing.
            QTest::mouseClick(&test, Qt::LeftButton);
            QTest::keyClick(&test, Qt::Key_Return);
            // The check on env.started after the window closes shows that this key combination
            // launched nothing.
            QTest::keyClick(&test, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
            EXPECT_TRUE(test.isVisible());
            // This also ends the modal loop, so the click that opened the window can return.
            QTest::keyClick(&test, Qt::Key_Escape);
            EXPECT_FALSE(test.isVisible());
        },
        &seen);
    QTest::mouseClick(picker.Command1, Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(env.started.empty());
    EXPECT_TRUE(picker.isVisible());
}
