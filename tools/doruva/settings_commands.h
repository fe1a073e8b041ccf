#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace doruva {

// The maintenance commands, typed into the input box of the editor window: each deletes whole
// sections of the suite's settings store (a missing section is passed over) and is confirmed by a
// message. Deleting "Idioma" resets the current language and the offered languages of every
// program, so the editor window loads again afterwards.
struct Maintenance_Command {
    QString answer;
    QStringList sections;
    QString message;
    QString title;
    bool reload = false;
};

// The input box's title and prompt. The prompt does not list every command.
QString maintenance_title();
QString maintenance_prompt();
// The command an answer names, compared in upper case; nothing for any other answer.
std::optional<Maintenance_Command> maintenance_command(const QString& answer);
// Deletes the command's sections.
void run_maintenance(const Maintenance_Command& command);

} // namespace doruva
