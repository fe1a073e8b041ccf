// The real chartsmith executable, started as a user or the desktop would start it.

#include "common/second_start_test_support.h"
#include "formats/card_file.h"
#include "platform/testing/program_run.h"
#include "platform/testing/test_environment.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using platform::testing::Installed_Program;

namespace {

QByteArray card_bytes() {
    return formats::write_card_colours(
        QByteArray(),
        std::vector<formats::Card_Record>{
            {1, 2, 3, QStringLiteral("310"), QStringLiteral("NEGRO")}},
        formats::new_card_header());
}

// The first start is given nothing, the second a card: chartsmith opens no file it is given.
common::testing::Second_Start_Case chartsmith_start() {
    return {.program = QStringLiteral("chartsmith"),
            .folders = {},
            .texts = QStringLiteral("Fichalor.*"),
            .given_file =
                [](const Installed_Program& installation) {
                    const QString card = installation.folder() + QStringLiteral("paletas/Dmc.cck");
                    platform::testing::write_file(card, card_bytes());
                    return card;
                },
            .first_given = false,
            .second_given = true,
            .refusal = QStringLiteral("message|Fichalor ya está abierto|Fichalor ya se está "
                                      "ejecutando.\\nSiga trabajando en la ventana abierta, o "
                                      "ciérrela antes de iniciar el programa de nuevo."),
            // The editor lists the card.
            .main_window = [](const QString&) { return QStringLiteral("main window|1 cards"); },
            // Started on a card, as a double click on it does: the notice, then the program
            // ends by itself, the card untouched.
            .afterwards =
                [](const Installed_Program& installation, const QString& card) {
                    QProcess third;
                    installation.start(third, {card}, 100);
                    ASSERT_TRUE(third.waitForFinished(60000))
                        << third.readAllStandardOutput().toStdString();
                    const QString third_output = QString::fromUtf8(third.readAllStandardOutput());
                    EXPECT_EQ(third.exitCode(), 0) << third.readAllStandardError().toStdString();
                    EXPECT_TRUE(third_output.contains(QStringLiteral("main window|1 cards")));
                    EXPECT_TRUE(third_output.contains(QStringLiteral(
                        "message|Abrir una carta|Fichalor no abre archivos al iniciarse.")))
                        << third_output.toStdString();
                    EXPECT_EQ(QFileInfo(installation.folder() + QStringLiteral("paletas")).isDir(),
                              true);
                    QFile file(card);
                    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                    EXPECT_EQ(file.readAll(), card_bytes());
                }};
}

} // namespace

using common::testing::Second_Start;
INSTANTIATE_TEST_SUITE_P(Chartsmith, Second_Start, ::testing::Values(chartsmith_start()),
                         common::testing::program_of);
