/*
 * Lets the user choose how a chart is split over pages and shows the split at once on a thumbnail.
 * The constructor loads the saved choices and then calls the handlers itself, so the first picture
 * takes the same path as later changes. Printer, orientation, page font and column count are saved
 * by their handlers, so closing without accepting keeps them. Orientation and column count lead to
 * Redibujar, which works out the split anew and decides whether Aceptar is enabled.
 */
#include "printing/chart_page_settings.h"

#include "common/entrada.h"
#include "common/language_editor_shortcut.h"
#include "common/window_texts.h"
#include "platform/printing.h"
#include "platform/rounding.h"
#include "printing/grid_line_dialog.h"
#include "printing/print_settings.h"
#include "printing/renderer.h"
#include "printing/square_style_dialog.h"
#include "printing/symbol_set_editor.h"
#include "printing/window_support.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace printing {

namespace {

constexpr int Width = 480;
constexpr int Height = 350;

} // namespace

P2::P2(const Print_Design& design, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      design_(design) {
    setFixedSize(Width, Height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Width / 2, Height / 2));

    Picture1 = new QLabel(this);
    Picture1->setGeometry(8, 8, Split_Size, Split_Size);
    Combo1 = new QComboBox(this);
    Combo1->setGeometry(348, 8, Width - 356, 26);
    Hoja = picture_toggle(art::face(art::Face::Portrait, QSize(32, 32)),
                          art::face(art::Face::Landscape, QSize(32, 32)), QSize(40, 40), this);
    Hoja->move(348, 42);
    Command3 = picture_button(art::Face::Font, QSize(40, 40), this);
    Command3->move(394, 42);
    Entradas = new common::Entrada(this);
    Entradas->setGeometry(348, 92, 70, Entradas->sizeHint().height());
    Command1 = picture_button(art::Face::Grid_Lines, QSize(40, 40), this);
    Command1->move(348, 134);
    Command2 = picture_button(art::Face::Square_Style, QSize(40, 40), this);
    Command2->move(394, 134);
    Command8 = picture_button(art::Face::Symbols, QSize(40, 40), this);
    Command8->move(348, 180);
    Aceptar = picture_button(art::Face::Accept, QSize(44, 44), this);
    Aceptar->move(Width - 8 - 44, Height - 8 - 44);
    // Stays off until Redibujar finds an acceptable split.
    Aceptar->setEnabled(false);

    // activated fires for the user's choices and not when code fills or sets the list, which is
    // why the constructor calls Combo1_Click itself.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Hoja, &QToolButton::clicked, this, [this] { Hoja_Click(); });
    connect(Entradas, &common::Entrada::Click, this, [this] { Redibujar(); });
    connect(Command1, &QToolButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QToolButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QToolButton::clicked, this, [this] { Command3_Click(); });
    connect(Command8, &QToolButton::clicked, this, [this] { Command8_Click(); });
    connect(Aceptar, &QToolButton::clicked, this, [this] { Aceptar_Click(); });
    common::react_to_language_editor_key(this);
    new Key_Preview(this, [this](QKeyEvent& event) { return handle_key(event); });

    common::load_texts(Idioma, {
                                   common::caption(this, 20),
                                   common::tooltip(Combo1, 21),
                                   common::tooltip(Picture1, 22),
                                   common::tooltip(Entradas, 23, QStringLiteral(" (2 1-10)")),
                                   common::tooltip(Command1, 24, QStringLiteral(" [R]")),
                                   common::tooltip(Command8, 25, QStringLiteral(" [S]")),
                                   common::tooltip(Command2, 26, QStringLiteral(" [C]")),
                                   common::tooltip(Hoja, 27, QStringLiteral(" [H]")),
                                   common::tooltip(Command3, 29, QStringLiteral(" [F]")),
                                   common::tooltip(Aceptar, 30),
                               });
    fill_printer_list(Combo1, settings::text(settings::Printer_Pags_Cuadros));
    if (Combo1->currentIndex() >= 0) Combo1_Click();
    Entradas->Min(1);
    Entradas->Max(10);
    // The clamp merely keeps the number within 16 bits for the cast; the field has been given its
    // limits of 1 and 10 before.
    Entradas->Value(static_cast<int>(
        std::clamp<long long>(settings::whole(settings::Pags_Cuadros), -32768, 32767)));
    // Any saved number but 1 shows as checked. setChecked does not emit clicked, so Hoja_Click is
    // called by hand to save, turn the printer's sheet and draw.
    Hoja->setChecked(settings::whole(settings::Orient_Pags_Cuadros) != 1);
    Hoja_Click();
}

// Returns true for a key it has used. Keys run the same handlers as the buttons, so both ways save
// and redraw alike.
bool P2::handle_key(QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_H:
        Hoja->setChecked(!Hoja->isChecked());
        Hoja_Click();
        return true;
    case Qt::Key_F:
        Command3_Click();
        return true;
    case Qt::Key_S:
        Command8_Click();
        return true;
    case Qt::Key_R:
        Command1_Click();
        return true;
    case Qt::Key_C:
        Command2_Click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter counts as used even while Aceptar is disabled, and then does nothing.
        if (Aceptar->isEnabled()) Aceptar_Click();
        return true;
    default:
        return false;
    }
}

void P2::Combo1_Click() {
    settings::save(settings::Printer_Pags_Cuadros, Combo1->currentText());
}

void P2::Hoja_Click() {
    // Saved first, because the printer's orientation is read back from this setting below.
    settings::save(settings::Orient_Pags_Cuadros,
                   Hoja->isChecked() ? QStringLiteral("2") : QStringLiteral("1"));
    if (platform::printing::Printer* printer = platform::printing::current()) {
        printer->set_orientation(static_cast<int>(settings::whole(settings::Orient_Pags_Cuadros)));
        // Read after the orientation is set, since turning the sheet can swap width and height.
        // Without a printer Paper_Width and Paper_Height keep their earlier values, 0 at first.
        const QSizeF paper = printer->paper_twips();
        Paper_Width = static_cast<int>(platform::round_half_even(paper.width())) - 2;
        Paper_Height = static_cast<double>(platform::round_half_even(paper.height())) - 13;
    }
    Redibujar();
}

void P2::Redibujar() {
    const formats::Design_Header& h = design_.Current_Header;
    const int columns = Entradas->Value();
    // Stays 1 when there is no current printer; otherwise the rows follow from the columns, the
    // design's proportions and the paper's.
    int rows = 1;
    if (const platform::printing::Printer* printer = platform::printing::current()) {
        const QSizeF paper = printer->paper_twips();
        rows = chart_row_pages(columns, h.Width, h.Height, paper.width(), paper.height());
    }
    split_ = draw_split(design_.Picture_CVD, h.Width, h.Height, columns, rows, Paper_Width,
                        Paper_Height, settings::bounded(settings::Num_Pags_Simb));
    Picture1->setPixmap(QPixmap::fromImage(split_.picture));
    // Decided at each redraw, so Aceptar can go off again when more columns push the split too
    // far.
    Aceptar->setEnabled(split_.acceptable());
    settings::save(settings::Pags_Cuadros, static_cast<long long>(columns));
}

void P2::Command1_Click() {
    // exec blocks until the dialog closes; its result is not used, and the thumbnail is not
    // redrawn.
    lineas dialog(this);
    dialog.exec();
}

void P2::Command2_Click() {
    Color dialog(this);
    dialog.exec();
}

void P2::Command3_Click() {
    // When no font name comes back, the saved one stays as it was.
    if (const auto font = choose_font_name(settings::text(settings::Font_Pags), this))
        settings::save(settings::Font_Pags, *font);
}

void P2::Command8_Click() {
    CHR25 editor(this);
    editor.exec();
}

void P2::Aceptar_Click() {
    accept();
}

void P2::paintEvent(QPaintEvent*) {
    // Painted beneath the child widgets, which draw themselves afterwards.
    QPainter p(this);
    p.drawPixmap(0, 0, art::panel_background(size()));
}

} // namespace printing
