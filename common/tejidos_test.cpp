/*
 * Runs the fabric catalogue against real files in a temporary test folder. The fixture writes
 * encoded fabric records, the test then lets the catalogue list the folder and reads fabrics by
 * position. Checked are the order and filtering of the list, what stays in memory after a failed
 * read, and the conversion of stitches to centimetres under two locales.
 */
#include "common/tejidos.h"
#include "formats/fabric_record.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QLocale>
#include <gtest/gtest.h>

using common::Tejidos;
using platform::testing::Test_Environment;

namespace {

class TejidosTest : public ::testing::Test {
protected:
    // The default locale belongs to the whole process, so it is put back here as well as in the
    // test: a failed ASSERT leaves the test body early and would skip the reset there.
    ~TejidosTest() override { QLocale::setDefault(QLocale::c()); }

    // Writes one encoded record under the given name. The maker and the notes carry outer blanks
    // on purpose: they must be gone after reading, while the run of blanks inside the notes must
    // survive.
    void add(const QString& file, const QString& name, int puntos, int centimetros) {
        formats::Fabric_Record f;
        f.Nombre = name;
        f.Fabricante = QStringLiteral("Zweigart  ");
        f.Materia_prima = QStringLiteral("Algodón");
        f.Puntos = puntos;
        f.Centimetros = centimetros;
        f.Color = 0xE0F0FF;
        f.Max_Ancho = 150;
        f.Max_Largo = 1000;
        f.Notas = QStringLiteral("  Lino   fino ");
        platform::testing::write_file(env.path(QStringLiteral("tejidos/") + file),
                                      formats::encode_fabric_record(f));
    }

    Test_Environment env;
    Tejidos tejidos;
};

} // namespace

TEST_F(TejidosTest, EmptyFolderIsCreatedAndHoldsNothing) {
    tejidos.Inicializa(env.folder());
    EXPECT_TRUE(QDir(env.path(QStringLiteral("tejidos"))).exists());
    EXPECT_EQ(tejidos.Ruta(), env.path(QStringLiteral("tejidos/")));
    EXPECT_EQ(tejidos.Cantidad(), 0);
    EXPECT_FALSE(tejidos.Lee(1));
    // The failed read left the fabric as it was built, with an empty name and no counts, which is
    // why the calculation gives its fixed text.
    EXPECT_EQ(tejidos.Nombre(), QString());
    EXPECT_EQ(tejidos.Calcula(100), QStringLiteral("0,00"));
}

TEST_F(TejidosTest, ReadsByPositionInFileNameOrder) {
    // Written out of order, to show that positions come from the names: A, b, c. The third has its
    // extension in capitals and must still match the pattern.
    add(QStringLiteral("b.tjk"), QStringLiteral("BETA"), 55, 10);
    add(QStringLiteral("A.tjk"), QStringLiteral("AIDA 14"), 55, 10);
    add(QStringLiteral("c.TJK"), QStringLiteral("  CAÑAMAZO  FINO  "), 40, 10);
    platform::testing::write_file(env.path(QStringLiteral("tejidos/notes.txt")), "x");
    // Hidden files, such as a file manager's or an editor's leftovers, are no fabrics.
    add(QStringLiteral(".a.tjk"), QStringLiteral("OCULTO"), 55, 10);
    tejidos.Inicializa(env.folder());
    EXPECT_EQ(tejidos.Cantidad(), 3);

    ASSERT_TRUE(tejidos.Lee(3));
    EXPECT_EQ(tejidos.Nombre(), QStringLiteral("CAÑAMAZO  FINO"));
    EXPECT_EQ(tejidos.Fabricante(), QStringLiteral("Zweigart"));
    EXPECT_EQ(tejidos.Materia_prima(), QStringLiteral("Algodón"));
    EXPECT_EQ(tejidos.Notas(), QStringLiteral("Lino   fino"));
    EXPECT_EQ(tejidos.Puntos(), 40);
    EXPECT_EQ(tejidos.Centimetros(), 10);
    EXPECT_EQ(tejidos.Color(), 0xE0F0FF);
    EXPECT_EQ(tejidos.Max_Ancho(), 150);
    EXPECT_EQ(tejidos.Max_Largo(), 1000);

    // Three files make 1 to 3 the valid positions; these are the values just outside and a
    // negative one. The name checked afterwards shows that the fabric from position 3 is still
    // held.
    EXPECT_FALSE(tejidos.Lee(4));
    EXPECT_FALSE(tejidos.Lee(0));
    EXPECT_FALSE(tejidos.Lee(-1));
    EXPECT_EQ(tejidos.Nombre(), QStringLiteral("CAÑAMAZO  FINO"));
    ASSERT_TRUE(tejidos.Lee(1));
    EXPECT_EQ(tejidos.Nombre(), QStringLiteral("AIDA 14"));

    // Fabrics added meanwhile are seen at the next call; positions shift.
    add(QStringLiteral("0.tjk"), QStringLiteral("CERO"), 1, 1);
    // The digit sorts before the letters, so the new file takes position 1 and the others move to
    // 2, 3 and 4. Lee lists the folder itself, so no Refresca is needed.
    ASSERT_TRUE(tejidos.Lee(1));
    EXPECT_EQ(tejidos.Nombre(), QStringLiteral("CERO"));
    EXPECT_EQ(tejidos.Cantidad(), 4);
}

TEST_F(TejidosTest, DamagedFileKeepsTheFabricReadBefore) {
    add(QStringLiteral("a.tjk"), QStringLiteral("AIDA"), 55, 10);
    // This file counts as a fabric because the list goes by name alone; its content is judged when
    // Lee tries to decode it.
    platform::testing::write_file(env.path(QStringLiteral("tejidos/b.tjk")), QByteArray(300, 'x'));
    QDir().mkpath(env.path(QStringLiteral("tejidos/c.tjk")));
    tejidos.Inicializa(env.folder());
    EXPECT_EQ(tejidos.Cantidad(), 2); // a folder is no fabric
    ASSERT_TRUE(tejidos.Lee(1));
    EXPECT_FALSE(tejidos.Lee(2));
    EXPECT_EQ(tejidos.Nombre(), QStringLiteral("AIDA"));
    EXPECT_EQ(tejidos.Puntos(), 55);
}

TEST_F(TejidosTest, CalculaGivesCentimetresInTheUsersDecimalSeparator) {
    add(QStringLiteral("a.tjk"), QStringLiteral("AIDA"), 55, 10);
    add(QStringLiteral("b.tjk"), QStringLiteral("NUEVO"), 0, 0);
    add(QStringLiteral("c.tjk"), QStringLiteral("SIN PUNTOS"), 0, 10);
    add(QStringLiteral("d.tjk"), QStringLiteral("DAÑADO"), 1, 2147483647);
    tejidos.Inicializa(env.folder());

    ASSERT_TRUE(tejidos.Lee(1));
    EXPECT_EQ(tejidos.Calcula(140), QStringLiteral("25.45"));
    // The comma stays even in the C locale, where computed lengths have a point: the zero result
    // is a fixed text and does not pass through the locale.
    EXPECT_EQ(tejidos.Calcula(0), QStringLiteral("0,00"));
    // Negative counts are computed like others: -11 * 10 / 55 = -2.
    EXPECT_EQ(tejidos.Calcula(-11), QStringLiteral("-2.00"));
    EXPECT_EQ(tejidos.Calcula(5500), QStringLiteral("1000.00")); // no thousands separator
    // Calcula creates its locale at each call, so the new default takes effect without reading the
    // fabric again.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(tejidos.Calcula(140), QStringLiteral("25,45"));
    EXPECT_EQ(tejidos.Calcula(5500), QStringLiteral("1000,00"));
    QLocale::setDefault(QLocale::c());

    ASSERT_TRUE(tejidos.Lee(2)); // a fabric just created: no count yet
    EXPECT_EQ(tejidos.Calcula(140), QStringLiteral("0,00"));
    ASSERT_TRUE(tejidos.Lee(3));
    EXPECT_EQ(tejidos.Calcula(140), QStringLiteral("0,00"));
    ASSERT_TRUE(tejidos.Lee(4)); // the product does not overflow
    // 32767 * 2147483647 = 70366596661249 needs more than 32 bits, yet is small enough for a
    // double to hold exactly.
    EXPECT_EQ(tejidos.Calcula(32767), QStringLiteral("70366596661249.00"));
}
