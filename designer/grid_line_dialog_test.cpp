/*
 * Checks the grid-line sample, the settings dialog and its Edit command against the shared
 * Current_Header. The fixture puts known values in the header, then a test builds a dialog, drives
 * it with mouse and key events, and reads back the header, the sample or a grid. Colour dialogs
 * are answered from env.dialogs.colours in the order of the clicks, and an empty queue counts as a
 * cancel. Lines are found by scanning one column and one row of the sample, so fine, thick and
 * background colours must differ.
 */
#include "common/entrada.h"
#include "common/idioma.h"
#include "common/language_editor_shortcut.h"
#include "common/program_name.h"
#include "designer/grid_line_dialog.h"
#include "designer/program_state.h"
#include "grid/pantalla.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using designer::Current_Header;
using designer::packed_rgb;
using platform::testing::Test_Environment;

namespace {

// Near_White is the value stored_background puts in place of white, so a header holding it comes
// through an accept unchanged.
const QColor Grey(128, 128, 128), Near_Black(1, 1, 1), Near_White(254, 254, 254);

// Which of the sample's rows 0..205 hold a line in `colour`, read at column 5 (never a line).
std::vector<int> rows_in(const QImage& sample, const QColor& colour) {
    std::vector<int> rows;
    for (int y = 0; y < sample.height(); ++y)
        if (sample.pixelColor(5, y) == colour) rows.push_back(y);
    return rows;
}

// The counterpart of rows_in: row 5 lies between the horizontal lines at 0 and 10, so a match can
// only be a vertical line.
std::vector<int> columns_in(const QImage& sample, const QColor& colour) {
    std::vector<int> columns;
    for (int x = 0; x < sample.width(); ++x)
        if (sample.pixelColor(x, 5) == colour) columns.push_back(x);
    return columns;
}

class GridLineDialog : public ::testing::Test {
protected:
    // All of this has to precede the building of a dialog, whose constructor loads the texts and
    // copies the header's fields.
    void SetUp() override {
        designer::reset_program_state();
        common::set_program_name(common::Program_Designer);
        env.install_languages();
        Current_Header.Fine_Colour = packed_rgb(Grey);
        Current_Header.Thick_Colour = packed_rgb(Near_Black);
        Current_Header.Background_Colour = packed_rgb(Near_White);
        Current_Header.Thick_Step = 10;
    }
    // The header is global, so it is reset again to keep these values out of tests that follow.
    void TearDown() override { designer::reset_program_state(); }

    Test_Environment env;
};

} // namespace

TEST(GridSample, ThickLinesFallOnEveryStepthFineLineFromTheCorner) {
    const QColor fine(200, 0, 0), thick(0, 0, 200), background(0, 200, 0);
    struct Case {
        int step;
        std::vector<int> thick_at;
    };
    const Case cases[] = {
        {10, {0, 100, 200}}, {2, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200}}, {100, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const QImage sample = designer::Draw_Grid_Sample(fine, thick, background, c.step);
        ASSERT_EQ(sample.size(), QSize(206, 206));
        EXPECT_EQ(rows_in(sample, thick), c.thick_at);
        EXPECT_EQ(columns_in(sample, thick), c.thick_at);
        // Fine lines should show at the multiples of 10 that no thick line covers: for step 2
        // these are 10, 30 and so on up to 190.
        std::vector<int> fine_at;
        for (int at = 0; at <= 200; at += 10)
            if (std::find(c.thick_at.begin(), c.thick_at.end(), at) == c.thick_at.end())
                fine_at.push_back(at);
        EXPECT_EQ(rows_in(sample, fine), fine_at);
        EXPECT_EQ(columns_in(sample, fine), fine_at);
        // The last line falls at 200, so the far corner must be plain background: the sample has
        // no closing line at its edge.
        EXPECT_EQ(sample.pixelColor(205, 205), background);
    }
}

TEST_F(GridLineDialog, OpensOnTheHeadersFieldsWithItsTexts) {
    designer::Lineas_Conf dialog;
    EXPECT_EQ(dialog.Entrada3->Value(), 10);
    EXPECT_EQ(dialog.Entrada3->Min(), 2);
    EXPECT_EQ(dialog.Entrada3->Max(), 100);
    EXPECT_EQ(dialog.fine_colour(), Grey);
    EXPECT_EQ(dialog.thick_colour(), Near_Black);
    EXPECT_EQ(dialog.background_colour(), Near_White);
    EXPECT_EQ(rows_in(dialog.sample(), Near_Black), (std::vector<int>{0, 100, 200}));
    EXPECT_EQ(dialog.size(), QSize(270, 207));

    // The expected texts come from a table loaded separately here, so the test does not depend on
    // their wording.
    common::Idioma idioma;
    idioma.Inicia(255);
    EXPECT_EQ(dialog.windowTitle(), idioma.Lee(150));
    EXPECT_EQ(dialog.Entrada3->box()->toolTip(), idioma.Lee(151));
    EXPECT_EQ(dialog.Picture1->toolTip(), idioma.Lee(152));
    EXPECT_EQ(dialog.Aceptar->toolTip(), idioma.Lee(153));
    EXPECT_EQ(dialog.Command1->toolTip(), idioma.Lee(154));
    EXPECT_EQ(dialog.Command2->toolTip(), idioma.Lee(155));
    for (int n = 150; n <= 155; ++n) EXPECT_FALSE(idioma.Lee(n).startsWith(u'#')) << n;

    // A stored step outside 2..100 shows as its nearest end.
    for (auto [stored, shown] : {std::pair{0, 2}, std::pair{500, 100}}) {
        // Each value needs a new dialog, because the header's step is read only in the
        // constructor.
        Current_Header.Thick_Step = static_cast<std::int16_t>(stored);
        designer::Lineas_Conf other;
        EXPECT_EQ(other.Entrada3->Value(), shown);
    }
}

TEST_F(GridLineDialog, AcceptingStoresTheChoiceWithWhiteAndBlackBackgroundsAsNearWhite) {
    struct Case {
        QColor chosen;
        QColor stored;
    };
    // Black packs to 0 and white to 0xFFFFFF, the two values replaced on storing; the third case
    // shows that an ordinary colour is kept.
    const Case cases[] = {
        {Qt::white, Near_White}, {Qt::black, Near_White}, {QColor(10, 20, 30), QColor(10, 20, 30)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.name().toStdString());
        designer::Lineas_Conf dialog;
        platform::testing::show_active(dialog);
        // Queued in click order: fine line, thick line, then background.
        env.dialogs.colours = {QColor(200, 0, 0), QColor(0, 0, 200), c.chosen};
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        QTest::mouseClick(dialog.Command2, Qt::LeftButton);
        // (50, 50) is a crossing of two fine lines; a click there chooses the background just as
        // one between the lines does.
        QTest::mouseClick(dialog.Picture1, Qt::LeftButton, {}, QPoint(50, 50));
        EXPECT_EQ(env.dialogs.colour_count, 3);
        // The sample shows the choice before anything is stored.
        EXPECT_EQ(dialog.sample().pixelColor(5, 5), c.chosen);
        EXPECT_EQ(rows_in(dialog.sample(), QColor(0, 0, 200)), (std::vector<int>{0, 100, 200}));
        // The header must still hold the old grey, although the sample already shows the new
        // colours.
        EXPECT_EQ(Current_Header.Fine_Colour, packed_rgb(Grey));

        QTest::mouseClick(dialog.Aceptar, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Current_Header.Fine_Colour, packed_rgb(QColor(200, 0, 0)));
        // Blue is the highest byte, so RGB(0, 0, 200) packs to 200 x 65536 = 13107200.
        EXPECT_EQ(Current_Header.Thick_Colour, 200 * 65536);
        EXPECT_EQ(Current_Header.Background_Colour, packed_rgb(c.stored));
        EXPECT_EQ(Current_Header.Thick_Step, 10);
        // The counter and the header outlast the dialog. Without these resets the next case would
        // count 6 colour dialogs and find red where it expects grey.
        env.dialogs.colour_count = 0;
        Current_Header.Fine_Colour = packed_rgb(Grey);
    }
}

TEST_F(GridLineDialog, EscChangesNothing) {
    // Comparing a copy of the whole header also catches a change to a field this dialog does not
    // edit.
    const formats::Design_Header before = Current_Header;
    designer::Lineas_Conf dialog;
    platform::testing::show_active(dialog);
    env.dialogs.colours = {QColor(200, 0, 0), QColor(0, 0, 200), QColor(0, 200, 0)};
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    QTest::mouseClick(dialog.Command2, Qt::LeftButton);
    QTest::mouseClick(dialog.Picture1, Qt::LeftButton, {}, QPoint(50, 50));
    // With the step moved from 10 to 11 as well, all four editable values differ from the header
    // before Esc is pressed.
    QTest::mouseClick(dialog.Entrada3->up_arrow(), Qt::LeftButton);
    EXPECT_EQ(dialog.Entrada3->Value(), 11);
    // Esc is sent to the step entry's box, so the key must still close the dialog while the entry
    // has the focus.
    dialog.Entrada3->box()->setFocus();
    QTest::keyClick(dialog.Entrada3->box(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Current_Header, before);
}

TEST_F(GridLineDialog, ATypedStepIsHeldToOneHundredRedrawnAndStored) {
    designer::Lineas_Conf dialog;
    platform::testing::show_active(dialog);
    QLineEdit* box = dialog.Entrada3->box();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("150"));
    // Leaving the entry commits the number.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->text(), QStringLiteral("100"));
    EXPECT_EQ(rows_in(dialog.sample(), Near_Black), std::vector<int>{0});
    QTest::mouseClick(dialog.Aceptar, Qt::LeftButton);
    EXPECT_EQ(Current_Header.Thick_Step, 100);
}

TEST_F(GridLineDialog, AStepStillBeingTypedCountsWhenAcceptIsClicked) {
    designer::Lineas_Conf dialog;
    platform::testing::show_active(dialog);
    QLineEdit* box = dialog.Entrada3->box();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("4"));
    // No Tab comes first. The press moves the focus to the button, which commits the 4 before the
    // release triggers the click that stores it.
    QTest::mouseClick(dialog.Aceptar, Qt::LeftButton);
    EXPECT_EQ(Current_Header.Thick_Step, 4);
}

TEST_F(GridLineDialog, ACancelledColourDialogLeavesTheSwatchAsItWas) {
    designer::Lineas_Conf dialog;
    platform::testing::show_active(dialog);
    QTest::mouseClick(dialog.Command1, Qt::LeftButton); // nothing queued: cancelled
    QTest::mouseClick(dialog.Picture1, Qt::LeftButton, {}, QPoint(50, 50));
    // Two requests were counted, so both colour dialogs were really opened and the unchanged
    // colours below come from the cancels.
    EXPECT_EQ(env.dialogs.colour_count, 2);
    EXPECT_EQ(dialog.fine_colour(), Grey);
    EXPECT_EQ(dialog.background_colour(), Near_White);
    QTest::mouseClick(dialog.Aceptar, Qt::LeftButton);
    // Accepting after the cancels writes back the loaded colour, so unpacking and packing again
    // must give the same number.
    EXPECT_EQ(Current_Header.Fine_Colour, packed_rgb(Grey));
}

TEST_F(GridLineDialog, CtrlAltLStartsTheLanguageEditor) {
    designer::Lineas_Conf dialog;
    platform::testing::show_active(dialog);
    // The key goes to the entry's box and not to the dialog, so the shortcut has to work while a
    // child widget has the focus.
    QTest::keyClick(dialog.Entrada3->box(), Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path,
              env.folder() + QString::fromLatin1(common::Language_Editor_Program));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(GridLineDialog, TheMainWindowsCommandGivesTheGridTheFieldsAfterEveryClose) {
    grid::Pantalla grid;
    // 5 and 7 differ from the header's values, so the matches below can only come from Edit.
    grid.set_linea_Paso(5);
    grid.set_Color_Fina(7);
    int redraws = 0;
    // One signal is expected for each Edit, although four fields are set before the refresh.
    QObject::connect(&grid, &grid::Pantalla::OcupadoFIN, [&] { ++redraws; });
    // Closed with Esc: the grid still gets the header's fields and is redrawn.
    QTimer::singleShot(0, [] {
        // Edit blocks until the dialog closes, so this is queued first and runs inside the
        // dialog's own event loop.
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    designer::Lineas_Conf::Edit(nullptr, grid);
    EXPECT_EQ(grid.linea_Paso(), 10);
    EXPECT_EQ(grid.Color_Fina(), packed_rgb(Grey));
    EXPECT_EQ(grid.Color_Gruesa(), packed_rgb(Near_Black));
    EXPECT_EQ(grid.Color_Fondo(), packed_rgb(Near_White));
    EXPECT_EQ(redraws, 1);

    // A single colour is enough, as only the thick-line button is clicked; this time the dialog is
    // accepted and the grid must receive the new value.
    env.dialogs.colours = {QColor(0, 0, 200)};
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<designer::Lineas_Conf*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->Command2, Qt::LeftButton);
        QTest::mouseClick(dialog->Aceptar, Qt::LeftButton);
    });
    designer::Lineas_Conf::Edit(nullptr, grid);
    EXPECT_EQ(grid.Color_Gruesa(), 200 * 65536);
    EXPECT_EQ(redraws, 2);
    // Edit turns the busy state on and off twice, around building the dialog and around updating
    // the grid, and must leave it off.
    EXPECT_FALSE(platform::event_loop::is_busy());
}
