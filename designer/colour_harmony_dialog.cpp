/*
 * Runs a dialog that turns a position on a colour wheel into up to three card colours and adds
 * them to the palette. The constructor builds the widgets, loads texts and wheel, and connects the
 * handlers last. Changes of position, tone, scheme, spread, wheel or card end in Update_Harmony,
 * which moves the figure and has propose match wheel_ against card_. The results are kept in
 * proposal_ as card entry numbers, where 0 stands for nothing to add. The swatch buttons and
 * Aceptar read those numbers and pass them to Add_Entry, and Open_Cromatic then has the caller
 * synchronise its palettes.
 */
#include "designer/colour_harmony_dialog.h"

#include "card_library/card_store.h"
#include "common/entrada.h"
#include "common/list_choice.h"
#include "common/window_setup.h"
#include "common/window_texts.h"
#include "designer/main_window.h"
#include "designer/main_window_art.h"
#include "designer/program_state.h"
#include "palette/paletero.h"
#include "palette/palette_control.h"
#include "platform/event_loop.h"
#include "platform/surface.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

namespace designer {

namespace {

// These are the numbers under which Load_Texts asks the language file for each text, so they must
// stay in step with that file.
enum Text {
    Text_Caption = 315,
    Tip_Reset = 316,
    Tip_Swatch_I = 317,
    Tip_Swatch_II = 318,
    Tip_Swatch_III = 319,
    Tip_Triad = 320,
    Tip_Pair = 321,
    Tip_Fan = 322,
    Tip_Spread = 323,
    Tip_Grey = 324,
    Tip_Cards = 325,
    Tip_Accept = 326,
    Tip_Wheel = 327,
};

// The dialog opens at this position and Command4 returns to it. It lies at the top of the wheel,
// halfway round its 60 positions.
constexpr int Start_Position = 30;
const QColor Marker_Colour(0, 0, 192);
const QColor Line_Colour(128, 128, 128);
constexpr int Line_Width = 3;
// Swatch II takes this face while the complementary pair is in use, because a disabled swatch
// would otherwise go on showing its last colour.
const QColor Hidden_Swatch(128, 128, 128);

using Busy = platform::event_loop::Busy_Scope;

// ---- Pictures, drawn in code.

QPixmap canvas(int side) {
    QPixmap pixmap(side, side);
    // A new pixmap starts with undefined contents, so it has to be filled before anything is
    // painted around its transparent parts.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The wheel surface's ground: a soft light disc under the ring of dots.
QImage wheel_ground() {
    QImage image(hue_wheel::Surface_Side, hue_wheel::Surface_Side, QImage::Format_RGB32);
    image.fill(QColor(236, 233, 226));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(128, 128), 128);
    glow.setColorAt(0, QColor(255, 255, 252));
    glow.setColorAt(1, QColor(224, 220, 212));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(128, 128), 127, 127);
    p.setPen(QPen(QColor(200, 196, 188), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(128, 128), 104, 104);
    return image;
}

// The wheel's centre: a disc of the three primaries, plain (0), washed out (1) or dimmed (2).
QPixmap centre_picture(int tone) {
    QPixmap pixmap = canvas(48);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(6, 6, 36, 36);
    const QColor primaries[3] = {QColor(0, 54, 143), QColor(255, 239, 0), QColor(251, 0, 39)};
    // Qt counts pie angles in sixteenths of a degree, counterclockwise from three o'clock. The
    // first sector runs from 90 to 210 degrees, the next to 330, and the last comes back round to
    // 90.
    for (int i = 0; i < 3; ++i) {
        QColor c = primaries[i];
        if (tone == 1) c = c.lighter(170);
        if (tone == 2) c = c.darker(220);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPie(disc, (90 + 120 * i) * 16, 120 * 16);
    }
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
    if (tone != 0) {
        // A sun for lighter, a moon for darker, in the middle.
        p.setPen(Qt::NoPen);
        p.setBrush(tone == 1 ? QColor(255, 255, 255) : QColor(30, 30, 40));
        p.drawEllipse(QPointF(24, 24), 7, 7);
        // The second disc is lighter and sits 3 pixels right and 2 up, so it covers most of the
        // dark one and leaves a crescent at the lower left.
        if (tone == 2) {
            p.setBrush(QColor(200, 200, 210));
            p.drawEllipse(QPointF(27, 22), 6, 6);
        }
    }
    return pixmap;
}

// The scheme buttons: the figure each scheme draws on a small ring.
QPixmap scheme_picture(int scheme) {
    QPixmap pixmap = canvas(28);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(14, 14);
    const double r = 11;
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawEllipse(c, r, r);
    // Angles start at the bottom and run counterclockwise, as the wheel's positions do at 6
    // degrees apiece. Position 30 is 180 degrees, which gives (14, 3), the top of the small ring.
    const auto at = [&](double degrees) {
        const double a = degrees * 3.14159265358979 / 180;
        return QPointF(c.x() + r * std::sin(a), c.y() + r * std::cos(a));
    };
    p.setPen(QPen(QColor(40, 40, 120), 2));
    QPolygonF figure;
    // The triad's corners are those of positions 30, 50 and 10, the same figure the dialog opens
    // with: 30 * 6 = 180, 50 * 6 = 300 and 10 * 6 = 60.
    if (scheme == hue_wheel::Triad) {
        p.drawPolygon(QPolygonF({at(180), at(300), at(60)}));
        figure = {at(180), at(300), at(60)};
    } else if (scheme == hue_wheel::Complementary_Pair) {
        p.drawLine(at(150), at(330));
        figure = {at(150), at(330)};
    } else {
        for (double a : {140.0, 180.0, 220.0}) p.drawLine(c, at(a));
        figure = {at(140), at(180), at(220)};
    }
    p.setPen(Qt::NoPen);
    const QColor dots[3] = {QColor(251, 0, 39), QColor(0, 54, 143), QColor(255, 200, 0)};
    // The pair puts two points in the figure and the other schemes three, so the index stays
    // within the three dot colours.
    for (int i = 0; i < figure.size(); ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(figure[i], 3, 3);
    }
    return pixmap;
}

QPixmap grey_wheel_picture() {
    QPixmap pixmap = canvas(28);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Eight sectors of 45 degrees go from grey 30 to grey 30 + 7 * 30 = 240, beginning at the
    // bottom. Start angles past 360 simply wrap round: the last, 585, is the same as 225.
    for (int i = 0; i < 8; ++i) {
        const int g = 30 + i * 30;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(g, g, g));
        p.drawPie(QRectF(3, 3, 22, 22), (270 + 45 * i) * 16, 45 * 16);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 22, 22));
    return pixmap;
}

QPixmap accept_picture() {
    QPixmap pixmap = canvas(28);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(5, 15);
    tick.lineTo(11, 22);
    tick.lineTo(23, 6);
    p.setPen(QPen(QColor(0, 130, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return pixmap;
}

QToolButton* picture_button(QWidget* parent, const QPixmap& picture, const QRect& place,
                            bool checkable = false) {
    // The icon is 4 pixels smaller than the button both ways, so a 32 by 32 button shows the 28 by
    // 28 pictures drawn above without scaling.
    return common::picture_button(parent, QIcon(picture), place.size() - QSize(4, 4), place,
                                  checkable);
}

} // namespace

// ---- Swatch_Button.

Swatch_Button::Swatch_Button(QColor back_colour, QWidget* parent)
    : QAbstractButton(parent), back_colour_(back_colour) {
    // Without a focus policy a click on a swatch leaves the keyboard focus where it was, for
    // instance in the card list.
    setFocusPolicy(Qt::NoFocus);
}

void Swatch_Button::Back_Colour(QColor colour) {
    // The colour is stored first because update() merely schedules the repaint, which reads
    // back_colour_ later.
    back_colour_ = colour;
    update();
}

void Swatch_Button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect face = rect().adjusted(0, 0, -1, -1);
    p.fillRect(face, back_colour_);
    // A raised edge, a sunken one while pressed, a flat grey one while disabled.
    const bool down = isDown();
    const QColor light = !isEnabled() ? QColor(150, 150, 150)
                         : down       ? QColor(60, 60, 60)
                                      : QColor(255, 255, 255);
    const QColor dark = !isEnabled() ? QColor(150, 150, 150)
                        : down       ? QColor(255, 255, 255)
                                     : QColor(60, 60, 60);
    p.setPen(light);
    p.drawLine(face.topLeft(), face.topRight());
    p.drawLine(face.topLeft(), face.bottomLeft());
    p.setPen(dark);
    p.drawLine(face.bottomLeft(), face.bottomRight());
    p.drawLine(face.topRight(), face.bottomRight());
}

// ---- Cromatic.

Cromatic::Cromatic(palette::Palette_Control& paletero, QWidget* parent)
    : Tool_Dialog(QSize(518, 281), QColor(238, 236, 242), QColor(214, 212, 226), parent),
      Paletero(paletero) {
    // The order matters. Load_Texts needs the widgets, and Draw_Wheel and Update_Harmony need
    // wheel_ filled. The card is still empty here, so Update_Harmony places the lines and markers
    // but proposes nothing, and the swatches keep their first colours. The handlers are connected
    // last so that the starting values set on the controls do not set them off.
    build();
    Load_Texts();
    wheel_ = hue_wheel::Load_Hue_Wheel();
    List_Colour_Cards();
    Draw_Wheel();
    Entrada1->Enabled(false);
    Update_Harmony(Start_Position);
    connect_handlers();
}

void Cromatic::build() {
    build_wheel();
    build_controls();
}

void Cromatic::build_wheel() {
    Picture1 = new platform::Hoja(this);
    Picture1->setGeometry(3, 3, hue_wheel::Surface_Side, hue_wheel::Surface_Side);
    // picture() gives access to the surface's own image, which is changed in place; show_picture()
    // then brings the change to the screen. Draw_Wheel works in the same way.
    Picture1->picture() = wheel_ground();
    Picture1->show_picture();

    Image2 = new QLabel(Picture1);
    // A 48 pixel square at 104 has its middle at 128, which is the centre of the disc drawn by
    // wheel_ground.
    Image2->setGeometry(104, 104, 48, 48);
    Image2->setPixmap(centre_picture(0));

    // Line keeps the overlay numbers that Update_Harmony and Triada_Click use later. The three
    // lines start visible because the first scheme is the triad.
    for (int i = 0; i < 3; ++i) {
        Line[static_cast<std::size_t>(i)] =
            Picture1->add_overlay(platform::Hoja::Overlay::Shape::Line);
        Picture1->change_overlay(Line[static_cast<std::size_t>(i)], [](platform::Hoja::Overlay& o) {
            o.colour = Line_Colour;
            o.width = Line_Width;
            o.visible = true;
        });
    }
    QFont marker_font(QStringLiteral("MS Serif"), 6);
    marker_font.setStyleHint(QFont::Serif);
    marker_font.setBold(true);
    const QString captions[3] = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III")};
    for (int i = 0; i < 3; ++i) {
        // The markers are children of the wheel surface, so the label points from Harmony_Hues can
        // be used as their positions without conversion.
        auto* label = new QLabel(captions[i], Picture1);
        label->setFont(marker_font);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, Marker_Colour);
        label->setPalette(colours);
        // No layout manages the markers, so each must be given the size of its own text here.
        label->adjustSize();
        Label[static_cast<std::size_t>(i)] = label;
    }
}

void Cromatic::build_controls() {
    HS = new QScrollBar(Qt::Horizontal, this);
    HS->setGeometry(3, 263, 256, 14);
    // The bar's value goes straight to Harmony_Hues as a wheel position, so its range must end at
    // the last valid one.
    HS->setRange(0, hue_wheel::Positions - 1);
    HS->setPageStep(1);
    HS->setValue(Start_Position);
    HS->setEnabled(false);

    VS = new QScrollBar(Qt::Vertical, this);
    VS->setGeometry(263, 3, 14, 256);
    // Negative values, at the top of the bar, make the wheel lighter and positive ones darker; 0
    // is the wheel as loaded.
    VS->setRange(-10, 10);
    VS->setPageStep(1);
    VS->setValue(0);
    VS->setEnabled(false);

    Command4 = picture_button(this, art::picture(art::Picture::Centre, QSize(12, 12)),
                              QRect(263, 263, 14, 14));
    // The general rule would give this 14 pixel button an icon of 14 - 4 = 10 pixels, so the size
    // of its 12 pixel picture is set again.
    Command4->setIconSize(QSize(12, 12));
    Command4->setEnabled(false);

    auto* decoration = new QLabel(this);
    decoration->setGeometry(281, 3, 48, 48);
    decoration->setPixmap(art::picture(art::Picture::Harmony, QSize(16, 16)));
    decoration->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    List1 = new QListWidget(this);
    List1->setGeometry(281, 20, 232, 147);
    QPalette list_colours = List1->palette();
    list_colours.setColor(QPalette::Text, QColor(0, 0, 128));
    List1->setPalette(list_colours);

    auto* schemes = new QButtonGroup(this);
    schemes->setExclusive(true);
    const int scheme_x[3] = {281, 318, 355};
    for (int i = 0; i < 3; ++i) {
        QToolButton* b =
            picture_button(this, scheme_picture(i), QRect(scheme_x[i], 173, 32, 32), true);
        b->setEnabled(false);
        // The id given here is what Triada_Click receives and stores as scheme_, so the order of
        // the buttons must follow the scheme numbers of hue_wheel.
        schemes->addButton(b, i);
        Triada[static_cast<std::size_t>(i)] = b;
    }
    // This matches the initial value of scheme_. Checking a button from code does not emit
    // idClicked, so Triada_Click does not run.
    Triada[0]->setChecked(true);
    connect(schemes, &QButtonGroup::idClicked, this, &Cromatic::Triada_Click);

    Entrada1 = new common::Entrada(this);
    Entrada1->setGeometry(394, 177, 42, 22);
    Entrada1->Min(0);
    Entrada1->Max(10);
    Entrada1->Value(5);

    Check1 = picture_button(this, grey_wheel_picture(), QRect(481, 173, 32, 32), true);
    Check1->setEnabled(false);

    Command2 = new Swatch_Button(QColor(255, 0, 0), this);
    Command2->setGeometry(318, 245, 32, 32);
    Command1 = new Swatch_Button(QColor(128, 128, 255), this);
    Command1->setGeometry(355, 237, 40, 40);
    Command3 = new Swatch_Button(QColor(64, 64, 64), this);
    Command3->setGeometry(400, 245, 32, 32);
    for (Swatch_Button* b : {Command1, Command2, Command3}) b->setEnabled(false);

    Aceptar = picture_button(this, accept_picture(), QRect(481, 245, 32, 32));
    Aceptar->setEnabled(false);
}

void Cromatic::connect_handlers() {
    common::on_user_choice(List1, [this](QListWidgetItem*) { List1_Click(); });
    // valueChanged also fires when code changes the value, which Command4_Click and Check1_Click
    // rely on. It stays silent when the value set equals the present one.
    connect(HS, &QScrollBar::valueChanged, this, [this](int h) { Update_Harmony(h); });
    connect(VS, &QScrollBar::valueChanged, this, &Cromatic::VS_Change);
    connect(Entrada1, &common::Entrada::Click, this, [this] { Update_Harmony(HS->value()); });
    // The handler hangs on toggled, not clicked, so that it also runs when List1_Click unticks the
    // button from code.
    connect(Check1, &QAbstractButton::toggled, this, &Cromatic::Check1_Click);
    connect(Command4, &QAbstractButton::clicked, this, &Cromatic::Command4_Click);
    connect(Command1, &QAbstractButton::clicked, this, &Cromatic::Command1_Click);
    connect(Command2, &QAbstractButton::clicked, this, &Cromatic::Command2_Click);
    connect(Command3, &QAbstractButton::clicked, this, &Cromatic::Command3_Click);
    connect(Aceptar, &QAbstractButton::clicked, this, &Cromatic::Aceptar_Click);
}

// The three swatch texts are bound twice: to the tooltips shown before there is a proposal, and to
// swatch_texts_, from which propose builds the first line of its own tooltips.
void Cromatic::Load_Texts() {
    common::load_texts(
        Idioma,
        {
            common::caption(this, Text_Caption),
            common::tooltip(Command4, Tip_Reset),
            common::tooltip(Command1, Tip_Swatch_I),
            common::tooltip(Command2, Tip_Swatch_II),
            common::tooltip(Command3, Tip_Swatch_III),
            common::tooltip(Triada[0], Tip_Triad),
            common::tooltip(Triada[1], Tip_Pair),
            common::tooltip(Triada[2], Tip_Fan),
            common::tooltip(Entrada1, Tip_Spread),
            common::tooltip(Check1, Tip_Grey),
            common::tooltip(List1, Tip_Cards),
            common::tooltip(Aceptar, Tip_Accept),
            common::tooltip(Picture1, Tip_Wheel),
            common::text_to(Tip_Swatch_I, [this](const QString& t) { swatch_texts_[0] = t; }),
            common::text_to(Tip_Swatch_II, [this](const QString& t) { swatch_texts_[1] = t; }),
            common::text_to(Tip_Swatch_III, [this](const QString& t) { swatch_texts_[2] = t; }),
        });
}

void Cromatic::List_Colour_Cards() {
    // The card names come sorted without regard to case, as the list keeps them.
    List1->clear();
    // Empty names are left out because current_card_name uses an empty string to say that no card
    // is chosen.
    for (const QString& name : cards::Sorted_Card_Names())
        if (!name.isEmpty()) List1->addItem(name);
}

QString Cromatic::current_card_name() const {
    // The selection is asked for, not the current row: a list that receives the focus can have a
    // current row without the user having chosen a card.
    const QList<QListWidgetItem*> chosen = List1->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.front()->text();
}

void Cromatic::List1_Click() {
    // The card is read before the controls come alive, so the proposals made below already use it.
    // Command2 is enabled under the pair scheme too; its proposal is 0 there, and a click on it
    // adds nothing.
    Load_Colour_Card(current_card_name());
    for (QWidget* w :
         std::initializer_list<QWidget*>{Command4, Aceptar, HS, VS, Triada[0], Triada[1], Triada[2],
                                         Command1, Command2, Command3, Check1})
        w->setEnabled(true);
    Entrada1->Enabled(true);
    // Unticking runs the grey wheel's handler, which brings the hue wheel back in tone 0.
    Check1->setChecked(false);
    // This call is needed because unticking a button that was not ticked emits nothing. In that
    // case the tone stays as it was and the new card is matched against the shifted wheel.
    Update_Harmony(HS->value());
}

void Cromatic::Load_Colour_Card(const QString& name) {
    const Busy busy;
    // A card that has gone meanwhile reads as a card without colours.
    card_ = cards::Read_Card(name);
}

// Harmony_Hues gives the positions and the geometry for bar position h. With the triad, h = 30
// gives I = 30, II = 50 and III = 10. The figure is moved before the card is consulted, so it
// follows the bar even when the card has no colours.
void Cromatic::Update_Harmony(int h) {
    const hue_wheel::Harmony m = hue_wheel::Harmony_Hues(h, scheme_, Entrada1->Value());
    for (int i = 0; i < 3; ++i) {
        // The pair is drawn with the first line alone; the other two are hidden by Triada_Click
        // and keep their old ends.
        if (i != 0 && !m.has_II) break;
        const auto n = static_cast<std::size_t>(i);
        Picture1->change_overlay(Line[n], [&m, n](platform::Hoja::Overlay& o) {
            o.from = m.line[n][0];
            o.to = m.line[n][1];
        });
    }
    for (int i : {0, 1, 2}) {
        // Marker II is hidden under the pair and stays where it was, while marker III still has to
        // move to the opposite position.
        if (i == 1 && !m.has_II) continue;
        const QPointF place = m.label[static_cast<std::size_t>(i)];
        Label[static_cast<std::size_t>(i)]->move(static_cast<int>(std::lround(place.x())),
                                                 static_cast<int>(std::lround(place.y())));
    }

    // A card without colours fails at the first proposal, and the return leaves the earlier
    // proposals, faces and tooltips untouched.
    if (!propose(0, m.I, Command1)) return;
    if (!m.has_II) {
        // Clearing the entry keeps Command2 and Aceptar from adding a colour II left over from
        // another scheme.
        proposal_[1] = 0;
    } else if (!propose(1, m.II, Command2)) {
        return;
    }
    propose(2, m.III, Command3);
}

// Proposes the card colour nearest to wheel position `position` on the swatch `index`; false
// when the card has no colours, and then nothing changes.
bool Cromatic::propose(int index, int position, Swatch_Button* swatch) {
    // The target comes from the wheel in use, lightened, darkened or grey, so a change of tone can
    // change the proposal at the same position.
    const hue_wheel::Wheel_Colour& target = wheel_[static_cast<std::size_t>(position)];
    const int e = hue_wheel::Nearest_Card_Colour(card_, target.R, target.G, target.B);
    // Card entries count from 1, which leaves 0 free to mean that no colour was found.
    if (e == 0) return false;
    proposal_[static_cast<std::size_t>(index)] = e;
    const cards::Card_Record& colour = card_.entry(e);
    swatch->Back_Colour(QColor(colour.R, colour.G, colour.B));
    // The language file trims its texts, so the colour goes on a line of its own.
    common::set_tooltip(swatch, swatch_texts_[static_cast<std::size_t>(index)] + QLatin1Char('\n') +
                                    colour.Codigo.trimmed() + QLatin1Char(' ') +
                                    colour.Nombre.trimmed() + QLatin1Char(' ') +
                                    current_card_name());
    return true;
}

void Cromatic::Triada_Click(int index) {
    scheme_ = index;
    const bool three = index != hue_wheel::Complementary_Pair;
    // The first line belongs to every scheme. The pair needs no more than that one, the triad and
    // the fan show all three.
    for (int i = 0; i < 3; ++i)
        Picture1->change_overlay(
            Line[static_cast<std::size_t>(i)],
            [visible = i == 0 || three](platform::Hoja::Overlay& o) { o.visible = visible; });
    Label[1]->setVisible(three);
    Command2->setEnabled(three);
    // No colour is set in the other case because the Update_Harmony below gives the swatch its new
    // proposal.
    if (!three) Command2->Back_Colour(Hidden_Swatch);
    Update_Harmony(HS->value());
}

void Cromatic::VS_Change(int tone) {
    // The wheel is worked out from the tone value alone, not from the present colours, so moving
    // the bar back and forth does not add up shifts.
    wheel_ = hue_wheel::Shift_Wheel_Tone(tone);
    Image2->setPixmap(centre_picture(tone < 0 ? 1 : tone > 0 ? 2 : 0));
    Draw_Wheel();
    Update_Harmony(HS->value());
}

void Cromatic::Check1_Click(bool grey) {
    // Back to tone 0 first; the tone's handler runs when the value changes.
    VS->setValue(0);
    if (!grey) {
        wheel_ = hue_wheel::Load_Hue_Wheel();
        VS->setEnabled(true);
    } else {
        // The tone bar is locked while the wheel is grey, since moving it would replace the grey
        // wheel by a shifted hue wheel.
        VS->setEnabled(false);
        wheel_ = hue_wheel::Load_Grey_Wheel();
    }
    Draw_Wheel();
    Update_Harmony(HS->value());
}

void Cromatic::Command4_Click() {
    // The two bars do the work through their own handlers. With the grey wheel on, the tone is 0
    // already, so the wheel stays grey and just the position returns to 30.
    VS->setValue(0);
    HS->setValue(Start_Position);
}

void Cromatic::Draw_Wheel() {
    hue_wheel::Draw_Wheel(Picture1->picture(), wheel_);
    Picture1->show_picture();
}

// Adds card entry `entry` to the palette with mark `mark`; returns what Añade_Color answered (0
// when there is nothing to add).
int Cromatic::Add_Entry(int entry, int mark) {
    // Entry 0 stands for no proposal and must not be looked up in the card.
    if (entry == 0) return 0;
    const cards::Card_Record& colour = card_.entry(entry);
    // A positive answer up to 1000 is the slot that took the colour, and 1000 plus the slot means
    // that the code was there before. Any other answer means that nothing was taken, so there is
    // nothing to mark.
    const int r = Paletero.Añade_Color(colour.R, colour.G, colour.B, colour.Codigo.trimmed(),
                                       colour.Nombre.trimmed(), current_card_name());
    // Above 1000 the palette already held the code: that slot is marked instead.
    if (r > 0) Paletero.Marcar(r, mark);
    return r;
}

void Cromatic::Command1_Click() {
    const int r = Add_Entry(proposal_[0], Mark_I);
    // The 1000 is taken off to get the slot itself: an answer of 1002 picks slot 2. When nothing
    // was added, the earlier picked colour stays.
    if (r > 0) Picked_Colour = r > 1000 ? r - 1000 : r;
    Paletero.Refresh();
}

void Cromatic::Command2_Click() {
    Add_Entry(proposal_[1], Mark_II);
    Paletero.Refresh();
}

void Cromatic::Command3_Click() {
    Add_Entry(proposal_[2], Mark_III);
    Paletero.Refresh();
}

void Cromatic::Aceptar_Click() {
    // With no proposal at all the palette is left alone and the window just closes.
    if (proposal_[0] + proposal_[1] + proposal_[2] != 0) {
        // III, II, I: colour I comes last and is the one picked.
        Add_Entry(proposal_[2], Mark_III);
        if (proposal_[1] != 0) Add_Entry(proposal_[1], Mark_II);
        // Coming last also settles the mark when the proposals share one colour: the slot is
        // marked III, then II, and ends with mark I.
        const int r = Add_Entry(proposal_[0], Mark_I);
        if (r > 0) Picked_Colour = r > 1000 ? r - 1000 : r;
    }
    accept();
}

// ---- The main window's side.

void Open_Cromatic(palette::Palette_Control& paletero,
                   const std::function<void()>& Sincroniza_Paletas, QWidget* parent) {
    // The pointer is busy while the dialog is built, which includes listing the cards, and goes
    // back to normal before the user gets the window.
    platform::event_loop::set_busy(true);
    {
        Cromatic dialog(paletero, parent);
        platform::event_loop::set_busy(false);
        // The result is not looked at, since the swatches may have added colours even when the
        // window is dismissed with Esc. The palettes are synchronised either way.
        dialog.exec();
    }
    // The scope object keeps the pointer busy until the function returns, so the synchronising
    // below is covered.
    const Busy busy;
    if (Sincroniza_Paletas) Sincroniza_Paletas();
}

void Open_Cromatic(Cvd& window) {
    // Capturing the window by reference is enough because the call returns only after the dialog
    // has closed and the function has run.
    Open_Cromatic(
        *window.Paletero, [&window] { window.Sincroniza_Paletas(); }, &window);
}

} // namespace designer
