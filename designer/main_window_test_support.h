/*
 * Gives tests a real, shown main window with known contents and drives it through mouse and key
 * events. SetUp brings the global program state and the shared palette table to a known condition,
 * then open() writes a settings record and builds the window on it. The helpers act through w, and
 * the reading helpers return what the grid holds afterwards. TearDown destroys the window before
 * it resets the state that the window uses.
 */
#pragma once

#include "common/program_name.h"
#include "designer/design_io.h"
#include "designer/main_window.h"
#include "designer/motif_commands.h"
#include "designer/program_state.h"
#include "formats/design_header.h"
#include "grid/pantalla.h"
#include "grid/sheet_mouse_test_support.h"
#include "palette/colour_sheet.h"
#include "palette/paletero.h"
#include "platform/event_loop.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace designer::window_testing {

using Cells = std::set<std::pair<int, int>>;

// A main window on a settings record of a given size and zoom with colours 1 (red) and 2 (blue),
// shown at its normal size, driven by real mouse and key events.
class Window_Test : public ::testing::Test, public grid::testing::Sheet_Mouse {
protected:
    grid::Pantalla& mouse_control() override { return *w->Pantalla; }

    platform::testing::Test_Environment env;
    std::unique_ptr<Cvd> window;
    // Points into window without owning it. Each open() replaces the window, so a copy of w or of
    // one of its controls must not be kept across that call.
    Cvd* w = nullptr;

    void SetUp() override {
        common::set_program_name(common::Program_Designer);
        env.install_languages();
        reset_program_state();
        Forget_Motif_File_Name();
        Program_Folder = env.folder();
        for (const char* folder : {"entorno", "trabajos", "motivos", "paletas"})
            QDir().mkpath(env.path(QString::fromLatin1(folder)));
        palette::palette_table().clear_all();
        open(40, 30, 10);
    }
    void TearDown() override {
        window.reset();
        platform::event_loop::set_slice(Slice);
        palette::palette_table().clear_all();
        reset_program_state();
    }

    // May be called again in mid-test for another grid. The old window is destroyed first;
    // otherwise the assignment from make_unique would build the new one while the old one still
    // lived. The record has to be written before the constructor runs. The two colours differ in
    // RGB because the pipette finds a palette slot by its red, green and blue values.
    void open(int width, int height, int zoom) {
        window.reset();
        formats::Design_Header h;
        h.Width = static_cast<std::int16_t>(width);
        h.Height = static_cast<std::int16_t>(height);
        h.Start_Zoom = static_cast<std::uint8_t>(zoom);
        h.Colours[1].Codigo = QStringLiteral("321");
        h.Colours[1].R = 200;
        h.Colours[2].Codigo = QStringLiteral("820");
        h.Colours[2].B = 150;
        platform::testing::write_file(Settings_File_Path(), formats::encode_design_header(h));
        window = std::make_unique<Cvd>();
        w = window.get();
        w->setWindowState(Qt::WindowNoState);
        w->resize(Cvd::Normal_Width, Cvd::Normal_Height);
        platform::testing::show_active(*w);
    }

    // ---- Keys, sent to the window or to one of its controls.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             QWidget* target = nullptr) {
        QTest::keyClick(target ? target : w, k, modifiers);
    }

    // ---- The palette under the mouse.
    QPoint colour_button(int slot) { return w->Paletero->button_rect(slot).center(); }
    void click_colour(int slot, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(w->Paletero->sheet(), button, {}, colour_button(slot));
    }
    void drag_colour(int from, int to) {
        QTest::mousePress(w->Paletero->sheet(), Qt::LeftButton, {}, colour_button(from));
        QTest::mouseMove(w->Paletero->sheet(), colour_button(to));
        QTest::mouseRelease(w->Paletero->sheet(), Qt::LeftButton, {}, colour_button(to));
    }
    // Right-click on a colour, then the popup panel's button `opcion`.
    void popup(int slot, int opcion) {
        click_colour(slot, Qt::RightButton);
        QTest::mouseClick(w->Paletero->popup_button(opcion), Qt::LeftButton);
    }

    // Runs `step` on the modal window that the next action opens.
    static void when_modal(std::function<void(QWidget*)> step) {
        // A zero timer fires on the next pass of an event loop, which is the modal window's own
        // loop when the opening action follows at once. So this is called before that action, not
        // after it. A failed ASSERT_NE leaves only the lambda, without running the step.
        QTimer::singleShot(0, [step = std::move(step)] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            step(modal);
        });
    }

    // ---- Reading back.
    Cells used_cells() {
        // Cells count from 1, and a cell that holds only a partial stitch is listed too.
        Cells out;
        for (int x = 1; x <= w->Pantalla->Ancho(); ++x)
            for (int y = 1; y <= w->Pantalla->Alto(); ++y)
                if (!w->Pantalla->Punto_Free(x, y)) out.insert({x, y});
        return out;
    }
    int full(int x, int y) { return w->Pantalla->Lee_Punto(1, x, y); }
    // Full crosses written as an earlier operation.
    void draw(const Cells& cells, int colour) {
        for (const auto& [x, y] : cells) w->Pantalla->ADD_Punto_FAST(1, x, y, colour);
        w->Pantalla->Undo_Reset();
    }

private:
    // Read while the fixture is constructed, before SetUp and the test body, so TearDown can
    // restore it after a test has changed the slice.
    const std::chrono::milliseconds Slice = platform::event_loop::slice();
};

} // namespace designer::window_testing
