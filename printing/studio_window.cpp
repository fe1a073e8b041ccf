/*
 * Runs the print studio's main window, in which each button's dialog prepares what the next button
 * needs: design, fabric, key page, chart page, print run. Progress is held in the enabled state of
 * the buttons, which the timers, the shortcuts and the resize handler also consult. Page routines
 * draw through context_ into the picture owned by the sheet widget, so a page set-up has to run
 * before them and a widget update after them. The print run gets the window itself as its host and
 * works on that same sheet.
 */
#include "printing/studio_window.h"

#include "common/language_editor_shortcut.h"
#include "common/program_start.h"
#include "common/window_texts.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "printing/chart_page_settings.h"
#include "printing/fabric_dialog.h"
#include "printing/fabric_lookup.h"
#include "printing/key_page_settings.h"
#include "printing/open_design_dialog.h"
#include "printing/page_setup.h"
#include "printing/print_run_window.h"
#include "printing/print_settings.h"
#include "printing/symbol_table.h"
#include "printing/window_support.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

namespace printing {

namespace {

// Pixels here are 15 twips each: 990 / 15 = 66, and 5000 / 15 = 333.3 is cut to 333.
constexpr int Bar_Width = 66;   // 990 twips
constexpr int Button_Size = 52; // 780 twips
constexpr int Label_Height = 24;
constexpr int Smallest_Width = 440;  // 6600 twips
constexpr int Smallest_Height = 333; // 5000 twips

// The printers the settings name for key pages and chart pages start as the current printer.
void fill_default_printers() {
    // Only empty settings are filled, so a printer chosen earlier stays. With no current printer
    // the saved name is empty, and the setting still counts as unset the next time this runs.
    const platform::printing::Printer* printer = platform::printing::current();
    const QString name = printer ? printer->device_name() : QString();
    for (const QString& key : {settings::Printer_Pags_Simb, settings::Printer_Pags_Cuadros})
        if (settings::text(key).isEmpty()) settings::save(key, name);
}

// Draws its background for its current size on each paint, so it follows the window's height
// without handling resizes.
class Button_Bar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, art::panel_background(size()));
    }
};

} // namespace

// ---- Preview_Sheet

Preview_Sheet::Preview_Sheet(QWidget* parent) : QWidget(parent) {
    // Qt does not erase the background of an opaque widget, so paintEvent must cover every exposed
    // pixel. It does because set_sheet_size keeps widget and picture the same size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    set_sheet_size(QSize(10, 10));
}

// The image is replaced inside picture_, so the address handed out by picture() stays valid
// through every change of size. An unchanged size keeps the image and only whitens it.
void Preview_Sheet::set_sheet_size(QSize size) {
    // At least 1 x 1, since a QImage with an empty size is null and cannot be painted on.
    size = size.expandedTo(QSize(1, 1));
    resize(size);
    if (picture_.size() != size) {
        picture_ = QImage(size, QImage::Format_RGB32);
        // A new QImage starts with a default resolution, so it is set again after each
        // replacement; fonts given in points are scaled by it.
        picture_.setDotsPerMeterX(Sheet_Dots_Per_Metre);
        picture_.setDotsPerMeterY(Sheet_Dots_Per_Metre);
    }
    picture_.fill(Qt::white);
}

void Preview_Sheet::Cls() {
    picture_.fill(Qt::white);
}

void Preview_Sheet::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Source and target are the same rectangle: only the exposed part is copied, one to one.
    p.drawImage(event->rect(), picture_, event->rect());
}

// ---- Preview_Area

Preview_Area::Preview_Area(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);
    setCursor(art::needle_pointer());
}

void Preview_Area::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Sent after the base class has handled the event, so a listener sees the new size and
    // contents rectangle.
    Q_EMIT resized();
}

// ---- Estudio

Estudio::Estudio(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Corvinda ® Print Estudio."));
    setWindowIcon(QIcon(art::face(art::Face::Print, QSize(32, 32))));
    setMinimumSize(320, 240);

    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameShape(QFrame::Box);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 192));
    Label1->setPalette(blue);

    Picture1 = new Button_Bar(this);
    const art::Face faces[] = {art::Face::Open_Design, art::Face::Fabric, art::Face::Key_Page,
                               art::Face::Chart_Page, art::Face::Print};
    // Paired with faces by index, so both arrays must keep the same order.
    QToolButton** buttons[] = {&Command1, &Command2, &Command3, &Command4, &Command5};
    for (int i = 0; i < 5; ++i) {
        QToolButton* b = picture_button(faces[i], QSize(Button_Size, Button_Size), Picture1);
        // Centred across the bar at x = (66 - 52) / 2 = 7, and 62 pixels apart downwards: y = 8,
        // 70, 132, 194, 256.
        b->move((Bar_Width - Button_Size) / 2, 8 + i * (Button_Size + 10));
        // Only the first button starts enabled; the others wait for a design.
        b->setEnabled(i == 0);
        *buttons[i] = b;
    }
    connect(Command1, &QToolButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QToolButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QToolButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QToolButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QToolButton::clicked, this, [this] { Command5_Click(); });

    Fondo = new Preview_Area(this);
    Hoja = new Preview_Sheet(Fondo);
    Hoja->hide();
    connect(Fondo, &Preview_Area::resized, this, [this] { Fondo_Resize(); });

    // Points at the sheet's own image, so it holds for as long as Hoja lives, whatever size the
    // sheet takes.
    context_.sheet = &Hoja->picture();
    context_.design = &open_design();
    context_.yield = [] { platform::event_loop::yield(); };

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Tick(); });
    Timer2 = new QTimer(this);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Tick(); });

    common::react_to_language_editor_key(this);
    new Key_Preview(this, [this](QKeyEvent& event) { return handle_key(event); });

    // Loading, in this order: texts, default printers, the design's name, the symbol table's
    // repair, the deferred start.
    Load_Texts();
    fill_default_printers();
    context_.printer = platform::printing::current();
    Label1->setText(open_design().Current_Header.Design_Title.trimmed());
    Check_Symbol_Table();
    Timer1->start();
    // Repeats every 100 ms until a tick finds the window visible; Timer2_Tick then stops it.
    Timer2->start(100);
    resize(800, 600);
}

Estudio::~Estudio() = default;

void Estudio::Load_Texts() {
    common::load_texts(Idioma1, {
                                    common::tooltip(Command1, 51, QStringLiteral(" [CTRL+A]")),
                                    common::tooltip(Command2, 52, QStringLiteral(" [CTRL+T]")),
                                    common::tooltip(Command3, 53, QStringLiteral(" [CTRL+L]")),
                                    common::tooltip(Command4, 54, QStringLiteral(" [CTRL+K]")),
                                    common::tooltip(Command5, 55, QStringLiteral(" [CTRL+P]")),
                                    common::tooltip(Hoja, 56),
                                    common::tooltip(Fondo, 57),
                                });
    // The position in this list is the index in Key_Header_Texts, so the order matters: index 6
    // takes text 31 and index 9 takes text 35.
    const int numbers[] = {301, 302, 303, 304, 305, 306, 31, 33, 309, 35};
    for (int i = 0; i < 10; ++i)
        context_.Key_Header_Texts[static_cast<std::size_t>(i)] = Idioma1.Lee(numbers[i]);
    for (int i = 0; i < 4; ++i)
        context_.Key_Column_Headings[static_cast<std::size_t>(i)] = Idioma1.Lee(480 + i);
}

// A known shortcut is reported as handled even while its button is disabled; it just runs nothing.
// The shortcuts therefore obey the same order of work as the buttons.
bool Estudio::handle_key(QKeyEvent& event) {
    struct Binding {
        int key;
        QToolButton* button;
        void (Estudio::*command)();
    };
    const Binding bindings[] = {{Qt::Key_A, Command1, &Estudio::Command1_Click},
                                {Qt::Key_T, Command2, &Estudio::Command2_Click},
                                {Qt::Key_L, Command3, &Estudio::Command3_Click},
                                {Qt::Key_K, Command4, &Estudio::Command4_Click},
                                {Qt::Key_P, Command5, &Estudio::Command5_Click}};
    for (const Binding& b : bindings) {
        if (!is_ctrl(event, b.key)) continue;
        if (b.button->isEnabled()) (this->*b.command)();
        return true;
    }
    return false;
}

// ---- Page set-up

void Estudio::IP12() {
    // Needs the page size already in context_. The previous fit is passed along, or the sheet
    // widget's size on the first call. sheet_size_ keeps the undoubled result, so doubling for
    // picture files never feeds into the next fit.
    sheet_size_ = fit_sheet(QSizeF(Fondo->size()), context_.Page_Width, context_.Page_Height,
                            sheet_size_.isEmpty() ? QSizeF(Hoja->size()) : sheet_size_);
}

void Estudio::prepare(bool chart, bool doubled) {
    const QSizeF page =
        chart ? prepare_printer(settings::Printer_Pags_Cuadros, settings::Orient_Pags_Cuadros)
              : prepare_printer(settings::Printer_Pags_Simb, settings::Orient_Pags_Simb);
    // Read after prepare_printer, so that the context holds the printer current for this kind of
    // page.
    context_.printer = platform::printing::current();
    context_.Page_Width = page.width();
    context_.Page_Height = page.height();
    // Hidden while it is sized and moved, so no half-finished state shows.
    Hoja->hide();
    IP12();
    QSize size = sheet_size_.toSize();
    if (doubled) size *= 2;
    Hoja->set_sheet_size(size);
    const QRect area = chart ? Fondo->contentsRect() : QRect(QPoint(0, 0), Fondo->size());
    // A doubled sheet may exceed the area, and its offset then turns negative. In an 800 x 600
    // window the area is 734 x 576; a sheet of 300 x 424 doubled to 600 x 848 goes to x = 67, y =
    // -136, and the area clips the overhang.
    Hoja->move(area.left() + (area.width() - size.width()) / 2,
               area.top() + (area.height() - size.height()) / 2);
    Hoja->show();
}

void Estudio::Inicia_Pantalla_P1() {
    prepare(false, false);
}
void Estudio::Inicia_Pantalla_P2() {
    prepare(true, false);
}
void Estudio::Inicia_Pantalla_P1_BMP() {
    prepare(false, true);
}
void Estudio::Inicia_Pantalla_P2_BMP() {
    prepare(true, true);
}

void Estudio::clear_sheet() {
    Hoja->Cls();
    Hoja->update();
}

void Estudio::refresh_sheet() {
    Hoja->update();
}

// The picture is encoded in memory first, so a failed encoding returns 75 before the file is
// touched. Otherwise the result is that of save_atomic.
int Estudio::save_sheet(const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!Hoja->picture().save(&buffer, "BMP")) return 75;
    return platform::files::save_atomic(path, bytes);
}

void Estudio::Preview_Key_Page() {
    // Must come first: it sets the printer and page size in context_ and whitens the picture that
    // the next three calls draw into.
    Inicia_Pantalla_P1();
    Print_Key_Header(context_, false);
    Print_Key_Page(context_, false, settings::bounded(settings::Num_Pags_Simb));
    Print_Footer(context_, false, 0, 0);
    Hoja->update();
}

// ---- Layout

void Estudio::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Below these limits the children keep their last geometry, and the preview is not redrawn.
    if (isMinimized() || width() < Smallest_Width || height() < Smallest_Height) return;
    Picture1->setGeometry(width() - Bar_Width, 0, Bar_Width, height());
    Label1->setGeometry(0, 0, width() - Bar_Width, Label_Height);
    // A hidden widget gets its resize event when it is shown again, so the preview is redrawn from
    // show(), once the new geometry is complete.
    Fondo->hide();
    Fondo->setGeometry(0, Label_Height, width() - Bar_Width, height() - Label_Height);
    Fondo->show();
}

void Estudio::Fondo_Resize() {
    // An enabled Command2 stands for an open design. It is disabled during a print run, so
    // resizing then does not draw a preview over the page in progress.
    if (Command2->isEnabled()) Preview_Key_Page();
}

// ---- Commands

void Estudio::Command1_Click() {
    {
        // The busy state covers building the dialog only; it is lifted before exec so the user can
        // work in it. The other commands do the same.
        platform::event_loop::Busy_Scope busy;
        Cargar dialog(this);
        platform::event_loop::set_busy(false);
        dialog.exec();
    }
    // Done whatever way the dialog ended. If a usable design is still open, the lines below enable
    // the buttons again, except Command5, which waits for accepted chart pages.
    for (QToolButton* b : {Command2, Command3, Command4, Command5}) b->setEnabled(false);
    const formats::Design_Header& header = open_design().Current_Header;
    // Both sides must exceed 10 cells: 11 x 11 goes on, 10 x 200 stops here with the later buttons
    // disabled.
    if (header.Width <= 10 || header.Height <= 10) {
        common::test_report(QStringLiteral("studio|no design"));
        return;
    }
    platform::event_loop::Busy_Scope busy;
    Label1->setText(open_design().Design_File_Title.trimmed());
    Hoja->show();
    const bool found = Find_Current_Fabric(Tejidos, open_design().Current_Header);
    Command3->setEnabled(found);
    Command4->setEnabled(found);
    if (found) Command4->setFocus();
    Command2->setEnabled(true);
    Preview_Key_Page();
    common::test_report(QStringLiteral("studio|%1|%2 x %3|fabric %4")
                            .arg(Label1->text())
                            .arg(header.Width)
                            .arg(header.Height)
                            .arg(found ? header.Fabric_Name : QStringLiteral("not found")));
}

void Estudio::Command2_Click() {
    {
        platform::event_loop::Busy_Scope busy;
        Telar dialog(Tejidos, open_design().Current_Header, this);
        platform::event_loop::set_busy(false);
        dialog.exec();
    }
    // Judged by the design's fabric name, not by the dialog's result. A blank name leaves both
    // buttons as they were.
    if (!open_design().Current_Header.Fabric_Name.trimmed().isEmpty()) {
        Command3->setEnabled(true);
        Command4->setEnabled(true);
    }
}

void Estudio::Command3_Click() {
    {
        platform::event_loop::Busy_Scope busy;
        P1 dialog(this);
        platform::event_loop::set_busy(false);
        dialog.exec();
    }
    platform::event_loop::Busy_Scope busy;
    // Redrawn however the dialog was closed.
    Preview_Key_Page();
}

void Estudio::Command4_Click() {
    bool accepted = false;
    QImage split;
    {
        platform::event_loop::Busy_Scope busy;
        P2 dialog(open_design(), this);
        platform::event_loop::set_busy(false);
        accepted = dialog.exec() == QDialog::Accepted;
        // Fetched while the dialog still exists, but stored in the design only if it was accepted.
        split = dialog.split_picture();
    }
    // The blink may have left the lit face showing. Once Command5 is enabled Timer1_Tick returns
    // early, so nothing else would restore the plain one.
    show_face(Command4, false);
    if (accepted) {
        open_design().PictureKK = split;
        Command5->setEnabled(true);
    }
}

void Estudio::Command5_Click() {
    for (QToolButton* b : {Command1, Command2, Command3, Command4, Command5}) b->setEnabled(false);
    {
        platform::event_loop::Busy_Scope busy;
        P3 dialog(*this, this);
        platform::event_loop::set_busy(false);
        // Lets closeEvent reach the dialog while exec runs; cleared before the dialog is destroyed
        // at the end of the block.
        p3_ = &dialog;
        dialog.exec();
        p3_ = nullptr;
    }
    // Restores the earlier state: Command5 is enabled only after Command4 was usable, which in
    // turn needs the other three.
    for (QToolButton* b : {Command1, Command2, Command3, Command4, Command5}) b->setEnabled(true);
}

// ---- Timers

void Estudio::Timer2_Tick() {
    if (!isVisible()) return;
    // Stopped before the yield and the modal dialog, whose event loops would otherwise deliver
    // further ticks and start the command again.
    Timer2->stop();
    platform::event_loop::yield_now();
    // A command line of three characters or fewer opens nothing.
    if (platform::program::command_line().size() > 3) Command1_Click();
}

void Estudio::show_face(QToolButton* button, bool lit) {
    const QSize size = button->iconSize();
    button->setIcon(
        QIcon(art::face(lit ? art::Face::Chart_Page_Lit : art::Face::Chart_Page, size)));
}

void Estudio::Timer1_Tick() {
    // Blinks only between opening a design and accepting the chart pages, as a hint to the next
    // step. At 500 ms a tick, a full cycle lasts one second.
    if (Command5->isEnabled() || !Command2->isEnabled()) return;
    show_face(Command4, Blink_State);
    Blink_State = !Blink_State;
}

void Estudio::closeEvent(QCloseEvent* event) {
    // An open print run is closed first, since its dialog uses this window as its host.
    if (p3_) p3_->close();
    if (platform::program::command_line().startsWith(common::Launch_Marker))
        platform::program::start(QStringLiteral("corvinda"), QString());
    settings::save(settings::CERRADO_OK, QStringLiteral("OK"));
    // Closing a widget normally only hides it, so the timers would go on ticking if they were not
    // stopped.
    Timer1->stop();
    Timer2->stop();
    event->accept();
}

} // namespace printing
