#pragma once

#include <QFont>

namespace common {

// "MS Sans Serif" at `points`, bold, falling back to the metric-compatible faces the setup
// installs: the face of the common controls' captions and numbers.
inline QFont ms_sans_serif_bold(double points) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace common
