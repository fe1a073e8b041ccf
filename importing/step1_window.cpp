/*
 * Builds and runs the window in which a picture is opened or pasted, sized in stitches, adjusted
 * and masked before it is accepted. The constructor creates the view, the three tab pages and the
 * busy box, connects them, and only then fills in values, fabrics and texts, because those steps
 * use the finished controls. Controls that need a picture start disabled, and the paste button
 * follows the clipboard through several events. An event filter on the whole application catches
 * Escape and refreshes the paste button. Closing starts the designer again while Restart_Designer
 * is set, and is refused while an accept is running.
 */
#include "importing/step1_window.h"

#include "common/entrada.h"
#include "common/fabric_list.h"
#include "common/language_editor_shortcut.h"
#include "common/window_texts.h"
#include "importing/histogram_window.h"
#include "importing/import_state.h"
#include "importing/picture_sizes.h"
#include "importing/step1_art.h"
#include "importing/step1_texts.h"
#include "platform/dialogs.h"
#include "platform/picture_view.h"
#include "platform/program.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zaduduzi {

namespace {

// At 96 dots per inch a pixel is 15 twips, so 10200 / 15 = 680 and 1875 / 15 = 125.
constexpr int Tab_Width = 680; // 10200 x 1875 twips
constexpr int Tab_Height = 125;
constexpr int Button_Side = 40;
const QSize Icon_Size(30, 30);

// Buttons of 40 pixels or more show the icon at 30 by 30, smaller ones at their side less 6: 34
// gives 28, 22 gives 16 and 20 gives 14. The parent owns the button.
QToolButton* picture_button(QWidget* parent, art::Picture picture, int side = Button_Side) {
    auto* button = new QToolButton(parent);
    button->setFixedSize(side, side);
    button->setIcon(art::button_icon(picture, Icon_Size));
    button->setIconSize(side >= Button_Side ? Icon_Size : QSize(side - 6, side - 6));
    button->setAutoRaise(false);
    return button;
}

// The range is set before the value because setValue clamps to the range in force. Nothing is
// connected to the bar yet, so placing it at its neutral value triggers no adjustment.
QScrollBar* slider(QWidget* parent, int min, int max, int neutral, int large_step) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(min, max);
    bar->setValue(neutral);
    bar->setSingleStep(1);
    bar->setPageStep(large_step);
    // The value settles when the thumb is let go; while it is dragged only the caption follows.
    bar->setTracking(false);
    bar->setMinimumWidth(110);
    return bar;
}

QFont bold(QFont font, int points) {
    font.setBold(true);
    font.setPointSize(points);
    return font;
}

} // namespace

// The resize below comes before the children exist. That works because Qt holds back the resize
// event of a hidden window until it is shown, and resizeEvent uses the view, the panel and the
// busy box.
Importa_paso_1::Importa_paso_1(QWidget* parent) : QWidget(parent) {
    // An accepted close also deletes the window, so a pointer kept elsewhere must notice that, as
    // a QPointer does. A close that closeEvent ignores leaves the window alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(art::program_icon());
    resize(Start_Width, Start_Height);
    // The size is already set, so subtracting the window's own centre from the screen's gives the
    // top left corner that centres it. Without a screen the position is left to the system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    IVW = new platform::imaging::Picture_View(this);
    Picture2 = new QWidget(this);
    Picture2->setAutoFillBackground(true);
    QPalette grey = Picture2->palette();
    grey.setColor(QPalette::Window, QColor(212, 212, 212));
    Picture2->setPalette(grey);
    TTab = new QTabWidget(Picture2);
    TTab->setGeometry(0, 0, Tab_Width, Tab_Height);
    // The tabs start without titles; Load_Texts sets them by the same indexes 0 to 2.
    for (int page = 0; page < 3; ++page) TTab->addTab(new QWidget, QString());
    // The picture page has to be built before the mask page, which sets the focus policy of
    // Command12, a button created here.
    build_picture_page(TTab->widget(0));
    build_adjustment_page(TTab->widget(1));
    build_mask_page(TTab->widget(2));

    // The busy box, over the view.
    Procesando = new QFrame(this);
    Procesando->setFrameShape(QFrame::Box);
    Procesando->setAutoFillBackground(true);
    Procesando->setFixedSize(320, 64);
    texto = new QLabel(Procesando);
    texto->setFont(bold(font(), 8));
    texto->setAlignment(Qt::AlignCenter);
    texto->setGeometry(4, 6, 312, 20);
    Label8 = new QLabel(Procesando);
    Label8->setFont(bold(font(), 12));
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setGeometry(4, 28, 312, 30);
    Procesando->hide();

    connect(Abrir_Imagen, &QToolButton::clicked, this, &Importa_paso_1::Open_Picture);
    connect(Command7, &QToolButton::clicked, this, &Importa_paso_1::Paste_Picture);
    connect(Proporcion, &QToolButton::toggled, this, &Importa_paso_1::Update_Stitch_Size);
    connect(Entra_Ancho, &common::Entrada::Click, this, &Importa_paso_1::Update_Stitch_Size);
    connect(Command11, &QToolButton::clicked, this, &Importa_paso_1::Open_Histogram);
    connect(Command12, &QToolButton::clicked, this, &Importa_paso_1::Accept);
    connect(B_Aceptar, &QToolButton::clicked, this, &Importa_paso_1::Accept);
    connect(Command4, &QToolButton::clicked, this, &Importa_paso_1::Auto_Enhance);
    connect(Command6, &QToolButton::clicked, this, &Importa_paso_1::Reset_Adjustments);
    // tabBarClicked also comes for a click on the tab already showing, which a change of the
    // current tab would not report.
    connect(TTab->tabBar(), &QTabBar::tabBarClicked, this, [this] { Watch_Clipboard(); });
    // With this as the receiver, Qt drops the connection when the window is destroyed, although
    // the clipboard lives on.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &Importa_paso_1::Watch_Clipboard);
    connect_adjustments();

    // The window sees keys and clicks before its controls.
    qApp->installEventFilter(this);
    common::react_to_language_editor_key(this);

    // The load.
    Chosen_Mask = 0;
    Adjustment_State = 0;
    // The entries first, so that the fabric's centimetres are those of 100 by 100 stitches.
    for (common::Entrada* entry : {Entra_Ancho, Entra_Alto}) {
        entry->Min(Min_Stitches);
        entry->Max(Max_Stitches);
        entry->Value(100);
    }
    // Program_Folder must be set before a window is created, since the fabrics are set up from it
    // here, ahead of filling the list.
    Tejidos.Inicializa(Program_Folder);
    Fill_Fabric_List();
    Load_Texts();
    Wizard_State = Wizard_Step1;
    TTab->setCurrentIndex(0);
    // From here on a close starts the designer, unless something clears this flag first.
    Restart_Designer = true;
    // The open, paste and histogram buttons are not in the disabled set. Opening and pasting are
    // the ways to get a first picture, so they cannot wait for one.
    Disable_Step1_Controls();
    // The fabric can be chosen before there is a picture.
    List1->setEnabled(true);
    // dataChanged reports only later changes, so what is on the clipboard already has to be looked
    // at once here.
    Watch_Clipboard();
    // The panel does not have its real size yet. The first resize event, when the window is shown,
    // places these parts again.
    layout_panel();
}

// The filter is taken off before QWidget's destructor deletes the children, so their last events
// do not pass through eventFilter. qApp is null if the application object has already gone.
Importa_paso_1::~Importa_paso_1() {
    if (qApp) qApp->removeEventFilter(this);
}

void Importa_paso_1::build_picture_page(QWidget* page) {
    Abrir_Imagen = picture_button(page, art::Picture::Open_Picture);
    Abrir_Imagen->setGeometry(6, 8, Button_Side, Button_Side);
    Command7 = picture_button(page, art::Picture::Paste);
    Command7->setGeometry(6, 52, Button_Side, Button_Side);

    List1 = new common::Fabric_List(Tejidos, page);
    List1->set_names(common::Fabric_List::Names::Upper_Case);
    List1->set_stores_choice(true);
    List1->setGeometry(52, 6, 170, 88);
    // Another fabric changes the centimetres but not the stitches, so both labels are worked out
    // again from the current entries. The entries and labels are created further down; the lambda
    // reads the members when the signal comes, so no fabric may be selected before this page is
    // complete.
    connect(List1, &common::Fabric_List::Fabric_Selected, this, [this] {
        CM_ancho->setText(Tejidos.Calcula(Entra_Ancho->Value()));
        CM_alto->setText(Tejidos.Calcula(Entra_Alto->Value()));
    });

    Proporcion = picture_button(page, art::Picture::Keep_Ratio, 34);
    Proporcion->setCheckable(true);
    // Checked before the constructor connects toggled, so this does not run Update_Stitch_Size.
    Proporcion->setChecked(true);
    Proporcion->setGeometry(228, 32, 34, 34);

    Frame3 = new QGroupBox(page);
    Frame3->setGeometry(268, 2, 150, 92);
    auto* stitches = new QVBoxLayout(Frame3);
    stitches->setContentsMargins(6, 4, 6, 4);
    Entra_Ancho = new common::Entrada(Frame3);
    Entra_Alto = new common::Entrada(Frame3);
    stitches->addWidget(Entra_Ancho);
    stitches->addWidget(Entra_Alto);

    Frame2 = new QGroupBox(page);
    Frame2->setGeometry(424, 2, 96, 92);
    auto* centimetres = new QVBoxLayout(Frame2);
    centimetres->setContentsMargins(6, 4, 6, 4);
    CM_ancho = new QLabel(QStringLiteral("0"), Frame2);
    CM_alto = new QLabel(QStringLiteral("0"), Frame2);
    for (QLabel* label : {CM_ancho, CM_alto}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFrameShape(QFrame::StyledPanel);
        centimetres->addWidget(label);
    }

    Command11 = picture_button(page, art::Picture::Histogram);
    Command11->setGeometry(528, 8, Button_Side, Button_Side);
    Command12 = picture_button(page, art::Picture::Accept);
    Command12->setGeometry(528, 52, Button_Side, Button_Side);
    Image2 = new QLabel(page);
    Image2->setPixmap(art::picture(art::Picture::Stitches, QSize(84, 84)));
    Image2->setGeometry(580, 6, 88, 88);
}

void Importa_paso_1::build_adjustment_page(QWidget* page) {
    // Builds one framed bar with its reset button. The bar and button parameters are references to
    // the member pointers, so each call fills in two members and returns the box for a third.
    const auto frame = [page](QScrollBar*& bar, QToolButton*& reset, int min, int max, int neutral,
                              int step) {
        auto* box = new QGroupBox(page);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(4, 2, 4, 2);
        bar = slider(box, min, max, neutral, step);
        reset = picture_button(box, art::Picture::Reset_One, 22);
        row->addWidget(bar, 1);
        row->addWidget(reset);
        return box;
    };
    Frame4 = frame(Brillo, Command1, -255, 255, 0, 10);
    // Contrast is the one bar here whose neutral value is not 0: it rests at 10, the middle of 0
    // to 20. Code that tests for "unchanged" or resets it has to use 10.
    Frame6 = frame(Contraste, Command2, 0, 20, 10, 2);
    Frame5 = frame(Saturacion, Command5, -100, 100, 0, 10);
    Frame7 = frame(Posicional, Command3, -10, 10, 0, 2);
    // Two columns by two rows: 2 + 196 leaves a gap of 2 before 200, and the second row starts at
    // 47, where the first ends.
    Frame4->setGeometry(2, 0, 196, 47);
    Frame6->setGeometry(200, 0, 196, 47);
    Frame5->setGeometry(2, 47, 196, 47);
    Frame7->setGeometry(200, 47, 196, 47);

    Frame8 = new QGroupBox(page);
    Frame8->setGeometry(400, 0, 220, 94);
    auto* channels = new QGridLayout(Frame8);
    channels->setContentsMargins(4, 2, 4, 2);
    channels->setVerticalSpacing(1);
    const QColor colours[3] = {QColor(220, 0, 0), QColor(0, 170, 0), QColor(0, 0, 220)};
    // Pointers to the member pointers let one loop fill all six members. The index ties them
    // together: 0 is the red swatch, HScroll1 and Command8, so the three arrays must keep the same
    // order.
    QScrollBar** bars[3] = {&HScroll1, &HScroll2, &HScroll3};
    QToolButton** resets[3] = {&Command8, &Command9, &Command10};
    for (int i = 0; i < 3; ++i) {
        // Shape1 .. Shape3: a small swatch of the channel's colour.
        auto* shape = new QLabel(Frame8);
        shape->setFixedSize(10, 14);
        shape->setAutoFillBackground(true);
        QPalette palette = shape->palette();
        palette.setColor(QPalette::Window, colours[i]);
        shape->setPalette(palette);
        *bars[i] = slider(Frame8, -255, 255, 0, 10);
        *resets[i] = picture_button(Frame8, art::Picture::Reset_One, 20);
        channels->addWidget(shape, i, 0);
        channels->addWidget(*bars[i], i, 1);
        channels->addWidget(*resets[i], i, 2);
    }

    Command4 = picture_button(page, art::Picture::Auto_Enhance);
    Command4->setGeometry(628, 4, Button_Side, Button_Side);
    Command6 = picture_button(page, art::Picture::Reset_All);
    Command6->setGeometry(628, 50, Button_Side, Button_Side);
}

void Importa_paso_1::build_mask_page(QWidget* page) {
    Frame1 = new QGroupBox(page);
    Frame1->setGeometry(2, 0, 600, 94);
    auto* row = new QHBoxLayout(Frame1);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(4);
    // The group makes the nine buttons exclusive and gives each its index as id, so the id that
    // arrives with a click is the mask number itself, with 0 for no mask.
    Mascaras_Group = new QButtonGroup(this);
    Mascaras_Group->setExclusive(true);
    for (int i = 0; i < 9; ++i) {
        auto* button = new QToolButton(Frame1);
        button->setCheckable(true);
        button->setFixedSize(54, 60);
        button->setIcon(art::mask_icon(i, QSize(44, 50)));
        button->setIconSize(QSize(44, 50));
        Mascaras_Group->addButton(button, i);
        Mascaras[static_cast<std::size_t>(i)] = button;
        row->addWidget(button);
    }
    // Matches Chosen_Mask, which the constructor sets to 0. Checking a button from code does not
    // emit idClicked, so no preview runs.
    Mascaras[0]->setChecked(true);
    soft = new QToolButton(Frame1);
    soft->setCheckable(true);
    soft->setFixedSize(40, 40);
    // An unchecked button shows the Soft_Edge picture and a checked one the Hard_Edge picture; the
    // On state of the icon makes the swap without a handler.
    QIcon edges = art::button_icon(art::Picture::Soft_Edge, Icon_Size);
    edges.addPixmap(art::picture(art::Picture::Hard_Edge, Icon_Size), QIcon::Normal, QIcon::On);
    soft->setIcon(edges);
    soft->setIconSize(Icon_Size);
    row->addWidget(soft);
    // While Preview_Mask runs, Chosen_Mask still holds the previous mask; the new one is stored
    // afterwards. A click on the button already checked also arrives here and previews again.
    connect(Mascaras_Group, &QButtonGroup::idClicked, this, [this](int id) {
        Preview_Mask(id);
        Chosen_Mask = id;
    });
    // clicked, unlike toggled, is not emitted when code changes the checked state, so only the
    // user's own click reaches Soft_Clicked.
    connect(soft, &QToolButton::clicked, this, &Importa_paso_1::Soft_Clicked);

    B_Aceptar = picture_button(page, art::Picture::Accept, 50);
    B_Aceptar->setGeometry(614, 20, 50, 50);
    // The accept takes the focus, so that a size still being typed is committed first.
    B_Aceptar->setFocusPolicy(Qt::StrongFocus);
    // By default a QToolButton takes the focus by Tab but not by a click, which would leave it in
    // the entry being typed in.
    Command12->setFocusPolicy(Qt::StrongFocus);
}

// Collects pairs of a control and a text number and hands them to common::load_texts together. The
// three pages must be built first, as the table uses their controls. Tab titles go through small
// functions because they belong to TTab and are set by index, not on the page widgets.
void Importa_paso_1::Load_Texts() {
    namespace t = texts;
    std::vector<common::Window_Text> table = {
        common::caption(this, t::Step1_Caption),
        common::text_to(t::Tab_Picture, [this](const QString& s) { TTab->setTabText(0, s); }),
        common::text_to(t::Tab_Adjust, [this](const QString& s) { TTab->setTabText(1, s); }),
        common::text_to(t::Tab_Masks, [this](const QString& s) { TTab->setTabText(2, s); }),
        common::tooltip(Abrir_Imagen, t::Open_Tip),
        common::tooltip(Command7, t::Paste_Tip),
        common::tooltip(List1, t::Fabric_List_Tip),
        common::tooltip(Proporcion, t::Proportion_Tip),
        common::caption(Frame2, t::Centimetres_Frame),
        common::tooltip(CM_ancho, t::Width_Cm_Tip),
        common::tooltip(CM_alto, t::Height_Cm_Tip),
        common::caption(Frame3, t::Stitches_Frame),
        common::tooltip(Entra_Ancho, t::Width_Tip),
        common::tooltip(Entra_Alto, t::Height_Tip),
        common::tooltip(Command11, t::Histogram_Tip),
        common::tooltip(Image2, t::Stitches_Picture_Tip),
        common::caption(Frame4, t::Brightness_Frame),
        common::tooltip(Command1, t::Brightness_Reset_Tip),
        common::caption(Frame5, t::Saturation_Frame),
        common::tooltip(Command5, t::Saturation_Reset_Tip),
        common::caption(Frame6, t::Contrast_Frame),
        common::tooltip(Command2, t::Contrast_Reset_Tip),
        common::caption(Frame7, t::Tones_Frame),
        common::tooltip(Command3, t::Tones_Reset_Tip),
        common::caption(Frame8, t::Channels),
        common::tooltip(Command8, t::Red_Reset_Tip),
        common::tooltip(Command9, t::Green_Reset_Tip),
        common::tooltip(Command10, t::Blue_Reset_Tip),
        common::tooltip(Command4, t::Auto_Enhance_Tip),
        common::tooltip(Command6, t::Reset_All_Tip),
        common::caption(Frame1, t::Masks_Frame),
        common::tooltip(soft, t::Soft_Tip),
        common::tooltip(B_Aceptar, t::Accept_Tip),
        // Command12 takes the tooltip B_Aceptar has just received.
        common::tooltip(Command12, t::Accept_Tip),
    };
    for (int i = 0; i < 9; ++i)
        table.push_back(
            common::tooltip(Mascaras[static_cast<std::size_t>(i)], t::First_Mask_Tip + i));
    common::load_texts(Idioma, table);
}

// The counterpart of Disable_Step1_Controls. The two lists have to stay the same, or a control
// would remain disabled or never be disabled.
void Importa_paso_1::Enable_Step1_Controls() {
    for (QWidget* w : std::initializer_list<QWidget*>{List1, Proporcion, Command4, Command6, Frame1,
                                                      Frame2, Frame3, Frame4, Frame5, Frame6,
                                                      Frame7, Frame8, B_Aceptar, Command12})
        w->setEnabled(true);
}

void Importa_paso_1::Disable_Step1_Controls() {
    // Disabling a frame disables what is inside it, so the bars, their reset buttons, the size
    // entries and the masks need no entry of their own. Enabling the frame brings them back,
    // except for a child that was disabled by itself.
    for (QWidget* w : std::initializer_list<QWidget*>{List1, Proporcion, Command4, Command6, Frame1,
                                                      Frame2, Frame3, Frame4, Frame5, Frame6,
                                                      Frame7, Frame8, B_Aceptar, Command12})
        w->setEnabled(false);
}

void Importa_paso_1::Refresh_Histogram() {
    Feed_Histogram(Step1_Picture);
}

// The paste button depends on the clipboard alone and not on there being a picture, which is why
// the enable and disable lists leave it out. Calling this more often than needed does no harm, so
// several events share it.
void Importa_paso_1::Watch_Clipboard() {
    Command7->setEnabled(platform::imaging::clipboard_has_picture());
}

void Importa_paso_1::Show_Busy(int title_text, int line_text) {
    Label8->setText(Idioma.Lee(title_text));
    texto->setText(Idioma.Lee(line_text));
    Procesando->show();
    Procesando->raise();
    // repaint draws the box at once. The work that follows may keep the event loop from running,
    // and an ordinary update would then show the box too late or not at all.
    Procesando->repaint();
}

void Importa_paso_1::Hide_Busy() {
    Procesando->hide();
}

// Calls are not counted: a single false restores the inherited pointer however many times true was
// passed.
void Importa_paso_1::Busy_Pointer(bool busy) {
    if (busy)
        setCursor(art::busy_pointer());
    else
        unsetCursor();
}

void Importa_paso_1::Tell(int text) {
    platform::message_box(Idioma.Lee(text), Idioma.Lee(texts::Step1_Caption), platform::Icon::None,
                          platform::Buttons::Ok, 1, this);
}

bool Importa_paso_1::event(QEvent* e) {
    // Catches the return from another program in which a picture may have been copied. The event
    // still goes on to QWidget.
    if (e->type() == QEvent::WindowActivate) Watch_Clipboard();
    return QWidget::event(e);
}

// Installed on the application, so it sees events for every object in it. The test on the type
// comes first, to let the many other events through cheaply.
bool Importa_paso_1::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::MouseButtonPress && type != QEvent::FocusIn)
        return false;
    // The test for a widget has to come before the cast. Comparing window() keeps out dialogs and
    // other top-level windows, so Escape there does not close step 1.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) return false;
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        // The first control to see the key takes it, so it closes the window once.
        if (key->key() == Qt::Key_Escape) {
            // close() deletes the window later, from the event loop, so returning from here is
            // still valid. While an accept is running closeEvent refuses, and the key is swallowed
            // all the same.
            close();
            return true;
        }
        return false;
    }
    // A click, a key let go or a control taking the focus: the clipboard may hold something new.
    Watch_Clipboard();
    return false;
}

void Importa_paso_1::closeEvent(QCloseEvent* e) {
    // The accept lets the view repaint between its steps; it finishes before the window goes.
    if (accepting_) {
        // Ignoring the event also keeps the delete-on-close from taking effect, so the running
        // accept does not lose the window it is working in.
        e->ignore();
        return;
    }
    // With the flag cleared the window goes alone: the histogram window is left open and no
    // program is started.
    if (Restart_Designer) {
        Close_Histogram_Window();
        platform::program::start(Designer_Program, QString());
    }
    e->accept();
}

void Importa_paso_1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A minimised or very small window keeps the last layout, since the height left for the view
    // could otherwise become negative.
    if (isMinimized() || width() < 200 || height() < 200) return;
    // The panel keeps its height at the bottom edge and the view takes the rest. Both must have
    // their new sizes before layout_panel, which centres by them.
    Picture2->setGeometry(0, height() - Panel_Height, width(), Panel_Height);
    IVW->setGeometry(0, 0, width(), height() - Panel_Height);
    layout_panel();
}

void Importa_paso_1::layout_panel() {
    // A panel 1000 wide puts the tabs at (1000 - 680) / 2 = 160. At 600 the sum gives -40, which
    // becomes 0, so the left edge stays visible and the right one is cut off.
    TTab->move(std::max(0, (Picture2->width() - TTab->width()) / 2), 0);
    // The box is a child of the window and not of the view. The offsets fit both because the view
    // starts at 0, 0.
    Procesando->move((IVW->width() - Procesando->width()) / 2,
                     (IVW->height() - Procesando->height()) / 2);
}

} // namespace zaduduzi
