#pragma once

#include "common/program_name.h"
#include "formats/frame_file.h"
#include "frames/frame_model.h"
#include "palette/palette_table.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace frames::testing {

// A fresh installation of framesmith for one test: its program folder with the data folders and
// the shipped texts, the program-wide state as at start and an empty palette.
class Frames_Test : public ::testing::Test {
protected:
    platform::testing::Test_Environment env;

    void SetUp() override {
        common::set_program_name(common::Program_Frames);
        env.install_languages();
        Reset_Program_State();
        Program_Folder = env.folder();
        for (const char* folder : {"entorno", "marcos", "paletas", "motivos"})
            QDir().mkpath(env.path(QString::fromLatin1(folder)));
        palette::palette_table().clear_all();
    }
    void TearDown() override {
        palette::palette_table().clear_all();
        Reset_Program_State();
        common::set_program_name(QString());
    }
};

// A palette record with a code, a colour and texts.
inline formats::Palette_Record colour(const QString& code, int r, int g = 0, int b = 0) {
    formats::Palette_Record record;
    record.R = static_cast<std::uint8_t>(r);
    record.G = static_cast<std::uint8_t>(g);
    record.B = static_cast<std::uint8_t>(b);
    record.Codigo = code;
    record.Nombre = QStringLiteral("Color ") + code;
    record.Marca = QStringLiteral("DMC");
    return record;
}

} // namespace frames::testing
