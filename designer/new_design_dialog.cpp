/*
 * Runs the modal dialog that gives a design its size and its fabric. The constructor fills the
 * controls from Current_Header, and List1_Click enables the commands once a fabric is selected.
 * Clearing, centring and cropping change the grid at once, while a size typed in the entries waits
 * for Aceptar_Click. Stitches are carried by a cut and a paste through Nuevo_Hooks, or by a direct
 * copy when centring or cropping a single cell. Open_New_Design_Dialog shows the dialog and then
 * brings the main window up to date, however the dialog was closed.
 */
#include "designer/new_design_dialog.h"

#include "common/barra.h"
#include "common/entrada.h"
#include "common/fabric_list.h"
#include "common/language_editor_shortcut.h"
#include "common/window_texts.h"
#include "designer/drawing_tools.h"
#include "designer/main_window.h"
#include "designer/program_state.h"
#include "formats/design_header.h"
#include "grid/grid_model.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/rounding.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace designer {

namespace {

namespace text {
// Text numbers for Idioma1. The Stored group labels the facts read from Current_Header on opening,
// the Chosen group the fabric picked in the list, whose size is labelled with Cm_Wide and Cm_High.
inline constexpr int Cm_Wide = 288;
inline constexpr int Cm_High = 289;
inline constexpr int Stored_Name = 290;
inline constexpr int Stored_Maker = 291;
inline constexpr int Stored_Material = 292;
inline constexpr int Stored_Cm_Wide = 293;
inline constexpr int Stored_Cm_High = 294;
inline constexpr int Chosen_Name = 295;
inline constexpr int Chosen_Maker = 296;
inline constexpr int Chosen_Material = 297;
inline constexpr int Caption = 298;
inline constexpr int List_Tip = 299;
inline constexpr int Name_Tip = 301;
inline constexpr int Maker_Tip = 303;
inline constexpr int Material_Tip = 305;
inline constexpr int Scanning = 306;
inline constexpr int Centre_Tip = 307;
inline constexpr int Width_Tip = 308;
inline constexpr int Height_Tip = 309;
inline constexpr int Size_Tip = 310;
inline constexpr int Accept_Tip = 311;
inline constexpr int Height_From_Width_Tip = 312;
inline constexpr int Width_From_Height_Tip = 313;
inline constexpr int New_Tip = 314;
inline constexpr int Moving = 329;
inline constexpr int Crop_Tip = 330;
} // namespace text

// Trims twice because the cut at `width` can fall just behind a blank: with a width of 6, "linen
// 14" is cut to "linen " and kept as "linen".
QString fit_field(const QString& value, int width) {
    return platform::trim_blanks(platform::trim_blanks(value).left(width));
}

// The buttons' pictures, drawn so that they follow no theme.
template <typename Paint> QIcon drawn_icon(Paint paint) {
    QPixmap pixmap(24, 24);
    // A new pixmap holds undefined pixels, so without this fill the background of the picture
    // could show anything.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return QIcon(pixmap);
}

const QColor Ink(45, 60, 90);
const QColor Stitch(190, 60, 60);

QIcon golden_icon(bool height_from_width) {
    return drawn_icon([&](QPainter& p) {
        // A golden rectangle with an arrow along the side that is set.
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(QColor(235, 215, 150));
        // Upright for the height from the width, lying for the width from the height. The sides
        // keep roughly the ratio they stand for: 19.5 / 12 is 1.625.
        const QRectF r = height_from_width ? QRectF(7, 2, 12, 19.5) : QRectF(2, 7, 19.5, 12);
        p.drawRect(r);
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QString(QChar(0x03C6)));
    });
}

QIcon centre_icon() {
    return drawn_icon([](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, 20, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(Stitch);
        p.drawRect(QRectF(8, 8, 8, 8));
        p.setPen(QPen(Ink, 1.2));
        for (const QLineF& l : {QLineF(12, 3, 12, 6), QLineF(12, 18, 12, 21), QLineF(3, 12, 6, 12),
                                QLineF(18, 12, 21, 12)})
            p.drawLine(l);
    });
}

QIcon crop_icon() {
    return drawn_icon([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Stitch);
        p.drawRect(QRectF(8, 8, 8, 8));
        p.setPen(QPen(Ink, 2));
        p.drawPolyline(QPolygonF({QPointF(6, 1), QPointF(6, 18), QPointF(23, 18)}));
        p.drawPolyline(QPolygonF({QPointF(1, 6), QPointF(18, 6), QPointF(18, 23)}));
    });
}

QIcon new_icon() {
    return drawn_icon([](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF(
            {QPointF(4, 2), QPointF(15, 2), QPointF(20, 7), QPointF(20, 22), QPointF(4, 22)}));
        p.drawPolyline(QPolygonF({QPointF(15, 2), QPointF(15, 7), QPointF(20, 7)}));
        p.setPen(QPen(QColor(170, 180, 200), 0.8));
        // v runs through 10, 13, 16 and 19: horizontal lines at those heights, vertical ones at 7,
        // 10, 13 and 16.
        for (double v = 10; v < 21; v += 3) {
            p.drawLine(QLineF(6, v, 18, v));
            p.drawLine(QLineF(v - 3, 9, v - 3, 20));
        }
    });
}

QIcon accept_icon() {
    return drawn_icon([](QPainter& p) {
        p.setPen(QPen(QColor(40, 130, 60), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4, 13), QPointF(10, 19), QPointF(20, 5)}));
    });
}

QPushButton* picture_button(const QIcon& icon, QWidget* parent) {
    auto* button = new QPushButton(icon, QString(), parent);
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(36, 34);
    // Push buttons in a dialog are auto-default, so whichever had the focus would become the
    // default button. Switched off, Aceptar remains the only one.
    button->setAutoDefault(false);
    return button;
}

} // namespace

namespace new_design {

// A side of 100 gives 161.8 and so 162. A side of 1000 gives 1618, beyond Max_Side, so the result
// has to be limited before it reaches the grid.
int Golden_Side(int side) {
    return static_cast<int>(platform::round_half_even(side * Golden_Ratio));
}

double Centimetres(const QString& text) {
    QString number = text;
    // Both decimal separators reach leading_number as a point: "12,50" is read as "12.50".
    number.replace(u',', u'.');
    return common::leading_number(number);
}

QString Centimetres_Text(double centimetres) {
    QLocale locale;
    // Without group separators 1234.5 is written 1234.50, or 1234,50 where the locale has a
    // decimal comma.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(centimetres, 'f', 2);
}

bool Centre_Content(grid::Grid_Model& grid, const Nuevo_Hooks& hooks, const Content_Bounds& b) {
    const int W = grid.Ancho();
    const int H = grid.Alto();
    if (b.empty() || b.touches_all_edges(W, H)) return false;
    // Cells count from 1. In a grid 11 wide, content 4 wide goes to column 4, with three free
    // cells on its left and four on its right.
    const int nx = Centred_Start(b.Left, b.width(), W);
    const int ny = Centred_Start(b.Top, b.height(), H);
    if (nx == b.Left && ny == b.Top) return false;
    // A single cell is moved in the grid itself and needs a redraw afterwards; the cut and paste
    // hooks redraw on their own.
    if (b.single_cell()) {
        Move_Cell(grid, b.Left, b.Top, nx, ny);
        hooks.refresh();
    } else {
        hooks.cut(b.Left, b.Top, b.Right, b.Bottom);
        hooks.paste(nx, ny);
    }
    // Emptied only after the stitches are in place, so that the journal holds nothing from before
    // or during the move.
    grid.Undo_Reset();
    hooks.centre_view();
    return true;
}

bool Crop_To_Content(grid::Grid_Model& grid, const Nuevo_Hooks& hooks, const Content_Bounds& b) {
    if (b.empty() || b.touches_all_edges(grid.Ancho(), grid.Alto())) return false;
    // Content of 3 by 40 cells makes a grid of 10 by 40, with the spare columns empty on the
    // right.
    const int columns = std::clamp(b.width(), Min_Side, Max_Side);
    const int rows = std::clamp(b.height(), Min_Side, Max_Side);
    if (b.single_cell()) {
        // The cell must be read before the grid is resized: the same two setters are all that
        // Command3_Click uses to clear a design.
        const Cell_Stitches stitches = Read_Cell(grid, b.Left, b.Top);
        grid.set_Ancho(columns);
        grid.set_Alto(rows);
        Write_Cell(grid, 1, 1, stitches);
        hooks.refresh();
    } else {
        // The block buffer holds the stitches while the grid changes size, so the cut has to come
        // before the setters and the paste after them.
        hooks.cut(b.Left, b.Top, b.Right, b.Bottom);
        grid.set_Ancho(columns);
        grid.set_Alto(rows);
        hooks.paste(1, 1);
    }
    grid.Undo_Reset();
    hooks.centre_view();
    return true;
}

bool Resize_Keeping_Stitches(grid::Grid_Model& grid, const Nuevo_Hooks& hooks, bool empty,
                             int columns, int rows) {
    // With no stitches to carry over, the cut and paste are left out; the false result makes
    // Apply_New_Size leave Design_Saved as it is.
    if (empty) {
        grid.set_Ancho(columns);
        grid.set_Alto(rows);
        grid.Undo_Reset();
        return false;
    }
    // The whole grid is cut, not just the content, so that pasting at 1, 1 returns each stitch to
    // its own cell. A block cut from column 5 and pasted at column 1 would shift by four. The old
    // size must be read here, before the setters replace it.
    hooks.cut(1, 1, grid.Ancho(), grid.Alto());
    grid.set_Ancho(columns);
    grid.set_Alto(rows);
    hooks.paste(1, 1);
    grid.Undo_Reset();
    return true;
}

} // namespace new_design

Nuevo::Nuevo(grid::Grid_Model& grid, Nuevo_Hooks hooks, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      grid_(grid), hooks_(std::move(hooks)) {
    setModal(true);

    // The list works on the dialog's own Tejidos, so the other methods read the chosen fabric's
    // name, colour and cell size from that member.
    List1 = new common::Fabric_List(Tejidos, this);
    List1->set_stores_choice(true);
    List1->setFixedSize(190, 190);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    for (QLabel* label : {Label1, Label2, Label3}) {
        label->setMinimumWidth(230);
        label->setTextFormat(Qt::PlainText);
    }
    Shape1 = new QFrame(this);
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setFixedSize(40, 48);
    // A child widget does not paint its own background by default. With the fill on,
    // show_fabric_colour only has to change the palette.
    Shape1->setAutoFillBackground(true);
    Label5 = new QLabel(this);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setTextFormat(Qt::PlainText);
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    EMX = new common::Entrada(this);
    EMY = new common::Entrada(this);
    EMX->setFixedWidth(70);
    EMY->setFixedWidth(70);
    Command1 = picture_button(golden_icon(true), this);
    Command2 = picture_button(golden_icon(false), this);
    Command3 = picture_button(new_icon(), this);
    Command4 = picture_button(centre_icon(), this);
    Command5 = picture_button(crop_icon(), this);
    Aceptar = picture_button(accept_icon(), this);
    Aceptar->setDefault(true);
    Barra = new common::Barra(this);

    auto* facts = new QGridLayout;
    facts->addWidget(Label1, 0, 0);
    facts->addWidget(Label2, 1, 0);
    facts->addWidget(Label3, 2, 0);
    facts->addWidget(Shape1, 0, 1, 3, 1, Qt::AlignTop);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(EMX);
    sizes->addWidget(Command1);
    sizes->addSpacing(6);
    auto* times = new QLabel(QStringLiteral("\u00D7"), this);
    sizes->addWidget(times);
    sizes->addSpacing(6);
    sizes->addWidget(EMY);
    sizes->addWidget(Command2);
    sizes->addStretch(1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(Command3);
    commands->addWidget(Command4);
    commands->addWidget(Command5);
    commands->addStretch(1);
    commands->addWidget(Aceptar);
    auto* right = new QVBoxLayout;
    right->addLayout(facts);
    right->addSpacing(4);
    right->addWidget(Label5);
    right->addLayout(sizes);
    right->addStretch(1);
    right->addLayout(commands);
    auto* top = new QHBoxLayout;
    top->addWidget(List1);
    top->addSpacing(6);
    top->addLayout(right, 1);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(8, 8, 8, 8);
    window->addLayout(top);
    window->addWidget(Barra);
    // Holds the window to the layout's size hint: the user cannot resize it, but it grows when a
    // label's text gets longer.
    window->setSizeConstraint(QLayout::SetFixedSize);

    // The commands stay off until List1_Click runs, because accepting needs a fabric to record and
    // to turn cells into centimetres.
    set_commands_enabled(false);

    // Connected before the list is filled and a row selected further down, so that a selection
    // signalled there reaches List1_Click.
    connect(List1, &common::Fabric_List::Fabric_Selected, this, [this] { List1_Click(); });
    connect(EMX, &common::Entrada::Click, this, &Nuevo::EMX_Click);
    connect(EMY, &common::Entrada::Click, this, &Nuevo::EMY_Click);
    connect(Command1, &QPushButton::clicked, this, &Nuevo::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Nuevo::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Nuevo::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Nuevo::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Nuevo::Command5_Click);
    connect(Aceptar, &QPushButton::clicked, this, &Nuevo::Aceptar_Click);
    // The window sees every key before the control that has the focus.
    qApp->installEventFilter(this);
    common::react_to_language_editor_key(this);

    // Opening.
    const formats::Design_Header& h = Current_Header;
    Load_Texts();
    // The limits go in before the value, because the entry holds a value to them.
    EMX->Min(new_design::Min_Side);
    EMX->Max(new_design::Max_Side);
    EMX->Value(h.Width);
    EMY->Min(new_design::Min_Side);
    EMY->Max(new_design::Max_Side);
    EMY->Value(h.Height);
    Tejidos.Inicializa(Program_Folder);
    const int match = List1->Fill();
    // Set before a row is selected below, since List1_Click shows the centimetres for these two
    // sizes.
    Shown_Width = h.Width;
    Shown_Height = h.Height;
    show_fabric_colour(h.Fabric_Colour);
    Label1->setText(Idioma1.Lee(text::Stored_Name) + u' ' + platform::trim_blanks(h.Fabric_Name));
    Label2->setText(Idioma1.Lee(text::Stored_Maker) + u' ' + platform::trim_blanks(h.Fabric_Maker));
    Label3->setText(Idioma1.Lee(text::Stored_Material) + u' ' +
                    platform::trim_blanks(h.Fabric_Material));
    // The header's centimetres are shown as stored. Selecting a fabric or changing an entry
    // replaces them with figures from Tejidos.
    Label5->setText(
        new_design::Centimetres_Text(h.Width_Cm) + u' ' + Idioma1.Lee(text::Stored_Cm_Wide) + u' ' +
        new_design::Centimetres_Text(h.Height_Cm) + u' ' + Idioma1.Lee(text::Stored_Cm_High));
    // The sizes against which Aceptar_Click compares the entries to decide whether the grid must
    // be resized.
    Applied_Width = h.Width;
    Applied_Height = h.Height;
    Barra->Min(0);
    Barra->Max(10);
    Barra->Value(0);
    Barra->Caption(QString());
    // match counts from 1 and Select from 0. Without a match no row is selected here, and the
    // facts stored in the header remain on show.
    if (match > 0) List1->Select(match - 1);

    // The window takes its size first, because the centring below depends on its rectangle.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Nuevo::~Nuevo() = default;

void Nuevo::Load_Texts() {
    common::load_texts(Idioma1, {
                                    common::caption(this, text::Caption),
                                    common::tooltip(List1, text::List_Tip),
                                    common::tooltip(Label1, text::Name_Tip),
                                    common::tooltip(Label2, text::Maker_Tip),
                                    common::tooltip(Label3, text::Material_Tip),
                                    common::tooltip(Command4, text::Centre_Tip),
                                    common::tooltip(EMX, text::Width_Tip),
                                    common::tooltip(EMY, text::Height_Tip),
                                    common::tooltip(Label5, text::Size_Tip),
                                    common::tooltip(Aceptar, text::Accept_Tip),
                                    common::tooltip(Command1, text::Height_From_Width_Tip),
                                    common::tooltip(Command2, text::Width_From_Height_Tip),
                                    common::tooltip(Command3, text::New_Tip),
                                    common::tooltip(Command5, text::Crop_Tip),
                                });
}

void Nuevo::show_fabric_colour(std::int32_t colour) {
    QPalette palette = Shape1->palette();
    palette.setColor(QPalette::Window, common::fabric_colour(colour));
    Shape1->setPalette(palette);
}

// The list is left out, since choosing a fabric in it is what turns the commands on.
void Nuevo::set_commands_enabled(bool enabled) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{Aceptar, Command1, Command2, Command3, Command4, Command5})
        w->setEnabled(enabled);
    EMX->Enabled(enabled);
    EMY->Enabled(enabled);
}

// Relies on Tejidos already holding the chosen fabric when the list sends its signal.
void Nuevo::List1_Click() {
    Label1->setText(Idioma1.Lee(text::Chosen_Name) + u' ' + Tejidos.Nombre());
    Label2->setText(Idioma1.Lee(text::Chosen_Maker) + u' ' + Tejidos.Fabricante());
    Label3->setText(Idioma1.Lee(text::Chosen_Material) + u' ' + Tejidos.Materia_prima());
    show_fabric_colour(Tejidos.Color());
    // This also turns centring and cropping back on after an empty grid had disabled them. Both
    // scan the grid anew and change nothing if it is still empty.
    set_commands_enabled(true);
    Show_Size_In_Cm();
}

void Nuevo::EMX_Click() {
    Shown_Width = EMX->Value();
    Show_Size_In_Cm();
}

void Nuevo::EMY_Click() {
    Shown_Height = EMY->Value();
    Show_Size_In_Cm();
}

// Works from Shown_Width and Shown_Height, which the constructor and the entries' change signals
// set; a value given to an entry from code does not alter them.
void Nuevo::Show_Size_In_Cm() {
    Label5->setText(Tejidos.Calcula(Shown_Width) + u' ' + Idioma1.Lee(text::Cm_Wide) + u' ' +
                    Tejidos.Calcula(Shown_Height) + u' ' + Idioma1.Lee(text::Cm_High));
}

void Nuevo::Command1_Click() {
    // The entry holds the result to its limits and announces nothing: the centimetres follow at
    // the entry's next change.
    EMY->Value(new_design::Golden_Side(EMX->Value()));
}

// A height of 100 sets the width to 162. A height of 700 gives 1133, which the entry holds to
// 1000.
void Nuevo::Command2_Click() {
    EMX->Value(new_design::Golden_Side(EMY->Value()));
}

// Wraps the free function of the same name, which reports through two callbacks: Pass sets the
// caption and the bar's maximum for a pass, Value moves the bar. The result is both kept in
// Content and returned.
Content_Bounds Nuevo::Find_Content_Bounds() {
    // Indexed by Scan_Pass, so the marks must stand in the order of that enum.
    static const QString marks[] = {QStringLiteral(">>> "), QStringLiteral("<<< "),
                                    QStringLiteral("VVV "), QStringLiteral("^^^ ")};
    const QString scanning = Idioma1.Lee(text::Scanning);
    Barra->Min(0);
    Barra->Max(10);
    Barra->Value(0);
    Scan_Progress progress;
    progress.Pass = [&](Scan_Pass pass, int max) {
        Barra->Caption(marks[static_cast<int>(pass)] + scanning);
        Barra->Max(max);
        // The scan keeps the event loop from running, so the bar has to be redrawn explicitly for
        // the progress to be seen.
        Barra->Refresh();
    };
    progress.Value = [&](int value) {
        Barra->Value(value);
        Barra->Refresh();
    };
    // The qualification is needed: the bare name would find this method, which takes no arguments,
    // and would not compile.
    Content = designer::Find_Content_Bounds(grid_, progress);
    // Without stitches there is nothing to clear, centre or crop.
    if (Content.empty()) {
        Command3->setEnabled(false);
        Command4->setEnabled(false);
        Command5->setEnabled(false);
    }
    Barra->Caption(QString());
    Barra->Value(0);
    return Content;
}

void Nuevo::end_busy() {
    Barra->Caption(QString());
    Barra->Value(0);
    unsetCursor();
}

void Nuevo::Command3_Click() {
    grid_.set_Ancho(EMX->Value());
    grid_.set_Alto(EMY->Value());
    // Undo must not bring back a stitch of the design just cleared.
    grid_.Undo_Reset();
    // Header and applied size follow at once, so a later accept finds this size already in place,
    // and leaving by Escape keeps header and grid in agreement.
    Current_Header.Width = EMX->Value();
    Current_Header.Height = EMY->Value();
    Applied_Width = EMX->Value();
    Applied_Height = EMY->Value();
    hooks_.refresh();
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    // The empty design holds nothing to save, so it counts as saved.
    Design_Saved = true;
}

void Nuevo::Command4_Click() {
    setCursor(Qt::WaitCursor);
    Barra->FontBold(true);
    const Content_Bounds b = Find_Content_Bounds();
    // Only a real move marks the design as changed; content already in place leaves the flag
    // alone.
    if (new_design::Centre_Content(grid_, hooks_, b)) Design_Saved = false;
    end_busy();
}

void Nuevo::Command5_Click() {
    setCursor(Qt::WaitCursor);
    const Content_Bounds b = Find_Content_Bounds();
    // The same test Crop_To_Content makes, done here first so that the entries, the header and
    // Design_Saved stay untouched when there is nothing to crop. The scan has already reset the
    // bar, so only the pointer needs restoring.
    if (b.empty() || b.touches_all_edges(grid_.Ancho(), grid_.Alto())) {
        unsetCursor();
        return;
    }
    Barra->Caption(Idioma1.Lee(text::Moving));
    Barra->Refresh();
    new_design::Crop_To_Content(grid_, hooks_, b);
    // Read back from the grid because it can be larger than the content: stitches 3 columns wide
    // leave a grid of 10.
    EMX->Value(grid_.Ancho());
    EMY->Value(grid_.Alto());
    // The entry's limit of 1000 fits in 16 bits, so the cast loses nothing.
    Current_Header.Width = static_cast<std::int16_t>(EMX->Value());
    Current_Header.Height = static_cast<std::int16_t>(EMY->Value());
    Applied_Width = EMX->Value();
    Applied_Height = EMY->Value();
    Design_Saved = false;
    end_busy();
}

// The bounds only tell whether there are stitches to keep; the resize itself cuts the entire grid.
// The header is not written here but by Aceptar_Click, after this returns.
void Nuevo::Apply_New_Size() {
    const Content_Bounds b = Find_Content_Bounds();
    if (!b.empty()) {
        Barra->Caption(Idioma1.Lee(text::Moving));
        Barra->Refresh();
    }
    if (new_design::Resize_Keeping_Stitches(grid_, hooks_, b.empty(), EMX->Value(), EMY->Value()))
        Design_Saved = false;
    Applied_Width = EMX->Value();
    Applied_Height = EMY->Value();
    Barra->Caption(QString());
    Barra->Value(0);
}

void Nuevo::Aceptar_Click() {
    setCursor(Qt::WaitCursor);
    // The grid's own size counts too: a header that disagrees with it is put right here.
    if (EMX->Value() != Applied_Width || EMY->Value() != Applied_Height ||
        EMX->Value() != grid_.Ancho() || EMY->Value() != grid_.Alto())
        Apply_New_Size();

    namespace width = formats::design_header_width;
    formats::Design_Header& h = Current_Header;
    // Reads the selected fabric again, so the header fields below come from the list's current
    // row. Fabric_Index counts from 0, Lee from 1.
    Tejidos.Lee(List1->Fabric_Index() + 1);
    h.Fabric_Name = fit_field(Tejidos.Nombre(), width::Fabric_Name);
    h.Fabric_Maker = fit_field(Tejidos.Fabricante(), width::Fabric_Maker);
    h.Fabric_Material = fit_field(Tejidos.Materia_prima(), width::Fabric_Material);
    h.Fabric_Colour = Tejidos.Color();
    // The number is read back from the text Calcula writes, the same text the size label uses, so
    // the header agrees with what the dialog shows for that size.
    h.Width_Cm = new_design::Centimetres(Tejidos.Calcula(EMX->Value()));
    h.Height_Cm = new_design::Centimetres(Tejidos.Calcula(EMY->Value()));
    h.Width = EMX->Value();
    h.Height = EMY->Value();
    unsetCursor();
    accept();
}

// Installed on the application, so it is offered events of other windows too. Returning true uses
// up the key; whatever is not handled here goes on to QDialog.
bool Nuevo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Lets through keys meant for another window, such as a box opened over the dialog, and those
    // delivered to objects that are not widgets.
    if (!widget || widget->window() != this || !isVisible())
        return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    switch (key.key()) {
    case Qt::Key_Escape:
        // Leaves the header's fabric and centimetres as they were, but a clearing, centring or
        // cropping already done stays.
        reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Aceptar->isEnabled()) {
            // Taking the focus commits a size still being typed, as a click on the button does.
            Aceptar->setFocus(Qt::OtherFocusReason);
            Aceptar->click();
        }
        // Enter is used up even while the accept button is disabled, so it does not reach the
        // focused control.
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// The lambdas keep a reference to the window, so the hooks must not outlive it.
// Open_New_Design_Dialog meets this by destroying the dialog before it returns.
Nuevo_Hooks New_Design_Hooks(Cvd& window) {
    Nuevo_Hooks hooks;
    hooks.Crea_Cortar = [&window](int X, int Y, int AX1, int AY1) {
        window.Crea_Cortar(X, Y, AX1, AY1);
    };
    hooks.Pegar = [&window](int X, int Y) { window.Pegar(X, Y); };
    hooks.Centrar_Click = [&window] { window.Centrar_Click(); };
    hooks.Refresh = [&window] { window.Pantalla->Refresh(); };
    return hooks;
}

void Open_New_Design_Dialog(Cvd& window) {
    // The window's own pointer comes back afterwards, whatever it was.
    const bool own_pointer = window.testAttribute(Qt::WA_SetCursor);
    // cursor() returns an inherited pointer when the window has none of its own, so own_pointer
    // decides at the end between setting this one and unsetting.
    const QCursor pointer = window.cursor();
    window.setCursor(Qt::WaitCursor);
    {
        // The inner block destroys the dialog, and with it the application-wide event filter,
        // before the main window is updated.
        Nuevo dialog(window.Pantalla->model(), New_Design_Hooks(window), &window);
        dialog.exec();
    }
    grid::Pantalla& grid = *window.Pantalla;
    // Done whatever exec returned, because clearing or cropping can have changed the grid before
    // the dialog was cancelled.
    window.TextAidaxy->setText(Size_Zoom_Label(grid.Ancho(), grid.Alto(), grid.Zoom()));
    window.Manda_Transparente();
    window.Centrar_Click();
    window.Paletero->Color_Seleccionado(window.Paletero->BUSCA_FLASH());
    // Taken back from the palette after the selection, so both variables hold the colour the
    // palette reports as selected.
    Current_Colour = Last_Colour = window.Paletero->Color_Seleccionado();
    if (own_pointer)
        window.setCursor(pointer);
    else
        window.unsetCursor();
}

} // namespace designer
