/*
 * Loads the design given at start-up, then decides whether it also becomes the current design
 * file. A failed load, or the import's work file, leaves Design_Path and Design_File_Title as they
 * were.
 */
#include "designer/command_line_design.h"

#include "designer/main_window.h"
#include "designer/program_state.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

namespace designer {

namespace {

constexpr int Last_Hand_Over_Number = 1965;

} // namespace

bool Is_Import_Hand_Over(const QString& path) {
    const QFileInfo file(path);
    const QString name = file.fileName();
    // Four digits at most, so toInt below cannot overflow.
    if (name.isEmpty() || name.size() > 4) return false;
    for (const QChar c : name)
        if (c < u'0' || c > u'9') return false;
    if (name.toInt() > Last_Hand_Over_Number) return false;
    const QString work_folder =
        QDir::cleanPath(QFileInfo(Program_Folder + QStringLiteral("entorno")).absoluteFilePath());
    // Both sides are absolute and cleaned, so "entorno/../entorno/731" still matches.
    return QDir::cleanPath(file.absolutePath()) == work_folder;
}

void Open_Command_Line_Design(Cvd& window, const QString& path) {
    if (!window.Carga_CVD(path) || Is_Import_Hand_Over(path)) return;
    Design_Path = QFileInfo(path).absoluteFilePath();
    Design_File_Title = platform::files::name_of(Design_Path);
}

} // namespace designer
