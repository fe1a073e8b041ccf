/*
 * Turns fabric names into files of the folder "tejidos" and moves whole records between those
 * files and memory. A name goes through Fabric_Path to a path, and Read_Fabric_File and
 * Write_Fabric_File then work on the fixed-size record at the head of that file. A new fabric's
 * name passes New_Fabric_Name first and Check_New_Fabric_Name second, because the check compares
 * it as already trimmed and in upper case. Of the shared globals, the path functions depend on
 * Program_Folder, which must be set before they are called.
 */
#include "fabric_library.h"

#include "platform/files.h"
#include "platform/text_codec.h"

#include <algorithm>

namespace clothsmith {

QString Program_Folder;
formats::Fabric_Record Current_Fabric;
QString Current_Fabric_Name;
QString Selected_Fabric_Name;
bool Fabric_Modified = false;

namespace {

const QString Extension = QStringLiteral(".tjk");
const QStringList Pattern = {QStringLiteral("*.tjk")};

// The file name less its last four characters (".tjk", in whatever case it was listed).
QString base_of(const QString& file) {
    return file.left(file.size() - 4);
}

} // namespace

void reset_program_state() {
    Program_Folder.clear();
    Current_Fabric = {};
    Current_Fabric_Name.clear();
    Selected_Fabric_Name.clear();
    Fabric_Modified = false;
}

// The cast to unsigned keeps the extraction well defined for a negative colour: -1 gives 255 here
// and in the other two components.
int Red_Of(std::int32_t colour) {
    return static_cast<int>(static_cast<std::uint32_t>(colour) & 0xFF);
}

int Green_Of(std::int32_t colour) {
    return static_cast<int>((static_cast<std::uint32_t>(colour) >> 8) & 0xFF);
}

int Blue_Of(std::int32_t colour) {
    return static_cast<int>((static_cast<std::uint32_t>(colour) >> 16) & 0xFF);
}

// Clamping comes first so that no component spills into its neighbour: a red of 300 counts as 255
// instead of adding 1 to green. For 250, 240, 230 the sum is 250 + 61440 + 15073280 = 15134970.
std::int32_t Colour_Of(int red, int green, int blue) {
    return std::clamp(red, 0, 255) + 256 * std::clamp(green, 0, 255) +
           65536 * std::clamp(blue, 0, 255);
}

QString Fabric_Folder() {
    return Program_Folder + QStringLiteral("tejidos/");
}

QStringList Fabric_Names() {
    QStringList names;
    for (const QString& file : platform::files::list(Fabric_Folder(), Pattern)) {
        const QString name = base_of(file);
        if (!platform::trim_blanks(name).isEmpty()) names.push_back(name);
    }
    // A stable sort leaves names that differ only in letter case in the order the folder listed
    // them.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QString Fabric_Path(const QString& name) {
    const QString wanted = platform::trim_blanks(name);
    if (wanted.isEmpty()) return {};
    const QString folder = Fabric_Folder();
    const QString found = platform::files::find_no_case(folder, wanted + Extension);
    if (!found.isEmpty()) return found;
    // The list shows names trimmed, so a file whose name has blanks around it is still its own.
    for (const QString& file : platform::files::list(folder, Pattern))
        if (platform::trim_blanks(base_of(file)).compare(wanted, Qt::CaseInsensitive) == 0)
            return folder + file;
    // No file matched, so this path may not exist yet; the result alone does not tell a caller
    // which case it got.
    return folder + wanted + Extension;
}

std::optional<formats::Fabric_Record> Read_Fabric_File(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    // One record's length is read from the start of the file, so whatever follows the record stays
    // out of the decoding.
    const auto bytes = platform::files::read_at(path, 0, formats::Fabric_Record_Size);
    if (!bytes) return std::nullopt;
    return formats::decode_fabric_record(*bytes);
}

int Write_Fabric_File(const QString& path, const formats::Fabric_Record& fabric) {
    // The record is written in place of record 1, as before: a longer file keeps its tail.
    return platform::files::replace_head(path, formats::encode_fabric_record(fabric));
}

bool Fabric_File_Locked(const QString& path) {
    const auto fabric = Read_Fabric_File(path);
    return fabric && fabric->Lock_Flag == Locked;
}

double Record_Date(const QDate& day) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(day));
}

formats::Fabric_Record Fresh_Fabric(const QString& name, const QDate& today) {
    formats::Fabric_Record fabric;
    fabric.Nombre = name;
    fabric.Color = Colour_Of(255, 255, 255);
    fabric.Lock_Flag = 0;
    fabric.Created = Record_Date(today);
    return fabric;
}

QString New_Fabric_Name(const QString& typed) {
    return platform::to_upper_cp1252(platform::trim_blanks(typed));
}

Name_Refusal Check_New_Fabric_Name(const QString& name, const QStringList& fabric_files) {
    if (name.isEmpty()) return Name_Refusal::Empty;
    if (name.contains(u'/')) return Name_Refusal::Slash;
    if (name.contains(u'\\')) return Name_Refusal::Backslash;
    if (name.contains(u'?')) return Name_Refusal::Question;
    // Trimmed as the list shows them: a file " aida .tjk" is the fabric AIDA too.
    for (const QString& file : fabric_files)
        if (platform::trim_blanks(base_of(file)).toUpper() == name) return Name_Refusal::Exists;
    return Name_Refusal::None;
}

QString Notes_For_Editing(const QString& stored) {
    QString text = stored;
    // The pairs go first: replacing single carriage returns before them would turn one CR LF into
    // two line feeds.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString Notes_For_Record(const QString& edited) {
    // Reducing every break to LF first keeps a CR LF already in the text from growing into CR CR
    // LF.
    QString text = Notes_For_Editing(edited);
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

} // namespace clothsmith
