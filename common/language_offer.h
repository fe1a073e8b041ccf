#pragma once

namespace common {

// Which languages the designer's language chooser offers, as the language editor doruva keeps
// them: key n ("0" to "11") of section "Idioma", "1" offered and "0" not. Without a key (or with
// one that reads as no number or truth value) languages 0, 3, 5 and 9 are offered.
bool language_offered(int language);
void save_language_offered(int language, bool offered);

} // namespace common
