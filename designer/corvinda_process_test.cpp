// The real designer executable, started as a user or the desktop would start it.

#include "common/second_start_test_support.h"
#include "formats/design_file.h"
#include "formats/language_record.h"
#include "platform/files.h"
#include "platform/testing/program_run.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStringDecoder>
#include <gtest/gtest.h>
#include <map>

using platform::testing::Installed_Program;
using platform::testing::stop;
using platform::testing::wait_for_line;

namespace {

common::testing::Second_Start_Case corvinda_start() {
    return {.program = QStringLiteral("corvinda"),
            .folders = {QStringLiteral("trabajos")},
            .texts = QStringLiteral("Corvinda.*"),
            .given_file =
                [](const Installed_Program& installation) {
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
                    const QString path =
                        installation.folder() + QStringLiteral("trabajos/rosa de invierno.cvd");
                    platform::testing::write_file(path, formats::encode_design_file(design));
                    return path;
                },
            .refusal = QStringLiteral("message|Corvinda ya está abierto|Corvinda ya se está "
                                      "ejecutando.\\nSiga trabajando en la ventana abierta, o "
                                      "ciérrela antes de iniciar el programa de nuevo."),
            .main_window =
                [](const QString& path) {
                    return QStringLiteral("main window|") + path +
                           QStringLiteral("|37 x 23|Rosa de invierno");
                },
            .afterwards = {}};
}

} // namespace

using common::testing::Second_Start;
INSTANTIATE_TEST_SUITE_P(Corvinda, Second_Start, ::testing::Values(corvinda_start()),
                         common::testing::program_of);

namespace {

// The user's settings of an installation, as the programs keep them.
void save_setting(const Installed_Program& installation, const QString& key, const QString& value) {
    QSettings store(installation.root() + QStringLiteral("/config/corvinda-suite/Corvinda.ini"),
                    QSettings::IniFormat);
    store.setValue(key, value);
    store.sync();
}

// The designer's texts in one language, from the sources the build made its language file of.
std::map<int, QString> shipped_texts(int language) {
    std::map<int, QString> texts;
    const QString folder =
        qEnvironmentVariable("SUITE_SOURCE_DIR") + QStringLiteral("/data/doruva");
    QDirIterator it(folder, {QStringLiteral("Corvinda.%1.*.txt").arg(language)}, QDir::Files);
    while (it.hasNext()) {
        QStringDecoder decode(QStringDecoder::Utf8);
        const QString content = decode(platform::files::read_all(it.next()).value_or(QByteArray()));
        for (QString line : content.split(u'\n')) {
            if (line.endsWith(u'\r')) line.chop(1);
            if (const auto parsed = formats::parse_text_line(line); parsed.line)
                texts[parsed.line->number] = parsed.line->text;
        }
    }
    return texts;
}

// Sends the commands, then asks for the texts on screen and waits until they are all reported;
// returns the lines reported, and keeps all output in `output`.
QStringList texts_after(QProcess& process, QString& output, const QString& commands) {
    process.write((commands + QStringLiteral("texts\n")).toUtf8());
    QString fresh;
    wait_for_line(process, fresh, QStringLiteral("texts end"));
    output += fresh;
    return fresh.split(u'\n').filter(QRegularExpression(QStringLiteral("^texts\\|")));
}

} // namespace

// A shipped language chosen as the current one: the designer starts without the installation
// message and its windows speak that language, with no text missing.
class CorvindaLanguage : public ::testing::TestWithParam<int> {};

TEST_P(CorvindaLanguage, StartsWithoutMessageAndEveryWindowOpenedSpeaksIt) {
    const int language = GetParam();
    const QString built = platform::testing::built_programs_with(QStringLiteral("corvinda"));
    if (built.isEmpty()) GTEST_SKIP() << "build/bin/corvinda has not been built";
    const QString language_file = QStringLiteral("Corvinda.%1").arg(language);
    if (!QStringLiteral(SUITE_REQUIRED_LANGUAGES).split(u',').contains(QString::number(language)))
        GTEST_SKIP() << "language " << language << " is not shipped complete yet";
    const std::map<int, QString> texts = shipped_texts(language);
    const std::map<int, QString> spanish = shipped_texts(0);
    ASSERT_EQ(texts.size(), spanish.size());

    Installed_Program installation(built, QStringLiteral("corvinda"));
    installation.install_texts(QStringLiteral("Corvinda.*"));
    save_setting(installation, QStringLiteral("Idioma/Actual"), QString::number(language));

    QProcess designer;
    QString output;
    installation.start(designer, {}, 300);
    ASSERT_FALSE(wait_for_line(designer, output, QStringLiteral("main window")).isEmpty())
        << output.toStdString() << designer.readAllStandardError().toStdString();

    // The main window, then each window its keys open (save, lettering, frames), one at a time.
    std::vector<QStringList> screens;
    screens.push_back(texts_after(designer, output, {}));
    for (const char* key : {"Ctrl+S", "T", "M"}) {
        screens.push_back(
            texts_after(designer, output, QStringLiteral("key %1\n").arg(QLatin1String(key))));
        texts_after(designer, output, QStringLiteral("key Escape\n"));
    }
    stop(designer);
    EXPECT_FALSE(output.contains(QStringLiteral("message|"))) << output.toStdString();

    // A text of the language is what each window shows: none is missing, none Spanish in its place.
    static const QRegularExpression key_hint(QStringLiteral(" \\[[^\\]]+\\]$"));
    int in_language = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        ASSERT_FALSE(screens[i].isEmpty()) << "screen " << i;
        if (i > 0) {
            EXPECT_GT(screens[i].size(), screens[0].size()) << "no window opened, " << i;
        }
        for (const QString& line : screens[i]) {
            EXPECT_FALSE(line.contains(QStringLiteral("##"))) << line.toStdString();
            QString shown = line.section(u'|', 3);
            shown.remove(key_hint);
            for (const auto& [number, text] : spanish) {
                if (shown == text && texts.at(number) != text)
                    ADD_FAILURE() << "text " << number << " in Spanish: " << line.toStdString();
            }
            for (const auto& [number, text] : texts)
                if (shown == text) {
                    ++in_language;
                    break;
                }
        }
    }
    EXPECT_GE(in_language, 60) << screens[0].join(u'\n').toStdString();
    // Any text asked for and missing would have been stored into the file as its placeholder.
    EXPECT_EQ(platform::files::read_all(installation.folder() + QStringLiteral("doruva/") +
                                        language_file),
              platform::files::read_all(built + QStringLiteral("/doruva/") + language_file));
}

std::string language_name(const ::testing::TestParamInfo<int>& info) {
    return info.param == 3 ? "Catalan" : info.param == 5 ? "Portuguese" : "English";
}

INSTANTIATE_TEST_SUITE_P(Shipped, CorvindaLanguage, ::testing::Values(3, 5, 9), language_name);

// The language chooser of the splash, used to choose a language the installation has no file
// for: the installation message, then the start goes on to the main window.
TEST(CorvindaProcess, ALanguageWithoutFilesChosenAtTheSplashWarnsAndTheStartGoesOn) {
    const QString built = platform::testing::built_programs_with(QStringLiteral("corvinda"));
    if (built.isEmpty()) GTEST_SKIP() << "build/bin/corvinda has not been built";
    Installed_Program installation(built, QStringLiteral("corvinda"));
    installation.install_texts(QStringLiteral("Corvinda.*"));
    // Galician, offered by the language editor; the suite ships no file for it.
    ASSERT_FALSE(QFile::exists(built + QStringLiteral("/doruva/Corvinda.1")));
    save_setting(installation, QStringLiteral("Idioma/1"), QStringLiteral("1"));

    QProcess designer;
    QString output;
    installation.start(designer, {}, 1500);
    ASSERT_FALSE(wait_for_line(designer, output, QStringLiteral("splash shown")).isEmpty())
        << output.toStdString() << designer.readAllStandardError().toStdString();
    // The flag at the splash's lower right, then a double click on Galicia's, second of the
    // chooser's first row.
    designer.write("click 456 198\ndouble-click 69 21\n");

    const QString message = wait_for_line(designer, output, QStringLiteral("message|"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("message|ERROR DE INSTALACIÓN|PROBLEMA")))
        << output.toStdString();
    const QString opened = wait_for_line(designer, output, QStringLiteral("main window"));
    EXPECT_EQ(designer.state(), QProcess::Running) << designer.readAllStandardError().toStdString();
    stop(designer);
    EXPECT_EQ(opened, QStringLiteral("main window||100 x 100|")) << output.toStdString();
    EXPECT_EQ(QSettings(installation.root() + QStringLiteral("/config/corvinda-suite/Corvinda.ini"),
                        QSettings::IniFormat)
                  .value(QStringLiteral("Idioma/Actual")),
              QStringLiteral("1"));
}
