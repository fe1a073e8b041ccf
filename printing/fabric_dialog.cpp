/*
 * Lays out the fabric window by hand and ties it to a fabric reader and a design header that it
 * borrows by reference, so both must outlive the window. The constructor builds the widgets,
 * connects the signals, loads the texts and only then reads the fabric files and preselects a row.
 * Choosing a fabric refreshes the facts from the reader's current record and leaves the header
 * alone. The header is written in one place, on accepting, through apply_fabric.
 */
#include "printing/fabric_dialog.h"

#include "common/fabric_list.h"
#include "common/language_editor_shortcut.h"
#include "common/tejidos.h"
#include "common/window_texts.h"
#include "platform/program.h"
#include "printing/fabric_lookup.h"
#include "printing/studio_art.h"
#include "printing/window_support.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace printing {

namespace {

constexpr int Width = 480;
constexpr int Height = 300;

QLabel* fact_label(QWidget* parent, QRect at) {
    auto* label = new QLabel(parent);
    label->setGeometry(at);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(palette);
    return label;
}

// The pixmap is requested at the rectangle's own size, so the label neither crops it nor leaves a
// gap.
QLabel* decoration(QWidget* parent, art::Face face, QRect at) {
    auto* picture = new QLabel(parent);
    picture->setGeometry(at);
    picture->setPixmap(art::face(face, at.size()));
    return picture;
}

} // namespace

Telar::Telar(common::Tejidos& tejidos, formats::Design_Header& header, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      tejidos_(tejidos), header_(header) {
    setFixedSize(Width, Height);
    // screen() may give null, and then the window stays where Qt places it. Otherwise its top left
    // corner goes 240 left of and 150 above the centre of the available area.
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Width / 2, Height / 2));

    List1 = new common::Fabric_List(tejidos, this);
    List1->set_names(common::Fabric_List::Names::Upper_Case);
    List1->setGeometry(8, 8, 200, Height - 16);
    QLabel* picture1 = decoration(this, art::Face::Fabric, QRect(218, 8, 28, 28));
    // The facts column starts at 252 and is 480 - 260 = 220 wide, so it ends at 472 and keeps the
    // 8 pixel margin used around the window.
    Label1 = fact_label(this, QRect(252, 8, Width - 260, 34));
    Label2 = fact_label(this, QRect(252, 46, Width - 260, 34));
    Label3 = fact_label(this, QRect(252, 84, Width - 260, 34));
    QLabel* picture2 = decoration(this, art::Face::Key_Page, QRect(218, 122, 28, 28));
    Label4 = fact_label(this, QRect(252, 122, Width - 260, 70));
    QLabel* picture3 = decoration(this, art::Face::Chart_Page, QRect(218, 196, 28, 28));
    Label5 = fact_label(this, QRect(252, 196, Width - 260, 34));
    Shape1 = new QWidget(this);
    Shape1->setGeometry(252, 240, 90, 48);
    // A plain child widget shows its parent's background unless auto fill is on, so the Window
    // colour set in List1_Click would stay invisible without this. The swatch is hidden until
    // there is a colour to show.
    Shape1->setAutoFillBackground(true);
    Shape1->hide();
    Aceptar = picture_button(art::Face::Accept, QSize(44, 44), this);
    Aceptar->move(Width - 8 - 44, Height - 8 - 44);
    // Accepting copies the reader's current fabric into the header, so the button stays off until
    // List1_Click has shown one.
    Aceptar->setEnabled(false);

    connect(List1, &common::Fabric_List::Fabric_Selected, this,
            [this](int index) { List1_Click(index); });
    connect(Aceptar, &QToolButton::clicked, this, [this] { Aceptar_Click(); });
    common::react_to_language_editor_key(this);
    new Key_Preview(this, [this](QKeyEvent& event) {
        if (event.key() != Qt::Key_Escape) return false;
        reject();
        return true;
    });

    // The table takes widget pointers, so it must come after every widget is created. The captions
    // given here to the first three labels last until List1_Click replaces them.
    common::load_texts(Idioma1, {
                                    common::caption(this, 36),
                                    common::tooltip(List1, 37),
                                    common::tooltip(picture1, 38),
                                    common::tooltip(Label1, 39),
                                    common::caption(Label1, 40),
                                    common::tooltip(Label2, 41),
                                    common::caption(Label2, 42),
                                    common::tooltip(Label3, 43),
                                    common::caption(Label3, 44),
                                    common::tooltip(picture2, 45),
                                    common::tooltip(Label5, 46),
                                    common::tooltip(picture3, 47),
                                    common::tooltip(Label4, 48),
                                    common::tooltip(Aceptar, 49),
                                });

    // The reader must be pointed at the program folder before Fill, because the list works on this
    // same object.
    tejidos_.Inicializa(platform::program::folder());
    const int match = List1->Fill();
    // Fill counts its match from 1 and uses 0 for none, while list rows count from 0: a result of
    // 3 selects row 2.
    if (match > 0) List1->Select(match - 1);
}

// The index is ignored. The facts come from whichever record tejidos_ holds, so the list must have
// read the clicked fabric into that shared object before this runs.
void Telar::List1_Click(int) {
    Label1->setText(Idioma1.Lee(31) + u' ' + tejidos_.Nombre());
    Label2->setText(Idioma1.Lee(32) + u' ' + tejidos_.Fabricante());
    Label3->setText(Idioma1.Lee(33) + u' ' + tejidos_.Materia_prima());
    Label4->setText(tejidos_.Notas());
    // The lengths are shown as the text Calcula returns; they become numbers only in apply_fabric.
    Label5->setText(tejidos_.Calcula(header_.Width) + u' ' + Idioma1.Lee(34) + u' ' +
                    tejidos_.Calcula(header_.Height) + u' ' + Idioma1.Lee(35));
    QPalette colour = Shape1->palette();
    colour.setColor(QPalette::Window, common::fabric_colour(tejidos_.Color()));
    Shape1->setPalette(colour);
    Shape1->show();
    Aceptar->setEnabled(true);
}

void Telar::Aceptar_Click() {
    // The header is filled before accept() so that code reacting to the accepted result already
    // finds the new fabric in it.
    apply_fabric(tejidos_, header_);
    accept();
}

void Telar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, art::panel_background(size()));
}

} // namespace printing
