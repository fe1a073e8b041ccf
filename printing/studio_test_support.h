#pragma once

// Window tests of rudavevi: a fresh installation with its texts, one fake A4 printer, designs and
// fabrics written as fixtures, and a way to act on a modal dialog once it shows.

#include "common/program_name.h"
#include "formats/design_file.h"
#include "formats/fabric_record.h"
#include "palette/palette_table.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "platform/testing/test_environment.h"
#include "printing/design_grid.h"
#include "printing/print_settings.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace printing::testing {

class Studio_Test : public ::testing::Test {
protected:
    Studio_Test() {
        common::set_program_name(common::Program_Print);
        env.install_languages();
        for (const char* folder : {"entorno", "trabajos", "tejidos", "paletas"})
            platform::files::make_folder(env.path(QString::fromLatin1(folder)));
        printer = &printers.add(QStringLiteral("Impresora"), QSizeF(210, 297), 5, 2);
        platform::printing::set_installed(&printers);
        platform::event_loop::set_slice(std::chrono::milliseconds(0));
        open_design() = Print_Design();
        palette::palette_table().clear_all();
    }
    ~Studio_Test() override {
        platform::printing::set_installed(nullptr);
        platform::event_loop::set_slice(std::chrono::milliseconds(10));
        open_design() = Print_Design();
        palette::palette_table().clear_all();
    }

    // A design of width x height cells, colour 1 red and colour 2 blue, a full cross of each.
    QString write_design(const QString& name, int width, int height,
                         std::int16_t version = formats::Designer_Format_Version) {
        formats::Design_File d;
        d.Format_Version = version;
        d.Header.Width = static_cast<std::int16_t>(width);
        d.Header.Height = static_cast<std::int16_t>(height);
        d.Header.Design_Title = QStringLiteral("Rosa de invierno");
        d.Header.Author = QStringLiteral("Ana");
        d.Header.Fabric_Name = QStringLiteral("LINO");
        d.Header.Fabric_Maker = QStringLiteral("Fábrica");
        for (int i : {1, 2}) {
            formats::Palette_Record& c = d.Header.Colours[static_cast<std::size_t>(i)];
            c.Codigo = QString::number(300 + i);
            c.Nombre = QStringLiteral("Color %1").arg(i);
            c.Marca = QStringLiteral("DMC");
            c.R = i == 1 ? 255 : 0;
            c.B = i == 2 ? 255 : 0;
            c.Puntos = 1;
        }
        d.Stitches = {{1, 1, 1, 1},
                      {static_cast<std::int16_t>(width), static_cast<std::int16_t>(height), 2, 1}};
        const QString path = env.path(QStringLiteral("trabajos/") + name);
        platform::testing::write_file(path, formats::encode_design_file(d));
        return path;
    }

    void write_fabric(const QString& file, const QString& name, int puntos, int centimetros) {
        formats::Fabric_Record f;
        f.Nombre = name;
        f.Fabricante = QStringLiteral("Zweigart");
        f.Materia_prima = QStringLiteral("Algodón");
        f.Puntos = puntos;
        f.Centimetros = centimetros;
        f.Color = 0xE0F0FF;
        platform::testing::write_file(env.path(QStringLiteral("tejidos/") + file),
                                      formats::encode_fabric_record(f));
    }

    // Waits until the deferred start that `timer` holds, started as its window loaded, has run
    // as it runs for a user: once the window is showing.
    static void wait_for_start(const QTimer* timer) {
        ASSERT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }));
    }

    // Runs `act` on the modal dialog of type T as soon as it is showing (from inside its exec).
    template <typename T> static void when_shown(std::function<void(T&)> act) {
        auto* timer = new QTimer(qApp);
        const QDeadlineTimer deadline(10000);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, act, deadline] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (dialog && dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(*dialog);
            } else if (deadline.hasExpired()) {
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE() << "the dialog never showed";
            }
        });
        timer->start();
    }

    platform::testing::Test_Environment env;
    platform::printing::Fake_Printers printers;
    platform::printing::Fake_Printer* printer = nullptr;
};

} // namespace printing::testing
