/*
 * Builds the frame preview window and keeps its picture in step with twelve toggles. A toggle
 * change makes box_changed read the toggles into preview_header_ and then redraw from it, so that
 * order matters. The hidden pieces come from preview_header_, but the grid, corner measures and
 * side lengths come from Grid, Corner_Width, Corner_Height and Header, which live outside the
 * window. The constructor may clear one word of Header, and the first call of done replaces it
 * whole.
 */
#include "frames/frame_preview.h"

#include "common/window_texts.h"
#include "frames/frame_art.h"
#include "frames/frame_model.h"
#include "frames/frame_preview_drawing.h"
#include "frames/frame_texts.h"
#include "palette/palette_control.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace frames {

namespace {

namespace word = formats::frame_word;

// Where the toggles sit on the panel, as the pieces sit in the frame.
constexpr int Near = 4;
// 118 - 4 - 16 = 98, which leaves the far toggles the same margin of 4 as the near ones.
constexpr int Far = Visual::Panel_Size - Near - Visual::Toggle_Size;
constexpr int Before_Middle = 32;
constexpr int After_Middle = Visual::Panel_Size - Before_Middle - Visual::Toggle_Size;

constexpr QPoint Corner_Place[4] = {{Near, Near}, {Far, Near}, {Far, Far}, {Near, Far}};
// Clockwise from the top edge. The position here is also the Cuartos index, the flag word less 4
// and the tooltip offset, so the entries cannot be reordered alone.
constexpr QPoint Half_Side_Place[8] = {
    {Before_Middle, Near}, {After_Middle, Near},  // top: left, right
    {Far, Before_Middle},  {Far, After_Middle},   // right: upper, lower
    {After_Middle, Far},   {Before_Middle, Far},  // bottom: right, left
    {Near, After_Middle},  {Near, Before_Middle}, // left: lower, upper
};

QToolButton* toggle(QWidget* parent, QPoint at) {
    auto* b = new QToolButton(parent);
    b->setGeometry(QRect(at, QSize(Visual::Toggle_Size, Visual::Toggle_Size)));
    b->setCheckable(true);
    // A click must not move the keyboard focus to a toggle, where the space bar would then flip
    // it.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

Visual::Visual(const palette::Palette_Control& paletero, QWidget* parent)
    : QDialog(parent), paletero_(paletero) {
    // Comes first because Load_Texts and the toggle loops use the widgets it creates.
    build();
    Load_Texts();
    if (Header[word::First_Corner_Flag] == formats::Frame_Format_Version)
        Header[word::First_Corner_Flag] = 0;
    // Any word other than 0 hides its piece; the boxes that change run their change steps.
    for (int i = 0; i < 4; ++i)
        Esquina[static_cast<std::size_t>(i)]->setChecked(Header[static_cast<std::size_t>(i)] != 0);
    // The half-side flags are header words 4 to 11, after the four corners. setChecked signals
    // only a change, so a flag of 0 triggers no redraw.
    for (int i = 0; i < 8; ++i)
        Cuartos[static_cast<std::size_t>(i)]->setChecked(Header[static_cast<std::size_t>(4 + i)] !=
                                                         0);
    Picture2->move((Picture1->width() - Picture2->width()) / 2,
                   (Picture1->height() - Picture2->height()) / 2);
    // With every flag 0 no toggle has changed, and this call is the one that draws the first
    // picture.
    Draw_Preview();
}

void Visual::build() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Preview_Size, Preview_Size);
    paper_ = art::grey_paper(QSize(Preview_Size, Preview_Size)).toImage();
    picture_ = paper_;

    Picture1 = new QLabel(this);
    Picture1->setGeometry(0, 0, Preview_Size, Preview_Size);
    Picture1->setPixmap(QPixmap::fromImage(picture_));

    Picture2 = new QWidget(this);
    Picture2->resize(Panel_Size, Panel_Size);
    QPalette panel = Picture2->palette();
    panel.setBrush(QPalette::Window, QBrush(art::beige_paper(Picture2->size())));
    Picture2->setPalette(panel);
    // A plain child widget does not paint its palette's window brush unless this is set.
    Picture2->setAutoFillBackground(true);

    for (int i = 0; i < 4; ++i) {
        Esquina[static_cast<std::size_t>(i)] = toggle(Picture2, Corner_Place[i]);
        // Connected before the constructor applies the header's flags, so those changes already
        // run box_changed.
        connect(Esquina[static_cast<std::size_t>(i)], &QAbstractButton::toggled, this,
                &Visual::box_changed);
    }
    for (int i = 0; i < 8; ++i) {
        Cuartos[static_cast<std::size_t>(i)] = toggle(Picture2, Half_Side_Place[i]);
        connect(Cuartos[static_cast<std::size_t>(i)], &QAbstractButton::toggled, this,
                &Visual::box_changed);
    }

    auto* ok = new QPushButton(Picture2);
    ok->setGeometry(Panel_Size / 2 - 20, Panel_Size / 2 - 20, 40, 40);
    ok->setIconSize(QSize(28, 28));
    ok->setIcon(art::picture(art::Picture::Accept, QSize(28, 28)));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    Aceptar = ok;
    connect(Aceptar, &QAbstractButton::clicked, this, &QDialog::accept);
}

void Visual::Load_Texts() {
    std::vector<common::Window_Text> table = {
        common::caption(this, text::Preview_Caption),
        common::tooltip(Picture1, text::Tip_Preview_Picture),
        common::tooltip(Aceptar, text::Tip_Preview_Accept),
    };
    // The text numbers are taken as consecutive, in the order of the toggles.
    for (int i = 0; i < 4; ++i)
        table.push_back(
            common::tooltip(Esquina[static_cast<std::size_t>(i)], text::Tip_First_Corner + i));
    for (int i = 0; i < 8; ++i)
        table.push_back(
            common::tooltip(Cuartos[static_cast<std::size_t>(i)], text::Tip_First_Half_Side + i));
    common::load_texts(Idioma, table);
}

void Visual::box_changed() {
    Read_Preview_Flags();
    Draw_Preview();
}

// Reads all the toggles whichever one changed, and stores just 0 or 1, so a header flag of 5
// becomes 1.
void Visual::Read_Preview_Flags() {
    for (int i = 0; i < 4; ++i)
        preview_header_[static_cast<std::size_t>(i)] =
            Esquina[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
    for (int i = 0; i < 8; ++i)
        preview_header_[static_cast<std::size_t>(4 + i)] =
            Cuartos[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
    preview_header_[word::Horizontal_Side_Length] = Header[word::Horizontal_Side_Length];
    preview_header_[word::Vertical_Side_Length] = Header[word::Vertical_Side_Length];
}

void Visual::Draw_Preview() {
    setCursor(art::busy_pointer());
    // Drawing only adds pixels, so a newly hidden piece disappears because each pass starts from
    // blank paper. The first pixel written detaches picture_ from the shared image data, leaving
    // paper_ unchanged.
    picture_ = paper_;
    Preview_Frame frame;
    frame.grid = &Grid;
    frame.W = Corner_Width;
    frame.H = Corner_Height;
    frame.horizontal_length = Header[word::Horizontal_Side_Length];
    frame.vertical_length = Header[word::Vertical_Side_Length];
    // Slot 0 marks an empty cell and is never drawn, so its colour needs no value.
    for (int s = 1; s <= formats::Frame_Highest_Slot; ++s)
        frame.colours[static_cast<std::size_t>(s)] =
            qRgb(paletero_.Pal_Rojo(s), paletero_.Pal_Verde(s), paletero_.Pal_Azul(s));
    // Piece numbers equal the flag words, so the index carries over directly.
    std::array<bool, piece::Count> hidden{};
    for (int n = 0; n < piece::Count; ++n)
        hidden[static_cast<std::size_t>(n)] = preview_header_[static_cast<std::size_t>(n)] != 0;
    // Qualified because the member function of the same name hides the free one.
    frames::Draw_Preview(picture_, frame, hidden);
    Picture1->setPixmap(QPixmap::fromImage(picture_));
    unsetCursor();
}

void Visual::keyPressEvent(QKeyEvent* event) {
    // Enter presses Aceptar; Esc, and every other key, does nothing here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Aceptar->click();
        return;
    }
    // Not passed on to QDialog, whose own handler would close the window on Esc.
    event->accept();
}

// Both accept and the close box end here, so either way of closing keeps the toggles. closed_
// limits the write to the first call; a repeated one cannot overwrite a Header that has changed
// since.
void Visual::done(int result) {
    if (!closed_) {
        closed_ = true;
        Header = preview_header_;
    }
    QDialog::done(result);
}

} // namespace frames
