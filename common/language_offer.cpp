/*
 * Reads and writes, per language, whether it is offered, using the language number as the settings
 * key.
 */
#include "common/language_offer.h"

#include "common/program_start.h"
#include "platform/settings_store.h"

#include <QString>

namespace common {

namespace {

const QString Idioma = QStringLiteral("Idioma");

bool offered_by_default(int language) {
    return language == 0 || language == 3 || language == 5 || language == 9;
}

} // namespace

bool language_offered(int language) {
    const QString stored =
        platform::settings::get(platform::settings::Application, Idioma, QString::number(language));
    const bool fallback = offered_by_default(language);
    // A blank value counts as no value. Other text goes to truth_value with the same default, so
    // "nonsense" leaves language 9 offered and language 10 not.
    return stored.trimmed().isEmpty() ? fallback : truth_value(stored, fallback);
}

void save_language_offered(int language, bool offered) {
    platform::settings::save(platform::settings::Application, Idioma, QString::number(language),
                             offered ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace common
