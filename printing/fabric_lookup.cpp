/*
 * Copies the reader's current fabric into a design header, either for a fabric already chosen or
 * after finding the stored one by name. Both routes end in apply_fabric, which relies on the right
 * record having been read beforehand.
 */
#include "printing/fabric_lookup.h"

#include "common/fabric_list.h"
#include "common/tejidos.h"
#include "platform/program.h"
#include "platform/text_codec.h"

#include <QLocale>

namespace printing {

double calcula_number(const QString& text) {
    QString t = text.trimmed();
    bool ok = false;
    // The user's locale is tried first, then a dot as the decimal sign: where the locale refuses
    // "18,18", it becomes "18.18" and gives 18.18.
    double value = QLocale().toDouble(t, &ok);
    if (ok) return value;
    t.replace(u',', u'.');
    value = QLocale::c().toDouble(t, &ok);
    return ok ? value : 0;
}

void apply_fabric(const common::Tejidos& tejidos, formats::Design_Header& header) {
    header.Width_Cm = calcula_number(tejidos.Calcula(header.Width));
    header.Height_Cm = calcula_number(tejidos.Calcula(header.Height));
    header.Fabric_Colour = tejidos.Color();
    header.Fabric_Material = platform::trim_blanks(tejidos.Materia_prima())
                                 .left(formats::design_header_width::Fabric_Material);
    header.Fabric_Name =
        platform::trim_blanks(tejidos.Nombre()).left(formats::design_header_width::Fabric_Name);
}

bool Find_Current_Fabric(common::Tejidos& tejidos, formats::Design_Header& header) {
    tejidos.Inicializa(platform::program::folder());
    const int count = tejidos.Cantidad();
    QStringList names;
    // Records count from 1. An unreadable one still adds an empty name, so that list positions
    // keep matching record numbers.
    for (int i = 1; i <= count; ++i) names << (tejidos.Lee(i) ? tejidos.Nombre() : QString());
    const int found = common::find_fabric(names, common::stored_fabric());
    // The loop leaves the last record current, so the match is read again before its facts are
    // copied.
    if (found == 0 || !tejidos.Lee(found)) return false;
    apply_fabric(tejidos, header);
    return true;
}

} // namespace printing
