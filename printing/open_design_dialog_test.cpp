/*
 * Checks how the command-line text becomes a design path, then drives the dialog through opening,
 * accepting, cancelling and failed reads. The command line is set before a dialog is built, and
 * waiting on Timer1 lets the deferred start run before its results are checked. File choices come
 * from the queue env.dialogs.files, where an empty queue counts as a cancel, while file requests
 * and messages are recorded and counted. Outcomes are read from the dialog's widgets, the shared
 * open design and the saved settings.
 */
#include "printing/open_design_dialog.h"

#include "common/barra.h"
#include "common/idioma.h"
#include "palette/paletero.h"
#include "platform/testing/shown_window.h"
#include "printing/studio_test_support.h"

#include <QLabel>
#include <QToolButton>

using printing::Cargar;
using printing::testing::Studio_Test;
namespace settings = printing::settings;

namespace {

class OpenDesignTest : public Studio_Test {};

} // namespace

TEST(HandedOverPath, OnlyTheLeadingMarkerIsTakenOff) {
    EXPECT_EQ(printing::handed_over_path(QStringLiteral("*/a/b.cvd")), QStringLiteral("/a/b.cvd"));
    // A second asterisk belongs to the file name and must survive.
    EXPECT_EQ(printing::handed_over_path(QStringLiteral("*/a*b.cvd")), QStringLiteral("/a*b.cvd"));
    // The marker is there, but 3 characters are too few to count as a path.
    EXPECT_TRUE(printing::handed_over_path(QStringLiteral("*ab")).isEmpty());
    EXPECT_TRUE(printing::handed_over_path(QStringLiteral("/a/b.cvd")).isEmpty());
    EXPECT_TRUE(printing::handed_over_path(QString()).isEmpty());
}

TEST_F(OpenDesignTest, AHandedOverDesignIsReadAtEveryOpeningAndShownWithItsFacts) {
    const QString path = write_design(QStringLiteral("rosa.cvd"), 40, 20);
    platform::program::set_command_line(QStringLiteral("*") + path);
    // The command line is set once and must serve both rounds: the first ends in acceptance, the
    // second in Escape, so the second also shows that an accepted design can be dropped again.
    for (int opening = 0; opening < 2; ++opening) {
        Cargar d;
        // Nothing has been read until the deferred start runs, so there is nothing to accept yet.
        EXPECT_FALSE(d.Aceptar->isEnabled());
        platform::testing::show_active(d);
        wait_for_start(d.Timer1);
        EXPECT_TRUE(env.dialogs.file_requests.empty()) << "no file dialog";
        EXPECT_TRUE(d.Aceptar->isEnabled());
        EXPECT_EQ(d.Label2->text(), QStringLiteral("Rosa de invierno"));
        EXPECT_EQ(d.Label3->text(), QStringLiteral("Ana"));
        EXPECT_EQ(printing::open_design().Design_File_Title, QStringLiteral("rosa.cvd"));
        EXPECT_EQ(settings::text(settings::Open), path);
        EXPECT_EQ(d.Paletero->Numero_Colores(), 2);
        EXPECT_TRUE(d.Barra->Caption().isEmpty());
        // 40 x 20: 7.5 pixels to a cell, the design 75 pixels down.
        EXPECT_EQ(d.thumbnail().pixel(3, 77), qRgb(255, 0, 0));
        // Row 70 lies above the design's top edge at 75, so it shows the white margin.
        EXPECT_EQ(d.thumbnail().pixel(3, 70), qRgb(255, 255, 255));
        // The last cell: 297 / 7.5 gives column 39 and (222 - 75) / 7.5 gives row 19.
        EXPECT_EQ(d.thumbnail().pixel(297, 222), qRgb(0, 0, 255));
        if (opening == 0) {
            QTest::keyClick(&d, Qt::Key_Return);
            EXPECT_TRUE(d.Design_Accepted);
        } else {
            QTest::keyClick(&d, Qt::Key_Escape);
        }
        EXPECT_FALSE(d.isVisible());
    }
    // Closed without acceptance: no design, though it was read.
    EXPECT_EQ(printing::open_design().Current_Header.Width, 0);
    EXPECT_EQ(printing::open_design().Current_Header.Height, 0);
}

TEST_F(OpenDesignTest, AcceptingCompletesTheHeaderAndHandsOverTheThumbnail) {
    platform::program::set_command_line(QStringLiteral("*") +
                                        write_design(QStringLiteral("rosa.cvd"), 30, 30));
    Cargar d;
    platform::testing::show_active(d);
    wait_for_start(d.Timer1);
    d.Aceptar->click();
    const printing::Print_Design& design = printing::open_design();
    EXPECT_EQ(design.Current_Header.Colour_Count, 2);
    EXPECT_TRUE(design.Current_Header.Fabric_Name.isEmpty());
    // Both picture fields of the shared design must equal the dialog's thumbnail after acceptance.
    EXPECT_EQ(design.Picture_CVD, d.thumbnail());
    EXPECT_EQ(design.PictureKK, d.thumbnail());
    EXPECT_EQ(design.Current_Header.Width, 30);
}

TEST_F(OpenDesignTest, TheFileDialogStartsAtTheLastDesignAndACancelChangesNothing) {
    const QString path = write_design(QStringLiteral("tulipa.cvd"), 25, 25);
    // The saved path supplies both the initial name and, cut after its last slash, the initial
    // folder of the file dialog.
    settings::save(settings::Open, env.path(QStringLiteral("trabajos/old.cvd")));
    platform::program::set_command_line(QStringLiteral("*ab"));
    Cargar d;
    platform::testing::show_active(d);
    wait_for_start(d.Timer1); // three characters: the file dialog, cancelled
    ASSERT_EQ(env.dialogs.file_requests.size(), 1u);
    const platform::File_Request& r = env.dialogs.file_requests[0];
    EXPECT_EQ(r.initial_name, env.path(QStringLiteral("trabajos/old.cvd")));
    EXPECT_EQ(r.initial_folder, env.path(QStringLiteral("trabajos/")));
    EXPECT_TRUE(r.filter.endsWith(QStringLiteral("|*.cvd")));
    EXPECT_FALSE(r.title.contains(QStringLiteral("##")));
    EXPECT_FALSE(d.Aceptar->isEnabled());
    // A cancel must leave the remembered path alone; only the successful read below replaces it.
    EXPECT_EQ(settings::text(settings::Open), env.path(QStringLiteral("trabajos/old.cvd")));

    env.dialogs.files.push_back(path);
    // Ctrl+A reaches the same file dialog as the button, and it now finds a queued file.
    QTest::keyClick(&d, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(d.Aceptar->isEnabled());
    EXPECT_EQ(printing::open_design().Design_File_Title, QStringLiteral("tulipa.cvd"));
    EXPECT_EQ(settings::text(settings::Open), path);
}

TEST_F(OpenDesignTest, OldFilesAreRefusedNewerOnesReadAfterAWarning) {
    platform::program::set_command_line(QString());
    Cargar d;
    platform::testing::show_active(d);
    wait_for_start(d.Timer1); // no design handed over: the file dialog, cancelled
    EXPECT_EQ(env.dialogs.file_requests.size(), 1u);
    // The last argument is the format number written to the file: 1999 is refused with text 91,
    // while 2601 further down is read after a warning.
    env.dialogs.files.push_back(write_design(QStringLiteral("old.cvd"), 30, 30, 1999));
    d.Command2_Click();
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, d.Idioma.Lee(91));
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::None);
    EXPECT_FALSE(d.Aceptar->isEnabled());

    env.dialogs.files.push_back(write_design(QStringLiteral("new.cvd"), 30, 30, 2601));
    d.Command2_Click();
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.messages[1].title, QStringLiteral("ATENCIÓN"));
    EXPECT_EQ(env.dialogs.messages[1].icon, platform::Icon::Information);
    EXPECT_TRUE(env.dialogs.messages[1].text.startsWith(
        QStringLiteral("El fichero que intenta abrir fue creado con una versión superior\r\n")));
    EXPECT_TRUE(d.Aceptar->isEnabled());

    // A refused file keeps the design read before, and what the dialog shows.
    env.dialogs.files.push_back(write_design(QStringLiteral("old.cvd"), 90, 90, 1500));
    d.Command2_Click();
    EXPECT_TRUE(d.Aceptar->isEnabled());
    EXPECT_EQ(printing::open_design().Current_Header.Width, 30);
    EXPECT_EQ(printing::open_design().Design_File_Title, QStringLiteral("new.cvd"));
    // A file that cannot be read ends the attempt without a word; so does one cut inside its
    // header, and the design read before stays open, shown and acceptable.
    env.dialogs.files.push_back(env.path(QStringLiteral("trabajos/none.cvd")));
    d.Command2_Click();
    // The third message came from the refusal of format 1500; the missing file added none.
    EXPECT_EQ(env.dialogs.messages.size(), 3u);
    EXPECT_TRUE(d.Aceptar->isEnabled());
    // QImage shares its data until one side is written to, so this copy keeps the old picture even
    // if the dialog repaints its own.
    const QImage shown = d.thumbnail();
    for (const int size : {2, 3000}) {
        // The whole file is written anew in each round because the next line cuts it short. Its 60
        // x 60 size differs from the open 30 x 30 design, so a half-applied header would show in
        // the width.
        const QString cut = write_design(QStringLiteral("cut.cvd"), 60, 60);
        platform::testing::write_file(cut, platform::files::read_all(cut)->left(size));
        env.dialogs.files.push_back(cut);
        d.Command2_Click();
        EXPECT_EQ(env.dialogs.messages.size(), 3u) << size;
        EXPECT_TRUE(d.Barra->Caption().isEmpty()) << size;
        EXPECT_EQ(d.thumbnail(), shown) << size;
        EXPECT_EQ(d.Paletero->Numero_Colores(), 2) << size;
        EXPECT_EQ(printing::open_design().Current_Header.Width, 30) << size;
        EXPECT_EQ(printing::open_design().Design_File_Title, QStringLiteral("new.cvd")) << size;
    }
    // Accepting after the failed reads must still hand over the last good design.
    d.Aceptar->click();
    EXPECT_EQ(printing::open_design().Current_Header.Width, 30);
    EXPECT_EQ(printing::open_design().Current_Header.Colour_Count, 2);

    // The newer-format message speaks the current language.
    common::Idioma::Guarda_Idioma_Numero(9);
    Cargar english;
    english.show();
    // Drops what the first dialog recorded, so the count below starts from zero.
    env.dialogs.clear();
    env.dialogs.files.push_back(write_design(QStringLiteral("new.cvd"), 30, 30, 2601));
    english.Command2_Click();
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("ATTENTION"));
    EXPECT_EQ(env.dialogs.messages[0].text,
              QStringLiteral("The file you are trying to open was made by a newer version\r\n"
                             "than your version of CORVINDA. Some of the\r\n"
                             "new features could not be started.\r\n"));
}
