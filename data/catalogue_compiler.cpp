// Turns the sources of the colour cards and fabrics the suite ships (CSV, UTF-8) into their files.
// Every colour is entered as the card editor's new-colour dialog enters it, and refused where that
// dialog would refuse it; every fabric is stored as the fabric editor stores a new fabric that the
// user filled in and locked. Any fault fails the build, naming the file and line:
//     catalogue_compiler cards <output folder> <source .csv>...
//     catalogue_compiler fabrics <output folder> <source .csv>
//
// A card source <Card>.csv has the columns code,name,red,green,blue and becomes the card
// <Card>.cck, sorted by code as the editor saves it, and locked. A fabric source has the columns
// name,maker,material,stitches,centimetres,red,green,blue,width,length,created,notes
// (created as YYYY-MM-DD); each row becomes the file <NAME>.tjk. The output folder is emptied of
// cards (or fabrics) first, so one taken out of the sources does not linger.

#include "card_library/capitalise_name.h"
#include "card_library/card_table.h"
#include "cards/card_name_check.h"
#include "cards/colour_entry.h"
#include "formats/card_file.h"
#include "formats/fabric_record.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "tools/clothsmith/fabric_library.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

void report(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

struct Row {
    int line = 0;
    QStringList fields;
};

// Splits one CSV line: fields separated by commas, a field in double quotes may hold commas and
// doubled quotes. Nothing when a quote is left open.
std::optional<QStringList> split_csv(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (i + 1 < line.size() && line[i + 1] == u'"') {
                field += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u'"' && field.isEmpty()) {
            quoted = true;
        } else if (c == u',') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (quoted) return std::nullopt;
    fields.push_back(field);
    return fields;
}

class Source {
public:
    Source(QString path, QString header) : path_(std::move(path)), header_(std::move(header)) {}

    // The rows under the header, each with as many fields as the header names; false (with the
    // faults reported) when the file cannot be read or a line is malformed.
    bool read(std::vector<Row>& rows) {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            report(path_ + QStringLiteral(": error: cannot be read"));
            return false;
        }
        QByteArray bytes = file.readAll();
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
        QStringDecoder decode(QStringDecoder::Utf8);
        const QString content = decode(bytes);
        if (decode.hasError()) {
            report(path_ + QStringLiteral(": error: is not UTF-8 text"));
            return false;
        }
        const QStringList lines = content.split(u'\n');
        const qsizetype columns = header_.count(u',') + 1;
        bool header_seen = false;
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            if (line.endsWith(u'\r')) line.chop(1);
            if (line.trimmed().isEmpty()) continue;
            if (!header_seen) {
                header_seen = true;
                if (line != header_)
                    fault(i + 1, QStringLiteral("the first line must be ") + header_);
                continue;
            }
            const auto fields = split_csv(line);
            if (!fields || fields->size() != columns) {
                fault(i + 1, QStringLiteral("a line holds %1 fields: ").arg(columns) + header_);
                continue;
            }
            rows.push_back({i + 1, *fields});
        }
        if (!header_seen) fault(1, QStringLiteral("the first line must be ") + header_);
        return faults_ == 0;
    }

    void fault(int line, const QString& message) {
        report(path_ + u':' + QString::number(line) + QStringLiteral(": error: ") + message);
        ++faults_;
    }
    int faults() const { return faults_; }

    // A whole number from `low` to `high`, or a fault.
    std::optional<int> number(const Row& row, int column, const QString& what, int low, int high) {
        bool ok = false;
        const int value = row.fields[column].trimmed().toInt(&ok);
        if (!ok || value < low || value > high) {
            fault(row.line, QStringLiteral("%1 must be a whole number from %2 to %3")
                                .arg(what)
                                .arg(low)
                                .arg(high));
            return std::nullopt;
        }
        return value;
    }

    // True when `text` fits `width` single-byte characters of Windows-1252; a fault otherwise.
    bool fits(const Row& row, const QString& text, const QString& what, int width) {
        if (platform::from_cp1252(platform::to_cp1252(text)) != text) {
            fault(row.line,
                  what + QStringLiteral(" holds a character that Windows-1252 cannot store"));
            return false;
        }
        if (text.size() > width) {
            fault(row.line, what + QStringLiteral(" is longer than %1 characters").arg(width));
            return false;
        }
        return true;
    }

private:
    QString path_;
    QString header_;
    int faults_ = 0;
};

// The new-colour dialog's refusals, put into words for the build log.
QString refusal_text(int number) {
    static const std::map<int, QString> texts = {
        {25, QStringLiteral("has this colour already")},
        {27, QStringLiteral("has this code already")},
        {29, QStringLiteral("has this name already")},
        {31, QStringLiteral("a colour needs a code")},
        {33, QStringLiteral("a colour needs a name")},
        {125, QStringLiteral("black (0, 0, 0) is no card colour")},
        {126, QStringLiteral("white (255, 255, 255) is no card colour")},
    };
    const auto found = texts.find(number);
    return found != texts.end() ? found->second : QString();
}

// The bytes of the card whose source is `path`, or nothing after reporting its faults.
std::optional<QByteArray> compile_card(const QString& path) {
    Source source(path, QStringLiteral("code,name,red,green,blue"));
    std::vector<Row> rows;
    if (!source.read(rows)) return std::nullopt;

    cards::Card_Table card;
    for (const Row& row : rows) {
        const auto r = source.number(row, 2, QStringLiteral("red"), 0, 255);
        const auto g = source.number(row, 3, QStringLiteral("green"), 0, 255);
        const auto b = source.number(row, 4, QStringLiteral("blue"), 0, 255);
        const chartsmith::Colour_Entry entry{r.value_or(0), g.value_or(0), b.value_or(0),
                                             row.fields[0], row.fields[1]};
        const cards::Card_Record record = chartsmith::entry_record(entry);
        const bool code_fits =
            source.fits(row, record.Codigo, QStringLiteral("the code"), formats::Card_Code_Width);
        const bool name_fits =
            source.fits(row, record.Nombre, QStringLiteral("the name"), formats::Card_Name_Width);
        if (!r || !g || !b || !code_fits || !name_fits) continue;
        if (const auto refused = chartsmith::check_new_colour(card, entry, refusal_text)) {
            source.fault(row.line, refused->text.trimmed());
            continue;
        }
        if (!card.append(record)) {
            source.fault(
                row.line,
                QStringLiteral("a card holds at most %1 colours").arg(formats::Card_Capacity));
            break;
        }
    }
    if (source.faults() > 0) return std::nullopt;

    cards::Sort_Card(card);
    return formats::write_card_colours({}, card.colours(), formats::locked_card_header());
}

// Empties `folder` of the files matching `pattern` (creating the folder) and writes `files` (name
// and bytes) into it; false after reporting a file that cannot be written.
bool write_folder(const QString& folder, const QString& pattern,
                  const std::vector<std::pair<QString, QByteArray>>& files) {
    QDir().mkpath(folder);
    for (const QString& stale : platform::files::list(folder, {pattern}))
        platform::files::remove(folder + u'/' + stale);
    for (const auto& [name, bytes] : files) {
        const QString output = folder + u'/' + name;
        if (platform::files::save_atomic(output, bytes) != 0) {
            report(output + QStringLiteral(": error: cannot be written"));
            return false;
        }
    }
    return true;
}

// The new-card dialog's refusals of a name, put into words for the build log.
QString card_name_refusal(int number) {
    static const std::map<int, QString> texts = {
        {76, QStringLiteral("a card needs a name")},
        {79, QStringLiteral("a card name holds no /")},
        {81, QStringLiteral("a card name holds no \\")},
        {83, QStringLiteral("a card name holds no ?")},
        {85, QStringLiteral("is the name of another card")},
    };
    const auto found = texts.find(number);
    return found != texts.end() ? found->second : QString();
}

int compile_cards(const QString& folder, const QStringList& sources) {
    std::vector<std::pair<QString, QByteArray>> files;
    QStringList names;
    bool faults = false;
    for (const QString& source : sources) {
        // The card is named as the new-card dialog names it, from the source's file name.
        QString name = QFileInfo(source).completeBaseName();
        const QString typed = name;
        const auto refused = chartsmith::check_new_card_name(typed, names, card_name_refusal);
        if (refused || cards::Capitalise_Name(name) != typed ||
            name.size() > formats::Card_Name_Width) {
            report(source + QStringLiteral(": error: the card name ") + typed +
                   QStringLiteral(" is not one the card editor would create") +
                   (refused ? QStringLiteral(" (") + refused->text.trimmed() + u')' : QString()));
            faults = true;
            continue;
        }
        names.push_back(name);
        const auto card = compile_card(source);
        if (!card)
            faults = true;
        else
            files.emplace_back(name + QStringLiteral(".cck"), *card);
    }
    if (faults) return 1;
    return write_folder(folder, QStringLiteral("*.cck"), files) ? 0 : 1;
}

int compile_fabrics(const QString& folder, const QString& path) {
    Source source(path, QStringLiteral("name,maker,material,stitches,centimetres,red,green,blue,"
                                       "width,length,created,notes"));
    std::vector<Row> rows;
    if (!source.read(rows)) return 1;

    std::vector<std::pair<QString, QByteArray>> fabrics;
    QStringList files;
    for (const Row& row : rows) {
        const QString name = clothsmith::New_Fabric_Name(row.fields[0]);
        switch (clothsmith::Check_New_Fabric_Name(name, files)) {
        case clothsmith::Name_Refusal::None:
            break;
        case clothsmith::Name_Refusal::Empty:
            source.fault(row.line, QStringLiteral("a fabric needs a name"));
            continue;
        case clothsmith::Name_Refusal::Exists:
            source.fault(row.line, QStringLiteral("the fabric ") + name +
                                       QStringLiteral(" is there already"));
            continue;
        default:
            source.fault(row.line, QStringLiteral("a fabric name holds none of / \\ ?"));
            continue;
        }
        // The editor capitalises its text fields when the user leaves them.
        QString maker = row.fields[1];
        QString material = row.fields[2];
        QString notes = row.fields[11];
        maker = cards::Capitalise_Name(maker);
        material = cards::Capitalise_Name(material);
        notes = clothsmith::Notes_For_Record(cards::Capitalise_Name(notes));
        const QDate created = QDate::fromString(row.fields[10].trimmed(), Qt::ISODate);
        if (!created.isValid()) source.fault(row.line, QStringLiteral("created is YYYY-MM-DD"));
        const auto stitches = source.number(row, 3, QStringLiteral("stitches"), 1, 100);
        const auto centimetres = source.number(row, 4, QStringLiteral("centimetres"), 1, 100);
        const auto r = source.number(row, 5, QStringLiteral("red"), 0, 255);
        const auto g = source.number(row, 6, QStringLiteral("green"), 0, 255);
        const auto b = source.number(row, 7, QStringLiteral("blue"), 0, 255);
        const auto width = source.number(row, 8, QStringLiteral("width"), 1, 50000);
        const auto length = source.number(row, 9, QStringLiteral("length"), 1, 50000);
        const bool texts_fit =
            source.fits(row, name, QStringLiteral("the name"), formats::Fabric_Name_Width) &&
            source.fits(row, maker, QStringLiteral("the maker"), formats::Fabric_Name_Width) &&
            source.fits(row, material, QStringLiteral("the material"),
                        formats::Fabric_Name_Width) &&
            source.fits(row, notes, QStringLiteral("the notes"), formats::Fabric_Notes_Width);
        if (!created.isValid() || !stitches || !centimetres || !r || !g || !b || !width ||
            !length || !texts_fit)
            continue;

        formats::Fabric_Record fabric = clothsmith::Fresh_Fabric(name, created);
        fabric.Fabricante = maker;
        fabric.Materia_prima = material;
        fabric.Puntos = *stitches;
        fabric.Centimetros = *centimetres;
        fabric.Color = clothsmith::Colour_Of(*r, *g, *b);
        fabric.Max_Ancho = *width;
        fabric.Max_Largo = *length;
        fabric.Notas = notes;
        fabric.Lock_Flag = clothsmith::Locked;
        QString file_name = name;
        const QString file = cards::Capitalise_Name(file_name) + QStringLiteral(".tjk");
        files.push_back(file);
        fabrics.emplace_back(file, formats::encode_fabric_record(fabric));
    }
    if (source.faults() > 0) return 1;
    return write_folder(folder, QStringLiteral("*.tjk"), fabrics) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const QString usage =
        QStringLiteral("usage: catalogue_compiler cards <output folder> <source .csv>...\n"
                       "       catalogue_compiler fabrics <output folder> <source .csv>");
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc < 4 || (kind != QStringLiteral("cards") && kind != QStringLiteral("fabrics")) ||
        (kind == QStringLiteral("fabrics") && argc != 4)) {
        report(usage);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (kind == QStringLiteral("fabrics"))
        return compile_fabrics(folder, QString::fromLocal8Bit(argv[3]));
    QStringList sources;
    for (int i = 3; i < argc; ++i) sources.push_back(QString::fromLocal8Bit(argv[i]));
    return compile_cards(folder, sources);
}
