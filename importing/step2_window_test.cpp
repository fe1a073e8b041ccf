/*
 * Drives the step 2 window the way a user does, with mouse clicks and key presses, and compares
 * the two pictures, the palette, the undo count and the started programs with worked-out results.
 * Each test first writes what the window will read, the accepted picture, the cards and the
 * remembered card, and only then opens it, because the constructor does the loading. Pictures are
 * written top row first but addressed with row 0 at the bottom. The card table, the palette table
 * and the import state belong to the whole process, so they are emptied before and after each
 * test.
 */
#include "importing/step2_window.h"

#include "card_library/card_store.h"
#include "common/barra.h"
#include "common/entrada.h"
#include "common/program_name.h"
#include "formats/design_file.h"
#include "importing/card_colours.h"
#include "importing/import_state.h"
#include "importing/step2_test_support.h"
#include "importing/step2_widgets.h"
#include "palette/paletero.h"
#include "palette/palette_table.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/picture_view.h"
#include "platform/settings_store.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace zaduduzi;
using platform::testing::Test_Environment;
using zaduduzi::testing::card_colour;

namespace {

// White doubles as "nothing here": an empty cell in either picture, and no colour picked in
// Picked_RGB. A fully converted picture therefore equals a new Work_Picture of the same size.
constexpr Rgb W = White;

class Step2WindowTest : public ::testing::Test {
protected:
    // The folder "entorno" has to exist before a test calls accepted(), which writes the picture
    // there, and before the accept button writes the design. The event loop's slice is 0 during a
    // test; the destructor puts back 10 ms.
    Step2WindowTest() {
        env.install_languages();
        common::set_program_name(common::Program_Import);
        reset_import_state();
        Program_Folder = env.folder();
        platform::files::make_folder(env.path(QStringLiteral("entorno")));
        platform::files::make_folder(env.path(QStringLiteral("paletas")));
        palette::palette_table().clear_all();
        Card_Table().clear();
        platform::event_loop::set_slice(std::chrono::milliseconds(0));
    }
    // Runs before the members are destroyed, so env is still alive while the window goes. A window
    // that already deleted itself has left the pointer null and is skipped. Back_To_Step1 is
    // lowered before the deletion, and the loop then closes whatever else a test left on screen,
    // such as the step 1 window that a closed step 2 brings back.
    ~Step2WindowTest() override {
        if (window) {
            window->Back_To_Step1 = false;
            delete window.data();
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) w->close();
        }
        QApplication::processEvents();
        palette::palette_table().clear_all();
        Card_Table().clear();
        platform::event_loop::set_slice(std::chrono::milliseconds(10));
        reset_import_state();
    }

    // The accepted picture, from rows written top row first.
    void accepted(const Work_Picture& picture) const {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with the failure recorded.
        ASSERT_TRUE(
            platform::imaging::save_bmp(to_kit_picture(picture), work_path(Accepted_Picture_File)));
    }
    // Writes a card into the library under `name`. An empty list is allowed and gives a card
    // without threads. Call it before open(), or the window will not find the card when it loads.
    void card(const QString& name, std::vector<cards::Card_Record> colours) const {
        ASSERT_EQ(cards::Write_Card(name, cards::Card_Table(std::move(colours)), false), 0);
    }
    // The fixed size gives the view the same room in each test that opens the window here. The
    // pointer does not own the window: either the window deletes itself on closing or the
    // destructor does it.
    void open() {
        window = new Importa_paso_2;
        window->resize(1100, 760);
        platform::testing::show_active(*window);
    }
    // A mouse click on a disabled button does nothing, so the state is asserted first; otherwise
    // the failure would only show later as a wrong picture or count.
    void click(QAbstractButton* button) {
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // A press with the mouse on the view over pixel (x, y), row counted from the bottom.
    void press_pixel(int x, int y) {
        // Half a pixel is added to aim at the pixel's centre: pixel (4, 1) is pressed at (4.5,
        // 1.5), so rounding to a whole view point does not slip into a neighbour.
        const QPointF at = window->IVW->to_view(x + 0.5, y + 0.5);
        QTest::mouseClick(window->IVW->viewport(), Qt::LeftButton, {}, at.toPoint());
    }
    // Every caption and every value given to the progress bar of page 0 from now on, in order.
    struct Bar_Log {
        std::vector<QString> captions;
        std::vector<double> values;
    };
    // Call it after open(), since it needs the window's bar. The returned reference is to the
    // member bar_log, which keeps growing while the test clicks. The window is the connection's
    // context, so the connection ends with it.
    const Bar_Log& watch_bar() {
        common::Barra* bar = window->Control_barra;
        QObject::connect(bar, &common::Barra::PropertyChanged, window,
                         [this, bar](const QString& name) {
                             // The signal carries just the property's name, so the value is read
                             // back from the bar at once, before the next change replaces it.
                             // Captions and values go to separate lists, and their order relative
                             // to each other is not kept.
                             if (name == QStringLiteral("Caption"))
                                 bar_log.captions.push_back(bar->Caption());
                             if (name == QStringLiteral("Value"))
                                 bar_log.values.push_back(bar->Value());
                         });
        return bar_log;
    }
    Bar_Log bar_log;

    // Counts top-level windows on screen; after an accepted import it has to be 0, which also
    // shows that no step 1 came back.
    static int visible_windows() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible();
        return n;
    }

    Test_Environment env;
    // Becomes null by itself when the window is deleted, which is how tests see that it has gone.
    QPointer<Importa_paso_2> window;
};

// Two colours around the centre of a 6 x 4 picture and a card that has a thread near each.
const Rgb Rose{200, 60, 90};
const Rgb Teal{20, 140, 130};
// Each thread differs from its picture colour by 5 in every channel, (200, 60, 90) against (205,
// 55, 95), so a converted pixel can be told from an untouched one.
const Rgb Card_Rose{205, 55, 95};
const Rgb Card_Teal{15, 145, 135};

// There are three entries: the first, a yellow, is far from both picture colours and must never be
// chosen. Rose is then entry 2 and teal entry 3, and a result with two palette colours shows that
// the card was searched, not copied.
std::vector<cards::Card_Record> two_threads() {
    return {card_colour(250, 250, 10, QStringLiteral("307")),
            card_colour(Card_Rose.r, Card_Rose.g, Card_Rose.b, QStringLiteral("3350")),
            card_colour(Card_Teal.r, Card_Teal.g, Card_Teal.b, QStringLiteral("3812"))};
}

// Of the 24 cells, 11 are rose, 11 form the teal area on the right, one is a lone teal at (1, 1)
// with rose on all eight sides, and one is white at (5, 3). The counts expected by the tests come
// from these numbers.
Work_Picture rose_and_teal() {
    return zaduduzi::testing::picture_of({{Rose, Rose, Rose, Teal, Teal, W},
                                          {Rose, Rose, Rose, Teal, Teal, Teal},
                                          {Rose, Teal, Rose, Teal, Teal, Teal},
                                          {Rose, Rose, Rose, Teal, Teal, Teal}});
}

// Odd sizes show how the halves are cut: 101 / 2 gives 50 and 75 / 2 gives 37.
TEST_F(Step2WindowTest, LoadsTheAcceptedPictureCentredWithOneStateAndTheToolsAtRest) {
    Work_Picture picture(101, 75);
    picture.set(0, 0, 1, 2, 3);
    accepted(picture);
    card(QStringLiteral("Anchor"), two_threads());
    card(QStringLiteral("Dmc"), two_threads());
    platform::settings::save(platform::settings::Application, QStringLiteral("Configuracion"),
                             QStringLiteral("Carta"), QStringLiteral("dmc"));
    open();

    EXPECT_TRUE(window->loaded());
    EXPECT_EQ(window->Picture_Width, 101);
    EXPECT_EQ(window->Picture_Height, 75);
    EXPECT_EQ(window->HScroll2->maximum(), 101);
    EXPECT_EQ(window->HScroll2->value(), 50);
    EXPECT_EQ(window->VScroll1->maximum(), 75);
    EXPECT_EQ(window->VScroll1->value(), 37);
    EXPECT_DOUBLE_EQ(window->IVW->centre_column(), 50);
    // The scroll bar counts down from the top edge and the view counts up from the bottom one, so
    // a bar value of 37 puts the centre at row 75 - 37 = 38.
    EXPECT_DOUBLE_EQ(window->IVW->centre_row(), 38);
    // The scroll bar at its top centres the view on the top edge.
    window->VScroll1->setValue(0);
    EXPECT_DOUBLE_EQ(window->IVW->centre_row(), 75);

    EXPECT_EQ(window->Stitch_Picture, Work_Picture(101, 75));
    // Loading records the first state itself. With that state alone there is nothing to step back
    // to, so the undo button stays disabled; later counts in these tests include this 1.
    EXPECT_EQ(window->undo_ring().Undo_Count(), 1);
    EXPECT_FALSE(window->Undea->isEnabled());
    EXPECT_FALSE(window->B_Aceptar->isEnabled());
    EXPECT_FALSE(window->Frame1->isEnabled());
    EXPECT_FALSE(window->Command10->isEnabled());
    EXPECT_EQ(window->TTab->currentIndex(), 0);
    // The tests that click Paso_Automatico or Command13 rely on this opening tab and select none;
    // those using the other conversion tools first switch to tab 0, 1 or 2.
    EXPECT_EQ(window->MiniTab->currentIndex(), 3);
    EXPECT_EQ(window->Entrada1->Value(), 40);
    EXPECT_EQ(window->Magic->Value(), 16);
    EXPECT_EQ(Wizard_State, Wizard_Step2);
    EXPECT_TRUE(window->Back_To_Step1);
    EXPECT_EQ(window->Paletero->Numero_Colores(), 0);

    // The remembered card, written in another case, is the one read; the setting names it as
    // listed.
    EXPECT_EQ(window->List2->count(), 2);
    EXPECT_EQ(window->Card_Name(), QStringLiteral("DMC"));
    EXPECT_EQ(Card_Count(), 3);
    EXPECT_EQ(Remembered_Card(), QStringLiteral("DMC"));

    EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("##")));
    EXPECT_FALSE(window->TTab->tabText(1).contains(QStringLiteral("##")));
    EXPECT_FALSE(window->B_Aceptar->toolTip().contains(QStringLiteral("##")));
}

// The fit lasts until the user does something in the window, and both sides of that moment are
// checked.
TEST_F(Step2WindowTest, TheOpeningFitShowsTheWholePictureAtTheViewsSize) {
    accepted(Work_Picture(300, 200));
    // Opened as the wizard opens it, maximised; the view has its size only once the window does.
    window = open_step2(nullptr);
    platform::testing::show_active(*window);
    // The whole picture fits at the smaller of the two ratios: a 600 x 500 view gives 600 / 300 =
    // 2 and 500 / 200 = 2.5, so the zoom is 2. One percent of slack is allowed.
    const auto fits = [this] {
        const QSize view = window->IVW->viewport()->size();
        const double whole = std::min(view.width() / 300.0, view.height() / 200.0);
        return std::abs(window->IVW->zoom() - whole) < 0.01 * whole;
    };
    // Without this, a view still at a small initial size could pass the fit check without having
    // followed the maximised window.
    EXPECT_GT(window->IVW->viewport()->width(), 400);
    EXPECT_TRUE(fits()) << window->IVW->zoom();

    // A window manager that settles the size later: the picture follows until the user works
    // in the window.
    window->resize(window->width() - 150, window->height() - 100);
    EXPECT_TRUE(fits()) << window->IVW->zoom();
    // Shift alone changes nothing in the picture, yet it counts as the user working here. From
    // then on a resize must leave the zoom exactly as it was, hence the comparison without slack.
    QTest::keyClick(window->IVW, Qt::Key_Shift);
    const double zoom = window->IVW->zoom();
    window->resize(window->width() - 150, window->height() - 100);
    EXPECT_EQ(window->IVW->zoom(), zoom);
}

// accepted() is not called, so there is no picture to read. The window still opens, reports it in
// a single message and leaves the remembered card as it was.
TEST_F(Step2WindowTest, AMissingPictureLeavesNothingToDoButTheWayBack) {
    card(QStringLiteral("Gone"), {});
    platform::settings::save(platform::settings::Application, QStringLiteral("Configuracion"),
                             QStringLiteral("Carta"), QStringLiteral("GONE"));
    open();
    EXPECT_FALSE(window->loaded());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_FALSE(env.dialogs.messages[0].text.contains(QStringLiteral("##")));
    EXPECT_FALSE(window->TTab->isEnabled());
    EXPECT_FALSE(window->Command7->isEnabled());
    EXPECT_TRUE(window->Back_To_Step1);
    EXPECT_EQ(Remembered_Card(), QStringLiteral("GONE"));
}

TEST_F(Step2WindowTest, ThePickedColourBoxAndTheMarkerCycle) {
    accepted(rose_and_teal());
    open();
    // White means no colour picked, so the labels show a dash and the swatch is hatched. Lowering
    // one channel by 1, to 254, already makes it a real colour with numbers.
    window->Show_Picked_Colour(255, 255, 255);
    EXPECT_TRUE(window->Label1->text().endsWith(QStringLiteral(" -")));
    EXPECT_TRUE(window->Label3->text().endsWith(QStringLiteral(" -")));
    EXPECT_TRUE(window->Shape1->hatched());
    window->Show_Picked_Colour(254, 255, 255);
    EXPECT_TRUE(window->Label1->text().endsWith(QStringLiteral(" 254")));
    EXPECT_TRUE(window->Label2->text().endsWith(QStringLiteral(" 255")));
    EXPECT_FALSE(window->Shape1->hatched());
    EXPECT_EQ(window->Shape1->colour(), QColor(254, 255, 255));

    // The tick is called directly instead of waiting 750 ms for each one. No events run inside the
    // loop, so the timer cannot add ticks of its own. Green lasts for two of the four.
    std::vector<QColor> marker;
    for (int i = 0; i < 4; ++i) {
        window->Timer1_Timer();
        marker.push_back(window->IVW->marker_colour());
    }
    EXPECT_EQ(marker, (std::vector<QColor>{QColor(0, 0, 255), QColor(0, 255, 0), QColor(0, 255, 0),
                                           QColor(255, 0, 0)}));
    EXPECT_EQ(window->Timer1->interval(), 750);
    EXPECT_TRUE(window->Timer1->isActive());
}

TEST_F(Step2WindowTest, EscRaisesTheAbortFlagAndCtrlAltLStartsTheLanguageEditor) {
    accepted(rose_and_teal());
    open();
    // The keys go to the list, not to the window, which shows that the window also acts on keys
    // pressed in its child controls. With no tool running, Esc just raises the flag and closes
    // nothing.
    QTest::keyClick(window->List2, Qt::Key_Escape);
    EXPECT_TRUE(Abort_Flag);
    EXPECT_TRUE(window->isVisible());
    // The combination has to match exactly: with Shift held as well, nothing may start.
    QTest::keyClick(window->List2, Qt::Key_L,
                    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(env.started.empty());
    QTest::keyClick(window->List2, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path, env.path(QStringLiteral("doruva-editor")));
}

TEST_F(Step2WindowTest, APressPicksTheColourAndSelectsItsArea) {
    accepted(rose_and_teal());
    open();
    // Pixel (4, 1) lies inside the right-hand teal area, and (3, 0) is reached from it through
    // neighbours of the same colour.
    press_pixel(4, 1);
    EXPECT_EQ(window->Label4->text(), QStringLiteral("4,1"));
    EXPECT_EQ(window->Picked_RGB, Teal);
    ASSERT_TRUE(window->Selection_Mask.exists());
    EXPECT_NE(window->Selection_Mask.at(3, 0), 0);
    EXPECT_EQ(window->Selection_Mask.at(0, 0), 0);
    // The lone teal pixel among the rose ones is not joined to the area.
    EXPECT_EQ(window->Selection_Mask.at(1, 1), 0);
    EXPECT_TRUE(window->Frame1->isEnabled());
    EXPECT_TRUE(window->Command10->isEnabled());
    EXPECT_TRUE(window->IVW->selection_shown());
    // The marker takes the complement of the picked colour so that it stands out: teal (20, 140,
    // 130) gives (235, 115, 125).
    EXPECT_EQ(window->IVW->marker_colour(), QColor(255 - Teal.r, 255 - Teal.g, 255 - Teal.b));

    // A press beside the picture picks nothing.
    const QPointF beside = window->IVW->to_view(-3, 1);
    // When the picture reaches the view's left edge, the point falls outside the view and cannot
    // be clicked, so the check is made only if there is a margin.
    if (beside.x() >= 0) {
        QTest::mouseClick(window->IVW->viewport(), Qt::LeftButton, {}, beside.toPoint());
        EXPECT_EQ(window->Label4->text(), QStringLiteral("4,1"));
    }
}

TEST_F(Step2WindowTest, TheSelectionToolsRepaintDiscardAndConvertTheSelectedArea) {
    accepted(rose_and_teal());
    card(QStringLiteral("DMC"), two_threads());
    open();
    window->MiniTab->setCurrentIndex(0);
    press_pixel(0, 0);
    ASSERT_TRUE(window->Frame1->isEnabled());
    // A wider tolerance repeats the last press: rose and teal lie 80 to 180 apart, so 100 %
    // takes the whole picture, white included.
    window->Magic->Value(100);
    Q_EMIT window->Magic->Click();
    EXPECT_NE(window->Selection_Mask.at(5, 3), 0);
    window->Magic->Value(16);
    Q_EMIT window->Magic->Click();
    EXPECT_EQ(window->Selection_Mask.at(5, 3), 0);

    // Convert the rose area: the eleven pixels joined to (0, 0); the teal one they enclose stays.
    click(window->Command10);
    // The palette was empty, so the first thread goes into slot 1. The tool also selects that slot
    // and leaves no colour picked.
    EXPECT_EQ(window->Paletero->Lee_Puntos(1), 11);
    EXPECT_EQ(window->Paletero->Color_Seleccionado(), 1);
    EXPECT_EQ(window->Picked_RGB, W);
    EXPECT_TRUE(window->Remaining_Picture.is_white(0, 0));
    EXPECT_EQ(colour_at(window->Remaining_Picture, 1, 1), Teal);
    EXPECT_EQ(window->undo_ring().Undo_Count(), 2);

    // Discard the teal area: it leaves the picture without becoming stitches.
    press_pixel(4, 1);
    click(window->Command15);
    EXPECT_TRUE(window->Remaining_Picture.is_white(4, 1));
    EXPECT_TRUE(window->Stitch_Picture.is_white(4, 1));
    EXPECT_EQ(colour_at(window->Remaining_Picture, 1, 1), Teal);
    EXPECT_EQ(window->undo_ring().Undo_Count(), 3);

    // A picked white does nothing with the paint tool.
    press_pixel(4, 1);
    // The discard left (4, 1) white, so this press picks white. click() requires the button to be
    // enabled, so it is the tool itself that refuses, without recording an undo step.
    const int states = window->undo_ring().Undo_Count();
    click(window->Command6);
    EXPECT_EQ(window->undo_ring().Undo_Count(), states);
}

TEST_F(Step2WindowTest, ARestartWithoutTheAcceptedPictureChangesNothing) {
    accepted(rose_and_teal());
    card(QStringLiteral("DMC"), two_threads());
    open();
    window->MiniTab->setCurrentIndex(1);
    // The sweep fills the stitch picture first; with an empty one, a restart that wrongly cleared
    // it would go unnoticed.
    click(window->Command12);
    const Work_Picture stitches = window->Stitch_Picture;
    ASSERT_TRUE(platform::files::remove(work_path(Accepted_Picture_File)));
    click(window->Command7);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_FALSE(env.dialogs.messages[0].text.contains(QStringLiteral("##")));
    EXPECT_EQ(window->Stitch_Picture, stitches);
    EXPECT_EQ(window->Paletero->Numero_Colores(), 2);
    // One state from loading and one from the sweep; the failed restart adds none, and it must not
    // leave the window locked either.
    EXPECT_EQ(window->undo_ring().Undo_Count(), 2);
    EXPECT_FALSE(window->busy());
}

TEST_F(Step2WindowTest, AnAutomaticConversionAcceptedHandsTheDesignToTheDesigner) {
    accepted(rose_and_teal());
    card(QStringLiteral("DMC"), two_threads());
    Current_Header.Author = QStringLiteral("Travesel Corvinda V2");
    Current_Header.Fabric_Colour = 0xF0F0F0;
    open();

    const Bar_Log& bar = watch_bar();
    click(window->Paso_Automatico);
    // The listing shows the colours listed so far after every tenth card entry, 0 to 1000: none
    // at entry 0, then both (entries 2 and 3) from entry 10 on.
    const QString listed = window->Idioma1.Lee(180);
    // Other stages write captions to the same bar, so only those beginning with text 180 are kept,
    // without that beginning. Entries 0, 10, 20 up to 1000 make 101 captions, although the card
    // has just three entries.
    std::vector<QString> listing;
    for (const QString& caption : bar.captions)
        if (caption.startsWith(listed)) listing.push_back(caption.mid(listed.size()));
    ASSERT_EQ(listing.size(), 101u);
    EXPECT_EQ(listing.front(), QStringLiteral("0"));
    EXPECT_EQ(listing.back(), QStringLiteral("2"));
    EXPECT_EQ(window->TTab->currentIndex(), 1);
    EXPECT_FALSE(Abort_Flag);
    EXPECT_EQ(window->Remaining_Picture, Work_Picture(6, 4));
    EXPECT_EQ(window->Paletero->Numero_Colores(), 2);
    // The clean-up turned the lone teal stitch among the rose ones rose.
    const int rose = window->Paletero->Busca_Color(Card_Rose.r, Card_Rose.g, Card_Rose.b);
    const int teal = window->Paletero->Busca_Color(Card_Teal.r, Card_Teal.g, Card_Teal.b);
    ASSERT_NE(rose, 0);
    ASSERT_NE(teal, 0);
    // The clean-up moves one stitch from teal to rose: 11 + 1 = 12 and 12 - 1 = 11. Together they
    // make 23, the 24 cells less the white one.
    EXPECT_EQ(window->Paletero->Lee_Puntos(rose), 12);
    EXPECT_EQ(window->Paletero->Lee_Puntos(teal), 11);
    EXPECT_EQ(window->Paletero->Pal_Marca(rose), QStringLiteral("DMC"));
    // Restart, two thresholds, the conversion and the clean-up: five more states.
    EXPECT_EQ(window->undo_ring().Undo_Count(), 6);
    EXPECT_EQ(window->Entrada4->Value(), 15);
    EXPECT_EQ(window->Entrada5->Value(), 5);
    // Card_Table holds the whole card again.
    EXPECT_EQ(Card_Count(), 3);
    ASSERT_TRUE(window->B_Aceptar->isEnabled());

    click(window->B_Aceptar);
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path, env.path(QStringLiteral("corvinda")));
    // The designer gets the design's path as its whole command line. The file's name is a number
    // the test cannot foresee, so its range is checked and the file is then read from that path.
    const QString path = env.started[0].command_line;
    EXPECT_TRUE(path.startsWith(env.path(QStringLiteral("entorno/"))));
    bool number = false;
    const int n = path.mid(env.path(QStringLiteral("entorno/")).size()).toInt(&number);
    EXPECT_TRUE(number);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 1965);

    const std::optional<QByteArray> bytes = platform::files::read_all(path);
    ASSERT_TRUE(bytes.has_value());
    const std::optional<formats::Design_File> design = formats::decode_design_file(*bytes);
    ASSERT_TRUE(design.has_value());
    EXPECT_EQ(design->Format_Version, 2000);
    EXPECT_EQ(design->Header.Width, 6);
    EXPECT_EQ(design->Header.Height, 4);
    // The three channels are packed into one number with red in the lowest byte; here each is 128,
    // and each is 1 in the thick colour.
    EXPECT_EQ(design->Header.Fine_Colour, 128 + 256 * 128 + 65536 * 128);
    EXPECT_EQ(design->Header.Thick_Colour, 1 + 256 + 65536);
    EXPECT_EQ(design->Header.Author, QStringLiteral("Travesel Corvinda V2"));
    // Entry 0 of the colours carries the fabric colour from Current_Header; the threads begin at
    // entry 1, in their palette slots.
    EXPECT_EQ(design->Header.Colours[0].R, 0xF0);
    EXPECT_EQ(design->Header.Colour_Count, 2);
    // Records run column by column, each from the top, with both coordinates counted from 1. Empty
    // cells get no record, so (6, 1), the white corner, is left out and the last record is (6, 4).
    ASSERT_EQ(design->Stitches.size(), 23u);
    // Column 1 from the top: four rose crosses; the top right cell holds none.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(design->Stitches[static_cast<std::size_t>(i)],
                  (formats::Stitch_Record{1, static_cast<std::int16_t>(i + 1),
                                          static_cast<std::uint8_t>(rose), 1}));
    EXPECT_EQ(design->Stitches.back(),
              (formats::Stitch_Record{6, 4, static_cast<std::uint8_t>(teal), 1}));
    EXPECT_EQ(design->Header.Colours[static_cast<std::size_t>(rose)].Puntos, 12);
    EXPECT_EQ(design->Header.Colours[static_cast<std::size_t>(rose)].Codigo,
              QStringLiteral("3350"));
    EXPECT_EQ(design->Header.Colours[static_cast<std::size_t>(teal)].Puntos, 11);

    // The import has ended: the window is gone and step 1 does not come back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(visible_windows(), 0);
}

TEST_F(Step2WindowTest, ConvertsToTheShippedCard) {
    accepted(rose_and_teal());
    env.install_catalogues();
    // Set before open(), because the window chooses its card while loading.
    Remember_Card(QStringLiteral("DMC"));
    open();
    click(window->Paso_Automatico);
    EXPECT_EQ(window->Remaining_Picture, Work_Picture(6, 4));
    ASSERT_EQ(Card_Count(), 454);
    const int colours = window->Paletero->Numero_Colores();
    // The number of threads is left open, since it depends on the full card; what is checked is
    // that each slot repeats a card entry exactly.
    ASSERT_GE(colours, 1);
    // Every thread of the palette is a colour of the card, taken with its code and maker.
    for (int slot = 1; slot <= colours; ++slot) {
        const QString code = window->Paletero->Pal_Codigo(slot);
        const auto& card = Card_Table();
        // Card entries count from 1, so 0 is left to mean that no entry has this code.
        int entry = 0;
        for (int e = 1; e <= card.count(); ++e)
            if (card.entry(e).Codigo == code) entry = e;
        ASSERT_NE(entry, 0) << code.toStdString();
        EXPECT_EQ(window->Paletero->Pal_Rojo(slot), card.entry(entry).R);
        EXPECT_EQ(window->Paletero->Pal_Verde(slot), card.entry(entry).G);
        EXPECT_EQ(window->Paletero->Pal_Azul(slot), card.entry(entry).B);
        EXPECT_EQ(window->Paletero->Pal_Marca(slot), QStringLiteral("DMC"));
    }
    EXPECT_TRUE(window->B_Aceptar->isEnabled());
}

TEST_F(Step2WindowTest, UndoStepsBackAndTheRestartIsAStepItself) {
    accepted(rose_and_teal());
    card(QStringLiteral("DMC"), two_threads());
    open();
    press_pixel(0, 0);
    ASSERT_EQ(window->Picked_RGB, Rose);
    window->MiniTab->setCurrentIndex(1);
    click(window->Paso_a_paleta);
    EXPECT_EQ(window->Picked_RGB, W);
    EXPECT_EQ(window->undo_ring().Undo_Count(), 2);
    EXPECT_TRUE(window->Undea->isEnabled());
    const Work_Picture after_tool = window->Stitch_Picture;
    EXPECT_EQ(window->Paletero->Lee_Puntos(1), 11);

    click(window->Undea);
    EXPECT_EQ(window->Remaining_Picture, rose_and_teal());
    EXPECT_EQ(window->Stitch_Picture, Work_Picture(6, 4));
    // With two states recorded, a second undo comes round to the later one again instead of
    // stopping at the first.
    click(window->Undea);
    EXPECT_EQ(window->Stitch_Picture, after_tool);
    EXPECT_EQ(window->Paletero->Lee_Puntos(1), 11);

    click(window->Command7);
    EXPECT_EQ(window->Remaining_Picture, rose_and_teal());
    EXPECT_EQ(window->Stitch_Picture, Work_Picture(6, 4));
    EXPECT_EQ(window->Paletero->BUSCA_FLASH(), 0);
    // The restart is recorded as a third state, so the undo after it brings the stitches back.
    EXPECT_EQ(window->undo_ring().Undo_Count(), 3);
    click(window->Undea);
    EXPECT_EQ(window->Stitch_Picture, after_tool);
}

TEST_F(Step2WindowTest, TheRestartsProgressMovesEveryTwentiethRow) {
    accepted(Work_Picture(5, 45));
    open();
    const Bar_Log& bar = watch_bar();
    click(window->Command7);
    EXPECT_EQ(bar.captions.front(), window->Idioma1.Lee(13));
    // Of the 45 rows, numbers 0, 20 and 40 report; the final 0 comes from emptying the bar.
    EXPECT_EQ(bar.values, (std::vector<double>{0, 20, 40, 0}));
    EXPECT_TRUE(window->Control_barra->Caption().isEmpty());
}

TEST_F(Step2WindowTest, WithAnEmptyCardTheSweepSaysSoOnceAndStays) {
    accepted(rose_and_teal());
    card(QStringLiteral("Empty"), {});
    open();
    EXPECT_EQ(Card_Count(), 0);
    window->MiniTab->setCurrentIndex(1);
    // The sweep tries colour after colour, yet an empty card must produce one message, not one for
    // each try. The run still records a state, so the count is 2 although neither picture changed.
    click(window->Command12);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_FALSE(env.dialogs.messages[0].text.contains(QStringLiteral("##")));
    EXPECT_FALSE(env.dialogs.messages[0].title.contains(QStringLiteral("##")));
    EXPECT_EQ(window->TTab->currentIndex(), 0);
    EXPECT_EQ(window->Remaining_Picture, rose_and_teal());
    EXPECT_EQ(window->undo_ring().Undo_Count(), 2);
    EXPECT_FALSE(Abort_Flag);
    EXPECT_FALSE(window->busy());
}

TEST_F(Step2WindowTest, TheToleranceSweepConvertsEverythingAndShowsTheStitches) {
    accepted(rose_and_teal());
    card(QStringLiteral("DMC"), two_threads());
    open();
    window->MiniTab->setCurrentIndex(1);
    click(window->Command12);
    EXPECT_EQ(window->TTab->currentIndex(), 1);
    EXPECT_EQ(window->Remaining_Picture, Work_Picture(6, 4));
    // The white corner is not a colour to convert, so it gives neither a stitch nor a third
    // palette entry.
    EXPECT_EQ(window->Paletero->Numero_Colores(), 2);
    EXPECT_TRUE(window->B_Aceptar->isEnabled());
    EXPECT_EQ(window->Control_barra->Modelo(), 1);
    EXPECT_TRUE(window->Timer1->isActive());
}

TEST_F(Step2WindowTest, EscDuringTheAutomaticConversionStopsIt) {
    // Each column has a colour of its own, red running from 100 to 159, so the last column shows
    // whether the conversion got that far.
    Work_Picture picture(60, 4);
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 4; ++y) picture.set(x, y, 100 + x, 80, 60);
    accepted(picture);
    card(QStringLiteral("DMC"), two_threads());
    open();
    // The key arrives at the first yield of the run.
    QTimer::singleShot(0, window, [this] { QTest::keyClick(window, Qt::Key_Escape); });
    click(window->Command13);
    // The stop lowers the flag again so that the next tool does not stop at once. It came before
    // any stitches were made, hence the empty palette and the first tab still showing.
    EXPECT_FALSE(Abort_Flag);
    EXPECT_EQ(window->TTab->currentIndex(), 0);
    EXPECT_EQ(window->Paletero->BUSCA_FLASH(), 0);
    EXPECT_EQ(window->Stitch_Picture, Work_Picture(60, 4));
    // Stopped in the first pass: some columns hold card colours, the last ones are untouched.
    EXPECT_EQ(colour_at(window->Remaining_Picture, 59, 0), (Rgb{159, 80, 60}));
    EXPECT_EQ(Card_Count(), 3);
    EXPECT_FALSE(window->busy());
}

TEST_F(Step2WindowTest, ThresholdsTheCleanUpAndThePaletteCommands) {
    // The dark pixel, written at the end of the first row, is at (4, 2) and the light one at (4,
    // 0), as rows count from the bottom. Twelve pixels are rose and one, at (1, 1), is teal.
    accepted(zaduduzi::testing::picture_of({{Rose, Rose, Rose, Rose, {30, 30, 30}},
                                            {Rose, Teal, Rose, Rose, Rose},
                                            {Rose, Rose, Rose, Rose, {252, 252, 252}}}));
    card(QStringLiteral("DMC"), two_threads());
    open();
    window->MiniTab->setCurrentIndex(2);
    window->Entrada4->Value(15);
    window->Entrada5->Value(5);
    click(window->Command1);
    click(window->Command4);
    EXPECT_EQ(colour_at(window->Remaining_Picture, 4, 2), (Rgb{0, 0, 0}));
    EXPECT_TRUE(window->Remaining_Picture.is_white(4, 0));
    EXPECT_EQ(window->undo_ring().Undo_Count(), 3);
    // Neither typing the levels nor applying them has moved the markers; Place_Level_Markers()
    // puts them in place from the two fields.
    EXPECT_EQ(window->Pict->dark_marker(), 0);
    window->Place_Level_Markers();
    EXPECT_EQ(window->Pict->dark_marker(), 15);
    EXPECT_EQ(window->Pict->light_marker(), 251);

    window->MiniTab->setCurrentIndex(1);
    click(window->Command12);
    ASSERT_EQ(window->TTab->currentIndex(), 1);
    // The black pixel went to its nearest thread, teal; the lone teal among rose ones is cleaned.
    const int rose = window->Paletero->Busca_Color(Card_Rose.r, Card_Rose.g, Card_Rose.b);
    // Adding up the channel differences, black is 15 + 145 + 135 = 295 from teal and 205 + 55 + 95
    // = 355 from rose. Teal therefore has two stitches, the black corner and the lone one.
    const int teal = window->Paletero->Busca_Color(Card_Teal.r, Card_Teal.g, Card_Teal.b);
    ASSERT_EQ(window->Paletero->Lee_Puntos(teal), 2);
    click(window->Command14);
    EXPECT_EQ(colour_at(window->Stitch_Picture, 1, 1), Card_Rose);
    // Only the enclosed stitch at (1, 1) changes; the one in the corner stays teal. Rose goes from
    // 12 to 13.
    EXPECT_EQ(window->Paletero->Lee_Puntos(teal), 1);
    EXPECT_EQ(window->Paletero->Lee_Puntos(rose), 13);

    // Giving the rose stitches back puts them into the picture in the thread colour.
    window->Paletero->Color_Seleccionado(rose);
    // The stitches return in the thread colour (205, 55, 95), not the original (200, 60, 90),
    // which the conversion did not keep. The emptied slot loses its code.
    click(window->Command3);
    EXPECT_EQ(colour_at(window->Remaining_Picture, 1, 1), Card_Rose);
    EXPECT_EQ(window->Picked_RGB, Card_Rose);
    EXPECT_EQ(window->Paletero->Pal_Codigo(rose), QString());

    // Everything back, then all converted again, then dragged onto one colour.
    window->TTab->setCurrentIndex(0);
    window->MiniTab->setCurrentIndex(1);
    click(window->Command12);
    const int a = window->Paletero->BUSCA_FLASH();
    ASSERT_NE(a, 0);
    // A slot without a code is free, so b becomes the next used slot after a. The search relies on
    // BUSCA_FLASH() giving the lower of the two.
    int b = 0;
    for (int s = a + 1; s <= 126 && b == 0; ++s)
        if (!window->Paletero->Pal_Codigo(s).isEmpty()) b = s;
    ASSERT_NE(b, 0);
    // Added up before the move, because the move empties slot a. A colour dropped on itself is
    // ignored and records no state.
    const int total = window->Paletero->Lee_Puntos(a) + window->Paletero->Lee_Puntos(b);
    const int before = window->undo_ring().Undo_Count();
    window->Paletero_Salto(a, a);
    EXPECT_EQ(window->undo_ring().Undo_Count(), before);
    window->Paletero_Salto(a, b);
    EXPECT_EQ(window->Paletero->Lee_Puntos(b), total);
    EXPECT_EQ(window->Paletero->Pal_Codigo(a), QString());

    click(window->Command18);
    EXPECT_EQ(window->Stitch_Picture, Work_Picture(5, 3));
    EXPECT_EQ(window->Paletero->BUSCA_FLASH(), 0);
}

TEST_F(Step2WindowTest, AClosedWindowGoesBackToStep1AndABusyOneWaits) {
    accepted(rose_and_teal());
    open();
    // The lock makes the window busy as a running tool would. Closing is then refused but
    // remembered, and the flag is raised to stop the tool; releasing the lock lets the closing go
    // through.
    window->Lock_UI();
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(Abort_Flag);
    EXPECT_TRUE(window->isVisible());
    window->Unlock_UI();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // A new step 1 stands in its place.
    bool step1 = false;
    // The window is recognised by its class name at run time, so the test needs no declaration of
    // step 1.
    for (QWidget* w : QApplication::topLevelWidgets())
        step1 = step1 || (w->isVisible() && QString::fromLatin1(w->metaObject()->className()) ==
                                                QStringLiteral("zaduduzi::Importa_paso_1"));
    EXPECT_TRUE(step1);
}

// The tabs and the buttons beside them are centred in the panel. When the panel is narrower than
// both together, half the difference would be negative, so the tabs start at 0 instead of running
// off the left edge.
TEST_F(Step2WindowTest, ANarrowPanelPutsTheTabsAtTheLeftEdge) {
    accepted(rose_and_teal());
    open();
    window->showNormal();
    window->resize(600, 700);
    QApplication::processEvents();
    const QTabWidget* tabs = window->TTab;
    EXPECT_EQ(tabs->x(), 0);
    EXPECT_EQ(window->Command5->x(), tabs->width());
    EXPECT_EQ(window->Command11->y(), window->Command5->height());
    window->resize(1400, 700);
    QApplication::processEvents();
    // Whole-number division, so an odd pixel left over goes to the right side.
    const int margin =
        (window->Picture2->width() - (tabs->width() + window->Command5->width())) / 2;
    EXPECT_EQ(tabs->x(), margin);
}

} // namespace
