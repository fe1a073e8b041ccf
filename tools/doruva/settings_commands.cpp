/*
 * Matches a typed answer to a table of commands and deletes the settings sections of the one
 * found. Lookup and deletion are separate steps; the message, title and reload flag are only
 * handed back, for the caller to act on.
 */
#include "tools/doruva/settings_commands.h"

#include "platform/settings_store.h"

namespace doruva {

namespace {

const QString Idioma = QStringLiteral("Idioma");

} // namespace

QString maintenance_title() {
    return QStringLiteral("Setting");
}

QString maintenance_prompt() {
    return QStringLiteral("COMMAND ?\n\nDELREGCVD\nPCVCUEVBJ\nFZDKUUMPT\n");
}

std::optional<Maintenance_Command> maintenance_command(const QString& answer) {
    const QString rudavevi = QStringLiteral("Rudavevi");
    const QString configuracion = QStringLiteral("Configuracion");
    const QString del_reg = QStringLiteral("DEL REG");
    // The reload flag is set on the commands that delete "Idioma".
    const Maintenance_Command commands[] = {
        {QStringLiteral("PCVCUEVBJ"), {rudavevi}, QStringLiteral("PCVCUEVBJ OK"), del_reg, false},
        {QStringLiteral("DELREGCVD"),
         {configuracion},
         QStringLiteral("DELREGCVD OK"),
         del_reg,
         false},
        {QStringLiteral("OCQFUQBPT"),
         {Idioma},
         QStringLiteral("OCQFUQBPT OK"),
         QStringLiteral("DEL LIN"),
         true},
        {QStringLiteral("FZDKUUMPT"),
         {rudavevi, configuracion, Idioma},
         QStringLiteral("FZDKUUMPT OK"),
         del_reg,
         true},
    };
    // Only the letter case is levelled, so "DelRegCvd" matches but a leading blank does not.
    // Answers in the table must be in upper case, or nothing typed could match them.
    const QString typed = answer.toUpper();
    for (const Maintenance_Command& command : commands)
        if (typed == command.answer) return command;
    return std::nullopt;
}

void run_maintenance(const Maintenance_Command& command) {
    for (const QString& section : command.sections)
        platform::settings::remove_section(platform::settings::Application, section);
}

} // namespace doruva
