/*
 * Lets the user load a picture, sample the colour under the pointer and hand one taken colour
 * back. Moves over the view reach Pointer_Move, which records the place and the pixel and then
 * calls Sample_Area to fill the live labels; a press copies their text to the taken labels. The
 * labels are thus the store of both colours and are read back as numbers. Loading must set the
 * picture and its size before the scroll bars are reset, because their ranges and the view
 * position derive from that size. Card.Card_Buffer is written only on accept.
 */
#include "cards/colour_picker.h"

#include "cards/chartsmith_art.h"
#include "cards/monitor_test.h"
#include "cards/picture_view.h"
#include "cards/program_state.h"
#include "common/card_swatch_page.h"
#include "common/language_editor_shortcut.h"
#include "common/maximised_window.h"
#include "common/window_texts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/program.h"

#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

namespace chartsmith {

namespace {

namespace text_no {
// Numbers of the texts looked up through Idioma; each must match the entry for that text in the
// language data. Caption also titles the load error, and Open_Picture_Tip also titles the file
// dialog.
constexpr int Load_Failed = 52;
constexpr int Caption = 53;
constexpr int Tool_Bar_Heading = 54;
constexpr int Size_31_Tip = 55;
constexpr int Size_19_Tip = 56;
constexpr int Size_1_Tip = 57;
constexpr int Live_Red = 58;
constexpr int Live_Green = 59;
constexpr int Live_Blue = 60;
constexpr int Live_Red_Tip = 61;
constexpr int Live_Green_Tip = 62;
constexpr int Live_Blue_Tip = 63;
constexpr int Monitor_Test_Tip = 64;
constexpr int Open_Picture_Tip = 65;
constexpr int Loading = 66;
constexpr int Taken_Red = 67;
constexpr int Taken_Green = 68;
constexpr int Taken_Blue = 69;
constexpr int Taken_Red_Tip = 70;
constexpr int Taken_Green_Tip = 71;
constexpr int Taken_Blue_Tip = 72;
constexpr int Accept_Tip = 73;
constexpr int Cancel_Tip = 74;
} // namespace text_no

// Used for both scroll bars and for the corner button between them, so the three always line up.
constexpr int Scroll_Thickness = 17;
constexpr int Tool_Bar_Height = 80;
constexpr int Tool_Bar_Inner_Width = 616;
constexpr int Tool_Bar_Inner_Height = 74;
// Sets the minimum window size and is also the limit below which Lay_Out leaves the children where
// they are.
constexpr int Minimum_Side = 200;

// Pairs of a label and its patterns, all separated by bars. The request's filter index of 1
// selects the first pair. A file that passes the filter can still fail to decode, and Load_Picture
// handles that.
const QString Picture_Filter =
    QStringLiteral("All Images|*.jpg;*.gif;*.bmp;*.png;*.wbmp;*.wmf;*.emf;*.ico|"
                   "Joint Photographic Experts Group  <JPG>|*.jpg|"
                   "Graphics Interchange Format  <GIF>|*.gif|"
                   "Windows Bitmap  <BMP>|*.bmp|"
                   "Portable Network Graphics  <PNG>|*.png|"
                   "Wireless Bitmap  <WBMP>|*.wbmp|"
                   "Windows Meta File  <WMF>|*.wmf|"
                   "Windows Enhanced Meta File <EMF>|*.emf|"
                   "Windows Icon File <ICO>|*.ico|"
                   "All Files|*.*");

QLabel* caption_label(QWidget* parent, const QColor& colour) {
    auto* label = new QLabel(parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// The text starts as "0" so that component() reads a number before the first sample. Filling the
// background is what makes the white or red Window colour of the palette visible.
QLabel* value_label(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setMargin(2);
    return label;
}

// The icon is 8 pixels smaller than the button, so the usual 34 gives 26. The button is not
// resized here; the caller sets its geometry.
QToolButton* picture_button(art::Picture picture, QWidget* parent, int size = 34) {
    auto* button = new QToolButton(parent);
    const QSize icon(size - 8, size - 8);
    button->setIcon(art::button_icon(picture, icon));
    button->setIconSize(icon);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

// Text that is not a number reads as 0, and the limits keep the result within what a byte can
// hold, which B_Aceptar_Click relies on when it narrows the values.
int component(const QLabel* label) {
    return std::clamp(label->text().toInt(), 0, 255);
}

} // namespace

// Creates the children first, then connects them, then loads the texts, which need the labels and
// buttons to exist. The explicit flags make this a window of its own with minimise and maximise
// buttons, even when it has a parent.
Pipeta::Pipeta(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setWindowIcon(QIcon(art::picture(art::Picture::Picker, QSize(32, 32))));
    setMinimumSize(Minimum_Side + Scroll_Thickness, Minimum_Side + Tool_Bar_Height);

    IView = new Picture_View(this);
    HScroll = new QScrollBar(Qt::Horizontal, this);
    VScroll = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {HScroll, VScroll}) {
        // With no picture there is nothing to scroll; Reset_Scroll_Bars enables the bars after a
        // load. Both bars exist before either is connected, because the slot reads the two
        // together.
        bar->setRange(0, 0);
        bar->setEnabled(false);
        bar->setCursor(Qt::ArrowCursor);
        connect(bar, &QScrollBar::valueChanged, this, [this] { Apply_Scroll_Position(); });
    }
    // picture_button would leave a 9 pixel icon at this size, so the next line sets 13 instead.
    Command2 = picture_button(art::Picture::Centre, this, Scroll_Thickness);
    Command2->setIconSize(QSize(Scroll_Thickness - 4, Scroll_Thickness - 4));

    Picture1 = new QWidget(this);
    // Picture1 is a plain widget, so its background is painted and its resizing followed in
    // eventFilter.
    Picture1->installEventFilter(this);
    Picture2 = new QWidget(Picture1);
    // The fixed size lets the items inside use fixed positions; Centre_Tool_Bar moves the whole
    // block.
    Picture2->setFixedSize(Tool_Bar_Inner_Width, Tool_Bar_Inner_Height);

    Label14 = caption_label(Picture2, QColor(0, 0, 128));
    QFont bold = Label14->font();
    bold.setBold(true);
    Label14->setFont(bold);
    Label14->setGeometry(4, 0, 260, 16);

    const QColor row_colours[] = {QColor(128, 0, 0), QColor(0, 128, 0), QColor(0, 128, 128)};
    // Addresses of the member pointers, so that one loop can create the widgets of each row and
    // store them. Index 0 is red, 1 green and 2 blue, at heights 18, 36 and 54.
    QLabel** live_captions[] = {&Label7, &Label8, &Label9};
    QLabel** live_values[] = {&Label10, &Label11, &Label12};
    QLabel** taken_captions[] = {&Label1, &Label2, &Label3};
    QLabel** taken_values[] = {&Label4, &Label5, &Label6};
    for (int i = 0; i < 3; ++i) {
        const int y = 18 + i * 18;
        *live_captions[i] = caption_label(Picture2, row_colours[i]);
        (*live_captions[i])->setGeometry(124, y, 52, 16);
        *live_values[i] = value_label(Picture2);
        (*live_values[i])->setGeometry(178, y, 38, 16);
        *taken_captions[i] = caption_label(Picture2, row_colours[i]);
        (*taken_captions[i])->setGeometry(292, y, 52, 16);
        *taken_values[i] = value_label(Picture2);
        (*taken_values[i])->setGeometry(346, y, 38, 16);
    }
    Shape2 = new common::Card_Colour_Sample(Picture2);
    Shape2->set_colour(Qt::white);
    Shape2->setGeometry(222, 18, 34, 34);
    Label15 = new QLabel(QStringLiteral("0,0"), Picture2);
    QFont small = Label15->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    Label15->setFont(small);
    Label15->setAlignment(Qt::AlignCenter);
    Label15->setGeometry(212, 54, 56, 16);
    Shape1 = new common::Card_Colour_Sample(Picture2);
    Shape1->set_colour(Qt::white);
    Shape1->setGeometry(390, 18, 34, 34);

    const art::Picture sizes[] = {art::Picture::Sample_31, art::Picture::Sample_19,
                                  art::Picture::Sample_1};
    // The index is passed on to art::sample_pointer and is tested by position in sample_size(), so
    // the order 31, 19, 1 must stay the same in all three places.
    for (int i = 0; i < 3; ++i) {
        QToolButton* option = picture_button(sizes[i], Picture2);
        option->setCheckable(true);
        option->setAutoExclusive(true);
        option->setGeometry(4 + i * 38, 22, 34, 34);
        connect(option, &QAbstractButton::clicked, this, [this, i] { Tma_Click(i); });
        Tma[static_cast<std::size_t>(i)] = option;
    }
    // Checking a button in code does not emit clicked, so Tma_Click does not run and the matching
    // pointer is set by hand further down.
    Tma[0]->setChecked(true);

    Abrir_Imagen = picture_button(art::Picture::Open_Picture, Picture2);
    Abrir_Imagen->setGeometry(440, 22, 34, 34);
    Command1 = picture_button(art::Picture::Monitor_Test, Picture2);
    Command1->setGeometry(478, 22, 34, 34);
    B_Aceptar = picture_button(art::Picture::Accept, Picture2);
    B_Aceptar->setGeometry(536, 22, 34, 34);
    // Stays disabled until Take_Colour has run once, so there is always a taken colour to hand
    // over.
    B_Aceptar->setEnabled(false);
    B_Cancelar = picture_button(art::Picture::Cancel, Picture2);
    B_Cancelar->setGeometry(574, 22, 34, 34);

    Procesando = new QFrame(this);
    Procesando->setFrameShape(QFrame::Box);
    Procesando->setLineWidth(2);
    Procesando->setAutoFillBackground(true);
    Procesando->resize(320, 64);
    Label13 = new QLabel(Procesando);
    QFont big = Label13->font();
    big.setPointSize(18);
    Label13->setFont(big);
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setGeometry(Procesando->rect());
    Procesando->hide();

    connect(IView, &Picture_View::pressed, this, &Pipeta::Take_Colour);
    connect(IView, &Picture_View::pointer_moved, this, &Pipeta::Pointer_Move);
    // The explicit second call is needed when the bars already stand in the middle, because
    // setValue emits nothing if the value does not change.
    connect(Command2, &QAbstractButton::clicked, this, [this] {
        Reset_Scroll_Bars();
        Apply_Scroll_Position();
    });
    connect(Abrir_Imagen, &QAbstractButton::clicked, this, &Pipeta::Abrir_Imagen_Click);
    connect(Command1, &QAbstractButton::clicked, this, &Pipeta::Command1_Click);
    connect(B_Aceptar, &QAbstractButton::clicked, this, &Pipeta::B_Aceptar_Click);
    connect(B_Cancelar, &QAbstractButton::clicked, this, &QDialog::reject);
    common::react_to_language_editor_key(this);

    // The load: the view at zoom 1 and no picture, the 31 x 31 sample and its pointer.
    pointer_ = art::sample_pointer(0);
    show_pointer();
    Load_Texts();
    // Comes last, when all the children that Lay_Out positions exist.
    common::maximise(*this, QSize(800, 600));
}

void Pipeta::Load_Texts() {
    common::load_texts(Idioma, {
                                   common::caption(this, text_no::Caption),
                                   common::caption(Label14, text_no::Tool_Bar_Heading),
                                   common::tooltip(Tma[0], text_no::Size_31_Tip),
                                   common::tooltip(Tma[1], text_no::Size_19_Tip),
                                   common::tooltip(Tma[2], text_no::Size_1_Tip),
                                   common::caption(Label7, text_no::Live_Red),
                                   common::caption(Label8, text_no::Live_Green),
                                   common::caption(Label9, text_no::Live_Blue),
                                   common::tooltip(Label10, text_no::Live_Red_Tip),
                                   common::tooltip(Label11, text_no::Live_Green_Tip),
                                   common::tooltip(Label12, text_no::Live_Blue_Tip),
                                   common::tooltip(Command1, text_no::Monitor_Test_Tip),
                                   common::tooltip(Abrir_Imagen, text_no::Open_Picture_Tip),
                                   common::caption(Label13, text_no::Loading),
                                   common::caption(Label1, text_no::Taken_Red),
                                   common::caption(Label2, text_no::Taken_Green),
                                   common::caption(Label3, text_no::Taken_Blue),
                                   common::tooltip(Label4, text_no::Taken_Red_Tip),
                                   common::tooltip(Label5, text_no::Taken_Green_Tip),
                                   common::tooltip(Label6, text_no::Taken_Blue_Tip),
                                   common::tooltip(B_Aceptar, text_no::Accept_Tip),
                                   common::tooltip(B_Cancelar, text_no::Cancel_Tip),
                               });
}

// The 31 x 31 square is the fallback when neither of the other two buttons is checked.
Sample_Size Pipeta::sample_size() const {
    if (Tma[1]->isChecked()) return Sample_Size::Square_19;
    if (Tma[2]->isChecked()) return Sample_Size::One_Pixel;
    return Sample_Size::Square_31;
}

void Pipeta::show_pointer() {
    if (custom_pointer_)
        setCursor(pointer_);
    else
        setCursor(Qt::ArrowCursor);
}

// After a failed load the arrow is showing. The choice is still kept in pointer_ and appears once
// a picture loads.
void Pipeta::Tma_Click(int index) {
    pointer_ = art::sample_pointer(index);
    show_pointer();
}

void Pipeta::Abrir_Imagen_Click() {
    platform::File_Request request;
    request.title = Idioma.Lee(text_no::Open_Picture_Tip);
    request.initial_folder = Program_Folder;
    request.filter = Picture_Filter;
    request.filter_index = 1;
    request.must_exist = true;
    const std::optional<QString> chosen = platform::dialogs().open_file(request, this);
    // A cancelled dialog and an empty path both leave the picture, the title and the pointer as
    // they were.
    if (!chosen || chosen->isEmpty()) return;
    file_title_ = platform::files::name_of(*chosen);
    Load_Picture(*chosen);
}

// Returns true when the new picture is in place. On failure picture_, its size and the scroll bars
// have not been touched, so sampling goes on with the picture held before.
bool Pipeta::Load_Picture(const QString& path) {
    Lay_Out();
    Procesando->show();
    Procesando->raise();
    // Decoding blocks the event loop, so the notice has to be painted now; an ordinary update
    // would wait until the load was over.
    Procesando->repaint();
    custom_pointer_ = true;
    show_pointer();

    QImageReader reader(path);
    // Applies the orientation stored in the file. The size is taken afterwards, so a picture
    // turned by a quarter has its width and height already exchanged.
    reader.setAutoTransform(true);
    const QImage loaded = reader.read();
    if (loaded.isNull() || loaded.width() <= 0 || loaded.height() <= 0) {
        platform::message_box(Idioma.Lee(text_no::Load_Failed), Idioma.Lee(text_no::Caption),
                              platform::Icon::None, platform::Buttons::Ok, 1, this);
        Procesando->hide();
        // The picture held before stays, on view and under the pointer alike.
        custom_pointer_ = false;
        show_pointer();
        return false;
    }
    // One pixel format for whatever was loaded; it carries no transparency.
    picture_ = loaded.convertToFormat(QImage::Format_RGB32);
    IView->set_drawing(true);
    IView->set_picture(picture_);
    // Must come before Reset_Scroll_Bars and Apply_Scroll_Position, which both compute from these
    // two fields.
    Picture_Width = picture_.width();
    Picture_Height = picture_.height();
    Reset_Scroll_Bars();
    Apply_Scroll_Position();
    Procesando->hide();
    custom_pointer_ = true;
    show_pointer();
    return true;
}

// Gives each bar the range 0 to the picture's size and puts it in the middle, for instance 50 for
// a width of 100. Changing a value emits valueChanged, so the view may be moved while the other
// bar still holds its old value; callers therefore finish with Apply_Scroll_Position.
void Pipeta::Reset_Scroll_Bars() {
    HScroll->setEnabled(false);
    VScroll->setEnabled(false);
    HScroll->setRange(0, Picture_Width);
    HScroll->setValue(scroll_middle(Picture_Width));
    VScroll->setRange(0, Picture_Height);
    VScroll->setValue(scroll_middle(Picture_Height));
    HScroll->setEnabled(true);
    VScroll->setEnabled(true);
}

void Pipeta::Apply_Scroll_Position() {
    IView->set_drawing(false);
    // The vertical bar counts from the top and the view from the bottom. With a height of 80, a
    // bar value of 70 becomes row 10.
    IView->set_position(HScroll->value(), Picture_Height - VScroll->value());
    IView->set_drawing(true);
}

void Pipeta::Pointer_Move(double x, double row) {
    place_ = Locate_Pointer(x, row, Picture_Width, Picture_Height);
    Label15->setText(place_.label);
    // Outside the picture pixel_ keeps its last value. That old value is not shown, because
    // Sample_Area checks that the sample fits before using it.
    if (place_.inside)
        if (const std::optional<Rgb> pixel = read_pixel(picture_, x, place_.pixel_row))
            pixel_ = *pixel;
    Sample_Area();
}

// Relies on place_ and pixel_ as Pointer_Move has just set them. When the sample does not fit, the
// last values stay on show and only their backgrounds change.
void Pipeta::Sample_Area() {
    const Sample_Size size = sample_size();
    std::optional<Rgb> sample;
    if (size == Sample_Size::One_Pixel) {
        if (sample_fits(size, place_, Picture_Width, Picture_Height)) sample = pixel_;
    } else {
        // The qualified name is required: inside the class, plain Sample_Area finds this method,
        // which takes no arguments, and hides the free function.
        sample = chartsmith::Sample_Area(picture_, size, place_);
    }
    if (!sample) {
        // Only the big square beeps; the smaller samples show the red backgrounds alone.
        if (size == Sample_Size::Square_31) platform::program::beep();
        set_values_red(true);
        return;
    }
    Label10->setText(QString::number(sample->r));
    Label11->setText(QString::number(sample->g));
    Label12->setText(QString::number(sample->b));
    set_values_red(false);
    Shape2->set_colour(QColor(sample->r, sample->g, sample->b));
}

// Keeps the flag and the three live labels in step. The taken labels are not recoloured.
void Pipeta::set_values_red(bool red) {
    values_red_ = red;
    for (QLabel* value : {Label10, Label11, Label12}) {
        QPalette palette = value->palette();
        palette.setColor(QPalette::Window, red ? QColor(255, 0, 0) : QColor(255, 255, 255));
        value->setPalette(palette);
    }
}

// Copies the text of the live labels whether or not they are red, so a press where the sample does
// not fit takes the last good values, or 0, 0, 0 before any sample.
void Pipeta::Take_Colour() {
    Label4->setText(Label10->text());
    Label5->setText(Label11->text());
    Label6->setText(Label12->text());
    B_Aceptar->setEnabled(true);
    // Read back from the labels just written, so the sample square shows the same colour that
    // accept will hand over.
    const Rgb taken = taken_values();
    Shape1->set_colour(QColor(taken.r, taken.g, taken.b));
}

Rgb Pipeta::live_values() const {
    return {component(Label10), component(Label11), component(Label12)};
}

Rgb Pipeta::taken_values() const {
    return {component(Label4), component(Label5), component(Label6)};
}

bool Pipeta::values_red() const {
    return values_red_;
}

// Only the three components are overwritten; the code and name already in the buffer stay. The
// casts lose nothing, as component() limits each value to 0 to 255.
void Pipeta::B_Aceptar_Click() {
    const Rgb taken = taken_values();
    Card.Card_Buffer.R = static_cast<std::uint8_t>(taken.r);
    Card.Card_Buffer.G = static_cast<std::uint8_t>(taken.g);
    Card.Card_Buffer.B = static_cast<std::uint8_t>(taken.b);
    accept();
}

void Pipeta::Command1_Click() {
    // Lives on the stack: exec() blocks until the test is closed, and the window is destroyed on
    // return, before its parent.
    Test_color test(this);
    test.exec();
}

void Pipeta::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Lay_Out();
}

// Places the view, the bars and the tool bar from the window size. At 800 x 600 the view is 783 x
// 503, the horizontal bar starts at 503 and the tool bar at 520. Load_Picture also calls it, so
// that the notice is centred before it shows.
void Pipeta::Lay_Out() {
    const int w = width();
    const int h = height();
    // A minimised or very small window keeps its last layout.
    if (isMinimized() || w < Minimum_Side || h < Minimum_Side) return;
    Picture1->setGeometry(0, h - Tool_Bar_Height, w, Tool_Bar_Height);
    const int view_width = w - Scroll_Thickness;
    const int view_height = std::max(0, h - Tool_Bar_Height - Scroll_Thickness);
    IView->setGeometry(0, 0, view_width, view_height);
    VScroll->setGeometry(w - Scroll_Thickness, 0, Scroll_Thickness, view_height);
    HScroll->setGeometry(0, view_height, view_width, Scroll_Thickness);
    Command2->setGeometry(view_width, view_height, Scroll_Thickness, Scroll_Thickness);
    Procesando->move((view_width - Procesando->width()) / 2,
                     (view_height - Procesando->height()) / 2);
    Centre_Tool_Bar();
}

// When the window is narrower than the 616 pixel block the offset is negative, and the block is
// cut off equally on both sides.
void Pipeta::Centre_Tool_Bar() {
    Picture2->move((Picture1->width() - Picture2->width()) / 2,
                   (Picture1->height() - Picture2->height()) / 2);
}

bool Pipeta::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picture1) {
        if (event->type() == QEvent::Resize) {
            // The background is rebuilt only on a resize and kept for the paint events. The resize
            // event is then passed on, so the widget still handles it itself.
            tool_bar_background_ = art::toolbar_background(Picture1->size());
            Centre_Tool_Bar();
        } else if (event->type() == QEvent::Paint) {
            QPainter p(Picture1);
            p.drawPixmap(0, 0, tool_bar_background_);
            // Ends the paint event here, so the widget's own painting does not follow.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Pipeta::keyPressEvent(QKeyEvent* event) {
    // No default and no cancel button: Esc and Enter do nothing here.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    // Calls QWidget directly because QDialog's handler would close the window on Esc and press a
    // default button on Enter.
    QWidget::keyPressEvent(event);
}

} // namespace chartsmith
