// The designer's documents on a device with no room left: each save reports its failure as its
// caller expects it and leaves the previous file as it was.

#include "designer/design_io.h"
#include "designer/motif_io.h"
#include "designer/program_state.h"
#include "grid/grid_model.h"
#include "palette/palette_control.h"
#include "platform/files.h"
#include "platform/testing/full_device.h"
#include "platform/testing/test_environment.h"

#include <gtest/gtest.h>
#include <tuple>

using platform::testing::Device_Limit;
using platform::testing::Full_Device;

namespace {

enum class Document { Design, Settings, Motif };

struct Designer_Writer {
    const char* name;
    Document document;
    const char* folder;
    const char* file;
    bool reports_error_number; // otherwise true or false, reported here as 0 or 1
};

// GoogleTest finds this overload through the argument's namespace, so a failing case prints the
// writer's name instead of the raw bytes of the struct.
void PrintTo(const Designer_Writer& writer, std::ostream* out) {
    *out << writer.name;
}

const Designer_Writer Writers[] = {
    {"Design", Document::Design, "trabajos", "rosa.cvd", false},
    {"Settings", Document::Settings, "entorno", "Cvd2.ini", false},
    {"Motif", Document::Motif, "motivos", "rosa.mmk", true},
};

class DesignerFullDevice
    : public ::testing::TestWithParam<std::tuple<Device_Limit, Designer_Writer>> {
protected:
    void SetUp() override {
        // The program folder, motif buffer and current header are shared program state, so each
        // case resets them before it starts and again in TearDown. Otherwise one case's drawing
        // would carry over into the next.
        designer::reset_program_state();
        designer::Program_Folder = env.folder();
        grid.set_Ancho(30);
        grid.set_Alto(20);
        designer::Motif_Buffer.reset(2, 2);
        designer::Motif_Width = 2;
        designer::Motif_Height = 2;
    }
    void TearDown() override { designer::reset_program_state(); }

    const Designer_Writer& writer() const { return std::get<1>(GetParam()); }
    QString path() const {
        return env.path(QString::fromLatin1(writer().folder) + u'/' +
                        QString::fromLatin1(writer().file));
    }

    // One more colour, drawn in the grid and in the motif, and a wider settings record.
    void draw(int colour) {
        // The factor keeps the two colours used here apart, 40 and 80. It fits the 8-bit cast up
        // to colour 6 (240); colour 7 would wrap to 24.
        palette.Añade_Color(static_cast<std::uint8_t>(colour * 40), 2, 3,
                            QStringLiteral("C%1").arg(colour), QString(), QString());
        grid.ADD_Punto_FAST(1, colour, colour, colour);
        // Colours 1 and 2 land on cells (0,0) and (1,1), the last ones inside the 2 by 2 motif
        // made in SetUp. A third colour would need a larger buffer.
        designer::Motif_Buffer.set(1, colour - 1, colour - 1, colour);
        designer::Current_Header.Width = static_cast<std::int16_t>(40 + colour);
    }

    // Brings the writers to one convention, 0 for success. The two that return bool become 0 or 1,
    // while the motif's number passes through unchanged for the test to compare.
    int save() {
        switch (writer().document) {
        case Document::Design:
            return designer::Save_Design_File(path(), grid, palette, nullptr) ? 0 : 1;
        case Document::Settings:
            return designer::Save_Settings(palette) ? 0 : 1;
        case Document::Motif:
            return designer::Save_Motif_File(path(), palette);
        }
        return -1;
    }

    platform::testing::Test_Environment env;
    grid::Grid_Model grid;
    // Declared before palette, which is constructed from it: members are initialised in
    // declaration order.
    palette::Palette_Table table;
    palette::Palette_Control palette{table};
};

TEST_P(DesignerFullDevice, AFailedSaveKeepsThePreviousFileAndSaysSo) {
    Full_Device device(std::get<0>(GetParam()), env.path(QString::fromLatin1(writer().folder)));
    if (!device.unavailable().isEmpty()) GTEST_SKIP() << device.unavailable().toStdString();
    if (writer().document == Document::Settings) {
        // Save_Settings takes no path and chooses its own, so the size check below would look at
        // the wrong file if the two differed.
        ASSERT_EQ(path(), designer::Settings_File_Path());
    }
    draw(1);
    ASSERT_EQ(save(), 0);
    // Well inside Qt's write buffer, where a full disk used to pass unnoticed.
    ASSERT_LT(platform::files::size(path()), 16384);
    // Changes the document after the good save, so that its new content differs from the file
    // already on disk.
    draw(2);
    EXPECT_EQ(device.save_when_full([&] { return save(); }),
              writer().reports_error_number ? device.error_number() : 1);
}

// Crosses each device limit with each entry of Writers, so a new writer needs only a new row there
// and a case in save().
INSTANTIATE_TEST_SUITE_P(Writers, DesignerFullDevice,
                         ::testing::Combine(platform::testing::every_device_limit(),
                                            ::testing::ValuesIn(Writers)),
                         platform::testing::Device_Test_Name());

} // namespace
