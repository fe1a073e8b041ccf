/*
 * Reads and writes text settings in one INI file per application. Each call builds the file path
 * from location(), opens its own QSettings on it and synchronises, so no store object is kept
 * between calls. The only state held here is the folder override, and changing it redirects every
 * later call.
 */
#include "settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform::settings {

namespace {

QString& location_override() {
    static QString folder;
    return folder;
}

QString file_of(const QString& application) {
    return location() + u'/' + application + QStringLiteral(".ini");
}

QString group_key(const QString& section, const QString& key) {
    // QSettings takes the part before the slash as the INI group.
    return section + u'/' + key;
}

} // namespace

QString location() {
    if (!location_override().isEmpty()) return location_override();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/corvinda-suite");
}

void set_location(const QString& folder) {
    location_override() = folder;
}

QString get(const QString& application, const QString& section, const QString& key,
            const QString& default_value) {
    QSettings store(file_of(application), QSettings::IniFormat);
    // QSettings objects on the same file share cached values within a process, so this picks up
    // what another program wrote.
    store.sync();
    const QVariant value = store.value(group_key(section, key));
    // A key stored with empty text is still valid and returns that text; only a missing key yields
    // the default.
    return value.isValid() ? value.toString() : default_value;
}

void save(const QString& application, const QString& section, const QString& key,
          const QString& value) {
    // The folder may not exist before the first save.
    QDir().mkpath(location());
    QSettings store(file_of(application), QSettings::IniFormat);
    store.setValue(group_key(section, key), value);
    store.sync();
}

void remove_key(const QString& application, const QString& section, const QString& key) {
    QSettings store(file_of(application), QSettings::IniFormat);
    store.remove(group_key(section, key));
    store.sync();
}

void remove_section(const QString& application, const QString& section) {
    QSettings store(file_of(application), QSettings::IniFormat);
    // Given a group name, remove() drops all the keys below it.
    store.remove(section);
    store.sync();
}

} // namespace platform::settings
