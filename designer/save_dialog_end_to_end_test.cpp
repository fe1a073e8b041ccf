// The save and new-design dialogs as the designer's main window opens them, and the road a design
// takes through them: drawn, saved, the designer closed and started again on the saved file.

#include "common/entrada.h"
#include "common/fabric_list.h"
#include "common/program_name.h"
#include "designer/command_line_design.h"
#include "designer/design_io.h"
#include "designer/main_window.h"
#include "designer/new_design_dialog.h"
#include "designer/program_state.h"
#include "designer/save_dialog.h"
#include "designer/splash.h"
#include "designer/start_up.h"
#include "formats/design_file.h"
#include "formats/design_header.h"
#include "formats/fabric_record.h"
#include "grid/pantalla.h"
#include "grid/sheet_mouse_test_support.h"
#include "palette/paletero.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using designer::Cvd;
using platform::testing::Test_Environment;

namespace {

// Every stitch of every cell, kind by kind, for comparing two grids cell for cell.
std::vector<int> cells_of(const grid::Pantalla& grid) {
    std::vector<int> out{grid.Ancho(), grid.Alto()};
    for (int x = 1; x <= grid.Ancho(); ++x)
        for (int y = 1; y <= grid.Alto(); ++y)
            for (int kind = 1; kind <= 9; ++kind) out.push_back(grid.model().Lee_Punto(kind, x, y));
    return out;
}

// Runs `act` on the modal dialog of type D as soon as it is open, while `open` (a click that
// opens it) waits for it to close.
template <typename D>
void with_modal(const std::function<void()>& open, std::function<void(D&)> act) {
    bool seen = false;
    std::function<void()> poll;
    poll = [&] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            seen = true;
            act(*dialog);
            if (dialog->isVisible()) dialog->reject();
            return;
        }
        QTimer::singleShot(5, poll);
    };
    QTimer::singleShot(0, poll);
    open();
    EXPECT_TRUE(seen);
}

class EndToEndTest : public ::testing::Test, public grid::testing::Sheet_Mouse {
protected:
    grid::Pantalla& mouse_control() override { return *window->Pantalla; }

    void SetUp() override {
        common::set_program_name(common::Program_Designer);
        env.install_languages();
        designer::reset_program_state();
        designer::Program_Folder = env.folder();
        for (const char* folder : {"entorno", "trabajos", "paletas", "tejidos"})
            QDir().mkpath(env.path(QString::fromLatin1(folder)));
        palette::palette_table().clear_all();
    }
    void TearDown() override {
        window.reset();
        designer::set_main_window_opener(nullptr);
        platform::program::release_single_instance(QStringLiteral("corvinda"));
        palette::palette_table().clear_all();
        designer::reset_program_state();
    }

    // The designer started with `command_line`: its splash, at the end of its wait, hands the
    // design to a new main window as the program's own opener does.
    void start_designer_with(const QString& command_line) {
        designer::set_main_window_opener([this](const QString& design) {
            open_window();
            if (!design.isEmpty()) designer::Open_Command_Line_Design(*window, design);
        });
        platform::program::set_command_line(command_line);
        ASSERT_TRUE(designer::Main());
        QPointer<designer::inicio> splash;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<designer::inicio*>(top); s && s->isVisible()) splash = s;
        ASSERT_TRUE(splash);
        QMetaObject::invokeMethod(splash->delay_timer(), "timeout");
        QTest::qWait(1); // the splash unloads
    }

    Cvd& open_window() {
        window = std::make_unique<Cvd>();
        window->setWindowState(Qt::WindowNoState);
        window->resize(Cvd::Normal_Width, Cvd::Normal_Height);
        platform::testing::show_active(*window);
        return *window;
    }

    Test_Environment env;
    std::unique_ptr<Cvd> window;
};

} // namespace

TEST_F(EndToEndTest, DrawnSavedAndReopenedTheDesignIsTheSameCellForCell) {
    // The designer opens on a record with a red and a blue thread.
    formats::Design_Header h;
    h.Width = 40;
    h.Height = 30;
    h.Start_Zoom = 10;
    h.Colours[1].Codigo = QStringLiteral("321");
    h.Colours[1].R = 200;
    h.Colours[2].Codigo = QStringLiteral("797");
    h.Colours[2].B = 200;
    platform::testing::write_file(designer::Settings_File_Path(), formats::encode_design_header(h));
    Cvd& w = open_window();
    ASSERT_EQ(designer::Current_Colour, 1);

    // Pen strokes in several stitch kinds and both colours.
    stroke({{1, 1}, {2, 1}, {3, 2}});
    w.Puntada[3]->click(); // upper-left half
    stroke({{5, 7}});
    designer::Current_Colour = 2;
    w.Puntada[4]->click(); // lower-right half beside it, in blue
    stroke({{5, 7}});
    w.Puntada[6]->click(); // left edge line
    stroke({{5, 7}, {5, 8}});
    w.Puntada[9]->click(); // forward diagonal in the last cell
    stroke({{40, 30}});
    grid::Pantalla& grid = *w.Pantalla;
    EXPECT_EQ(grid.model().Lee_Punto(grid::Full, 2, 1), 1);
    EXPECT_EQ(grid.model().Lee_Punto(grid::Upper_Left, 5, 7), 1);
    EXPECT_EQ(grid.model().Lee_Punto(grid::Lower_Right, 5, 7), 2);
    EXPECT_EQ(grid.model().Lee_Punto(grid::Forward_Diagonal, 40, 30), 2);
    EXPECT_FALSE(designer::Design_Saved);
    const std::vector<int> drawn = cells_of(grid);
    const Qt::CursorShape pointer = w.cursor().shape();

    const QString path = env.path(QStringLiteral("trabajos/rosa.cvd"));
    env.dialogs.files.push_back(path);
    with_modal<designer::Guarda>([&] { QTest::mouseClick(w.Guardar, Qt::LeftButton); },
                                 [](designer::Guarda& dialog) {
                                     dialog.Text2->setText(QStringLiteral("Rosa"));
                                     // No current file: Ctrl+S goes through save as.
                                     QTest::keyClick(dialog.Text2, Qt::Key_S, Qt::ControlModifier);
                                 });
    EXPECT_TRUE(designer::Design_Saved);
    EXPECT_EQ(designer::Design_Path, path);
    ASSERT_TRUE(platform::files::exists(path));
    EXPECT_EQ(w.cursor().shape(), pointer); // its own pointer again
    EXPECT_TRUE(w.close());
    window.reset();

    // The designer starts again with the file on its command line; its splash hands the path to
    // a new main window, as the program's own opener does.
    designer::reset_program_state();
    palette::palette_table().clear_all();
    start_designer_with(path);
    ASSERT_TRUE(window);
    EXPECT_EQ(cells_of(*window->Pantalla), drawn);
    EXPECT_EQ(designer::Current_Header.Design_Title, QStringLiteral("Rosa"));
    EXPECT_EQ(window->Paletero->Pal_Codigo(2), QStringLiteral("797"));

    // The design opened from the command line is the current design file: printing hands it on.
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path, env.path(QStringLiteral("rudavevi")));
    EXPECT_EQ(env.started[0].command_line, QStringLiteral("*") + path);
}

TEST_F(EndToEndTest, TheImportsHandOverIsOpenedButSavedUnderANameTheUserGives) {
    formats::Design_File design;
    design.Header.Width = 30;
    design.Header.Height = 20;
    design.Header.Thick_Step = 10;
    design.Header.Colours[1].Codigo = QStringLiteral("321");
    design.Header.Colours[1].R = 200;
    design.Header.Colours[1].Puntos = 1;
    design.Header.Colour_Count = 1;
    design.Stitches = {{4, 5, 1, 1}};
    const QString hand_over = env.path(QStringLiteral("entorno/1965"));
    platform::testing::write_file(hand_over, formats::encode_design_file(design));

    start_designer_with(hand_over);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Pantalla->Lee_Punto(grid::Full, 4, 5), 1);
    EXPECT_TRUE(designer::Design_Path.isEmpty());

    // Save asks for a name; the hand-over file stays as it was.
    const QString path = env.path(QStringLiteral("trabajos/importado.cvd"));
    env.dialogs.files.push_back(path);
    with_modal<designer::Guarda>([&] { QTest::mouseClick(window->Guardar, Qt::LeftButton); },
                                 [](designer::Guarda& dialog) {
                                     QTest::keyClick(dialog.Text2, Qt::Key_S, Qt::ControlModifier);
                                 });
    ASSERT_EQ(env.dialogs.file_requests.size(), 1u);
    EXPECT_EQ(designer::Design_Path, path);
    EXPECT_TRUE(platform::files::exists(path));
    EXPECT_EQ(platform::files::read_all(hand_over), formats::encode_design_file(design));
}

TEST_F(EndToEndTest, NewDesignFromTheMainWindow) {
    formats::Fabric_Record f;
    f.Nombre = QStringLiteral("Aida");
    f.Puntos = 14;
    f.Centimetros = 5;
    f.Color = 0x80C0F0;
    platform::testing::write_file(env.path(QStringLiteral("tejidos/aida.tjk")),
                                  formats::encode_fabric_record(f));
    Cvd& w = open_window();
    w.Paletero->Añade_Color(200, 30, 30, QStringLiteral("321"), QString(), QString());
    w.Paletero->Añade_Color(20, 30, 200, QStringLiteral("797"), QString(), QString());
    w.Paletero->Color_Seleccionado(2);
    designer::Current_Colour = 2;
    w.Sincroniza_Paletas();
    w.Pantalla->ADD_Punto(grid::Full, 2, 3, 1);
    w.Pantalla->ADD_Punto(grid::Full, 40, 30, 2);
    const Qt::CursorShape pointer = w.cursor().shape();

    with_modal<designer::Nuevo>([&] { QTest::mouseClick(w.Neww, Qt::LeftButton); },
                                [](designer::Nuevo& dialog) {
                                    dialog.List1->Select(0);
                                    // Crop first: the content is 39 by 28 cells from (2, 3).
                                    dialog.Command5->click();
                                    dialog.EMX->Value(45);
                                    dialog.Aceptar->click();
                                });
    grid::Pantalla& grid = *w.Pantalla;
    EXPECT_EQ(grid.Ancho(), 45);
    EXPECT_EQ(grid.Alto(), 28);
    EXPECT_EQ(grid.model().Lee_Punto(grid::Full, 1, 1), 1);
    EXPECT_EQ(grid.model().Lee_Punto(grid::Full, 39, 28), 2);
    EXPECT_FALSE(designer::Design_Saved);
    // The block buttons follow the block the crop left in the buffer.
    EXPECT_TRUE(w.Command12->isEnabled());
    // After the dialog: size label, fabric colour, centred view, first colour current.
    EXPECT_EQ(w.TextAidaxy->text(), QStringLiteral("45,28 Z=%1").arg(grid.Zoom()));
    EXPECT_EQ(grid.Color_Fondo(), 0x80C0F0);
    EXPECT_EQ(grid.CentroX(), 22);
    EXPECT_EQ(designer::Current_Colour, 1);
    EXPECT_EQ(designer::Last_Colour, 1);
    EXPECT_EQ(designer::Current_Header.Fabric_Name, QStringLiteral("Aida"));
    EXPECT_EQ(w.cursor().shape(), pointer);
}
