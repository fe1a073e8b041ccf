/*
 * Puts a Print_Run in the user's hands: a box for each page mirrors its done flag, three buttons
 * choose the output and one starts the run. The constructor lays out the run from the settings
 * before it places the page boxes, then installs the callbacks. take_ticks() copies the boxes into
 * the run before it starts, and show_ticks() copies the flags back as pages finish. Events are
 * handled between the run's steps, so Esc and closing only ask for a stop and the run ends by
 * itself.
 */
#include "printing/print_run_window.h"

#include "common/barra.h"
#include "common/language_editor_shortcut.h"
#include "common/window_texts.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/printing.h"
#include "printing/print_settings.h"
#include "printing/window_support.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace printing {

namespace {

constexpr int Width = 672;
// A page that did not reach the printer: its number, or the cover; the file a printer that writes
// files could not write; the run's stop; the title.
constexpr int Text_Page_Not_Printed = 370;
constexpr int Text_Cover_Not_Printed = 371;
constexpr int Text_File_Not_Written = 372;
constexpr int Text_Printing_Stopped = 373;
constexpr int Text_Not_Printed = 374;
constexpr int Height = 486;
// The key-page boxes span 3300 twips, the chart-page boxes 3600 x 5100 twips.
constexpr double Key_Span = 220;
// Fifteen twips make a pixel: 3600 / 15 = 240 across and 5100 / 15 = 340 down, shared out among
// the columns and rows.
constexpr double Chart_Span_X = 240;
constexpr double Chart_Span_Y = 340;

// The parent owns the box. It takes no focus, so clicking it leaves the keyboard focus where it
// was; the green checked style marks a page as done.
QToolButton* page_box(const QString& caption, QWidget* parent) {
    auto* box = new QToolButton(parent);
    box->setCheckable(true);
    box->setText(caption);
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet(QStringLiteral(
        "QToolButton { background: #fafafc; border: 1px solid #8c8ca0; border-radius: 3px; }"
        "QToolButton:checked { background: #bfe8c9; border-color: #1e7a3c; }"));
    return box;
}

class Panel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, art::panel_background(size()));
        p.setPen(QColor(150, 150, 170));
        // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so
        // shrinking it keeps the right and bottom edges inside the panel.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

P3::P3(Print_Run_Host& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ComDir1(this), host_(host), run_(host) {
    setFixedSize(Width, Height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Width / 2, Height / 2));

    Picture1 = new Panel(this);
    Picture1->setGeometry(8, 8, 256, 104);
    Cover = picture_toggle(art::face(art::Face::Cover, QSize(32, 32)),
                           art::face(art::Face::Page_Done, QSize(32, 32)), QSize(40, 40), Picture1);
    Cover->move(27, 56);
    Check2 =
        picture_toggle(art::face(art::Face::All_Pages, QSize(32, 32)),
                       art::face(art::Face::Page_Done, QSize(32, 32)), QSize(40, 40), Picture1);
    Check2->move(Picture1->width() - 48, 56);
    // One box for each entry of key_done, hidden until Layout_Page_Checks() shows as many as there
    // are key pages.
    for (int i = 0; i < 10; ++i) {
        QToolButton* box = page_box(QString::number(i + 1), Picture1);
        box->hide();
        Check1.push_back(box);
    }

    Picture2 = new Panel(this);
    Picture2->setGeometry(8, 120, 256, Height - 128);
    Check4 =
        picture_toggle(art::face(art::Face::All_Pages, QSize(28, 28)),
                       art::face(art::Face::Page_Done, QSize(28, 28)), QSize(34, 34), Picture2);
    Check4->move(Picture2->width() - 40, Picture2->height() - 40);

    Picture3 = new QLabel(this);
    Picture3->setGeometry(272, 8, 332, 332);
    Barra = new common::Barra(this);
    Barra->setGeometry(272, 350, 332, 24);

    Option1 =
        picture_toggle(art::face(art::Face::Sheet_Output, QSize(36, 36)),
                       art::face(art::Face::Sheet_Output, QSize(36, 36)), QSize(48, 48), this);
    Option2 =
        picture_toggle(art::face(art::Face::Printer_Output, QSize(36, 36)),
                       art::face(art::Face::Printer_Output, QSize(36, 36)), QSize(48, 48), this);
    Option3 =
        picture_toggle(art::face(art::Face::Files_Output, QSize(36, 36)),
                       art::face(art::Face::Files_Output, QSize(36, 36)), QSize(48, 48), this);
    // A button group is exclusive by default, so choosing one output releases the others;
    // Option3_Click() has to suspend this to clear all three.
    outputs_ = new QButtonGroup(this);
    int y = 8;
    for (QToolButton* option : {Option1, Option2, Option3}) {
        option->move(Width - 8 - 48, y);
        outputs_->addButton(option);
        y += 56;
    }
    Command5 = picture_button(art::Face::Print, QSize(48, 48), this);
    // After three buttons y is 8 + 3 * 56 = 176, which puts this one at 192, set apart from the
    // outputs.
    Command5->move(Width - 8 - 48, y + 16);
    Command5->setEnabled(false);

    connect(Option1, &QToolButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QToolButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QToolButton::clicked, this, [this] { Option3_Click(); });
    connect(Command5, &QToolButton::clicked, this, [this] { Command5_Click(); });
    connect(Check2, &QToolButton::clicked, this, [this] { Check2_Click(); });
    connect(Check4, &QToolButton::clicked, this, [this] { Check4_Click(); });
    // clicked comes from the user's clicks and not from setChecked(), so show_ticks() can set the
    // boxes without calling take_ticks() in turn.
    connect(Cover, &QToolButton::clicked, this, [this] { take_ticks(); });
    for (QToolButton* box : Check1)
        connect(box, &QToolButton::clicked, this, [this] { take_ticks(); });
    common::react_to_language_editor_key(this);
    new Key_Preview(this, [this](QKeyEvent& event) { return handle_key(event); });

    // Opening: texts, the chart orientation on the current printer, the split, the boxes.
    common::load_texts(Idioma1, {
                                    common::caption(this, 58),
                                    common::tooltip(Picture3, 59),
                                    common::tooltip(Option1, 60, QStringLiteral(" [CTRL+2]")),
                                    common::tooltip(Option2, 61, QStringLiteral(" [CTRL+3]")),
                                    common::tooltip(Check2, 62),
                                    common::tooltip(Check4, 63),
                                    common::tooltip(Command5, 64, QStringLiteral(" [CTRL+P]")),
                                    common::tooltip(Option3, 150),
                                    common::tooltip(Cover, 151),
                                });
    run_.chart_caption = Idioma1.Lee(333);
    if (platform::printing::Printer* printer = platform::printing::current())
        printer->set_orientation(static_cast<int>(settings::whole(settings::Orient_Pags_Cuadros)));
    const int columns = settings::bounded(settings::Pags_Cuadros);
    // lay_out() may clamp these counts, so Layout_Page_Checks() takes them from run_ afterwards
    // and must follow this call.
    run_.lay_out(settings::bounded(settings::Num_Pags_Simb), columns,
                 Chart_Row_Pages(host.render_context(), columns));
    Layout_Page_Checks();
    Barra->Caption(QString());
    Barra->Min(0);
    Barra->Max(10);
    Barra->Value(0);
    run_.Stop_Requested = false;

    run_.barra = Barra;
    // Called after each page is marked, so the boxes fill in while the run is still going.
    run_.ticks_changed = [this] { show_ticks(); };
    // Without this, Esc and the close button would not be noticed until the run had ended.
    run_.yield = [] { platform::event_loop::yield(); };
    run_.file_failed = [this] {
        platform::message_box(Idioma1.Lee(126), Idioma1.Lee(127), platform::Icon::Critical,
                              platform::Buttons::Ok, 1, this);
    };
    run_.print_failed = [this](int page, const QString& file) {
        platform::message_box(print_failure_text(page, file), Idioma1.Lee(Text_Not_Printed),
                              platform::Icon::Critical, platform::Buttons::Ok, 1, this);
    };
}

// Builds the message line by line. For page 5 with a file: text 370 followed by " 5.", then text
// 372, the file and text 373. The cover has its own text without a number, and an empty file name
// leaves out the two file lines.
QString P3::print_failure_text(int page, const QString& file) {
    QString text = page == 0
                       ? Idioma1.Lee(Text_Cover_Not_Printed)
                       : Idioma1.Lee(Text_Page_Not_Printed) + u' ' + QString::number(page) + u'.';
    if (!file.isEmpty())
        text += QStringLiteral("\r\n") + Idioma1.Lee(Text_File_Not_Written) +
                QStringLiteral("\r\n") + file;
    return text + QStringLiteral("\r\n") + Idioma1.Lee(Text_Printing_Stopped);
}

// Places the key boxes made by the constructor, but creates the chart boxes and appends them to
// Check3, so a second call would add a second set.
void P3::Layout_Page_Checks() {
    const int n = run_.key_pages();
    // lay_out() keeps n between 1 and 10, so this never divides by zero. Two pages give boxes 110
    // wide at x = 27 and x = 137.
    const double w = Key_Span / n;
    const QString key_tooltip = Idioma1.Lee(65);
    for (int i = 0; i < 10; ++i) {
        QToolButton* box = Check1[static_cast<std::size_t>(i)];
        if (i >= n) {
            box->hide();
            continue;
        }
        box->setGeometry(static_cast<int>(27 + i * w), 8, static_cast<int>(w), 33);
        box->setToolTip(key_tooltip);
        box->show();
    }
    const int C = run_.column_pages(), R = run_.row_pages();
    // Kept as fractions and cut to whole pixels at each position, so rounding does not add up
    // across the grid. Three columns and two rows give boxes of 80 x 170.
    const double bw = Chart_Span_X / C, bh = Chart_Span_Y / R;
    const QString chart_tooltip = Idioma1.Lee(66) + QStringLiteral(" [CTRL+1]");
    // Chart numbers go on from the last key page. Filling row by row gives Check3 the same order
    // as chart_done, which the two tick methods rely on.
    int counter = n;
    for (int k = 0; k < R; ++k) {
        for (int i = 0; i < C; ++i) {
            ++counter;
            QToolButton* box = page_box(QString::number(counter), Picture2);
            // At least one pixel each way, however many pages share the panel.
            box->setGeometry(static_cast<int>(5 + i * bw), static_cast<int>(6 + k * bh),
                             std::max(1, static_cast<int>(bw)), std::max(1, static_cast<int>(bh)));
            box->setToolTip(chart_tooltip);
            connect(box, &QToolButton::clicked, this, [this] { take_ticks(); });
            box->show();
            Check3.push_back(box);
        }
    }
    // Check4 was created before the chart boxes, which would otherwise lie on top of it.
    Check4->raise();
    // Stays white when there is no design picture; otherwise the picture is stretched to the
    // square, whatever its proportions.
    QImage picture(332, 332, QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (const Print_Design* design = host_.render_context().design;
        design && !design->PictureKK.isNull()) {
        QPainter p(&picture);
        p.drawImage(QRect(0, 0, 332, 332), design->PictureKK);
    }
    Picture3->setPixmap(QPixmap::fromImage(picture));
}

void P3::show_ticks() {
    Cover->setChecked(run_.cover_done);
    for (int i = 0; i < 10; ++i)
        Check1[static_cast<std::size_t>(i)]->setChecked(run_.key_done[static_cast<std::size_t>(i)]);
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t j = 0; j < Check3.size() && j < run_.chart_done.size(); ++j)
        Check3[j]->setChecked(run_.chart_done[j]);
}

// The boxes are input as well as display: a box ticked by hand makes the next run skip that page,
// and a cleared one makes it produce the page again.
void P3::take_ticks() {
    run_.cover_done = Cover->isChecked();
    for (int i = 0; i < 10; ++i)
        run_.key_done[static_cast<std::size_t>(i)] =
            Check1[static_cast<std::size_t>(i)]->isChecked();
    for (std::size_t j = 0; j < Check3.size() && j < run_.chart_done.size(); ++j)
        run_.chart_done[j] = Check3[j]->isChecked();
}

void P3::Check2_Click() {
    const bool tick = Check2->isChecked();
    Cover->setChecked(tick);
    // Includes the hidden boxes. Their flags have no effect, as a run looks only at the first
    // key_pages() entries.
    for (QToolButton* box : Check1) box->setChecked(tick);
    take_ticks();
}

void P3::Check4_Click() {
    const bool tick = Check4->isChecked();
    for (QToolButton* box : Check3) box->setChecked(tick);
    take_ticks();
}

// The button's enabled state also serves as the test in Command5_Click(), so output and button
// have to change together.
void P3::choose_output(Run_Output output) {
    run_.output = output;
    Command5->setEnabled(output != Run_Output::None);
}

void P3::Option1_Click() {
    // Needed for the keyboard shortcut, which gets here without a click on the button.
    Option1->setChecked(true);
    choose_output(Run_Output::Sheet);
}

void P3::Option2_Click() {
    Option2->setChecked(true);
    choose_output(Run_Output::Printer);
}

void P3::Option3_Click() {
    Option3->setChecked(true);
    // Dropped before the browser opens, so a cancelled choice leaves no earlier folder behind.
    run_.Output_Folder.clear();
    // Text 484: the folder browser's prompt.
    QString folder = ComDir1.ShowDir(Idioma1.Lee(484));
    if (folder.isEmpty()) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // while all three are cleared.
        outputs_->setExclusive(false);
        for (QToolButton* option : {Option1, Option2, Option3}) option->setChecked(false);
        outputs_->setExclusive(true);
        choose_output(Run_Output::None);
        return;
    }
    // file_name() puts the page number straight after the folder, so the separator has to be
    // there.
    if (!folder.endsWith(u'/')) folder += u'/';
    run_.Output_Folder = folder;
    choose_output(Run_Output::Files);
}

void P3::Command5_Click() {
    // Ctrl+P calls this directly, past a disabled button, and may arrive while a run is handling
    // events.
    if (!Command5->isEnabled() || run_.running()) return;
    take_ticks();
    {
        // The scope covers the run alone and ends before the boxes are updated or the window
        // closes.
        platform::event_loop::Busy_Scope busy;
        run_.run();
    }
    show_ticks();
    // Carries out a close that closeEvent() put off. The run is over by now, so this time
    // closeEvent() lets it through.
    if (close_after_run_) {
        close_after_run_ = false;
        close();
    }
}

bool P3::handle_key(QKeyEvent& event) {
    // Reported as handled even when no run is going, which keeps Esc from closing the dialog. A
    // stop left over from then does no harm, as run() clears it at the start.
    if (event.key() == Qt::Key_Escape) {
        run_.Stop_Requested = true;
        return true;
    }
    if (is_ctrl(event, Qt::Key_P)) {
        Command5_Click();
        return true;
    }
    // The digits do not follow the Option numbers: 1 is files, 2 the sheet and 3 the printer.
    if (is_ctrl(event, Qt::Key_1)) {
        Option3_Click();
        return true;
    }
    if (is_ctrl(event, Qt::Key_2)) {
        Option1_Click();
        return true;
    }
    if (is_ctrl(event, Qt::Key_3)) {
        Option2_Click();
        return true;
    }
    return false;
}

void P3::closeEvent(QCloseEvent* event) {
    // A run in progress stops after its page and the window closes then.
    if (run_.running()) {
        run_.Stop_Requested = true;
        close_after_run_ = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void P3::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, art::panel_background(size()));
}

} // namespace printing
