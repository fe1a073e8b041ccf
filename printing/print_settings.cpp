/*
 * Keeps the print settings as texts in the suite's store and turns them into numbers for the page
 * routines. The readers build on each other: bounded() clamps whole(), which rounds real(), which
 * parses text(), and text() supplies the default for a missing key. Stored text that is not a
 * number falls back to the default once more, inside real().
 */
#include "printing/print_settings.h"

#include "platform/rounding.h"
#include "platform/settings_store.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <utility>

namespace printing::settings {

namespace {

const QHash<QString, QString>& defaults() {
    static const QHash<QString, QString> table = {
        {Printer_Pags_Simb, QString()},
        {Printer_Pags_Cuadros, QString()},
        {Orient_Pags_Simb, QStringLiteral("1")},
        {Orient_Pags_Cuadros, QStringLiteral("1")},
        {Num_Pags_Simb, QStringLiteral("1")},
        {Pags_Cuadros, QStringLiteral("2")},
        {Font_Pags, QStringLiteral("Arial")},
        {Fuente, QStringLiteral("Arial")},
        {Juego, QStringLiteral("0")},
        {Tipo_Pie, QStringLiteral("0")},
        {Esquinas, QStringLiteral("0")},
        {Separador, QStringLiteral("/")},
        {Cuadro, QStringLiteral("2")},
        {Linea_Fina, QStringLiteral("1")},
        {Linea_Gruesa, QStringLiteral("4")},
        {Linea_Paso, QStringLiteral("10")},
        {Linea_Lieal, QStringLiteral("15")},
        {Open, QString()},
        {CERRADO_OK, QStringLiteral("MAL")},
    };
    return table;
}

// Keys without a range of their own get the 16-bit limits, so bounded() can still narrow them to
// an int without overflow.
std::pair<int, int> range_of(const QString& key) {
    if (key == Num_Pags_Simb || key == Pags_Cuadros) return {1, 10};
    if (key == Linea_Fina || key == Linea_Gruesa) return {1, 25};
    if (key == Linea_Paso || key == Linea_Lieal) return {2, 100};
    return {-32768, 32767};
}

} // namespace

QString default_of(const QString& key) {
    return defaults().value(key);
}

QString text(const QString& key) {
    return platform::settings::get(platform::settings::Application, Section, key, default_of(key));
}

QString trimmed(const QString& key) {
    return text(key).trimmed();
}

void save(const QString& key, const QString& value) {
    platform::settings::save(platform::settings::Application, Section, key, value);
}

void save(const QString& key, long long value) {
    save(key, QString::number(value));
}

bool parse_number(const QString& text, double& value) {
    const QString t = text.trimmed();
    bool ok = false;
    // The C form goes first, so a stored 1.5 reads alike under every locale; only what it rejects
    // is tried in the user's form.
    value = QLocale::c().toDouble(t, &ok);
    if (!ok) value = QLocale().toDouble(t, &ok);
    return ok;
}

double real(const QString& key) {
    double value = 0;
    if (parse_number(text(key), value)) return value;
    // The result is not checked: a default that is no number, such as MAL for CERRADO_OK, leaves
    // value at 0.
    parse_number(default_of(key), value);
    return value;
}

long long whole(const QString& key) {
    return platform::round_half_even(real(key));
}

int bounded(const QString& key) {
    const auto [low, high] = range_of(key);
    // Clamped as long long and narrowed afterwards: Linea_Fina stored as 30 gives 25, and -3 gives
    // 1.
    return static_cast<int>(std::clamp<long long>(whole(key), low, high));
}

} // namespace printing::settings
