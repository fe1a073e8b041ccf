/*
 * Lets the user give each colour of the design a symbol by dragging a tile from a grid onto a
 * colour box. The grid puts the tile's number into the drag, the box passes it on with its own
 * position, and the dialog turns the two into a colour and a symbol, exchanges them in its table,
 * writes the file and refreshes the boxes. The grid asks the dialog for the current set and font
 * at each painting, so a repaint is enough for it. The boxes paint from their own copies, so a
 * change of table, font or scroll position has to be pushed into them.
 */
#include "printing/symbol_set_editor.h"

#include "common/language_editor_shortcut.h"
#include "common/window_texts.h"
#include "platform/printing.h"
#include "platform/text_codec.h"
#include "printing/design_grid.h"
#include "printing/page_art.h"
#include "printing/print_settings.h"
#include "printing/renderer.h"
#include "printing/window_support.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>

namespace printing {

namespace {

constexpr int Width = 680;
constexpr int Height = 470;
// One more than the 40-pixel pitch of the grid, so that neighbouring tiles overlap by a pixel and
// share one border line.
constexpr int Tile = 41;
constexpr int Box_Width = 64;
constexpr int Box_Height = 50;
// A format of the program's own, by which a colour box tells a tile from anything else dragged
// over it.
const QString Tile_Mime = QStringLiteral("application/x-corvesta-symbol-tile");

// Code 0 and codes beyond a single byte give an empty string, so a colour without a letter shows a
// blank label.
QString letter(int code) {
    return code > 0 && code < 256
               ? QString(platform::from_cp1252_char(static_cast<unsigned char>(code)))
               : QString();
}

QFont letter_font(const QString& name, double points) {
    QFont font(platform::printing::font_family(name));
    font.setPointSizeF(points);
    return font;
}

} // namespace

// The grid of 126 tiles, 14 columns of 9: the picture symbols or the letters of one half of the
// font. A tile can be dragged onto a colour box.
class Symbol_Grid : public QWidget {
public:
    explicit Symbol_Grid(CHR25& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
        setFixedSize(2 + 40 * 13 + Tile, 2 + 40 * 8 + Tile);
        setMouseTracking(true);
    }

    // Tiles are numbered from 1 down each column of nine: tile 9 ends the first column, tile 10
    // starts the second at (42, 2), and tile 126 is column 13, row 8, both counted from 0.
    static QRect tile_rect(int n) {
        const int column = (n - 1) / 9, row = (n - 1) % 9;
        return {2 + 40 * column, 2 + 40 * row, Tile, Tile};
    }
    // Returns 0 outside the tiles. On a shared border line both tiles contain the point, and the
    // upward search gives it to the lower number.
    static int tile_at(QPoint at) {
        for (int n = 1; n <= Symbol_Count; ++n)
            if (tile_rect(n).contains(at)) return n;
        return 0;
    }

    // The tooltip depends on the tile under the pointer, so it is worked out per event instead of
    // being set once. It gives the character code and exists only for letters; over the margin an
    // open one is hidden.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip && editor_.letters_shown()) {
            auto* help = static_cast<QHelpEvent*>(e);
            if (const int n = tile_at(help->pos()))
                QToolTip::showText(help->globalPos(), QString::number(editor_.letter_code(n)),
                                   this);
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(e);
    }

protected:
    // The tiles show the set itself, not the table, so exchanging symbols between colours does not
    // change this picture. Only the tab, the half of the font and the font name do.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(246, 244, 236));
        p.setRenderHint(QPainter::Antialiasing);
        const bool letters = editor_.letters_shown();
        const QFont font = letter_font(editor_.Label1->text(), 13.5);
        p.setFont(font);
        for (int n = 1; n <= Symbol_Count; ++n) {
            const QRect r = tile_rect(n);
            p.setPen(QColor(180, 180, 190));
            p.setBrush(Qt::white);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            if (letters) {
                p.setPen(QColor(0, 0, 128));
                p.drawText(r, Qt::AlignCenter, letter(editor_.letter_code(n)));
            } else {
                draw_picture(p, Picture::symbol(n), QRectF(r).adjusted(5, 5, -5, -5));
            }
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Any left press is noted, even one in the margin; whether it hit a tile is decided when
        // the drag begins.
        if (event->button() == Qt::LeftButton) press_ = event->position().toPoint();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // A null point means that no press is pending. It equals (0, 0), which lies in the 2-pixel
        // margin, so no tile is lost by this double use.
        if (!(event->buttons() & Qt::LeftButton) || press_.isNull()) return;
        if ((event->position().toPoint() - press_).manhattanLength() <
            QApplication::startDragDistance())
            return;
        // The tile is the one under the press, not under the pointer now, which may already have
        // moved on to a neighbour. The press is then cleared, so that further moves start no
        // second drag.
        const int n = tile_at(press_);
        press_ = QPoint();
        if (!n) return;
        auto* mime = new QMimeData;
        // The number travels as decimal text, which dropEvent turns back with toInt.
        mime->setData(Tile_Mime, QByteArray::number(n));
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->setPixmap(grab(tile_rect(n)));
        drag->exec(Qt::CopyAction);
    }

private:
    CHR25& editor_;
    QPoint press_;
};

// One of the seven colour boxes: the colour, its picture symbol, its letter and its number.
class Colour_Box : public QWidget {
public:
    // The index k is the box's place in the column, 0 to 6, not a colour number; the colour shown
    // there changes with the scroll bar.
    Colour_Box(CHR25& editor, int k, QWidget* parent) : QWidget(parent), editor_(editor), k_(k) {
        setFixedSize(Box_Width, Box_Height);
        setAcceptDrops(true);
    }

    // These fields are all that paintEvent draws from, apart from the widget's own font. The
    // dialog fills them in, and whoever changes one has to call update() as well.
    QColor back = Qt::white;
    QColor label_back = Qt::white;
    int colour = 0;
    int picture = 0;
    QString letter_text;
    QString font_name = QStringLiteral("Arial");

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), back);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const QRect symbol(4, 4, 22, 22), label(30, 4, 26, 22), number(4, 30, 30, 16);
        p.fillRect(symbol, Qt::white);
        draw_picture(p, Picture::symbol(picture), QRectF(symbol).adjusted(2, 2, -2, -2));
        p.fillRect(label, label_back);
        p.setFont(letter_font(font_name, 11));
        p.setPen(QColor(0, 0, 128));
        p.drawText(label, Qt::AlignCenter, letter_text);
        p.fillRect(number, label_back);
        QFont small = font();
        small.setPointSizeF(7.5);
        p.setFont(small);
        p.setPen(Qt::black);
        p.drawText(number, Qt::AlignCenter, QString::number(colour));
    }
    void dragEnterEvent(QDragEnterEvent* event) override {
        // Without acceptance here Qt delivers no drop to this widget, so other kinds of drag end
        // at this point.
        if (event->mimeData()->hasFormat(Tile_Mime)) event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override {
        // Data that is not a number gives 0 and is turned away by the range check.
        const int n = event->mimeData()->data(Tile_Mime).toInt();
        if (n < 1 || n > Symbol_Count) return;
        event->acceptProposedAction();
        editor_.Drop_On_Colour_Box(k_, n);
    }

private:
    CHR25& editor_;
    int k_;
};

// The order matters. The boxes must exist before Tab_Click, which can run through them, and the
// label must hold the font before its name is copied into them. The table is read after that, and
// Show_Colour_Column comes last because it copies from the table.
CHR25::CHR25(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setFixedSize(Width, Height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Width / 2, Height / 2));

    SSTab1 = new QTabWidget(this);
    SSTab1->setGeometry(8, 8, Width - 16, 78);
    auto* pictures = new QWidget;
    Command3 = picture_button(art::Face::Reset, QSize(40, 40), pictures);
    Command3->move(8, 4);
    auto* letters = new QWidget;
    Command1 = picture_button(art::Face::Font, QSize(40, 40), letters);
    Command1->move(8, 4);
    Label1 = new QLabel(letters);
    Label1->setGeometry(56, 12, 200, 24);
    Label1->setFrameShape(QFrame::Box);
    Option1[0] = new QRadioButton(QStringLiteral("1"), letters);
    Option1[0]->move(270, 14);
    Option1[1] = new QRadioButton(QStringLiteral("2"), letters);
    Option1[1]->move(320, 14);
    // One of the two has to be checked from the start, because letter_code takes the half of the
    // font from this button.
    Option1[0]->setChecked(true);
    Command2 = picture_button(art::Face::Reset, QSize(40, 40), letters);
    Command2->move(380, 4);
    // The order of the tabs fixes their meaning: index 0 is pictures and index 1 letters, in
    // letters_shown, in Tab_Click and in the saved setting.
    SSTab1->addTab(pictures, QString());
    SSTab1->addTab(letters, QString());

    for (int k = 0; k < 7; ++k) {
        PictureSS[static_cast<std::size_t>(k)] = new Colour_Box(*this, k, this);
        PictureSS[static_cast<std::size_t>(k)]->move(8, 94 + k * (Box_Height + 2));
    }
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setGeometry(8 + Box_Width + 2, 94, 16, 7 * (Box_Height + 2) - 2);
    // At the top position 119 the last box shows colour 119 + 6 + 1 = 126, the end of the table.
    VScroll1->setRange(0, 119);
    VScroll1->setPageStep(10);
    Picture2 = new Symbol_Grid(*this, this);
    Picture2->move(Width - 8 - Picture2->width(), 94);

    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { Tab_Click(tab); });
    connect(Option1[0], &QRadioButton::clicked, this, [this] { Show_Character_Set(); });
    connect(Option1[1], &QRadioButton::clicked, this, [this] { Show_Character_Set(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { Show_Colour_Column(); });
    connect(Command1, &QToolButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QToolButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QToolButton::clicked, this, [this] { Command3_Click(); });
    common::react_to_language_editor_key(this);
    new Key_Preview(this, [this](QKeyEvent& event) {
        if (event.key() != Qt::Key_Escape) return false;
        reject();
        return true;
    });

    common::load_texts(
        Idioma1, {
                     common::caption(this, 105),
                     common::text_to(106, [this](const QString& t) { SSTab1->setTabText(0, t); }),
                     common::text_to(107, [this](const QString& t) { SSTab1->setTabText(1, t); }),
                     common::tooltip(Command1, 108),
                     common::tooltip(Command2, 109),
                     common::tooltip(Option1[0], 110),
                     common::tooltip(Option1[1], 111),
                     common::tooltip(Command3, 112),
                 });
    Label1->setText(settings::trimmed(settings::Fuente));
    {
        // Signals are held back so that Tab_Click runs exactly once, by the direct call below.
        // Relying on the signal would miss the case where tab 0 is current already and nothing
        // changes.
        const QSignalBlocker quiet(SSTab1);
        SSTab1->setCurrentIndex(settings::real(settings::Juego) != 0 ? 1 : 0);
    }
    // Also writes the setting back in plain form: a stored 2 selects the letters and is saved as
    // 1.
    Tab_Click(SSTab1->currentIndex());

    table_ = Read_Symbol_Table();
    // A single zero in either row counts as a table never filled in, and both rows then go back to
    // their defaults, the font included. A file of 100 bytes, for instance, holds colours 1 to 50
    // and leaves 51 to 126 at zero.
    bool unset = false;
    for (int i = 1; i <= 126; ++i)
        unset = unset || table_.Picture_Number(i) == 0 || table_.Character_Code(i) == 0;
    if (unset) {
        Command2_Click();
        Command3_Click();
        if (SSTab1->currentIndex() == 0)
            Show_Picture_Set();
        else
            Show_Character_Set();
    }
    Show_Colour_Column();
}

bool CHR25::letters_shown() const {
    return SSTab1->currentIndex() == 1;
}

// The first half gives codes 1 to 126 and the second 127 to 252, so tile 1 of the second half is
// 127. Every code fits the table's single byte.
int CHR25::letter_code(int n) const {
    return (Option1[0]->isChecked() ? 0 : 126) + n;
}

int CHR25::colour_of_box(int k) const {
    return VScroll1->value() + k + 1;
}

void CHR25::Tab_Click(int tab) {
    if (tab == 0) {
        Show_Picture_Set();
        settings::save(settings::Juego, QStringLiteral("0"));
    } else {
        Show_Character_Set();
        settings::save(settings::Juego, QStringLiteral("1"));
    }
}

void CHR25::Show_Picture_Set() {
    Picture2->update();
}

// Hands the font name to the boxes as well as repainting the grid. Their letters stay as they are,
// since neither a font nor a half of it alters the table.
void CHR25::Show_Character_Set() {
    Picture2->update();
    for (Colour_Box* box : PictureSS) {
        box->font_name = Label1->text();
        box->update();
    }
}

// Copies the colours, symbols and font for the current scroll position into the seven boxes. The
// palette is indexed by the colour's own number, so it has to reach index 126 whatever the
// design's colour count.
void CHR25::Show_Colour_Column() {
    const formats::Design_Header& h = open_design().Current_Header;
    for (int k = 0; k < 7; ++k) {
        Colour_Box* box = PictureSS[static_cast<std::size_t>(k)];
        const int j = colour_of_box(k);
        const formats::Palette_Record& c = h.Colours[static_cast<std::size_t>(j)];
        box->back = QColor(c.R, c.G, c.B);
        box->setToolTip(c.Marca.trimmed() + QStringLiteral(" / ") + c.Nombre.trimmed());
        box->colour = j;
        box->picture = table_.Picture_Number(j);
        box->letter_text = letter(table_.Character_Code(j));
        box->font_name = Label1->text();
        // Places past the design's last colour turn wholly red. With two colours and the scroll
        // bar at the top, boxes 2 to 6 are red. They still show their symbols and still take
        // drops.
        if (j > h.Colour_Count) {
            box->back = QColor(255, 0, 0);
            box->label_back = QColor(255, 0, 0);
        } else {
            box->label_back = Qt::white;
        }
        box->update();
    }
}

// Resolves the box through the scroll bar and the tile through the tab and the half of the font,
// so the meaning of a drop depends on what is shown at that moment. The boxes are refreshed
// afterwards because the colour that gave up the symbol may be visible too.
void CHR25::Drop_On_Colour_Box(int k, int n) {
    if (k < 0 || k > 6 || n < 1 || n > Symbol_Count) return;
    const int j = colour_of_box(k);
    if (letters_shown())
        exchange_symbol(table_, 1, j, static_cast<std::uint8_t>(letter_code(n)));
    else
        exchange_symbol(table_, 0, j, static_cast<std::uint8_t>(n));
    Write_Symbol_Table(table_);
    Show_Colour_Column();
}

void CHR25::Command1_Click() {
    // Starts from the stored font, so leaving the choice without a font keeps that name in the
    // label and saves nothing.
    Label1->setText(settings::trimmed(settings::Fuente));
    const auto font = choose_font_name(Label1->text(), this);
    if (!font) return;
    Label1->setText(*font);
    settings::save(settings::Fuente, *font);
    Show_Character_Set();
}

void CHR25::Command2_Click() {
    reset_letters(table_);
    Write_Symbol_Table(table_);
    // Has to come before the two refreshes below, which copy the font name from this label into
    // the boxes. The picture row is left alone.
    Label1->setText(QStringLiteral("Arial"));
    settings::save(settings::Fuente, QStringLiteral("Arial"));
    Show_Character_Set();
    Show_Colour_Column();
}

// The grid needs no repaint, because its tiles are drawn by number and not from the table.
void CHR25::Command3_Click() {
    reset_pictures(table_);
    Write_Symbol_Table(table_);
    Show_Colour_Column();
}

void CHR25::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, art::panel_background(size()));
}

} // namespace printing
