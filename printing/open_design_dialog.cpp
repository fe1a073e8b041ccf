/*
 * Lets the user choose a design, reads it into the shared open design and shows its texts and
 * thumbnail before it is accepted. A timer starts the work once the dialog is visible, either with
 * a path from the command line or with the file dialog. Both ways lead through Read to
 * Draw_Thumbnail, which enables the accept button. Closing passes through done, which empties the
 * design's size unless it was accepted.
 */
#include "printing/open_design_dialog.h"

#include "common/barra.h"
#include "common/language_editor_shortcut.h"
#include "common/program_start.h"
#include "common/window_texts.h"
#include "palette/paletero.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/program.h"
#include "printing/design_reader.h"
#include "printing/print_settings.h"
#include "printing/studio_art.h"
#include "printing/window_support.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace printing {

namespace {

constexpr int Width = 564; // 8460 twips
constexpr int Height = 400;
constexpr int Thumbnail = 300;

// The slightly transparent Window colour is painted only because autoFillBackground is on; the
// panel art then shines through behind the text.
QLabel* fact_label(QWidget* parent, QRect at, bool centred = false) {
    auto* label = new QLabel(parent);
    label->setGeometry(at);
    label->setFrameShape(QFrame::Box);
    label->setWordWrap(true);
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setMargin(3);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    palette.setColor(QPalette::Window, QColor(255, 255, 255, 200));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

// Returns what follows the launch marker, or an empty string when the command line is too short or
// does not begin with it.
QString handed_over_path(const QString& command_line) {
    if (command_line.size() <= 3 || !command_line.startsWith(common::Launch_Marker)) return {};
    return command_line.mid(common::Launch_Marker.size());
}

Cargar::Cargar(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setFixedSize(Width, Height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Width / 2, Height / 2));

    Cuadro = new QLabel(this);
    Cuadro->setGeometry(6, 6, Thumbnail, Thumbnail);
    thumbnail_ = QImage(Thumbnail, Thumbnail, QImage::Format_RGB32);
    thumbnail_.fill(Qt::white);
    Cuadro->setPixmap(QPixmap::fromImage(thumbnail_));

    const int x = 314, w = Width - x - 8;
    Label2 = fact_label(this, QRect(x, 6, w, 28));
    Label3 = fact_label(this, QRect(x, 38, w, 28));
    Label4 = fact_label(this, QRect(x, 70, w, 88));
    Label1 = fact_label(this, QRect(x, 162, w, 24), true);
    Label5 = fact_label(this, QRect(x, 190, w, 44));

    Barra = new common::Barra(this);
    Barra->setGeometry(x, 240, w, 24);
    Command2 = picture_button(art::Face::Open_Design, QSize(40, 40), this);
    Command2->move(x, 268);
    Aceptar = picture_button(art::Face::Accept, QSize(40, 40), this);
    Aceptar->move(Width - 8 - 40, 268);
    // Stays off until a thumbnail has been drawn, which also keeps the Return key from accepting
    // an unread design.
    Aceptar->setEnabled(false);

    // The control is created by its class name, so the class is registered first.
    palette::register_paletero();
    Paletero = qobject_cast<palette::Paletero*>(
        platform::components::create(QString::fromLatin1(palette::Paletero::Class_Name), this));
    Paletero->setGeometry(0, Height - palette::Paletero::Control_Height, Width,
                          palette::Paletero::Control_Height);
    Paletero->ScaleWidth(558);

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Tick(); });
    connect(Command2, &QToolButton::clicked, this, [this] { Command2_Click(); });
    connect(Aceptar, &QToolButton::clicked, this, [this] { Aceptar_Click(); });
    common::react_to_language_editor_key(this);
    new Key_Preview(this, [this](QKeyEvent& event) { return handle_key(event); });

    common::load_texts(Idioma, {
                                   common::caption(this, 93),
                                   common::tooltip(Cuadro, 94),
                                   common::tooltip(Aceptar, 95),
                                   common::tooltip(Command2, 96, QStringLiteral(" [CTRL+A]")),
                                   common::tooltip(Label1, 97),
                                   common::tooltip(Label2, 98),
                                   common::tooltip(Label3, 99),
                                   common::tooltip(Label4, 100),
                                   common::tooltip(Label5, 128),
                               });
    Barra->Min(0);
    Barra->Max(10);
    Barra->Value(0);
    // Started last, when all the controls that its handler uses exist.
    Timer1->start(100);
}

bool Cargar::handle_key(QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (is_ctrl(event, Qt::Key_A)) {
        Command2_Click();
        return true;
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        // Return is reported as handled even while accepting is not possible.
        if (Aceptar->isEnabled()) Aceptar_Click();
        return true;
    }
    return false;
}

void Cargar::Timer1_Tick() {
    // While the dialog is hidden the timer keeps running and tries again 100 ms later.
    if (!isVisible()) return;
    // Stopped before anything else, because the file dialog may run its own event loop, in which
    // another tick would open a second one.
    Timer1->stop();
    const QString path = handed_over_path(platform::program::command_line());
    if (path.isEmpty()) {
        Command2_Click();
        return;
    }
    Barra->Caption(Idioma.Lee(90));
    Barra->Refresh();
    settings::save(settings::Open, path);
    Read(path, platform::files::name_of(path));
}

void Cargar::Command2_Click() {
    platform::File_Request request;
    request.title = Idioma.Lee(88);
    request.filter = Idioma.Lee(89) + QStringLiteral("|*.cvd");
    request.filter_index = 1;
    request.initial_folder = platform::program::folder() + QStringLiteral("trabajos/");
    // The path saved by the last opening, from here or from the command line, is offered again.
    request.initial_name = settings::text(settings::Open);
    request.must_exist = true;
    const std::optional<QString> chosen = platform::dialogs().open_file(request, this);
    // Repainted at once, since the reading that follows keeps the event loop from doing it.
    repaint();
    // Cancelling leaves the design, the labels and the accept button as they were.
    if (!chosen || chosen->trimmed().isEmpty()) return;
    Barra->Caption(Idioma.Lee(90));
    Barra->Refresh();
    settings::save(settings::Open, *chosen);
    Read(*chosen, platform::files::name_of(*chosen));
}

// A design that is too old or unreadable ends here without a new thumbnail, so the accept button
// is not enabled by it. A newer format only brings a message, and the design is then shown like
// any other.
void Cargar::Read(const QString& path, const QString& title) {
    const int result = Read_Design(path, title, open_design(), *Paletero, Barra);
    if (result == Design_Too_Old) {
        platform::message_box(Idioma.Lee(91), QStringLiteral("Corvesta"), platform::Icon::None,
                              platform::Buttons::Ok, 1, this);
        Barra->Caption(QString());
        return;
    }
    if (result == Design_Unreadable) {
        Barra->Caption(QString());
        return;
    }
    if (result == Design_Newer) {
        // Texts 493 to 496: the title and the three lines of the newer-format message.
        const QString line_end = QStringLiteral("\r\n");
        platform::message_box(
            Idioma.Lee(494) + line_end + Idioma.Lee(495) + line_end + Idioma.Lee(496) + line_end,
            Idioma.Lee(493), platform::Icon::Information, platform::Buttons::Ok, 1, this);
    }
    Paletero->Refresh();
    repaint();
    Barra->Caption(QString());
    Draw_Thumbnail();
    const formats::Design_Header& h = open_design().Current_Header;
    common::test_report(
        QStringLiteral("design read|%1|%2 x %3").arg(path).arg(h.Width).arg(h.Height));
}

void Cargar::Draw_Thumbnail() {
    const Print_Design& design = open_design();
    const formats::Design_Header& h = design.Current_Header;
    // A zero width or height means there is no design to draw; the button and the labels are left
    // alone.
    if (h.Width == 0 || h.Height == 0) return;
    thumbnail_.fill(Qt::white);
    Cuadro->setPixmap(QPixmap::fromImage(thumbnail_));
    Cuadro->repaint();
    Barra->Caption(Idioma.Lee(92));
    Barra->Min(0);
    // One step per design column, matching the column number the drawing passes to its callback.
    Barra->Max(h.Width);
    Barra->Value(0);
    Label2->setText(h.Design_Title.trimmed());
    Label3->setText(h.Author.trimmed());
    Label4->setText(h.Notes.trimmed());
    Label5->setText(h.Extra.trimmed());
    Label1->setText(h.Save_Date.trimmed());
    repaint();
    // The namespace is needed: inside this method the plain name would find the method itself. The
    // callback refreshes the bar directly because the event loop does not run during the drawing.
    thumbnail_ = printing::Draw_Thumbnail(design, Thumbnail, [this](int column) {
        Barra->Value(column);
        Barra->Refresh();
    });
    Cuadro->setPixmap(QPixmap::fromImage(thumbnail_));
    Barra->Value(0);
    Barra->Caption(QString());
    Aceptar->setEnabled(true);
    // A newly read design has to be accepted anew, whatever was accepted before.
    Design_Accepted = false;
}

void Cargar::Aceptar_Click() {
    // Set before accept(), which calls done(); with the flag still false, done() would empty the
    // design just chosen.
    Design_Accepted = true;
    Print_Design& design = open_design();
    // The palette control's count replaces the one in the header, narrowed to 16 bits.
    design.Current_Header.Colour_Count = static_cast<std::int16_t>(Paletero->Numero_Colores());
    design.Picture_CVD = thumbnail_;
    design.PictureKK = thumbnail_;
    design.Current_Header.Fabric_Name.clear();
    accept();
}

// accept() and reject() both end here, so one place covers every result. A size of 0 by 0 marks
// the design as not chosen, and the timer is stopped in case the dialog closes before its first
// useful tick.
void Cargar::done(int result) {
    if (!Design_Accepted) {
        open_design().Current_Header.Width = 0;
        open_design().Current_Header.Height = 0;
    }
    Timer1->stop();
    QDialog::done(result);
}

void Cargar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, art::panel_background(size()));
}

} // namespace printing
