#include "tools/huesmith/start_up.h"

#include "common/program_name.h"
#include "common/tool_start_test_support.h"
#include "palette/palette_table.h"
#include "platform/association.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/settings_store.h"
#include "platform/testing/test_environment.h"
#include "tools/huesmith/palette_builder.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString setting(const QString& key) {
    return platform::settings::get(platform::settings::Application, QStringLiteral("Configuracion"),
                                   key, QStringLiteral("<none>"));
}

class HuesmithStart : public common::testing::Tool_Start_Test<huesmith::Tonalario> {
protected:
    HuesmithStart()
        : Tool_Start_Test(huesmith::Executable, [] { palette::palette_table().clear_all(); }) {}
};

} // namespace

TEST_F(HuesmithStart, ThePaletteTypeIsRegisteredOnce) {
    huesmith::Program_Folder = env.folder();
    const QString entry = platform::association::desktop_entry_path(QStringLiteral(".pck"));
    huesmith::Register_Palette_Type();
    EXPECT_EQ(setting(QStringLiteral("Reg_PCK")), QStringLiteral("True"));
    ASSERT_TRUE(platform::files::exists(entry));
    EXPECT_TRUE(QString::fromUtf8(*platform::files::read_all(entry))
                    .contains(u'"' + env.folder() + QStringLiteral("huesmith\" %f")));
    const QString package = platform::association::mime_package_path(QStringLiteral(".pck"));
    EXPECT_TRUE(QString::fromUtf8(*platform::files::read_all(package))
                    .contains(QStringLiteral("<comment>Paleta de Corvinda</comment>")));

    platform::files::remove(entry);
    huesmith::Register_Palette_Type();
    EXPECT_FALSE(platform::files::exists(entry));
}

TEST_F(HuesmithStart, MainShowsTheSplashWhichLoadsTheBuilderAndShowsItAfterItsWait) {
    ASSERT_TRUE(huesmith::Main());
    EXPECT_EQ(common::program_name(), QStringLiteral("Matizero"));
    EXPECT_EQ(huesmith::Program_Folder, env.folder());
    EXPECT_TRUE(QDir(env.path(QStringLiteral("paletas"))).exists());
    EXPECT_EQ(setting(QStringLiteral("Reg_PCK")), QStringLiteral("True"));

    QPointer<common::Tool_Splash> splash = the_splash();
    ASSERT_TRUE(splash);
    const platform::program::Version v = platform::program::version();
    EXPECT_EQ(splash->Label3->text(),
              shipped(0) + QStringLiteral(" R %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    EXPECT_EQ(splash->Label2->text(), shipped(1));
    EXPECT_FALSE(shipped(1).startsWith(u'#'));
    QPointer<huesmith::Tonalario> window = huesmith::main_window();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());

    QMetaObject::invokeMethod(splash->delay_timer(), "timeout");
    EXPECT_TRUE(window->isVisible());
    QTest::qWait(1);
    EXPECT_TRUE(splash.isNull());
    EXPECT_TRUE(env.dialogs.messages.empty());
}

TEST_F(HuesmithStart, ASecondStartIsRefusedWithItsMessage) {
    ASSERT_TRUE(platform::program::claim_single_instance(huesmith::Executable));
    EXPECT_FALSE(huesmith::Main());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, shipped(123) + u'\n' + shipped(124));
    EXPECT_EQ(env.dialogs.messages[0].title, shipped(125));
    EXPECT_EQ(the_splash(), nullptr);
    EXPECT_EQ(huesmith::main_window(), nullptr);
}
