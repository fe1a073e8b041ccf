/*
 * Runs Main inside the test process and follows it from the splash to the editor. Main returns
 * only a bool, so the tests look for its windows among the application's top-level widgets and
 * read its other effects from the settings, the desktop entry and the recorded messages. Windows
 * and the instance lock outlast the call, so the fixture removes them after each test.
 */
#include "common/tool_splash.h"
#include "formats/frame_file.h"
#include "frames/frame_editor.h"
#include "frames/frame_model.h"
#include "frames/frames_test_support.h"
#include "frames/start_up.h"
#include "grid/pantalla.h"
#include "platform/association.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace frames;
namespace word = formats::frame_word;

namespace {

// A splash that is hidden but not yet deleted is passed over; with none on screen the result is
// null.
common::Tool_Splash* the_splash() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<common::Tool_Splash*>(w); s && s->isVisible()) return s;
    return nullptr;
}

// Visibility is not asked for, because the editor has to be found while it still waits hidden
// behind the splash.
Marcos* the_editor() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<Marcos*>(w)) return m;
    return nullptr;
}

class StartUpTest : public frames::testing::Frames_Test {
protected:
    // The windows go before the base class clears the palette and program state. Releasing the
    // lock lets the next test's Main start instead of being refused.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<common::Tool_Splash*>(w) || qobject_cast<Marcos*>(w)) delete w;
        platform::program::release_single_instance(QStringLiteral("framesmith"));
        Frames_Test::TearDown();
    }
    // The default "<missing>" tells a key that was never written from one holding an empty text.
    QString setting(const QString& key) const {
        return platform::settings::get(platform::settings::Application,
                                       QStringLiteral("Configuracion"), key,
                                       QStringLiteral("<missing>"));
    }
};

} // namespace

TEST_F(StartUpTest, TheSplashLoadsTheEditorWithTheFrameOfTheCommandLineThenShowsIt) {
    // The base set-up has made this folder; with it gone, finding it later shows that Main created
    // it.
    QDir(env.path(QStringLiteral("marcos"))).removeRecursively();
    formats::Frame_File file;
    file.Header[word::Corner_Width] = 30;
    file.Header[word::Corner_Height] = 30;
    file.Colours[1].Codigo = QStringLiteral("321");
    file.Grid.set(1, 2, 2, 1);
    const QString path = env.path(QStringLiteral("doble clic.mrk"));
    ASSERT_EQ(formats::save_frame_file(path, file), 0);
    platform::program::set_command_line(path);

    // The callback runs at the click, after Main has returned, so the counter it refers to must
    // live as long as the test.
    int shown = 0;
    ASSERT_TRUE(Main([&](Marcos& editor) {
        ++shown;
        EXPECT_TRUE(editor.isVisible());
    }));
    EXPECT_EQ(Program_Folder, env.folder());
    EXPECT_TRUE(QDir(env.path(QStringLiteral("entorno"))).exists());
    EXPECT_TRUE(QDir(env.path(QStringLiteral("marcos"))).exists());

    common::Tool_Splash* splash = the_splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->Label3->text().startsWith(QStringLiteral("Tramesol, diseño de marcos R ")));
    EXPECT_FALSE(splash->Label2->text().isEmpty());
    EXPECT_EQ(splash->delay_ms(), 5000);
    // The frame was read while the splash shows; the editor waits hidden.
    Marcos* editor = the_editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Corner_Width, 30);
    // Reads back the one cell saved above: kind 1 at column 2, row 2 holds colour 1.
    EXPECT_EQ(editor->Pantalla->Lee_Punto(1, 2, 2), 1);

    // The pointer turns null when the splash is deleted, which may happen some time after the
    // click, hence the wait of up to two seconds.
    QPointer<common::Tool_Splash> gone(splash);
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(460, 100));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 2000));
}

TEST_F(StartUpTest, TheFrameTypeIsRegisteredOnceAndASecondInstanceIsRefused) {
    const QString entry = platform::association::desktop_entry_path(QStringLiteral(".mrk"));
    ASSERT_TRUE(Main());
    EXPECT_EQ(setting(QStringLiteral("Reg_MRK")), QStringLiteral("True"));
    EXPECT_TRUE(platform::files::exists(entry));
    EXPECT_TRUE(QString::fromUtf8(platform::files::read_all(entry).value_or(QByteArray()))
                    .contains(env.folder() + QStringLiteral("framesmith")));
    // With the entry removed, one found after the second start could only have been written by
    // that start.
    platform::files::remove(entry);

    // Another start while this one runs: the message, no window, and no new registration.
    const int windows = static_cast<int>(QApplication::topLevelWidgets().size());
    EXPECT_FALSE(Main());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    const platform::Message_Request& message = env.dialogs.messages[0];
    EXPECT_EQ(message.title, QStringLiteral("Tramesol ya está abierto"));
    EXPECT_EQ(message.icon, platform::Icon::Critical);
    EXPECT_EQ(message.text, QStringLiteral("Tramesol ya se está ejecutando.\nSiga trabajando en "
                                           "la ventana abierta, o ciérrela antes de iniciar el "
                                           "programa de nuevo."));
    EXPECT_FALSE(platform::files::exists(entry));
    // Pending events run first so that a window about to appear is counted too.
    QApplication::processEvents();
    int visible = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) visible += w->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 1); // the first splash
    EXPECT_LE(static_cast<int>(QApplication::topLevelWidgets().size()), windows + 1);
}
