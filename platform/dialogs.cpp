/*
 * Puts messages, text prompts and the common dialogs to the user, or to a script that answers in
 * the user's place. A caller goes through dialogs(), which hands out the installed implementation
 * or, when none is set, a built-in Qt one. The Qt methods translate a request into a local Qt
 * dialog, run it modally and turn a cancel into an empty optional. The scripted methods note the
 * call and take the next prepared answer from a queue. Both kinds share default_answer(), so an
 * unscripted message gets the answer of the button that Qt would preselect.
 */
#include "dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

// Returned by reference so that set_dialogs() can assign through it. Null means that no
// implementation is installed.
Dialogs*& current() {
    static Dialogs* implementation = nullptr;
    return implementation;
}

// The order carries meaning: default_button counts through this list from 1, and the last entry is
// the answer for Esc. The list must stay non-empty, because callers take front() and back()
// unchecked.
std::vector<Answer> buttons_of(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return {Answer::Ok};
    case Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Buttons::AbortRetryIgnore:
        return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    }
    // Reached only by a value outside the enumerators.
    return {Answer::Ok};
}

// Each answer has a button of its own, which lets message() find the answer again from the button
// clicked.
QMessageBox::StandardButton qt_button(Answer answer) {
    switch (answer) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Abort:
        return QMessageBox::Abort;
    case Answer::Retry:
        return QMessageBox::Retry;
    case Answer::Ignore:
        return QMessageBox::Ignore;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// With no active window the result is still null, and the dialog then opens without a parent.
QWidget* parent_or_active(QWidget* parent) {
    return parent ? parent : QApplication::activeWindow();
}

// Qt ends the program when its last ordinary window closes, and a splash screen does not count as
// one. A dialog shown while only a splash is up (the installation message after the language
// chooser, a failed read while a main window loads hidden) would otherwise end the start when it
// is answered. No dialog of the suite is a window whose closing ends its program.
void never_ends_program(QWidget& dialog) {
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace

// The choice is made at each call, so a change through set_dialogs() shows at the next call. A
// reference kept from before goes on naming the old implementation.
Dialogs& dialogs() {
    static Qt_Dialogs qt_dialogs;
    return current() ? *current() : qt_dialogs;
}

// The object must outlive its installation, since dialogs() dereferences the stored pointer; pass
// nullptr before destroying it.
void set_dialogs(Dialogs* implementation) {
    current() = implementation;
}

// default_button counts from 1: for YesNoCancel, 2 gives buttons[1], which is No. A number outside
// the list, such as 0 or 4, falls back to the first button, here Yes.
Answer default_answer(const Message_Request& request) {
    const auto buttons = buttons_of(request.buttons);
    const int index = request.default_button;
    if (index >= 1 && index <= static_cast<int>(buttons.size())) return buttons[index - 1];
    return buttons.front();
}

Answer message_box(const QString& text, const QString& title, Icon icon, Buttons buttons,
                   int default_button, QWidget* parent) {
    // The braces fill Message_Request by position, so its fields and these arguments must keep the
    // same order.
    return dialogs().message({text, title, icon, buttons, default_button}, parent);
}

// Takes the parts two by two. A description left without a pattern is dropped: "A|*.a|B" splits
// into three parts and gives only "A (*.a)". An empty filter gives an empty string.
QString to_qt_filter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        // Qt separates the patterns of one filter with spaces and whole filters with ";;", so the
        // single semicolons have to go before the join.
        patterns.replace(u';', u' ');
        out << parts[i] + QStringLiteral(" (") + patterns + u')';
    }
    return out.join(QStringLiteral(";;"));
}

// ---- Qt ----

Answer Qt_Dialogs::message(const Message_Request& request, QWidget* parent) {
    QMessageBox box(parent_or_active(parent));
    never_ends_program(box);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    switch (request.icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    const auto answers = buttons_of(request.buttons);
    // The buttons go in before the default and escape buttons are set, because both are looked up
    // among the buttons the box already holds.
    for (Answer a : answers) box.addButton(qt_button(a));
    box.setDefaultButton(qt_button(default_answer(request)));
    // The last button also answers Esc and the close box, as a declining answer should.
    box.setEscapeButton(box.button(qt_button(answers.back())));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // button() returns the very object that addButton() created, so comparing pointers identifies
    // the answer.
    for (Answer a : answers)
        if (clicked == box.button(qt_button(a))) return a;
    // Without a matching button the result is the declining answer, the same one Esc gives.
    return answers.back();
}

// Accepting an empty field returns an empty string, which a caller can tell from the nullopt of a
// cancel.
std::optional<QString> Qt_Dialogs::input(const QString& prompt, const QString& title,
                                         const QString& default_text, QWidget* parent) {
    QInputDialog dialog(parent_or_active(parent));
    never_ends_program(dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(default_text);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

namespace {
// Joins folder and name with exactly one added slash where it is needed: "/work" and "a.pck" give
// "/work/a.pck", as does "/work/". Without a name the folder is returned as it is, and without a
// folder the name stands alone.
QString start_path(const File_Request& request) {
    QString start = request.initial_folder;
    if (!request.initial_name.isEmpty()) {
        if (!start.isEmpty() && !start.endsWith(u'/')) start += u'/';
        start += request.initial_name;
    }
    return start;
}

// Rebuilds the list with to_qt_filter() so that the text equals an entry the dialog was given. The
// index counts from 1: 2 in "A|*.a|B|*.b" picks "B (*.b)". An index out of range gives an empty
// string.
QString selected_filter(const File_Request& request) {
    const QStringList filters = to_qt_filter(request.filter).split(QStringLiteral(";;"));
    const int index = request.filter_index - 1;
    return index >= 0 && index < filters.size() ? filters[index] : QString();
}
} // namespace

std::optional<QString> Qt_Dialogs::open_file(const File_Request& request, QWidget* parent) {
    QFileDialog dialog(parent_or_active(parent), request.title, start_path(request),
                       to_qt_filter(request.filter));
    never_ends_program(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile also accepts a typed name that does not exist yet.
    dialog.setFileMode(request.must_exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.selectNameFilter(selected_filter(request));
    // The check for an empty list protects the first() below.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> Qt_Dialogs::save_file(const File_Request& request, QWidget* parent) {
    QFileDialog dialog(parent_or_active(parent), request.title, start_path(request),
                       to_qt_filter(request.filter));
    never_ends_program(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option is the negative of the request's flag, hence the inversion: confirm_overwrite
    // true leaves Qt's question on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirm_overwrite);
    dialog.setDefaultSuffix(request.default_suffix);
    dialog.selectNameFilter(selected_filter(request));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QColor> Qt_Dialogs::choose_colour(const QColor& initial, QWidget* parent) {
    QColorDialog dialog(initial, parent_or_active(parent));
    never_ends_program(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

std::optional<Font_Choice> Qt_Dialogs::choose_font(const Font_Choice& initial, QWidget* parent) {
    QFontDialog dialog(initial.font, parent_or_active(parent));
    never_ends_program(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Only the font comes from this dialog; the caller's colour is passed through unchanged.
    return Font_Choice{dialog.selectedFont(), initial.colour};
}

std::optional<QString> Qt_Dialogs::browse_folder(const QString& title, QWidget* parent) {
    QFileDialog dialog(parent_or_active(parent), title);
    never_ends_program(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    // Qt honours ShowDirsOnly only in Directory mode, so it belongs with the line above.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

// ---- Scripted ----

namespace {
// Answers leave in the order they were queued. T is deduced from both arguments, so the fallback
// must have exactly the queue's element type; that is why callers write std::optional<QString>()
// and not std::nullopt.
template <typename T> T take(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
} // namespace

// Assigning a fresh object resets queues, records and counters together, so a field added later is
// covered too.
void Scripted_Dialogs::clear() {
    *this = Scripted_Dialogs();
}

// The request is recorded whether or not an answer is queued.
Answer Scripted_Dialogs::message(const Message_Request& request, QWidget*) {
    messages.push_back(request);
    return take(answers, default_answer(request));
}

std::optional<QString> Scripted_Dialogs::input(const QString&, const QString&, const QString&,
                                               QWidget*) {
    ++input_count;
    return take(inputs, std::optional<QString>());
}

// Shares both its queue and its record with save_file(), so a test queues paths in the order of
// the calls, whichever kind they are.
std::optional<QString> Scripted_Dialogs::open_file(const File_Request& request, QWidget*) {
    file_requests.push_back(request);
    return take(files, std::optional<QString>());
}

std::optional<QString> Scripted_Dialogs::save_file(const File_Request& request, QWidget*) {
    file_requests.push_back(request);
    return take(files, std::optional<QString>());
}

// With nothing queued this is a cancel; the initial colour is not handed back.
std::optional<QColor> Scripted_Dialogs::choose_colour(const QColor&, QWidget*) {
    ++colour_count;
    return take(colours, std::optional<QColor>());
}

std::optional<Font_Choice> Scripted_Dialogs::choose_font(const Font_Choice&, QWidget*) {
    ++font_count;
    return take(fonts, std::optional<Font_Choice>());
}

std::optional<QString> Scripted_Dialogs::browse_folder(const QString& title, QWidget*) {
    ++folder_count;
    folder_titles.push_back(title);
    return take(folders, std::optional<QString>());
}

} // namespace platform
