#pragma once

#include <QString>

namespace platform::settings {

// The per-user settings store: application, section, key; every value is text. Each application
// is one INI file, each section a group. Every call opens the store afresh, so a read sees what
// another program wrote meanwhile.

QString get(const QString& application, const QString& section, const QString& key,
            const QString& default_value = QString());
void save(const QString& application, const QString& section, const QString& key,
          const QString& value);
void remove_key(const QString& application, const QString& section, const QString& key);
void remove_section(const QString& application, const QString& section);

// Where the INI files live (default: the user's configuration folder + "/corvinda-suite").
// Tests point it at a temporary folder.
QString location();
void set_location(const QString& folder);

// The suite's one application name.
inline const QString Application = QStringLiteral("Corvinda");

} // namespace platform::settings
