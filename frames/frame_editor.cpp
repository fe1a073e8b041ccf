// The frame editor's controls, layout, texts, load and close, and the canvas's mouse.

#include "frames/frame_editor.h"

#include "common/language_editor_shortcut.h"
#include "common/window_texts.h"
#include "frames/frame_art.h"
#include "frames/frame_model.h"
#include "frames/frame_parts.h"
#include "frames/frame_texts.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/program.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

namespace frames {

namespace {

// The panel's rows are 36 pixels apart, so a button 32 high leaves a gap of 4.
constexpr int Button_Width = 38;
constexpr int Button_Height = 32;
// Three of these make a block 78 pixels high: from 81 it ends at 159, just above the lower rows,
// which start at 162.
constexpr int Stitch_Button = 26;

// The parent owns the button. The picture is drawn at the icon's size, 6 pixels less than the
// button each way: 38 x 32 gives an icon of 32 x 26. Without focus of its own, a button leaves the
// keyboard focus where it was when clicked.
QToolButton* picture_button(QWidget* parent, art::Picture picture, QRect place, bool checkable) {
    auto* b = new QToolButton(parent);
    b->setGeometry(place);
    b->setIconSize(place.size() - QSize(6, 6));
    b->setIcon(art::picture(picture, b->iconSize()));
    b->setCheckable(checkable);
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The colour goes into the WindowText role, which QLabel uses for its text. The "0,0" stands until
// show_size or show_cell writes over it.
QLabel* info_label(QWidget* parent, const QColor& colour, QRect place) {
    auto* l = new QLabel(QStringLiteral("0,0"), parent);
    l->setGeometry(place);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    QFont f = l->font();
    f.setPointSizeF(7.5);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

} // namespace

// The folder and the rest are joined as they are, so Program_Folder must end with its separator.
// Form_Load reads this file and closeEvent writes it.
QString Palette_Between_Runs() {
    return Program_Folder + QStringLiteral("entorno/pal_marco.tmp");
}

// The order matters: the controls must exist before they are connected, and Form_Load fills them,
// so it comes last.
Marcos::Marcos(QWidget* parent) : QWidget(parent) {
    // A folder set beforehand is kept. It has to be known before Form_Load, which builds the
    // palette's path from it.
    if (Program_Folder.isEmpty()) Program_Folder = platform::program::folder();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The controls are placed at fixed coordinates and no layout moves them, so the window can't
    // be resized.
    setFixedSize(Window_Width, Window_Height);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(Window_Width / 2, Window_Height / 2));
    build_controls();
    connect_controls();
    // The window sees its keys before the control that has the focus.
    qApp->installEventFilter(this);
    common::react_to_language_editor_key(this);
    Form_Load();
}

Marcos::~Marcos() {
    // The filter was installed on the application, which outlives this window, so it is taken off
    // before the members go.
    qApp->removeEventFilter(this);
}

// Both control classes are registered first because create() finds them by class name. The window
// is the parent of everything built here and so deletes it.
void Marcos::build_controls() {
    grid::register_QUOR_Pantalla();
    palette::register_paletero();

    Pantalla = qobject_cast<grid::Pantalla*>(
        platform::components::create(QString::fromLatin1(grid::Pantalla::Class_Name), this));
    Pantalla->setGeometry(0, 0, Canvas_Width, Canvas_Height);
    HS = new QScrollBar(Qt::Horizontal, this);
    HS->setGeometry(0, Canvas_Height, Canvas_Width, Bar);
    HS->setPageStep(10);
    VS = new QScrollBar(Qt::Vertical, this);
    VS->setGeometry(Canvas_Width, 0, Bar, Canvas_Height);
    VS->setPageStep(10);
    Centrar = picture_button(this, art::Picture::Centre,
                             QRect(Canvas_Width, Canvas_Height, Bar, Bar), false);
    // picture_button leaves 6 pixels around an icon, too much for this small corner button, so its
    // picture is drawn again with a margin of 2.
    Centrar->setIconSize(QSize(Bar - 2, Bar - 2));
    Centrar->setIcon(art::picture(art::Picture::Centre, Centrar->iconSize()));

    Paletero = qobject_cast<palette::Paletero*>(
        platform::components::create(QString::fromLatin1(palette::Paletero::Class_Name), this));
    Paletero->setGeometry(0, Window_Height - Palette_Height, Window_Width, Palette_Height);
    Paletero->ScaleWidth(Window_Width);

    build_tool_panel();
}

// Places two columns of buttons. row(n) counts from the top and lower(n) from below the block of
// stitch kinds: lower(0) is 162 and lower(5) is 342.
void Marcos::build_tool_panel() {
    const int left = Window_Width - Panel_Width + 4;
    const int right = left + Button_Width + 3;
    auto row = [](int n) { return 4 + n * 36; };
    auto place = [&](int x, int y) { return QRect(x, y, Button_Width, Button_Height); };

    Command2 = picture_button(this, art::Picture::Save, place(left, row(0)), false);
    Command1 = picture_button(this, art::Picture::Open, place(right, row(0)), false);
    Command1->setCursor(Qt::PointingHandCursor);
    Command2->setCursor(Qt::PointingHandCursor);
    TextAidaxy = info_label(this, QColor(192, 64, 0), QRect(left, 40, 79, 17));
    Label1 = info_label(this, QColor(0, 0, 255), QRect(left, 60, 79, 17));

    // The 3 x 3 block repeats the numeric keypad: kinds 3 7 2 / 6 1 8 / 5 9 4.
    static constexpr int block[3][3] = {{3, 7, 2}, {6, 1, 8}, {5, 9, 4}};
    puntada_group_ = new QButtonGroup(this);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The kind serves as the group's id and as the index in Puntada, so a click reports
            // the kind directly, wherever the button sits in the block.
            const int kind = block[r][c];
            auto* b = new QToolButton(this);
            b->setGeometry(left + 1 + c * Stitch_Button, 81 + r * Stitch_Button, Stitch_Button,
                           Stitch_Button);
            b->setIconSize(QSize(Stitch_Button - 4, Stitch_Button - 4));
            b->setIcon(art::stitch_kind(kind, b->iconSize()));
            b->setCheckable(true);
            b->setFocusPolicy(Qt::NoFocus);
            puntada_group_->addButton(b, kind);
            Puntada[static_cast<std::size_t>(kind)] = b;
        }
    }
    // Matches the Current_Stitch_Kind of 1 that Form_Load sets; change both together.
    Puntada[1]->setChecked(true);

    const int base = 162;
    auto lower = [&](int n) { return base + n * 36; };
    Zoom[0] = picture_button(this, art::Picture::Zoom_Out, place(left, lower(0)), false);
    Zoom[1] = picture_button(this, art::Picture::Zoom_In, place(right, lower(0)), false);
    Button_Undo = picture_button(this, art::Picture::Undo, place(left, lower(1)), false);
    // There is nothing to undo until a mouse button is released over the canvas, which is where it
    // gets enabled.
    Button_Undo->setEnabled(false);
    Paletas = picture_button(this, art::Picture::Colour_Cards, place(right, lower(1)), false);
    Command16 = picture_button(this, art::Picture::Preview, place(left, lower(2)), false);
    Command4 = picture_button(this, art::Picture::Measures, place(right, lower(2)), false);

    pinta_group_ = new QButtonGroup(this);
    Pinta[0] = picture_button(this, art::Picture::Paint, place(left, lower(3)), true);
    Pinta[1] = picture_button(this, art::Picture::Mark, place(right, lower(3)), true);
    // The ids equal the indices, and connect_controls turns them into tools. A QButtonGroup is
    // exclusive by default, so checking one button releases the other.
    for (int i = 0; i < 2; ++i) pinta_group_->addButton(Pinta[static_cast<std::size_t>(i)], i);
    Pinta[0]->setChecked(true);

    parte_group_ = new QButtonGroup(this);
    Parte[0] = picture_button(this, art::Picture::Corner, place(left, lower(4)), true);
    Parte[1] = picture_button(this, art::Picture::Horizontal_Side, place(right, lower(4)), true);
    Parte[2] = picture_button(this, art::Picture::Vertical_Side, place(left, lower(5)), true);
    for (int i = 0; i < 3; ++i) parte_group_->addButton(Parte[static_cast<std::size_t>(i)], i);
    Parte[0]->setChecked(true);

    Check1 = picture_button(this, art::Picture::Symmetric, place(right, lower(5)), true);
    Check1->setChecked(true);
    // Takes the same place as Check1, so the two must not be visible together. It starts hidden
    // because the editor opens on the corner, the part that uses Check1.
    Command3 = picture_button(this, art::Picture::Side_Copy, place(right, lower(5)), false);
    Command3->hide();
}

void Marcos::connect_controls() {
    // The canvas sends its coordinates as floats; the cast drops the fraction before the handlers
    // use them as cell numbers.
    connect(Pantalla, &grid::Pantalla::MouseDown, this, [this](int button, int, float x, float y) {
        Pantalla_MouseDown(button, static_cast<int>(x), static_cast<int>(y));
    });
    connect(Pantalla, &grid::Pantalla::MouseMove, this, [this](int button, int, float x, float y) {
        Pantalla_MouseMove(button, static_cast<int>(x), static_cast<int>(y));
    });
    connect(Pantalla, &grid::Pantalla::MouseUp, this, [this](int button, int, float x, float y) {
        Pantalla_MouseUp(button, static_cast<int>(x), static_cast<int>(y));
    });
    // Only the second number of the signal is used, as the slot to paint with, and it must fit in
    // a byte.
    connect(Paletero, &palette::Paletero::Salto, this,
            [](int, int Destino) { Current_Colour = static_cast<std::uint8_t>(Destino); });

    connect(Command1, &QAbstractButton::clicked, this, &Marcos::Command1_Click);
    connect(Command2, &QAbstractButton::clicked, this, &Marcos::Command2_Click);
    connect(Command3, &QAbstractButton::clicked, this, &Marcos::Command3_Click);
    connect(Command4, &QAbstractButton::clicked, this, &Marcos::Command4_Click);
    connect(Command16, &QAbstractButton::clicked, this, &Marcos::Command16_Click);
    connect(Paletas, &QAbstractButton::clicked, this, &Marcos::Paletas_Click);
    connect(Centrar, &QAbstractButton::clicked, this, &Marcos::Centrar_Click);
    connect(Zoom[0], &QAbstractButton::clicked, this, [this] { Zoom_Click(0); });
    connect(Zoom[1], &QAbstractButton::clicked, this, [this] { Zoom_Click(1); });
    connect(Button_Undo, &QAbstractButton::clicked, this, [this] { Pantalla->Undo(); });
    // clicked is sent for the user's clicks and not for setChecked, so code that changes Check1
    // has to set symmetric_drawing_ itself, as Apply_Symmetry_Rule does.
    connect(Check1, &QAbstractButton::clicked, this, &Marcos::Check1_Click);
    // Picking a stitch kind also leaves the marking tool. Current_Tool is set by hand because
    // setChecked doesn't raise the group's idClicked.
    connect(puntada_group_, &QButtonGroup::idClicked, this, [this](int kind) {
        Current_Stitch_Kind = kind;
        Pinta[0]->setChecked(true);
        Current_Tool = tool::Paint;
    });
    connect(pinta_group_, &QButtonGroup::idClicked, this,
            [](int i) { Current_Tool = i == 0 ? tool::Paint : tool::Mark; });
    connect(parte_group_, &QButtonGroup::idClicked, this, [this](int p) { Change_Part(p); });
    // A bar's value is the cell at the canvas's centre, not the first visible one. Programmed
    // changes come through here too unless signals are blocked.
    connect(HS, &QScrollBar::valueChanged, this, [this](int value) {
        Pantalla->set_CentroX(value);
        Pantalla->Refresh();
    });
    connect(VS, &QScrollBar::valueChanged, this, [this](int value) {
        Pantalla->set_CentroY(value);
        Pantalla->Refresh();
    });
}

void Marcos::Load_Texts() {
    using common::tooltip;
    std::vector<common::Window_Text> table = {
        common::caption(this, text::Editor_Caption),
        tooltip(Command1, text::Tip_Open),
        tooltip(Command2, text::Tip_Save),
        tooltip(TextAidaxy, text::Tip_Size),
        tooltip(Label1, text::Tip_Cell),
        tooltip(Zoom[0], text::Tip_Zoom_Out, QStringLiteral(" [NUM -]")),
        tooltip(Zoom[1], text::Tip_Zoom_In, QStringLiteral(" [NUM +]")),
        tooltip(Button_Undo, text::Tip_Undo),
        tooltip(Paletas, text::Tip_Colour_Cards),
        tooltip(Command16, text::Tip_Preview),
        tooltip(Command4, text::Tip_Measures),
        tooltip(Pinta[0], text::Tip_Paint),
        tooltip(Pinta[1], text::Tip_Mark),
        tooltip(Parte[0], text::Tip_Corner),
        tooltip(Parte[1], text::Tip_Horizontal_Side),
        tooltip(Parte[2], text::Tip_Vertical_Side),
        tooltip(Check1, text::Tip_Symmetric),
        tooltip(Centrar, text::Tip_Centre),
        tooltip(Command3, text::Tip_Side_Copy),
    };
    // The nine tips must have consecutive numbers in order of kind, not of position in the block:
    // kind 1 takes Tip_First_Stitch and kind 9 the number 8 above it.
    for (int kind = 1; kind <= 9; ++kind)
        table.push_back(
            tooltip(Puntada[static_cast<std::size_t>(kind)], text::Tip_First_Stitch + kind - 1));
    common::load_texts(Idioma, table);
}

// Puts the window in its starting state: texts, canvas measures, the palette of the last run, the
// symmetry rule and finally a file from the command line. Each stage uses what the ones before it
// have set.
void Marcos::Form_Load() {
    Load_Texts();
    current_part_ = part::Corner;
    // The corner's measures are shared state and may hold anything a caller left, so they pass
    // through valid_file_measure before the canvas gets them.
    Corner_Width = valid_file_measure(Corner_Width);
    Corner_Height = valid_file_measure(Corner_Height);

    // The canvas is inactive while its measures, zoom, centre and colours change one by one, and
    // is switched on when they agree.
    Pantalla->set_Activo(false);
    Pantalla->set_Ancho(Corner_Width);
    Pantalla->set_Alto(Corner_Height);
    Pantalla->set_Zoom(Start_Zoom);
    // Integer division: a width of 25 puts the centre at 12.
    Pantalla->set_CentroX(Pantalla->Ancho() / 2);
    Pantalla->set_CentroY(Pantalla->Alto() / 2);
    Pantalla->set_Color_Fondo(0xFFFFFF);
    // Entry 0 stands for no stitch, so it gets the same white as the background.
    Pantalla->ADD_Color(0, 255, 255, 255);
    set_scroll_bars();
    Pantalla->set_Activo(true);

    Paletero->Inicia(Program_Folder);
    // A missing palette leaves the palette empty, as on the first run.
    Paletero->Cargar_Paleta(Palette_Between_Runs());
    Paletero->Refresh();
    // The slot is read back from the control instead of reusing what BUSCA_FLASH returned, so the
    // painting colour follows the real selection.
    Paletero->Color_Seleccionado(Paletero->BUSCA_FLASH());
    Current_Colour = static_cast<std::uint8_t>(Paletero->Color_Seleccionado());
    Current_Stitch_Kind = 1;
    // Has to come after the palette is loaded, or the canvas would paint with colours from before.
    Copy_Palette_To_Canvas(*Paletero, Pantalla->model());

    show_size();
    // Set before Apply_Symmetry_Rule, which switches it off again if the corner isn't square.
    symmetric_drawing_ = true;
    Pantalla->Refresh();
    Apply_Symmetry_Rule();
    // Nothing has been drawn yet, so closing now asks no question.
    Frame_Saved = true;

    const QString command_line = platform::program::command_line();
    // A blank command line is ignored. A file is opened last, over an editor that is already
    // complete.
    if (!command_line.trimmed().isEmpty()) {
        dialog_file_name_ = command_line;
        Open_Command_Line(command_line);
    }
}

void Marcos::show_size() {
    TextAidaxy->setText(QStringLiteral("%1,%2 Z=%3")
                            .arg(Pantalla->Ancho())
                            .arg(Pantalla->Alto())
                            .arg(Pantalla->Zoom()));
}

void Marcos::set_scroll_bars() {
    // Lowering a maximum can clamp the bar's value and send valueChanged, whose handler would move
    // the canvas's centre before setValue reads it. Blocking the signals keeps the centre as it
    // was.
    const QSignalBlocker quiet_h(HS);
    const QSignalBlocker quiet_v(VS);
    HS->setMinimum(0);
    VS->setMinimum(0);
    HS->setMaximum(Pantalla->Ancho());
    VS->setMaximum(Pantalla->Alto());
    HS->setValue(Pantalla->CentroX());
    VS->setValue(Pantalla->CentroY());
}

void Marcos::set_busy(bool busy) {
    if (busy)
        setCursor(art::busy_pointer());
    else
        unsetCursor();
}

// Mirrored drawing swaps X and Y, which fits only a square corner: on one 30 wide and 20 high,
// cell (25,3) would mirror to (3,25), outside it. A corner that isn't square has the option
// unchecked and disabled. A square one has it enabled, but its check is left as it was.
void Marcos::Apply_Symmetry_Rule() {
    if (current_part_ != part::Corner) return;
    Check1->show();
    if (Corner_Width == Corner_Height) {
        Check1->setEnabled(true);
        return;
    }
    Check1->setChecked(false);
    symmetric_drawing_ = false;
    Check1->setEnabled(false);
}

void Marcos::Check1_Click() {
    symmetric_drawing_ = Check1->isChecked();
}

// ---- The canvas's mouse

void Marcos::show_cell(int X, int Y) {
    Label1->setText(QStringLiteral("%1 , %2").arg(X).arg(Y));
}

// Paints the cell and, with symmetry on, its mirror across the diagonal with the matching kind: a
// stroke at (4,9) also paints (9,4). Colour 0 takes the same path, so clearing is mirrored too.
void Marcos::Paint_Stroke(int X, int Y) {
    const int kind = Current_Stitch_Kind;
    Pantalla->ADD_Punto(kind, static_cast<float>(X), static_cast<float>(Y), Current_Colour);
    // The range check protects the index into Transpose_Kinds; other kinds are painted once,
    // without a mirror.
    if (symmetric_drawing_ && current_part_ == part::Corner && kind >= 1 && kind <= 9)
        Pantalla->ADD_Punto(Transpose_Kinds[static_cast<std::size_t>(kind)], static_cast<float>(Y),
                            static_cast<float>(X), Current_Colour);
}

// Marks in the palette the colours stitched in one cell, after removing the previous marks, so
// during a drag the marks are those of the last cell. Each of the nine kinds can hold its own
// colour there.
void Marcos::Mark_Colours(int X, int Y) {
    Paletero->Des_Marcar_Todos();
    for (int kind = 1; kind <= 9; ++kind) {
        const int s = Pantalla->Lee_Punto(kind, X, Y);
        if (s == 0) continue;
        // The slot is looked up by its RGB value instead of using s directly, so among slots of
        // equal colour the one marked is whichever Busca_Color returns. 0 means no match.
        const int slot = Paletero->Busca_Color(Paletero->Pal_Rojo(s), Paletero->Pal_Verde(s),
                                               Paletero->Pal_Azul(s));
        if (slot != 0) Paletero->Marcar(slot, kind);
    }
}

void Marcos::Pantalla_MouseDown(int Button, int X, int Y) {
    // Done on the press and not on the moves, so a whole drag falls under a single reset.
    Pantalla->Undo_Reset();
    // Button 2 works with colour 0 for the whole drag; Pantalla_MouseUp gives back the palette's
    // selected colour.
    if (Button == 2) Current_Colour = 0;
    if (Current_Tool == tool::Paint) {
        Paint_Stroke(X, Y);
        show_cell(X, Y);
    } else if (Current_Tool == tool::Mark) {
        Mark_Colours(X, Y);
    }
}

void Marcos::Pantalla_MouseMove(int Button, int X, int Y) {
    show_cell(X, Y);
    // Without a button held, the pointer just updates the cell label.
    if (Button == 0) return;
    if (Current_Tool == tool::Paint)
        Paint_Stroke(X, Y);
    else if (Current_Tool == tool::Mark)
        Mark_Colours(X, Y);
}

void Marcos::Pantalla_MouseUp(int Button, int X, int Y) {
    Frame_Saved = false;
    Pinta[0]->setChecked(true);
    // Marking lasts for one press: releasing the button goes back to painting, in the variable and
    // on the button alike.
    Current_Tool = tool::Paint;
    show_cell(X, Y);
    Button_Undo->setEnabled(true);
    if (Button == 2) Current_Colour = static_cast<std::uint8_t>(Paletero->Color_Seleccionado());
}

// ---- Keys and closing

bool Marcos::eventFilter(QObject* watched, QEvent* event) {
    // The filter sits on the application and sees the events of every window, so others are let
    // through here. The widget test must come before the cast, since the watched object may not be
    // a widget.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only the numeric keypad zooms; plus and minus on the main keyboard go on to the focused
    // control. Returning true stops the key from reaching it.
    if (!key->modifiers().testFlag(Qt::KeypadModifier)) return false;
    if (key->key() == Qt::Key_Plus) {
        Zoom_Click(1);
        return true;
    }
    if (key->key() == Qt::Key_Minus) {
        Zoom_Click(0);
        return true;
    }
    return false;
}

// With unsaved changes, any answer but OK keeps the window open and writes nothing. The palette is
// stored once closing is certain.
void Marcos::closeEvent(QCloseEvent* event) {
    if (!Frame_Saved) {
        const platform::Answer answer = platform::message_box(
            Idioma.Lee(text::Close_Question), Idioma.Lee(text::Close_Question_Title),
            platform::Icon::Question, platform::Buttons::OkCancel, 2, this);
        if (answer != platform::Answer::Ok) {
            event->ignore();
            return;
        }
    }
    // The next start comes back with this palette; a failure only loses that convenience.
    Paletero->Guarda_Paleta(Palette_Between_Runs());
    QWidget::closeEvent(event);
}

} // namespace frames
