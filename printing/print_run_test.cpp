/*
 * Drives the print run window through clicks, keys and direct handler calls, and checks the boxes,
 * the recorded printer documents, the picture files and the messages that result. The fixture
 * brings a main window to the point where a design is accepted; each test but the last then builds
 * its own P3 on it. P3 reads the page settings in its constructor, so a test that changes them has
 * to do so first.
 */
#include "printing/print_run_window.h"

#include "common/barra.h"
#include "platform/testing/shown_window.h"
#include "printing/chart_page_settings.h"
#include "printing/open_design_dialog.h"
#include "printing/studio_test_support.h"
#include "printing/studio_window.h"

#include <QToolButton>

using printing::Estudio;
using printing::P3;
using printing::testing::Studio_Test;
namespace settings = printing::settings;

namespace {

// A main window with a 200 x 100 design accepted: 2 key pages and 3 column pages give 2 row
// pages on portrait A4, pages 3 to 8.
class PrintRunTest : public Studio_Test {
protected:
    // Both counts are saved before any P3 exists, since its constructor turns them into the page
    // split.
    PrintRunTest() {
        settings::save(settings::Num_Pags_Simb, QStringLiteral("2"));
        settings::save(settings::Pags_Cuadros, QStringLiteral("3"));
        // Opened with the marker alone, its deferred start opens nothing while the window becomes
        // active; then the deferred start finds the designer's hand-over.
        platform::program::set_command_line(QStringLiteral("*"));
        platform::testing::show_active(window);
        platform::program::set_command_line(QStringLiteral("*") +
                                            write_design(QStringLiteral("rosa.cvd"), 200, 100));
        // Set up before Timer2_Tick(), which brings up the dialog this answers.
        when_shown<printing::Cargar>([](printing::Cargar& d) {
            wait_for_start(d.Timer1);
            d.Aceptar->click();
        });
        window.Timer2_Tick();
    }
    // File names in name order, and an empty list when nothing was saved; callers sort their
    // expected names to match.
    QStringList pictures() const {
        return QDir(env.path(QStringLiteral("out"))).entryList(QDir::Files, QDir::Name);
    }

    Estudio window;
};

} // namespace

TEST_F(PrintRunTest, PagesAreNumberedKeyPagesFirstThenChartPagesRowByRow) {
    P3 d(window);
    EXPECT_EQ(d.run().key_pages(), 2);
    EXPECT_EQ(d.run().column_pages(), 3);
    EXPECT_EQ(d.run().row_pages(), 2);
    EXPECT_EQ(d.run().total(), 8);
    // Asserted, not just expected, because the loop below indexes six boxes.
    ASSERT_EQ(d.Check3.size(), 6u);
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(d.Check3[static_cast<std::size_t>(j)]->text(), QString::number(3 + j));
    // Chart page 4 opens the second row: (4 - 1) % 3 + 1 = 1 and (4 - 1) / 3 + 1 = 2.
    EXPECT_EQ(d.run().chart_column(4), 1);
    EXPECT_EQ(d.run().chart_row(4), 2);
    // One box for each of the two key pages, sharing the key row's width.
    EXPECT_TRUE(d.Check1[0]->isVisibleTo(&d));
    EXPECT_TRUE(d.Check1[1]->isVisibleTo(&d));
    // The row is 220 pixels wide, and 220 / 2 = 110.
    EXPECT_EQ(d.Check1[0]->width(), 110);
    EXPECT_FALSE(d.Check1[2]->isVisibleTo(&d));
    // No output has been chosen yet, so there is nothing to start.
    EXPECT_FALSE(d.Command5->isEnabled());
}

TEST_F(PrintRunTest, PictureFilesAreNamedByPageNumberAndTheDesignsFileTitle) {
    platform::files::make_folder(env.path(QStringLiteral("out")));
    P3 d(window);
    platform::testing::show_active(d);
    // The browser's answer is queued before Ctrl+1 opens it; the window then adds the closing '/'.
    env.dialogs.folders.push_back(env.path(QStringLiteral("out")));
    QTest::keyClick(&d, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(d.run().Output_Folder, env.path(QStringLiteral("out/")));
    ASSERT_TRUE(d.Command5->isEnabled());
    QTest::keyClick(&d, Qt::Key_P, Qt::ControlModifier);
    QStringList expected;
    // Number 0 is the cover, so eight numbered pages make nine files.
    for (int page = 0; page <= 8; ++page)
        expected << QString::number(page) + QStringLiteral("rosa.cvd.bmp");
    expected.sort();
    EXPECT_EQ(pictures(), expected);
    EXPECT_TRUE(d.Cover->isChecked());
    EXPECT_TRUE(d.Check1[1]->isChecked());
    EXPECT_TRUE(d.Check3[5]->isChecked());
    // The pictures are the doubled sheet; afterwards the sheet is back at its normal size.
    const QImage page = QImage(env.path(QStringLiteral("out/5rosa.cvd.bmp")));
    EXPECT_EQ(page.size(), window.Hoja->size() * 2);
    // A file run draws with the printer flag off, so no document may be begun or sent.
    EXPECT_FALSE(printer->document_open());
    EXPECT_TRUE(printer->documents.empty());
}

TEST_F(PrintRunTest, APrinterRunSendsEveryPageAsADocumentOfItsOwn) {
    P3 d(window);
    platform::testing::show_active(d);
    QTest::keyClick(&d, Qt::Key_3, Qt::ControlModifier);
    d.Command5->click();
    // The cover, 2 key pages and 6 chart pages: 1 + 2 + 6 = 9.
    EXPECT_EQ(printer->documents.size(), 9u);
    EXPECT_EQ(printer->document_names.first(), QStringLiteral("0rosa.cvd"));
    EXPECT_EQ(printer->document_names.last(), QStringLiteral("8rosa.cvd"));
    // A second run has nothing left to do.
    d.Command5->click();
    EXPECT_EQ(printer->documents.size(), 9u);
}

TEST_F(PrintRunTest, EscStopsAfterThePageAndTheNextRunGoesOn) {
    // Four key pages leave two undone after the stop, enough to tell a stopped run from a finished
    // one.
    settings::save(settings::Num_Pags_Simb, QStringLiteral("4"));
    P3 d(window);
    platform::testing::show_active(d);
    d.Option1_Click();
    // Esc arrives while key page 2 is drawn: after the two steps that end page 1.
    int after_first = 0;
    // Replaces the window's own event handling, so Esc comes at an exact step. With page 1 marked,
    // its two closing steps count 1 and 2, and the first step of page 2 counts 3. Page 2 is still
    // completed and marked before the loop tests the stop.
    d.run().yield = [&d, &after_first] {
        if (d.run().key_done[0] && ++after_first == 3) QTest::keyClick(d.Command5, Qt::Key_Escape);
    };
    d.Command5_Click();
    EXPECT_TRUE(d.isVisible()) << "Esc does not close the window";
    EXPECT_TRUE(d.Cover->isChecked());
    EXPECT_TRUE(d.Check1[1]->isChecked());
    EXPECT_FALSE(d.Check1[2]->isChecked());
    EXPECT_FALSE(d.Check3[0]->isChecked());
    // step() accepts an empty callback, so the second run goes through without another Esc.
    d.run().yield = nullptr;
    // The run reads its flags back from the boxes, so it starts at key page 3 and goes on to the
    // last chart page.
    d.Command5_Click();
    EXPECT_TRUE(d.Check1[3]->isChecked());
    EXPECT_TRUE(d.Check3.back()->isChecked());
}

TEST_F(PrintRunTest, AFilePageThatCannotBeSavedStopsTheRunWithAMessage) {
    platform::files::make_folder(env.path(QStringLiteral("out")));
    P3 d(window);
    platform::testing::show_active(d);
    env.dialogs.folders.push_back(env.path(QStringLiteral("out")));
    d.Option3_Click();
    platform::files::fail_saves_with(61);
    d.Command5_Click();
    // Reset before the assertions, because a failed ASSERT leaves the test at once and would keep
    // saves failing.
    platform::files::fail_saves_with(0);
    // One message only: the cover is the first page saved, and its failure stops the run before
    // the key pages are tried.
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(env.dialogs.messages[0].text, d.Idioma1.Lee(126));
    EXPECT_EQ(env.dialogs.messages[0].title, d.Idioma1.Lee(127));
    EXPECT_FALSE(d.Cover->isChecked()) << "a page whose picture was not saved stays clear";
    EXPECT_FALSE(d.Check1[0]->isChecked());
    EXPECT_TRUE(pictures().isEmpty());
}

TEST_F(PrintRunTest, CancellingTheFolderLeavesNoOutputChosen) {
    P3 d(window);
    platform::testing::show_active(d);
    // An output is chosen first, so the test shows that cancelling drops an earlier choice as well
    // as the new one.
    d.Option1->click();
    EXPECT_TRUE(d.Command5->isEnabled());
    d.Option3->click(); // the browser is cancelled
    EXPECT_EQ(env.dialogs.folder_count, 1);
    EXPECT_EQ(env.dialogs.folder_titles, std::vector<QString>{QStringLiteral(
                                             "Elija la carpeta para las imágenes de las páginas")});
    EXPECT_FALSE(d.Option1->isChecked());
    EXPECT_FALSE(d.Option3->isChecked());
    EXPECT_FALSE(d.Command5->isEnabled());
    // The key reaches Command5_Click() directly, so this checks its own test for a disabled
    // button.
    QTest::keyClick(&d, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(printer->documents.empty());

    // Everything ticked: a run draws nothing.
    d.Check2->click();
    d.Check4->click();
    EXPECT_TRUE(d.Check1[0]->isChecked());
    EXPECT_TRUE(d.Check3[3]->isChecked());
    // With the printer as output, any page drawn by mistake would show up as a document.
    d.Option2->click();
    d.Command5->click();
    EXPECT_TRUE(printer->documents.empty());
}

TEST_F(PrintRunTest, TheMainWindowsButtonsRestWhileThePrintRunIsOpen) {
    // Accept the chart settings, then open the print run from the main window.
    when_shown<printing::P2>([](printing::P2& p2) { p2.Aceptar->click(); });
    window.Command4_Click();
    ASSERT_TRUE(window.Command5->isEnabled());
    bool all_off = false;
    // Reads the buttons while P3 is open, then closes it so that the key press below can return.
    when_shown<P3>([&](P3& p3) {
        all_off = !window.Command1->isEnabled() && !window.Command5->isEnabled();
        p3.close();
    });
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(all_off);
    // Both buttons have to come back once P3 has closed.
    EXPECT_TRUE(window.Command1->isEnabled());
    EXPECT_TRUE(window.Command5->isEnabled());
}
