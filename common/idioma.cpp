/*
 * Finds a window's texts in a file of fixed-size records, one file per program and language.
 * Inicia only settles the path; Lee and Guarda then go straight to a record's offset, and do
 * nothing to the file while the path is empty. The current language lives in the settings store,
 * and numbers from there or from callers are checked against the same range before use.
 */
#include "idioma.h"

#include "common/program_name.h"
#include "formats/language_record.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/rounding.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"

namespace common {

namespace {

const QString Section = QStringLiteral("Idioma");
const QString Key = QStringLiteral("Actual");
constexpr int Languages = 12;

// Takes 64 bits so that the callers' different integer types can be tested before any narrowing.
bool in_range(qint64 language) {
    return language >= 0 && language < Languages;
}

QString file_in_language_folder(const QString& name) {
    return platform::program::folder() + QStringLiteral("doruva/") + name;
}

} // namespace

void Idioma::Inicia(std::int16_t& idioma) {
    if (!in_range(idioma)) idioma = Idioma_actual();
    const QString program = program_name();
    path_ = program.isEmpty() ? QString()
                              : file_in_language_folder(program + u'.' + QString::number(idioma));
}

std::int16_t Idioma::Inicia(int idioma) {
    // The range is checked before narrowing, since 65536 cut to 16 bits would pass as language 0.
    // The -1 makes the next call fall back to the current language, and the 16-bit variable
    // selects the reference overload instead of this one again.
    std::int16_t language = in_range(idioma) ? static_cast<std::int16_t>(idioma) : -1;
    Inicia(language);
    return language;
}

void Idioma::Inicia(std::int16_t& idioma, QString& programa) {
    if (!in_range(idioma)) idioma = Idioma_actual();
    // The caller's variable gains the suffix, so it must hold the bare name on each call: passing
    // "Vocabrio.3" back in for language 3 would give "Vocabrio.3.3".
    programa = programa.trimmed() + u'.' + QString::number(idioma);
    path_ = file_in_language_folder(programa);
}

QString Idioma::Lee(int Numero) const {
    const QString placeholder = formats::language_placeholder(Numero);
    if (path_.isEmpty() || !formats::language_number_valid(Numero)) return placeholder;
    const qint64 offset = formats::language_record_offset(Numero);
    // A failed read and a record that does not decode both fall through to storing the
    // placeholder. The result of that write is not checked, so the caller gets the placeholder
    // either way.
    if (const auto bytes = platform::files::read_at(path_, offset, formats::Language_Record_Size)) {
        if (auto text = formats::decode_language_record(*bytes)) return *std::move(text);
    }
    platform::files::write_at(path_, offset, formats::encode_language_record(placeholder));
    return placeholder;
}

void Idioma::Guarda(int Numero, const QString& Texto) const {
    if (path_.isEmpty() || !formats::language_number_valid(Numero)) return;
    QString text = platform::trim_blanks(Texto);
    // Tested after trimming, so a text of blanks alone also becomes the placeholder.
    if (text.isEmpty()) text = formats::language_placeholder(Numero);
    platform::files::write_at(path_, formats::language_record_offset(Numero),
                              formats::encode_language_record(text));
}

std::int16_t Idioma::Idioma_actual() {
    const QString stored =
        platform::settings::get(platform::settings::Application, Section, Key, QStringLiteral("0"))
            .trimmed();
    bool ok = false;
    // Whole numbers are tried first; text such as "3.2" fails here and is read as a fraction, then
    // rounded. The range check comes last and covers both ways, so "12" and "-1" give 0.
    qint64 language = stored.toLongLong(&ok);
    if (!ok) {
        const double fraction = stored.toDouble(&ok);
        language = ok ? platform::round_half_even(fraction) : 0;
    }
    return in_range(language) ? static_cast<std::int16_t>(language) : 0;
}

void Idioma::Guarda_Idioma_Numero(std::int16_t& Numero) {
    if (!in_range(Numero)) Numero = 0;
    platform::settings::save(platform::settings::Application, Section, Key,
                             QString::number(Numero));
}

std::int16_t Idioma::Guarda_Idioma_Numero(int Numero) {
    // Checked at full width, as 65537 would otherwise narrow to a valid 1. The named variable is
    // what the reference overload needs.
    std::int16_t language = in_range(Numero) ? static_cast<std::int16_t>(Numero) : 0;
    Guarda_Idioma_Numero(language);
    return language;
}

} // namespace common
