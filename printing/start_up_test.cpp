/*
 * Follows the start from Main() to the splash's hand-over, once with a printer and a refused
 * second start, and once without printers. Main() returns just a bool, so splash() searches the
 * top-level widgets for the window. Both tests call end_wait() instead of waiting out the delay,
 * then check how often the opener ran and which messages were recorded.
 */
#include "printing/start_up.h"

#include "platform/testing/shown_window.h"
#include "printing/splash.h"
#include "printing/studio_test_support.h"

#include <QDir>
#include <QLabel>
#include <QTimer>

using printing::Inicio;
using printing::testing::Studio_Test;

namespace {

class StartUpTest : public Studio_Test {
protected:
    // The opener, the PDF folder and the instance claim outlive a test and would affect the next
    // one. Resetting the opener also drops the lambda that refers to a counter local to the
    // finished test.
    ~StartUpTest() override {
        printing::set_main_window_opener(nullptr);
        platform::printing::set_pdf_folder(QString());
        platform::program::release_single_instance(QStringLiteral("rudavevi"));
        // A splash that a test left open is deleted here; topLevelWidgets() returns its list by
        // value, so deleting does not disturb the loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Inicio*>(w)) delete w;
    }
    static Inicio* splash() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<Inicio*>(w); s && s->isVisible()) return s;
        return nullptr;
    }
};

} // namespace

TEST_F(StartUpTest, TheStartCreatesFourFoldersAndASecondStartIsRefused) {
    int opened = 0;
    printing::set_main_window_opener([&opened] { ++opened; });
    ASSERT_TRUE(printing::Main());
    for (const char* folder : {"tejidos", "entorno", "paletas", "trabajos"})
        EXPECT_TRUE(QDir(env.path(QString::fromLatin1(folder))).exists()) << folder;
    for (const char* folder : {"motivos", "marcos"})
        EXPECT_FALSE(QDir(env.path(QString::fromLatin1(folder))).exists()) << folder;
    Inicio* s = splash();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Label1->text(), Inicio::version_line());
    const platform::program::Version v = platform::program::version();
    EXPECT_EQ(Inicio::version_line(),
              QStringLiteral("Corvesta R.%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    // The fixture's printers count as one, hence the 1 in brackets.
    EXPECT_EQ(s->Label2->text(), s->Idioma.Lee(1) + QStringLiteral(" [1]"));
    EXPECT_EQ(s->delay_ms(), Inicio::Delay_ms);

    // A second start while the splash shows: the message, and no window.
    EXPECT_FALSE(printing::Main());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(env.dialogs.messages[0].title, s->Idioma.Lee(125));
    EXPECT_TRUE(env.dialogs.messages[0].text.startsWith(s->Idioma.Lee(123)));

    s->end_wait();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(splash(), nullptr);
}

TEST_F(StartUpTest, WithoutAnyPrinterTheSplashSaysSoAndOpensNothing) {
    // A default Fake_Printers has no printers, which takes Hand_Over into its message branch.
    platform::printing::Fake_Printers none;
    platform::printing::set_installed(&none);
    int opened = 0;
    printing::set_main_window_opener([&opened] { ++opened; });
    auto* s = new Inicio;
    // Closing frees the splash; if the test stops earlier, the fixture's destructor deletes it.
    s->setAttribute(Qt::WA_DeleteOnClose);
    platform::testing::show_active(*s);
    EXPECT_TRUE(s->Label2->text().endsWith(QStringLiteral(" [0]")));
    s->end_wait();
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].title, s->Idioma.Lee(122));
    EXPECT_EQ(env.dialogs.messages[0].text,
              s->Idioma.Lee(120) + QStringLiteral("\r\n") + s->Idioma.Lee(121));
    EXPECT_FALSE(env.dialogs.messages[0].text.contains(QStringLiteral("##")));
    platform::printing::set_installed(&printers);
}
