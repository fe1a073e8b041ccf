/*
 * Exercises the platform helpers through their public calls: rounding, text and byte formats,
 * files, settings, components, dialogs, program start. Tests that reach outside the process create
 * a Test_Environment first, which supplies a folder to work in and records of the dialogs and
 * started programs to read back. Later lines of a test often rest on what earlier ones left, such
 * as a saved file or a queued answer, so their order matters.
 */
#include "platform/byte_io.h"
#include "platform/call_error.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/rounding.h"
#include "platform/settings_store.h"
#include "platform/testing/test_environment.h"
#include "platform/text_codec.h"

#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;
using platform::testing::Test_Environment;

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    // 2.5 and 3.5 lie halfway and go to the even 2 and 4; 0.6 and 0.4 go to the nearer number.
    // 1e300 does not fit in 64 bits and is held to the largest value.
    const struct {
        double in;
        std::int64_t out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.6, 1}, {0.4, 0}, {-0.5, 0}, {1e300, INT64_MAX}};
    for (const auto& c : cases) EXPECT_EQ(round_half_even(c.in), c.out) << c.in;
    // Below zero the two differ: floor goes down to -1, trunc cuts towards zero.
    EXPECT_EQ(whole_floor(-0.5), -1);
    EXPECT_EQ(whole_trunc(-0.5), 0);
}

TEST(TextCodec, Windows1252RoundTrip) {
    const QString text = QStringLiteral("AÑIL ñ € œ");
    const QByteArray bytes = to_cp1252(text);
    // One byte per character, so byte 1 is Ñ, 5 is ñ and 7 is €, which sits at 0x80 in this set.
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 0xF1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[7]), 0x80);
    EXPECT_EQ(from_cp1252(bytes), text);
    EXPECT_EQ(to_cp1252(QStringLiteral("漢")), QByteArray("?"));
}

TEST(TextCodec, UpperCaseStaysWithinWindows1252) {
    EXPECT_EQ(to_upper_cp1252(QStringLiteral("añil ÿ œ š ž àé")),
              QStringLiteral("AÑIL Ÿ Œ Š Ž ÀÉ"));
    // No capital in the set, or not one character: as it was.
    EXPECT_EQ(to_upper_cp1252(QStringLiteral("µm straße")), QStringLiteral("µM STRAßE"));
}

TEST(TextCodec, FixedFieldsArePaddedAndTrimmed) {
    EXPECT_EQ(fixed_field(QStringLiteral("310"), 8), QByteArray("310     "));
    EXPECT_EQ(fixed_field(QStringLiteral("123456789"), 8), QByteArray("12345678"));
    EXPECT_EQ(read_fixed_field(QByteArray(" 310    ")), QStringLiteral("310"));
    // The length is passed because the constructor would otherwise stop at the NUL. Reading ends
    // there too: a leading NUL gives an empty text, and the c after ab is dropped.
    EXPECT_EQ(read_fixed_field(QByteArray("\0abc    ", 8)), QString());
    EXPECT_EQ(read_fixed_field(QByteArray("ab\0c", 4)), QStringLiteral("ab"));
}

TEST(ByteIo, FieldsAreLittleEndianAndBoundsChecked) {
    Byte_Writer w;
    // Fields follow without padding: i16 at 0, u32 at 2, text at 6 filled to 3 bytes, f64 at 9 to
    // 16. The seek leaves a gap, and the byte at 20 makes the size 21.
    w.i16(-2).u32(0x01020304).text(QStringLiteral("x"), 3).f64(1.5);
    w.seek(20).u8(7);
    const QByteArray bytes = w.data();
    ASSERT_EQ(bytes.size(), 21);
    EXPECT_EQ(bytes.left(2), QByteArray("\xFE\xFF", 2));
    Byte_Reader r(bytes);
    EXPECT_EQ(r.i16(0), -2);
    EXPECT_EQ(r.u32(2), 0x01020304u);
    EXPECT_EQ(r.text(6, 3), QStringLiteral("x"));
    EXPECT_EQ(r.f64(9), 1.5);
    EXPECT_EQ(r.u8(20), 7);
    EXPECT_FALSE(r.short_read());
    // Four bytes from 19 would run past the end at 21. A read that does not fit gives zero or
    // empty, not the part that is there: bytes(18, 10) returns none of the 3 bytes left.
    // short_read() tells such a zero from a stored one.
    EXPECT_EQ(r.i32(19), 0);
    EXPECT_EQ(r.u8(-1), 0);
    EXPECT_TRUE(r.bytes(18, 10).isEmpty());
    EXPECT_TRUE(r.short_read());
}

TEST(Files, FailedSaveKeepsThePreviousFile) {
    Test_Environment env;
    const QString path = env.path(QStringLiteral("doc.bin"));
    ASSERT_EQ(files::save_atomic(path, "first version"), 0);
    ASSERT_EQ(files::save_atomic(path, "second"), 0);
    EXPECT_EQ(files::read_all(path).value(), QByteArray("second"));

    EXPECT_EQ(files::save_atomic(QStringLiteral("  "), "x"), Error_Bad_File_Name);
    EXPECT_EQ(files::save_atomic(env.folder(), "x"), Error_Bad_File_Name);
    EXPECT_NE(files::save_atomic(env.path(QStringLiteral("missing/doc.bin")), "x"), 0);

    // A parent that is a file fails for every user, root included.
    EXPECT_NE(files::save_atomic(path + QStringLiteral("/inner"), "x"), 0);
    EXPECT_NE(files::save_atomic(QStringLiteral("/proc/corvinda-test"), "x"), 0);

    // With a full disk forced, the third save must report it and leave the content of the second
    // one whole.
    files::fail_saves_with(Error_Disk_Full);
    EXPECT_EQ(files::save_atomic(path, "third"), Error_Disk_Full);
    files::fail_saves_with(0);
    EXPECT_EQ(files::read_all(path).value(), QByteArray("second"));
}

TEST(Files, ReadingNeverCreatesAndListsIgnoreCase) {
    Test_Environment env;
    EXPECT_FALSE(files::read_all(env.path(QStringLiteral("none"))).has_value());
    EXPECT_FALSE(files::exists(env.path(QStringLiteral("none"))));
    EXPECT_TRUE(files::read_at(env.path(QStringLiteral("none")), 0, 4) == std::nullopt);

    for (const char* name : {"b.pck", "A.PCK", "c.cck", "a2.pck", ".hidden.pck", ".pck"})
        platform::testing::write_file(env.path(QString::fromLatin1(name)), "x");
    // The pattern also takes A.PCK, but neither c.cck nor the two names beginning with a dot.
    EXPECT_EQ(
        files::list(env.folder(), {QStringLiteral("*.pck")}),
        (QStringList{QStringLiteral("A.PCK"), QStringLiteral("a2.pck"), QStringLiteral("b.pck")}));
    // The name comes back as it is spelt on disk, not as it was asked for.
    EXPECT_EQ(files::find_no_case(env.folder(), QStringLiteral("C.CCK")),
              env.path(QStringLiteral("c.cck")));
    EXPECT_EQ(files::find_no_case(env.folder(), QStringLiteral("d.cck")), QString());

    // Writing at 10 creates the file and fills bytes 0 to 9 with zeros, 12 bytes in all. From 11
    // just the b is left; past the end the result is empty but present, unlike the nullopt for a
    // missing file.
    ASSERT_TRUE(files::write_at(env.path(QStringLiteral("rec")), 10, "ab"));
    EXPECT_EQ(files::read_all(env.path(QStringLiteral("rec"))).value(),
              QByteArray(10, '\0') + "ab");
    EXPECT_EQ(files::read_at(env.path(QStringLiteral("rec")), 11, 5).value(), QByteArray("b"));
    EXPECT_EQ(files::read_at(env.path(QStringLiteral("rec")), 50, 5).value(), QByteArray());
}

// A long read goes in parts on several processors: every part must land where one read puts it.
TEST(Files, LongReadsGiveWhatOneReadGives) {
    Test_Environment env;
    const QString path = env.path(QStringLiteral("long"));
    // The loop sets every byte, so the buffer starts unfilled. The top byte of the wrapping
    // product varies along the file, so that a part landing in the wrong place shows.
    QByteArray bytes(5 * 1024 * 1024 + 13, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((static_cast<std::uint32_t>(i) * 2654435761U) >> 24);
    platform::testing::write_file(path, bytes);
    // In turn: the whole file, far more than it holds, a stretch ending 13 bytes before the end,
    // one byte too many, and 100 bytes asked for where 10 are left. mid() cuts at the end in the
    // same way.
    const struct {
        qint64 offset, count;
    } cases[] = {{0, bytes.size()},
                 {0, qint64(1) << 30},
                 {7, bytes.size() - 20},
                 {1, bytes.size()},
                 {bytes.size() - 10, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        const std::optional<QByteArray> read = files::read_at(path, c.offset, c.count);
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(*read == bytes.mid(c.offset, c.count));
    }
}

TEST(Settings, KeysAndSectionsRoundTrip) {
    Test_Environment env;
    const QString app = settings::Application;
    EXPECT_EQ(
        settings::get(app, QStringLiteral("Idioma"), QStringLiteral("Actual"), QStringLiteral("0")),
        QStringLiteral("0"));
    settings::save(app, QStringLiteral("Idioma"), QStringLiteral("Actual"), QStringLiteral("9"));
    settings::save(app, QStringLiteral("Idioma"), QStringLiteral("3"), QStringLiteral("1"));
    settings::save(app, QStringLiteral("Configuracion"), QStringLiteral("Tejido"),
                   QStringLiteral("Aida 14"));
    EXPECT_EQ(settings::get(app, QStringLiteral("Idioma"), QStringLiteral("Actual")),
              QStringLiteral("9"));
    // With key 3 gone its default comes back, while Actual stays until the whole section goes; the
    // other section must survive that.
    settings::remove_key(app, QStringLiteral("Idioma"), QStringLiteral("3"));
    EXPECT_EQ(
        settings::get(app, QStringLiteral("Idioma"), QStringLiteral("3"), QStringLiteral("d")),
        QStringLiteral("d"));
    settings::remove_section(app, QStringLiteral("Idioma"));
    EXPECT_EQ(settings::get(app, QStringLiteral("Idioma"), QStringLiteral("Actual")), QString());
    EXPECT_EQ(settings::get(app, QStringLiteral("Configuracion"), QStringLiteral("Tejido")),
              QStringLiteral("Aida 14"));
}

namespace {
class Probe : public QWidget, public Persistent_Control {
public:
    using QWidget::QWidget;
    // Neither the default nor a stored value, so a -1 shows that neither InitProperties nor
    // ReadProperties ran.
    int value = -1;
    void InitProperties() override { value = 5; }
    void ReadProperties(const Property_Bag& bag) override { value = bag.Read("Value", 5).toInt(); }
    void WriteProperties(Property_Bag& bag) const override { bag.Write("Value", value, 5); }
};
} // namespace

TEST(Components, CreatedByClassNameAndRestoredFromTheirBag) {
    components::register_class(QStringLiteral("probe.Probe"),
                               [](QWidget* parent) { return new Probe(parent); });
    QWidget host;
    auto* fresh = dynamic_cast<Probe*>(components::create(QStringLiteral("probe.Probe"), &host));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->value, 5);

    Property_Bag bag;
    fresh->WriteProperties(bag);
    // 5 equals the default given to Write, so nothing is stored; the changed value 8 does reach
    // the bag.
    EXPECT_FALSE(bag.contains(QStringLiteral("Value")));
    fresh->value = 8;
    fresh->WriteProperties(bag);
    auto* restored =
        dynamic_cast<Probe*>(components::create(QStringLiteral("probe.Probe"), &host, &bag));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->value, 8);
    EXPECT_EQ(components::create(QStringLiteral("none.None"), &host), nullptr);
}

TEST(Dialogs, ScriptedAnswersAndDefaults) {
    Test_Environment env;
    // No answer is queued, so the default button decides: 2 is No, the second of Yes and No. A
    // queued answer goes before it.
    EXPECT_EQ(message_box("q", "t", Icon::Question, Buttons::YesNo, 2), Answer::No);
    env.dialogs.answers.push_back(Answer::Yes);
    EXPECT_EQ(message_box("q2", "t", Icon::Question, Buttons::YesNo, 2), Answer::Yes);
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.messages[1].text, QStringLiteral("q2"));
    EXPECT_FALSE(dialogs().open_file({}, nullptr).has_value());
    // Descriptions and patterns alternate between the bars; patterns parted by ';' end up in
    // brackets, parted by spaces.
    EXPECT_EQ(to_qt_filter(QStringLiteral("Diseños|*.cvd|Todos|*.a;*.b")),
              QStringLiteral("Diseños (*.cvd);;Todos (*.a *.b)"));
}

TEST(Program, StartsThroughTheStarterAndRefusesASecondInstance) {
    Test_Environment env;
    EXPECT_TRUE(env.folder().endsWith(u'/'));
    program::set_folder(env.folder());
    // The folder was given with its slash and must not gain a second one.
    EXPECT_FALSE(program::folder().endsWith(QStringLiteral("//")));

    EXPECT_TRUE(program::start(QStringLiteral("rudavevi"), QStringLiteral("*/a b/c.cvd")));
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path, env.folder() + QStringLiteral("rudavevi"));
    EXPECT_EQ(env.started[0].command_line, QStringLiteral("*/a b/c.cvd"));

    EXPECT_TRUE(program::claim_single_instance(QStringLiteral("probe")));
    // A second claim is refused even within the same process, until the name is released.
    EXPECT_FALSE(program::claim_single_instance(QStringLiteral("probe")));
    program::release_single_instance(QStringLiteral("probe"));
    EXPECT_TRUE(program::claim_single_instance(QStringLiteral("probe")));
    program::release_single_instance(QStringLiteral("probe"));
}
