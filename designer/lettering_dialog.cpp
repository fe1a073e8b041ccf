/*
 * Implements the lettering window: the user types a text, picks font, effect, alignment and two
 * palette colours, watches a preview, and accepts it as a motif block for the design. Each change
 * runs the same path: the text is measured, setup() gathers the choices, the lettering is rendered
 * into pixels_, and the view shows it. Typing delays the rendering through a timer, while buttons
 * redraw at once. Accepting converts pixels_ into a block and leaves it in the Motif_ variables
 * shared with the main window. Open_Fuentes wraps the whole visit and draws the motif preview when
 * Motif_Ready says that a block was made.
 */
#include "designer/lettering_dialog.h"

#include "common/window_setup.h"
#include "common/window_texts.h"
#include "designer/lettering_view.h"
#include "designer/main_window.h"
#include "designer/main_window_art.h"
#include "designer/program_state.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/rounding.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextOption>
#include <QTimer>
#include <QToolButton>

namespace designer {

namespace {

// Numbers of the texts that Load_Texts pairs with the widgets. The values are written out because
// the run has gaps, at 263 to 265 and at 270.
enum Text {
    Text_Caption = 250,
    Tip_View = 251,
    Tip_Reset_View = 252,
    Tip_Font_Name = 253,
    Tip_Zoom_Out = 254,
    Tip_Zoom_In = 255,
    Tip_No_Effect = 256,
    Tip_Outline = 257,
    Tip_Shadow = 258,
    Tip_No_Letter_Colour = 259,
    Tip_No_Effect_Colour = 260,
    Tip_Letter_Colour = 261,
    Tip_Effect_Colour = 262,
    Tip_Left = 266,
    Tip_Right = 267,
    Tip_Centred = 268,
    Tip_Font = 269,
    Tip_Hint = 271,
    Tip_Size = 272,
    Tip_Text = 273,
    Tip_Accept = 274,
};

// Option1's members, as the window numbers them.
constexpr int No_Effect = 5;
// Serves as index into Option1, as button id in effects_ and as argument of effect_picture, so the
// three uses have to change together.
constexpr int Outline = 3;
constexpr int Shadow = 4;

// The line break at the end leaves an empty second line, where First_Shown puts the cursor.
const QString Starting_Text = QStringLiteral("Corvinda\n");
const QColor Too_Large_Colour(192, 0, 0);
constexpr int Font_Name_Points = 14;

using Busy = platform::event_loop::Busy_Scope;

// Used to halve the scroll ranges: a half goes to the even neighbour, so a maximum of 101 gives
// 50.5 and then 50, while 103 gives 51.5 and then 52.
int whole(double value) {
    return static_cast<int>(platform::round_half_even(value));
}

// ---- Pictures, drawn in code.

QPixmap canvas(QSize size) {
    QPixmap pixmap(size);
    // A new QPixmap has undefined contents, so it is cleared before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A letter A plain, outlined or shadowed: the effect buttons.
QPixmap effect_picture(int which) {
    QPixmap pixmap = canvas(QSize(28, 28));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(22);
    QPainterPath letter;
    letter.addText(6, 23, font, QStringLiteral("A"));
    const QColor ink(30, 40, 130);
    // Shadow and outline are painted before the letter, which then covers their inner part. Of the
    // 3 pixel stroke, centred on the letter's edge, about 1.5 pixels stay visible outside it.
    if (which == Shadow) p.fillPath(letter.translated(2, 2), QColor(150, 150, 150));
    if (which == Outline) p.strokePath(letter, QPen(QColor(220, 120, 0), 3));
    p.fillPath(letter, ink);
    return pixmap;
}

// Three lines of text set left, centred or right: the alignment buttons.
QPixmap alignment_picture(lettering::Alignment alignment) {
    QPixmap pixmap = canvas(QSize(24, 24));
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(40, 40, 60), 2));
    // The longest line, 18, runs from 3 to 21 in each alignment; the shorter ones show the
    // difference. A line of 12 starts at 3 when set left, at 12 - 6 = 6 when centred and at 21 -
    // 12 = 9 when set right.
    const int lengths[4] = {18, 12, 16, 10};
    for (int i = 0; i < 4; ++i) {
        const int y = 5 + 5 * i;
        int x = 3;
        if (alignment == lettering::Alignment::Right) x = 21 - lengths[i];
        if (alignment == lettering::Alignment::Centred) x = 12 - lengths[i] / 2;
        p.drawLine(x, y, x + lengths[i], y);
    }
    return pixmap;
}

QPixmap font_picture() {
    QPixmap pixmap = canvas(QSize(24, 24));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setStyleHint(QFont::Serif);
    serif.setPixelSize(18);
    serif.setBold(true);
    p.setFont(serif);
    p.setPen(QColor(120, 20, 20));
    // The two letters' boxes overlap between x 11 and 14, and the second sits 4 pixels lower.
    p.drawText(QRect(0, 0, 14, 24), Qt::AlignCenter, QStringLiteral("A"));
    QFont sans(QStringLiteral("Arial"));
    sans.setStyleHint(QFont::SansSerif);
    sans.setPixelSize(14);
    p.setFont(sans);
    p.setPen(QColor(30, 40, 130));
    p.drawText(QRect(11, 4, 13, 20), Qt::AlignCenter, QStringLiteral("a"));
    return pixmap;
}

// A hatched square crossed out: "no colour".
QPixmap no_colour_picture() {
    QPixmap pixmap = canvas(QSize(22, 22));
    QPainter p(&pixmap);
    p.fillRect(QRect(2, 2, 18, 18), QBrush(QColor(128, 128, 128), Qt::DiagCrossPattern));
    p.setPen(QColor(80, 80, 80));
    // With a one pixel pen drawRect covers one pixel more than the rectangle's size, so 17 here
    // meets the edge of the 18 pixel fill. Antialiasing is turned on after this, for the slanted
    // cross alone.
    p.drawRect(QRect(2, 2, 17, 17));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(18, 18));
    p.drawLine(QPointF(18, 4), QPointF(4, 18));
    return pixmap;
}

QPixmap accept_picture() {
    QPixmap pixmap = canvas(QSize(32, 32));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(6, 17);
    tick.lineTo(13, 25);
    tick.lineTo(27, 7);
    p.setPen(QPen(QColor(0, 130, 40), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return pixmap;
}

QPixmap hint_picture() {
    QPixmap pixmap = canvas(QSize(22, 22));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 170));
    p.drawEllipse(QRectF(1, 1, 20, 20));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(9.5, 4.5, 3, 3));
    p.drawRoundedRect(QRectF(9.5, 9, 3, 9), 1, 1);
    return pixmap;
}

// Passes the picture's own size as the icon size, so that the drawing is not scaled to the button.
QToolButton* picture_button(QWidget* parent, const QPixmap& picture, const QRect& place,
                            bool checkable = false) {
    return common::picture_button(parent, QIcon(picture), picture.size(), place, checkable);
}

QWidget* panel(QWidget* parent, const QRect& place) {
    auto* box = new QWidget(parent);
    box->setGeometry(place);
    // A plain child widget shows its parent's background unless it is told to fill its own;
    // without this the colour set below would not appear.
    box->setAutoFillBackground(true);
    QPalette look = box->palette();
    look.setColor(QPalette::Window, QColor(226, 224, 232));
    box->setPalette(look);
    return box;
}

} // namespace

// ---- Lettering_Swatch.

Lettering_Swatch::Lettering_Swatch(QWidget* parent) : QWidget(parent) {}

// Besides changing the look, this marks the swatch as holding a colour; setup() asks Painted()
// before it uses one.
void Lettering_Swatch::Paint_Solid(QColor colour) {
    painted_ = true;
    colour_ = colour;
    update();
}

void Lettering_Swatch::Paint_Hatched() {
    painted_ = false;
    colour_ = QColor(128, 128, 128);
    update();
}

void Lettering_Swatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // One pixel less on the right and at the bottom, because drawRect would otherwise put those
    // two sides of the frame outside the widget.
    const QRect face = rect().adjusted(0, 0, -1, -1);
    if (painted_) {
        p.fillRect(face, colour_);
    } else {
        p.fillRect(face, Qt::white);
        p.fillRect(face, QBrush(colour_, Qt::DiagCrossPattern));
    }
    p.setPen(Qt::black);
    p.drawRect(face);
}

// ---- Fuentes.

Fuentes::Fuentes(int grid_width, int grid_height, Fuentes_Hooks hooks, QWidget* parent)
    : Tool_Dialog(QSize(640, 470), QColor(238, 236, 242), QColor(210, 208, 222), parent),
      grid_width_(grid_width), grid_height_(grid_height), hooks_(std::move(hooks)) {
    // The font has to be set before build(), which already uses its family for the name label.
    font_.family = QString::fromLatin1(Starting_Face);
    font_.point_size = Starting_Size;
    build();
    // Connected first: the bars' first values already move the view.
    connect_handlers();

    // Cleared here and set again just by a successful accept, so closing the window in any other
    // way leaves it false.
    Motif_Ready = false;
    Paletero1->Color_Seleccionado(Current_Colour);
    Label1->setText(font_.family);
    letter_slot_ = Current_Colour;
    // The effect starts without a colour: the swatch is hatched, and slot 0 is not used for a
    // colour until Command3_Click paints the swatch.
    effect_slot_ = 0;
    Shape1->Paint_Solid(slot_colour(letter_slot_));
    Shape2->Paint_Hatched();
    // The starting text was set before its signal was connected, so it is measured here by hand.
    // Rendering needs that measure and also stops the timer that measuring started, so the first
    // picture is not made twice.
    Measure_Text();
    Render_Lettering();
    Show_Preview();
    Load_Texts();
}

void Fuentes::build() {
    timer_ = new QTimer(this);
    // Single shot and restarted by each edit, so the preview is rendered once typing has paused
    // and not for every letter.
    timer_->setSingleShot(true);
    timer_->setInterval(Preview_Delay_Ms);

    build_view();
    build_colour_panel();
    build_text_panel();

    // The index gives the direction: 1 enlarges and 0 reduces, as connect_handlers wires them.
    Zoom[1] = picture_button(this, art::picture(art::Picture::Zoom_In, QSize(26, 26)),
                             QRect(560, 262, 34, 34));
    Zoom[0] = picture_button(this, art::picture(art::Picture::Zoom_Out, QSize(26, 26)),
                             QRect(560, 300, 34, 34));
    B_Aceptar = picture_button(this, accept_picture(), QRect(560, 338, 76, 40));

    // The palette control shares the design's palette: it needs no filling.
    Paletero1 = qobject_cast<palette::Paletero*>(
        platform::components::create(QString::fromLatin1(palette::Paletero::Class_Name), this));
    // Stands in when the component factory gives nothing, or an object that is not a Paletero.
    if (!Paletero1) Paletero1 = new palette::Paletero(this);
    // Placed from the bottom edge of the 640 by 470 window, so a change of the control's height
    // moves its top.
    Paletero1->setGeometry(0, 470 - palette::Paletero::Control_Height, 640,
                           palette::Paletero::Control_Height);
    Paletero1->Refresh();
}

void Fuentes::build_view() {
    ImageView1 = new Lettering_View(this);
    ImageView1->setGeometry(4, 4, 612, 200);
    VS = new QScrollBar(Qt::Vertical, this);
    VS->setGeometry(618, 4, 18, 200);
    // The bar's value counts rows from the bottom of the picture: shown the other way up, its
    // thumb moves the way the picture does.
    VS->setInvertedAppearance(true);
    HS = new QScrollBar(Qt::Horizontal, this);
    HS->setGeometry(4, 206, 612, 18);
    Command4 = picture_button(this, art::picture(art::Picture::Centre, QSize(14, 14)),
                              QRect(618, 206, 18, 18));
    // Nothing can be scrolled or centred before there is a picture: Render_Lettering enables the
    // bars and Show_Preview the button.
    for (QWidget* w : std::initializer_list<QWidget*>{HS, VS, Command4}) w->setEnabled(false);

    Label1 = new QLabel(this);
    Label1->setGeometry(4, 228, 632, 30);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setAlignment(Qt::AlignCenter);
    QFont name_font(font_.family, Font_Name_Points);
    Label1->setFont(name_font);
}

void Fuentes::build_colour_panel() {
    Picture1 = panel(this, QRect(4, 262, 150, 116));
    effects_ = new QButtonGroup(this);
    // The order on screen, which is not the order of the numbers. Each number becomes both button
    // id and Option1 index, so the handlers do not depend on a button's place.
    const int members[3] = {No_Effect, Outline, Shadow};
    for (int i = 0; i < 3; ++i) {
        QToolButton* b = picture_button(Picture1, effect_picture(members[i]),
                                        QRect(6 + 47 * i, 4, 44, 34), true);
        effects_->addButton(b, members[i]);
        Option1[static_cast<std::size_t>(members[i])] = b;
    }
    Option1[No_Effect]->setChecked(true);

    // The upper row belongs to the letter's colour and the lower row to the effect's. Each has a
    // button for no colour, one that takes the palette's selected colour, and a swatch.
    Image3 = picture_button(Picture1, no_colour_picture(), QRect(6, 44, 30, 30));
    Command1 = picture_button(Picture1, art::picture(art::Picture::Pipette, QSize(22, 22)),
                              QRect(40, 44, 30, 30));
    Shape1 = new Lettering_Swatch(Picture1);
    Shape1->setGeometry(76, 46, 68, 26);
    Image2 = picture_button(Picture1, no_colour_picture(), QRect(6, 80, 30, 30));
    Command3 = picture_button(Picture1, art::picture(art::Picture::Pipette, QSize(22, 22)),
                              QRect(40, 80, 30, 30));
    Shape2 = new Lettering_Swatch(Picture1);
    Shape2->setGeometry(76, 82, 68, 26);
}

void Fuentes::build_text_panel() {
    Picture2 = panel(this, QRect(158, 262, 398, 116));
    auto* alignments = new QButtonGroup(this);
    // Left to right: left, centred, right.
    const int order[3] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        const int index = order[i];
        QToolButton* b =
            picture_button(Picture2, alignment_picture(static_cast<lettering::Alignment>(index)),
                           QRect(6 + 34 * i, 4, 30, 30), true);
        alignments->addButton(b, index);
        Justificado[static_cast<std::size_t>(index)] = b;
    }
    Justificado[0]->setChecked(true);
    // Connected here because the group is a local variable that connect_handlers cannot reach.
    connect(alignments, &QButtonGroup::idClicked, this, &Fuentes::Justificado_Click);

    Command2 = picture_button(Picture2, font_picture(), QRect(110, 4, 30, 30));

    Label2 = new QLabel(Picture2);
    Label2->setGeometry(148, 8, 180, 22);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setAlignment(Qt::AlignCenter);
    QFont small_serif(QStringLiteral("MS Serif"), 8);
    // Lets Qt pick another serif face where this one is not installed.
    small_serif.setStyleHint(QFont::Serif);
    Label2->setFont(small_serif);

    Image5 = new QLabel(Picture2);
    Image5->setGeometry(368, 8, 22, 22);
    Image5->setPixmap(hint_picture());

    Text1 = new QTextEdit(Picture2);
    Text1->setGeometry(6, 40, 386, 70);
    // Pasted text loses its formatting, as the lettering has a single font and takes the plain
    // text.
    Text1->setAcceptRichText(false);
    // Long lines are scrolled and not wrapped, so the line breaks seen are the ones in the text
    // itself.
    Text1->setLineWrapMode(QTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette text_look = Text1->palette();
    text_look.setColor(QPalette::Base, QColor(200, 200, 200));
    text_look.setColor(QPalette::Text, QColor(0, 0, 128));
    Text1->setPalette(text_look);
    QFont text_font(QStringLiteral("MS Sans Serif"));
    text_font.setStyleHint(QFont::SansSerif);
    text_font.setPointSizeF(9.75);
    text_font.setBold(true);
    Text1->setFont(text_font);
    Text1->setPlainText(Starting_Text);
}

void Fuentes::connect_handlers() {
    connect(Text1, &QTextEdit::textChanged, this, &Fuentes::Measure_Text);
    connect(timer_, &QTimer::timeout, this, &Fuentes::Timer_Tick);
    // The handler needs no id: Effect() reads the buttons' state when the picture is rendered.
    connect(effects_, &QButtonGroup::idClicked, this, [this] { redraw_now(); });
    connect(Command1, &QAbstractButton::clicked, this, &Fuentes::Command1_Click);
    connect(Command3, &QAbstractButton::clicked, this, &Fuentes::Command3_Click);
    connect(Image3, &QAbstractButton::clicked, this, &Fuentes::Image3_Click);
    connect(Image2, &QAbstractButton::clicked, this, &Fuentes::Image2_Click);
    connect(Command2, &QAbstractButton::clicked, this, &Fuentes::Command2_Click);
    connect(Command4, &QAbstractButton::clicked, this, &Fuentes::Command4_Click);
    // Zooming goes straight to the view, since it changes how the picture is shown and not the
    // picture.
    connect(Zoom[0], &QAbstractButton::clicked, ImageView1, &Lettering_View::zoom_out);
    connect(Zoom[1], &QAbstractButton::clicked, ImageView1, &Lettering_View::zoom_in);
    connect(HS, &QScrollBar::valueChanged, this,
            [this](int value) { ImageView1->set_horizontal(value); });
    connect(VS, &QScrollBar::valueChanged, this,
            [this](int value) { ImageView1->set_vertical(value); });
    connect(B_Aceptar, &QAbstractButton::clicked, this, &Fuentes::B_Aceptar_Click);
}

// Needs every widget built already, so the constructor calls it last.
void Fuentes::Load_Texts() {
    common::load_texts(Idioma, {
                                   common::caption(this, Text_Caption),
                                   common::tooltip(ImageView1, Tip_View),
                                   common::tooltip(Command4, Tip_Reset_View),
                                   common::tooltip(Label1, Tip_Font_Name),
                                   common::tooltip(Zoom[0], Tip_Zoom_Out),
                                   common::tooltip(Zoom[1], Tip_Zoom_In),
                                   common::tooltip(Option1[No_Effect], Tip_No_Effect),
                                   common::tooltip(Option1[Outline], Tip_Outline),
                                   common::tooltip(Option1[Shadow], Tip_Shadow),
                                   common::tooltip(Image3, Tip_No_Letter_Colour),
                                   common::tooltip(Image2, Tip_No_Effect_Colour),
                                   common::tooltip(Command1, Tip_Letter_Colour),
                                   common::tooltip(Command3, Tip_Effect_Colour),
                                   common::tooltip(Justificado[0], Tip_Left),
                                   common::tooltip(Justificado[1], Tip_Right),
                                   common::tooltip(Justificado[2], Tip_Centred),
                                   common::tooltip(Command2, Tip_Font),
                                   common::tooltip(Image5, Tip_Hint),
                                   common::tooltip(Label2, Tip_Size),
                                   common::tooltip(Text1, Tip_Text),
                                   common::tooltip(B_Aceptar, Tip_Accept),
                               });
}

// The effect has no variable of its own: the buttons hold it, and their exclusive group lets one
// at a time be checked. What remains after outline and shadow is no effect.
lettering::Effect Fuentes::Effect() const {
    if (Option1[Outline]->isChecked()) return lettering::Effect::Outline;
    if (Option1[Shadow]->isChecked()) return lettering::Effect::Shadow;
    return lettering::Effect::None;
}

QColor Fuentes::slot_colour(int slot) const {
    // A slot outside 0..Last_Colour_Slot gives black and is not passed on to the palette.
    if (slot < 0 || slot > palette::Last_Colour_Slot) return QColor(0, 0, 0);
    return QColor(Paletero1->Pal_Rojo(slot), Paletero1->Pal_Verde(slot), Paletero1->Pal_Azul(slot));
}

// Gathers the choices for one rendering. The measure is taken as it stands, so Measure_Text has to
// have run since the last change of text or font.
lettering::Lettering_Setup Fuentes::setup() const {
    lettering::Lettering_Setup s;
    s.font = font_;
    s.measure = measure_;
    s.alignment = alignment_;
    s.effect = Effect();
    // A hatched swatch leaves the colour unset, which is how "no colour" reaches the renderer. An
    // effect colour also needs an effect: without one it is left out even when its swatch is
    // painted.
    if (Shape1->Painted()) s.letter_colour = slot_colour(letter_slot_).rgb();
    if (Shape2->Painted() && s.effect != lettering::Effect::None)
        s.effect_colour = slot_colour(effect_slot_).rgb();
    // Depends on both colours, so it comes after they are settled.
    s.background = lettering::background_for(s.letter_colour, s.effect_colour);
    return s;
}

// Runs on each edit: the size label follows at once, while the picture waits until the timer,
// started anew here, runs out.
void Fuentes::Measure_Text() {
    timer_->stop();
    measure_ = lettering::Measure_Text(Text1->toPlainText(), font_);
    show_size();
    timer_->start(Preview_Delay_Ms);
}

void Fuentes::show_size() {
    Label2->setText(QStringLiteral("X=") + QString::number(measure_.Text_Width) +
                    QStringLiteral(" Y=") + QString::number(measure_.Text_Height));
    // A lettering of exactly the design's size still fits.
    too_large_ = measure_.Text_Height > grid_height_ || measure_.Text_Width > grid_width_;
    // The label fills its background just for the warning; otherwise the panel's colour shows
    // through.
    Label2->setAutoFillBackground(too_large_);
    QPalette look = Label2->palette();
    look.setColor(QPalette::Window, Too_Large_Colour);
    look.setColor(QPalette::WindowText, too_large_ ? QColor(Qt::white) : QColor(Qt::black));
    Label2->setPalette(look);
}

// Measuring is not repeated here, as the edit that started the timer has done it.
void Fuentes::Timer_Tick() {
    timer_->stop();
    Render_Lettering();
    Show_Preview();
}

void Fuentes::Render_Lettering() {
    const Busy busy;
    // The picture is about to be current, so a rendering still waiting would only repeat it.
    timer_->stop();
    pixels_ = lettering::Render_Lettering(setup());
    for (QScrollBar* bar : {HS, VS}) bar->setEnabled(true);
    // The ranges follow the new picture's size, and both bars then go to the middle: a width of
    // 300 puts HS at 150. Earlier scrolling is lost with each rendering. The bars' signals pass
    // the new positions on to the view.
    HS->setMaximum(pixels_.width());
    VS->setMaximum(pixels_.height());
    HS->setValue(whole(HS->maximum() / 2.0));
    VS->setValue(whole(VS->maximum() / 2.0));
}

// Shows what Render_Lettering left in pixels_, so it comes after it. Redrawing is off while the
// picture is exchanged.
void Fuentes::Show_Preview() {
    const Busy busy;
    ImageView1->set_redraw(false);
    ImageView1->show_picture(pixels_);
    ImageView1->set_redraw(true);
    Command4->setEnabled(true);
}

// The order matters: the rendering uses the fresh measure, and it cancels the timer that measuring
// has just started.
void Fuentes::redraw_now() {
    Measure_Text();
    Render_Lettering();
    Show_Preview();
}

void Fuentes::Command1_Click() {
    const int s = Paletero1->Color_Seleccionado();
    Shape1->Paint_Solid(slot_colour(s));
    // The slot is kept as well as the swatch's colour: setup() looks the colour up by slot, and
    // accepting hands the slot to the conversion.
    letter_slot_ = s;
    redraw_now();
}

// The chosen slot is remembered even while no effect is selected; setup() brings it in once there
// is one.
void Fuentes::Command3_Click() {
    const int s = Paletero1->Color_Seleccionado();
    Shape2->Paint_Solid(slot_colour(s));
    effect_slot_ = s;
    redraw_now();
}

// The hatched swatch alone switches the colour off; letter_slot_ keeps its old value, which
// setup() then does not use.
void Fuentes::Image3_Click() {
    Shape1->Paint_Hatched();
    redraw_now();
}

void Fuentes::Image2_Click() {
    Shape2->Paint_Hatched();
    redraw_now();
}

void Fuentes::Justificado_Click(int index) {
    // The button id is the enum's value and also the index into the table below, so that table has
    // to keep the order left, right, centred.
    alignment_ = static_cast<lettering::Alignment>(index);
    static constexpr Qt::Alignment shown[3] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    // Changing a copy of the document's option keeps its other settings, and as the document's
    // default it applies to the whole text and not just to the cursor's paragraph.
    QTextOption option = Text1->document()->defaultTextOption();
    option.setAlignment(shown[index]);
    Text1->document()->setDefaultTextOption(option);
    redraw_now();
}

void Fuentes::Command2_Click() {
    // The dialog starts from the same face and size every time, not from the lettering's font.
    platform::Font_Choice preset;
    preset.font = QFont(QStringLiteral("Arial"), 8);
    preset.colour = Qt::black;
    const std::optional<platform::Font_Choice> chosen =
        platform::dialogs().choose_font(preset, this);
    // A cancelled dialog changes nothing.
    if (!chosen) return;
    const QFont& f = chosen->font;
    // Qt gives -1 for a font whose size was set in pixels. It is then converted at 96 pixels to
    // the inch: 16 pixels become 12 points. With neither size known, the old font stays.
    double points = f.pointSizeF();
    if (points <= 0 && f.pixelSize() > 0) points = f.pixelSize() * 72.0 / 96.0;
    if (points <= 0) return;
    font_.family = f.family();
    font_.bold = f.bold();
    font_.italic = f.italic();
    font_.point_size = points;
    // The label shows the face with its bold and italic, but at a fixed size, so that a large
    // lettering does not outgrow it.
    QFont name_font(font_.family, Font_Name_Points);
    name_font.setBold(font_.bold);
    name_font.setItalic(font_.italic);
    Label1->setFont(name_font);
    Label1->setText(font_.family);
    redraw_now();
}

void Fuentes::Command4_Click() {
    ImageView1->reset_zoom();
    HS->setValue(whole(HS->maximum() / 2.0));
    VS->setValue(whole(VS->maximum() / 2.0));
    // Needed because a bar already in the middle sends no signal when it is set there again, and
    // the reset zoom would then not be drawn.
    ImageView1->refresh();
}

void Fuentes::B_Aceptar_Click() {
    // Declared outside the inner block so that the busy state ends before the result is acted on.
    std::optional<lettering::Lettering_Block> block;
    {
        const Busy busy;
        // Painted again, so that the picture holds exactly the choices made now.
        Render_Lettering();
        Show_Preview();
        // Taken after rendering, with no choice changed in between, so these colours are the ones
        // the picture was painted with. The conversion gets each colour together with its palette
        // slot, and the background.
        const lettering::Lettering_Setup s = setup();
        lettering::Conversion conversion;
        conversion.letter_colour = s.letter_colour;
        conversion.letter_slot = letter_slot_;
        conversion.effect_colour = s.effect_colour;
        conversion.effect_slot = effect_slot_;
        conversion.background = s.background;
        block = lettering::Lettering_To_Block(pixels_, conversion);
    }
    if (!block) {
        // Refused: the block counts as empty and cannot be stamped; the window stays open.
        Motif_Width = 0;
        Motif_Height = 0;
        // The hook may be empty, and calling an empty std::function throws.
        if (hooks_.Enable_Motif_Buttons) hooks_.Enable_Motif_Buttons(false);
        return;
    }
    // The size and the buffer describe one block and are replaced together. The block is not used
    // after its buffer has been moved out.
    Motif_Width = block->width;
    Motif_Height = block->height;
    Motif_Buffer = std::move(block->buffer);
    if (hooks_.Enable_Motif_Buttons) hooks_.Enable_Motif_Buttons(true);
    // Set before accept(), so that Open_Fuentes finds it when exec() returns.
    Motif_Ready = true;
    accept();
}

void Fuentes::First_Shown() {
    Text1->setFocus();
    // Typing continues after the existing text and does not push it along.
    Text1->moveCursor(QTextCursor::End);
}

// ---- The main window's side.

void Open_Fuentes(int grid_width, int grid_height, const Fuentes_Hooks& hooks,
                  const std::function<void()>& Draw_Motif_Preview, QWidget* parent) {
    // Covers the construction, which already renders the first picture, and ends before exec()
    // hands the window to the user.
    platform::event_loop::set_busy(true);
    Motif_Ready = false;
    {
        // The inner block destroys the dialog before the main window draws its preview. The motif
        // outlives it, being kept outside the dialog.
        Fuentes dialog(grid_width, grid_height, hooks, parent);
        platform::event_loop::set_busy(false);
        dialog.exec();
    }
    const Busy busy;
    // A window closed without accepting a block leaves Motif_Ready false, and the main window's
    // preview is not redrawn.
    if (Motif_Ready && Draw_Motif_Preview) Draw_Motif_Preview();
}

void Open_Fuentes(Cvd& window) {
    Fuentes_Hooks hooks;
    // Capturing the window by reference is enough: the call returns after the dialog is gone, and
    // the hook goes with it.
    hooks.Enable_Motif_Buttons = [&window](bool enabled) { window.Enable_Motif_Buttons(enabled); };
    Open_Fuentes(
        window.Pantalla->Ancho(), window.Pantalla->Alto(), hooks,
        [&window] { window.Draw_Motif_Preview(); }, &window);
}

} // namespace designer
