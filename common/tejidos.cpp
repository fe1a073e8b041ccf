/*
 * Keeps a list of fabric files and the one fabric decoded last. Counting and reading both list the
 * folder afresh, so positions follow the files on disk, while the stitch calculation uses only the
 * fabric in memory. Inicializa has to come first: with an empty base folder the list stays empty
 * and every read fails.
 */
#include "tejidos.h"

#include "platform/files.h"

#include <QLocale>
#include <algorithm>

namespace common {

void Tejidos::Inicializa(const QString& Ruta0) {
    base_ = Ruta0;
    if (!base_.isEmpty() && !base_.endsWith(u'/')) base_ += u'/';
    if (!base_.isEmpty()) platform::files::make_folder(Ruta());
    Refresca();
}

void Tejidos::Refresca() {
    files_ =
        base_.isEmpty() ? QStringList() : platform::files::list(Ruta(), {QStringLiteral("*.tjk")});
}

QString Tejidos::Ruta() const {
    return base_ + QStringLiteral("tejidos/");
}

std::int16_t Tejidos::Cantidad() {
    Refresca();
    // Capped at 32767, so a larger count cannot wrap to a negative one.
    return static_cast<std::int16_t>(std::min<qsizetype>(files_.size(), INT16_MAX));
}

QString Tejidos::Calcula(int Puntadas) const {
    if (Puntadas == 0 || fabric_.Centimetros == 0 || fabric_.Puntos == 0)
        return QStringLiteral("0,00");
    // The product in 64 bits: a damaged file may hold any count.
    const double cm =
        static_cast<double>(static_cast<std::int64_t>(Puntadas) * fabric_.Centimetros) /
        fabric_.Puntos;
    // 140 stitches on a fabric of 55 per 10 cm give 1400 / 55 = 25.4545, written 25.45 or 25,45.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(cm, 'f', 2);
}

bool Tejidos::Lee(int Numero) {
    const int count = Cantidad();
    if (Numero > count || Numero <= 0) return false;
    const auto bytes =
        platform::files::read_at(Ruta() + files_[Numero - 1], 0, formats::Fabric_Record_Size);
    if (!bytes) return false;
    // Decoded into a local first; fabric_ is replaced only after success, which keeps the former
    // fabric on failure.
    auto fabric = formats::decode_fabric_record(*bytes);
    if (!fabric) return false;
    fabric_ = *std::move(fabric);
    return true;
}

} // namespace common
