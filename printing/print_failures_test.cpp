// Print runs whose pages do not reach the printer or their file: the page stays clear, the run
// stops there and the user is told which page (and, for the PDF printer, which file) failed.

#include "printing/open_design_dialog.h"
#include "printing/print_run_window.h"
#include "printing/studio_test_support.h"
#include "printing/studio_window.h"

#include <QDir>
#include <QToolButton>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using printing::Estudio;
using printing::P3;
using printing::testing::Studio_Test;
namespace settings = printing::settings;

namespace {

// A main window with a 200 x 100 design accepted: the cover, key pages 1 and 2, and chart pages 3
// to 8 (3 column pages, 2 row pages on portrait A4).
class PrintFailureTest : public Studio_Test {
protected:
    PrintFailureTest() {
        settings::save(settings::Num_Pags_Simb, QStringLiteral("2"));
        settings::save(settings::Pags_Cuadros, QStringLiteral("3"));
        platform::program::set_command_line(QStringLiteral("*") +
                                            write_design(QStringLiteral("rosa.cvd"), 200, 100));
        window.show();
        when_shown<printing::Cargar>([](printing::Cargar& d) {
            d.Timer1_Tick();
            d.Aceptar->click();
        });
        window.Timer2_Tick();
    }
    ~PrintFailureTest() override { platform::printing::set_pdf_folder(QString()); }

    // The PDF printer of the system's list prints every page, into the folder "pdf".
    void print_to_pdf() {
        platform::printing::set_installed(nullptr);
        settings::save(settings::Printer_Pags_Simb, platform::printing::Pdf_Printer_Name);
        settings::save(settings::Printer_Pags_Cuadros, platform::printing::Pdf_Printer_Name);
        platform::files::make_folder(env.path(QStringLiteral("pdf")));
        platform::printing::set_pdf_folder(env.path(QStringLiteral("pdf")));
    }
    QStringList files_in(const QString& folder) const {
        return QDir(env.path(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The boxes of the cover, the key pages and the chart pages in page order, '1' for ticked.
    static QString ticks(const P3& d) {
        QString t = d.Cover->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        for (int i = 0; i < 2; ++i)
            t += d.Check1[static_cast<std::size_t>(i)]->isChecked() ? u'1' : u'0';
        for (const QToolButton* box : d.Check3) t += box->isChecked() ? u'1' : u'0';
        return t;
    }

    Estudio window;
};

} // namespace

TEST_F(PrintFailureTest, APrinterPageThatFailsStaysClearAndStopsTheRunNamingThePage) {
    const struct {
        std::size_t failing_document; // in the order cover, key pages, chart pages
        int page;
        const char* ticks_after;
    } cases[] = {
        {0, 0, "000000000"},
        {2, 2, "110000000"},
        {5, 5, "111110000"},
    };
    for (const auto& c : cases) {
        printer->documents.clear();
        env.dialogs.messages.clear();
        P3 d(window);
        d.show();
        d.Option2_Click();
        bool armed = false;
        d.run().yield = [&] {
            if (!armed && printer->documents.size() == c.failing_document) {
                printer->fail_end = true;
                armed = true;
            }
        };
        d.Command5_Click();
        EXPECT_EQ(ticks(d), QString::fromLatin1(c.ticks_after)) << c.page;
        EXPECT_EQ(printer->documents.size(), c.failing_document) << "nothing after the failure";
        ASSERT_EQ(env.dialogs.messages.size(), 1u) << c.page;
        const platform::Message_Request& told = env.dialogs.messages[0];
        EXPECT_EQ(told.icon, platform::Icon::Critical);
        EXPECT_EQ(told.title, d.Idioma1.Lee(374));
        EXPECT_EQ(told.text,
                  (c.page == 0 ? d.Idioma1.Lee(371)
                               : d.Idioma1.Lee(370) + QStringLiteral(" %1.").arg(c.page)) +
                      QStringLiteral("\r\n") + d.Idioma1.Lee(373));
        EXPECT_FALSE(printer->document_open());

        // The next run prints the failed page and the rest.
        d.run().yield = nullptr;
        d.Command5_Click();
        EXPECT_EQ(ticks(d), QStringLiteral("111111111")) << c.page;
        EXPECT_EQ(printer->documents.size(), 9u);
        EXPECT_EQ(printer->document_names[static_cast<qsizetype>(c.failing_document)],
                  QString::number(c.page) + QStringLiteral("rosa.cvd"));
    }
}

TEST_F(PrintFailureTest, APageThePrinterCannotBeginIsAFailureToo) {
    // A printer that refuses every document: the cover never reaches it.
    struct Refusing : platform::printing::Fake_Printer {
        using Fake_Printer::Fake_Printer;
        QPainter* page() override { return nullptr; }
    };
    Refusing refusing(QStringLiteral("Impresora"), QSizeF(210, 297), 5, 2);
    struct One : platform::printing::Printer_List {
        platform::printing::Printer* only;
        int count() const override { return 1; }
        platform::printing::Printer& at(int) override { return *only; }
    } one;
    one.only = &refusing;
    platform::printing::set_installed(&one);
    P3 d(window);
    d.show();
    d.Option2_Click();
    d.Command5_Click();
    EXPECT_EQ(ticks(d), QStringLiteral("000000000"));
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_TRUE(env.dialogs.messages[0].text.startsWith(d.Idioma1.Lee(371)));
    platform::printing::set_installed(&printers);
}

TEST_F(PrintFailureTest, APdfPageWhoseFileCannotBeWrittenNamesTheFile) {
    print_to_pdf();
    // Where key page 2's file belongs there is a folder: that file cannot be written.
    platform::files::make_folder(env.path(QStringLiteral("pdf/2rosa.cvd.pdf")));
    P3 d(window);
    d.show();
    d.Option2_Click();
    d.Command5_Click();
    EXPECT_EQ(ticks(d), QStringLiteral("110000000"));
    EXPECT_EQ(files_in(QStringLiteral("pdf")),
              (QStringList{QStringLiteral("0rosa.cvd.pdf"), QStringLiteral("1rosa.cvd.pdf")}));
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, d.Idioma1.Lee(370) + QStringLiteral(" 2.\r\n") +
                                                d.Idioma1.Lee(372) + QStringLiteral("\r\n") +
                                                env.path(QStringLiteral("pdf/2rosa.cvd.pdf")) +
                                                QStringLiteral("\r\n") + d.Idioma1.Lee(373));
    EXPECT_EQ(env.dialogs.messages[0].title, d.Idioma1.Lee(374));
}

// A PDF printer on a device that takes no more than a few kilobytes a file: the page's file
// cannot be written whole. Run in a child process whose file-size limit is that small (with
// SIGXFSZ ignored, writes past it fail), so the real write fails as on a full disk.
TEST_F(PrintFailureTest, APdfPageOnAShortDeviceStaysClearAndTheEarlierFileIsKept) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    print_to_pdf();
    // Every cell stitched: the cover's file is far larger than the limit.
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 100; ++y) printing::open_design().Grid.set(1, x, y, 1 + (x + y) % 2);
    const QByteArray earlier = "%PDF-1.4 an earlier cover\n";
    platform::testing::write_file(env.path(QStringLiteral("pdf/0rosa.cvd.pdf")), earlier);
    const auto child = [&] {
        P3 d(window);
        d.show();
        d.Option2_Click();
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        d.Command5_Click();
        QStringList faults;
        if (ticks(d) != QStringLiteral("000000000")) faults << QStringLiteral("ticks ") + ticks(d);
        if (platform::files::read_all(env.path(QStringLiteral("pdf/0rosa.cvd.pdf"))) != earlier)
            faults << QStringLiteral("the earlier cover was replaced");
        if (files_in(QStringLiteral("pdf")) != QStringList{QStringLiteral("0rosa.cvd.pdf")})
            faults << QStringLiteral("files ") + files_in(QStringLiteral("pdf")).join(u' ');
        const QString told =
            env.dialogs.messages.empty() ? QString() : env.dialogs.messages[0].text;
        if (env.dialogs.messages.size() != 1 || !told.startsWith(d.Idioma1.Lee(371)) ||
            !told.contains(env.path(QStringLiteral("pdf/0rosa.cvd.pdf"))))
            faults << QStringLiteral("told: ") + told;
        std::fprintf(stderr, "%s\n", qPrintable(faults.join(QStringLiteral("; "))));
        std::fflush(stderr);
        std::_Exit(faults.isEmpty() ? 0 : 1);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

TEST_F(PrintFailureTest, APictureFileThatCannotBeSavedLeavesItsPageClear) {
    platform::files::make_folder(env.path(QStringLiteral("out")));
    // Where key page 1's picture belongs there is a folder.
    platform::files::make_folder(env.path(QStringLiteral("out/1rosa.cvd.bmp")));
    P3 d(window);
    d.show();
    env.dialogs.folders.push_back(env.path(QStringLiteral("out")));
    d.Option3_Click();
    d.Command5_Click();
    EXPECT_EQ(ticks(d), QStringLiteral("100000000"));
    EXPECT_EQ(files_in(QStringLiteral("out")), QStringList{QStringLiteral("0rosa.cvd.bmp")});
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, d.Idioma1.Lee(126));
    EXPECT_EQ(env.dialogs.messages[0].title, d.Idioma1.Lee(127));
}
