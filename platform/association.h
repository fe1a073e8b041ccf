#pragma once

#include <QString>

namespace platform {

// Registers a file type with the desktop so that opening a file of that type starts its program
// with the file's path: a shared-mime-info package (the type's glob and description) and a
// desktop entry (the program, quoted as the desktop-entry rules require, followed by the file)
// under the user's data folder ($XDG_DATA_HOME, by default ~/.local/share), after which the
// desktop's caches are rebuilt when their tools are installed. The caller fills the fields, then
// calls Associate:
//     platform::CAssociate a;
//     a.Title = QStringLiteral("Trabajo de Corvinda");
//     a.Class = a.Title + QStringLiteral(".NewExt");
//     a.Extension = QStringLiteral(".cvd");
//     a.AppCommand = platform::program::folder() + QStringLiteral("corvinda");
//     a.DefaultIcon = a.AppCommand;
//     a.Associate();
class CAssociate {
public:
    QString Title;       // description of the file type
    QString Class;       // name of the type's class; the desktop names the type by its extension
    QString Extension;   // with its dot, ".cvd"
    QString AppCommand;  // full path of the program that opens the type
    QString DefaultIcon; // icon: a picture file, or the program (then "<program>.png" if present)

    // Writes the package and the entry and refreshes the caches. Nothing is reported: a step that
    // fails is skipped and the caller goes on as if the type were registered. Running it again
    // with the same fields leaves the same files.
    void Associate() const;
};

namespace association {

// The user's data folder, without a trailing '/'.
QString data_folder();
// The names the desktop knows a type by: "application/x-corvinda-cvd" for ".cvd"; empty for an
// extension without letters or digits.
QString mime_type(const QString& extension);
QString mime_package_path(const QString& extension);
QString desktop_entry_path(const QString& extension);
// One argument of a desktop entry's Exec key, quoted and escaped, as written into the file.
QString exec_argument(const QString& argument);

} // namespace association

} // namespace platform
