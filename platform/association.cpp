/*
 * Registers a file type by writing two text files and then running the desktop's cache tools over
 * their folders. The filtered extension ties everything together: file names, MIME type and glob
 * all derive from it, so the package and the entry agree. Each output has its own escaping, XML
 * for the package and desktop-entry rules for the entry, with the program path quoted once more
 * inside the latter.
 */
#include "association.h"

#include "files.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace association {

namespace {

// The extension as a name part: lower case, letters, digits, '+', '-' and '_' only.
QString extension_name(const QString& extension) {
    // ".CVD" becomes "cvd". Dropping '.' and '/' keeps the result a single part of a file name.
    QString name;
    for (const QChar c : extension.toLower())
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
            c == u'_')
            name += c;
    return name;
}

QString file_stem(const QString& extension) {
    return QStringLiteral("corvinda-") + extension_name(extension);
}

// Double quotes are escaped as well as '<', '>' and '&', which matters because the type and the
// glob are written inside attributes.
QString xml_escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The escapes every string value of a desktop entry takes.
QString value_escaped(const QString& text) {
    QString out;
    // Only a space in first position needs an escape, because readers ignore blanks after the '=';
    // later spaces stay as they are.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u' ' && i == 0)
            out += QStringLiteral("\\s");
        else
            out += c;
    }
    return out;
}

// Judged by the suffix alone; the file is not opened and need not exist.
bool is_picture(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"png" || suffix == u"svg" || suffix == u"svgz" || suffix == u"xpm";
}

// A picture path is passed on unchecked. Any other path gets ".png" appended, so "/opt/corvinda"
// gives "/opt/corvinda.png" if that file exists and an empty text otherwise.
QString icon_of(const QString& icon) {
    if (icon.isEmpty()) return {};
    if (is_picture(icon)) return icon;
    const QString beside = icon + QStringLiteral(".png");
    return files::exists(beside) ? beside : QString();
}

void run_tool(const QString& name, const QString& folder) {
    const QString tool = QStandardPaths::findExecutable(name);
    // A desktop without the tool is a normal case, and the files already written stay in place.
    if (tool.isEmpty()) return;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(tool, {folder});
    // The caller is blocked while the tool runs, for up to 30 seconds. After a kill, the second
    // wait lets the process end before its QProcess is destroyed; after a normal finish it returns
    // at once.
    if (!process.waitForFinished(30000)) process.kill();
    process.waitForFinished(1000);
}

} // namespace

QString data_folder() {
    QString folder = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative path counts as unset. Trailing slashes are then removed, except that a lone "/"
    // stays.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.local/share");
    while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    return folder;
}

QString mime_type(const QString& extension) {
    const QString name = extension_name(extension);
    // The empty result is what makes Associate stop before it writes anything.
    return name.isEmpty() ? QString() : QStringLiteral("application/x-") + file_stem(extension);
}

QString mime_package_path(const QString& extension) {
    return data_folder() + QStringLiteral("/mime/packages/") + file_stem(extension) +
           QStringLiteral(".xml");
}

QString desktop_entry_path(const QString& extension) {
    return data_folder() + QStringLiteral("/applications/") + file_stem(extension) +
           QStringLiteral(".desktop");
}

// Two layers are applied, quoting first and the value escapes over the result, because a reader
// undoes them in the opposite order. So a$b becomes "a\$b" and is written as "a\\$b", and one
// backslash ends up as four.
QString exec_argument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        else if (c == u'%')
            quoted += u'%'; // a literal percent sign is doubled, also inside quotes
        quoted += c;
    }
    quoted += u'"';
    return value_escaped(quoted);
}

} // namespace association

void CAssociate::Associate() const {
    using namespace association;
    const QString type = mime_type(Extension);
    // Without a usable extension the glob would claim every file.
    if (type.isEmpty()) return;
    const QString glob = QStringLiteral("*.") + extension_name(Extension);

    const QString package =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"") +
        xml_escaped(type) + QStringLiteral("\">\n    <comment>") + xml_escaped(Title) +
        QStringLiteral("</comment>\n    <glob pattern=\"") + xml_escaped(glob) +
        QStringLiteral("\"/>\n  </mime-type>\n</mime-info>\n");

    // Empty when AppCommand is empty or ends in '/'; the title then serves as the name.
    const QString program = QFileInfo(AppCommand).fileName();
    // The %f stands outside the quoted program, since a field code inside quotes would not be
    // replaced by the file's path. The type needs no escaping because its variable part holds only
    // filtered characters.
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=") +
                    value_escaped(program.isEmpty() ? Title : program) +
                    QStringLiteral("\nComment=") + value_escaped(Title) +
                    QStringLiteral("\nExec=") + exec_argument(AppCommand) +
                    QStringLiteral(" %f\nMimeType=") + type + QStringLiteral(";\n");
    const QString icon = icon_of(DefaultIcon);
    if (!icon.isEmpty()) entry += QStringLiteral("Icon=") + value_escaped(icon) + u'\n';
    // NoDisplay keeps the entry out of the menus while it can still open files.
    entry += QStringLiteral("Terminal=false\nNoDisplay=true\n");

    const QString package_path = mime_package_path(Extension);
    const QString entry_path = desktop_entry_path(Extension);
    // The folders come first, since a new user account may have neither of them.
    files::make_folder(files::folder_of(package_path));
    files::make_folder(files::folder_of(entry_path));
    files::save_atomic(package_path, package.toUtf8());
    files::save_atomic(entry_path, entry.toUtf8());
    // The tools scan their folders, so both files have to be in place before they run. This one
    // takes the mime folder itself, not its packages subfolder.
    run_tool(QStringLiteral("update-mime-database"), data_folder() + QStringLiteral("/mime"));
    run_tool(QStringLiteral("update-desktop-database"),
             data_folder() + QStringLiteral("/applications"));
}

} // namespace platform
