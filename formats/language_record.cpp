/*
 * Encodes and decodes single language texts in two forms: the fixed-size binary record and the
 * numbered line of an exchange file. Both writers trim blanks, and both readers treat a text that
 * is blank after trimming as absent, the record reader by returning nothing and the line parser
 * with an error message.
 */
#include "language_record.h"

#include "platform/byte_io.h"
#include "platform/text_codec.h"

#include <algorithm>

namespace formats {

QString language_placeholder(int number) {
    // Widened before negating, since the lowest int has no positive counterpart in 32 bits.
    const qint64 k = number < 0 ? -qint64(number) : qint64(number);
    return QStringLiteral("##<") + QString::number(k) + QStringLiteral(">##");
}

QByteArray encode_language_record(const QString& text) {
    // Cutting after the conversion counts bytes, and Windows-1252 uses one per character, so no
    // character is split.
    const QByteArray bytes =
        platform::to_cp1252(platform::trim_blanks(text)).left(Language_Text_Max);
    platform::Byte_Writer writer(Language_Record_Size);
    writer.i16(static_cast<std::int16_t>(bytes.size())).raw(bytes);
    writer.zeros(Language_Record_Size - writer.position());
    return writer.take();
}

std::optional<QString> decode_language_record(QByteArrayView record) {
    const platform::Byte_Reader reader(record);
    const int length = reader.i16(0);
    if (length <= 0 || length > Language_Text_Max) return std::nullopt;
    // A record cut short by the end of the file reads as if padded with zeros.
    QByteArray bytes(length, '\0');
    // A record under two bytes would make the difference negative, hence the floor of 0. With
    // length 10 and a 7-byte record, 5 bytes are copied and the text ends at the zeros after them.
    const qsizetype available =
        std::max<qsizetype>(0, std::min<qsizetype>(length, record.size() - 2));
    if (available > 0) bytes.replace(0, available, record.sliced(2, available).toByteArray());
    // The text ends at a NUL, so a record led by NUL is missing whatever its length says.
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) bytes.truncate(nul);
    const QString text = platform::trim_blanks(platform::from_cp1252(bytes));
    if (text.isEmpty()) return std::nullopt;
    return text;
}

QString format_text_line(int number, const QString& text) {
    // The text is appended after arg has run, so a "%1" inside it stays literal.
    return QStringLiteral("[%1] ").arg(number, 5, 10, QChar(u'0')) + platform::trim_blanks(text);
}

Text_Line_Result parse_text_line(QStringView line) {
    Text_Line_Result result;
    // The size test comes first because it guards the indexing. "[00042] " passes here and is
    // reported below as empty, by number.
    if (line.size() < 8 || line[0] != u'[' || line[6] != u']' || line[7] != u' ') {
        result.error = QStringLiteral("expected \"[NNNNN] text\"");
        return result;
    }
    int number = 0;
    for (int i = 1; i <= 5; ++i) {
        const QChar c = line[i];
        // Compared by range, so digits of other scripts are refused.
        if (c < u'0' || c > u'9') {
            result.error = QStringLiteral("the text number must be five digits");
            return result;
        }
        // Five digits reach 99999 at most, so int cannot overflow; whether such a number has a
        // record is not checked here.
        number = number * 10 + (c.unicode() - u'0');
    }
    const QString text = platform::trim_blanks(line.sliced(8).toString());
    if (text.isEmpty()) {
        result.error = QStringLiteral("text %1 is empty").arg(number);
        return result;
    }
    result.line = Text_Line{number, text};
    return result;
}

} // namespace formats
