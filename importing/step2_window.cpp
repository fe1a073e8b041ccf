/*
 * Runs the window in which a loaded picture is turned into stitches, with two pictures of one
 * size, Remaining_Picture and Stitch_Picture, and a palette that belongs to them. The constructor
 * makes the undo ring, builds and connects the controls, then loads the picture and records the
 * first undo state. Redisplay() picks the picture to show from the front page of TTab. Work runs
 * between Lock_UI() and Unlock_UI(), which may nest. Esc or a close request during work only sets
 * Abort_Flag, and a refused close is repeated after the last unlock.
 */
#include "importing/step2_window.h"

#include "common/barra.h"
#include "common/entrada.h"
#include "common/language_editor_shortcut.h"
#include "common/list_choice.h"
#include "common/maximised_window.h"
#include "common/window_texts.h"
#include "importing/card_colours.h"
#include "importing/colour_conversion.h"
#include "importing/histogram_window.h"
#include "importing/import_state.h"
#include "importing/step2_art.h"
#include "importing/step2_texts.h"
#include "importing/step2_widgets.h"
#include "palette/paletero.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/picture_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace zaduduzi {

namespace T = step2_texts;
using step2_art::Button;

namespace {

constexpr int Button_Side = 36;
// An icon of 28 in a button of 36 leaves 4 pixels free on each side.
constexpr int Icon_Side = 28;
constexpr int Tab_Width = 720;
constexpr int Tab_Height = 204;
// The panel is exactly as high as the tabs. The column of five buttons beside them needs 5 * 36 =
// 180 pixels and so fits into the 204.
constexpr int Panel_Height = Tab_Height;
constexpr int Bar_Height = 22;
constexpr int Entry_Width = 64;
constexpr int Entry_Height = 22;
constexpr int Marker_Interval_Ms = 750;

// The parent owns the button. Buttons placed at 0, 0 get their real position later, from
// Picture2_Resize() or Form_Resize().
QAbstractButton* picture_button(QWidget* parent, Button art, int x, int y) {
    auto* button = new QToolButton(parent);
    button->setIcon(step2_art::button_icon(art, Icon_Side));
    button->setIconSize(QSize(Icon_Side, Icon_Side));
    button->setGeometry(x, y, Button_Side, Button_Side);
    button->setAutoRaise(false);
    return button;
}

// The box is made without a title, because Load_Texts() gives each frame its caption.
QGroupBox* frame(QWidget* parent, const QRect& place) {
    auto* box = new QGroupBox(parent);
    box->setGeometry(place);
    return box;
}

common::Entrada* entry(QWidget* parent, int x, int y) {
    auto* e = new common::Entrada(parent);
    e->setGeometry(x, y, Entry_Width, Entry_Height);
    return e;
}

// The palette and the font are copied, changed and set back, since a widget hands them out
// read-only.
QLabel* value_label(QWidget* parent, const QColor& colour, int y) {
    auto* label = new QLabel(parent);
    label->setGeometry(4, y, 60, 16);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(8);
    label->setFont(font);
    return label;
}

} // namespace

// The order matters: Form_Load() records an undo state in ring_ and sets values on the controls
// that build() makes. An accepted close deletes the window, so it has to be created with new.
Importa_paso_2::Importa_paso_2(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    ring_ = std::make_unique<Undo_Ring>(work_path(QString()));
    build();
    Form_Load();
}

Importa_paso_2::~Importa_paso_2() {
    // closeEvent() has already removed the filter after a normal close, and removing it again does
    // nothing. This covers a window destroyed without being closed, and qApp is null once the
    // application object is gone.
    if (qApp) qApp->removeEventFilter(this);
}

// --- Building ------------------------------------------------------------------------------

void Importa_paso_2::build() {
    // Keeps this a window of its own even when a parent is passed in.
    setWindowFlag(Qt::Window);
    // The window is still hidden, so Qt holds the resize event back until it is shown.
    // Form_Resize() therefore does not run before the controls it places exist.
    resize(1024, 740);

    IVW = new platform::imaging::Picture_View(this);
    // The view's own scroll bars stay off, since VScroll1 and HScroll2 do the scrolling through
    // their change handlers.
    IVW->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    IVW->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(IVW, &platform::imaging::Picture_View::Pressed, this, &Importa_paso_2::IVW_Press);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    HScroll2 = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar* bar : {VScroll1, HScroll2}) {
        bar->setPageStep(10);
        // Out of reach until Form_Load() has a picture and can give the bars a range.
        bar->setEnabled(false);
    }
    connect(HScroll2, &QScrollBar::valueChanged, this, &Importa_paso_2::HScroll2_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Importa_paso_2::VScroll1_Change);
    Centra_todos = picture_button(this, Button::Centre, 0, 0);
    // The cast holds because picture_button() creates a QToolButton. The smaller icon suits the
    // corner between the scroll bars, where Form_Resize() squeezes this button in.
    static_cast<QToolButton*>(Centra_todos)->setIconSize(QSize(14, 14));
    connect(Centra_todos, &QAbstractButton::clicked, this, &Importa_paso_2::Centra_todos_Click);

    // The picked-colour box floats over the view's left edge.
    Picture1 = new QWidget(this);
    Picture1->setAutoFillBackground(true);
    Picture1->resize(68, 112);
    Label1 = value_label(Picture1, QColor(128, 0, 0), 2);
    Label2 = value_label(Picture1, QColor(0, 100, 0), 18);
    Label3 = value_label(Picture1, QColor(0, 0, 128), 34);
    Label4 = value_label(Picture1, QColor(110, 110, 110), 50);
    Shape1 = new Colour_Swatch(Picture1);
    Shape1->setGeometry(6, 70, 56, 36);

    build_bottom_panel();

    // The control is created by its class name, so the class has to be registered first.
    palette::register_paletero();
    Paletero = qobject_cast<palette::Paletero*>(
        platform::components::create(QString::fromLatin1(palette::Paletero::Class_Name), this));
    connect(Paletero, &palette::Paletero::Salto, this, &Importa_paso_2::Paletero_Salto);

    Timer1 = new QTimer(this);
    Timer1->setInterval(Marker_Interval_Ms);
    connect(Timer1, &QTimer::timeout, this, &Importa_paso_2::Timer1_Timer);

    // Esc reaches the window before any of its controls, as does Ctrl+Alt+L.
    qApp->installEventFilter(this);
    common::react_to_language_editor_key(this);
}

// Makes the tabs and, beside them, the column of buttons that stays in view whichever page is in
// front.
void Importa_paso_2::build_bottom_panel() {
    Picture2 = new QWidget(this);
    TTab = new QTabWidget(Picture2);
    TTab->resize(Tab_Width, Tab_Height);
    auto* page0 = new QWidget;
    auto* page1 = new QWidget;
    TTab->addTab(page0, QString());
    TTab->addTab(page1, QString());
    build_page0(page0);
    build_page1(page1);
    // Connected only after the pages are in: adding the first page already emits currentChanged,
    // and TTab_Click() uses Paletero, which build() creates after this panel.
    connect(TTab, &QTabWidget::currentChanged, this, &Importa_paso_2::TTab_Click);

    Command5 = picture_button(Picture2, Button::Histogram, 0, 0);
    Command11 = picture_button(Picture2, Button::Zoom_In, 0, 0);
    Command8 = picture_button(Picture2, Button::Zoom_Out, 0, 0);
    Undea = picture_button(Picture2, Button::Undo, 0, 0);
    Command7 = picture_button(Picture2, Button::Restart, 0, 0);
    // Save_Undo_Step() switches it on once there is an earlier state to go back to.
    Undea->setEnabled(false);
    connect(Command5, &QAbstractButton::clicked, this, &Importa_paso_2::Command5_Click);
    connect(Command11, &QAbstractButton::clicked, this, &Importa_paso_2::Command11_Click);
    connect(Command8, &QAbstractButton::clicked, this, &Importa_paso_2::Command8_Click);
    connect(Undea, &QAbstractButton::clicked, this, &Importa_paso_2::Undea_Click);
    connect(Command7, &QAbstractButton::clicked, this, &Importa_paso_2::Command7_Click);
}

void Importa_paso_2::build_page0(QWidget* page) {
    Frame2 = frame(page, QRect(4, 4, 172, 142));
    List2 = new QListWidget(Frame2);
    List2->setGeometry(8, 20, 156, 88);
    common::on_user_choice(List2, [this](QListWidgetItem*) { List2_Click(); });
    Image1 = new QLabel(Frame2);
    Image1->setGeometry(8, 114, 156, 20);
    Image1->setPixmap(step2_art::card_picture(156, 20));

    MiniTab = new QTabWidget(page);
    MiniTab->setGeometry(182, 4, 530, 142);
    QWidget* pages[4];
    // The loop variable is a reference to the pointer, so each new page is stored in the array for
    // the code below.
    for (QWidget*& p : pages) {
        p = new QWidget;
        MiniTab->addTab(p, QString());
    }
    connect(MiniTab, &QTabWidget::currentChanged, this, &Importa_paso_2::MiniTab_Click);

    // Page 0: the selection.
    Frame1 = frame(pages[0], QRect(4, 4, 204, 104));
    Magic = entry(Frame1, 8, 24);
    Command17 = picture_button(Frame1, Button::Shrink, 8, 56);
    Command16 = picture_button(Frame1, Button::Grow, 50, 56);
    Command2 = picture_button(Frame1, Button::Invert, 92, 56);
    Frame3 = frame(pages[0], QRect(214, 4, 140, 104));
    Command6 = picture_button(Frame3, Button::Paint, 8, 40);
    Command9 = picture_button(Frame3, Button::Mean, 50, 40);
    Command15 = picture_button(Frame3, Button::Discard, 92, 40);
    Command10 = picture_button(pages[0], Button::Convert_Area, 366, 44);
    // The selection tools start out of reach. The casts give the list one element type, which the
    // loop needs.
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame3),
                       static_cast<QWidget*>(Command10)})
        w->setEnabled(false);
    connect(Magic, &common::Entrada::Click, this, &Importa_paso_2::Magic_Click);
    connect(Command17, &QAbstractButton::clicked, this, &Importa_paso_2::Command17_Click);
    connect(Command16, &QAbstractButton::clicked, this, &Importa_paso_2::Command16_Click);
    connect(Command2, &QAbstractButton::clicked, this, &Importa_paso_2::Command2_Click);
    connect(Command6, &QAbstractButton::clicked, this, &Importa_paso_2::Command6_Click);
    connect(Command9, &QAbstractButton::clicked, this, &Importa_paso_2::Command9_Click);
    connect(Command15, &QAbstractButton::clicked, this, &Importa_paso_2::Command15_Click);
    connect(Command10, &QAbstractButton::clicked, this, &Importa_paso_2::Command10_Click);

    // Page 1: colour by colour.
    Command12 = picture_button(pages[1], Button::Sweep, 8, 44);
    Frame4 = frame(pages[1], QRect(56, 4, 200, 104));
    Paso_a_paleta = picture_button(Frame4, Button::Move_Colour, 8, 40);
    Agrupa_Tono = picture_button(Frame4, Button::Group_Tones, 50, 40);
    Entrada3 = entry(Frame4, 100, 46);
    connect(Command12, &QAbstractButton::clicked, this, &Importa_paso_2::Command12_Click);
    connect(Paso_a_paleta, &QAbstractButton::clicked, this, &Importa_paso_2::Paso_a_paleta_Click);
    connect(Agrupa_Tono, &QAbstractButton::clicked, this, &Importa_paso_2::Agrupa_Tono_Click);

    // Page 2: levels.
    Pict = new Level_Histogram(pages[2]);
    Pict->setGeometry(4, 6, 256, 100);
    Frame5 = frame(pages[2], QRect(266, 4, 254, 104));
    Entrada4 = entry(Frame5, 8, 22);
    Command1 = picture_button(Frame5, Button::Dark, 8, 56);
    Entrada5 = entry(Frame5, 92, 22);
    Command4 = picture_button(Frame5, Button::Light, 92, 56);
    Entrada2 = entry(Frame5, 176, 22);
    Command20 = picture_button(Frame5, Button::Level_Filter, 176, 56);
    connect(Entrada4, &common::Entrada::Click, this, &Importa_paso_2::Place_Level_Markers);
    connect(Entrada5, &common::Entrada::Click, this, &Importa_paso_2::Place_Level_Markers);
    connect(Command1, &QAbstractButton::clicked, this, &Importa_paso_2::Command1_Click);
    connect(Command4, &QAbstractButton::clicked, this, &Importa_paso_2::Command4_Click);
    connect(Command20, &QAbstractButton::clicked, this, &Importa_paso_2::Command20_Click);

    // Page 3: automatic.
    Frame8 = frame(pages[3], QRect(4, 4, 200, 104));
    Entrada1 = entry(Frame8, 8, 46);
    Paso_Automatico = picture_button(Frame8, Button::Auto, 96, 40);
    Command13 = picture_button(Frame8, Button::Auto_Current, 140, 40);
    connect(Paso_Automatico, &QAbstractButton::clicked, this,
            &Importa_paso_2::Paso_Automatico_Click);
    connect(Command13, &QAbstractButton::clicked, this, &Importa_paso_2::Command13_Click);

    // The frames above end at 4 + 142 = 146, so the bar at 150 clears them by 4 pixels. Page 1 has
    // its own bar at the same place, CBarra, because a widget can sit on one page only.
    Control_barra = new common::Barra(page);
    Control_barra->setGeometry(4, 150, 708, Bar_Height);
}

void Importa_paso_2::build_page1(QWidget* page) {
    Frame6 = frame(page, QRect(4, 4, 140, 70));
    Command18 = picture_button(Frame6, Button::Give_All_Back, 8, 24);
    Boton_Menos = picture_button(Frame6, Button::Remove_Colour, 52, 24);
    Command3 = picture_button(Frame6, Button::Give_Back, 96, 24);
    Frame7 = frame(page, QRect(150, 4, 90, 70));
    Command14 = picture_button(Frame7, Button::Clean_Up, 27, 24);
    Image2 = new QLabel(page);
    Image2->setGeometry(250, 10, 120, 64);
    Image2->setPixmap(step2_art::stitches_picture(120, 64));
    B_Aceptar = picture_button(page, Button::Accept, 640, 10);
    // picture_button() makes a 36 pixel button with a 28 pixel icon. This one grows to 64, and its
    // icon is drawn again at 48 instead of being stretched.
    B_Aceptar->resize(64, 64);
    static_cast<QToolButton*>(B_Aceptar)->setIconSize(QSize(48, 48));
    B_Aceptar->setIcon(step2_art::button_icon(Button::Accept, 48));
    // TTab_Click() switches it on when the palette holds at least one colour.
    B_Aceptar->setEnabled(false);
    connect(Command18, &QAbstractButton::clicked, this, &Importa_paso_2::Command18_Click);
    connect(Boton_Menos, &QAbstractButton::clicked, this, &Importa_paso_2::Boton_Menos_Click);
    connect(Command3, &QAbstractButton::clicked, this, &Importa_paso_2::Command3_Click);
    connect(Command14, &QAbstractButton::clicked, this, &Importa_paso_2::Command14_Click);
    connect(B_Aceptar, &QAbstractButton::clicked, this, &Importa_paso_2::B_Aceptar_Click);

    CBarra = new common::Barra(page);
    CBarra->setGeometry(4, 150, 708, Bar_Height);
}

// --- Loading -------------------------------------------------------------------------------

void Importa_paso_2::Form_Load() {
    // Closed before its picture is in, the window still leads back to step 1.
    Back_To_Step1 = true;
    Undea->setEnabled(false);
    // The flag may still be set from an Esc pressed earlier, and work that checks it would stop at
    // once.
    Abort_Flag = false;

    std::optional<Work_Picture> picture = load_work_picture(work_path(Accepted_Picture_File));
    if (!picture) {
        // Nothing to work on: the tools stay out of reach; closing goes back to step 1.
        Load_Texts();
        // This path never sets loaded_, so Centra_todos_Click() and Command7_Click() return at
        // once, and the marker timer is not started.
        TTab->setEnabled(false);
        Paletero->Enabled(false);
        // These two sit beside TTab, not inside it, so disabling the tabs does not reach them.
        for (QAbstractButton* b : {Command7, Undea}) b->setEnabled(false);
        message(T::Work_Picture_Unreadable);
        return;
    }
    Remaining_Picture = std::move(*picture);
    // The copy is there for its size: both pictures must match. Its contents are whitened further
    // down, before the first undo state is recorded.
    Stitch_Picture = Remaining_Picture;
    Picture_Width = Remaining_Picture.width;
    Picture_Height = Remaining_Picture.height;

    // The view is held still while picture, zoom and position change, and is drawn once at the
    // end.
    IVW->set_redraw(false);
    show_on_view(Remaining_Picture);
    IVW->fit_whole();
    HScroll2->setRange(0, Picture_Width);
    VScroll1->setRange(0, Picture_Height);
    HScroll2->setValue(Picture_Width / 2);
    VScroll1->setValue(Picture_Height / 2);
    // Called by hand because a scroll bar reports only a changed value. For a picture 1 column
    // wide the middle is 1 / 2 = 0, where the bar already stands, so no signal would come.
    HScroll2_Change();
    VScroll1_Change();
    HScroll2->setEnabled(true);
    VScroll1->setEnabled(true);
    IVW->set_redraw(true);
    IVW->redraw();
    // The view has its size only once the window is on the screen at its size, which a window
    // manager may settle after showing it: the whole picture follows the view's size until the
    // user first works in the window.
    fit_pending_ = true;

    Stitch_Picture.fill_white();
    // The palette is emptied before the first state is recorded, so that undoing back to the
    // start never brings colours of an earlier conversion back without their stitches.
    Paletero->Borra_todos();
    Paletero->Refresh();
    // This first state is the floor of the undo history, so it has to hold the loaded picture, the
    // white stitch picture and the empty palette together.
    Save_Undo_Step();
    Paletero->Inicia(Program_Folder);
    List_Colour_Cards();
    Control_barra->Caption(QString());
    Control_barra->Max(10);
    Control_barra->Min(0);
    Control_barra->Value(0);
    Load_Texts();
    Wizard_State = Wizard_Step2;
    Picked_RGB = White;
    // Comes after Load_Texts(), which also writes to these three labels and would overwrite the
    // values. White stands for no colour, so the swatch is shown hatched.
    Show_Picked_Colour(255, 255, 255);
    {
        // With the signal blocked, TTab_Click() does not run and show the picture a second time.
        const QSignalBlocker tabs(TTab);
        TTab->setCurrentIndex(0);
    }
    // The window opens on the automatic page. MiniTab_Click() ignores every index but 2, so no
    // histogram is drawn here.
    MiniTab->setCurrentIndex(3);
    Set_Input_Limits();
    Paletero->Enabled(true);
    Timer1->start();
    // Set last, so that handlers which test it find pictures, palette and limits complete.
    loaded_ = true;
}

void Importa_paso_2::Set_Input_Limits() {
    struct Limits {
        common::Entrada* input;
        int min, max, value;
    };
    // Each row holds the smallest, the largest and the starting value: Entrada1 takes 2 to 126 and
    // starts at 40. A new starting value has to lie within its own row's range.
    const Limits limits[] = {{Entrada1, 2, 126, 40}, {Entrada2, 1, 100, 16}, {Entrada3, 1, 100, 16},
                             {Entrada4, 0, 49, 0},   {Entrada5, 0, 49, 0},   {Magic, 0, 100, 16}};
    for (const Limits& l : limits) {
        // Both limits are set before the value, so the starting value meets its own range and not
        // the one the control had before.
        l.input->Min(l.min);
        l.input->Max(l.max);
        l.input->Value(l.value);
    }
}

QString Importa_paso_2::text(int number) const {
    return Idioma1.Lee(number);
}

void Importa_paso_2::Load_Texts() {
    // Makes a setter for the title of one tab page. It captures the tab widget and the index by
    // value, because the setter is called after this lambda has returned.
    const auto tab = [](QTabWidget* tabs, int index) {
        return [tabs, index](const QString& t) { tabs->setTabText(index, t); };
    };
    // One table ties the controls to their text numbers, so a new control with a caption or a
    // tooltip needs its entry here. The tab pages go through text_to because a page title is set
    // by index on the tab widget.
    common::load_texts(Idioma1, {
                                    common::caption(this, T::Caption),
                                    common::text_to(T::Page_Remaining, tab(TTab, 0)),
                                    common::text_to(T::Page_Stitches, tab(TTab, 1)),
                                    common::text_to(T::Page_Selection, tab(MiniTab, 0)),
                                    common::text_to(T::Page_By_Colour, tab(MiniTab, 1)),
                                    common::text_to(T::Page_Levels, tab(MiniTab, 2)),
                                    common::text_to(T::Page_Automatic, tab(MiniTab, 3)),
                                    common::caption(Frame1, T::Selection_Frame),
                                    common::caption(Frame3, T::Retouch_Frame),
                                    common::caption(Frame2, T::Card_Frame),
                                    common::caption(Frame4, T::By_Colour_Frame),
                                    common::caption(Frame5, T::Levels_Frame),
                                    common::caption(Frame6, T::Palette_Frame),
                                    common::caption(Frame8, T::Automatic_Frame),
                                    common::caption(Frame7, T::Clean_Up_Frame),
                                    common::caption(Label1, T::Red_Label),
                                    common::caption(Label2, T::Green_Label),
                                    common::caption(Label3, T::Blue_Label),
                                    common::tooltip(IVW, T::View_Tip),
                                    common::tooltip(Centra_todos, T::Centre_Tip),
                                    common::tooltip(List2, T::Card_List_Tip),
                                    common::tooltip(Command8, T::Zoom_Out_Tip),
                                    common::tooltip(Command11, T::Zoom_In_Tip),
                                    common::tooltip(Undea, T::Undo_Tip),
                                    common::tooltip(Command7, T::Restart_Tip),
                                    common::tooltip(Command6, T::Paint_Tip),
                                    common::tooltip(Command9, T::Mean_Tip),
                                    common::tooltip(Command16, T::Grow_Tip),
                                    common::tooltip(Command2, T::Invert_Tip),
                                    common::tooltip(Command10, T::Convert_Selection_Tip),
                                    common::tooltip(Command15, T::Discard_Tip),
                                    common::tooltip(Command17, T::Shrink_Tip),
                                    common::tooltip(Command12, T::Sweep_Tip),
                                    common::tooltip(Agrupa_Tono, T::Group_Tones_Tip),
                                    common::tooltip(Paso_a_paleta, T::Move_Colour_Tip),
                                    common::tooltip(Command20, T::Level_Filter_Tip),
                                    common::tooltip(Paso_Automatico, T::Automatic_Tip),
                                    common::tooltip(Magic, T::Magic_Tip),
                                    common::tooltip(Entrada3, T::Tolerance_Tip),
                                    common::tooltip(Entrada2, T::Filter_Strength_Tip),
                                    common::tooltip(Entrada1, T::Colour_Count_Tip),
                                    common::tooltip(Control_barra, T::Progress_Tip),
                                    common::tooltip(Command18, T::Give_All_Back_Tip),
                                    common::tooltip(Boton_Menos, T::Remove_Colour_Tip),
                                    common::tooltip(Command3, T::Give_Back_Tip),
                                    common::tooltip(Command14, T::Clean_Up_Tip),
                                    common::tooltip(B_Aceptar, T::Accept_Tip),
                                    common::tooltip(Command1, T::Dark_Tip),
                                    common::tooltip(Command4, T::Light_Tip),
                                    common::tooltip(Entrada4, T::Dark_Entry_Tip),
                                    common::tooltip(Entrada5, T::Light_Entry_Tip),
                                    common::tooltip(Pict, T::Histogram_Tip),
                                    common::tooltip(Command13, T::Automatic_Current_Tip),
                                });
}

void Importa_paso_2::message(int text_number, int title) {
    // A negative title number stands for no title and is not looked up.
    platform::message_box(text(text_number), title < 0 ? QString() : text(title),
                          platform::Icon::None, platform::Buttons::Ok, 1, this);
}

// --- Layout --------------------------------------------------------------------------------

void Importa_paso_2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Importa_paso_2::Form_Resize() {
    // A minimised or tiny window keeps its last layout, as there is no room to share out.
    if (isMinimized() || width() < 200 || height() < 200) return;
    const int scroll_w = VScroll1->sizeHint().width();
    const int scroll_h = HScroll2->sizeHint().height();
    const int palette_h = palette::Paletero::Control_Height;
    const int view_w = width() - scroll_w;
    // The view gets what the fixed parts leave over. At a height of 200 the panel's 204 alone
    // would make this negative, so it stops at 0.
    const int view_h = std::max(0, height() - Panel_Height - palette_h - scroll_h);
    IVW->setGeometry(0, 0, view_w, view_h);
    // Centred on the view's height: in a view 400 high the box of 112 starts at 144. It has to be
    // raised because it overlaps the view, its sibling.
    Picture1->move(0, (view_h - Picture1->height()) / 2);
    Picture1->raise();
    VScroll1->setGeometry(view_w, 0, scroll_w, view_h);
    HScroll2->setGeometry(0, view_h, view_w, scroll_h);
    Centra_todos->setGeometry(view_w, view_h, scroll_w, scroll_h);
    // Panel and palette are measured up from the bottom edge, so a change in height goes to the
    // view alone.
    Picture2->setGeometry(0, height() - palette_h - Panel_Height, width(), Panel_Height);
    Paletero->setGeometry(0, height() - palette_h, width(), palette_h);
    // Picture2 is a plain widget whose own resize events nobody handles, so its contents are
    // placed from here.
    Picture2_Resize();
}

void Importa_paso_2::Picture2_Resize() {
    TTab->move(TTab->x(), 0);
    // Tabs and button column are centred as one block of 720 + 36 = 756. A width of 1024 gives a
    // margin of 134, with the buttons at 854. Below 756 the margin would be negative and is taken
    // as 0, so the left side stays visible.
    const int margin = (Picture2->width() - (TTab->width() + Button_Side)) / 2;
    TTab->move(margin < 0 ? 0 : margin, 0);
    int top = 0;
    // The order of this list is the order of the buttons from top to bottom.
    for (QAbstractButton* b : {Command5, Command11, Command8, Undea, Command7}) {
        b->move(TTab->x() + TTab->width(), top);
        top += b->height();
    }
}

// --- The busy lock ---------------------------------------------------------------------------

void Importa_paso_2::Lock_UI() {
    // Only the outermost lock acts; a nested one just raises the count. Every Lock_UI() therefore
    // needs its own Unlock_UI(), also on early returns.
    if (lock_depth_++ > 0) return;
    platform::event_loop::set_busy(true);
    // Must name the same controls as the list in Unlock_UI(), or one of them would stay disabled
    // after the work.
    for (QWidget* w : std::initializer_list<QWidget*>{TTab, MiniTab, Frame1, Frame2, Frame3, Frame4,
                                                      Frame5, Command12, Frame8, Command3,
                                                      Command18, List2, Command10, Command7, Undea})
        w->setEnabled(false);
    Paletero->Enabled(false);
    // Comes after the controls are disabled, so events handled during this turn find them already
    // out of reach.
    platform::event_loop::yield_now();
}

void Importa_paso_2::Unlock_UI() {
    // An unlock without a lock is ignored. After two locks the first unlock lowers the count to 1
    // and returns, and the second reaches 0 and frees the window.
    if (lock_depth_ == 0 || --lock_depth_ > 0) return;
    for (QWidget* w : std::initializer_list<QWidget*>{TTab, MiniTab, Frame1, Frame2, Frame3, Frame4,
                                                      Frame5, Command12, Frame8, Command3,
                                                      Command18, List2, Command10, Command7, Undea})
        w->setEnabled(true);
    Paletero->Enabled(true);
    platform::event_loop::set_busy(false);
    end_of_lock();
}

// The zero timer closes the window only after the handler that is just unlocking has returned to
// the event loop. With this as its context, the call is dropped if the window is gone by then.
void Importa_paso_2::end_of_lock() {
    // A close asked for while a tool ran comes now.
    if (close_pending_) QTimer::singleShot(0, this, [this] { close(); });
}

// Hooks for work that reports progress but cannot be stopped: the second hook, the stop check, is
// left empty. The bar is held as a plain pointer and must outlive the work.
Work_Hooks Importa_paso_2::bar_hooks(common::Barra* bar) const {
    return {[bar](int value) { bar->Value(value); }, {}};
}

// Hooks for work that can be stopped. The check first lets waiting events through, which is how an
// Esc or a close request gets to set Abort_Flag while a tool is running, and then returns the
// flag. Nothing here clears it, so a run has to start with the flag false.
Work_Hooks Importa_paso_2::stoppable_hooks(common::Barra* bar) const {
    return {[bar](int value) { bar->Value(value); },
            [] {
                platform::event_loop::yield();
                return Abort_Flag;
            }};
}

// Built anew on each call, so it works with the card that Card_Table() and Card_Name() give at
// that moment.
Colour_Converter Importa_paso_2::converter() {
    return Colour_Converter(Remaining_Picture, Stitch_Picture, *Paletero, Card_Table(),
                            Card_Name());
}

// Records both pictures and the palette as one state, since undoing only some of them would leave
// colours without stitches or stitches without colours. It is called after a change, so the newest
// state is the present one.
void Importa_paso_2::Save_Undo_Step() {
    ring_->Save_Undo_Step(Remaining_Picture, Stitch_Picture, *Paletero);
    // A single state is the present one, with nothing before it. Undo makes sense from the second
    // on.
    if (ring_->Undo_Count() > 1) Undea->setEnabled(true);
}

// --- Showing -------------------------------------------------------------------------------

void Importa_paso_2::show_on_view(const Work_Picture& picture) {
    IVW->Show(to_kit_picture(picture));
}

void Importa_paso_2::feed_histogram(const Work_Picture& picture) {
    // The picture is converted only when a histogram window is open to take it.
    if (Histogram_Open) Feed_Histogram(to_kit_picture(picture));
}

// Brings the view, the histogram window and the selection into line with the front page. The
// selection mask belongs to the remaining picture, so the stitch page clears it from the view but
// leaves the mask itself alone.
void Importa_paso_2::Redisplay() {
    if (TTab->currentIndex() == 0) {
        show_on_view(Remaining_Picture);
        feed_histogram(Remaining_Picture);
        if (Selection_Mask.exists())
            IVW->show_selection(Selection_Mask);
        else
            IVW->clear_selection();
    } else {
        show_on_view(Stitch_Picture);
        feed_histogram(Stitch_Picture);
        IVW->clear_selection();
    }
}

void Importa_paso_2::Show_Picked_Colour(int r, int g, int b) {
    // With channels of 0 to 255 only white adds up to 3 * 255 = 765, and white stands for no
    // colour picked.
    if (r + g + b == 765) {
        Label1->setText(text(T::No_Red) + QStringLiteral(" -"));
        Label2->setText(text(T::No_Green) + QStringLiteral(" -"));
        Label3->setText(text(T::No_Blue) + QStringLiteral(" -"));
        Shape1->show_none();
        return;
    }
    Shape1->show_colour(QColor(r, g, b));
    Label1->setText(text(T::Red) + u' ' + QString::number(r));
    Label2->setText(text(T::Green) + u' ' + QString::number(g));
    Label3->setText(text(T::Blue) + u' ' + QString::number(b));
}

// Also called directly by Command7_Click(). The accept button follows the number of colours at the
// time of the call, so a later change to the palette needs another call.
void Importa_paso_2::TTab_Click() {
    Redisplay();
    B_Aceptar->setEnabled(Paletero->Numero_Colores() > 0);
}

// Only the levels page at index 2 has something to draw, so the histogram is brought up to date
// when that page comes to the front. The restart calls this too, so a visible curve follows the
// reloaded picture.
void Importa_paso_2::MiniTab_Click() {
    if (MiniTab->currentIndex() != 2) return;
    Draw_Level_Histogram();
    Place_Level_Markers();
}

void Importa_paso_2::Timer1_Timer() {
    // Phase 2 has no case and keeps the green of phase 1. At 750 ms a phase, one round takes 3
    // seconds: blue for 750 ms, green for 1500 and red for 750.
    switch (Marker_Phase) {
    case 0:
        IVW->set_marker_colour(QColor(0, 0, 255));
        break;
    case 1:
        IVW->set_marker_colour(QColor(0, 255, 0));
        break;
    case 3:
        IVW->set_marker_colour(QColor(255, 0, 0));
        break;
    default:
        break;
    }
    Marker_Phase = static_cast<std::uint8_t>((Marker_Phase + 1) % 4);
}

// --- Navigation ----------------------------------------------------------------------------

void Importa_paso_2::HScroll2_Change() {
    IVW->set_centre_column(HScroll2->value());
}

void Importa_paso_2::VScroll1_Change() {
    // The direction is turned round: in a picture 400 high, the bar's top at 0 gives row 400 and
    // its bottom at 400 gives row 0.
    IVW->set_centre_row(Picture_Height - VScroll1->value());
}

void Importa_paso_2::Command11_Click() {
    IVW->zoom_in();
}

void Importa_paso_2::Command8_Click() {
    IVW->zoom_out();
}

// Besides the button, eventFilter() calls this on each resize of the view while fit_pending_ is
// set. The change handlers are called by hand for the same reason as in Form_Load(): bars already
// in the middle send no signal.
void Importa_paso_2::Centra_todos_Click() {
    if (!loaded_) return;
    IVW->set_redraw(false);
    IVW->fit_whole();
    HScroll2->setValue(Picture_Width / 2);
    VScroll1->setValue(Picture_Height / 2);
    HScroll2_Change();
    VScroll1_Change();
    IVW->set_redraw(true);
    IVW->redraw();
}

void Importa_paso_2::Command5_Click() {
    if (!Open_Histogram_Window()) return;
    // The new histogram window has no picture yet, and Redisplay() feeds it the one on the front
    // page.
    Redisplay();
}

// --- Restart ---------------------------------------------------------------------------------

bool Importa_paso_2::reload_accepted_picture() {
    // Loaded into a local first, so a failed load or a picture of another size leaves
    // Remaining_Picture as it was.
    std::optional<Work_Picture> picture = load_work_picture(work_path(Accepted_Picture_File));
    // The step-1 picture must still be the size the work has: anything else is no restart.
    if (!picture || picture->width != Picture_Width || picture->height != Picture_Height)
        return false;
    Remaining_Picture = std::move(*picture);
    return true;
}

// Goes back to the accepted picture with white stitches and an empty palette. The restart is
// recorded as a further undo state, so it can be undone itself.
void Importa_paso_2::Command7_Click() {
    if (!loaded_) return;
    Lock_UI();
    Control_barra->Caption(text(T::Restarting));
    // Rows count from 0, so the last of 100 rows is 99.
    Control_barra->Max(Picture_Height - 1);
    Control_barra->Min(0);
    // Nothing of the work has been changed at this point, so a failure only has to reset the bar
    // and release the lock.
    if (!reload_accepted_picture()) {
        message(T::Work_Picture_Unreadable);
        Control_barra->Value(0);
        Control_barra->Caption(QString());
        Unlock_UI();
        return;
    }
    show_on_view(Remaining_Picture);
    Stitch_Picture.fill_white();
    // The bar moves as the rows of the stitch picture are whitened, every 20th row.
    for (int row = 0; row < Picture_Height; row += 20) Control_barra->Value(row);
    Paletero->Borra_todos();
    Paletero->Refresh();
    Save_Undo_Step();
    Control_barra->Value(0);
    Control_barra->Caption(QString());
    // TTab_Click() has to run in both cases to set the accept button by the emptied palette.
    // Changing the page triggers it through the signal, but setting page 0 while it is in front
    // would send none.
    if (TTab->currentIndex() != 0)
        TTab->setCurrentIndex(0);
    else
        TTab_Click();
    Redisplay();
    MiniTab_Click();
    Unlock_UI();
}

// --- Keys and closing ------------------------------------------------------------------------

bool Importa_paso_2::eventFilter(QObject* watched, QEvent* event) {
    // Until the user first acts in this window, each resize of the view's viewport fits the whole
    // picture again. A mouse press, a key or the wheel ends that, so a zoom or position the user
    // has chosen is not undone by a later resize.
    if (fit_pending_) {
        if (watched == IVW->viewport() && event->type() == QEvent::Resize) {
            Centra_todos_Click();
        } else if ((event->type() == QEvent::MouseButtonPress ||
                    event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel) &&
                   watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
            fit_pending_ = false;
        }
    }
    // Takes only key presses meant for widgets of this window. A dialog is a window of its own, so
    // Esc still closes it as usual.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Abort_Flag = true;
        // Returning true ends the event here, so no control gets to react to the Esc.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Importa_paso_2::closeEvent(QCloseEvent* event) {
    // Closing now would take the pictures and controls away from under the running tool. The
    // request is noted instead, and end_of_lock() repeats it.
    if (busy()) {
        // The running tool stops at its next check and the window closes after it.
        Abort_Flag = true;
        close_pending_ = true;
        event->ignore();
        return;
    }
    Timer1->stop();
    event->accept();
    // Qt deletes the closed window only later, so the filter is taken off now and sees no more
    // events in between.
    qApp->removeEventFilter(this);
    // Step 1 comes back before this window goes, so the program never stands without a window.
    if (Back_To_Step1) Return_To_Step1();
}

Importa_paso_2* open_step2(QWidget* /*step1*/) {
    // Created without a parent, so it does not depend on the step 1 window. It deletes itself once
    // a close is accepted, so the returned pointer is good only until then.
    auto* window = new Importa_paso_2;
    common::maximise(*window);
    window->show();
    return window;
}

} // namespace zaduduzi
