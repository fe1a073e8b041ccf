/*
 * Shows a design as it will look when finished, either as shaded thread or as flat cells, in a
 * modal window that can zoom, scroll and save the picture. The constructor builds the controls,
 * sets the scroll ranges, reads the colours and starts a timer, and the first tick with the window
 * on screen renders. Each render fills preview_image_, which is then handed to the view and is
 * also what saving encodes. Scroll bars drive the view's position through their signals, while
 * zooming acts on the view directly. Colours and masks have to be read before a render, because
 * the textured request points at them.
 */
#include "designer/preview_window.h"

#include "common/maximised_window.h"
#include "common/window_texts.h"
#include "designer/key_table.h"
#include "designer/program_state.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/rounding.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace designer {

namespace {

namespace text {
// Numbers of the texts looked up through Idioma, either directly with Lee or through the tooltip
// entries in Load_Texts.
constexpr int Rendering = 246;
constexpr int Save_Tip = 247;
constexpr int Close_Tip = 248;
constexpr int Centre_Tip = 249;
constexpr int Zoom_Out_Tip = 254;
constexpr int Zoom_In_Tip = 255;
constexpr int Whole_Tip = 328;
constexpr int Fabric_Tip = 337;
constexpr int Flat_Tip = 338;
constexpr int Textured_Tip = 339;
constexpr int Actual_Size_Tip = 340;
constexpr int Jpeg_Filter = 341;
constexpr int Bmp_Filter = 342;
constexpr int Save_Title = 238;
constexpr int Save_Failed = 476;
} // namespace text

// Leaves (40 - 32) / 2 = 4 pixels on each side of a button in the right-hand strip.
constexpr int Strip_Width = 40;
// Thickness of both scroll bars and side of the centring button, which fills the corner where they
// meet.
constexpr int Bar_Size = 16;
constexpr int Button_Size = 32;
constexpr int Jpeg_Quality = 90;
constexpr int First_Render_Delay = 500; // ms
// Zooming in multiplies by this and zooming out divides by it, so one step each way returns to the
// starting zoom unless a limit was hit: 1 to 1.5 and back to 1.
constexpr double Zoom_Step = 1.5;

// ---- The pictures of the buttons, drawn here.

QPixmap picture(const std::function<void(QPainter&)>& draw, int size = 24) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pixmap;
}

// The horizontal stroke serves both signs; the plus adds just the vertical one across it at (10,
// 10).
void magnifier(QPainter& p, bool plus) {
    p.setPen(QPen(QColor(60, 60, 70), 2.5));
    p.setBrush(QColor(210, 235, 255));
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(QPen(QColor(90, 60, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.5, 15.5), QPointF(21.5, 21.5));
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    if (plus) p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
}

QPixmap whole_picture() {
    return picture([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(170, 215, 250));
        p.drawRect(QRectF(5.5, 5.5, 13, 13));
        p.setBrush(QColor(80, 160, 70));
        p.drawPolygon(QPolygonF({QPointF(6, 18), QPointF(11, 11), QPointF(18, 18)}));
        p.setPen(QPen(QColor(180, 30, 30), 1.6));
        for (const auto& [from, to] :
             {std::pair(QPointF(4, 4), QPointF(1, 1)), std::pair(QPointF(20, 4), QPointF(23, 1)),
              std::pair(QPointF(4, 20), QPointF(1, 23)),
              std::pair(QPointF(20, 20), QPointF(23, 23))})
            p.drawLine(from, to);
    });
}

QPixmap textured_picture() {
    return picture([](QPainter& p) {
        const QColor threads[] = {QColor(200, 40, 60), QColor(40, 120, 200), QColor(60, 160, 80),
                                  QColor(230, 160, 30)};
        for (int i = 0; i < 4; ++i) {
            // i % 2 picks the column and i / 2 the row, 10 pixels apart, so i = 3 starts at (13,
            // 13).
            const QPointF at(3 + (i % 2) * 10, 3 + (i / 2) * 10);
            p.setPen(QPen(threads[i], 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at, at + QPointF(8, 8));
            // The lighter strand is drawn second so that it lies over the darker one and the pair
            // reads as a crossed stitch.
            p.setPen(QPen(threads[i].lighter(130), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at + QPointF(8, 0), at + QPointF(0, 8));
        }
    });
}

QPixmap fabric_picture() {
    return picture([](QPainter& p) {
        p.fillRect(QRectF(2, 2, 20, 20), QColor(240, 236, 226));
        p.setPen(QPen(QColor(170, 160, 140), 1));
        // Gives lines at 3, 7, 11, 15 and 19 in both directions. The added 0.5 puts a one-pixel
        // pen on pixel centres, which keeps it sharp under antialiasing.
        for (int at = 3; at < 22; at += 4) {
            p.drawLine(QPointF(2, at + 0.5), QPointF(22, at + 0.5));
            p.drawLine(QPointF(at + 0.5, 2), QPointF(at + 0.5, 22));
        }
    });
}

QPixmap flat_picture() {
    return picture([](QPainter& p) {
        const QColor cells[] = {QColor(200, 40, 60), Qt::white, QColor(40, 120, 200), Qt::white,
                                QColor(60, 160, 80), Qt::white, QColor(40, 120, 200), Qt::white,
                                QColor(200, 40, 60)};
        // The cells use whole-pixel rectangles, whose outlines would blur across two pixels with
        // antialiasing on.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(120, 120, 120));
        for (int i = 0; i < 9; ++i) {
            p.setBrush(cells[i]);
            // Cells are 6 apart and an outlined rectangle covers one pixel more than its size, so
            // neighbours share a border. For i = 5, column 2 and row 1 give (15, 9).
            p.drawRect(3 + (i % 3) * 6, 3 + (i / 3) * 6, 6, 6);
        }
    });
}

QPixmap save_picture() {
    return picture([](QPainter& p) {
        p.setPen(QPen(QColor(30, 40, 80), 1));
        p.setBrush(QColor(60, 90, 170));
        p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(7.5, 3.5, 9, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 13.5, 11, 7));
    });
}

QPixmap tick_picture() {
    return picture([](QPainter& p) {
        QPainterPath tick;
        tick.moveTo(3, 13);
        tick.lineTo(9, 19);
        tick.lineTo(21, 5);
        p.setPen(QPen(QColor(20, 120, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    });
}

QPixmap centre_picture() {
    return picture(
        [](QPainter& p) {
            p.setPen(QPen(QColor(160, 20, 20), 1.2));
            p.drawEllipse(QPointF(6, 6), 3.5, 3.5);
            p.drawLine(QPointF(6, 0.5), QPointF(6, 11.5));
            p.drawLine(QPointF(0.5, 6), QPointF(11.5, 6));
        },
        12);
}

QToolButton* strip_button(QWidget* parent, const QPixmap& pixmap, bool checkable = false) {
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(pixmap));
    // The icon size follows the pixmap, so the drawing is shown without scaling.
    button->setIconSize(pixmap.size());
    button->setCheckable(checkable);
    button->setFixedSize(Button_Size, Button_Size);
    return button;
}

// Half of a scroll range, with ties going to the even number: 101 gives 50.5 and then 50, while
// 103 gives 51.5 and then 52.
int half(int value) {
    return static_cast<int>(platform::round_half_even(value / 2.0));
}

} // namespace

// ---- Picture_View

Picture_View::Picture_View(QWidget* parent) : QWidget(parent) {
    // Tells Qt not to erase the background before painting. In return paintEvent must cover the
    // whole widget, which its grey fill does first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Zoom and position stay as they were. A caller that changes the picture's size sets the position
// itself, as Option1_Click does through set_ranges.
void Picture_View::Show_Image(const QImage& image) {
    image_ = image;
    update();
}

void Picture_View::set_Zoom(double zoom) {
    // The buttons, the keypad, the 1 : 1 command and the fit all pass through here, so the limits
    // hold for each of them.
    zoom_ = std::clamp(zoom, Min_Zoom, Max_Zoom);
    update();
}

void Picture_View::set_Position_X(double column) {
    x_ = column;
    update();
}

void Picture_View::set_Position_Y(double row_from_bottom) {
    y_ = row_from_bottom;
    update();
}

void Picture_View::Zoom_In() {
    set_Zoom(zoom_ * Zoom_Step);
}

void Picture_View::Zoom_Out() {
    set_Zoom(zoom_ / Zoom_Step);
}

void Picture_View::Whole_Image() {
    // A null picture would mean dividing by a zero width or height below, and an empty view would
    // give a zero zoom.
    if (image_.isNull() || width() < 1 || height() < 1) return;
    // The smaller ratio makes both sides fit. An 80 by 60 picture in an 800 by 450 view gives
    // min(10, 7.5) = 7.5.
    set_Zoom(std::min(static_cast<double>(width()) / image_.width(),
                      static_cast<double>(height()) / image_.height()));
    x_ = image_.width() / 2.0;
    y_ = image_.height() / 2.0;
    update();
}

// Inverse of the mapping used for painting. The stored row counts from the bottom, so it is
// flipped first. With a 200 by 100 view, zoom 2 and an 80 by 60 picture centred at (40, 30), view
// point (0, 0) gives (40, 30) + (-100, -50) / 2 = (-10, 5).
QPointF Picture_View::picture_point(QPointF view_point) const {
    const QPointF middle(width() / 2.0, height() / 2.0);
    const QPointF shown(x_, image_.height() - y_);
    return shown + (view_point - middle) / zoom_;
}

void Picture_View::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
    if (image_.isNull()) return;
    // Only the part of the picture in sight is scaled.
    const QRectF sight(picture_point(QPointF(0, 0)), picture_point(QPointF(width(), height())));
    // Clips the visible area to the picture, whose surroundings keep the grey fill. In the example
    // at picture_point, (-10, 5) to (90, 55) becomes (0, 5) to (80, 55).
    const QRectF source = sight.intersected(QRectF(image_.rect()));
    if (source.isEmpty()) return;
    const QPointF middle(width() / 2.0, height() / 2.0);
    const QPointF shown(x_, image_.height() - y_);
    // Maps the clipped part back to view coordinates, and must stay the exact inverse of
    // picture_point. Continuing the example, (0, 5) lands at (0 - 40, 5 - 30) * 2 + (100, 50) =
    // (20, 0), with size 160 by 100.
    const QRectF target((source.topLeft() - shown) * zoom_ + middle, source.size() * zoom_);
    p.drawImage(target, image_, source);
}

// ---- Visual2

Visual2::Visual2(grid::Pantalla& pantalla, palette::Paletero& paletero, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      pantalla_(pantalla), paletero_(paletero) {
    common::maximise(*this);

    Picture1 = new QWidget(this);
    Picture1->setAutoFillBackground(true);
    Picture1->setPalette(QPalette(QColor(192, 192, 192)));
    Picture2 = new QWidget(this);
    Picture2->setAutoFillBackground(true);
    Picture2->setPalette(QPalette(QColor(224, 224, 224)));

    View = new Picture_View(Picture1);
    HS = new QScrollBar(Qt::Horizontal, Picture1);
    VS = new QScrollBar(Qt::Vertical, Picture1);
    for (QScrollBar* bar : {HS, VS}) {
        bar->setSingleStep(32);
        bar->setPageStep(4);
    }
    HS->setCursor(Qt::SizeHorCursor);
    VS->setCursor(Qt::SizeVerCursor);
    Centrar = new QToolButton(Picture1);
    Centrar->setIcon(QIcon(centre_picture()));
    Centrar->setIconSize(QSize(12, 12));
    Centrar->setFixedSize(Bar_Size, Bar_Size);

    // Progress label laid over the view. It is created after View, so it is stacked above it, and
    // it takes no focus.
    Text1 = new QLineEdit(Picture1);
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFixedSize(195, 24);
    QFont label_font(QStringLiteral("MS Sans Serif"));
    label_font.setPointSize(12);
    Text1->setFont(label_font);
    QPalette label_palette = Text1->palette();
    label_palette.setColor(QPalette::Text, QColor(0, 0, 255));
    Text1->setPalette(label_palette);
    Text1->hide();

    Command2 = strip_button(Picture2, whole_picture());
    Command4 = new QToolButton(Picture2);
    Command4->setText(QStringLiteral("1 : 1"));
    QFont serif(QStringLiteral("MS Serif"));
    serif.setPointSizeF(6.75);
    Command4->setFont(serif);
    Command4->setFixedSize(Button_Size, Button_Size);
    // Index 1 zooms in and index 0 zooms out, the same numbers that Zoom_Click takes.
    Zoom[1] = strip_button(Picture2, picture([](QPainter& p) { magnifier(p, true); }));
    Zoom[0] = strip_button(Picture2, picture([](QPainter& p) { magnifier(p, false); }));
    Option1[0] = strip_button(Picture2, textured_picture(), true);
    // Checkable like the two mode buttons but left out of their group, so it toggles independently
    // of them.
    TELFON = strip_button(Picture2, fabric_picture(), true);
    Option1[1] = strip_button(Picture2, flat_picture(), true);
    Guardars = strip_button(Picture2, save_picture());
    Guardars->setCursor(Qt::PointingHandCursor);
    Aceptar = new QPushButton(QIcon(tick_picture()), QString(), Picture2);
    Aceptar->setIconSize(QSize(24, 24));
    Aceptar->setFixedSize(Button_Size, Button_Size);
    Aceptar->setDefault(true);
    // These buttons hang from the top at fixed places 40 pixels apart. Guardars and Aceptar depend
    // on the window's height and are placed in Arrange.
    const int left = (Strip_Width - Button_Size) / 2;
    Command2->move(left, 8);
    Command4->move(left, 48);
    Zoom[1]->move(left, 88);
    Zoom[0]->move(left, 128);
    Option1[0]->move(left, 168);
    TELFON->move(left, 208);
    Option1[1]->move(left, 248);

    // A button group is exclusive by default, so checking one mode unchecks the other. The ids
    // equal the Option1 indexes and reach Option1_Click unchanged.
    option_group_ = new QButtonGroup(this);
    option_group_->addButton(Option1[0], 0);
    option_group_->addButton(Option1[1], 1);
    // Checked before the signals are connected, so setting the initial state does not start a
    // render.
    Option1[0]->setChecked(true);
    TELFON->setChecked(true);

    Timer1 = new QTimer(this);

    connect(HS, &QScrollBar::valueChanged, this,
            [this](int value) { View->set_Position_X(value); });
    // The bar counts from the top and the view from the bottom. With a maximum of 60, a bar value
    // of 10 becomes row 50.
    connect(VS, &QScrollBar::valueChanged, this,
            [this](int value) { View->set_Position_Y(VS->maximum() - value); });
    connect(Centrar, &QAbstractButton::clicked, this, &Visual2::Centrar_Click);
    connect(Command4, &QAbstractButton::clicked, this, &Visual2::Command4_Click);
    connect(Command2, &QAbstractButton::clicked, this, &Visual2::Command2_Click);
    connect(Zoom[0], &QAbstractButton::clicked, this, [this] { Zoom_Click(0); });
    connect(Zoom[1], &QAbstractButton::clicked, this, [this] { Zoom_Click(1); });
    // Only a change of mode renders: clicking the mode already shown does nothing.
    connect(option_group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A switch of mode toggles two buttons and so signals twice; the one being unchecked is
        // ignored.
        if (checked) Option1_Click(id);
    });
    connect(TELFON, &QAbstractButton::clicked, this, &Visual2::TELFON_Click);
    connect(Guardars, &QAbstractButton::clicked, this, &Visual2::Guardars_Click);
    connect(Aceptar, &QAbstractButton::clicked, this, &Visual2::Aceptar_Click);
    connect(Timer1, &QTimer::timeout, this, &Visual2::Timer1_Timer);
    // Keys go to whichever child has the focus, so they are caught at the application. eventFilter
    // then keeps to those of this window. Qt drops the filter when the window is destroyed.
    qApp->installEventFilter(this);

    // Load.
    const int W = Current_Header.Width;
    const int H = Current_Header.Height;
    preview_image_ = QImage();
    set_ranges(Texture_Cell * W, Texture_Cell * H);
    Load_Texts();
    enable_buttons(false);
    // The palette cannot change under a modal window, so the colours read now are those of every
    // later activation too; reading them here keeps a render from ever finding them empty.
    Activate();
    // The timer repeats, which lets Timer1_Timer skip a tick and be called again.
    Timer1->start(First_Render_Delay);
}

Visual2::~Visual2() = default;

void Visual2::Show_Preview(QWidget* parent, grid::Pantalla& pantalla, palette::Paletero& paletero) {
    std::unique_ptr<Visual2> window;
    {
        // The scope ends before exec, so the busy state covers the loading and not the whole time
        // the window is open.
        platform::event_loop::Busy_Scope busy;
        window = std::make_unique<Visual2>(pantalla, paletero, parent);
    }
    window->exec();
}

// The shortcut suffixes are fixed text added to the looked-up tips. They have to be kept in step
// with the keys handled in Key_Down.
void Visual2::Load_Texts() {
    common::load_texts(Idioma,
                       {
                           common::tooltip(Guardars, text::Save_Tip, QStringLiteral(" [CTRL+S]")),
                           common::tooltip(Aceptar, text::Close_Tip),
                           common::tooltip(Centrar, text::Centre_Tip),
                           common::tooltip(Zoom[0], text::Zoom_Out_Tip, QStringLiteral(" [NUM -]")),
                           common::tooltip(Zoom[1], text::Zoom_In_Tip, QStringLiteral(" [NUM +]")),
                           common::tooltip(Command2, text::Whole_Tip),
                           common::tooltip(Command4, text::Actual_Size_Tip),
                           common::tooltip(Option1[0], text::Textured_Tip),
                           common::tooltip(Option1[1], text::Flat_Tip),
                           common::tooltip(TELFON, text::Fabric_Tip),
                       });
}

// The checked button is the sole record of the mode. The fabric switch and the save format both
// ask here.
bool Visual2::textured() const {
    return Option1[0]->isChecked();
}

void Visual2::Activate() {
    // Covers slots 1 to 126. Slot 0 is not written, and 127 is filled separately below.
    for (int slot = 1; slot <= 126; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        slot_colours_.red[i] = static_cast<std::uint8_t>(paletero_.Pal_Rojo(slot));
        slot_colours_.green[i] = static_cast<std::uint8_t>(paletero_.Pal_Verde(slot));
        slot_colours_.blue[i] = static_cast<std::uint8_t>(paletero_.Pal_Azul(slot));
    }
    // A cell can hold index 127, which no palette slot has: it shows as the grid shows it.
    slot_colours_.red[127] = pantalla_.Lee_PAL_R(127);
    slot_colours_.green[127] = pantalla_.Lee_PAL_G(127);
    slot_colours_.blue[127] = pantalla_.Lee_PAL_B(127);
    stitch_masks_ = Read_Stitch_Masks();
}

void Visual2::Timer1_Timer() {
    // Tried again at the next tick until the window is on screen.
    if (!isVisible()) return;
    // Stopped before the render, so the repeating timer does not ask for a second first picture.
    Timer1->stop();
    {
        // The inner block ends the busy state before the buttons come back.
        platform::event_loop::Busy_Scope busy;
        Render_Textured();
    }
    enable_buttons(true);
}

void Visual2::show_progress(const QString& shown) {
    Text1->setText(shown);
    Text1->show();
    // Painted at once with repaint, because a render holds up the event loop and a queued update
    // would not appear until it was over.
    Text1->repaint();
}

void Visual2::show_picture() {
    View->setUpdatesEnabled(false);
    View->Show_Image(preview_image_);
    // Turning updates on again also schedules a repaint. It ends the freeze begun in the flat
    // branch of Option1_Click too, since this is a plain flag and not a counter.
    View->setUpdatesEnabled(true);
    Text1->hide();
}

void Visual2::Render_Textured() {
    const QString rendering = Idioma.Lee(text::Rendering);
    show_progress(rendering);
    Textured_Request request;
    request.width = Current_Header.Width;
    request.height = Current_Header.Height;
    request.fabric = TELFON->isChecked();
    request.background = Current_Header.Background_Colour;
    // The request borrows these from the window instead of copying them, so they must stay
    // unchanged until the render returns.
    request.colours = &slot_colours_;
    request.masks = &stitch_masks_;
    request.variants = &program_stitch_variants();
    const QLocale locale;
    // Called during the render with a percentage. It captures the local locale by reference, so it
    // must not be kept after this method ends. A value of 25 is shown with two decimals.
    request.progress = [this, &locale](double percent) {
        show_progress(locale.toString(percent, 'f', 2) + QStringLiteral(" %"));
    };
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    preview_image_ = designer::Render_Textured(pantalla_.model(), request);
    // The picture is complete by now; the closing stages are shown one after another with no work
    // between them.
    for (const char* stage : {" 1/3", " 2/3", " 3/3"})
        show_progress(rendering + QString::fromLatin1(stage));
    show_picture();
}

// Needs just the size and the slot colours: fabric, background and stitch masks play no part. Its
// closing stages start at 2/3.
void Visual2::Render_Flat() {
    const QString rendering = Idioma.Lee(text::Rendering);
    show_progress(rendering);
    preview_image_ = designer::Render_Flat(pantalla_.model(), Current_Header.Width,
                                           Current_Header.Height, slot_colours_);
    for (const char* stage : {" 2/3", " 3/3"})
        show_progress(rendering + QString::fromLatin1(stage));
    show_picture();
}

void Visual2::set_ranges(int width, int height) {
    // The maximum is the picture's size in pixels and the value is the point shown in the middle.
    // A 20-cell design at 4 pixels a cell gives 0 to 80, starting at 40. A negative size counts as
    // 0.
    HS->setRange(0, std::max(width, 0));
    VS->setRange(0, std::max(height, 0));
    HS->setValue(half(HS->maximum()));
    VS->setValue(half(VS->maximum()));
    // Setting a value the bar already holds moves nothing: the view follows here as well.
    View->set_Position_X(HS->value());
    View->set_Position_Y(VS->maximum() - VS->value());
}

// Disabling also covers the shortcuts for closing and saving, because Key_Down goes through
// click(), which does nothing on a disabled button.
void Visual2::enable_buttons(bool enabled) {
    for (QWidget* button :
         std::initializer_list<QWidget*>{Aceptar, Guardars, Zoom[0], Zoom[1], Command2, Command4})
        button->setEnabled(enabled);
}

void Visual2::Option1_Click(int Index) {
    const int W = Current_Header.Width;
    const int H = Current_Header.Height;
    if (Index == 0) {
        // The two modes differ in pixels per cell, so a position from one would point elsewhere in
        // the other. The ranges are therefore reset before each render, which also centres the
        // picture.
        set_ranges(Texture_Cell * W, Texture_Cell * H);
        enable_buttons(false);
        {
            platform::event_loop::Busy_Scope busy;
            Render_Textured();
        }
        enable_buttons(true);
    } else {
        // Frozen before the ranges change, so the old textured picture is not painted at positions
        // meant for the smaller flat one. show_picture releases the view at the end of the render.
        View->setUpdatesEnabled(false);
        set_ranges(W, H);
        platform::event_loop::Busy_Scope busy;
        Render_Flat();
    }
}

void Visual2::TELFON_Click() {
    // In flat mode the switch just keeps its new state, which the next textured render reads. In
    // textured mode the picture is rendered anew, which also centres it but leaves the zoom alone.
    if (textured()) Option1_Click(0);
}

void Visual2::Centrar_Click() {
    // Moves the bars and lets their signals carry the view along, so bars and view agree.
    HS->setValue(half(HS->maximum()));
    VS->setValue(half(VS->maximum()));
}

void Visual2::Command4_Click() {
    Centrar_Click();
    // A zoom of 1 shows one picture pixel per view pixel.
    View->set_Zoom(1.0);
}

void Visual2::Command2_Click() {
    View->Whole_Image();
}

void Visual2::Zoom_Click(int Index) {
    if (Index == 1)
        View->Zoom_In();
    else
        View->Zoom_Out();
}

void Visual2::Guardars_Click() {
    if (!Guardars->isEnabled()) return;
    // Read once before the dialog, so the filter offered and the format written agree.
    const bool jpeg = textured();
    platform::File_Request request;
    request.title = Idioma.Lee(text::Save_Title);
    request.filter = jpeg ? Idioma.Lee(text::Jpeg_Filter) + QStringLiteral("|*.jpg")
                          : Idioma.Lee(text::Bmp_Filter) + QStringLiteral("|*.bmp");
    request.filter_index = 1;
    request.must_exist = false;
    request.confirm_overwrite = true;
    const std::optional<QString> chosen = platform::dialogs().save_file(request, this);
    // The name is used exactly as returned; no extension is added here.
    if (!chosen || chosen->isEmpty()) return;

    // Encoded first and written through a temporary file, so a failed save keeps any file that
    // was there.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, jpeg ? QByteArrayLiteral("jpg") : QByteArrayLiteral("bmp"));
    // Quality is set for JPEG only; the BMP keeps the writer's default settings.
    if (jpeg) writer.setQuality(Jpeg_Quality);
    const bool encoded = writer.write(preview_image_);
    buffer.close();
    // The file is not touched when encoding failed. A result of 0 means it was written, and a
    // failure of either step leads to the same message.
    if (encoded && platform::files::save_atomic(*chosen, bytes) == 0) return;
    platform::message_box(Idioma.Lee(text::Save_Failed) + QLatin1Char('\n') + *chosen, QString(),
                          platform::Icon::Critical, platform::Buttons::Ok, 1, this);
}

void Visual2::Aceptar_Click() {
    if (Aceptar->isEnabled()) accept();
}

bool Visual2::event(QEvent* event) {
    // Colours and masks are refreshed before the base class handles the activation. No render
    // follows from here; the new values serve the next one.
    if (event->type() == QEvent::WindowActivate) Activate();
    return QDialog::event(event);
}

bool Visual2::eventFilter(QObject* watched, QEvent* event) {
    // The order matters: the cast is valid once the object is known to be a widget. Comparing
    // window() leaves alone keys meant for other windows, such as a dialog opened from this one.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // A true result swallows the key, so the focused control and QDialog do not see it.
    return Key_Down(Key_Code(*key), Shift_State(key->modifiers()));
}

bool Visual2::Key_Down(int KeyCode, int Shift) {
    switch (KeyCode) {
    case key::Escape:
        // Esc never closes the window by itself: only as the close button, once it is enabled.
        if (Shift == shift::None) Aceptar->click();
        // Swallowed with modifiers as well, so the key does not reach QDialog's own handling of
        // Esc.
        return true;
    case key::letter('S'):
        // Needs exactly Ctrl; with Shift added, the key is passed on to the focused control.
        if (Shift != shift::Ctrl) return false;
        Guardars->click();
        return true;
    case key::Keypad_Add:
    case key::Keypad_Subtract:
        if (Shift == shift::None) Zoom_Click(KeyCode == key::Keypad_Add ? 1 : 0);
        return true;
    default:
        return false;
    }
}

// Qt holds back the resize event of a hidden widget until it is shown, so the controls Arrange
// moves exist by then, although the constructor sizes the window before creating them.
void Visual2::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Arrange();
}

void Visual2::Arrange() {
    const int inner_height = height();
    Picture2->setGeometry(width() - Strip_Width, 0, Strip_Width, inner_height);
    Picture1->setGeometry(0, 0, std::max(width() - Strip_Width, 0), inner_height);
    const int P = Picture1->width();
    const int Q = Picture1->height();
    const int left = (Strip_Width - Button_Size) / 2;
    // A 32-pixel button at Q - 35 leaves 3 pixels below it, and Guardars sits 40 pixels higher.
    Aceptar->move(left, Q - 35);
    Guardars->move(left, Q - 75);
    // Both bars stop short of the corner and the view takes the rest. For a 1000 by 700 window P
    // is 960, so the view is 944 by 684 and Centrar sits at (944, 684).
    HS->setGeometry(0, Q - Bar_Size, std::max(P - Bar_Size, 0), Bar_Size);
    VS->setGeometry(P - Bar_Size, 0, Bar_Size, std::max(Q - Bar_Size, 0));
    View->setGeometry(0, 0, HS->width(), VS->height());
    Text1->move((HS->width() - Text1->width()) / 2, (VS->height() - Text1->height()) / 2);
    Centrar->move(VS->x(), HS->y());
}

} // namespace designer
