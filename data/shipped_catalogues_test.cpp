// The colour cards and fabrics the suite ships: the files the build made, read back through the
// suite's own readers and held to the rules of the card and fabric editors; the converter's
// refusals; and the install into a program folder, which never replaces a file the user has.

#include "card_library/capitalise_name.h"
#include "card_library/card_store.h"
#include "card_library/card_table.h"
#include "cards/colour_entry.h"
#include "common/tejidos.h"
#include "formats/card_file.h"
#include "formats/fabric_record.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"
#include "tools/clothsmith/fabric_library.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using platform::testing::Test_Environment;

namespace {

// An exit code of -1 means the program crashed or never set a result. The errors field holds
// standard error followed by standard output.
struct Run_Result {
    int exit_code = -1;
    QString errors;
};

// Runs a program to its end, waiting at most a minute, and collects what it printed so a test can
// search it for messages.
Run_Result run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // In a build with AddressSanitizer, a leak reported at exit would turn a successful exit code
    // into a failure. This replaces any ASAN_OPTIONS inherited from the caller.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {
        process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput())};
}

QString source_file(const QString& relative) {
    return qEnvironmentVariable("SUITE_SOURCE_DIR") + QStringLiteral("/data/") + relative;
}

// The rows of a source without quoted fields, under its header.
std::vector<QStringList> csv_rows(const QString& path) {
    // The check is EXPECT because ASSERT cannot be used in a function that returns a value. An
    // unreadable file yields no rows, which the caller's count then catches.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<QStringList> rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Starting at 1 skips the header. Trimming removes the carriage return of a CRLF file. A
    // quoted comma would split its field in two, so callers check the number of fields in a row.
    for (qsizetype i = 1; i < lines.size(); ++i) rows.push_back(lines[i].trimmed().split(u','));
    return rows;
}

// The values are matched by position, so this order must follow the order of the fields in
// Colour_Entry.
chartsmith::Colour_Entry entry_of(const cards::Card_Record& colour) {
    return {colour.R, colour.G, colour.B, colour.Codigo, colour.Nombre};
}

// Handed to check_new_colour to supply texts by number: 12 becomes "[12]". The test thus needs no
// language file, and a refusal still shows which message it was.
QString number_text(int n) {
    return QStringLiteral("[%1]").arg(n);
}

} // namespace

// The card is checked from the bytes up: the file itself, its order, the dialog's rules, the
// source values, and last the other reader. ASSERT is used where a later step would index or
// dereference what failed.
TEST(ShippedCards, TheDmcCardHoldsTheWholeRangeLockedSortedAndWithinTheEditorsRules) {
    Test_Environment env;
    env.install_catalogues();
    ASSERT_EQ(cards::Card_Names(), QStringList{QStringLiteral("DMC")});
    EXPECT_TRUE(cards::Paleta_Bloqueada(QStringLiteral("DMC")));

    const auto read = cards::Read_Card_File(QStringLiteral("DMC"));
    ASSERT_TRUE(read.has_value());
    const cards::Card_Table& card = *read;
    ASSERT_EQ(card.count(), 454);

    // Header, 454 colours and the end record, byte for byte as the editor writes a locked card.
    const QByteArray bytes = platform::files::read_all(env.path(QStringLiteral("paletas/DMC.cck")))
                                 .value_or(QByteArray());
    // This must stop the test on a mismatch: first and last below need at least one whole record.
    // A file that cannot be read became an empty array above and fails here.
    ASSERT_EQ(bytes.size(), (454 + 2) * formats::Card_Record_Size);
    EXPECT_EQ(bytes.first(formats::Card_Record_Size),
              formats::encode_card_record(formats::locked_card_header()));
    EXPECT_EQ(bytes.last(formats::Card_Record_Size), QByteArray(formats::Card_Record_Size, '\0'));
    // Rebuilding the file from the decoded colours also exposes bytes that the reader passes over,
    // since any such difference shows in the comparison.
    EXPECT_EQ(
        formats::write_card_colours(QByteArray(), card.colours(), formats::locked_card_header()),
        bytes);

    // Saved again by the editor, the card keeps its order.
    cards::Card_Table sorted = card;
    // Sorting a copy and finding it unchanged proves that the file was already in the editor's
    // order.
    cards::Sort_Card(sorted);
    EXPECT_EQ(sorted, card);
    // entry counts from 1, so 454 is the last colour. The three lettered codes pinned below do not
    // follow the alphabet: ECRU stands before B5200.
    EXPECT_EQ(card.entry(1).Codigo, QStringLiteral("150"));
    EXPECT_EQ(card.entry(452).Codigo, QStringLiteral("ECRU"));
    EXPECT_EQ(card.entry(453).Codigo, QStringLiteral("B5200"));
    EXPECT_EQ(card.entry(454).Codigo, QStringLiteral("WHITE"));

    // Entered colour by colour, the new-colour dialog would take every one as it stands.
    cards::Card_Table entered;
    // The table grows as the loop goes, so each colour is checked against all those before it and
    // every pair is compared once. Appending before the check would make each colour clash with
    // itself.
    for (const cards::Card_Record& colour : card.colours()) {
        const auto refused = chartsmith::check_new_colour(entered, entry_of(colour), number_text);
        // The streamed message is evaluated only when the expectation fails, which is just when
        // refused holds a value to dereference.
        EXPECT_FALSE(refused.has_value())
            << colour.Codigo.toStdString() << ": " << refused->text.toStdString();
        // The trip through the dialog's entry must give back the same record, so code and name are
        // already in the form the dialog stores.
        EXPECT_EQ(chartsmith::entry_record(entry_of(colour)), colour);
        EXPECT_LE(colour.Codigo.size(), formats::Card_Code_Width);
        EXPECT_LE(colour.Nombre.size(), formats::Card_Name_Width);
        entered.append(colour);
    }

    // Every colour of the source is on the card with its values; the source is the public table
    // with the changes its note lists: black and white one step inside, no unreadable character.
    std::map<QString, cards::Card_Record> by_code;
    // A repeated code would silently overwrite the earlier colour here; the dialog check above has
    // already looked for repeats.
    for (const cards::Card_Record& colour : card.colours()) by_code[colour.Codigo] = colour;
    const std::vector<QStringList> rows = csv_rows(source_file(QStringLiteral("cards/DMC.csv")));
    ASSERT_EQ(rows.size(), 454u);
    for (const QStringList& row : rows) {
        ASSERT_EQ(row.size(), 5);
        // The card holds codes and names in capitals, so a source code written Ecru is looked up
        // as ECRU.
        const auto found = by_code.find(row[0].toUpper());
        ASSERT_NE(found, by_code.end()) << row[0].toStdString();
        const cards::Card_Record& colour = found->second;
        EXPECT_EQ(colour.Nombre, row[1].toUpper());
        EXPECT_EQ(colour.R, row[2].toInt());
        EXPECT_EQ(colour.G, row[3].toInt());
        EXPECT_EQ(colour.B, row[4].toInt());
    }
    // Pure black and pure white are refused by the converter, as its own test below shows, so
    // these two colours must keep their shifted values.
    EXPECT_EQ(by_code[QStringLiteral("310")],
              (cards::Card_Record{1, 1, 1, QStringLiteral("310"), QStringLiteral("BLACK")}));
    EXPECT_EQ(
        by_code[QStringLiteral("B5200")],
        (cards::Card_Record{254, 254, 254, QStringLiteral("B5200"), QStringLiteral("SNOW WHITE")}));
    EXPECT_EQ(by_code[QStringLiteral("606")].Nombre, QStringLiteral("ORANGE-RED BRIGHT"));

    // The programs that only show cards read the same colours.
    EXPECT_EQ(cards::Read_Card(QStringLiteral("dmc")), card);
}

TEST(ShippedFabrics, AidaEvenweaveAndLinenInTheirCountsAreListedLockedAndAsTheEditorWritesThem) {
    Test_Environment env;
    env.install_catalogues();
    common::Tejidos tejidos;
    tejidos.Inicializa(env.folder());
    ASSERT_EQ(tejidos.Cantidad(), 31);

    // Stitches per 10 cm of each count: Aida by stitches to the inch, evenweave and linen by
    // threads to the inch, worked over two.
    const std::map<QString, std::map<int, int>> counts = {
        {QStringLiteral("AIDA"), {{11, 43}, {14, 55}, {16, 63}, {18, 71}, {20, 79}}},
        {QStringLiteral("EVENWEAVE"), {{25, 49}, {28, 55}, {32, 63}, {36, 71}}},
        {QStringLiteral("LINEN"), {{25, 49}, {28, 55}, {32, 63}, {36, 71}}},
    };
    // Filled while the fabrics are read and judged after the loop: for each kind and thread count,
    // the set of colours seen. A colour that comes twice in one count is held once.
    std::map<QString, std::map<int, QSet<std::int32_t>>> colours;
    for (int i = 1; i <= tejidos.Cantidad(); ++i) {
        // Lee loads one fabric into the object, and the getters below then speak of that fabric.
        // Its numbers start at 1 while files() starts at 0, hence the i - 1.
        ASSERT_TRUE(tejidos.Lee(i)) << i;
        const QString name = tejidos.Nombre();
        SCOPED_TRACE(name.toStdString());
        // A name that the editor's own rule leaves unchanged is one the editor could have given.
        EXPECT_EQ(clothsmith::New_Fabric_Name(name), name);
        EXPECT_EQ(tejidos.files()[i - 1], name + QStringLiteral(".tjk"));
        // A name is made of kind, count and colour, as in AIDA 14 WHITE. The first two words
        // select the expected stitches, and the colour may run to several words.
        const QStringList words = name.split(u' ');
        ASSERT_GE(words.size(), 3);
        const auto kind = counts.find(words[0]);
        ASSERT_NE(kind, counts.end());
        const auto count = kind->second.find(words[1].toInt());
        ASSERT_NE(count, kind->second.end());
        // For Aida 14, 14 stitches to 2.54 cm make 55.1 in 10 cm, stored as 55. Linen 28 worked
        // over two is also 14 stitches to the inch, so it gives 55 too.
        EXPECT_EQ(tejidos.Puntos(), count->second);
        EXPECT_EQ(tejidos.Centimetros(), 10);
        colours[words[0]][count->first].insert(tejidos.Color());

        // The fields as the fabric editor stores them: texts capitalised, numbers in its ranges.
        for (QString text : {tejidos.Fabricante(), tejidos.Materia_prima(), tejidos.Notas()}) {
            // Copied before the call, so the result is compared with the text as it was read,
            // whatever the call does to its argument.
            const QString stored = text;
            EXPECT_FALSE(text.isEmpty());
            EXPECT_EQ(cards::Capitalise_Name(text), stored);
        }
        EXPECT_GE(tejidos.Max_Ancho(), 1);
        EXPECT_LE(tejidos.Max_Ancho(), 50000);
        EXPECT_GE(tejidos.Max_Largo(), 1);
        EXPECT_LE(tejidos.Max_Largo(), 50000);

        const QString path = tejidos.Ruta() + tejidos.files()[i - 1];
        EXPECT_EQ(platform::files::size(path), formats::Fabric_Record_Size);
        EXPECT_TRUE(clothsmith::Fabric_File_Locked(path));
    }
    // Each count in white and one or two other colours.
    for (const auto& [kind, by_count] : counts) {
        // Every count seen was found in the expected table, so equal sizes mean none is missing. A
        // kind without fabrics gets an empty entry here and fails on its size.
        ASSERT_EQ(colours[kind].size(), by_count.size()) << kind.toStdString();
        for (const auto& [count, seen] : colours[kind]) {
            // Pure white is allowed for a fabric, though not for a card colour.
            EXPECT_TRUE(seen.contains(clothsmith::Colour_Of(255, 255, 255)));
            EXPECT_GE(seen.size(), 2) << kind.toStdString() << ' ' << count;
            EXPECT_LE(seen.size(), 3) << kind.toStdString() << ' ' << count;
        }
    }
}

// Each test gets a fresh environment, but the runs within one test share the output folder, so
// files from an earlier run are there for the next.
class CatalogueCompilerTest : public ::testing::Test {
protected:
    // Writes a source under the given name and returns its path. The name matters: the converter's
    // messages quote it, and a card is named after it.
    QString source(const QString& name, const QByteArray& content) const {
        const QString path = env.root() + QStringLiteral("/sources/") + name;
        platform::testing::write_file(path, content);
        return path;
    }
    Run_Result compile(const QString& kind, const QStringList& sources) const {
        return run(QStringLiteral(CATALOGUE_COMPILER), QStringList{kind, output} + sources);
    }

    Test_Environment env;
    // Built from env, so it must stay declared after it; members are initialised in the order of
    // declaration.
    const QString output = env.root() + QStringLiteral("/out");
};

TEST_F(CatalogueCompilerTest, RefusesWhatTheCardEditorRefusesNamingFileAndLine) {
    const QByteArray header = "code,name,red,green,blue\n";
    const struct {
        const char* what;
        QByteArray rows;
        const char* error;
    } cases[] = {
        {"same colour", "1,Red,200,0,0\n2,Rose,200,0,0\n",
         ":3: error: ''1 / RED'' has this colour"},
        {"same code in another case", "Ecru,Ecru,1,2,3\necru,Pale,4,5,6\n",
         ":3: error: ''ECRU'' has this code"},
        {"same name in another case", "1,Red,1,2,3\n2,RED,4,5,6\n",
         ":3: error: ''1'' has this name"},
        {"black", "310,Black,0,0,0\n", ":2: error: black"},
        {"white", "B5200,Snow White,255,255,255\n", ":2: error: white"},
        {"no code", " ,Red,1,2,3\n", ":2: error: a colour needs a code"},
        {"no name", "1,,1,2,3\n", ":2: error: a colour needs a name"},
        {"long code", "123456789,Red,1,2,3\n", ":2: error: the code is longer than 8"},
        {"long name", "1," + QByteArray(33, 'x') + ",1,2,3\n",
         ":2: error: the name is longer than 32"},
        {"component", "1,Red,256,0,0\n", ":2: error: red must be a whole number from 0 to 255"},
        {"field count", "1,Red,1,2\n", ":2: error: a line holds 5 fields"},
        {"character", "1,Red \xE2\x82\xAC\xE2\x86\x92,1,2,3\n",
         ":2: error: the name holds a character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Run_Result result =
            compile(QStringLiteral("cards"), {source(QStringLiteral("Card.csv"), header + c.rows)});
        EXPECT_EQ(result.exit_code, 1);
        // The expected text begins with the colon after the file name, so file, line and reason
        // must stand together. Only the start of a message is needed, and other output may
        // surround it.
        EXPECT_TRUE(result.errors.contains(QStringLiteral("Card.csv") + QString::fromUtf8(c.error)))
            << result.errors.toStdString();
        // No run in this test succeeds, so a card found here could only come from the refused
        // source.
        EXPECT_FALSE(platform::files::exists(output + QStringLiteral("/Card.cck")));
    }

    const Run_Result header_wrong =
        compile(QStringLiteral("cards"), {source(QStringLiteral("Card.csv"), "code,name\n")});
    EXPECT_EQ(header_wrong.exit_code, 1);
    EXPECT_TRUE(header_wrong.errors.contains(QStringLiteral("Card.csv:1: error: the first line")));
    // A card the new-card dialog would not name so.
    const Run_Result lower = compile(
        QStringLiteral("cards"), {source(QStringLiteral("anchor.csv"), header + "1,Red,1,2,3\n")});
    // The row itself is valid, so the refusal comes from the file name alone.
    EXPECT_EQ(lower.exit_code, 1);
    EXPECT_TRUE(lower.errors.contains(QStringLiteral("the card name anchor")));
}

TEST_F(CatalogueCompilerTest, WritesASortedLockedCardAndDropsCardsNoLongerShipped) {
    // Left in the output folder beforehand, so the listing after the run shows whether files
    // without a source are removed.
    platform::testing::write_file(output + QStringLiteral("/Old.cck"), "stale");
    // The source has a byte order mark, CRLF ends, blanks around a name, an accented letter, a
    // blank last line and rows out of order. The mark is a literal of its own because the c of
    // "code" is a hex digit and would be read into the escape before it.
    const Run_Result result = compile(
        QStringLiteral("cards"),
        {source(QStringLiteral("Mine.csv"),
                "\xEF\xBB\xBF"
                "code,name,red,green,blue\r\nB5200, snow white ,254,254,254\r\n12,Red,200,0,0\r\n"
                "5,Ros\xC3\xA9,200,100,100\r\n\r\n")});
    ASSERT_EQ(result.exit_code, 0) << result.errors.toStdString();
    EXPECT_EQ(QDir(output).entryList(QDir::Files), QStringList{QStringLiteral("Mine.cck")});
    // Numeric codes are ordered by value: 5 comes before 12, though as text it would come after.
    // The accented letter is capitalised too.
    const std::vector<cards::Card_Record> colours = {
        {200, 100, 100, QStringLiteral("5"), QStringLiteral("ROSÉ")},
        {200, 0, 0, QStringLiteral("12"), QStringLiteral("RED")},
        {254, 254, 254, QStringLiteral("B5200"), QStringLiteral("SNOW WHITE")},
    };
    // read_all returns an optional, so a missing file compares unequal and fails here as wrong
    // bytes do.
    EXPECT_EQ(platform::files::read_all(output + QStringLiteral("/Mine.cck")),
              formats::write_card_colours(QByteArray(), colours, formats::locked_card_header()));
}

TEST_F(CatalogueCompilerTest, StoresFabricsAsTheFabricEditorAndRefusesWhatItRefuses) {
    const QByteArray header =
        "name,maker,material,stitches,centimetres,red,green,blue,width,length,created,notes\n";
    // As with the cards, each case breaks one rule. The repeated name differs in case and ends in
    // a blank, so names are compared only after both are evened out. The 101 centimetres and the
    // width of 50001 lie just past what is accepted, and a quote left open is reported as a wrong
    // number of fields.
    const struct {
        const char* what;
        QByteArray rows;
        const char* error;
    } cases[] = {
        {"same name in another case",
         "Aida 14,A,B,55,10,1,2,3,110,1000,2026-12-18,\nAIDA 14 "
         ",A,B,55,10,1,2,3,110,1000,2026-12-18,\n",
         ":3: error: the fabric AIDA 14 is there already"},
        {"slash", "A/B,A,B,55,10,1,2,3,110,1000,2026-12-18,\n", ":2: error: a fabric name holds"},
        {"no name", " ,A,B,55,10,1,2,3,110,1000,2026-12-18,\n", ":2: error: a fabric needs a name"},
        {"no stitches", "X,A,B,0,10,1,2,3,110,1000,2026-12-18,\n", ":2: error: stitches must be"},
        {"too many centimetres", "X,A,B,55,101,1,2,3,110,1000,2026-12-18,\n",
         ":2: error: centimetres must be"},
        {"too wide", "X,A,B,55,10,1,2,3,50001,1000,2026-12-18,\n", ":2: error: width must be"},
        {"date", "X,A,B,55,10,1,2,3,110,1000,18/12/2026,\n", ":2: error: created is YYYY-MM-DD"},
        {"open quote", "X,A,B,55,10,1,2,3,110,1000,2026-12-18,\"notes\n",
         ":2: error: a line holds 12 fields"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Run_Result result =
            compile(QStringLiteral("fabrics"), {source(QStringLiteral("f.csv"), header + c.rows)});
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_TRUE(result.errors.contains(QStringLiteral("f.csv") + QString::fromUtf8(c.error)))
            << result.errors.toStdString();
    }

    // A stale fabric for the successful run below to remove; the refused runs above are not
    // checked for what they leave.
    platform::testing::write_file(output + QStringLiteral("/GONE.tjk"), "stale");
    // Blanks around name and maker are dropped, the name goes to capitals, and maker and material
    // get a capital first letter. Inside the quoted notes the comma is text and each doubled quote
    // stands for one.
    const Run_Result result = compile(
        QStringLiteral("fabrics"),
        {source(QStringLiteral("f.csv"),
                header + " aida 14 blanco , zweigart ,cotton,55,10,250,240,230,110,1000,2026-12-18,"
                         "\"Fine, \"\"soft\"\" cloth\"\n")});
    ASSERT_EQ(result.exit_code, 0) << result.errors.toStdString();
    EXPECT_EQ(QDir(output).entryList(QDir::Files),
              QStringList{QStringLiteral("AIDA 14 BLANCO.tjk")});
    // Starting from a fresh fabric fills the fields the source has no column for; the lines below
    // set those it does, and the lock.
    formats::Fabric_Record expected =
        clothsmith::Fresh_Fabric(QStringLiteral("AIDA 14 BLANCO"), QDate(2026, 12, 18));
    expected.Fabricante = QStringLiteral("Zweigart");
    expected.Materia_prima = QStringLiteral("Cotton");
    expected.Puntos = 55;
    expected.Centimetros = 10;
    expected.Color = clothsmith::Colour_Of(250, 240, 230);
    expected.Max_Ancho = 110;
    expected.Max_Largo = 1000;
    expected.Notas = QStringLiteral("Fine, \"soft\" cloth");
    expected.Lock_Flag = clothsmith::Locked;
    // The whole file is compared, so a field that the lines above do not mention must also match
    // the editor's fresh record.
    EXPECT_EQ(platform::files::read_all(output + QStringLiteral("/AIDA 14 BLANCO.tjk")),
              formats::encode_fabric_record(expected));
}

// Runs the install script against a temporary program folder, as often as a test calls it, so that
// a second run meets what the first one left and what the test changed.
class CatalogueInstallTest : public ::testing::Test {
protected:
    Run_Result install() const {
        // CMake needs the -D definitions ahead of -P, or the script runs without them.
        return run(QStringLiteral(CMAKE_COMMAND),
                   {QStringLiteral("-DSHIPPED=") + qEnvironmentVariable("SUITE_SHIPPED_DIR"),
                    QStringLiteral("-DPROGRAM_FOLDER=") + env.folder(), QStringLiteral("-P"),
                    QStringLiteral(INSTALL_CATALOGUES)});
    }
    // Lists names in a fixed order so that whole lists can be compared; a folder that does not
    // exist gives an empty list.
    QStringList files(const QString& folder) const {
        return QDir(env.path(folder)).entryList(QDir::Files, QDir::Name);
    }

    Test_Environment env;
};

TEST_F(CatalogueInstallTest, InstallsWhatIsMissingAndNeverReplacesTheUsersFiles) {
    ASSERT_EQ(install().exit_code, 0);
    EXPECT_EQ(files(QStringLiteral("paletas")), QStringList{QStringLiteral("DMC.cck")});
    ASSERT_EQ(files(QStringLiteral("tejidos")).size(), 31);
    const QString card = env.path(QStringLiteral("paletas/DMC.cck"));
    EXPECT_EQ(platform::files::read_all(card),
              platform::files::read_all(qEnvironmentVariable("SUITE_SHIPPED_DIR") +
                                        QStringLiteral("/paletas/DMC.cck")));

    // The user edits the card, keeps a fabric of their own under a shipped name in other letters,
    // deletes a shipped fabric and adds a card of their own; the next build installs again.
    const std::vector<cards::Card_Record> edited = {
        {10, 20, 30, QStringLiteral("310"), QStringLiteral("MY BLACK")}};
    // Written with the header of a new card, not a locked one, so header and colours both differ
    // from the shipped file.
    const QByteArray users_card =
        formats::write_card_colours(QByteArray(), edited, formats::new_card_header());
    platform::testing::write_file(card, users_card);
    // Where file names are case-sensitive, writing the lower-case name alone would leave the
    // shipped file beside it, so that one is removed first.
    ASSERT_TRUE(platform::files::remove(env.path(QStringLiteral("tejidos/AIDA 14 WHITE.tjk"))));
    platform::testing::write_file(env.path(QStringLiteral("tejidos/aida 14 white.tjk")), "mine");
    ASSERT_TRUE(platform::files::remove(env.path(QStringLiteral("tejidos/LINEN 36 NATURAL.tjk"))));
    platform::testing::write_file(env.path(QStringLiteral("paletas/Mine.cck")), "my card");

    // Finding files already in place is no error: the second run must succeed as well.
    ASSERT_EQ(install().exit_code, 0);
    EXPECT_EQ(platform::files::read_all(card), users_card);
    EXPECT_EQ(cards::Read_Card(QStringLiteral("DMC")).count(), 1);
    EXPECT_EQ(files(QStringLiteral("paletas")),
              (QStringList{QStringLiteral("DMC.cck"), QStringLiteral("Mine.cck")}));
    EXPECT_EQ(platform::files::read_all(env.path(QStringLiteral("paletas/Mine.cck"))), "my card");
    const QStringList fabrics = files(QStringLiteral("tejidos"));
    // The user's fabric takes the place of one shipped file, and deleting the linen leaves 30.
    // Putting the linen back makes 31; a second AIDA 14 WHITE would make 32.
    EXPECT_EQ(fabrics.size(), 31);
    EXPECT_TRUE(fabrics.contains(QStringLiteral("aida 14 white.tjk")));
    // contains is case-sensitive, so this tells the shipped spelling from the user's even where
    // the file system does not.
    EXPECT_FALSE(fabrics.contains(QStringLiteral("AIDA 14 WHITE.tjk")));
    EXPECT_EQ(platform::files::read_all(env.path(QStringLiteral("tejidos/aida 14 white.tjk"))),
              "mine");
    // A deleted shipped fabric counts as missing and comes back with the next install; only a file
    // under the same name, in whatever case, keeps it out.
    EXPECT_TRUE(fabrics.contains(QStringLiteral("LINEN 36 NATURAL.tjk")));
}
