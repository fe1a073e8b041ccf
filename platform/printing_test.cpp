/*
 * Checks printer selection, the built-in PDF printer, the recording fake printers and the font
 * name mapping through the public printing interface. The installed list and the PDF folder are
 * settings shared by the whole process, so a test sets the ones it depends on before it asks for
 * the current printer. After set_installed(nullptr) the PDF printer is expected in the list;
 * passing a Fake_Printers object puts that list in its place. Documents follow one path
 * throughout: page() opens one and hands out a painter, and end_document() closes it and reports
 * whether it was kept.
 */
#include "platform/printing.h"

#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace printing = platform::printing;

namespace {

// The constructor body runs after the members are built and the destructor body before they are
// destroyed, so the installed pointer never refers to a dead list.
class FakePrintersTest : public ::testing::Test {
protected:
    FakePrintersTest() { printing::set_installed(&list); }
    ~FakePrintersTest() override { printing::set_installed(nullptr); }

    platform::testing::Test_Environment env;
    printing::Fake_Printers list;
};

} // namespace

TEST(SystemPrinters, ThePdfPrinterIsAlwaysThereLastOnA4) {
    platform::testing::Test_Environment env;
    printing::set_installed(nullptr);
    const QStringList names = printing::device_names();
    ASSERT_FALSE(names.isEmpty());
    // The last place is checked rather than a fixed index, because the machine running the test
    // may have printers of its own before it.
    EXPECT_EQ(names.last(), printing::Pdf_Printer_Name);
    EXPECT_EQ(printing::count(), names.size());
    ASSERT_NE(printing::current(), nullptr);

    ASSERT_TRUE(printing::select(printing::Pdf_Printer_Name));
    printing::Printer& pdf = *printing::current();
    pdf.set_orientation(printing::Portrait);
    // A4 is 210 x 297 mm, and the printable area is 10 mm smaller in each direction: 200 x 287.
    EXPECT_NEAR(pdf.printable_mm().width(), 200, 0.5);
    EXPECT_NEAR(pdf.printable_mm().height(), 287, 0.5);
    // Paper is measured whole, without margins, at 1440 twips to the inch: 210 / 25.4 * 1440 =
    // 11905.5 and 297 / 25.4 * 1440 = 16837.8.
    EXPECT_NEAR(pdf.paper_twips().width(), 11906, 2);
    EXPECT_NEAR(pdf.paper_twips().height(), 16838, 2);
    EXPECT_NEAR(pdf.dots_per_mm(), 600 / 25.4, 1e-9);
    pdf.set_orientation(printing::Landscape);
    EXPECT_EQ(pdf.orientation(), printing::Landscape);
    // Turning the page swaps both measures, so the 287 mm side becomes the width and the 11906
    // twips side the height.
    EXPECT_NEAR(pdf.printable_mm().width(), 287, 0.5);
    EXPECT_NEAR(pdf.paper_twips().height(), 11906, 2);
    pdf.set_orientation(printing::Portrait);
}

TEST(SystemPrinters, ThePdfPrinterWritesEachDocumentToAFileNamedAfterIt) {
    platform::testing::Test_Environment env;
    printing::set_installed(nullptr);
    printing::set_pdf_folder(env.path(QStringLiteral("out")));
    platform::files::make_folder(env.path(QStringLiteral("out")));
    ASSERT_TRUE(printing::select(printing::Pdf_Printer_Name));
    printing::Printer& pdf = *printing::current();

    EXPECT_TRUE(pdf.end_document()); // nothing open
    pdf.set_document_name(QStringLiteral("1rosa/roja.cvd"));
    // The slash in the document name becomes an underscore, so a name cannot lead into a
    // subfolder, and ".pdf" is added after the existing extension.
    EXPECT_EQ(pdf.document_file(), env.path(QStringLiteral("out/1rosa_roja.cvd.pdf")));
    QPainter* painter = pdf.page();
    ASSERT_NE(painter, nullptr);
    // While a document is open, page() returns the same painter instead of starting another
    // document.
    EXPECT_EQ(pdf.page(), painter);
    painter->fillRect(QRectF(0, 0, 100, 100), Qt::black);
    EXPECT_TRUE(pdf.document_open());
    EXPECT_TRUE(pdf.end_document());
    EXPECT_FALSE(pdf.document_open());
    // Kept until the end of the test, where the file must still hold exactly these bytes after a
    // failed save.
    const auto bytes =
        platform::files::read_all(env.path(QStringLiteral("out/1rosa_roja.cvd.pdf")));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->startsWith("%PDF"));

    // A failed save keeps the earlier document and reports the failure.
    platform::files::fail_saves_with(61);
    // This second document has the same name, so a successful save would replace the first file.
    ASSERT_NE(pdf.page(), nullptr);
    EXPECT_FALSE(pdf.end_document());
    platform::files::fail_saves_with(0);
    EXPECT_EQ(platform::files::read_all(env.path(QStringLiteral("out/1rosa_roja.cvd.pdf"))), bytes);
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // also fail the check.
    EXPECT_EQ(QDir(env.path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("1rosa_roja.cvd.pdf")})
        << "nothing is left beside it";
    printing::set_pdf_folder(QString());
}

TEST_F(FakePrintersTest, SelectionTakesTheFirstExactNameAndKeepsTheCurrentOtherwise) {
    list.add(QStringLiteral("Oficina"));
    list.add(QStringLiteral("Casa"), QSizeF(216, 279));
    list.add(QStringLiteral("Casa"));
    list.default_printer = 1;
    // The fixture installed the list while it was still empty. It is installed again once the
    // printers and the default index are in place, and index 1 is then expected to be current.
    printing::set_installed(&list);
    EXPECT_EQ(
        printing::device_names(),
        (QStringList{QStringLiteral("Oficina"), QStringLiteral("Casa"), QStringLiteral("Casa")}));
    // Addresses are compared because two printers share the name "Casa" and the name alone could
    // not tell them apart.
    EXPECT_EQ(printing::current(), &list.at(1));

    EXPECT_TRUE(printing::select(QStringLiteral("Oficina")));
    EXPECT_EQ(printing::current(), &list.at(0));
    // Another case, a leading blank and a null name all fail to match, and each refusal must leave
    // the selection where it was.
    for (const QString& name : {QStringLiteral("oficina"), QStringLiteral(" Casa"), QString()}) {
        EXPECT_FALSE(printing::select(name));
        EXPECT_EQ(printing::current(), &list.at(0));
    }
    EXPECT_TRUE(printing::select(QStringLiteral("Casa")));
    // Of the two printers with this name, index 1 wins over index 2.
    EXPECT_EQ(printing::current(), &list.at(1));
}

TEST_F(FakePrintersTest, AFakePrinterKeepsEveryDocumentAsAPictureOfItsPrintableArea) {
    printing::Fake_Printer& p = list.add(QStringLiteral("Fake"), QSizeF(210, 297), 5, 2);
    printing::set_installed(&list);
    p.set_orientation(printing::Landscape);
    // With a 5 mm margin on each side, 297 - 10 = 287 and 210 - 10 = 200, already swapped for
    // landscape.
    EXPECT_EQ(p.printable_mm(), QSizeF(287, 200));
    p.set_document_name(QStringLiteral("uno"));
    QPainter* painter = p.page();
    ASSERT_NE(painter, nullptr);
    painter->fillRect(QRect(0, 0, 2, 2), Qt::black);
    // No orientation change while a document is open.
    p.set_orientation(printing::Portrait);
    EXPECT_EQ(p.orientation(), printing::Landscape);
    EXPECT_TRUE(p.end_document());
    ASSERT_EQ(p.documents.size(), 1u);
    // At 2 dots per millimetre, 287 x 200 mm gives 574 x 400 pixels. Portrait would give 400 x
    // 574, so this also proves that the refused turn had no effect.
    EXPECT_EQ(p.documents[0].size(), QSize(574, 400));
    // The 2 x 2 square covers pixels 0 and 1 in both directions, so (1, 1) is black while (3, 3)
    // still shows the white paper.
    EXPECT_EQ(p.documents[0].pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(p.documents[0].pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(p.document_names, QStringList{QStringLiteral("uno")});

    p.fail_end = true;
    p.page();
    EXPECT_FALSE(p.end_document());
    // A document whose end fails is not recorded, so the count stays at the one from before.
    EXPECT_EQ(p.documents.size(), 1u);
}

TEST(PrinterFonts, TheDesignersFontNamesMapToMetricCompatibleFaces) {
    EXPECT_EQ(printing::font_family(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    // Case and surrounding blanks do not matter in the lookup.
    EXPECT_EQ(printing::font_family(QStringLiteral(" ms sans serif ")),
              QStringLiteral("Liberation Sans"));
    EXPECT_EQ(printing::font_family(QStringLiteral("MS Serif")),
              QStringLiteral("Liberation Serif"));
    EXPECT_EQ(printing::font_family(QStringLiteral("Courier New")),
              QStringLiteral("Liberation Mono"));
    // A family without a mapping comes back unchanged.
    EXPECT_EQ(printing::font_family(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
}
