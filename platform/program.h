#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform::program {

// The program folder: the running executable's folder with a trailing '/'. Every path the suite
// builds starts here. Tests point it at a temporary folder.
QString folder();
void set_folder(const QString& path);

// The command line as one text: the arguments joined by single blanks.
QString command_line();
void set_command_line(const QString& text);

struct Version {
    int major;
    int minor;
    int revision;
};
Version version();

// Starts the program file `name` ("doruva", "rudavevi", ...) of the program folder, detached and
// never through a shell, with the whole command line as one argument (none when it is empty).
// Returns false when it could not be started.
bool start(const QString& name, const QString& command_line);

// Tests replace the starter to see what would be started; nullptr restores the real one.
using Starter = std::function<bool(const QString& program_path, const QString& command_line)>;
void set_starter(Starter starter);

// The running-instance test: true when this process is now the only running instance of
// `program_name` for this user; false while another claim is held (also one of this process). The
// lock is held until the process ends, and a crashed instance leaves nothing that blocks the next
// start.
bool claim_single_instance(const QString& program_name);
// Where the instance locks live; tests point it at a temporary folder.
void set_lock_folder(const QString& path);
// Gives up a claim made by this process (tests and orderly ends).
void release_single_instance(const QString& program_name);

void beep();

} // namespace platform::program
