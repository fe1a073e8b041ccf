#pragma once

#include <QSizeF>
#include <QString>

namespace printing {

// The preview sheet's size in an area of `area` (any unit) for a page of `page_width` x
// `page_height` mm: the page's longer side becomes 95 % of the area's shorter side and the other
// side follows the page's proportions. A square page in an area wider than tall keeps `previous`.
QSizeF fit_sheet(QSizeF area, double page_width, double page_height, QSizeF previous);

// The current printer prepared for one kind of page: the installed printer named by the setting
// `printer_key` made current (a name no printer has keeps the current one), the orientation of
// `orientation_key` set. Returns its printable size in millimetres (empty without a printer).
QSizeF prepare_printer(const QString& printer_key, const QString& orientation_key);

} // namespace printing
