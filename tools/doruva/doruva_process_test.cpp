// The real doruva executable, started as a user or another program of the suite starts it.

#include "platform/testing/test_environment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Program = QStringLiteral(DORUVA_PROGRAM);

// A program folder of its own holding the built doruva, its libraries and its language files
// (but no "doruva" folder yet), and a user of its own.
class Installation {
public:
    explicit Installation(const QString& built) {
        QDir root(dir_.path());
        for (const char* name : {"bin", "home", "config", "data", "cache", "runtime"})
            root.mkpath(QString::fromLatin1(name));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        copy(built + u'/' + Program, program());
        QDirIterator libraries(built, {QStringLiteral("*.so"), QStringLiteral("*.so.*")},
                               QDir::Files);
        while (libraries.hasNext()) {
            const QString library = libraries.next();
            copy(library, folder() + QFileInfo(library).fileName());
        }
    }

    void install_texts(const QString& built) const {
        QDir().mkpath(folder() + QStringLiteral("doruva"));
        QDirIterator texts(built + QStringLiteral("/doruva"), {QStringLiteral("Vocabrio.*")},
                           QDir::Files);
        while (texts.hasNext()) {
            const QString text = texts.next();
            copy(text, folder() + QStringLiteral("doruva/") + QFileInfo(text).fileName());
        }
    }

    QString folder() const { return dir_.path() + QStringLiteral("/bin/"); }
    QString program() const { return folder() + Program; }
    QString settings() const {
        return dir_.path() + QStringLiteral("/config/corvinda-suite/Corvinda.ini");
    }

    void start(QProcess& process, int delay_ms) const {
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
        process.start(program(), QStringList{});
    }

private:
    static void copy(const QString& from, const QString& to) {
        if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy doruva");
    }

    QTemporaryDir dir_;
};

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

} // namespace

TEST(DoruvaProcess, ASecondStartEndsSilentlyAndTheFirstOpensTheEditor) {
    const QString built = qEnvironmentVariable("SUITE_BIN_DIR");
    if (built.isEmpty() || !QFileInfo(built + u'/' + Program).isExecutable())
        GTEST_SKIP() << "doruva has not been built";
    Installation installation(built);
    ASSERT_FALSE(QFileInfo::exists(installation.folder() + QStringLiteral("doruva")));

    QProcess first;
    QString first_output;
    // The start window waits for its half second, then the delay: long enough for the second
    // start to find it running.
    installation.start(first, 3000);
    ASSERT_FALSE(wait_for_line(first, first_output, QStringLiteral("splash shown")).isEmpty())
        << first_output.toStdString() << first.readAllStandardError().toStdString();
    // The start made the language folder.
    EXPECT_TRUE(QFileInfo(installation.folder() + QStringLiteral("doruva")).isDir());

    QProcess second;
    installation.start(second, 3000);
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());

    const QString opened = wait_for_line(first, first_output, QStringLiteral("editor window"));
    stop(first);
    // Without its language files the editor shows placeholders, and makes the file of its texts.
    EXPECT_EQ(opened, QStringLiteral("editor window|0|##<5>##")) << first_output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(installation.folder() + QStringLiteral("doruva/Vocabrio.0")));
    EXPECT_FALSE(first_output.contains(QStringLiteral("message|"))) << first_output.toStdString();
}

TEST(DoruvaProcess, TheEditorOpensInTheLanguageChosenForTheSuite) {
    const QString built = qEnvironmentVariable("SUITE_BIN_DIR");
    if (built.isEmpty() || !QFileInfo(built + u'/' + Program).isExecutable())
        GTEST_SKIP() << "doruva has not been built";
    Installation installation(built);
    installation.install_texts(built);
    platform::testing::write_file(installation.settings(), "[Idioma]\nActual=9\n");

    QProcess process;
    QString output;
    installation.start(process, 0);
    const QString opened = wait_for_line(process, output, QStringLiteral("editor window"));
    stop(process);
    EXPECT_EQ(opened, QStringLiteral("editor window|9|Export")) << output.toStdString();
}
