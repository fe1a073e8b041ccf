#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

// Message boxes, input boxes and the common dialogs. Every window asks through dialogs(); the
// program installs the Qt implementation, tests install Scripted_Dialogs and answer in advance.

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
// The values are the answers' classic numbers.
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Message_Request {
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    int default_button = 1; // 1, 2 or 3: which button is preselected
};

struct File_Request {
    QString title;
    // Pairs "description|pattern" joined by '|', e.g. "Diseños|*.cvd|Todos|*.*".
    QString filter;
    int filter_index = 1;
    QString initial_folder;
    QString initial_name;
    bool must_exist = true;        // open: the file must exist
    bool confirm_overwrite = true; // save: ask before replacing
    // Save: the extension ("pck") the dialog adds to a name typed without one, before it asks
    // about replacing a file of that name; empty for none.
    QString default_suffix;
};

struct Font_Choice {
    QFont font;
    QColor colour;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message(const Message_Request& request, QWidget* parent) = 0;
    // Text typed, or nothing when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& default_text, QWidget* parent) = 0;
    // Full path, or nothing when cancelled.
    virtual std::optional<QString> open_file(const File_Request& request, QWidget* parent) = 0;
    virtual std::optional<QString> save_file(const File_Request& request, QWidget* parent) = 0;
    virtual std::optional<QColor> choose_colour(const QColor& initial, QWidget* parent) = 0;
    virtual std::optional<Font_Choice> choose_font(const Font_Choice& initial, QWidget* parent) = 0;
    virtual std::optional<QString> browse_folder(const QString& title, QWidget* parent) = 0;
};

Dialogs& dialogs();
// Installs another implementation (not owned); nullptr restores the Qt one.
void set_dialogs(Dialogs* implementation);

// The common case: a message with a preselected button.
Answer message_box(const QString& text, const QString& title, Icon icon = Icon::None,
                   Buttons buttons = Buttons::Ok, int default_button = 1,
                   QWidget* parent = nullptr);

// "Desc|*.a|Other|*.b;*.c" -> Qt's "Desc (*.a);;Other (*.b *.c)".
QString to_qt_filter(const QString& filter);

class Qt_Dialogs : public Dialogs {
public:
    Answer message(const Message_Request& request, QWidget* parent) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& default_text, QWidget* parent) override;
    std::optional<QString> open_file(const File_Request& request, QWidget* parent) override;
    std::optional<QString> save_file(const File_Request& request, QWidget* parent) override;
    std::optional<QColor> choose_colour(const QColor& initial, QWidget* parent) override;
    std::optional<Font_Choice> choose_font(const Font_Choice& initial, QWidget* parent) override;
    std::optional<QString> browse_folder(const QString& title, QWidget* parent) override;
};

// Answers from queues filled by a test and records every request. An empty queue answers as a
// user who accepts the preselected button of a message and cancels every other dialog.
class Scripted_Dialogs : public Dialogs {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> inputs;
    std::deque<std::optional<QString>> files;
    std::deque<std::optional<QColor>> colours;
    std::deque<std::optional<Font_Choice>> fonts;
    std::deque<std::optional<QString>> folders;

    std::vector<Message_Request> messages;
    std::vector<File_Request> file_requests;
    std::vector<QString> folder_titles;
    int input_count = 0;
    int colour_count = 0;
    int font_count = 0;
    int folder_count = 0;

    void clear();

    Answer message(const Message_Request& request, QWidget* parent) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& default_text, QWidget* parent) override;
    std::optional<QString> open_file(const File_Request& request, QWidget* parent) override;
    std::optional<QString> save_file(const File_Request& request, QWidget* parent) override;
    std::optional<QColor> choose_colour(const QColor& initial, QWidget* parent) override;
    std::optional<Font_Choice> choose_font(const Font_Choice& initial, QWidget* parent) override;
    std::optional<QString> browse_folder(const QString& title, QWidget* parent) override;
};

// The answer a message gives when its preselected button is taken.
Answer default_answer(const Message_Request& request);

} // namespace platform
