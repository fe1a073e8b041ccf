// The real framesmith executable, started as a user or the desktop would start it.

#include "formats/frame_file.h"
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

// A program folder of its own holding the built framesmith, its libraries and its language files,
// and a user of its own (home, settings, data, runtime folders).
class Installation {
public:
    explicit Installation(const QString& built) {
        QDir root(dir_.path());
        for (const char* name :
             {"bin/doruva", "bin/marcos", "home", "config", "data", "cache", "runtime"})
            root.mkpath(QString::fromLatin1(name));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        copy(built + QStringLiteral("/framesmith"), program());
        QDirIterator libraries(built, {QStringLiteral("*.so"), QStringLiteral("*.so.*")},
                               QDir::Files);
        while (libraries.hasNext()) {
            const QString library = libraries.next();
            copy(library, folder() + QFileInfo(library).fileName());
        }
        QDirIterator texts(built + QStringLiteral("/doruva"), {QStringLiteral("Tramesol.*")},
                           QDir::Files);
        while (texts.hasNext()) {
            const QString text = texts.next();
            copy(text, folder() + QStringLiteral("doruva/") + QFileInfo(text).fileName());
        }
    }

    QString folder() const { return dir_.path() + QStringLiteral("/bin/"); }
    QString program() const { return folder() + QStringLiteral("framesmith"); }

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
        if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy framesmith");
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

} // namespace

TEST(FramesmithProcess, ASecondStartIsRefusedAndTheFirstOpensTheFrameItWasGiven) {
    const QString built = qEnvironmentVariable("SUITE_BIN_DIR");
    if (built.isEmpty() || !QFileInfo(built + QStringLiteral("/framesmith")).isExecutable())
        GTEST_SKIP() << "bin/framesmith has not been built";
    Installation installation(built);

    formats::Frame_File frame;
    frame.Header[formats::frame_word::Corner_Width] = 30;
    frame.Header[formats::frame_word::Corner_Height] = 20;
    frame.Colours[1].Codigo = QStringLiteral("321");
    frame.Colours[1].R = 200;
    frame.Colours[2].Codigo = QStringLiteral("820");
    frame.Grid.set(1, 3, 3, 1);
    frame.Grid.set(1, 50, 3, 2);
    const QString path = installation.folder() + QStringLiteral("marcos/greca de rosas.mrk");
    ASSERT_EQ(formats::save_frame_file(path, frame), 0);

    QProcess first;
    QString first_output;
    installation.start(first, {path}, 3000);
    ASSERT_FALSE(wait_for_line(first, first_output, QStringLiteral("splash shown")).isEmpty())
        << first_output.toStdString() << first.readAllStandardError().toStdString();

    QProcess second;
    installation.start(second, {}, 3000);
    ASSERT_TRUE(second.waitForFinished(60000));
    const QString second_output = QString::fromUtf8(second.readAllStandardOutput());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(second_output.trimmed(),
              QStringLiteral("message|Tramesol ya está abierto|Tramesol ya se está ejecutando.\\n"
                             "Siga trabajando en la ventana abierta, o ciérrela antes de iniciar "
                             "el programa de nuevo."));

    const QString opened = wait_for_line(first, first_output, QStringLiteral("main window"));
    stop(first);
    ASSERT_FALSE(opened.isEmpty()) << first_output.toStdString();
    EXPECT_EQ(opened, QStringLiteral("main window|") + path +
                          QStringLiteral("|30 x 20|2 colours|Tramesol, diseño de marcos"));
    EXPECT_FALSE(first_output.contains(QStringLiteral("message|"))) << first_output.toStdString();
    EXPECT_TRUE(QFileInfo(installation.folder() + QStringLiteral("entorno")).isDir());
}
