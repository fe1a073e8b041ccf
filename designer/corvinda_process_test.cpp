// The real designer executable, started as a user or the desktop would start it.

#include "formats/design_file.h"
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

// A program folder of its own holding the built designer, its libraries and its language
// files, and a user of its own (home, settings, data, runtime folders).
class Installation {
public:
    explicit Installation(const QString& built) {
        QDir root(dir_.path());
        for (const char* name :
             {"bin/doruva", "bin/trabajos", "home", "config", "data", "cache", "runtime"})
            root.mkpath(QString::fromLatin1(name));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        copy(built + QStringLiteral("/corvinda"), program());
        QDirIterator libraries(built, {QStringLiteral("*.so"), QStringLiteral("*.so.*")},
                               QDir::Files);
        while (libraries.hasNext()) {
            const QString library = libraries.next();
            copy(library, folder() + QFileInfo(library).fileName());
        }
        QDirIterator texts(built + QStringLiteral("/doruva"), {QStringLiteral("Corvinda.*")},
                           QDir::Files);
        while (texts.hasNext()) {
            const QString text = texts.next();
            copy(text, folder() + QStringLiteral("doruva/") + QFileInfo(text).fileName());
        }
    }

    QString folder() const { return dir_.path() + QStringLiteral("/bin/"); }
    QString program() const { return folder() + QStringLiteral("corvinda"); }

    // Starts the designer with `arguments`, its splash waiting `delay_ms`.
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
        if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy the designer");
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

TEST(CorvindaProcess, ASecondStartIsRefusedAndTheFirstOpensTheDesignItWasGiven) {
    const QString built = qEnvironmentVariable("SUITE_BIN_DIR");
    if (built.isEmpty() || !QFileInfo(built + QStringLiteral("/corvinda")).isExecutable())
        GTEST_SKIP() << "build/bin/corvinda has not been built";
    Installation installation(built);

    formats::Design_File design;
    design.Header.Width = 37;
    design.Header.Height = 23;
    design.Header.Thick_Step = 10;
    design.Header.Start_Zoom = 8;
    design.Header.Design_Title = QStringLiteral("Rosa de invierno");
    design.Header.Colours[1].Codigo = QStringLiteral("321");
    design.Header.Colours[1].R = 200;
    design.Header.Colours[1].Puntos = 1;
    design.Header.Colour_Count = 1;
    design.Stitches = {{5, 6, 1, 1}};
    const QString path = installation.folder() + QStringLiteral("trabajos/rosa de invierno.cvd");
    platform::testing::write_file(path, formats::encode_design_file(design));

    QProcess first;
    QString first_output;
    installation.start(first, {path}, 3000);
    ASSERT_FALSE(wait_for_line(first, first_output, QStringLiteral("splash shown")).isEmpty())
        << first_output.toStdString() << first.readAllStandardError().toStdString();

    // A second start while the first shows its splash: the message, then the end.
    QProcess second;
    QString second_output;
    installation.start(second, {path}, 3000);
    ASSERT_TRUE(second.waitForFinished(60000));
    second_output += QString::fromUtf8(second.readAllStandardOutput());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(second_output.trimmed(),
              QStringLiteral("message|Corvinda ya está abierto|Corvinda ya se está ejecutando.\\n"
                             "Siga trabajando en la ventana abierta, o ciérrela antes de iniciar "
                             "el programa de nuevo."));

    // The first goes on and opens the design named on its command line.
    const QString opened = wait_for_line(first, first_output, QStringLiteral("main window"));
    stop(first);
    ASSERT_FALSE(opened.isEmpty()) << first_output.toStdString();
    EXPECT_EQ(opened,
              QStringLiteral("main window|") + path + QStringLiteral("|37 x 23|Rosa de invierno"));
    EXPECT_FALSE(first_output.contains(QStringLiteral("message|"))) << first_output.toStdString();
}
