/*
 * Opens the real main window against a temporary program folder and checks how it loads its
 * settings record, opens and saves design files, and keeps the grid, the palette control and the
 * shared program state in step. Files and settings are written first, then the window is built and
 * driven through its buttons or its own methods. The program state and the palette table outlive a
 * window, so the fixture clears them around each test. Dialogs do not wait for anyone: answers and
 * chosen files are queued before the click, and the messages and requests are recorded for the
 * checks.
 */
#include "designer/main_window.h"

#include "common/barra.h"
#include "common/idioma.h"
#include "common/program_name.h"
#include "designer/design_io.h"
#include "designer/program_state.h"
#include "formats/design_file.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using designer::Cvd;
using platform::testing::write_file;

namespace {

// Reads a value back from the settings store, to see what the window has remembered there.
QString setting(const QString& key) {
    return platform::settings::get(platform::settings::Application, QStringLiteral("Configuracion"),
                                   key);
}

class MainWindowTest : public ::testing::Test {
protected:
    platform::testing::Test_Environment env;
    // Held by pointer so that a test can write its settings before the window is built, and can
    // close one window and open another.
    std::unique_ptr<Cvd> window;

    void SetUp() override {
        common::set_program_name(common::Program_Designer);
        env.install_languages();
        designer::reset_program_state();
        // Set after the reset, so that the folder holds whatever the reset does to the state.
        designer::Program_Folder = env.folder();
        for (const char* folder : {"entorno", "trabajos", "paletas"})
            QDir().mkpath(env.path(QString::fromLatin1(folder)));
        palette::palette_table().clear_all();
    }
    void TearDown() override {
        // The window goes first, while the palette and program state it works with are still
        // intact.
        window.reset();
        palette::palette_table().clear_all();
        designer::reset_program_state();
    }

    // The settings record the window loads: a design of the given size on a fabric.
    void settings(int width, int height, std::int32_t fabric = 0xFFFFFF,
                  std::int32_t background = 0x102030) {
        // Has to be written before open_window, since the window reads the record as it opens.
        formats::Design_Header h;
        h.Width = static_cast<std::int16_t>(width);
        h.Height = static_cast<std::int16_t>(height);
        h.Fabric_Colour = fabric;
        h.Background_Colour = background;
        h.Start_Zoom = 10;
        // Slots 1 and 3 are filled and 2 is left empty, so that loading has a gap to close: 321
        // moves from slot 3 to slot 2.
        h.Colours[1].Codigo = QStringLiteral("310");
        h.Colours[1].R = 5;
        h.Colours[3].Codigo = QStringLiteral("321");
        h.Colours[3].R = 200;
        write_file(designer::Settings_File_Path(), formats::encode_design_header(h));
    }

    // A second call builds the new window before the old one is destroyed, so the tests that loop
    // over whole windows reset the pointer first.
    Cvd& open_window() {
        window = std::make_unique<Cvd>();
        // The window opens maximised; it is brought back to its normal size so that the layout
        // does not depend on the screen.
        window->setWindowState(Qt::WindowNoState);
        window->resize(Cvd::Normal_Width, Cvd::Normal_Height);
        platform::testing::show_active(*window);
        return *window;
    }

    // A design file of the given version holding a full cross of its second colour at (2, 3).
    QString design_file(std::int16_t version, const QString& name = QStringLiteral("d.cvd")) {
        formats::Design_Header h;
        h.Width = 40;
        h.Height = 30;
        h.Thick_Step = 5;
        h.Fine_Colour = 0x111111;
        h.Thick_Colour = 0x222222;
        // Fabric and background differ on purpose, so a test can tell which of the two the grid
        // took.
        h.Fabric_Colour = 0x1E140A;
        h.Background_Colour = 0x333333;
        h.Design_Title = QStringLiteral("Rosa");
        // Only slots 2 and 4 are filled. On loading they close up to 1 and 2, and the stitch
        // below, stored with colour 2, becomes colour 1.
        h.Colours[2].Codigo = QStringLiteral("B5200");
        h.Colours[2].R = 250;
        h.Colours[4].Codigo = QStringLiteral("666");
        formats::Design_File_Writer writer;
        // The arguments are column, row, colour slot and stitch kind.
        writer.add(2, 3, 2, 1);
        const QString path = env.path(QStringLiteral("trabajos/") + name);
        write_file(path, writer.finish(version, h));
        return path;
    }
};

} // namespace

TEST_F(MainWindowTest, LoadAppliesTheSettingsRecordToGridAndPalette) {
    settings(101, 55, 0x1E140A);
    Cvd& w = open_window();
    EXPECT_EQ(w.Pantalla->Ancho(), 101);
    EXPECT_EQ(w.Pantalla->Alto(), 55);
    EXPECT_EQ(w.Pantalla->Zoom(), 10);
    // The centre is half the size, rounded down: 101 gives 50 and 55 gives 27.
    EXPECT_EQ(w.Pantalla->CentroX(), 50);
    EXPECT_EQ(w.Pantalla->CentroY(), 27);
    EXPECT_EQ(w.HS->value(), 50);
    EXPECT_EQ(w.VS->value(), 27);
    EXPECT_EQ(w.HS->maximum(), 101);
    EXPECT_EQ(w.VS->maximum(), 55);
    EXPECT_TRUE(w.Pantalla->Activo());
    // The fabric colour is the background, whatever the record held.
    EXPECT_EQ(w.Pantalla->Color_Fondo(), 0x1E140A);
    EXPECT_EQ(designer::Current_Header.Background_Colour, 0x1E140A);
    // Colours keep red in the lowest byte, so 0x1E140A splits into red 0x0A, green 0x14 and blue
    // 0x1E. Slot 0 of the grid's palette holds the fabric.
    EXPECT_EQ(w.Pantalla->Lee_PAL_R(0), 0x0A);
    EXPECT_EQ(w.Pantalla->Lee_PAL_B(0), 0x1E);
    // The record's palette closes up in the control; the grid follows the control.
    EXPECT_EQ(w.Paletero->Pal_Codigo(2), QStringLiteral("321"));
    EXPECT_EQ(w.Pantalla->Lee_PAL_R(2), 200);
    EXPECT_EQ(w.Paletero->Color_Seleccionado(), 1);
    EXPECT_EQ(designer::Current_Colour, 1);
    EXPECT_EQ(designer::Last_Colour, 1);
    EXPECT_EQ(designer::Current_Stitch_Kind, 1);
    EXPECT_EQ(designer::Current_Tool, designer::tool::Pen);
    EXPECT_TRUE(w.Puntada[1]->isChecked());
    EXPECT_TRUE(w.Pinta[0]->isChecked());
    EXPECT_TRUE(w.Menu_Lateral[3]->isChecked());
    EXPECT_TRUE(w.MMINI[3]->isVisible());
    EXPECT_FALSE(w.MMINI[0]->isVisible());
    // Nothing has been drawn and no block taken yet, so undo and the stamp start out disabled.
    EXPECT_FALSE(w.Button_Undo->isEnabled());
    EXPECT_FALSE(w.Tampon->isEnabled());
    EXPECT_TRUE(w.Command11->isEnabled());
    EXPECT_EQ(w.TextAidaxy->text(), QStringLiteral("101,55 Z=10"));
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Corvinda ® ")));
    EXPECT_TRUE(designer::Design_Saved);
}

TEST_F(MainWindowTest, OpensMaximisedOnTheAvailableAreaAndIsRestoredToItsNormalSize) {
    // Built without open_window, which would undo the maximised state that is under test here.
    window = std::make_unique<Cvd>();
    const QRect available = window->screen()->availableGeometry();
    // The area is the window's own, also where no window manager maximises it.
    EXPECT_EQ(window->geometry(), available);
    EXPECT_TRUE(window->windowState().testFlag(Qt::WindowMaximized));
    ASSERT_TRUE(platform::testing::show_active(*window));
    EXPECT_TRUE(available.contains(window->frameGeometry()));
    // Allows 16 pixels for the window's frame.
    EXPECT_GE(window->width(), available.width() - 16);
    window->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(window->size(), QSize(Cvd::Normal_Width, Cvd::Normal_Height));
}

TEST_F(MainWindowTest, FirstRunOpensOnTheDefaultsWithAnEmptyPalette) {
    // No settings record has been written, so the window falls back to its defaults, and with no
    // colours in the palette the current colour is 0.
    Cvd& w = open_window();
    EXPECT_EQ(w.Pantalla->Ancho(), 100);
    EXPECT_EQ(w.Pantalla->Zoom(), 7);
    EXPECT_EQ(w.Pantalla->Color_Fondo(), 0xFFFFFF);
    EXPECT_EQ(w.Paletero->Color_Seleccionado(), 0);
    EXPECT_EQ(designer::Current_Colour, 0);
}

TEST_F(MainWindowTest, EveryTooltipHasItsTextInBothLanguages) {
    // 0 is Spanish and 9 is English. The language is chosen before the window is built.
    for (int language : {0, 9}) {
        common::Idioma::Guarda_Idioma_Numero(language);
        Cvd& w = open_window();
        int tips = 0;
        for (QToolButton* b : w.findChildren<QToolButton*>()) {
            // The palette control's own buttons are left out of the check and of the count.
            if (w.Paletero->isAncestorOf(b)) continue;
            EXPECT_FALSE(b->toolTip().isEmpty()) << language;
            EXPECT_FALSE(b->toolTip().contains(QStringLiteral("##"))) << b->toolTip().toStdString();
            ++tips;
        }
        // One term for each group of buttons, 49 in all. A button added to the window makes this
        // fail until it is counted here, so it cannot slip in without a tooltip.
        EXPECT_EQ(tips, 1 + 2 + 9 + 2 + 2 + 4 + 9 + 5 + 7 + 8);
        EXPECT_TRUE(w.Guardar->toolTip().endsWith(QStringLiteral(" [CTRL+S]")));
        // Agrees with the keypad, where 5 chooses stitch kind 1.
        EXPECT_TRUE(w.Puntada[1]->toolTip().endsWith(QStringLiteral(" [NUM 5]")));
        EXPECT_TRUE(w.Menu_Lateral[2]->toolTip().endsWith(QStringLiteral(" [F4]")));
        EXPECT_FALSE(w.TextAidaxy->toolTip().contains(QStringLiteral("##")));
        // The palette control's strip speaks the designer's language too.
        EXPECT_EQ(w.Paletero->strip_panel()->toolTip(), language == 0
                                                            ? QStringLiteral("Colores disponibles.")
                                                            : QStringLiteral("Available colours."));
        window.reset();
    }
}

TEST_F(MainWindowTest, CargaCvdJudgesTheVersionWord) {
    struct Case {
        std::int16_t version;
        std::int16_t language;
        const char* title; // of the message shown, none when empty
        const char* first_line;
        bool loads;
    };
    for (const Case& c :
         {Case{1999, 0, "VERSIÓN DESCONOCIDA",
               "El fichero que intenta abrir fue creado con una versión no\n", false},
          Case{1999, 9, "UNKNOWN VERSION", "The file you are trying to open was made by a", false},
          Case{2000, 0, "", "", true}, Case{2600, 0, "", "", true},
          Case{2601, 0, "ATENCIÓN",
               "El fichero que intenta abrir fue creado con una versión superior\n", true},
          Case{2601, 9, "ATTENTION", "The file you are trying to open was made by a newer",
               true}}) {
        // The cases sit on both sides of the limits: 1999 is refused, 2000 to 2600 load without a
        // word, and 2601 loads after a notice that the file is newer.
        SCOPED_TRACE(c.version);
        SCOPED_TRACE(c.language);
        common::Idioma::Guarda_Idioma_Numero(c.language);
        palette::palette_table().clear_all();
        settings(60, 50);
        Cvd& w = open_window();
        // A stitch on the old grid as a telltale: it survives a refused file and is gone after a
        // successful load.
        w.Pantalla->ADD_Punto_FAST(1, 9, 9, 1);
        // Drops whatever was recorded while the window opened, so that the count below covers the
        // load alone.
        env.dialogs.clear();
        EXPECT_EQ(w.Carga_CVD(design_file(c.version)), c.loads);
        if (*c.title) {
            ASSERT_EQ(env.dialogs.messages.size(), 1u);
            EXPECT_EQ(env.dialogs.messages[0].title, QString::fromUtf8(c.title));
            EXPECT_TRUE(env.dialogs.messages[0].text.startsWith(QString::fromUtf8(c.first_line)))
                << env.dialogs.messages[0].text.toStdString();
            // The notice about a newer version has three line breaks, the refusal one.
            EXPECT_EQ(env.dialogs.messages[0].text.count(u'\n'), c.loads ? 3 : 1);
            EXPECT_EQ(env.dialogs.messages[0].icon,
                      c.loads ? platform::Icon::Information : platform::Icon::Critical);
        } else {
            EXPECT_TRUE(env.dialogs.messages.empty());
        }
        // The file is 40 wide and the settings record 60, so the width shows which of the two the
        // grid holds.
        EXPECT_EQ(w.Pantalla->Ancho(), c.loads ? 40 : 60);
        EXPECT_EQ(w.Pantalla->Lee_Punto(1, 9, 9), c.loads ? 0 : 1);
        EXPECT_EQ(w.Pantalla->Lee_Punto(1, 2, 3), c.loads ? 1 : 0);
        EXPECT_EQ(designer::Current_Header.Design_Title,
                  c.loads ? QStringLiteral("Rosa") : QString());
        window.reset();
    }
}

TEST_F(MainWindowTest, OpeningResetsTheView) {
    settings(60, 50);
    Cvd& w = open_window();
    // Takes the zoom from the record's 10 to 11. This and the next lines disturb each thing that
    // opening a file has to reset.
    w.Zoom_Click(1);
    w.Button_Undo->setEnabled(true);
    w.Enable_Motif_Buttons(true);
    w.Menu_Lateral[0]->setChecked(true);
    w.Pantalla->set_CentroX(3);
    ASSERT_TRUE(w.Carga_CVD(design_file(2600)));
    // Opening sets the zoom to 8, whatever it was before; that lies between the limits, so both
    // zoom buttons are enabled.
    EXPECT_EQ(w.Pantalla->Zoom(), 8);
    EXPECT_TRUE(w.Zoom[0]->isEnabled());
    EXPECT_TRUE(w.Zoom[1]->isEnabled());
    EXPECT_FALSE(w.Button_Undo->isEnabled());
    EXPECT_FALSE(w.Tampon->isEnabled());
    EXPECT_FALSE(w.Command10->isEnabled());
    EXPECT_TRUE(w.MMINI[3]->isVisible());
    // The centre moves from 3 to the middle of the new grid, 40 / 2 and 30 / 2.
    EXPECT_EQ(w.Pantalla->CentroX(), 20);
    EXPECT_EQ(w.Pantalla->CentroY(), 15);
    EXPECT_EQ(w.HS->value(), 20);
    EXPECT_EQ(w.HS->maximum(), 40);
    // The file's colours closed up: its slot 2 is the first, current colour.
    EXPECT_EQ(w.Paletero->Pal_Codigo(1), QStringLiteral("B5200"));
    EXPECT_EQ(w.Paletero->Color_Seleccionado(), 1);
    EXPECT_EQ(designer::Current_Colour, 1);
    EXPECT_EQ(designer::Last_Colour, 1);
    // The red of the file's slot 2, now in slot 1: the grid's palette was closed up together with
    // the control's.
    EXPECT_EQ(w.Pantalla->Lee_PAL_R(1), 250);
    EXPECT_EQ(w.Pantalla->linea_Paso(), 5);
    EXPECT_EQ(w.Pantalla->Color_Fina(), 0x111111);
    EXPECT_EQ(w.Pantalla->Color_Gruesa(), 0x222222);
    EXPECT_EQ(w.Pantalla->Color_Fondo(), 0x1E140A); // the fabric, not the file's background
    // The size label shows the zoom the grid had before the reset.
    EXPECT_EQ(w.TextAidaxy->text(), QStringLiteral("40 X 30 Z=11"));
    // A command-line open leaves the current design path alone.
    EXPECT_TRUE(designer::Design_Path.isEmpty());
}

TEST_F(MainWindowTest, StitchesBeyondTheGridAreNotDroppedWithoutAWord) {
    Cvd& w = open_window();
    common::Idioma texts;
    texts.Inicia(255);
    // A design wider than a grid can be, as an import used to hand over, and a damaged one whose
    // stitches lie past its own size. A record of an empty slot is no stitch and tells nothing.
    struct Case {
        int width, height;
        formats::Stitch_Record beyond;
        int grid_width;
        bool told;
    };
    // The first design is cut from 1200 to 1000 columns, which loses the stitch at 1100. The next
    // two have stitches at column 41 of 40 and row 31 of 30. The last uses slot 3, which has no
    // colour, so its loss is not reported.
    for (const Case& c :
         {Case{1200, 900, {1100, 5, 2, 1}, 1000, true}, Case{40, 30, {41, 5, 2, 6}, 40, true},
          Case{40, 30, {5, 31, 4, 1}, 40, true}, Case{1200, 900, {1100, 5, 3, 1}, 1000, false}}) {
        SCOPED_TRACE(c.width);
        formats::Design_Header h;
        h.Width = static_cast<std::int16_t>(c.width);
        h.Height = static_cast<std::int16_t>(c.height);
        h.Colours[2].Codigo = QStringLiteral("B5200");
        h.Colours[4].Codigo = QStringLiteral("666");
        formats::Design_File_Writer writer;
        writer.add(5, 5, 2, 1);
        writer.add(c.beyond);
        const QString path = env.path(QStringLiteral("trabajos/grande.cvd"));
        write_file(path, writer.finish(2000, h));
        env.dialogs.clear();
        ASSERT_TRUE(w.Carga_CVD(path));
        EXPECT_EQ(w.Pantalla->Ancho(), c.grid_width);
        // The stitch inside the grid is kept, whatever happened to the one beyond it.
        EXPECT_EQ(w.Pantalla->Lee_Punto(1, 5, 5), 1);
        if (c.told) {
            ASSERT_EQ(env.dialogs.messages.size(), 1u);
            // Compared with the language file itself, so rewording the message there does not
            // break the test.
            EXPECT_EQ(env.dialogs.messages[0].text, texts.Lee(466));
            EXPECT_EQ(env.dialogs.messages[0].title, texts.Lee(467));
            EXPECT_FALSE(texts.Lee(466).startsWith(QStringLiteral("##")));
        } else {
            EXPECT_TRUE(env.dialogs.messages.empty());
        }
    }
}

TEST_F(MainWindowTest, MissingOrCutOffFilesAreRefusedAndNeverCreated) {
    Cvd& w = open_window();
    const QString missing = env.path(QStringLiteral("trabajos/missing.cvd"));
    const QString cut = env.path(QStringLiteral("trabajos/cut.cvd"));
    // Keeps only the first 3000 bytes of an otherwise good file.
    write_file(cut, platform::files::read_all(design_file(2600)).value().left(3000));
    for (const QString& path : {missing, cut}) {
        env.dialogs.clear();
        EXPECT_FALSE(w.Carga_CVD(path));
        ASSERT_EQ(env.dialogs.messages.size(), 1u);
        EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("VERSIÓN DESCONOCIDA"));
        // The grid still has its default width of 100, so a refusal leaves the design alone.
        EXPECT_EQ(w.Pantalla->Ancho(), 100);
    }
    // Trying to open a file must not leave an empty one behind under that name.
    EXPECT_FALSE(platform::files::exists(missing));
    env.dialogs.clear();
    // A path of blanks counts as no path: refused, but without a message.
    EXPECT_FALSE(w.Carga_CVD(QStringLiteral("   ")));
    EXPECT_TRUE(env.dialogs.messages.empty());
}

TEST_F(MainWindowTest, OpenCommandAsksFirstAndRemembersTheFile) {
    Cvd& w = open_window();
    const QString path = design_file(2600);
    // Only an unsaved design makes the command ask before it opens another.
    designer::Design_Saved = false;

    // No keeps the design; Yes and a cancelled dialog too.
    env.dialogs.answers.push_back(platform::Answer::No);
    w.Abrir->click();
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].default_button, 2);
    EXPECT_EQ(env.dialogs.messages[0].buttons, platform::Buttons::YesNo);
    // After No the file dialog is not even shown.
    EXPECT_TRUE(env.dialogs.file_requests.empty());
    env.dialogs.answers.push_back(platform::Answer::Yes);
    // An empty entry stands for a cancelled file dialog.
    env.dialogs.files.push_back(std::nullopt);
    w.Abrir->click();
    EXPECT_EQ(w.Pantalla->Ancho(), 100);
    // Yes alone does not give the design up: with no file chosen it stays as it was, still
    // unsaved.
    EXPECT_FALSE(designer::Design_Saved);

    env.dialogs.clear();
    env.dialogs.answers.push_back(platform::Answer::Yes);
    env.dialogs.files.push_back(path);
    // Ticked beforehand so that the check below can see the command untick it.
    w.Autocentrado->setChecked(true);
    w.Abrir->click();
    ASSERT_EQ(env.dialogs.file_requests.size(), 1u);
    const platform::File_Request& r = env.dialogs.file_requests[0];
    EXPECT_EQ(r.initial_folder, env.path(QStringLiteral("trabajos/")));
    EXPECT_TRUE(r.filter.endsWith(QStringLiteral("|*.cvd")));
    EXPECT_FALSE(r.filter.contains(QStringLiteral("##")));
    EXPECT_TRUE(r.must_exist);
    EXPECT_FALSE(w.Autocentrado->isChecked());
    EXPECT_EQ(w.Pantalla->Ancho(), 40);
    EXPECT_EQ(designer::Design_Path, path);
    EXPECT_EQ(designer::Design_File_Title, QStringLiteral("d.cvd"));
    EXPECT_TRUE(designer::Design_Saved);
    // The whole path is stored; the next open takes the folder from it.
    EXPECT_EQ(setting(QStringLiteral("Open_InitDir")), path);
    // The wait panel is hidden again and the bar's caption cleared once the file is loaded.
    EXPECT_FALSE(w.Picture2->isVisible());
    EXPECT_EQ(w.Barra->Caption(), QString());

    // The next open starts in the folder of the file last opened.
    env.dialogs.clear();
    env.dialogs.files.push_back(std::nullopt);
    w.Abrir->click();
    EXPECT_EQ(env.dialogs.file_requests.at(0).initial_folder,
              env.path(QStringLiteral("trabajos/")));
}

TEST_F(MainWindowTest, ARefusedFileLeavesPathStateAndSettingAlone) {
    Cvd& w = open_window();
    designer::Design_Path = QStringLiteral("/somewhere/mine.cvd");
    designer::Design_File_Title = QStringLiteral("mine.cvd");
    designer::Design_Saved = false;
    // Yes allows the design to be replaced, but the file is then refused for its version. Path,
    // title, saved flag and remembered folder may change only after a load that succeeded.
    env.dialogs.answers.push_back(platform::Answer::Yes);
    env.dialogs.files.push_back(design_file(1999, QStringLiteral("old.cvd")));
    w.Abrir->click();
    EXPECT_EQ(designer::Design_Path, QStringLiteral("/somewhere/mine.cvd"));
    EXPECT_EQ(designer::Design_File_Title, QStringLiteral("mine.cvd"));
    EXPECT_FALSE(designer::Design_Saved);
    EXPECT_TRUE(setting(QStringLiteral("Open_InitDir")).isEmpty());
    EXPECT_FALSE(w.Picture2->isVisible());
}

TEST_F(MainWindowTest, FabricColourBecomesTheGridsEmptyColourAndBackground) {
    Cvd& w = open_window();
    // Written out by bytes, red 10, green 20 and blue 30, so the three checks on slot 0 can be
    // read off directly.
    designer::Current_Header.Fabric_Colour = 10 + 256 * 20 + 65536 * 30;
    // Another colour than the fabric, which the call has to overwrite in the header too.
    designer::Current_Header.Background_Colour = 0x445566;
    w.Manda_Transparente();
    EXPECT_EQ(w.Pantalla->Lee_PAL_R(0), 10);
    EXPECT_EQ(w.Pantalla->Lee_PAL_G(0), 20);
    EXPECT_EQ(w.Pantalla->Lee_PAL_B(0), 30);
    EXPECT_EQ(w.Pantalla->Color_Fondo(), 10 + 256 * 20 + 65536 * 30);
    EXPECT_EQ(designer::Current_Header.Background_Colour, 10 + 256 * 20 + 65536 * 30);
}

TEST_F(MainWindowTest, SincronizaPaletasCopiesEverySlotAndClearsTheMarks) {
    Cvd& w = open_window();
    w.Paletero->Añade_Color(1, 2, 3, QStringLiteral("A"), QString(), QString());
    w.Paletero->Añade_Color(7, 8, 9, QStringLiteral("B"), QString(), QString());
    // Puts a mark on slot 2, which the synchronising has to clear.
    w.Paletero->Marcar(2, 5);
    // A leftover in the grid at a slot the palette does not use; copying every slot, empty ones
    // included, sets it back to 0.
    w.Pantalla->ADD_Color(126, 9, 9, 9);
    w.Pantalla->ADD_Color(0, 4, 4, 4);
    w.Sincroniza_Paletas();
    EXPECT_EQ(w.Pantalla->Lee_PAL_R(1), 1);
    EXPECT_EQ(w.Pantalla->Lee_PAL_B(2), 9);
    EXPECT_EQ(w.Pantalla->Lee_PAL_R(126), 0);
    EXPECT_EQ(w.Pantalla->Lee_PAL_R(0), 4); // the fabric is not the palette's
    EXPECT_EQ(w.Paletero->Lee_Marca(2), 0);
}

TEST_F(MainWindowTest, WaitPanelShowsCentredWithItsText) {
    Cvd& w = open_window();
    // Moves the bar off zero, so that the check below shows that opening the panel starts it
    // afresh.
    w.Barra->Value(1);
    w.Espera_Visible(true, QStringLiteral("  Un momento  "));
    EXPECT_TRUE(w.Picture2->isVisible());
    EXPECT_EQ(w.Label5->text(), QStringLiteral("Un momento"));
    // The panel is 263 by 152 and is centred on Fondo, not on the whole window.
    EXPECT_EQ(w.Picture2->x(), (w.Fondo->width() - 263) / 2);
    EXPECT_EQ(w.Picture2->y(), (w.Fondo->height() - 152) / 2);
    EXPECT_EQ(w.Barra->Value(), 0);
    EXPECT_EQ(w.Barra->Max(), 1);
    // The program counts as busy as long as the panel is up, so each call with true needs its call
    // with false.
    EXPECT_TRUE(platform::event_loop::is_busy());
    w.Espera_Visible(false, QString());
    EXPECT_FALSE(w.Picture2->isVisible());
    EXPECT_FALSE(platform::event_loop::is_busy());
}

TEST_F(MainWindowTest, MotifButtonsGoOnAndOffTogether) {
    Cvd& w = open_window();
    // The buttons that need a block to work on. Command11 is not one of them and stays enabled
    // throughout.
    const std::vector<QToolButton*> six = {w.Command14, w.Command13, w.Command12,
                                           w.Command18, w.Tampon,    w.Command10};
    w.Enable_Motif_Buttons(true);
    for (QToolButton* b : six) EXPECT_TRUE(b->isEnabled());
    w.Tampon->setChecked(true);
    w.Enable_Motif_Buttons(false);
    for (QToolButton* b : six) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(w.Tampon->isChecked()); // its tick is not the routine's business
    EXPECT_TRUE(w.Command11->isEnabled());
}

TEST_F(MainWindowTest, SavingThroughTheWindowWritesItsGridAndPalette) {
    settings(20, 20);
    Cvd& w = open_window();
    // Colour 2 is thread 321: the record had it in slot 3, and loading closed the gap.
    w.Pantalla->ADD_Punto_FAST(1, 4, 5, 2);
    const QString path = env.path(QStringLiteral("trabajos/out.cvd"));
    common::Barra bar;
    ASSERT_TRUE(designer::Save_Design_File(path, w, &bar));
    const QByteArray file = *platform::files::read_all(path);
    EXPECT_EQ(formats::read_design_file_header(file)->Colours[2].Codigo, QStringLiteral("321"));
    // The record came without a stitch count; the 1 is worked out while saving, from the single
    // stitch on the grid.
    EXPECT_EQ(formats::read_design_file_header(file)->Colours[2].Puntos, 1);
}

TEST_F(MainWindowTest, BlockOperationsWorkOnTheWindowsGrid) {
    settings(20, 20);
    Cvd& w = open_window();
    w.Pantalla->ADD_Punto_FAST(1, 2, 2, 1);
    // A second stitch of another kind and colour, so that the block has to carry both along.
    w.Pantalla->ADD_Punto_FAST(6, 3, 3, 2);
    w.Crea_Cortar(2, 2, 3, 3);
    EXPECT_TRUE(w.Pantalla->Punto_Free(2, 2));
    EXPECT_TRUE(w.Pantalla->Punto_Free(3, 3));
    // The width is the distance between the edges, 3 - 2 = 1, although the block covers two
    // columns.
    EXPECT_EQ(designer::Motif_Width, 1);
    EXPECT_TRUE(w.Tampon->isEnabled());
    // The wait panel must not stay up once the cut is done.
    EXPECT_FALSE(w.Picture2->isVisible());
    w.Draw_Motif_Preview();
    EXPECT_TRUE(platform::files::exists(env.path(QStringLiteral("entorno/mot_tmp.bmp"))));
    // The block's first corner lands on (10, 12), so the stitch cut from (3, 3), one further each
    // way, arrives at (11, 13).
    w.Pegar(10, 12);
    EXPECT_EQ(w.Pantalla->Lee_Punto(1, 10, 12), 1);
    EXPECT_EQ(w.Pantalla->Lee_Punto(6, 11, 13), 2);
    w.Pantalla->Undo(); // the stamp joined the cut's undo step
    EXPECT_EQ(w.Pantalla->Lee_Punto(1, 2, 2), 1);
}
