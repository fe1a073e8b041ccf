// The real rudavevi executable, started as the designer starts it.

#include "formats/design_file.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A program folder of its own holding the built rudavevi, its libraries, its language files and
// a stand-in for the designer that writes down how it was started; and a user of its own.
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
        copy(built + QStringLiteral("/rudavevi"), folder() + QStringLiteral("rudavevi"));
        QDirIterator libraries(built, {QStringLiteral("*.so"), QStringLiteral("*.so.*")},
                               QDir::Files);
        while (libraries.hasNext()) {
            const QString library = libraries.next();
            copy(library, folder() + QFileInfo(library).fileName());
        }
        QDirIterator texts(built + QStringLiteral("/doruva"), {QStringLiteral("Corvesta.*")},
                           QDir::Files);
        while (texts.hasNext()) {
            const QString text = texts.next();
            copy(text, folder() + QStringLiteral("doruva/") + QFileInfo(text).fileName());
        }
        const QString designer = folder() + QStringLiteral("corvinda");
        platform::testing::write_file(designer,
                                      QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" > '%1'\n")
                                          .arg(designer_record())
                                          .toUtf8());
        QFile::setPermissions(designer, QFile::permissions(designer) | QFileDevice::ExeOwner);
    }

    QString folder() const { return dir_.path() + QStringLiteral("/bin/"); }
    QString designer_record() const { return dir_.path() + QStringLiteral("/designer-started"); }

    void start(QProcess& process, const QStringList& arguments) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString root = dir_.path();
        env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SUITE_TEST_CONSOLE"), QStringLiteral("1"));
        env.insert(QStringLiteral("SUITE_TEST_SPLASH_DELAY_MS"), QStringLiteral("200"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(root);
        process.start(folder() + QStringLiteral("rudavevi"), arguments);
    }

private:
    static void copy(const QString& from, const QString& to) {
        if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy the program");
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

TEST(RudaveviProcess, AHandedOverDesignIsOpenedAndClosingStartsTheDesignerAgain) {
    const QString built = qEnvironmentVariable("SUITE_BIN_DIR");
    if (built.isEmpty() || !QFileInfo(built + QStringLiteral("/rudavevi")).isExecutable())
        GTEST_SKIP() << "bin/rudavevi has not been built";
    Installation installation(built);

    formats::Design_File design;
    design.Header.Width = 40;
    design.Header.Height = 20;
    design.Header.Design_Title = QStringLiteral("Rosa");
    design.Header.Colours[1].Codigo = QStringLiteral("321");
    design.Header.Colours[1].R = 200;
    design.Header.Colours[1].Puntos = 1;
    design.Stitches = {{5, 6, 1, 1}};
    const QString path = installation.folder() + QStringLiteral("trabajos/rosa de invierno.cvd");
    platform::testing::write_file(path, formats::encode_design_file(design));

    QProcess process;
    QString output;
    installation.start(process, {QStringLiteral("*") + path});
    const QString read = wait_for_line(process, output, QStringLiteral("design read|"));
    if (read.isEmpty()) stop(process);
    ASSERT_EQ(read, QStringLiteral("design read|") + path + QStringLiteral("|40 x 20"))
        << output.toStdString() << process.readAllStandardError().toStdString();

    process.write("enter\n");
    const QString studio = wait_for_line(process, output, QStringLiteral("studio|"));
    if (studio.isEmpty()) stop(process);
    EXPECT_EQ(studio, QStringLiteral("studio|rosa de invierno.cvd|40 x 20|fabric not found"));
    EXPECT_FALSE(QFile::exists(installation.designer_record()));

    process.write("close\n");
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    output += QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_FALSE(output.contains(QStringLiteral("message|"))) << output.toStdString();

    // The designer started again, with no argument.
    QDeadlineTimer deadline(20000);
    while (!QFile::exists(installation.designer_record()) && !deadline.hasExpired())
        QTest::qWait(20);
    QTest::qWait(50);
    EXPECT_EQ(platform::files::read_all(installation.designer_record()).value_or(QByteArray()),
              QByteArray("0\n"));
}

TEST(RudaveviProcess, StartedByHandItOpensNothingAndClosingStartsNothing) {
    const QString built = qEnvironmentVariable("SUITE_BIN_DIR");
    if (built.isEmpty() || !QFileInfo(built + QStringLiteral("/rudavevi")).isExecutable())
        GTEST_SKIP() << "bin/rudavevi has not been built";
    Installation installation(built);
    QProcess process;
    QString output;
    installation.start(process, {});
    const QString shown = wait_for_line(process, output, QStringLiteral("splash shown"));
    if (shown.isEmpty()) stop(process);
    ASSERT_FALSE(shown.isEmpty()) << process.readAllStandardError().toStdString();
    QTest::qWait(800); // the splash's delay, then the main window
    process.write("close\n");
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    output += QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_FALSE(output.contains(QStringLiteral("design read|")));
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(installation.designer_record()));
}
