#pragma once

#include <QString>
#include <cstdint>

namespace common {

// The language control every window carries: texts by number from the language file of the
// running program in the current language. A text the file does not hold yet reads as a
// placeholder ("##<42>##"), which is written into the file at once so that the language editor
// lists it for translation.
//
// It has no face and costs one string, so a window keeps it as a plain member:
//     common::Idioma Idioma;
//     Idioma.Inicia(255);          // the current language, once, before any Lee
//     setWindowTitle(Idioma.Lee(1));
// Every Lee and Guarda opens and closes the file; nothing is cached, so the language editor's
// changes are seen by the next call.
class Idioma {
public:
    // Chooses the language file program_folder + "doruva/" + program name + "." + language.
    // A language outside 0..11 (windows pass 255) is replaced by Idioma_actual(), also in the
    // caller's variable. Nothing is opened. Without a program name set for the process no file is
    // chosen, and every Lee answers its placeholder.
    void Inicia(std::int16_t& idioma);
    // The same for a number that need not be written back; returns the language chosen.
    std::int16_t Inicia(int idioma = 255);
    // The language editor's form: any program's file. `programa` becomes the file name
    // (its trimmed value + "." + the language, e.g. "Vocabrio.3"), also in the caller's variable.
    void Inicia(std::int16_t& idioma, QString& programa);

    // Text `Numero` (-k reads like k), trimmed of blanks, or its placeholder, which is then stored.
    // Before Inicia, or when the file cannot be opened, the placeholder is returned and nothing
    // is stored.
    QString Lee(int Numero) const;
    // Stores `Texto`, trimmed and cut to 126 characters, as text `Numero`; a blank text is stored
    // as the placeholder. Failures are ignored.
    void Guarda(int Numero, const QString& Texto) const;

    // The current language from the settings store (section "Idioma", key "Actual"), 0..11; a
    // missing, out-of-range or non-numeric value reads as 0.
    static std::int16_t Idioma_actual();
    // Saves the current language; a value outside 0..11 becomes 0, also in the caller's variable.
    static void Guarda_Idioma_Numero(std::int16_t& Numero);
    static std::int16_t Guarda_Idioma_Numero(int Numero);

    // The language file chosen by the last Inicia (empty before it).
    const QString& file_path() const { return path_; }

private:
    QString path_;
};

} // namespace common
