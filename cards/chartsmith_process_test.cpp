// The real chartsmith executable, started as a user or the desktop would start it.

#include "formats/card_file.h"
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

// A program folder of its own holding the built chartsmith, its libraries and its language
// files, and a user of its own (home, settings, data, runtime folders).
class Installation {
public:
    explicit Installation(const QString& built) {
        QDir root(dir_.path());
        for (const char* name : {"bin/doruva", "home", "config", "data", "cache", "runtime"})
            root.mkpath(QString::fromLatin1(name));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        copy(built + QStringLiteral("/chartsmith"), program());
        QDirIterator libraries(built, {QStringLiteral("*.so"), QStringLiteral("*.so.*")},
                               QDir::Files);
        while (libraries.hasNext()) {
            const QString library = libraries.next();
            copy(library, folder() + QFileInfo(library).fileName());
        }
        QDirIterator texts(built + QStringLiteral("/doruva"), {QStringLiteral("Fichalor.*")},
                           QDir::Files);
        while (texts.hasNext()) {
            const QString text = texts.next();
            copy(text, folder() + QStringLiteral("doruva/") + QFileInfo(text).fileName());
        }
    }

    QString folder() const { return dir_.path() + QStringLiteral("/bin/"); }
    QString program() const { return folder() + QStringLiteral("chartsmith"); }

    // Starts chartsmith with `arguments`, its splash waiting `delay_ms`.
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
        if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy chartsmith");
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

TEST(ChartsmithProcess, ASecondStartIsRefusedAndACardGivenOnTheCommandLineIsNotOpened) {
    const QString built = qEnvironmentVariable("SUITE_BIN_DIR");
    if (built.isEmpty() || !QFileInfo(built + QStringLiteral("/chartsmith")).isExecutable())
        GTEST_SKIP() << "build/bin/chartsmith has not been built";
    Installation installation(built);
    const QString card = installation.folder() + QStringLiteral("paletas/Dmc.cck");
    const QByteArray card_bytes =
        formats::write_card_colours(QByteArray(),
                                    std::vector<formats::Card_Record>{
                                        {1, 2, 3, QStringLiteral("310"), QStringLiteral("NEGRO")}},
                                    formats::new_card_header());
    platform::testing::write_file(card, card_bytes);

    QProcess first;
    QString first_output;
    installation.start(first, {}, 3000);
    ASSERT_FALSE(wait_for_line(first, first_output, QStringLiteral("splash shown")).isEmpty())
        << first_output.toStdString() << first.readAllStandardError().toStdString();

    // A second start while the first shows its splash: the message, then the end.
    QProcess second;
    installation.start(second, {card}, 3000);
    ASSERT_TRUE(second.waitForFinished(60000));
    const QString second_output = QString::fromUtf8(second.readAllStandardOutput());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(second_output.trimmed(),
              QStringLiteral("message|Fichalor ya está abierto|Fichalor ya se está "
                             "ejecutando.\\nSiga trabajando en la ventana abierta, o ciérrela "
                             "antes de iniciar el programa de nuevo."));

    // The first goes on to its editor, which lists the card.
    const QString shown = wait_for_line(first, first_output, QStringLiteral("main window"));
    stop(first);
    EXPECT_EQ(shown, QStringLiteral("main window|1 cards")) << first_output.toStdString();
    EXPECT_FALSE(first_output.contains(QStringLiteral("message|"))) << first_output.toStdString();

    // Started on a card, as a double click on it does: the notice, then the program ends by
    // itself, the card untouched.
    QProcess third;
    installation.start(third, {card}, 100);
    ASSERT_TRUE(third.waitForFinished(60000)) << third.readAllStandardOutput().toStdString();
    const QString third_output = QString::fromUtf8(third.readAllStandardOutput());
    EXPECT_EQ(third.exitCode(), 0) << third.readAllStandardError().toStdString();
    EXPECT_TRUE(third_output.contains(QStringLiteral("main window|1 cards")));
    EXPECT_TRUE(third_output.contains(
        QStringLiteral("message|Abrir una carta|Fichalor no abre archivos al iniciarse.")))
        << third_output.toStdString();
    EXPECT_EQ(QFileInfo(installation.folder() + QStringLiteral("paletas")).isDir(), true);
    QFile file(card);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), card_bytes);
}
