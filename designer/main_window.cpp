// The main window's controls, their layout, texts, load and close.

#include "designer/main_window.h"

#include "common/barra.h"
#include "common/maximised_window.h"
#include "common/window_texts.h"
#include "designer/design_io.h"
#include "designer/drawing_tools.h"
#include "designer/flood_fill.h"
#include "designer/main_window_art.h"
#include "designer/program_state.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/program.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

namespace designer {

namespace {

constexpr int Corner = 17;        // the Centrar button between the scroll bars
constexpr int Big_Button = 32;    // the view column's and side panels' buttons
constexpr int Stitch_Button = 26; // Puntada
constexpr int Panel_Button_Width = 73;
constexpr int Wait_Width = 263;
constexpr int Wait_Height = 152;

// Qt does not fill a child widget's background by itself, so setting the palette colour alone
// would show nothing.
void paint_background(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The size is that of the picture to be made, not of the widget, which gets its own size
// elsewhere: the tall panels pass 600 here and take their height from Arrange.
void paint_picture_background(QWidget* w, QSize size) {
    QPalette p = w->palette();
    p.setBrush(QPalette::Window, QBrush(art::panel_background(size)));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The icon is 4 pixels smaller than the button, which leaves 2 on each side for its edge. Without
// a focus policy a click leaves the keyboard focus where it was.
QToolButton* picture_button(QWidget* parent, art::Picture picture, QSize size, bool checkable) {
    auto* b = new QToolButton(parent);
    b->resize(size);
    b->setIconSize(size - QSize(4, 4));
    b->setIcon(art::picture(picture, size - QSize(4, 4)));
    b->setCheckable(checkable);
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* size_label(QWidget* parent, const QColor& colour) {
    auto* l = new QLabel(QStringLiteral("0,0"), parent);
    l->resize(77, 17);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    QFont f(QStringLiteral("MS Serif"));
    f.setPointSizeF(6.75);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

} // namespace

// The order of the steps matters. The controls must exist before the fill object takes the
// canvas's model and before anything is connected to them, and Form_Load follows the connections,
// so that the signals it causes find their handlers.
Cvd::Cvd(QWidget* parent) : QWidget(parent) {
    // A folder set earlier is kept. It has to be known before Form_Load, which hands it to the
    // palette.
    if (Program_Folder.isEmpty()) Program_Folder = platform::program::folder();
    // Maximised, with a normal size centred on the screen to come back to.
    common::maximise(*this, QSize(Normal_Width, Normal_Height));
    build_controls();
    // The class is written with its namespace because the window has a button member of the same
    // name, which hides it here.
    relleno_ = std::make_unique<designer::Relleno>(Pantalla->model(), window_hooks());
    connect_handlers();
    connect_commands();
    register_tools();
    Form_Load();
    // The key table sees every key of the window before the control that has the focus.
    qApp->installEventFilter(this);
}

// The filter comes off while the window is still whole, so no event reaches it during its
// destruction. Clearing the busy state keeps that from outliving the window.
Cvd::~Cvd() {
    qApp->removeEventFilter(this);
    platform::event_loop::set_busy(false);
}

// The canvas and the palette are created by class name, so both classes are registered before the
// first of them is made.
void Cvd::build_controls() {
    grid::register_QUOR_Pantalla();
    palette::register_paletero();

    // Parent of the canvas, its scroll bars, Centrar and the wait panel: they are placed in its
    // coordinates and deleted with it, as Qt deletes a widget's children.
    Fondo = new QWidget(this);
    paint_background(Fondo, QColor(224, 224, 224));
    // qobject_cast gives null for an object of another class, and the pointer is used at once, so
    // the registered name and this type must stay in step.
    Pantalla = qobject_cast<grid::Pantalla*>(
        platform::components::create(QString::fromLatin1(grid::Pantalla::Class_Name), Fondo));
    Pantalla->move(0, 0);
    VS = new QScrollBar(Qt::Vertical, Fondo);
    VS->setPageStep(10);
    HS = new QScrollBar(Qt::Horizontal, Fondo);
    HS->setPageStep(10);
    Centrar = picture_button(Fondo, art::Picture::Centre, QSize(Corner, Corner), false);
    // picture_button would leave this small button an icon of only 13 of its 17 pixels; this gives
    // it 15.
    Centrar->setIconSize(QSize(Corner - 2, Corner - 2));
    // Has to come after the canvas: of two children of one parent, the one made later lies on top.
    build_wait_panel();

    Paletero = qobject_cast<palette::Paletero*>(
        platform::components::create(QString::fromLatin1(palette::Paletero::Class_Name), this));
    Paletero->ScaleWidth(Normal_Width);

    build_view_column();
    build_side_panels();
}

void Cvd::build_wait_panel() {
    Picture2 = new QWidget(Fondo);
    Picture2->resize(Wait_Width, Wait_Height);
    paint_picture_background(Picture2, Picture2->size());
    // Without an explicit hide the panel would appear together with the window.
    Picture2->hide();
    Label5 = new QLabel(Picture2);
    Label5->setGeometry(4, 6, 251, 112);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setWordWrap(true);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(12);
    f.setBold(true);
    Label5->setFont(f);
    QPalette p = Label5->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label5->setPalette(p);
    Barra = new common::Barra(Picture2);
    Barra->setGeometry(5, 122, 249, 22);
}

void Cvd::build_view_column() {
    Menu = new QWidget(this);
    paint_picture_background(Menu, QSize(Menu_Width, 600));
    const QSize big(Big_Button, Big_Button);
    Guardar = picture_button(Menu, art::Picture::Save, big, false);
    Guardar->move(4, 4);
    Abrir = picture_button(Menu, art::Picture::Open, big, false);
    Abrir->move(Menu_Width - 4 - Big_Button, 4);
    TextAidaxy = size_label(Menu, QColor(192, 64, 0));
    TextAidaxy->move(5, 42);
    Textxy = size_label(Menu, QColor(0, 0, 255));
    Textxy->move(5, 62);

    // The 3 x 3 block repeats the numeric keypad: kinds 3 7 2 / 6 1 8 / 5 9 4.
    static constexpr int block[3][3] = {{3, 7, 2}, {6, 1, 8}, {5, 9, 4}};
    puntada_group_ = new QButtonGroup(this);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The kind serves both as the button's id in the group and as its index in Puntada, so
            // element 0 is not set here. Row 0, column 1 is kind 7, at x = 5 + 26 = 31 and y = 86.
            const int kind = block[row][column];
            auto* b = new QToolButton(Menu);
            b->setGeometry(5 + column * Stitch_Button, 86 + row * Stitch_Button, Stitch_Button,
                           Stitch_Button);
            b->setIconSize(QSize(Stitch_Button - 4, Stitch_Button - 4));
            b->setIcon(art::stitch_kind(kind, b->iconSize()));
            b->setCheckable(true);
            b->setFocusPolicy(Qt::NoFocus);
            puntada_group_->addButton(b, kind);
            Puntada[static_cast<std::size_t>(kind)] = b;
        }
    }

    // The stitch buttons end at 86 + 3 x 26 = 164, so this row starts 8 pixels below them.
    Zoom[0] = picture_button(Menu, art::Picture::Zoom_Out, big, false);
    Zoom[0]->move(10, 172);
    Zoom[1] = picture_button(Menu, art::Picture::Zoom_In, big, false);
    Zoom[1]->move(45, 172);
    Button_Undo = picture_button(Menu, art::Picture::Undo, big, false);
    Button_Undo->move(10, 208);
    Button_Undo->setEnabled(false);
    Autocentrado = picture_button(Menu, art::Picture::Auto_Centre, big, true);
    Autocentrado->move(45, 208);

    // Stacked from the top in the order 0, 1, 3, 2, as the keys F1 to F4 name them.
    static constexpr art::Picture panel_pictures[4] = {
        art::Picture::Panel_Block, art::Picture::Panel_Colours, art::Picture::Panel_Design,
        art::Picture::Panel_Drawing};
    static constexpr int panel_place[4] = {0, 1, 3, 2};
    panel_group_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        QToolButton* b =
            picture_button(Menu, panel_pictures[i], QSize(Panel_Button_Width, 32), true);
        // picture_button sized the icon after the wide button, 69 x 28; it is replaced by a square
        // one.
        b->setIconSize(QSize(28, 28));
        b->setIcon(art::picture(panel_pictures[i], QSize(28, 28)));
        // Only the position follows panel_place: button 2 goes to y = 248 + 3 x 34 = 350 and
        // button 3 to 316. The group id stays the index, which also numbers the panel in MMINI.
        b->move(7, 248 + panel_place[i] * 34);
        panel_group_->addButton(b, i);
        Menu_Lateral[static_cast<std::size_t>(i)] = b;
    }
    // Must name the same panel that build_side_panels leaves visible, or button and panel disagree
    // at the start.
    Menu_Lateral[3]->setChecked(true);
}

void Cvd::build_side_panels() {
    for (std::size_t i = 0; i < MMINI.size(); ++i) {
        MMINI[i] = new QWidget(this);
        paint_picture_background(MMINI[i], QSize(Side_Panel_Width, 600));
        MMINI[i]->setVisible(i == 3);
    }
    const QSize big(Big_Button, Big_Button);
    const auto stack = [&](QWidget* panel, std::initializer_list<QToolButton*> buttons) {
        int y = 4;
        for (QToolButton* b : buttons) {
            // setParent puts the button at the new parent's corner, so the move must follow it.
            // With 32-pixel buttons and a gap of 4 the places are y = 4, 40, 76 and so on.
            b->setParent(panel);
            b->move(3, y);
            y += Big_Button + 4;
        }
    };
    const auto button = [&](art::Picture picture, bool checkable = false) {
        return picture_button(this, picture, big, checkable);
    };

    Command10 = button(art::Picture::Motif_Save);
    Command11 = button(art::Picture::Motif_Open);
    Command14 = button(art::Picture::Mirror_Left_Right);
    Command13 = button(art::Picture::Mirror_Top_Bottom);
    Command12 = button(art::Picture::Turn_Anticlockwise);
    Command18 = button(art::Picture::Turn_Clockwise);
    Check1 = button(art::Picture::Copy, true);
    Check2 = button(art::Picture::Cut, true);
    Tampon = button(art::Picture::Stamp, true);
    stack(MMINI[0], {Command10, Command11, Command14, Command13, Command12, Command18, Check1,
                     Check2, Tampon});
    for (QToolButton* b : {Command10, Command14, Command13, Command12, Command18, Tampon})
        b->setEnabled(false);

    Command5 = button(art::Picture::Harmony);
    Paletas = button(art::Picture::Colour_Cards);
    Command17 = button(art::Picture::Unused_Colours);
    Elimina_PS = button(art::Picture::Stray_Stitches);
    Pipeta = button(art::Picture::Pipette, true);
    stack(MMINI[1], {Command5, Paletas, Command17, Elimina_PS, Pipeta});

    Command3 = button(art::Picture::Grid_Lines);
    Neww = button(art::Picture::New_Design);
    Command2 = button(art::Picture::Frame);
    Command1 = button(art::Picture::Print);
    Command9 = button(art::Picture::Import);
    Command16 = button(art::Picture::Preview);
    Command7 = button(art::Picture::Lettering);
    stack(MMINI[2], {Command3, Neww, Command2, Command1, Command9, Command16, Command7});

    static constexpr art::Picture tool_pictures[6] = {
        art::Picture::Pen,  art::Picture::Fill,    art::Picture::Rectangle,
        art::Picture::Line, art::Picture::Ellipse, art::Picture::Fill_Five};
    // The group lets only one of the six tools be on at a time. Relleno and Borrado stay outside
    // it, so each can be switched on along with any tool.
    pinta_group_ = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        Pinta[static_cast<std::size_t>(i)] = button(tool_pictures[i], true);
        pinta_group_->addButton(Pinta[static_cast<std::size_t>(i)], i);
    }
    Relleno = button(art::Picture::Filled_Shapes, true);
    Borrado = button(art::Picture::Eraser, true);
    // The order on screen is not the order of the indexes: Pinta[5] stands at the top and Pinta[0]
    // sixth, at y = 4 + 5 x 36 = 184. The ids given above are unaffected by it.
    stack(MMINI[3], {Pinta[5], Pinta[1], Pinta[4], Pinta[2], Pinta[3], Pinta[0], Relleno, Borrado});
    Pinta[0]->setChecked(true);
}

// Collects one entry for each control with its text number and hands the whole table over at the
// end. It reads the control pointers, so it can only run after build_controls. The key names in
// brackets are plain text added to the tip; nothing here binds a key, so a changed key has to be
// changed here as well.
void Cvd::Load_Texts() {
    const auto tip = [](QObject* target, int number, const char* suffix = nullptr) {
        return common::tooltip(target, number, suffix ? QString::fromLatin1(suffix) : QString());
    };
    std::vector<common::Window_Text> table = {
        tip(Centrar, 61, " [C]"),
        tip(Guardar, 22, " [CTRL+S]"),
        tip(Abrir, 23, " [CTRL+A]"),
        tip(TextAidaxy, 24),
        tip(Textxy, 25),
        tip(Zoom[0], 35, " [NUM -]"),
        tip(Zoom[1], 36, " [NUM +]"),
        tip(Button_Undo, 37, " [CTRL+Z]"),
        tip(Autocentrado, 38),
        tip(Menu_Lateral[0], 39, " [F1]"),
        tip(Menu_Lateral[1], 40, " [F2]"),
        tip(Menu_Lateral[2], 41, " [F4]"),
        tip(Menu_Lateral[3], 42, " [F3]"),
        tip(Command10, 43),
        tip(Command11, 44),
        tip(Command12, 45),
        tip(Command13, 46),
        tip(Command14, 47),
        tip(Command18, 48),
        tip(Tampon, 49, " [CTRL+V]"),
        tip(Check1, 50, " [CTRL+C]"),
        tip(Check2, 51, " [CTRL+X]"),
        tip(Neww, 52),
        tip(Command2, 53),
        tip(Command9, 54),
        tip(Command16, 55, " [V]"),
        tip(Command7, 56),
        tip(Command5, 57),
        tip(Paletas, 58),
        tip(Command17, 59, " [A]"),
        tip(Pipeta, 60, " [W]"),
        tip(Pinta[0], 104, " [P]"),
        tip(Pinta[1], 105, " [F]"),
        tip(Pinta[2], 106, " [R]"),
        tip(Pinta[3], 107, " [L]"),
        tip(Pinta[4], 108, " [E]"),
        tip(Relleno, 109, " [O]"),
        tip(Borrado, 110, " [Q]"),
        tip(Command3, 118),
        tip(Command1, 119),
        tip(Pinta[5], 120, " [I]"),
        tip(Elimina_PS, 121),
    };
    // The stitch kinds 1..9 take texts 26..34 with the key of the keypad that repeats their
    // place in the block.
    static constexpr const char* keypad[10] = {nullptr,    " [NUM 5]", " [NUM 9]", " [NUM 7]",
                                               " [NUM 3]", " [NUM 1]", " [NUM 4]", " [NUM 8]",
                                               " [NUM 6]", " [NUM 2]"};
    // Kind 1 takes text 26 with NUM 5, kind 2 text 27 with NUM 9. The keypad table has an unused
    // entry 0 so that the kind can index it directly.
    for (int kind = 1; kind <= 9; ++kind)
        table.push_back(tip(Puntada[static_cast<std::size_t>(kind)], 25 + kind, keypad[kind]));
    common::load_texts(Idioma, table);
}

// Brings the window to its starting state: texts and settings first, then the canvas from the
// current header, then the colour, the stitch kind and the layout. The later steps read back what
// the earlier ones put into the canvas and the palette, so they cannot simply be reordered.
void Cvd::Form_Load() {
    Load_Texts();
    Load_Settings(Pantalla->model(), *Paletero);
    Paletero->Inicia(Program_Folder);

    const formats::Design_Header& h = Current_Header;
    // The design's size, zoom, lines and centre are set as one group while the canvas is not
    // active. Arrange brackets its changes in the same way.
    Pantalla->set_Activo(false);
    Pantalla->set_Ancho(h.Width);
    Pantalla->set_Alto(h.Height);
    Pantalla->set_Zoom(h.Start_Zoom);
    Pantalla->set_linea_Paso(h.Thick_Step);
    Pantalla->set_Color_Fina(h.Fine_Colour);
    Pantalla->set_Color_Gruesa(h.Thick_Colour);
    // Reads the size back from the canvas, so both sizes must be set before. The division drops a
    // half: a width of 101 gives 50.
    Pantalla->set_CentroX(Pantalla->Ancho() / 2);
    Pantalla->set_CentroY(Pantalla->Alto() / 2);
    Manda_Transparente();
    // The maximums must come before the values. A scroll bar cuts its value to its range, which
    // ends at 99 by default, so a centre of 150 set first would become 99.
    HS->setMaximum(Pantalla->Ancho());
    VS->setMaximum(Pantalla->Alto());
    HS->setValue(Pantalla->CentroX());
    VS->setValue(Pantalla->CentroY());
    Pantalla->set_Activo(true);
    Pantalla->set_Color_Fondo(Current_Header.Background_Colour);

    const platform::program::Version v = platform::program::version();
    setWindowTitle(QStringLiteral("Corvinda ® %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    TextAidaxy->setText(Size_Zoom_Label(Pantalla->Ancho(), Pantalla->Alto(), Pantalla->Zoom()));

    Paletero->Refresh();
    Sincroniza_Paletas();
    // The colour found is selected and then read back, so both colour variables start with what
    // the palette really holds as selected.
    Paletero->Color_Seleccionado(Paletero->BUSCA_FLASH());
    Current_Colour = Last_Colour = Paletero->Color_Seleccionado();

    Current_Stitch_Kind = 1;
    // Nothing has been changed yet, so closing now asks no question.
    Design_Saved = true;
    Stop_Requested = false;
    // setChecked signals only a change. If the button is already checked the handler would not
    // run, so it is called directly.
    if (Puntada[1]->isChecked())
        Puntada_Click(1);
    else
        Puntada[1]->setChecked(true);
    // Comes last because the scroll bars' ranges are taken from the canvas size set above.
    Arrange();
}

void Cvd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

// Works out the whole layout from the window's present size, so it can be called at any time and
// repeatedly once the controls exist.
void Cvd::Arrange() {
    const int width = this->width();
    // A window lower than the palette gives a height of 0 instead of a negative one.
    const int area = std::max(0, height() - Palette_Height);
    // The docked controls follow the window whatever its size.
    Paletero->setGeometry(0, area, width, Palette_Height);
    Menu->setGeometry(width - Menu_Width, 0, Menu_Width, area);
    for (QWidget* panel : MMINI)
        panel->setGeometry(width - Menu_Width - Side_Panel_Width, 0, Side_Panel_Width, area);
    // Only the height is set at this point, so that the background still follows the window when
    // the narrow case below returns early.
    Fondo->resize(Fondo->width(), area);

    // The canvas keeps its last layout in a window too narrow for one.
    if (isMinimized() || width < Narrowest_Layout) return;
    Pantalla->set_Activo(false);
    Fondo->setGeometry(0, 0, width - Menu_Width - Side_Panel_Width, area);
    // Leaves a strip for the scroll bars. With Fondo at 617 x 517 the canvas gets 600 x 500, the
    // bars start at x = 600 and y = 500, and Centrar fills the corner between them.
    const int w = std::max(0, Fondo->width() - Corner);
    const int h = std::max(0, Fondo->height() - Corner);
    Pantalla->resize(w, h);
    Centrar->move(w, h);
    VS->setGeometry(w, 0, Corner, h);
    // The range is the design's height in cells, not pixels, because the bar's value is the row at
    // the canvas's centre.
    VS->setMaximum(Pantalla->Alto());
    HS->setGeometry(0, h, w, Corner);
    HS->setMaximum(Pantalla->Ancho());
    Pantalla->set_Activo(true);
    Pantalla->Refresh();
}

void Cvd::closeEvent(QCloseEvent* event) {
    // A fill runs inside the event loop: it is stopped, and the window closes once the fill has
    // ended (the release that started it closes it again), with the usual question.
    if (Fill_Running()) {
        Stop_Requested = true;
        close_after_fill_ = true;
        event->ignore();
        // Returns before the question and the saving of the settings; both take place when the
        // window is closed again.
        return;
    }
    if (!Design_Saved) {
        const platform::Answer answer = platform::message_box(
            Idioma.Lee(91) + QLatin1Char('\n') + Idioma.Lee(92), Idioma.Lee(93),
            platform::Icon::Question, platform::Buttons::YesNo, 2, this);
        // An ignored close event leaves the window open. With a saved design no question is put
        // and the event stays accepted, as Qt delivers it.
        if (answer == platform::Answer::No) event->ignore();
    }
    Save_Settings(*Paletero);
    // QWidget's own handler accepts the event, so calling it after a No would undo the ignore and
    // close the window.
    if (event->isAccepted()) QWidget::closeEvent(event);
}

// Takes the design model and the palette from the window and leaves the work to the overload with
// four parameters, whose result it returns.
bool Save_Design_File(const QString& Path, Cvd& window, common::Barra* bar) {
    return Save_Design_File(Path, window.Pantalla->model(), *window.Paletero, bar);
}

} // namespace designer
