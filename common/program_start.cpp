/*
 * Carries out the start steps the programs share and keeps their bookkeeping in one settings
 * section. start_program puts the test console in place first, then sets the name, the folders and
 * the file type; claim_instance is a separate call that relies on the name for its texts. With the
 * test console on, the platform's dialogs are replaced by a version that prints messages and
 * answers them itself.
 */
#include "program_start.h"

#include "common/idioma.h"
#include "common/program_name.h"
#include "platform/association.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace common {

namespace {

const QString Section = QStringLiteral("Configuracion");

QString setting(const QString& key) {
    return platform::settings::get(platform::settings::Application, Section, key);
}

void save_setting(const QString& key, const QString& value) {
    platform::settings::save(platform::settings::Application, Section, key, value);
}

// The start counter after this start: a missing, non-numeric or negative count reads as 0.
int next_start_count(const QString& stored) {
    // "4" gives 5, while "abc" and "-7" give 1. Huge counts stop at 1,000,000, so the addition
    // cannot overflow an int; a number too long even for long long fails to parse and gives 1.
    bool ok = false;
    const long long count = stored.trimmed().toLongLong(&ok);
    if (!ok || count < 0) return 1;
    return count >= 1'000'000 ? 1'000'000 : static_cast<int>(count) + 1;
}

void print_line(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    // Output to a pipe is buffered, so without the flush a waiting test might not see the line
    // while the program sits in a message box.
    std::fflush(stdout);
}

// Takes the preselected button of the message box on top as soon as one is up.
void answer_message_box() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || !box->defaultButton()) {
        // The box may not be up yet, or another modal window may be on top, so it looks again
        // every 10 ms until a visible box with a default button appears.
        QTimer::singleShot(10, qApp, answer_message_box);
        return;
    }
    box->defaultButton()->click();
}

// The dialogs of a program run by a test: messages go to stdout and are shown as the user gets
// them, so the test sees what showing one does to the program, then take their preselected
// answer; every other dialog is cancelled, since nobody could answer it.
class Console_Dialogs : public platform::Dialogs {
public:
    platform::Answer message(const platform::Message_Request& request, QWidget* parent) override {
        QString text = request.text;
        // The pairs go first so that each becomes one break: "a\r\nb" prints as "a\nb" on a single
        // line. The other way round would leave the carriage returns in.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\n', QStringLiteral("\\n"));
        print_line(QStringLiteral("message|") + request.title + u'|' + text);
        // Without a QApplication no widget can be shown, so the preselected answer is worked out
        // from the request.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return platform::default_answer(request);
        // This has to be queued before the box opens, because the next call returns only when the
        // box is closed. The timer fires inside the box's own event loop.
        QTimer::singleShot(0, qApp, answer_message_box);
        return shown_.message(request, parent);
    }
    std::optional<QString> input(const QString&, const QString&, const QString&,
                                 QWidget*) override {
        return std::nullopt;
    }
    std::optional<QString> open_file(const platform::File_Request&, QWidget*) override {
        return std::nullopt;
    }
    std::optional<QString> save_file(const platform::File_Request&, QWidget*) override {
        return std::nullopt;
    }
    std::optional<QColor> choose_colour(const QColor&, QWidget*) override { return std::nullopt; }
    std::optional<platform::Font_Choice> choose_font(const platform::Font_Choice&,
                                                     QWidget*) override {
        return std::nullopt;
    }
    std::optional<QString> browse_folder(const QString&, QWidget*) override { return std::nullopt; }

private:
    platform::Qt_Dialogs shown_;
};

} // namespace

QString program_folder() {
    QString folder = platform::program::folder();
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

void create_data_folders(const QString& program_folder, const QStringList& names) {
    for (const QString& name : names) platform::files::make_folder(program_folder + name);
}

bool truth_value(const QString& text, bool fallback) {
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    // An empty text or a word such as "si" does not parse as a number and gives the fallback,
    // while "0" parses and gives false.
    bool ok = false;
    const double number = t.toDouble(&ok);
    return ok ? number != 0 : fallback;
}

bool register_file_type(const File_Type& type, const QString& program_folder) {
    // This must come before the flag is read, since deleting the flag is what makes the code below
    // register again. With every = 10, starts 1 to 9 store 1 to 9 and the tenth stores 0.
    // Comparing with >= also brings an oversized stored count back to 0.
    if (!type.counter_key.isEmpty()) {
        int count = next_start_count(setting(type.counter_key));
        if (count >= type.every) {
            count = 0;
            platform::settings::remove_key(platform::settings::Application, Section, type.flag_key);
        }
        save_setting(type.counter_key, QString::number(count));
    }
    // A missing or unreadable flag counts as not registered.
    if (truth_value(setting(type.flag_key), false)) return false;

    platform::CAssociate associate;
    associate.Title = type.title;
    associate.Class = type.title + QStringLiteral(".NewExt");
    associate.Extension = type.extension;
    associate.AppCommand = program_folder + type.program;
    associate.DefaultIcon = associate.AppCommand;
    associate.Associate();
    // Stored whatever the outcome: the desktop reports nothing back.
    save_setting(type.flag_key, QStringLiteral("True"));
    return true;
}

QString start_program(const Program_Start& start) {
    // The console comes first so that a message shown by a later step already goes through it. The
    // name comes before anything that might load a text.
    install_test_console_if_asked();
    set_program_name(start.program_name);
    const QString folder = program_folder();
    create_data_folders(folder, start.data_folders);
    if (start.file_type) register_file_type(*start.file_type, folder);
    return folder;
}

bool claim_instance(const QString& program, Second_Instance how) {
    if (platform::program::claim_single_instance(program)) return true;
    if (how == Second_Instance::Told) {
        // The texts come from the language file of the name set earlier, so set_program_name has
        // to run before this.
        Idioma idioma;
        idioma.Inicia(255);
        platform::message_box(idioma.Lee(123) + u'\n' + idioma.Lee(124), idioma.Lee(125),
                              platform::Icon::Critical, platform::Buttons::Ok);
    }
    return false;
}

bool test_console() {
    return qEnvironmentVariable("SUITE_TEST_CONSOLE") == QStringLiteral("1");
}

void install_test_console_if_asked() {
    // Static because set_dialogs receives its address and the dialogs are used long after this
    // function has returned.
    static Console_Dialogs console;
    if (test_console()) platform::set_dialogs(&console);
}

void test_report(const QString& line) {
    if (test_console()) print_line(line);
}

} // namespace common
