#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace platform::testing {

// The folder of the built programs (SUITE_BIN_DIR) when it holds an executable `program`; empty
// otherwise, and a test that runs the real program skips.
QString built_programs_with(const QString& program);

// A program folder of its own holding a copy of one built program and the suite's shared
// libraries, and a user of its own (home, settings, data, cache and runtime folders), for a test
// that starts the real executable as a user, the desktop or another program of the suite would.
class Installed_Program {
public:
    // Copies `program` and every shared library found in `built`, and creates `folders` in the
    // new program folder. Throws when a copy fails.
    Installed_Program(const QString& built, const QString& program,
                      const QStringList& folders = {});
    Installed_Program(const Installed_Program&) = delete;
    Installed_Program& operator=(const Installed_Program&) = delete;

    // The temporary root holding the program folder and the user's folders.
    QString root() const { return dir_.path(); }
    // The program folder, ending in '/'.
    QString folder() const { return root() + QStringLiteral("/bin/"); }
    QString program() const { return folder() + program_; }

    // Copies the built language files matching `pattern` ("Corvinda.*") into the program
    // folder's "doruva", creating it.
    void install_texts(const QString& pattern) const;
    // Puts an executable shell script `name` into the program folder: a stand-in for another
    // program of the suite, `body` its commands.
    void install_stand_in(const QString& name, const QString& body) const;

    // Starts the program with `arguments` as that user, headless, its messages and reports on
    // standard output (SUITE_TEST_CONSOLE) and its splash waiting `splash_delay_ms`.
    void start(QProcess& process, const QStringList& arguments, int splash_delay_ms) const;

private:
    QTemporaryDir dir_;
    QString built_;
    QString program_;
};

// Reads the process's standard output into `output` until a line starting with `prefix` arrives
// (returned) or the process ends or the time runs out (empty).
QString wait_for_line(QProcess& process, QString& output, const QString& prefix,
                      int timeout_ms = 60000);

// Ends a process that still runs: asked first, killed when it does not end.
void stop(QProcess& process);

// Waits until a file exists (what a stand-in writes when it is started), then lets its writer
// finish. False when it did not come within `timeout_ms`.
bool wait_for_file(const QString& path, int timeout_ms = 20000);

} // namespace platform::testing
