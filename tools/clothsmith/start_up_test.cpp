#include "tools/clothsmith/start_up.h"

#include "common/program_name.h"
#include "common/tool_start_test_support.h"
#include "platform/association.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/settings_store.h"
#include "platform/testing/test_environment.h"
#include "tools/clothsmith/fabric_library.h"
#include "tools/clothsmith/fabric_window.h"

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

class ClothsmithStart : public common::testing::Tool_Start_Test<clothsmith::Nuevos> {
protected:
    ClothsmithStart() : Tool_Start_Test(clothsmith::Executable, clothsmith::reset_program_state) {}
};

} // namespace

TEST_F(ClothsmithStart, TheFabricTypeIsRegisteredOnce) {
    clothsmith::Program_Folder = env.folder();
    const QString entry = platform::association::desktop_entry_path(QStringLiteral(".tjk"));
    clothsmith::Register_Fabric_Type();
    EXPECT_EQ(setting(QStringLiteral("Reg_TJK")), QStringLiteral("True"));
    ASSERT_TRUE(platform::files::exists(entry));
    EXPECT_TRUE(QString::fromUtf8(*platform::files::read_all(entry))
                    .contains(u'"' + env.folder() + QStringLiteral("clothsmith\" %f")));
    const QString package = platform::association::mime_package_path(QStringLiteral(".tjk"));
    EXPECT_TRUE(QString::fromUtf8(*platform::files::read_all(package))
                    .contains(QStringLiteral("<comment>Tejido de Corvinda</comment>")));

    platform::files::remove(entry);
    clothsmith::Register_Fabric_Type();
    EXPECT_FALSE(platform::files::exists(entry));
}

TEST_F(ClothsmithStart, MainShowsTheSplashWhichLoadsTheEditorAndShowsItAfterItsWait) {
    ASSERT_TRUE(clothsmith::Main());
    EXPECT_EQ(common::program_name(), QStringLiteral("Urdimbra"));
    EXPECT_EQ(clothsmith::Program_Folder, env.folder());
    EXPECT_TRUE(QDir(env.path(QStringLiteral("tejidos"))).exists());
    EXPECT_EQ(setting(QStringLiteral("Reg_TJK")), QStringLiteral("True"));

    QPointer<common::Tool_Splash> splash = the_splash();
    ASSERT_TRUE(splash);
    const platform::program::Version v = platform::program::version();
    EXPECT_EQ(splash->Label3->text(),
              shipped(0) + QStringLiteral(" R.%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    EXPECT_EQ(splash->Label2->text(), shipped(1));
    EXPECT_FALSE(shipped(1).startsWith(u'#'));
    EXPECT_EQ(splash->delay_timer()->interval(), 5000);
    // Loaded while the splash shows, shown once the wait ends.
    QPointer<clothsmith::Nuevos> window = clothsmith::main_window();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());

    QMetaObject::invokeMethod(splash->delay_timer(), "timeout");
    EXPECT_TRUE(window->isVisible());
    QTest::qWait(1);
    EXPECT_TRUE(splash.isNull());
    EXPECT_TRUE(env.dialogs.messages.empty());
}

TEST_F(ClothsmithStart, AClickOnTheSplashShowsTheEditorAtOnce) {
    ASSERT_TRUE(clothsmith::Main());
    common::Tool_Splash* splash = the_splash();
    ASSERT_NE(splash, nullptr);
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(splash->width() - 20, 60));
    ASSERT_NE(clothsmith::main_window(), nullptr);
    EXPECT_TRUE(clothsmith::main_window()->isVisible());
}

TEST_F(ClothsmithStart, ASecondStartIsRefusedWithItsMessage) {
    ASSERT_TRUE(platform::program::claim_single_instance(clothsmith::Executable));
    EXPECT_FALSE(clothsmith::Main());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, shipped(123) + u'\n' + shipped(124));
    EXPECT_EQ(env.dialogs.messages[0].title, shipped(125));
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(the_splash(), nullptr);
    EXPECT_EQ(clothsmith::main_window(), nullptr);
}
