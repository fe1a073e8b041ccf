/*
 * Runs one drawing routine on the preview sheet and, for printed pages, on the printer as well,
 * and converts the packed colours and the numbers that pages show. on_surfaces() builds a surface
 * for each target from the context and skips the printer when it has no page to offer.
 */
#include "printing/renderer.h"

#include "platform/printing.h"

#include <QLocale>
#include <cmath>

namespace printing {

Page_Surface sheet_surface(Render_Context& context) {
    return Page_Surface(*context.sheet, context.sheet_state, context.Page_Width,
                        context.Page_Height);
}

std::optional<Page_Surface> printer_surface(Render_Context& context) {
    platform::printing::Printer* printer = context.printer;
    if (!printer) return std::nullopt;
    QPainter* painter = printer->page();
    if (!painter) return std::nullopt;
    const QSizeF size = printer->printable_mm();
    const double dots = printer->dots_per_mm();
    return std::optional<Page_Surface>(std::in_place, Page_Surface::Kind::Printer, *painter,
                                       context.printer_state, size.width(), size.height(), dots,
                                       dots);
}

void on_surfaces(Render_Context& context, bool Print_Flag,
                 const std::function<void(Page_Surface&)>& draw) {
    {
        // The inner block ends the sheet's surface before the printer's is made.
        Page_Surface sheet = sheet_surface(context);
        draw(sheet);
    }
    if (!Print_Flag) return;
    std::optional<Page_Surface> printer = printer_surface(context);
    if (printer) draw(*printer);
}

QRgb packed_to_rgb(std::int64_t packed) {
    // 2760 is 200 + 256 x 10 and gives red 200, green 10, blue 0; bits above the lowest 24 are
    // dropped.
    const auto bits = static_cast<std::uint32_t>(packed);
    return qRgb(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                static_cast<int>((bits >> 16) & 0xFF));
}

QString number_text(double value) {
    // The size limit keeps the cast within long long; 18.18 is not whole and goes on to the
    // locale.
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

} // namespace printing
