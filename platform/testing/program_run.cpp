#include "program_run.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <stdexcept>

namespace platform::testing {

namespace {

// QFile::copy does not overwrite, so a target that already exists throws too.
void copy(const QString& from, const QString& to) {
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy " + from.toStdString() + " to " + to.toStdString());
}

void copy_matching(const QString& from_folder, const QString& pattern, const QString& to_folder) {
    QDirIterator files(from_folder, {pattern}, QDir::Files);
    while (files.hasNext()) {
        const QString file = files.next();
        copy(file, to_folder + QFileInfo(file).fileName());
    }
}

} // namespace

QString built_programs_with(const QString& program) {
    const QString built = qEnvironmentVariable("SUITE_BIN_DIR");
    if (built.isEmpty() || !QFileInfo(built + u'/' + program).isExecutable()) return {};
    return built;
}

Installed_Program::Installed_Program(const QString& built, const QString& program,
                                     const QStringList& folders)
    : built_(built), program_(program) {
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    QDir root(dir_.path());
    for (const char* name : {"bin", "home", "config", "data", "cache", "runtime"})
        root.mkpath(QString::fromLatin1(name));
    // The runtime folder must be private, or Qt refuses it.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString& name : folders) QDir().mkpath(folder() + name);
    // The copy stays executable, as QFile::copy carries the permissions over. The bin folder must
    // exist by now; `this->` picks the method over the parameter of the same name.
    copy(built + u'/' + program, this->program());
    // Two patterns catch plain and versioned names: libsuite.so by the first, libqt.so.6 by the
    // second.
    for (const QString& pattern : {QStringLiteral("*.so"), QStringLiteral("*.so.*")})
        copy_matching(built, pattern, folder());
}

void Installed_Program::install_texts(const QString& pattern) const {
    QDir().mkpath(folder() + QStringLiteral("doruva"));
    copy_matching(built_ + QStringLiteral("/doruva"), pattern,
                  folder() + QStringLiteral("doruva/"));
}

void Installed_Program::install_stand_in(const QString& name, const QString& body) const {
    const QString path = folder() + name;
    QFile file(path);
    const QByteArray script = (QStringLiteral("#!/bin/sh\n") + body + u'\n').toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(script) != script.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    file.close();
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

void Installed_Program::start(QProcess& process, const QStringList& arguments,
                              int splash_delay_ms) const {
    // Starting from the system environment keeps PATH and the like; the inserts below replace the
    // user's folders.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString root = this->root();
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SUITE_TEST_CONSOLE"), QStringLiteral("1"));
    env.insert(QStringLiteral("SUITE_TEST_SPLASH_DELAY_MS"), QString::number(splash_delay_ms));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(root);
    process.start(program(), arguments);
}

// Scans the whole of `output` again on each pass, so a line that came in during an earlier call is
// still found and callers may ask for lines in another order than they were written.
QString wait_for_line(QProcess& process, QString& output, const QString& prefix, int timeout_ms) {
    QDeadlineTimer deadline(timeout_ms);
    for (;;) {
        output += QString::fromUtf8(process.readAllStandardOutput());
        for (const QString& line : output.split(u'\n'))
            if (line.startsWith(prefix)) return line;
        // Checked after the read and the scan, so the last output of a process that has ended
        // still counts.
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning) return {};
        process.waitForReadyRead(100);
    }
}

void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

bool wait_for_file(const QString& path, int timeout_ms) {
    QDeadlineTimer deadline(timeout_ms);
    while (!QFile::exists(path) && !deadline.hasExpired()) QThread::msleep(20);
    QThread::msleep(50);
    return QFile::exists(path);
}

} // namespace platform::testing
