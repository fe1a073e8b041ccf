// The real chartsmith executable, started as a user or the desktop would start it.

#include "formats/card_file.h"
#include "platform/testing/program_run.h"
#include "platform/testing/test_environment.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using platform::testing::Installed_Program;
using platform::testing::stop;
using platform::testing::wait_for_line;

TEST(ChartsmithProcess, ASecondStartIsRefusedAndACardGivenOnTheCommandLineIsNotOpened) {
    const QString built = platform::testing::built_programs_with(QStringLiteral("chartsmith"));
    if (built.isEmpty()) GTEST_SKIP() << "build/bin/chartsmith has not been built";
    Installed_Program installation(built, QStringLiteral("chartsmith"));
    installation.install_texts(QStringLiteral("Fichalor.*"));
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
