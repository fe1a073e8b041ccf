/*
 * Lets the user set the frame's corner width and height with two scroll bars and shows the result
 * as a sketch and three size labels. Both bars feed one redraw routine, which turns their values
 * into pixel guides for the sketch and those guides back into cells for the labels. The
 * program-wide Corner_Width and Corner_Height are read when the dialog is built and written only
 * on acceptance, so leaving in another way has nothing to undo. The widgets must exist before the
 * texts are loaded and the first redraw runs, as both use them.
 */
#include "frames/frame_measures.h"

#include "common/window_texts.h"
#include "frames/frame_art.h"
#include "frames/frame_model.h"
#include "frames/frame_texts.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace frames {

namespace {

constexpr int Bar = 17;
constexpr int Pixels_Per_Cell = 4;
// Both guides stay between 10 and 390 pixels, so each of the three samples keeps at least 10
// pixels in both directions even with a bar at its end.
constexpr int Nearest_Guide = 10;
constexpr int Farthest_Guide = Measures_Sketch::Size - 10;

QLabel* size_label(QWidget* parent, QRect place) {
    auto* l = new QLabel(parent);
    l->setGeometry(place);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 192));
    l->setPalette(p);
    return l;
}

QPushButton* picture_button(QWidget* parent, art::Picture picture, QRect place) {
    auto* b = new QPushButton(parent);
    b->setGeometry(place);
    b->setIconSize(place.size() - QSize(10, 10));
    b->setIcon(art::picture(picture, b->iconSize()));
    b->setAutoDefault(false);
    // Without focus on the buttons, Enter goes to the dialog, which presses its default button.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

Measures_Sketch::Measures_Sketch(QWidget* parent)
    : QWidget(parent), paper_(art::beige_paper(QSize(Size, Size))) {
    resize(Size, Size);
}

void Measures_Sketch::set_guides(int x, int y) {
    x_ = x;
    y_ = y;
    update();
}

void Measures_Sketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, paper_);
    // The inside of the frame, hatched from the corner's inner corner on.
    p.fillRect(QRect(x_, y_, Size, Size), QBrush(QColor(128, 128, 128), Qt::BDiagPattern));
    // The samples meet at the guides: with x_ 120 and y_ 80 the corner is 120 by 80 pixels, the
    // horizontal side 280 by 80 and the vertical side 120 by 320. The guide lines come last so
    // that no sample covers them.
    art::paint_sketch_corner(p, QRect(0, 0, x_, y_));
    art::paint_sketch_horizontal_side(p, QRect(x_, 0, Size - x_, y_));
    art::paint_sketch_vertical_side(p, QRect(0, y_, x_, Size - y_));
    p.setPen(QPen(QColor(0, 0, 192), 3));
    p.drawLine(x_, 0, x_, Size);
    p.drawLine(0, y_, Size, y_);
}

Medidas::Medidas(QWidget* parent) : QDialog(parent) {
    build();
    Load_Texts();
    // Kept as the reference by which Aceptar_Click tells whether the measures changed.
    opening_width_ = Corner_Width;
    opening_height_ = Corner_Height;
    VS->setValue(Corner_Height);
    HS->setValue(Corner_Width);
    // Drawn once in any case, so measures equal to the bars' first value show too.
    Draw_Measures();
}

void Medidas::build() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    const int side = Measures_Sketch::Size;
    setFixedSize(side + Bar, side + Bar + 80);

    Picture1 = new Measures_Sketch(this);
    Picture1->move(0, 0);
    HS = new QScrollBar(Qt::Horizontal, this);
    HS->setGeometry(0, side, side, Bar);
    HS->setRange(1, 100);
    VS = new QScrollBar(Qt::Vertical, this);
    VS->setGeometry(side, 0, Bar, side);
    VS->setRange(0, 100);
    for (QScrollBar* bar : {HS, VS}) {
        bar->setSingleStep(1);
        bar->setPageStep(10);
        // Set before the signal is connected: Draw_Measures writes to the labels, which are still
        // null at this point.
        bar->setValue(50);
        connect(bar, &QScrollBar::valueChanged, this, &Medidas::Draw_Measures);
    }
    Centrar = picture_button(this, art::Picture::Reset_Measures, QRect(side, side, Bar, Bar));
    Centrar->setIconSize(QSize(Bar - 4, Bar - 4));
    connect(Centrar, &QAbstractButton::clicked, this, &Medidas::Centrar_Click);

    const int labels_top = side + Bar + 6;
    // (400 - 16) / 3 gives 128 pixels, so the labels start at 4, 136 and 268 with gaps of 4.
    const int label_width = (side - 16) / 3;
    Label3 = size_label(this, QRect(4, labels_top, label_width, 24));
    Label2 = size_label(this, QRect(8 + label_width, labels_top, label_width, 24));
    Label1 = size_label(this, QRect(12 + 2 * label_width, labels_top, label_width, 24));

    const int buttons_top = labels_top + 30;
    auto* ok = picture_button(this, art::Picture::Accept, QRect(side - 110, buttons_top, 60, 40));
    ok->setDefault(true);
    Aceptar = ok;
    connect(Aceptar, &QAbstractButton::clicked, this, &Medidas::Aceptar_Click);
    Command3 = picture_button(this, art::Picture::Cancel, QRect(side - 44, buttons_top, 60, 40));
    connect(Command3, &QAbstractButton::clicked, this, &QDialog::reject);
}

void Medidas::Load_Texts() {
    common::load_texts(Idioma, {
                                   common::caption(this, text::Measures_Caption),
                                   common::tooltip(Label3, text::Corner_Label),
                                   common::tooltip(Label2, text::Horizontal_Side_Label),
                                   common::tooltip(Label1, text::Vertical_Side_Label),
                                   common::tooltip(Centrar, text::Tip_Measures_Reset),
                                   common::tooltip(Aceptar, text::Tip_Measures_Accept),
                                   common::tooltip(Command3, text::Tip_Measures_Cancel),
                               });
}

void Medidas::Draw_Measures() {
    // The labels follow the held guides, not the bars: a bar at 100 gives 400 pixels, held to 390,
    // which shows as 97 cells, and a bar at 0 gives 10 pixels, which shows as 2. Aceptar_Click
    // reads the bars themselves and applies its own range.
    const int x = std::clamp(Pixels_Per_Cell * HS->value(), Nearest_Guide, Farthest_Guide);
    const int y = std::clamp(Pixels_Per_Cell * VS->value(), Nearest_Guide, Farthest_Guide);
    Picture1->set_guides(x, y);
    const int w = x / Pixels_Per_Cell;
    const int h = y / Pixels_Per_Cell;
    const QString by = QStringLiteral(" X ");
    Label3->setText(QString::number(w) + by + QString::number(h));
    Label2->setText(QString::number(100 - w) + by + QString::number(h));
    Label1->setText(QString::number(w) + by + QString::number(100 - h));
}

void Medidas::Centrar_Click() {
    // Only the bars move, and their signals redraw the sketch; the program's measures wait for
    // acceptance.
    HS->setValue(Start_Measure);
    VS->setValue(Start_Measure);
}

void Medidas::Aceptar_Click() {
    Corner_Width = std::clamp(HS->value(), Lowest, Highest);
    Corner_Height = std::clamp(VS->value(), Lowest, Highest);
    // The held values are compared, so a frame opened at 100 and accepted untouched becomes 90 and
    // counts as changed. The mark is only cleared here, never set, so a frame that was already
    // unsaved stays unsaved.
    if (Corner_Width != opening_width_ || Corner_Height != opening_height_) Frame_Saved = false;
    accept();
}

} // namespace frames
