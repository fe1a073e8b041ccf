/*
 * Lets the user pick a frame file, leave out single corners or half sides, and lay the frame round
 * the current design. Show_Frames starts an undo step and runs the window; Command1_Click passes
 * the chosen path to Read_Frame_File, which checks the file, stores it in frame_ and decides
 * whether Command3 may be used. Command3_Click then merges the frame's colours into the palette,
 * gathers the state of the toggle buttons and lays the frame in the grid. A frame too large for
 * the design keeps Command3 disabled while Timer1 blinks a warning.
 */
#include "designer/frame_dialog.h"

#include "common/window_texts.h"
#include "designer/program_state.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/files.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace designer {

namespace {

namespace text {
// These are numbers of texts looked up in Idioma1, so no wording is fixed in the code.
constexpr int Caption = 287;
constexpr int Open_Title = 283;
constexpr int Filter = 284;
constexpr int Cm_Wide = 285;
constexpr int Cm_High = 286;
constexpr int Corner_Tip = 344;
constexpr int Half_Side_Tip = 345;
constexpr int Open_Tip = 346;
constexpr int Apply_Tip = 116;
constexpr int First_Label_Tip = 347; // 347..352 for Label1..Label6
constexpr int Unreadable = 477;
constexpr int Palette_Full = 478;
} // namespace text

constexpr int Window_Width = 384;
constexpr int Window_Height = 204;
// A side is filled exactly: 32 + 4 + 56 + 4 + 56 + 4 + 32 = 188, that is two corners and two
// halves with gaps of 4. Changing one of these sizes means changing the others.
constexpr int Box = 188; // Picture2, a square
constexpr int Corner_Size = 32;
constexpr int Half_Long = 56;
constexpr int Half_Short = 22;

// ---- The pictures, drawn here.

// Draws with the painter set up for a top-left corner, turned into corner `n` (0 top-left,
// 1 top-right, 2 bottom-right, 3 bottom-left) of a picture `size` wide.
QPixmap turned(int size, int n, const std::function<void(QPainter&)>& draw) {
    // The corner is mirrored, not rotated: the origin moves to the far side and the axis runs
    // backwards. In a picture 22 wide, the point (3, 20) lands at (19, 20) for corner 1.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const bool right = n == 1 || n == 2;
    const bool bottom = n == 2 || n == 3;
    p.translate(right ? size : 0, bottom ? size : 0);
    p.scale(right ? -1 : 1, bottom ? -1 : 1);
    draw(p);
    return pixmap;
}

// A struck-out, faded copy: the piece is not laid.
QPixmap switched_off(const QPixmap& on) {
    QPixmap pixmap(on.size());
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.35);
    p.drawPixmap(0, 0, on);
    // Full opacity returns before the strokes, so that the red cross stands out over the faded
    // picture.
    p.setOpacity(1);
    p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    const QRectF r = QRectF(pixmap.rect()).adjusted(4, 4, -4, -4);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    return pixmap;
}

// A checked button shows the struck-out picture, so checked means that the piece is left out.
// Command3_Click reads the buttons the same way.
QIcon toggle_icon(const QPixmap& on) {
    QIcon icon;
    icon.addPixmap(on, QIcon::Normal, QIcon::Off);
    icon.addPixmap(switched_off(on), QIcon::Normal, QIcon::On);
    return icon;
}

const QColor Thread(150, 40, 90);
const QColor Thread_Light(220, 140, 60);

// Only the top-left corner is drawn; turned makes the other three from it.
QPixmap corner_picture(int n) {
    return turned(22, n, [](QPainter& p) {
        p.setPen(QPen(Thread, 3, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(3, 20), QPointF(3, 3));
        p.drawLine(QPointF(3, 3), QPointF(20, 3));
        p.setPen(QPen(Thread_Light, 2));
        p.drawLine(QPointF(8, 20), QPointF(8, 8));
        p.drawLine(QPointF(8, 8), QPointF(20, 8));
        p.setBrush(Thread);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(13.5, 13.5), 2.5, 2.5);
    });
}

// A strip of crosses, lying across or standing.
QPixmap half_side_picture(bool standing) {
    const QSize size = standing ? QSize(14, 44) : QSize(44, 14);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 4; ++i) {
        // Crosses 8 wide at steps of 10.5 end at 3 + 31.5 + 8 = 42.5, just inside the length of
        // 44.
        const QPointF at = standing ? QPointF(3, 3 + 10.5 * i) : QPointF(3 + 10.5 * i, 3);
        p.setPen(QPen(i % 2 ? Thread_Light : Thread, 2));
        p.drawLine(at, at + QPointF(8, 8));
        p.drawLine(at + QPointF(8, 0), at + QPointF(0, 8));
    }
    return pixmap;
}

// The extra drawing runs last and so lies on top. It inherits a painter without a brush, which is
// why the tick of apply_picture is a stroke and not a filled shape.
QPixmap frame_outline(const std::function<void(QPainter&)>& extra) {
    QPixmap pixmap(30, 30);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Thread, 3));
    p.setBrush(QColor(250, 246, 236));
    p.drawRect(QRectF(3.5, 3.5, 23, 23));
    p.setPen(QPen(Thread_Light, 1.5, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(7.5, 7.5, 15, 15));
    extra(p);
    return pixmap;
}

QPixmap open_picture() {
    return frame_outline([](QPainter& p) {
        p.setPen(QPen(QColor(120, 90, 20), 1));
        p.setBrush(QColor(240, 200, 80));
        p.drawPolygon(
            QPolygonF({QPointF(12, 28), QPointF(15, 17), QPointF(29, 17), QPointF(26, 28)}));
    });
}

QPixmap apply_picture() {
    return frame_outline([](QPainter& p) {
        QPainterPath tick;
        tick.moveTo(9, 15);
        tick.lineTo(14, 20);
        tick.lineTo(22, 9);
        p.setPen(QPen(QColor(20, 130, 40), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    });
}

// The small pictures beside the measures: 0 width, 1 height, 2 centimetres, 3 corner,
// 4 horizontal side, 5 vertical side.
QPixmap measure_picture(int which) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(50, 50, 60), 1.5));
    switch (which) {
    case 0:
    case 1: {
        if (which == 1) {
            // Turns the width arrow into the height arrow: after the quarter turn and the shift,
            // (2, 8) falls on (8, 2), still inside the 16 by 16 picture.
            p.translate(16, 0);
            p.rotate(90);
        }
        p.drawLine(QPointF(2, 8), QPointF(14, 8));
        p.drawPolyline(QPolygonF({QPointF(5, 5), QPointF(2, 8), QPointF(5, 11)}));
        p.drawPolyline(QPolygonF({QPointF(11, 5), QPointF(14, 8), QPointF(11, 11)}));
        break;
    }
    case 2:
        p.setBrush(QColor(250, 230, 150));
        p.drawRect(QRectF(1.5, 5.5, 13, 6));
        for (int x = 4; x < 14; x += 3) p.drawLine(QPointF(x, 5.5), QPointF(x, 8));
        break;
    case 3:
        p.setPen(QPen(Thread, 2.5));
        p.drawPolyline(QPolygonF({QPointF(3, 14), QPointF(3, 3), QPointF(14, 3)}));
        break;
    case 4:
        p.setPen(QPen(Thread, 2.5));
        p.drawLine(QPointF(1, 4), QPointF(15, 4));
        break;
    default:
        p.setPen(QPen(Thread, 2.5));
        p.drawLine(QPointF(4, 1), QPointF(4, 15));
        break;
    }
    return pixmap;
}

// The too-big warning: a rounded box with a dark red border and a red cross hatch.
class Warning_Shape : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(192, 0, 0), 3));
        p.setBrush(QBrush(QColor(255, 0, 0), Qt::DiagCrossPattern));
        // The inset of 1.5 is half the pen's width, so the border is not cut off at the widget's
        // edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 12, 12);
    }
};

// The parent widget owns the button and deletes it. The icon size equals the picture's, so the
// drawing is not scaled.
QToolButton* toggle(QWidget* parent, const QPixmap& picture, const QRect& place) {
    auto* button = new QToolButton(parent);
    button->setCheckable(true);
    button->setIcon(toggle_icon(picture));
    button->setIconSize(picture.size());
    button->setGeometry(place);
    return button;
}

// The design's sizes in centimetres: the locale's decimal separator, up to 15 significant digits.
QString general_number(double value) {
    QLocale locale;
    // Sizes of a thousand or more are shown without a thousands separator. Fifteen digits also
    // hide binary rounding: 0.1 + 0.2 appears as 0.3.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

} // namespace

// The widgets have to exist before Load_Texts and show_design_size fill them. Timer1 is only
// connected here; it starts when a frame turns out to be too large.
Marcos::Marcos(grid::Pantalla& pantalla, palette::Paletero& paletero, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      pantalla_(pantalla), paletero_(paletero) {
    setFixedSize(Window_Width, Window_Height);
    // A null screen just leaves the window where the system puts it.
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Window_Width / 2, Window_Height / 2));

    build_pieces();
    build_measures();

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &Marcos::Timer1_Timer);
    connect(Command1, &QAbstractButton::clicked, this, &Marcos::Command1_Click);
    connect(Command3, &QAbstractButton::clicked, this, &Marcos::Command3_Click);

    Load_Texts();
    show_design_size();
}

Marcos::~Marcos() = default;

// Corners and halves are both numbered clockwise from the top left. The same numbers index
// corner_off and half_side_off when the frame is laid, so the order must not change.
void Marcos::build_pieces() {
    Picture2 = new QWidget(this);
    Picture2->setGeometry(8, 8, Box, Box);
    Picture2->setAutoFillBackground(true);
    Picture2->setPalette(QPalette(QColor(236, 232, 222)));

    const int far = Box - Corner_Size;
    const QPoint corners[4] = {{0, 0}, {far, 0}, {far, far}, {0, far}};
    for (int n = 0; n < 4; ++n)
        Esquina[static_cast<std::size_t>(n)] =
            toggle(Picture2, corner_picture(n), QRect(corners[n], QSize(Corner_Size, Corner_Size)));

    // Two halves between the corners of each side, each at the end of the side it belongs to.
    const int first = Corner_Size + 4;
    // 188 - 32 - 4 - 56 = 96. The first half covers 36 to 92 and the second 96 to 152, before the
    // corner at 156.
    const int second = Box - Corner_Size - 4 - Half_Long;
    const int near_edge = 5;
    const int far_edge = Box - 5 - Half_Short;
    const QRect halves[8] = {
        {first, near_edge, Half_Long, Half_Short},  // top, left half
        {second, near_edge, Half_Long, Half_Short}, // top, right half
        {far_edge, first, Half_Short, Half_Long},   // right, upper half
        {far_edge, second, Half_Short, Half_Long},  // right, lower half
        {second, far_edge, Half_Long, Half_Short},  // bottom, right half
        {first, far_edge, Half_Long, Half_Short},   // bottom, left half
        {near_edge, second, Half_Short, Half_Long}, // left, lower half
        {near_edge, first, Half_Short, Half_Long},  // left, upper half
    };
    // The shape of the place decides the picture: taller than wide gets the standing strip.
    for (int n = 0; n < 8; ++n)
        Cuartos[static_cast<std::size_t>(n)] =
            toggle(Picture2, half_side_picture(halves[n].height() > halves[n].width()), halves[n]);

    Shape1 = new Warning_Shape(Picture2);
    // 32 + 22 + 2 = 56, which leaves a centred square of 188 - 112 = 76 that overlaps none of the
    // pieces.
    const int inner = Corner_Size + Half_Short + 2;
    Shape1->setGeometry(inner, inner, Box - 2 * inner, Box - 2 * inner);
    Shape1->hide();
}

void Marcos::build_measures() {
    constexpr int left = Box + 16;
    Command1 = new QToolButton(this);
    Command1->setIcon(QIcon(open_picture()));
    Command1->setIconSize(QSize(30, 30));
    Command1->setGeometry(left, 8, 44, 44);
    Command1->setCursor(Qt::PointingHandCursor);
    Command3 = new QPushButton(QIcon(apply_picture()), QString(), this);
    Command3->setIconSize(QSize(30, 30));
    Command3->setGeometry(Window_Width - 8 - 44, 8, 44, 44);
    Command3->setDefault(true);
    // Stays disabled until Read_Frame_File has accepted a frame that fits.
    Command3->setEnabled(false);

    // Builds one picture and its sunken label, the picture centred on the label's height. Number 1
    // is moved 80 to the right, so width and height share a line; the others start at the left.
    const auto row = [this](int which, int top, int width, int height) {
        auto* picture = new QLabel(this);
        picture->setPixmap(measure_picture(which));
        picture->setGeometry(left + (which == 1 ? 80 : 0), top + (height - 16) / 2, 16, 16);
        auto* label = new QLabel(this);
        label->setGeometry(picture->x() + 20, top, width, height);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        return label;
    };
    Label1 = row(0, 60, 56, 20);
    Label2 = row(1, 60, 60, 20);
    Label3 = row(2, 86, 140, 38);
    Label4 = row(3, 130, 140, 20);
    Label5 = row(4, 154, 140, 20);
    Label6 = row(5, 178, 140, 20);
}

// Corners share one tip and halves another, while the six labels take consecutive numbers, so
// Label3 gets 347 + 2 = 349.
void Marcos::Load_Texts() {
    std::vector<common::Window_Text> table = {
        common::caption(this, text::Caption),
        common::tooltip(Command1, text::Open_Tip),
        common::tooltip(Command3, text::Apply_Tip),
    };
    for (QToolButton* corner : Esquina) table.push_back(common::tooltip(corner, text::Corner_Tip));
    for (QToolButton* half : Cuartos) table.push_back(common::tooltip(half, text::Half_Side_Tip));
    QLabel* const labels[6] = {Label1, Label2, Label3, Label4, Label5, Label6};
    for (int i = 0; i < 6; ++i)
        table.push_back(common::tooltip(labels[i], text::First_Label_Tip + i));
    common::load_texts(Idioma1, table);
}

void Marcos::show_design_size() {
    Label1->setText(QString::number(Current_Header.Width));
    Label2->setText(QString::number(Current_Header.Height));
    Label3->setText(general_number(Current_Header.Width_Cm) + QLatin1Char(' ') +
                    Idioma1.Lee(text::Cm_Wide) + QLatin1Char(' ') +
                    general_number(Current_Header.Height_Cm) + QLatin1Char(' ') +
                    Idioma1.Lee(text::Cm_High));
}

// Blocks until the window closes. undo_button may be null.
void Marcos::Show_Frames(QWidget* parent, grid::Pantalla& pantalla, palette::Paletero& paletero,
                         QAbstractButton* undo_button) {
    std::unique_ptr<Marcos> window;
    {
        // Covers the preparation and ends before exec, so the program does not count as busy while
        // the window waits for the user.
        platform::event_loop::Busy_Scope busy;
        // Empties the journal first, so that the laid frame does not join an earlier operation's
        // undo step.
        pantalla.Undo_Reset();
        if (undo_button) undo_button->setEnabled(true);
        window = std::make_unique<Marcos>(pantalla, paletero, parent);
    }
    window->exec();
}

void Marcos::Command1_Click() {
    platform::File_Request request;
    request.title = Idioma1.Lee(text::Open_Title);
    request.filter = Idioma1.Lee(text::Filter) + QStringLiteral("|*.mrk");
    request.filter_index = 1;
    request.initial_folder = Program_Folder + QStringLiteral("marcos/");
    request.must_exist = true;
    const std::optional<QString> chosen = platform::dialogs().open_file(request, this);
    // Cancelling leaves a frame read earlier, its measures and the state of Command3 as they were.
    if (!chosen || chosen->isEmpty()) return;
    Read_Frame_File(*chosen);
}

// Returns false after telling the user, with the previous frame still in place. True means that
// the file was read, even if the frame is too large to lay.
bool Marcos::Read_Frame_File(const QString& path) {
    // No more is read than a frame holds; a file that does not hold a whole frame, or whose pieces
    // would reach past the frame's grid, is not one the frame designer wrote.
    const std::optional<QByteArray> bytes =
        platform::files::read_at(path, 0, formats::Frame_File_Size);
    std::optional<formats::Frame_File> read;
    // A short or failed read leaves the result empty, so these cases and unsuitable measures all
    // end in the same message.
    if (bytes && bytes->size() == formats::Frame_File_Size)
        read = formats::decode_frame_file(*bytes);
    if (!read || !measures_inside_grid(frame_measures(read->Header))) {
        platform::message_box(Idioma1.Lee(text::Unreadable) + QLatin1Char('\n') + path, QString(),
                              platform::Icon::Exclamation, platform::Buttons::Ok, 1, this);
        return false;
    }
    // Replaced only after both checks have passed.
    frame_ = std::move(read);
    Command3->setEnabled(true);

    const Frame_Measures m = frame_measures(frame_->Header);
    // A horizontal side is as high as a corner and a vertical side as wide as one. With W 10, H 8
    // and Sh 6, the corner reads 10 X 8 and the horizontal side 6 X 8.
    const QString by = QStringLiteral(" X ");
    Label4->setText(QString::number(m.W) + by + QString::number(m.H));
    Label5->setText(QString::number(m.Sh) + by + QString::number(m.H));
    Label6->setText(QString::number(m.W) + by + QString::number(m.Sv));

    // Clears the warning of a previous frame first; otherwise it would go on blinking beside one
    // that fits.
    Timer1->stop();
    Shape1->hide();
    if (!frame_fits(m, Current_Header.Width, Current_Header.Height)) {
        Timer1->start(Blink_Interval);
        Command3->setEnabled(false);
    }
    return true;
}

// Counting from 0, two ticks hide the warning and the third shows it and starts again, so it is
// visible for one tick in three.
void Marcos::Timer1_Timer() {
    if (++blink_ > 2) {
        blink_ = 0;
        Shape1->show();
    } else {
        Shape1->hide();
    }
}

void Marcos::Command3_Click() {
    if (!frame_ || !Command3->isEnabled()) return;
    Frame_Laying laying;
    // This points into frame_, which must therefore stay unchanged until Lay_Frame has returned.
    laying.frame = &*frame_;
    // Merging comes before laying because its result is the map that gives the frame's colours
    // their places in the palette.
    const Merged_Colours merged = Merge_Frame_Colours(paletero_, pantalla_.model(), *frame_);
    paletero_.Refresh();
    // A full palette brings a message but does not stop the work; the frame is laid with the map
    // as it stands.
    if (merged.palette_full)
        platform::message_box(Idioma1.Lee(text::Palette_Full), QString(),
                              platform::Icon::Exclamation, platform::Buttons::Ok, 1, this);
    laying.colour_map = merged.map;
    for (std::size_t n = 0; n < Esquina.size(); ++n) laying.corner_off[n] = Esquina[n]->isChecked();
    for (std::size_t n = 0; n < Cuartos.size(); ++n)
        laying.half_side_off[n] = Cuartos[n]->isChecked();
    // Lay_Frame gets the design's size here, the same two values that frame_fits was given.
    laying.design_width = Current_Header.Width;
    laying.design_height = Current_Header.Height;
    Lay_Frame(pantalla_.model(), laying);
    Design_Saved = false;
    pantalla_.Refresh();
    // Ends exec in Show_Frames, so the window lays one frame each time it is opened.
    accept();
}

void Marcos::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button: Esc leaves the window open.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would close on Esc. Other keys go on to it, so Enter still presses the default
        // button.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace designer
