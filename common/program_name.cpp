/*
 * Holds the one program name of the process and translates executable names into product names. A
 * name that was set wins; otherwise program_name works it out from the running executable. Setting
 * the name also gives the palette control a way to fetch this program's texts.
 */
#include "program_name.h"

#include "common/idioma.h"
#include "palette/paletero.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace common {

namespace {

// A static inside a function is built on first use, so the name is ready even for code that runs
// during static initialisation.
QString& name_of_process() {
    static QString name;
    return name;
}

} // namespace

void set_program_name(const QString& name) {
    name_of_process() = name.trimmed();
    // The palette control, a library below this one, shows a text of the program's file too.
    palette::Paletero::set_host_texts([](int number) {
        // The function captures nothing, so it stays valid however long the palette control keeps
        // it.
        Idioma idioma;
        idioma.Inicia(255);
        return idioma.Lee(number);
    });
}

QString program_name() {
    if (!name_of_process().isEmpty()) return name_of_process();
    // Qt knows the executable's path only once an application object exists.
    if (!QCoreApplication::instance()) return {};
    return program_name_of(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString program_name_of(const QString& executable) {
    static const QStringList executables = {
        QStringLiteral("corvinda"),      QStringLiteral("rudavevi"), QStringLiteral("framesmith"),
        QStringLiteral("chartsmith"),    QStringLiteral("zaduduzi"), QStringLiteral("clothsmith"),
        QStringLiteral("doruva-editor"), QStringLiteral("huesmith")};
    // Matched to the list above by position, so both must keep the same order: "framesmith" at
    // index 2 gives Program_Frames.
    const QString names[] = {Program_Designer,  Program_Print,   Program_Frames,
                             Program_Cards,     Program_Import,  Program_Fabrics,
                             Program_Languages, Program_Palettes};
    const qsizetype i = executables.indexOf(executable.toLower());
    return i < 0 ? QString() : names[i];
}

} // namespace common
