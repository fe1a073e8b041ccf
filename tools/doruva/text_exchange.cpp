#include "tools/doruva/text_exchange.h"

#include "common/idioma.h"
#include "formats/language_record.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/text_codec.h"

#include <QStringDecoder>

namespace doruva {

namespace {

const QByteArray Line_End = QByteArrayLiteral("\r\n");

// A text never holds a line break, but a damaged or hand-made language file may; on its line a
// break would split the text and throw the file out of its 501 lines.
QString one_line(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QString decode(const QByteArray& bytes) {
    static const QByteArray bom = QByteArrayLiteral("\xEF\xBB\xBF");
    if (bytes.startsWith(bom)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        return utf8(QByteArrayView(bytes).sliced(bom.size()));
    }
    return platform::from_cp1252(bytes);
}

} // namespace

QString exchange_file_path(const QString& edit_file_name, int language) {
    return platform::program::folder() + QStringLiteral("doruva/") + edit_file_name +
           QString::number(language) + QStringLiteral(".txt");
}

QByteArray export_lines(const common::Idioma& idioma) {
    QByteArray out;
    out.reserve((Last_Text - First_Text + 1) * 40);
    for (int k = First_Text; k <= Last_Text; ++k) {
        out += platform::to_cp1252(formats::format_text_line(k, one_line(idioma.Lee(k))));
        out += Line_End;
    }
    return out;
}

int Export_Text(const common::Idioma& idioma, const QString& path) {
    return platform::files::save_atomic(path, export_lines(idioma));
}

std::optional<Import_Line> parse_import_line(QStringView line) {
    if (line.size() < 7 || line[0] != u'[' || line[6] != u']') return std::nullopt;
    int number = 0;
    for (int i = 1; i <= 5; ++i) {
        const char16_t c = line[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        number = number * 10 + (c - u'0');
    }
    if (!formats::language_number_valid(number)) return std::nullopt;
    return Import_Line{number, platform::trim_blanks(line.sliced(7).toString())};
}

std::optional<int> Import_Text(const common::Idioma& idioma, const QString& path) {
    // One byte more than the bound tells a file past it, without reading the rest.
    const std::optional<QByteArray> bytes =
        platform::files::read_at(path, 0, Largest_Import_Bytes + 1);
    if (!bytes || bytes->size() > Largest_Import_Bytes) return std::nullopt;
    const QString content = decode(*bytes);
    int stored = 0;
    qsizetype start = 0;
    const qsizetype size = content.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && content[end] != u'\r' && content[end] != u'\n') ++end;
        if (const auto line = parse_import_line(QStringView(content).sliced(start, end - start))) {
            idioma.Guarda(line->number, line->text);
            ++stored;
        }
        // CR LF, LF or CR end a line.
        if (end < size && content[end] == u'\r') ++end;
        if (end < size && content[end] == u'\n') ++end;
        start = end;
    }
    return stored;
}

} // namespace doruva
