#pragma once

// What the tests of zaduduzi's step 1 share: a fresh installation with the shipped texts and the
// work folders, the program-wide state emptied, fabric files, test pictures written as files,
// and a step 1 window loaded and shown as the splash hands it over.

#include "common/idioma.h"
#include "common/program_name.h"
#include "formats/fabric_record.h"
#include "importing/histogram_window.h"
#include "importing/import_state.h"
#include "importing/step1_window.h"
#include "importing/wizard_moves.h"
#include "platform/files.h"
#include "platform/imaging.h"
#include "platform/settings_store.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace zaduduzi::testing {

// A picture with a distinct colour in every pixel, so that a resize or a flip shows.
inline platform::imaging::Picture pattern(int width, int height) {
    platform::imaging::Picture p(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.set_rgb(x, y, (x * 7) % 251, (y * 11) % 241, (x + y) % 200 + 30);
    return p;
}

class Step1_Test : public ::testing::Test {
protected:
    Step1_Test() {
        common::set_program_name(common::Program_Import);
        env.install_languages();
        reset_import_state();
        Program_Folder = env.folder();
        for (const char* folder : {"entorno", "paletas"})
            QDir().mkpath(env.path(QString::fromLatin1(folder)));
        Set_Step2_Opener([this] { ++step2_opened; });
    }
    ~Step1_Test() override {
        if (window) {
            window->Restart_Designer = false;
            delete window.data();
        }
        Close_Histogram_Window();
        QApplication::processEvents();
        Set_Step2_Opener(nullptr);
        reset_import_state();
    }

    // The window as the splash hands it over: loaded, then shown.
    Importa_paso_1* open_window() {
        window = Create_Step1();
        platform::testing::show_active(*window);
        return window;
    }

    void write_fabric(const QString& file, const QString& name, int stitches, int centimetres,
                      std::int32_t colour = 0xFFFFFF) {
        formats::Fabric_Record record;
        record.Nombre = name;
        record.Fabricante = QStringLiteral("Zweigart");
        record.Materia_prima = QStringLiteral("Algodón");
        record.Puntos = stitches;
        record.Centimetros = centimetres;
        record.Color = colour;
        platform::testing::write_file(env.path(QStringLiteral("tejidos/") + file),
                                      formats::encode_fabric_record(record));
    }

    // A lossless picture file in the temporary folder; returns its path.
    QString write_picture(const QString& name, const platform::imaging::Picture& picture) {
        const QString path = env.root() + QStringLiteral("/pictures/") + name;
        QDir().mkpath(env.root() + QStringLiteral("/pictures"));
        picture.image().save(path, "PNG");
        return path;
    }

    // Opens a picture through the open button, the dialog answering with `path`.
    void open_picture(const QString& path) {
        env.dialogs.files.push_back(path);
        QTest::mouseClick(window->Abrir_Imagen, Qt::LeftButton);
    }

    QString text(int number) const {
        common::Idioma idioma;
        idioma.Inicia(255);
        return idioma.Lee(number);
    }

    std::optional<platform::imaging::Picture> work_file(const QString& name) const {
        return platform::imaging::load(work_path(name));
    }

    platform::testing::Test_Environment env;
    QPointer<Importa_paso_1> window;
    int step2_opened = 0;
};

} // namespace zaduduzi::testing
