// The real zaduduzi executable, started as the designer or a user would start it.

#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A program folder of its own holding the built zaduduzi, its libraries, its language files and
// a stand-in designer that writes down how it was started, and a user of its own (home,
// settings, data, runtime folders).
class Installation {
public:
    explicit Installation(const QString& built) {
        QDir root(dir_.path());
        for (const char* name : {"bin/doruva", "home", "config", "data", "cache", "runtime"})
            root.mkpath(QString::fromLatin1(name));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        copy(built + QStringLiteral("/zaduduzi"), program());
        QDirIterator libraries(built, {QStringLiteral("*.so"), QStringLiteral("*.so.*")},
                               QDir::Files);
        while (libraries.hasNext()) {
            const QString library = libraries.next();
            copy(library, folder() + QFileInfo(library).fileName());
        }
        QDirIterator texts(built + QStringLiteral("/doruva"), {QStringLiteral("Visorami.*")},
                           QDir::Files);
        while (texts.hasNext()) {
            const QString text = texts.next();
            copy(text, folder() + QStringLiteral("doruva/") + QFileInfo(text).fileName());
        }
        const QString designer = folder() + QStringLiteral("corvinda");
        platform::testing::write_file(
            designer, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '%1'\n")
                          .arg(designer_record())
                          .toUtf8());
        QFile::setPermissions(designer, QFile::permissions(designer) | QFileDevice::ExeOwner);
    }

    QString folder() const { return dir_.path() + QStringLiteral("/bin/"); }
    QString program() const { return folder() + QStringLiteral("zaduduzi"); }
    // What the stand-in designer writes: its number of arguments and its first one.
    QString designer_record() const { return dir_.path() + QStringLiteral("/designer.txt"); }

    // Starts zaduduzi with `arguments`, its splash waiting `delay_ms`.
    void start(QProcess& process, const QStringList& arguments, int delay_ms) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString root = dir_.path();
        env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SUITE_TEST_CONSOLE"), QStringLiteral("1"));
        env.insert(QStringLiteral("SUITE_TEST_SPLASH_DELAY_MS"), QString::number(delay_ms));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(root);
        process.start(program(), arguments);
    }

private:
    static void copy(const QString& from, const QString& to) {
        if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy zaduduzi");
    }

    QTemporaryDir dir_;
};

// Reads the process's output until a line starting with `prefix` arrives (returned) or the
// process ends or the time runs out (empty).
QString wait_for_line(QProcess& process, QString& output, const QString& prefix,
                      int timeout_ms = 60000) {
    QDeadlineTimer deadline(timeout_ms);
    for (;;) {
        output += QString::fromUtf8(process.readAllStandardOutput());
        for (const QString& line : output.split(u'\n'))
            if (line.startsWith(prefix)) return line;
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

QString built_program() {
    const QString built = qEnvironmentVariable("SUITE_BIN_DIR");
    if (built.isEmpty() || !QFileInfo(built + QStringLiteral("/zaduduzi")).isExecutable())
        return {};
    return built;
}

} // namespace

TEST(ZaduduziProcess, StartedWithoutTheMarkerItSaysSoAndEndsStartingNothing) {
    const QString built = built_program();
    if (built.isEmpty()) GTEST_SKIP() << "build/bin/zaduduzi has not been built";
    Installation installation(built);
    for (const QStringList& arguments :
         {QStringList(), QStringList{QStringLiteral("*"), QStringLiteral("x")},
          QStringList{QStringLiteral("picture.png")}}) {
        QProcess process;
        installation.start(process, arguments, 100);
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("message|Visorami - importación de imágenes|"
                                                   "Visorami se abre desde Corvinda")))
            << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("step 1 shown")));
    }
    EXPECT_FALSE(QFile::exists(installation.designer_record()));
    EXPECT_TRUE(QFileInfo(installation.folder() + QStringLiteral("entorno")).isDir());
    EXPECT_TRUE(QFileInfo(installation.folder() + QStringLiteral("paletas")).isDir());
}

TEST(ZaduduziProcess, ASecondStartEndsSilentlyAndClosingStepOneStartsTheDesigner) {
    const QString built = built_program();
    if (built.isEmpty()) GTEST_SKIP() << "build/bin/zaduduzi has not been built";
    Installation installation(built);

    QProcess first;
    QString output;
    installation.start(first, {QStringLiteral("*")}, 3000);
    ASSERT_FALSE(wait_for_line(first, output, QStringLiteral("splash shown")).isEmpty())
        << output.toStdString() << first.readAllStandardError().toStdString();

    QProcess second;
    installation.start(second, {QStringLiteral("*")}, 100);
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().trimmed().isEmpty());

    ASSERT_FALSE(wait_for_line(first, output, QStringLiteral("step 1 shown")).isEmpty())
        << output.toStdString() << first.readAllStandardError().toStdString();
    first.write("key Escape\n");
    const bool ended = first.waitForFinished(60000);
    if (!ended) stop(first);
    ASSERT_TRUE(ended) << "closing step 1 ends zaduduzi";
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();

    QDeadlineTimer deadline(20000);
    while (!QFile::exists(installation.designer_record()) && !deadline.hasExpired())
        QThread::msleep(20);
    QThread::msleep(50);
    const auto record = platform::files::read_all(installation.designer_record());
    ASSERT_TRUE(record) << "the designer was not started";
    EXPECT_EQ(QString::fromUtf8(*record), QStringLiteral("0\n\n")) << "no argument";
}
