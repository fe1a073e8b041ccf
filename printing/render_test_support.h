#pragma once

// A page to draw on for the renderer's tests: a preview sheet and a fake printer of the same A4
// page (200 x 287 mm printable), both at 4 pixels to the millimetre, and a small design.

#include "platform/files.h"
#include "platform/printing.h"
#include "platform/testing/test_environment.h"
#include "printing/print_settings.h"
#include "printing/renderer.h"

#include <cmath>
#include <gtest/gtest.h>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace printing::testing {

class Render_Test : public ::testing::Test {
protected:
    Render_Test() {
        printer = &printers.add(QStringLiteral("Fake"), QSizeF(210, 297), 5, 4);
        platform::printing::set_installed(&printers);
        platform::files::make_folder(env.path(QStringLiteral("entorno")));
        sheet = QImage(800, 1148, QImage::Format_RGB32);
        sheet.setDotsPerMeterX(Sheet_Dots_Per_Metre);
        sheet.setDotsPerMeterY(Sheet_Dots_Per_Metre);
        sheet.fill(Qt::white);
        context.sheet = &sheet;
        context.printer = printer;
        context.Page_Width = 200;
        context.Page_Height = 287;
        context.design = &design;
        for (int i = 0; i < 10; ++i)
            context.Key_Header_Texts[static_cast<std::size_t>(i)] = QStringLiteral("L%1:").arg(i);
        context.Key_Column_Headings = {QStringLiteral("Marca"), QStringLiteral("Referencia"),
                                       QStringLiteral("Nombre"), QStringLiteral("Puntos")};
    }
    ~Render_Test() override { platform::printing::set_installed(nullptr); }

    void set(const QString& key, const QString& value) { settings::save(key, value); }

    // The colour of the page at a point in millimetres.
    QRgb sheet_at(double x, double y) const {
        return sheet.pixel(static_cast<int>(x * 4), static_cast<int>(y * 4));
    }
    static QRgb at(const QImage& page, double x, double y) {
        return page.pixel(static_cast<int>(x * 4), static_cast<int>(y * 4));
    }
    // The printed page: the open one, or the last document printed.
    const QImage& paper() const {
        return printer->document_open() || printer->documents.empty() ? printer->open_page()
                                                                      : printer->documents.back();
    }
    // How many pixels of `colour` lie in the box (millimetres).
    static int count(const QImage& page, QRgb colour, QRectF box = QRectF(0, 0, 200, 287)) {
        int n = 0;
        const QRect px(static_cast<int>(box.left() * 4), static_cast<int>(box.top() * 4),
                       static_cast<int>(box.width() * 4), static_cast<int>(box.height() * 4));
        for (int y = std::max(px.top(), 0); y <= std::min(px.bottom(), page.height() - 1); ++y)
            for (int x = std::max(px.left(), 0); x <= std::min(px.right(), page.width() - 1); ++x)
                if (page.pixel(x, y) == colour) ++n;
        return n;
    }
    // Pixels that are not white in the box.
    static int inked(const QImage& page, QRectF box) {
        const int all = static_cast<int>(std::round(box.width() * 4)) *
                        static_cast<int>(std::round(box.height() * 4));
        return all - count(page, qRgb(255, 255, 255), box);
    }
    void clear_sheet() { sheet.fill(Qt::white); }

    platform::testing::Test_Environment env;
    platform::printing::Fake_Printers printers;
    platform::printing::Fake_Printer* printer = nullptr;
    QImage sheet;
    Print_Design design;
    Render_Context context;
};

} // namespace printing::testing
