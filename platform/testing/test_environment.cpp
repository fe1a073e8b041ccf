/*
 * Redirects the suite's process-wide state into a temporary folder for the life of one object. The
 * constructor makes the subfolders and then points program, settings, XDG_DATA_HOME and the
 * dialogs at them or at the object itself; the destructor withdraws the hooks that refer to the
 * object. As that state is shared by the process, two objects alive at once would overwrite each
 * other's.
 */
#include "test_environment.h"

#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace platform::testing {

Test_Environment::Test_Environment() {
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("bin"));
    root.mkpath(QStringLiteral("settings"));
    root.mkpath(QStringLiteral("data"));
    root.mkpath(QStringLiteral("locks"));
    program::set_folder(root.filePath(QStringLiteral("bin")));
    program::set_command_line(QString());
    program::set_lock_folder(root.filePath(QStringLiteral("locks")));
    // Reads start_succeeds at the call, so a test can change the outcome between two starts.
    program::set_starter([this](const QString& path, const QString& command_line) {
        started.push_back({path, command_line});
        return start_succeeds;
    });
    settings::set_location(root.filePath(QStringLiteral("settings")));
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    set_dialogs(&dialogs);
}

Test_Environment::~Test_Environment() {
    // The dialogs pointer and the starter's captured `this` must be gone before the members are
    // destroyed; the last two calls reset switches that a test may have set itself.
    set_dialogs(nullptr);
    program::set_starter(nullptr);
    files::fail_saves_with(0);
    event_loop::set_busy(false);
}

QString Test_Environment::folder() const {
    return program::folder();
}

QString Test_Environment::root() const {
    return dir_.path();
}

void Test_Environment::install_languages() const {
    const QString shipped = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/doruva");
    QDir().mkpath(folder() + QStringLiteral("doruva"));
    QDirIterator it(shipped, QDir::Files);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = folder() + QStringLiteral("doruva/") + QFileInfo(source).fileName();
        // QFile::copy refuses an existing target, so it is removed first and a second call
        // replaces the files.
        QFile::remove(target);
        QFile::copy(source, target);
        QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

void Test_Environment::install_catalogues() const {
    const QString shipped = qEnvironmentVariable("SUITE_SHIPPED_DIR");
    for (const QString& kind : {QStringLiteral("paletas"), QStringLiteral("tejidos")}) {
        QDir().mkpath(folder() + kind);
        QDirIterator it(shipped + u'/' + kind, QDir::Files);
        // A missing folder and an empty one both end here, as the iterator finds nothing in
        // either.
        if (!it.hasNext())
            throw std::runtime_error("no shipped catalogues: build shipped_catalogues");
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = folder() + kind + u'/' + QFileInfo(source).fileName();
            QFile::remove(target);
            if (!QFile::copy(source, target)) throw std::runtime_error("cannot copy a catalogue");
            QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
}

void write_file(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture");
}

void write_sparse_file(const QString& path, const QByteArray& head, qint64 size,
                       const QByteArray& tail) {
    write_file(path, head);
    QFile file(path);
    // ReadWrite keeps the head just written, which WriteOnly alone would truncate. With size 10
    // and a tail of 2 bytes, the write starts at 8 and ends at 10.
    if (!file.open(QIODevice::ReadWrite) || !file.resize(size) || !file.seek(size - tail.size()) ||
        file.write(tail) != tail.size() || !file.flush())
        throw std::runtime_error("cannot make a sparse file");
}

} // namespace platform::testing
