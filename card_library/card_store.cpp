#include "card_store.h"

#include "platform/call_error.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/text_codec.h"

#include <algorithm>

namespace cards {

namespace {

const QString Extension = QStringLiteral(".cck");

bool usable_name(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(QChar(0));
}

// Where a write of the card goes: its existing file, whatever the case of its name, or a new file
// under the name as given.
QString write_path(const QString& name) {
    if (!usable_name(name)) return {};
    const QString found = Find_Card_File(name);
    return found.isEmpty() ? Card_Folder() + name + Extension : found;
}

// The present bytes of the file a write replaces: empty for a new file, nothing when an existing
// file cannot be read (and must then not be overwritten, or its records past the end would go).
std::optional<QByteArray> present_bytes(const QString& path) {
    if (!platform::files::exists(path)) return QByteArray();
    return platform::files::read_all(path);
}

} // namespace

QString Card_Folder() {
    return platform::program::folder() + QStringLiteral("paletas/");
}

QStringList Card_Names() {
    QStringList names = platform::files::list(Card_Folder(), {QStringLiteral("*.cck")});
    for (QString& name : names) name.chop(Extension.size());
    return names;
}

QStringList Sorted_Card_Names() {
    QStringList names = Card_Names();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QString Find_Card_File(const QString& name) {
    if (!usable_name(name)) return {};
    const QString exact = platform::files::find_no_case(Card_Folder(), name + Extension);
    if (!exact.isEmpty()) return exact;
    // The lists show names trimmed, so a file named with blanks around its name is found too.
    const QString wanted = platform::trim_blanks(name);
    for (const QString& file : platform::files::list(Card_Folder(), {QStringLiteral("*.cck")})) {
        if (platform::trim_blanks(file.chopped(Extension.size()))
                .compare(wanted, Qt::CaseInsensitive) == 0)
            return Card_Folder() + file;
    }
    return {};
}

std::optional<Card_Table> Read_Card_File(const QString& name) {
    const QString path = Find_Card_File(name);
    if (path.isEmpty()) return Card_Table();
    // Only the records the cap allows are fetched, however long the file.
    const std::optional<QByteArray> bytes =
        platform::files::read_at(path, formats::card_record_offset(2), formats::Card_Colour_Bytes);
    if (!bytes) return std::nullopt;
    return Card_Table(formats::read_card_colours(*bytes, true));
}

Card_Table Read_Card(const QString& name) {
    return Read_Card_File(name).value_or(Card_Table());
}

bool Paleta_Bloqueada(const QString& name) {
    const QString path = Find_Card_File(name);
    if (path.isEmpty()) return false;
    const std::optional<QByteArray> header =
        platform::files::read_at(path, 0, formats::Card_Record_Size);
    return header && formats::is_locked_header(*header);
}

int Write_Card(const QString& name, const Card_Table& table, bool lock) {
    const QString path = write_path(name);
    if (path.isEmpty()) return platform::Error_Bad_File_Name;
    const std::optional<QByteArray> present = present_bytes(path);
    if (!present) return platform::Error_Path_Access;
    std::optional<Card_Record> header;
    if (lock) header = formats::locked_card_header();
    return platform::files::save_atomic(
        path, formats::write_card_colours(*present, table.colours(), header));
}

int Write_New_Card(const QString& name) {
    const QString path = write_path(name);
    if (path.isEmpty()) return platform::Error_Bad_File_Name;
    const std::optional<QByteArray> present = present_bytes(path);
    if (!present) return platform::Error_Path_Access;
    return platform::files::save_atomic(
        path, formats::write_card_header(*present, formats::new_card_header()));
}

} // namespace cards
