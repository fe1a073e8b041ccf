#pragma once

#include <QString>

namespace printing {

class Page_Surface;

// Page texts are sized by the height of their letter "A" in millimetres: a routine asks for the
// font size whose "A" is as tall as it wants on one surface. The sheet is a scaled picture of the
// page, so the same height gives another size on the sheet than on paper, and every caller fits
// once per surface. Sizes are whole points tried upwards from 2, compared in single precision;
// the surface's FontSize is left at the last size tried, which need not be the result.

// The largest size whose "A" is not taller than `Target` (1 when size 2 already is; 0 when even the
// largest size, 150 on the sheet and 100 on paper, is shorter). Font name and weight as the
// caller set them.
double Fit_Font_Preview(Page_Surface& sheet, double Target);
double Fit_Font_Printer(Page_Surface& printer, double Target);
// The smallest size whose "A" is at least as tall as `Target` (2 when none is), after setting the
// surface's font name to `Font_Name`.
double Fit_Font_Name_Preview(Page_Surface& sheet, double Target, const QString& Font_Name);
double Fit_Font_Name_Printer(Page_Surface& printer, double Target, const QString& Font_Name);

// The pair a surface of either kind uses.
double fit_font(Page_Surface& surface, double Target);
double fit_font_name(Page_Surface& surface, double Target, const QString& Font_Name);

// Makes the installed printer named `Device_Name` current (exact name, letter case counting; the
// first of two with one name). The name is trimmed of blanks in the caller's variable. A name no
// printer has leaves the current printer in place.
void Select_Printer(QString& Device_Name);

} // namespace printing
