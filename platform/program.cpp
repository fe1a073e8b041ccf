/*
 * Gives the suite its program folder, command line and version, starts sibling programs and guards
 * against a second running instance. Overrides and held locks sit in one process-wide State, and
 * each getter looks there before it asks Qt. start() builds its path from folder(), so
 * set_folder() also decides which programs are started. Nothing here synchronises access to that
 * state.
 */
#include "program.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <memory>

#ifndef SUITE_VERSION_MAJOR
// The three numbers belong together: a build that defines the major one must define the other two
// as well, or version() does not compile.
#define SUITE_VERSION_MAJOR 2
#define SUITE_VERSION_MINOR 6
#define SUITE_VERSION_REVISION 0
#endif

namespace platform::program {

namespace {

struct State {
    QString folder;
    QString command_line;
    // A separate flag, so that an empty command line can be set and is not taken for "not set".
    bool command_line_set = false;
    Starter starter;
    QString lock_folder;
    // Holding the object is holding the lock: a QLockFile unlocks when it is destroyed. It cannot
    // be copied, hence the shared pointer as map value.
    QMap<QString, std::shared_ptr<QLockFile>> locks;
};

State& state() {
    static State s;
    return s;
}

QString with_slash(QString path) {
    if (!path.endsWith(u'/')) path += u'/';
    return path;
}

} // namespace

QString folder() {
    if (!state().folder.isEmpty()) return state().folder;
    return with_slash(QCoreApplication::applicationDirPath());
}

void set_folder(const QString& path) {
    // An empty path stays empty, which brings back the executable's folder; a lone slash would
    // hide it.
    state().folder = path.isEmpty() ? path : with_slash(path);
}

QString command_line() {
    if (state().command_line_set) return state().command_line;
    QStringList args = QCoreApplication::arguments();
    // The first argument is the program itself.
    if (!args.isEmpty()) args.removeFirst();
    return args.join(u' ');
}

void set_command_line(const QString& text) {
    state().command_line = text;
    state().command_line_set = true;
}

Version version() {
    return {SUITE_VERSION_MAJOR, SUITE_VERSION_MINOR, SUITE_VERSION_REVISION};
}

bool start(const QString& name, const QString& command_line) {
    const QString path = folder() + name;
    if (state().starter) return state().starter(path, command_line);
    QStringList args;
    if (!command_line.isEmpty()) args << command_line;
    return QProcess::startDetached(path, args, folder());
}

void set_starter(Starter starter) {
    state().starter = std::move(starter);
}

void set_lock_folder(const QString& path) {
    state().lock_folder = path;
}

bool claim_single_instance(const QString& program_name) {
    // A claim already held, by this process or another, refuses the new one.
    if (state().locks.contains(program_name)) return false;
    QString dir = state().lock_folder;
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (dir.isEmpty()) dir = QDir::tempPath();
    }
    QDir().mkpath(dir);
    auto lock = std::make_shared<QLockFile>(dir + QStringLiteral("/corvinda-suite-") +
                                            program_name + QStringLiteral(".lock"));
    // Zero means that a lock never expires by age, however long the instance runs. QLockFile still
    // recognises a lock whose process has died.
    lock->setStaleLockTime(0);
    // Does not wait: a lock held elsewhere refuses the claim at once.
    if (!lock->tryLock(0)) return false;
    // Without this entry the lock would be released on return.
    state().locks.insert(program_name, lock);
    return true;
}

void release_single_instance(const QString& program_name) {
    state().locks.remove(program_name);
}

void beep() {
    QApplication::beep();
}

} // namespace platform::program
