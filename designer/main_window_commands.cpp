// The main window's own handlers and public operations: the tool boxes and option buttons, the
// view (centring, scrolling, zoom), the palette hand-over to the grid, the wait panel and the
// open command with Carga_CVD.

#include "designer/main_window.h"

#include "common/barra.h"
#include "designer/block_copy.h"
#include "designer/colour_card_dialog.h"
#include "designer/design_io.h"
#include "designer/drawing_tools.h"
#include "designer/motif_preview.h"
#include "designer/new_design_dialog.h"
#include "designer/program_state.h"
#include "designer/save_dialog.h"
#include "formats/design_file.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/call_error.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/settings_store.h"

#include <QButtonGroup>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

namespace designer {

namespace {

// Texts of the open command.
constexpr int Text_Open_Unsaved_1 = 62;
constexpr int Text_Open_Unsaved_2 = 63;
constexpr int Text_Open_Unsaved_Title = 64;
constexpr int Text_Open_Title = 65;
constexpr int Text_Open_Filter = 66;
constexpr int Text_Open_Wait = 67;
constexpr int Text_Open_Caption = 68;
constexpr int Text_Design_Cut = 466;
constexpr int Text_Design_Cut_Title = 467;
// The version messages: an unknown format's title and two lines, a newer format's title and
// three lines.
constexpr int Text_Unknown_Version_Title = 490;
constexpr int Text_Unknown_Version_1 = 491;
constexpr int Text_Unknown_Version_2 = 492;
constexpr int Text_Newer_Version_Title = 493;
constexpr int Text_Newer_Version_1 = 494;
constexpr int Text_Newer_Version_2 = 495;
constexpr int Text_Newer_Version_3 = 496;

const QString Section = QStringLiteral("Configuracion");
const QString Key_Open_InitDir = QStringLiteral("Open_InitDir");

// Ticks or clears a box as the program does: its handler runs when the state changes.
void set_ticked(QAbstractButton* box, bool ticked) {
    // Setting a state the box already has sends no toggled signal. That is what ends the chains in
    // which the handlers below clear each other's boxes.
    box->setChecked(ticked);
}

// Clamps before the narrowing cast, which would otherwise wrap: 300 gives 255 instead of 44, and
// -1 gives 0 instead of 255.
std::uint8_t channel(std::int32_t value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

void Cvd::connect_handlers() {
    connect(Pantalla, &grid::Pantalla::Ocupado, this, [] { platform::event_loop::set_busy(true); });
    connect(Pantalla, &grid::Pantalla::OcupadoFIN, this,
            [] { platform::event_loop::set_busy(false); });
    // The grid reports whole cells; Shift is not used by any tool.
    connect(Pantalla, &grid::Pantalla::MouseDown, this, [this](int b, int, float x, float y) {
        // The cast drops the fraction, so 4.9 is cell 4.
        Pantalla_MouseDown(b, static_cast<int>(x), static_cast<int>(y));
    });
    connect(Pantalla, &grid::Pantalla::MouseMove, this, [this](int b, int, float x, float y) {
        Pantalla_MouseMove(b, static_cast<int>(x), static_cast<int>(y));
    });
    connect(Pantalla, &grid::Pantalla::MouseUp, this, [this](int b, int, float x, float y) {
        Pantalla_MouseUp(b, static_cast<int>(x), static_cast<int>(y));
    });

    connect(VS, &QScrollBar::valueChanged, this, &Cvd::VS_Change);
    connect(HS, &QScrollBar::valueChanged, this, &Cvd::HS_Change);
    connect(Centrar, &QAbstractButton::clicked, this, &Cvd::Centrar_Click);
    connect(Abrir, &QAbstractButton::clicked, this, &Cvd::Abrir_Click);
    connect(Guardar, &QAbstractButton::clicked, this, [this] { Open_Save_Dialog(*this); });
    connect(Neww, &QAbstractButton::clicked, this, [this] { Open_New_Design_Dialog(*this); });
    connect(Zoom[0], &QAbstractButton::clicked, this, [this] { Zoom_Click(0); });
    connect(Zoom[1], &QAbstractButton::clicked, this, [this] { Zoom_Click(1); });
    connect(Button_Undo, &QAbstractButton::clicked, this, [this] { Pantalla->Undo(); });
    connect(Paletas, &QAbstractButton::clicked, this, [this] { Open_AddCol(*this, false); });

    // These use toggled and not clicked, so the handlers also run when code changes a box, as
    // set_ticked and the palette's events do.
    connect(Autocentrado, &QAbstractButton::toggled, this, &Cvd::Autocentrado_Click);
    connect(Check1, &QAbstractButton::toggled, this, &Cvd::Check1_Click);
    connect(Check2, &QAbstractButton::toggled, this, &Cvd::Check2_Click);
    connect(Borrado, &QAbstractButton::toggled, this, &Cvd::Borrado_Click);
    connect(Tampon, &QAbstractButton::toggled, this, &Cvd::Tampon_Click);
    connect(Pipeta, &QAbstractButton::toggled, this, &Cvd::Pipeta_Click);
    connect(Relleno, &QAbstractButton::toggled, this, [this] { Relleno_Click(); });
    // An option button's handler acts for the button that becomes selected only.
    connect(pinta_group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) Pinta_Click(id);
    });
    connect(puntada_group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) Puntada_Click(id);
    });
    connect(panel_group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) Menu_Lateral_Click(id);
    });
}

// ---- Tool boxes and option buttons.

void Cvd::Autocentrado_Click(bool ticked) {
    if (ticked) {
        // Clearing a ticked box runs its own handler, which sets the tool to the pen. The boxes
        // must therefore be cleared before Current_Tool is assigned, or the new tool would be
        // lost; the other handlers keep the same order.
        set_ticked(Tampon, false);
        set_ticked(Check1, false);
        Current_Tool = tool::Recentre;
    } else {
        Current_Tool = tool::Pen;
    }
}

void Cvd::Check1_Click(bool ticked) {
    if (ticked) {
        set_ticked(Tampon, false);
        // Check1 and Check2 share the tool Copy_Cut, so Current_Tool alone cannot tell which is
        // meant. Clearing the other box keeps the two from being ticked together.
        set_ticked(Check2, false);
        Current_Tool = tool::Copy_Cut;
    } else {
        Current_Tool = tool::Pen;
    }
}

void Cvd::Check2_Click(bool ticked) {
    if (ticked) {
        set_ticked(Tampon, false);
        set_ticked(Check1, false);
        Current_Tool = tool::Copy_Cut;
    } else {
        Current_Tool = tool::Pen;
    }
}

// The eraser is drawing with colour 0. Last_Colour is left alone so that clearing the box can
// bring the colour back: with colour 5, ticking gives Current_Colour 0 and Last_Colour 5, and
// clearing gives 5 again.
void Cvd::Borrado_Click(bool ticked) {
    if (ticked) {
        Current_Colour = 0;
        Paletero->Color_Seleccionado(0);
    } else {
        Current_Colour = Last_Colour;
        Paletero->Color_Seleccionado(Current_Colour);
    }
    Paletero->Refresh();
    set_ticked(Autocentrado, false);
}

void Cvd::Tampon_Click(bool ticked) {
    if (ticked) {
        set_ticked(Check1, false);
        set_ticked(Check2, false);
        Current_Tool = tool::Stamp;
    } else {
        Current_Tool = tool::Pen;
    }
}

void Cvd::Pipeta_Click(bool ticked) {
    if (ticked) {
        Current_Tool = tool::Pipette;
    } else {
        // If Pinta[0] was already selected, no signal comes and Pinta_Click does not run, so the
        // tool is also set directly on the next line.
        set_ticked(Pinta[0], true);
        Current_Tool = tool::Pen;
    }
}

void Cvd::Relleno_Click() {
    set_ticked(Autocentrado, false);
}

// The tool number is ten times the button's index: Pinta[3] gives tool 30. Autocentrado is cleared
// first because its handler would put the pen over the tool chosen here.
void Cvd::Pinta_Click(int Index) {
    set_ticked(Autocentrado, false);
    Current_Tool = 10 * Index;
}

void Cvd::Puntada_Click(int Index) {
    Current_Stitch_Kind = Index;
    // Choosing a stitch kind leaves the other drawing modes: when Pinta[0] was not yet selected,
    // its handler sets tool 0.
    set_ticked(Pinta[0], true);
    set_ticked(Autocentrado, false);
}

// Shows one side panel and puts the tools back to their starting state. It can be called for a
// button that is not selected: it then only selects it, and the button group calls again to do the
// work.
void Cvd::Menu_Lateral_Click(int Index) {
    // The index goes straight into Menu_Lateral and MMINI, so values outside 0..3 must stop here.
    if (Index < 0 || Index > 3) return;
    if (!Menu_Lateral[static_cast<std::size_t>(Index)]->isChecked()) {
        // Selecting the button comes back here through its handler.
        Menu_Lateral[static_cast<std::size_t>(Index)]->setChecked(true);
        return;
    }
    // Hiding every panel first means there is no need to know which one was showing.
    for (QWidget* panel : MMINI) panel->hide();
    MMINI[static_cast<std::size_t>(Index)]->show();
    set_ticked(Pinta[0], true);
    // Clearing a ticked Borrado brings Last_Colour back, and clearing one of the other boxes
    // returns to the pen. Boxes that are already clear do nothing.
    for (QToolButton* box : {Borrado, Pipeta, Tampon, Check1, Check2, Autocentrado})
        set_ticked(box, false);
    Pantalla->Cuadrado_OFF();
    Pantalla->Img_OFF();
}

void Cvd::Select_Picked_Colour() {
    // 0 means no colour was picked; the selection then stays as it is.
    if (Picked_Colour == 0) return;
    Paletero->Color_Seleccionado(Picked_Colour);
    // Read back from the palette and not copied from Picked_Colour, so that the program draws with
    // what the palette really has selected.
    Current_Colour = Last_Colour = Paletero->Color_Seleccionado();
    Paletero->Refresh();
}

// ---- The view.

void Cvd::VS_Change(int value) {
    // The bar's value is the grid row at the centre of the view, without conversion; Centrar_Click
    // sets its maximum to the height in cells.
    Pantalla->set_CentroY(value);
    Pantalla->Refresh();
}

void Cvd::HS_Change(int value) {
    Pantalla->set_CentroX(value);
    Pantalla->Refresh();
}

// Puts the middle cell in the centre and fits the scroll bars to the grid's size. It must run
// again whenever that size changes, since this is where the bars get their maximum. Halves are
// rounded down: a width of 101 is centred on 50.
void Cvd::Centrar_Click() {
    Pantalla->set_Activo(false);
    // Set directly as well as through the bars, because a bar that already holds the value sends
    // no signal and HS_Change would not run.
    Pantalla->set_CentroX(Pantalla->Ancho() / 2);
    Pantalla->set_CentroY(Pantalla->Alto() / 2);
    // The maximum goes before the value: a bar left at 100 from a smaller grid would cut the
    // centre 150 of a grid 300 wide down to 100.
    HS->setMaximum(Pantalla->Ancho());
    VS->setMaximum(Pantalla->Alto());
    HS->setValue(Pantalla->Ancho() / 2);
    VS->setValue(Pantalla->Alto() / 2);
    Pantalla->set_Activo(true);
    Pantalla->Refresh();
}

void Cvd::Zoom_Click(int Index) {
    // Index 0 takes one step out, the other button one step in. The lines below read the zoom back
    // from the grid instead of using the number asked for.
    Pantalla->set_Zoom(Pantalla->Zoom() + (Index == 0 ? -1 : 1));
    // The buttons stop at 2 and 20. Going out from 3 gives 2 and disables Zoom[0]; one step in
    // gives 3 and enables it again.
    Zoom[0]->setEnabled(Pantalla->Zoom() != 2);
    Zoom[1]->setEnabled(Pantalla->Zoom() != 20);
    Current_Header.Start_Zoom = static_cast<std::uint8_t>(Pantalla->Zoom());
    TextAidaxy->setText(Size_Zoom_Label(Pantalla->Ancho(), Pantalla->Alto(), Pantalla->Zoom()));
    Pantalla->Refresh();
    set_ticked(Autocentrado, false);
}

// ---- Palette and grid in step.

void Cvd::Sincroniza_Paletas() {
    // Marks are taken off here and the slots' own colours sent below, so highlights disappear from
    // the palette and the grid together.
    Paletero->Des_Marcar_Todos();
    Paletero->Refresh();
    // Starts at 1 because the grid's entry 0 is the fabric's colour, which Manda_Transparente
    // sends.
    for (int slot = 1; slot <= 126; ++slot)
        Pantalla->ADD_Color(slot, static_cast<std::uint8_t>(Paletero->Pal_Rojo(slot)),
                            static_cast<std::uint8_t>(Paletero->Pal_Verde(slot)),
                            static_cast<std::uint8_t>(Paletero->Pal_Azul(slot)));
}

// Sends the fabric's colour to entry 0 of the grid and makes it the background too, in the grid
// and in the header, so that the two agree.
void Cvd::Manda_Transparente() {
    const std::int32_t fabric = Current_Header.Fabric_Colour;
    // Red is in the lowest byte, green in the next and blue above: 3302600 gives red 200, green
    // 100 and blue 50. A negative number gives negative or zero parts, which channel turns into 0.
    const std::uint8_t red = channel(fabric % 256);
    const std::uint8_t green = channel((fabric / 256) % 256);
    const std::uint8_t blue = channel(fabric / 65536);
    Pantalla->ADD_Color(0, red, green, blue);
    const std::int32_t rgb = formats::palette_color(red, green, blue);
    Pantalla->set_Color_Fondo(rgb);
    Current_Header.Background_Colour = rgb;
    Pantalla->Refresh();
}

void Cvd::Crea_Copiar(int X, int Y, int AX1, int AY1) {
    // The qualifier picks the free function; the bare name would call this member again. The same
    // holds for the forwarding members below.
    designer::Crea_Copiar(Pantalla->model(), X, Y, AX1, AY1, window_hooks());
}

void Cvd::Crea_Cortar(int X, int Y, int AX1, int AY1) {
    designer::Crea_Cortar(Pantalla->model(), X, Y, AX1, AY1, window_hooks());
}

void Cvd::Pegar(int X, int Y) {
    designer::Pegar(Pantalla->model(), X, Y, window_hooks());
}

void Cvd::Draw_Motif_Preview() {
    designer::Draw_Motif_Preview(*Paletero, window_hooks());
}

// Covers the mirror, turn, stamp and save buttons, which work on a motif already there. Command11
// is left out, since it opens one and must work when there is none.
void Cvd::Enable_Motif_Buttons(bool Enabled) {
    for (QToolButton* b : {Command14, Command13, Command12, Command18, Tampon, Command10})
        b->setEnabled(Enabled);
}

// ---- The wait panel.

void Cvd::Espera_Visible(bool Visible, const QString& Texto) {
    // Hiding also ends the busy state that showing began, so each showing needs a matching call
    // with false on every path.
    if (!Visible) {
        Picture2->hide();
        platform::event_loop::set_busy(false);
        return;
    }
    platform::event_loop::set_busy(true);
    // Centred within Fondo: a panel 300 wide in a Fondo of 800 goes to x = 250.
    Picture2->move((Fondo->width() - Picture2->width()) / 2,
                   (Fondo->height() - Picture2->height()) / 2);
    Label5->setText(Texto.trimmed());
    Picture2->show();
    Picture2->raise();
    // Starts the bar empty with a range of 0..1; a command that counts steps sets its own range
    // afterwards.
    Barra->Min(0);
    Barra->Max(1);
    Barra->Value(0);
    // Painted at once and not queued, because the caller's long work starts before the event loop
    // would get to it.
    Picture2->repaint();
}

// Bundles what the free command functions need from the window, so that they can work without
// knowing Cvd. The callbacks hold a bare pointer to the window and must not be called after it is
// gone.
Window_Hooks Cvd::window_hooks() {
    Window_Hooks h;
    h.Espera_Visible = [this](bool visible, int text) {
        // The text number is looked up only when the panel is shown; when hiding it has no
        // meaning.
        Espera_Visible(visible, visible ? Idioma.Lee(text) : QString());
    };
    h.Barra_Range = [this](int min, int max) {
        // Assigned in the order that never swaps them.
        if (min > Barra->Max()) {
            // From 0..1 to 5..10 the new minimum is above the old maximum, so the maximum goes
            // first: 0..10, then 5..10. From 5..10 to 0..3 the minimum goes first: 0..10, then
            // 0..3.
            Barra->Max(max);
            Barra->Min(min);
        } else {
            Barra->Min(min);
            Barra->Max(max);
        }
    };
    h.Barra_Value = [this](int value) { Barra->Value(value); };
    h.Barra_Caption = [this](const QString& caption) { Barra->Caption(caption); };
    h.Lee = [this](int number) { return Idioma.Lee(number); };
    h.Refresh = [this] { Pantalla->Refresh(); };
    h.Img_DiBU = [this](const QString& path) {
        // A picture that cannot be loaded leaves the stamp showing the previous one.
        try {
            // Only a Call_Error is swallowed; any other exception goes on to the caller.
            Pantalla->Img_DiBU(path);
        } catch (const platform::Call_Error&) {
        }
    };
    h.Enable_Controls = [this](bool enabled) {
        Menu->setEnabled(enabled);
        MMINI[3]->setEnabled(enabled);
        Fondo->setEnabled(enabled);
        Paletero->Enabled(enabled);
    };
    h.Barra_Modelo = [this](int modelo) { Barra->Modelo(modelo); };
    h.Enable_Undo = [this](bool enabled) { Button_Undo->setEnabled(enabled); };
    h.Enable_Motif_Buttons = [this](bool enabled) { Enable_Motif_Buttons(enabled); };
    h.Sincroniza_Paletas = [this] { Sincroniza_Paletas(); };
    h.parent = this;
    return h;
}

// ---- Opening a design.

void Cvd::Abrir_Click() {
    // Asks about unsaved changes before the file dialog appears. Saying No there, or cancelling
    // the dialog, leaves the design, its path and its state alone.
    if (!Design_Saved) {
        const platform::Answer answer = platform::message_box(
            Idioma.Lee(Text_Open_Unsaved_1) + QLatin1Char('\n') + Idioma.Lee(Text_Open_Unsaved_2),
            Idioma.Lee(Text_Open_Unsaved_Title), platform::Icon::Question, platform::Buttons::YesNo,
            2, this);
        if (answer == platform::Answer::No) return;
    }
    set_ticked(Autocentrado, false);

    // The setting holds the design last opened or saved; the dialog starts in its folder.
    QString start =
        platform::settings::get(platform::settings::Application, Section, Key_Open_InitDir,
                                Program_Folder + QStringLiteral("trabajos/"));
    // A value ending in a slash is a folder already, as the default is. Otherwise it names a
    // design file, and trabajos/rosa.cvd is cut down to its folder.
    if (!start.endsWith(QLatin1Char('/'))) start = platform::files::folder_of(start);
    platform::File_Request request;
    request.title = Idioma.Lee(Text_Open_Title);
    request.filter = Idioma.Lee(Text_Open_Filter) + QStringLiteral("|*.cvd");
    request.filter_index = 1;
    request.initial_folder = start;
    request.must_exist = true;
    const std::optional<QString> chosen = platform::dialogs().open_file(request, this);
    // Leaves before the wait panel is shown, so there is nothing to take down.
    if (!chosen || chosen->trimmed().isEmpty()) return;

    Espera_Visible(true, Idioma.Lee(Text_Open_Wait));
    Barra->Min(0);
    Barra->Value(0);
    Barra->Caption(Idioma.Lee(Text_Open_Caption));
    const bool loaded = Carga_CVD(*chosen);
    // The bar and the wait panel are put back whether or not the file was loaded, which is why the
    // result is tested only afterwards.
    Barra->Caption(QString());
    Barra->Value(0);
    Espera_Visible(false, QString());
    // A refused file leaves the current design's path and state as they were, so that its next
    // save cannot go over the refused file.
    if (!loaded) return;
    Design_Path = *chosen;
    Design_File_Title = platform::files::name_of(*chosen);
    Design_Saved = true;
    // Stores the full file name, from which the next opening works out its starting folder.
    platform::settings::save(platform::settings::Application, Section, Key_Open_InitDir, *chosen);
}

void Cvd::refuse_design_file() {
    platform::message_box(Idioma.Lee(Text_Unknown_Version_1) + u'\n' +
                              Idioma.Lee(Text_Unknown_Version_2),
                          Idioma.Lee(Text_Unknown_Version_Title), platform::Icon::Critical,
                          platform::Buttons::Ok, 1, this);
}

// Checks the file, then loads it into the grid and palette and resets the window for it. The
// checks that return false all come before Load_Design_Bytes, so a refused file leaves the current
// design in place. The path and Design_Saved are the caller's to set.
bool Cvd::Carga_CVD(const QString& Nombre) {
    if (Nombre.trimmed().isEmpty()) return false;
    // Read once: the checks, the load and the count of stitches left out all use these bytes. The
    // test for a failed read must come first below, since the later ones dereference the result.
    const std::optional<QByteArray> file = formats::read_design_file_bytes(Nombre);
    // A file that cannot be read, or ends before its header does, is as unknown as an old one.
    if (!file || !formats::read_design_file_header(*file) ||
        formats::read_design_version(*file) < formats::Oldest_Format_Version) {
        refuse_design_file();
        return false;
    }
    if (formats::read_design_version(*file) > Program_Format_Version) {
        // A newer format is only announced; the load goes on after the message.
        platform::message_box(Idioma.Lee(Text_Newer_Version_1) + u'\n' +
                                  Idioma.Lee(Text_Newer_Version_2) + u'\n' +
                                  Idioma.Lee(Text_Newer_Version_3) + u'\n',
                              Idioma.Lee(Text_Newer_Version_Title), platform::Icon::Information,
                              platform::Buttons::Ok, 1, this);
        repaint();
    }

    platform::event_loop::set_busy(true);
    // The callback needs the header's fabric colour, the palette and the grid's size to be those
    // of the new design. Entry 0 comes from Manda_Transparente and entries 1 to 126 from
    // Sincroniza_Paletas; centring then follows the new size.
    Load_Design_Bytes(*file, Pantalla->model(), *Paletero, Barra, [this] {
        Manda_Transparente();
        Sincroniza_Paletas();
        Centrar_Click();
    });
    Enable_Motif_Buttons(false);
    TextAidaxy->setText(QStringLiteral("%1 X %2 Z=%3")
                            .arg(Pantalla->Ancho())
                            .arg(Pantalla->Alto())
                            .arg(Pantalla->Zoom()));
    Paletero->Color_Seleccionado(Paletero->BUSCA_FLASH());
    Current_Colour = Paletero->Color_Seleccionado();
    Paletero->Des_Marcar_Todos();
    // Kept equal to the current colour, or clearing the eraser later would bring back a colour of
    // the previous design.
    Last_Colour = Current_Colour;

    // 8 lies between the limits 2 and 20, so both zoom buttons can be enabled without a test.
    Pantalla->set_Zoom(8);
    Zoom[0]->setEnabled(true);
    Zoom[1]->setEnabled(true);
    // After the load there is no step of this design to take back.
    Button_Undo->setEnabled(false);
    // Unless it is already selected, this runs Menu_Lateral_Click(3), which shows the fourth panel
    // and clears the tool boxes.
    Menu_Lateral[3]->setChecked(true);
    Pantalla->set_linea_Paso(Current_Header.Thick_Step);
    Pantalla->set_Color_Fina(Current_Header.Fine_Colour);
    Pantalla->set_Color_Gruesa(Current_Header.Thick_Colour);
    Pantalla->set_Color_Fondo(Current_Header.Background_Colour);
    // Centred again after the zoom and the line settings; its closing Refresh draws the grid with
    // all of them.
    Centrar_Click();
    platform::event_loop::set_busy(false);
    // A grid holds at most 1000 cells a side: stitches past it are not placed, and the user
    // must know the design is not whole.
    if (Stitches_Outside_Grid(*file, Pantalla->model()) > 0)
        platform::message_box(Idioma.Lee(Text_Design_Cut), Idioma.Lee(Text_Design_Cut_Title),
                              platform::Icon::Exclamation, platform::Buttons::Ok, 1, this);
    // A design with stitches outside the grid still counts as loaded; the message above is the
    // only difference.
    return true;
}

} // namespace designer
