/*
 * Takes the open design's title, author, notes and extra line from Current_Header into edit boxes,
 * and back again when the user saves. Both ways of saving run through Collect_Design_Info and end
 * in write(), which hands Design_Path to the writer given at construction and leaves the outcome
 * in Design_Saved. Save as differs by choosing a new Design_Path first. An event filter on the
 * whole application turns keys into the same two click methods. Notes are converted on each
 * crossing, because a line break takes one character in the box and two in the header.
 */
#include "designer/save_dialog.h"

#include "common/barra.h"
#include "common/language_editor_shortcut.h"
#include "common/window_texts.h"
#include "designer/design_io.h"
#include "designer/main_window.h"
#include "designer/program_state.h"
#include "formats/design_header.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace designer {

namespace {

namespace text {
inline constexpr int Write_Failed = 129;
inline constexpr int Write_Failed_Title = 130;
inline constexpr int Saving = 226;
inline constexpr int Default_Title = 227;
inline constexpr int Default_Author = 228;
inline constexpr int Default_Notes = 229;
inline constexpr int Caption = 230;
inline constexpr int Author_Tip = 231;
inline constexpr int Title_Tip = 232;
inline constexpr int Notes_Tip = 233;
inline constexpr int Save_Tip = 236;
inline constexpr int Save_As_Tip = 237;
inline constexpr int Save_As_Title = 238;
inline constexpr int Filter = 239;
inline constexpr int Not_A_Design_Name = 240;
// write() recognises a save as by this number, so it must stay different from Saving.
inline constexpr int Saving_As = 241;
} // namespace text

const QString Settings_Section = QStringLiteral("Configuracion");
const QString Open_InitDir = QStringLiteral("Open_InitDir");

// A header text as its fixed field will hold it: trimmed, cut to the field, trimmed again.
QString fit_field(const QString& value, int width) {
    // The second trim matters when the cut lands just after a blank: "ab cd" at width 3 is cut to
    // "ab " and ends as "ab".
    return platform::trim_blanks(platform::trim_blanks(value).left(width));
}

// The save button's picture with a small plus: the same file, under a new name.
QIcon save_as_icon(const QIcon& save) {
    QPixmap pixmap = save.pixmap(24, 24);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // On the 24 by 24 picture the badge fills 13 to 24 both ways, the lower right corner. With 2.5
    // taken off each end, the arms of the plus run from 15.5 to 21.5 through the centre at 18.5.
    const QRectF badge(13, 13, 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 120, 60));
    p.drawEllipse(badge);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(badge.center().x(), badge.top() + 2.5),
               QPointF(badge.center().x(), badge.bottom() - 2.5));
    p.drawLine(QPointF(badge.left() + 2.5, badge.center().y()),
               QPointF(badge.right() - 2.5, badge.center().y()));
    return QIcon(pixmap);
}

bool exactly(const QKeyEvent& key, Qt::KeyboardModifiers modifiers) {
    // The keypad flag is masked out, but any other additional modifier fails the comparison, so
    // Ctrl+Shift+S does not count as Ctrl+S.
    return (key.modifiers() & ~Qt::KeypadModifier) == modifiers;
}

} // namespace

bool Is_Design_File_Name(const QString& name) {
    return name.right(4).toLower() == QStringLiteral(".cvd");
}

QString Notes_For_Header(const QString& box_text) {
    QString out = box_text;
    // Every break is first reduced to a line feed and only then expanded. Expanding directly would
    // turn an existing "\r\n" into "\r\r\n". For example "a\r\nb\rc" becomes "a\nb\nc" and then
    // "a\r\nb\r\nc".
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return out;
}

QString Notes_For_Box(const QString& header_text) {
    QString out = header_text;
    // The pair has to go before the lone carriage return, or each "\r\n" would end as two line
    // feeds.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

QString Fit_Notes(const QString& box_text, int limit) {
    const QString box = Notes_For_Box(box_text);
    int stored = 0;
    qsizetype keep = 0;
    // Counts in header characters while stepping through box characters. With limit 4, "ab\ncd"
    // reaches 1, 2 and 4, then c would make 5, so "ab\n" is kept. With limit 3 the line feed
    // itself no longer fits and "ab" is kept.
    while (keep < box.size()) {
        const int length = box[keep] == u'\n' ? 2 : 1;
        if (stored + length > limit) break;
        stored += length;
        ++keep;
    }
    // Never split a pair of surrogates.
    if (keep > 0 && keep < box.size() && box[keep - 1].isHighSurrogate()) --keep;
    return box.left(keep);
}

// The order matters: the controls must exist before Load_Texts gives them tooltips, and the
// header's empty fields get their defaults before the boxes are filled from it.
Guarda::Guarda(Design_Writer writer, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      writer_(std::move(writer)) {
    setModal(true);

    Text2 = new QLineEdit(this);
    Text2->setMaxLength(formats::design_header_width::Design_Title);
    Text1 = new QLineEdit(this);
    Text1->setMaxLength(formats::design_header_width::Author);
    Notas = new QPlainTextEdit(this);
    Notas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of entering a tab character in the notes.
    Notas->setTabChangesFocus(true);
    Notas->setFixedHeight(Notas->fontMetrics().lineSpacing() * 5 + 12);
    Text5 = new QLineEdit(this);
    Text5->setMaxLength(Extra_Limit);
    Label1 = new QLabel(this);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    // Measured after the bold font is set, since bold digits can be wider than the normal ones.
    Label1->setMinimumWidth(Label1->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) +
                            16);
    Barra = new common::Barra(this);

    const QIcon save = style()->standardIcon(QStyle::SP_DialogSaveButton);
    Command1 = new QPushButton(save, QString(), this);
    Command2 = new QPushButton(save_as_icon(save), QString(), this);
    for (QPushButton* button : {Command1, Command2}) {
        button->setIconSize(QSize(24, 24));
        button->setFixedSize(44, 36);
        // Without this, a QDialog button becomes the default as soon as it has the focus; Command1
        // is to remain the default.
        button->setAutoDefault(false);
    }
    Command1->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(6);
    grid->addWidget(Text2, 0, 0, 1, 4);
    grid->addWidget(Text1, 1, 0, 1, 4);
    grid->addWidget(Notas, 2, 0, 1, 4);
    grid->addWidget(Text5, 3, 0, 1, 3);
    grid->addWidget(Label1, 3, 3);
    grid->addWidget(Barra, 4, 0, 1, 2);
    grid->addWidget(Command2, 4, 2, Qt::AlignRight);
    grid->addWidget(Command1, 4, 3, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    // The dialog keeps to the layout's size hint and cannot be resized by the user.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    Text2->setMinimumWidth(420);

    connect(Command1, &QPushButton::clicked, this, &Guarda::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Guarda::Command2_Click);
    connect(Notas, &QPlainTextEdit::textChanged, this, &Guarda::keep_notes_within_limit);
    // The window sees every key before the control that has the focus.
    qApp->installEventFilter(this);
    common::react_to_language_editor_key(this);

    // Opening.
    Barra->Value(0);
    Barra->Caption(QStringLiteral("--"));
    Load_Texts();
    formats::Design_Header& h = Current_Header;
    namespace width = formats::design_header_width;
    // Defaults are put into Current_Header itself and not just into the boxes, so they remain
    // there even when the dialog is closed with Esc.
    if (platform::trim_blanks(h.Design_Title).isEmpty())
        h.Design_Title = fit_field(Idioma.Lee(text::Default_Title), width::Design_Title);
    if (platform::trim_blanks(h.Author).isEmpty())
        h.Author = fit_field(Idioma.Lee(text::Default_Author), width::Author);
    if (platform::trim_blanks(h.Notes).isEmpty())
        h.Notes = fit_field(Idioma.Lee(text::Default_Notes), width::Notes);
    // With no current file the save button is disabled, and Command1_Click reads that state to
    // switch to save as.
    if (platform::trim_blanks(Design_Path).isEmpty()) Command1->setEnabled(false);
    Text2->setText(platform::trim_blanks(h.Design_Title));
    Text1->setText(platform::trim_blanks(h.Author));
    // Fit_Notes also turns the header's line breaks into the box's form, so the text set here
    // already fits and keep_notes_within_limit leaves it alone.
    Notas->setPlainText(Fit_Notes(platform::trim_blanks(h.Notes)));
    Text5->setText(platform::trim_blanks(h.Extra).left(Extra_Limit));
    Label1->setText(Short_Date_Today());

    // The size must be settled first, because the centring below uses rect().
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Text2->setFocus();
}

// No removeEventFilter is needed: Qt drops a destroyed object from the filters by itself.
Guarda::~Guarda() = default;

void Guarda::Load_Texts() {
    common::load_texts(
        Idioma, {
                    common::text_to(
                        text::Caption,
                        [this](const QString& t) { setWindowTitle(t + u' ' + Design_File_Title); }),
                    common::tooltip(Text1, text::Author_Tip),
                    common::tooltip(Text2, text::Title_Tip),
                    common::tooltip(Notas, text::Notes_Tip),
                    common::tooltip(Command1, text::Save_Tip, QStringLiteral(" [CTRL+S]")),
                    common::tooltip(Command2, text::Save_As_Tip, QStringLiteral(" [CTRL+U]")),
                });
    // The boxes show what they are for while they are empty.
    Text2->setPlaceholderText(Text2->toolTip());
    Text1->setPlaceholderText(Text1->toolTip());
    Notas->setPlaceholderText(Notas->toolTip());
}

void Guarda::Collect_Design_Info() {
    namespace width = formats::design_header_width;
    formats::Design_Header& h = Current_Header;
    h.Design_Title = fit_field(Text2->text(), width::Design_Title);
    h.Author = fit_field(Text1->text(), width::Author);
    // Converted before fitting, since each line feed grows into two characters; cutting first
    // could leave the result wider than the field.
    h.Notes = fit_field(Notes_For_Header(Notas->toPlainText()), width::Notes);
    h.Save_Date = Short_Date_Today().left(width::Save_Date);
    h.Extra = fit_field(Text5->text(), width::Extra);
}

void Guarda::Command1_Click() {
    // A disabled button sends no clicks, so this branch serves direct calls such as the one for
    // Ctrl+S.
    if (!Command1->isEnabled()) {
        Command2_Click();
        return;
    }
    Collect_Design_Info();
    write(text::Saving);
}

void Guarda::Command2_Click() {
    // Collected before the file is chosen, so after a cancel or a refused name Current_Header
    // already holds the boxes' texts, while Design_Path and Design_File_Title are unchanged and
    // the dialog stays open.
    Collect_Design_Info();

    platform::File_Request request;
    request.initial_folder =
        platform::settings::get(platform::settings::Application, Settings_Section, Open_InitDir,
                                Program_Folder + QStringLiteral("trabajos/"));
    request.title = Idioma.Lee(text::Save_As_Title);
    request.confirm_overwrite = true;
    request.filter = Idioma.Lee(text::Filter) + QStringLiteral("|*.cvd");
    request.filter_index = 1;
    const std::optional<QString> chosen = platform::dialogs().save_file(request, this);
    if (!chosen || chosen->isEmpty()) return;

    const QString name = platform::files::name_of(*chosen);
    if (!Is_Design_File_Name(name)) {
        // A name without the extension is refused rather than completed: the user sees why.
        platform::message_box(Idioma.Lee(text::Not_A_Design_Name) + QStringLiteral(" (.cvd)"),
                              QGuiApplication::applicationDisplayName(), platform::Icon::None,
                              platform::Buttons::Ok, 1, this);
        return;
    }

    // Must be set before write(), which takes its target from Design_Path.
    Design_Path = *chosen;
    Design_File_Title = name;
    Command2->setEnabled(false);
    write(text::Saving_As);
}

void Guarda::write(int caption_text) {
    const bool save_as = caption_text == text::Saving_As;
    setCursor(Qt::WaitCursor);
    Barra->Caption(Idioma.Lee(caption_text));
    // The writer runs within this same call, so an ordinary update would wait for the event loop
    // and the caption would show too late.
    repaint();

    // An empty writer counts as a failed write.
    const bool written = writer_ ? writer_(Design_Path, Barra) : false;

    Design_Saved = true;
    if (save_as)
        platform::settings::save(platform::settings::Application, Settings_Section, Open_InitDir,
                                 Design_Path);
    Barra->Caption(QString());
    Barra->Value(0);
    unsetCursor();
    if (!written) {
        platform::message_box(Idioma.Lee(text::Write_Failed), Idioma.Lee(text::Write_Failed_Title),
                              platform::Icon::Critical, platform::Buttons::Ok, 1, this);
        Design_Saved = false;
    }
    // The result is Accepted after a failed write too; callers learn the outcome from
    // Design_Saved.
    done(QDialog::Accepted);
}

void Guarda::keep_notes_within_limit() {
    // setPlainText below emits textChanged again and re-enters this method; the flag ends that
    // inner call at once.
    if (fitting_notes_) return;
    const QString text = Notas->toPlainText();
    // With the limit of 254, 250 letters and three line feeds would need 256 in the header, so the
    // last line feed is dropped.
    const QString fitted = Fit_Notes(text);
    if (fitted == text) return;
    fitting_notes_ = true;
    Notas->setPlainText(fitted);
    // setPlainText puts the cursor at the start, where further typing would land before the
    // existing notes.
    Notas->moveCursor(QTextCursor::End);
    fitting_notes_ = false;
}

bool Guarda::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    // Key presses also pass through objects that are not widgets, such as the native window; the
    // cast gives null for those and they travel on unhandled.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only keys meant for this window: not those of a message box or file dialog it opened.
    if (!widget || widget->window() != this || !isVisible())
        return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);

    switch (key.key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_S:
        // A plain S, or one with other modifiers, leaves the switch and reaches the focused box as
        // ordinary typing.
        if (!exactly(key, Qt::ControlModifier)) break;
        Command1_Click();
        return true;
    case Qt::Key_U:
        if (!exactly(key, Qt::ControlModifier)) break;
        Command2_Click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // In the notes Enter begins a new line, as in any box of several lines.
        if (widget == Notas || Notas->isAncestorOf(widget)) break;
        // The key is consumed even when the button is disabled, so without a current file Enter
        // does nothing, whereas Ctrl+S asks for a name.
        if (Command1->isEnabled()) Command1->click();
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void Open_Save_Dialog(Cvd& window) {
    // The window's own pointer comes back afterwards, whatever it was.
    const bool own_pointer = window.testAttribute(Qt::WA_SetCursor);
    const QCursor pointer = window.cursor();
    window.setCursor(Qt::WaitCursor);
    {
        // The inner block destroys the dialog, and with it its event filter, before the pointer is
        // restored. The writer may hold the window by reference because exec() returns only after
        // the dialog has closed.
        Guarda dialog(
            [&window](const QString& Path, common::Barra* Barra) {
                return Save_Design_File(Path, window, Barra);
            },
            &window);
        dialog.exec();
    }
    if (own_pointer)
        window.setCursor(pointer);
    else
        window.unsetCursor();
}

} // namespace designer
