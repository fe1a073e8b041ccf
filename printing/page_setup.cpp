/*
 * Sizes the on-screen sheet to the paper's proportions and readies the printer named in the
 * settings, reporting its printable area.
 */
#include "printing/page_setup.h"

#include "platform/printing.h"
#include "printing/font_fitting.h"
#include "printing/print_settings.h"

namespace printing {

// The page's longer side gets 95% of the area's shorter side: 210 x 297 in 400 x 300 gives about
// 201.5 x 285. In a wide area, a square page keeps `previous`.
QSizeF fit_sheet(QSizeF area, double page_width, double page_height, QSizeF previous) {
    const double FW = area.width(), FH = area.height();
    const double PW = page_width, PH = page_height;
    if (PW <= 0 || PH <= 0) return previous;
    if (FW > FH) {
        if (PH > PW) {
            const double height = FH - FH * 5 / 100;
            return {height * PW / PH, height};
        }
        if (PH < PW) {
            const double width = FH - FH * 5 / 100;
            return {width, width * PH / PW};
        }
        return previous;
    }
    if (PH > PW) {
        const double height = FW - FW * 5 / 100;
        return {height * PW / PH, height};
    }
    const double width = FW - FW * 5 / 100;
    return {width, width * PH / PW};
}

QSizeF prepare_printer(const QString& printer_key, const QString& orientation_key) {
    QString name = settings::text(printer_key);
    Select_Printer(name);
    platform::printing::Printer* printer = platform::printing::current();
    if (!printer) return {};
    // An open document is ended before the orientation changes; the printable area is read last.
    if (printer->document_open()) printer->end_document();
    printer->set_orientation(static_cast<int>(settings::whole(orientation_key)));
    return printer->printable_mm();
}

} // namespace printing
