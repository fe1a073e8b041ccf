/*
 * Checks the studio window and the sheet-fitting arithmetic by their outward effects: which of the
 * five buttons are enabled, what the settings hold, what the open design's header says and how
 * many pixels the preview carries. Tests that open a design write its file, hand its path over on
 * the command line and let a timer tick open the dialog. The command line and the settings are
 * shared by the whole program, so a test sets them before the step that reads them. Dialogs are
 * answered by reactions registered with when_shown ahead of the step that opens them.
 */
#include "printing/studio_window.h"

#include "common/fabric_list.h"
#include "common/idioma.h"
#include "platform/testing/shown_window.h"
#include "printing/fabric_dialog.h"
#include "printing/open_design_dialog.h"
#include "printing/page_setup.h"
#include "printing/studio_test_support.h"
#include "printing/symbol_table.h"

#include <QLabel>
#include <QToolButton>

using printing::Estudio;
using printing::testing::Studio_Test;
namespace settings = printing::settings;

namespace {

class StudioTest : public Studio_Test {
protected:
    // Opens `path` through the open dialog as the designer's hand-over does, and accepts it.
    void open_handed_over(Estudio& w, const QString& path) {
        // The window is already built when this runs, so the tick below is what reads the command
        // line; it has to be set first.
        platform::program::set_command_line(QStringLiteral("*") + path);
        // Registered before the tick that shows the dialog. The reaction waits for the dialog's
        // own Timer1 so that the click on Aceptar does not come ahead of that timer's work.
        when_shown<printing::Cargar>([](printing::Cargar& d) {
            wait_for_start(d.Timer1);
            d.Aceptar->click();
        });
        // A direct call opens the dialog without waiting for the timer, and lets one window take
        // several designs in turn.
        w.Timer2_Tick();
    }
    // Counts the pixels that are not opaque white. The comparison includes alpha, so a transparent
    // pixel counts as inked too.
    static int inked(const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) ++n;
        return n;
    }
    // Gives the state of Command1 to Command5 in that order, so that one comparison also catches a
    // button that is on when it should be off.
    std::vector<bool> enabled(const Estudio& w) const {
        return {w.Command1->isEnabled(), w.Command2->isEnabled(), w.Command3->isEnabled(),
                w.Command4->isEnabled(), w.Command5->isEnabled()};
    }
};

} // namespace

// The area comes first, then the page's width and height. In a 300 x 200 area the shorter side is
// 200, so the page's longer side becomes 0.95 * 200 = 190, and for a 200 x 287 page the other side
// is 190 * 200 / 287 = 132.4. Turning the area changes nothing; turning the page swaps the two
// results.
TEST(PageSetup, TheSheetTakesThePagesShapeWithItsLongerSideOn95PerCentOfTheAreasShorterSide) {
    const QSizeF previous(10, 10);
    QSizeF s = printing::fit_sheet(QSizeF(300, 200), 200, 287, previous);
    EXPECT_DOUBLE_EQ(s.height(), 190);
    EXPECT_NEAR(s.width(), 132.4, 0.1);
    s = printing::fit_sheet(QSizeF(200, 300), 200, 287, previous);
    EXPECT_DOUBLE_EQ(s.height(), 190);
    s = printing::fit_sheet(QSizeF(200, 300), 287, 200, previous);
    EXPECT_DOUBLE_EQ(s.width(), 190);
    EXPECT_NEAR(s.height(), 132.4, 0.1);
    s = printing::fit_sheet(QSizeF(300, 200), 287, 200, previous);
    EXPECT_DOUBLE_EQ(s.width(), 190);
    // A square page has no longer side. In the wide area the previous size comes back as it was,
    // while in the tall area the width is still fitted to 190. The previous size of 10 x 10 cannot
    // be mistaken for a fitted one.
    EXPECT_EQ(printing::fit_sheet(QSizeF(300, 200), 200, 200, previous), previous);
    EXPECT_DOUBLE_EQ(printing::fit_sheet(QSizeF(200, 300), 200, 200, previous).width(), 190);
}

TEST_F(StudioTest, LoadingFillsThePrintersRepairsTheSymbolsAndWaitsForADesign) {
    platform::program::set_command_line(QStringLiteral("*"));
    Estudio w;
    platform::testing::show_active(w);
    EXPECT_EQ(settings::text(settings::Printer_Pags_Simb), QStringLiteral("Impresora"));
    EXPECT_EQ(settings::text(settings::Printer_Pags_Cuadros), QStringLiteral("Impresora"));
    EXPECT_TRUE(platform::files::exists(printing::symbol_table_path()));
    // MAL stands while the window is open; only closing it turns the value into OK.
    EXPECT_EQ(settings::text(settings::CERRADO_OK), QStringLiteral("MAL"));
    EXPECT_EQ(enabled(w), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_FALSE(w.Hoja->isVisible());
    EXPECT_TRUE(w.Command1->toolTip().endsWith(QStringLiteral(" [CTRL+A]")));
    EXPECT_FALSE(w.Command1->toolTip().contains(QStringLiteral("##")));

    // The marker alone, as for an unsaved design: nothing opens by itself.
    wait_for_start(w.Timer2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(env.dialogs.file_requests.empty());
}

TEST_F(StudioTest, TheKeyPagesColumnHeadingsAreInTheCurrentLanguage) {
    platform::program::set_command_line(QStringLiteral("*"));
    // Each pass sets the language before it builds a new window, so headings filled in during
    // loading come out in that language.
    for (std::int16_t language : {0, 9}) {
        common::Idioma::Guarda_Idioma_Numero(language);
        Estudio w;
        w.show();
        const std::array<QString, 4> expected =
            language == 0
                ? std::array<QString, 4>{QStringLiteral("Marca"), QStringLiteral("Referencia"),
                                         QStringLiteral("Nombre"), QStringLiteral("Puntos")}
                : std::array<QString, 4>{QStringLiteral("Maker"), QStringLiteral("Code"),
                                         QStringLiteral("Name"), QStringLiteral("Stitches")};
        EXPECT_EQ(w.render_context().Key_Column_Headings, expected) << language;
    }
}

TEST_F(StudioTest, AHandedOverDesignIsReadAcceptedAndPreviewedOnItsFabric) {
    write_fabric(QStringLiteral("aida.tjk"), QStringLiteral("AIDA 14"), 55, 10);
    // The stored name differs from the file's in case and in its outer blanks, so the match has to
    // ignore both; the header then carries the file's spelling.
    common::store_fabric(QStringLiteral(" aida 14 "));
    const QString path = write_design(QStringLiteral("rosa.cvd"), 40, 30);
    Estudio w;
    platform::testing::show_active(w);
    open_handed_over(w, path);

    EXPECT_EQ(w.Label1->text(), QStringLiteral("rosa.cvd"));
    const formats::Design_Header& h = printing::open_design().Current_Header;
    EXPECT_EQ(h.Width, 40);
    EXPECT_EQ(h.Colour_Count, 2);
    EXPECT_EQ(h.Fabric_Name, QStringLiteral("AIDA 14"));
    // The fabric has 55 cells to 10 cm: 40 cells give 40 * 10 / 55 = 7.27 cm and 30 cells give
    // 5.45 cm, rounded to two decimals.
    EXPECT_DOUBLE_EQ(h.Width_Cm, 7.27);
    EXPECT_DOUBLE_EQ(h.Height_Cm, 5.45);
    EXPECT_EQ(h.Fabric_Maker, QStringLiteral("Fábrica")) << "the maker is not the fabric's";
    EXPECT_EQ(settings::text(settings::Open), path);
    // Command5 stays off even with both the design and its fabric known.
    EXPECT_EQ(enabled(w), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(w.Hoja->isVisible());
    EXPECT_GT(inked(w.Hoja->picture()), 1000) << "the key-page preview";
    EXPECT_FALSE(printing::open_design().PictureKK.isNull());
    EXPECT_FALSE(printer->document_open()) << "the preview prints nothing";

    // The chart-page button blinks until the chart settings are accepted.
    auto shown = [&w] { return w.Command4->icon().pixmap(w.Command4->iconSize()).toImage(); };
    // The icon is compared as an image. The first tick leaves the face alone, the second changes
    // it and the third brings it back.
    const QImage face = shown();
    w.Timer1_Tick();
    EXPECT_EQ(shown(), face);
    w.Timer1_Tick();
    EXPECT_NE(shown(), face);
    w.Timer1_Tick();
    EXPECT_EQ(shown(), face);

    // A resize draws the preview again.
    w.Hoja->picture().fill(Qt::white);
    // The picture has just been blanked, so the pixels counted below can only come from a new
    // drawing. The call to processEvents delivers what the resize has queued before they are
    // counted.
    w.resize(w.width() + 40, w.height() + 30);
    QApplication::processEvents();
    EXPECT_GT(inked(w.Hoja->picture()), 1000);
}

TEST_F(StudioTest, ADesignOfTenCellsOrLessOrOneNotAcceptedLeavesThePagesOff) {
    common::store_fabric(QStringLiteral("AIDA"));
    write_fabric(QStringLiteral("aida.tjk"), QStringLiteral("AIDA"), 55, 10);
    Estudio w;
    platform::testing::show_active(w);
    // Ten cells across keep the pages off although the design is 500 high and its fabric is known.
    // The header is still filled in, so the reading itself went through.
    open_handed_over(w, write_design(QStringLiteral("narrow.cvd"), 10, 500));
    EXPECT_EQ(printing::open_design().Current_Header.Width, 10);
    EXPECT_EQ(enabled(w), (std::vector<bool>{true, false, false, false, false}));

    open_handed_over(w, write_design(QStringLiteral("good.cvd"), 20, 20));
    EXPECT_EQ(enabled(w), (std::vector<bool>{true, true, true, true, false}));
    // Read again and closed with Esc: no design.
    when_shown<printing::Cargar>([](printing::Cargar& d) {
        wait_for_start(d.Timer1);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Leaving the dialog with Esc drops the design that was open: the width goes from 20 to 0
    // instead of good.cvd staying in force.
    w.Command1_Click();
    EXPECT_EQ(printing::open_design().Current_Header.Width, 0);
    EXPECT_EQ(enabled(w), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(StudioTest, WithoutTheStoredFabricTheFabricChoiceOpensTheWay) {
    write_fabric(QStringLiteral("aida.tjk"), QStringLiteral("AIDA 14"), 55, 10);
    write_fabric(QStringLiteral("lino.tjk"), QStringLiteral("Lino"), 11, 2);
    Estudio w;
    platform::testing::show_active(w);
    // No fabric name has been stored, so the header's stays empty and only Command2, the way to
    // the fabric choice, joins Command1.
    open_handed_over(w, write_design(QStringLiteral("rosa.cvd"), 100, 30));
    EXPECT_EQ(enabled(w), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_TRUE(printing::open_design().Current_Header.Fabric_Name.isEmpty());

    when_shown<printing::Telar>([](printing::Telar& d) {
        EXPECT_EQ(d.List1->count(), 2);
        EXPECT_EQ(d.List1->item(1)->text(), QStringLiteral("LINO"));
        EXPECT_FALSE(d.Aceptar->isEnabled());
        // Aceptar works only after a selection. Lino has 11 cells to 2 cm, so 100 cells are 100 *
        // 2 / 11 = 18.18 cm and 30 cells are 5.45 cm. The list shows the name in capitals, while
        // the header keeps the file's spelling.
        d.List1->Select(1);
        EXPECT_EQ(d.Label5->text(), QStringLiteral("18.18 ") + d.Idioma1.Lee(34) +
                                        QStringLiteral(" 5.45 ") + d.Idioma1.Lee(35));
        d.Aceptar->click();
    });
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(printing::open_design().Current_Header.Fabric_Name, QStringLiteral("Lino"));
    EXPECT_DOUBLE_EQ(printing::open_design().Current_Header.Width_Cm, 18.18);
    EXPECT_EQ(enabled(w), (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(StudioTest, KeysNeedCtrlAloneAndAnEnabledButton) {
    Estudio w;
    platform::testing::show_active(w);
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(env.dialogs.file_requests.empty());
    // Command2 is disabled without a design, and its key must respect that.
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Without this flag the test would also pass if no dialog appeared and the reaction never ran.
    bool opened = false;
    when_shown<printing::Cargar>([&opened](printing::Cargar& d) {
        opened = true;
        d.reject();
    });
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(opened);
}

TEST_F(StudioTest, ClosingRestartsTheDesignerOnlyWhenItStartedRudavevi) {
    for (const QString& command_line : {QStringLiteral("*"), QString()}) {
        env.started.clear();
        platform::program::set_command_line(command_line);
        // Put back on each pass; otherwise the OK left by the first pass would satisfy the last
        // check of the second.
        settings::save(settings::CERRADO_OK, QStringLiteral("MAL"));
        {
            Estudio w;
            platform::testing::show_active(w);
            w.close();
        }
        if (command_line.isEmpty()) {
            EXPECT_TRUE(env.started.empty());
        } else {
            // Stops the test here when nothing was started, before element 0 of an empty list is
            // read.
            ASSERT_EQ(env.started.size(), 1u);
            EXPECT_EQ(env.started[0].program_path, env.path(QStringLiteral("corvinda")));
            EXPECT_TRUE(env.started[0].command_line.isEmpty());
        }
        EXPECT_EQ(settings::text(settings::CERRADO_OK), QStringLiteral("OK"));
    }
}

TEST_F(StudioTest, TheSheetIsFittedToThePreviewAreaAndDoubledForPictureFiles) {
    Estudio w;
    platform::testing::show_active(w);
    w.Inicia_Pantalla_P1();
    EXPECT_DOUBLE_EQ(w.render_context().Page_Width, 200);
    EXPECT_DOUBLE_EQ(w.render_context().Page_Height, 287);
    const QSize fitted = w.Hoja->size();
    const int shorter = std::min(w.Fondo->width(), w.Fondo->height());
    // The page is 200 x 287, higher than wide, so the 95 per cent falls on the sheet's height. One
    // pixel of tolerance covers rounding to whole pixels.
    EXPECT_NEAR(fitted.height(), shorter * 0.95, 1);
    EXPECT_TRUE(w.Fondo->rect().contains(w.Hoja->geometry()));
    EXPECT_EQ(w.Hoja->picture().size(), fitted);

    // At twice the fitted size the sheet reaches beyond the area, so its corner lies at negative
    // coordinates.
    w.Inicia_Pantalla_P1_BMP();
    EXPECT_EQ(w.Hoja->size(), fitted * 2);
    EXPECT_LT(w.Hoja->x(), 0);
    EXPECT_LT(w.Hoja->y(), 0);

    // Saved before Inicia_Pantalla_P2, which picks it up: the value 2 turns the page to 287 wide
    // and the printer to landscape.
    settings::save(settings::Orient_Pags_Cuadros, QStringLiteral("2"));
    w.Inicia_Pantalla_P2();
    EXPECT_DOUBLE_EQ(w.render_context().Page_Width, 287);
    EXPECT_EQ(printer->orientation(), platform::printing::Landscape);
    EXPECT_GT(w.Hoja->width(), w.Hoja->height());
}
