/*
 * Draws the grid-line sample and runs the settings window that edits the colours and step behind
 * it. The constructor copies the header's fields into the dialog, and later colour picks and step
 * changes pass through the member Draw_Grid_Sample, which rebuilds the picture and repaints the
 * widgets. The sample box and the swatches refer to the dialog's own members, so an update() is
 * enough to show a new value. Current_Header is written only in Aceptar_Click.
 */
#include "designer/grid_line_dialog.h"

#include "common/entrada.h"
#include "common/language_editor_shortcut.h"
#include "common/window_texts.h"
#include "platform/dialogs.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolButton>
#include <functional>

namespace designer {

namespace {

constexpr int Window_Width = 270;  // 4050 twips
constexpr int Window_Height = 207; // 3105 twips
constexpr int Cell = 10;

// The sample square: shows the dialog's picture and chooses the background on a click.
class Sample_Box : public QWidget {
public:
    // Keeps a reference to the picture, so the box paints whatever image the dialog assigned last.
    // The picture must therefore outlive any painting; here it is a member of the parent dialog.
    Sample_Box(const QImage& picture, std::function<void()> clicked, QWidget* parent)
        : QWidget(parent), picture_(picture), clicked_(std::move(clicked)) {
        setFocusPolicy(Qt::ClickFocus); // a click commits a step still being typed
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, picture_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A press that is dragged out of the box and released there chooses nothing, as with an
        // ordinary button.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            clicked_();
    }

private:
    const QImage& picture_;
    std::function<void()> clicked_;
};

// A filled colour swatch with rounded corners.
class Swatch : public QWidget {
public:
    // Refers to the dialog's colour member, so the swatch can be built before the header's colours
    // are loaded and never needs to be told of a change.
    Swatch(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(64, 64, 64), 1));
        p.setBrush(colour_);
        // The half-pixel inset centres the one-pixel outline on pixel centres, keeping it sharp
        // and inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }

private:
    const QColor& colour_;
};

// The pictures of the buttons, drawn here: a grid of thin lines and one of thick lines, each
// with a dab of colour, and a tick for accepting.
QPixmap line_picture(bool thick) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(48, 48, 48), thick ? 3 : 1));
    for (int at : {4, 12, 20}) {
        p.drawLine(QPointF(at, 1), QPointF(at, 23));
        p.drawLine(QPointF(1, at), QPointF(23, at));
    }
    p.setPen(Qt::NoPen);
    const QColor dabs[] = {QColor(220, 40, 40), QColor(40, 160, 60), QColor(40, 80, 220)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(dabs[i]);
        // The dabs fall on (15, 15), (20, 15) and (15, 20), a small triangle in the lower right of
        // the picture.
        p.drawEllipse(QPointF(15 + (i % 2) * 5, 15 + (i / 2) * 5), 3.2, 3.2);
    }
    return pixmap;
}

QPixmap tick_picture() {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(3, 13);
    tick.lineTo(9, 19);
    tick.lineTo(21, 5);
    p.setPen(QPen(QColor(20, 120, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return pixmap;
}

// Behind the step entry: a strip of fine lines between two thick ones, the step it sets.
QPixmap step_picture(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 140, 170), 1));
    p.setBrush(QColor(250, 248, 255));
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 6, 6);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    // At width 58 the fine lines run from 10 to 50 in fives. The thick lines are drawn afterwards
    // at 8 and 50, so the second covers the last fine one.
    for (int x = 10; x < width - 6; x += 5) p.drawLine(x, 5, x, 24);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.drawLine(8, 4, 8, 25);
    p.drawLine(width - 8, 4, width - 8, 25);
    return pixmap;
}

QToolButton* picture_button(const QPixmap& picture, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    // A click takes the focus, so a step still being typed is committed before the click acts.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Writes whole rows and columns straight into the scan lines, so the image must be square and 32
// bits a pixel. `every` must be above 0, or the loop would not advance.
void draw_lines(QImage& image, int every, const QColor& colour) {
    const QRgb rgb = colour.rgb();
    const int size = image.width();
    for (int at = 0; at <= size; at += every) {
        if (at >= size) break;
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(at));
        for (int x = 0; x < size; ++x) row[x] = rgb;
        for (int y = 0; y < size; ++y) reinterpret_cast<QRgb*>(image.scanLine(y))[at] = rgb;
    }
}

} // namespace

QImage Draw_Grid_Sample(const QColor& fine, const QColor& thick, const QColor& background,
                        int step) {
    QImage image(Grid_Sample_Size, Grid_Sample_Size, QImage::Format_RGB32);
    image.fill(background.rgb());
    // The order matters: each thick line falls on a fine one and must overwrite it.
    draw_lines(image, Cell, fine);
    // A step below 1 counts as 1, which keeps the interval above 0. Step 10 gives lines at 0, 100
    // and 200; step 100 gives 1000 pixels, so only the line at 0 fits.
    draw_lines(image, std::max(step, 1) * Cell, thick);
    return image;
}

// Red sits in the lowest byte, the reverse of QRgb, so QColor::rgb() cannot replace this. RGB(10,
// 20, 30) gives 10 + 5120 + 1966080 = 1971210. Alpha is dropped.
std::int32_t packed_rgb(const QColor& colour) {
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

// Undoes packed_rgb byte by byte: 1971210 gives 10, 20, 30 again. Bits above the lowest 24 are
// ignored.
QColor unpacked_rgb(std::int32_t rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Both special values become 254 + 256 x 254 + 65536 x 254 = 16711422; other colours pass through
// unchanged. Choosing black therefore also stores near-white.
std::int32_t stored_background(std::int32_t rgb) {
    return rgb == 0 || rgb == 0xFFFFFF ? packed_rgb(QColor(254, 254, 254)) : rgb;
}

Lineas_Conf::Lineas_Conf(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setFixedSize(Window_Width, Window_Height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Window_Width / 2, Window_Height / 2));

    // The box is bound to sample_ while that is still a null image; the last call in this
    // constructor gives it its first picture.
    Picture1 = new Sample_Box(
        sample_, [this] { choose(background_); }, this);
    Picture1->setGeometry(0, 0, Grid_Sample_Size, Grid_Sample_Size);
    Picture1->setCursor(Qt::PointingHandCursor);

    Command1 = picture_button(line_picture(false), this);
    Command1->setGeometry(212, 6, 32, 32);
    Shape1 = new Swatch(fine_, this);
    Shape1->setGeometry(248, 6, 18, 32);
    Command2 = picture_button(line_picture(true), this);
    Command2->setGeometry(212, 44, 32, 32);
    Shape2 = new Swatch(thick_, this);
    Shape2->setGeometry(248, 44, 18, 32);

    Image3 = new QLabel(this);
    Image3->setGeometry(209, 84, 58, 58);
    Image3->setPixmap(step_picture(58, 58));
    Entrada3 = new common::Entrada(this);
    Entrada3->setGeometry(215, 114, 46, Entrada3->height());

    Aceptar = picture_button(tick_picture(), this);
    Aceptar->setGeometry(222, 166, 32, 32);

    connect(Command1, &QAbstractButton::clicked, this, [this] { choose(fine_); });
    connect(Command2, &QAbstractButton::clicked, this, [this] { choose(thick_); });
    connect(Entrada3, &common::Entrada::Click, this, [this] { Draw_Grid_Sample(); });
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { Aceptar_Click(); });
    common::react_to_language_editor_key(this);

    Load_Texts();
    // The limits are in place before the header's step is entered, so a stored step outside them
    // is held to the nearer end: 0 shows as 2 and 500 as 100.
    Entrada3->Min(2);
    Entrada3->Value(2);
    Entrada3->Max(100);
    Entrada3->Value(Current_Header.Thick_Step);
    fine_ = unpacked_rgb(Current_Header.Fine_Colour);
    thick_ = unpacked_rgb(Current_Header.Thick_Colour);
    background_ = unpacked_rgb(Current_Header.Background_Colour);
    // Needed here even if setting the entry has already caused a redraw, because the three colours
    // are loaded after it.
    Draw_Grid_Sample();
}

// Takes pointers to the widgets, so the constructor may call it only after creating them.
void Lineas_Conf::Load_Texts() {
    common::load_texts(Idioma1, {
                                    common::caption(this, 150),
                                    common::tooltip(Entrada3, 151),
                                    common::tooltip(Picture1, 152),
                                    common::tooltip(Aceptar, 153),
                                    common::tooltip(Command1, 154),
                                    common::tooltip(Command2, 155),
                                });
}

void Lineas_Conf::Draw_Grid_Sample() {
    // The qualifier picks the free function; without it the member of the same name would hide it.
    sample_ = designer::Draw_Grid_Sample(fine_, thick_, background_, Entrada3->Value());
    Picture1->update();
    Shape1->update();
    Shape2->update();
}

// `colour` is one of the dialog's own members, so assigning to it changes what the swatch and the
// next sample use. The redraw also runs after a cancel and then yields the same picture.
void Lineas_Conf::choose(QColor& colour) {
    if (const auto chosen = platform::dialogs().choose_colour(colour, this)) colour = *chosen;
    Draw_Grid_Sample();
}

// Only the background goes through stored_background; black and white lines are stored as chosen.
// The fields are written before accept() closes the window, so Edit finds them in the header when
// exec() returns.
void Lineas_Conf::Aceptar_Click() {
    Current_Header.Thick_Step = Entrada3->Value();
    Current_Header.Fine_Colour = packed_rgb(fine_);
    Current_Header.Thick_Colour = packed_rgb(thick_);
    Current_Header.Background_Colour = stored_background(packed_rgb(background_));
    accept();
}

void Lineas_Conf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor(236, 232, 246));
    shade.setColorAt(1, QColor(214, 208, 232));
    p.fillRect(rect(), shade);
}

} // namespace designer
