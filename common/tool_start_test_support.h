#pragma once

// What the start tests of the tools with the stitched splash share: a fresh installation with the
// shipped language files, the splash on screen, the shipped texts, and a clean end; and the
// start tests themselves, which such a tool runs by naming its parts:
//
//     struct Huesmith {
//         using Window = huesmith::Tonalario;
//         static QString executable() { return huesmith::Executable; }
//         ...
//     };
//     namespace common::testing {
//     INSTANTIATE_TYPED_TEST_SUITE_P(Huesmith, Tool_Start, Huesmith);
//     }

#include "common/idioma.h"
#include "common/program_name.h"
#include "common/program_start.h"
#include "common/tool_splash.h"
#include "platform/association.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/settings_store.h"
#include "platform/testing/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace common::testing {

template <class Main_Window> class Tool_Start_Test : public ::testing::Test {
protected:
    // `reset` puts the program's own state back; it runs before the test and after it.
    Tool_Start_Test(QString executable, std::function<void()> reset)
        : executable_(std::move(executable)), reset_(std::move(reset)) {
        env.install_languages();
        if (reset_) reset_();
    }
    ~Tool_Start_Test() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<common::Tool_Splash*>(w) || qobject_cast<Main_Window*>(w)) delete w;
        platform::program::release_single_instance(executable_);
        if (reset_) reset_();
        common::set_program_name(QString());
    }

    // The splash on screen, or null.
    static common::Tool_Splash* the_splash() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<common::Tool_Splash*>(w); s && s->isVisible()) return s;
        return nullptr;
    }

    // A text of the program's shipped language file, in the first language.
    static QString shipped(int number) {
        common::Idioma idioma;
        idioma.Inicia(255);
        return idioma.Lee(number);
    }

    platform::testing::Test_Environment env;

private:
    QString executable_;
    std::function<void()> reset_;
};

// The start tests of a tool `Tool`, which names its parts:
//     using Window;                        its main window's class
//     static QString executable();         its executable, also its running-instance lock
//     static QString program_name();       the name of its language files
//     static QString data_folder();        the folder its start creates
//     static common::File_Type file_type();
//     static QString version_separator();  between text 0 and the version on the splash
//     static QString& program_folder();    its Program_Folder
//     static void register_type();         its registration of the file type
//     static bool main();                  its start
//     static Window* main_window();        the window its splash loaded
//     static void reset();                 its own state put back
template <class Tool> class Tool_Start : public Tool_Start_Test<typename Tool::Window> {
protected:
    Tool_Start() : Tool_Start_Test<typename Tool::Window>(Tool::executable(), Tool::reset) {}

    static QString setting(const QString& key) {
        return platform::settings::get(platform::settings::Application,
                                       QStringLiteral("Configuracion"), key,
                                       QStringLiteral("<none>"));
    }
};

TYPED_TEST_SUITE_P(Tool_Start);

TYPED_TEST_P(Tool_Start, TheFileTypeIsRegisteredOnce) {
    const File_Type type = TypeParam::file_type();
    TypeParam::program_folder() = this->env.folder();
    const QString entry = platform::association::desktop_entry_path(type.extension);
    TypeParam::register_type();
    EXPECT_EQ(this->setting(type.flag_key), QStringLiteral("True"));
    ASSERT_TRUE(platform::files::exists(entry));
    EXPECT_TRUE(QString::fromUtf8(*platform::files::read_all(entry))
                    .contains(u'"' + this->env.folder() + TypeParam::executable() +
                              QStringLiteral("\" %f")));
    const QString package = platform::association::mime_package_path(type.extension);
    EXPECT_TRUE(
        QString::fromUtf8(*platform::files::read_all(package))
            .contains(QStringLiteral("<comment>") + type.title + QStringLiteral("</comment>")));

    platform::files::remove(entry);
    TypeParam::register_type();
    EXPECT_FALSE(platform::files::exists(entry));
}

TYPED_TEST_P(Tool_Start, MainShowsTheSplashWhichLoadsTheMainWindowAndShowsItAfterItsWait) {
    ASSERT_TRUE(TypeParam::main());
    EXPECT_EQ(common::program_name(), TypeParam::program_name());
    EXPECT_EQ(TypeParam::program_folder(), this->env.folder());
    EXPECT_TRUE(QDir(this->env.path(TypeParam::data_folder())).exists());
    EXPECT_EQ(this->setting(TypeParam::file_type().flag_key), QStringLiteral("True"));

    QPointer<common::Tool_Splash> splash = this->the_splash();
    ASSERT_TRUE(splash);
    const platform::program::Version v = platform::program::version();
    EXPECT_EQ(splash->Label3->text(),
              this->shipped(0) + TypeParam::version_separator() +
                  QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    EXPECT_EQ(splash->Label2->text(), this->shipped(1));
    EXPECT_FALSE(this->shipped(1).startsWith(u'#'));
    EXPECT_EQ(splash->delay_timer()->interval(), 5000);
    // Loaded while the splash shows, shown once the wait ends.
    QPointer<typename TypeParam::Window> window = TypeParam::main_window();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());

    QMetaObject::invokeMethod(splash->delay_timer(), "timeout");
    EXPECT_TRUE(window->isVisible());
    QTest::qWait(1);
    EXPECT_TRUE(splash.isNull());
    EXPECT_TRUE(this->env.dialogs.messages.empty());
}

TYPED_TEST_P(Tool_Start, AClickOnTheSplashShowsTheMainWindowAtOnce) {
    ASSERT_TRUE(TypeParam::main());
    common::Tool_Splash* splash = this->the_splash();
    ASSERT_NE(splash, nullptr);
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(splash->width() - 20, 60));
    ASSERT_NE(TypeParam::main_window(), nullptr);
    EXPECT_TRUE(TypeParam::main_window()->isVisible());
}

TYPED_TEST_P(Tool_Start, ASecondStartIsRefusedWithItsMessage) {
    ASSERT_TRUE(platform::program::claim_single_instance(TypeParam::executable()));
    EXPECT_FALSE(TypeParam::main());
    ASSERT_EQ(this->env.dialogs.messages.size(), 1u);
    EXPECT_EQ(this->env.dialogs.messages[0].text, this->shipped(123) + u'\n' + this->shipped(124));
    EXPECT_EQ(this->env.dialogs.messages[0].title, this->shipped(125));
    EXPECT_EQ(this->env.dialogs.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(this->the_splash(), nullptr);
    EXPECT_EQ(TypeParam::main_window(), nullptr);
}

REGISTER_TYPED_TEST_SUITE_P(Tool_Start, TheFileTypeIsRegisteredOnce,
                            MainShowsTheSplashWhichLoadsTheMainWindowAndShowsItAfterItsWait,
                            AClickOnTheSplashShowsTheMainWindowAtOnce,
                            ASecondStartIsRefusedWithItsMessage);

} // namespace common::testing
