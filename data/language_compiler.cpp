// Merges the text sources of one program and language (data/doruva/<Program>.<lang>.<topic>.txt,
// UTF-8, one "[00042] text" line per text) into that program's binary language file. Any fault
// in the sources fails the build, naming the file and line:
//     language_compiler <output file> <source files...> [--complete <reference files...>]
// With --complete, the sources must also hold every number the reference sources (the program's
// language 0) hold: a language the suite ships is never half-translated.

#include "formats/language_record.h"
#include "platform/files.h"
#include "platform/text_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Kept with every text so that a fault found later, a repeated or missing number, can still name
// the source line. Lines count from 1.
struct Origin {
    QString file;
    int line = 0;
};

struct Text {
    QString text;
    Origin origin;
};

QString where(const Origin& origin) {
    return origin.file + u':' + QString::number(origin.line);
}

// The message goes in as an argument, not as the format, so a percent sign in a file name prints
// as it stands.
void report(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// Reads one source into `texts`; returns the number of faults reported.
int read_source(const QString& path, const QString& language_file, std::map<int, Text>& texts) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(path + QStringLiteral(": error: cannot be read"));
        return 1;
    }
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder decode(QStringDecoder::Utf8);
    // Naming QString here is what runs the decoder; the call alone returns a lazy object. hasError
    // below would have nothing to tell if content were declared auto.
    const QString content = decode(bytes);
    if (decode.hasError()) {
        report(path + QStringLiteral(": error: is not UTF-8 text"));
        return 1;
    }

    int faults = 0;
    // Empty parts are kept so that i + 1 stays the line number in the file; blank lines are
    // skipped inside the loop instead.
    const QStringList lines = content.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        const Origin origin{path, i + 1};
        // Each check below ends the line's turn, so one line yields at most one fault, and reading
        // goes on to show the rest in the same run.
        auto fault = [&](const QString& message) {
            report(where(origin) + QStringLiteral(": error: ") + message);
            ++faults;
        };

        const formats::Text_Line_Result parsed = formats::parse_text_line(line);
        if (!parsed.line) {
            fault(QStringLiteral("malformed line (") + parsed.error +
                  QStringLiteral("): a line is \"[00042] text\""));
            continue;
        }
        const int number = parsed.line->number;
        const QString& text = parsed.line->text;
        if (!formats::language_number_valid(number)) {
            fault(QStringLiteral("text number %1 is above %2")
                      .arg(number)
                      .arg(formats::Language_Number_Max));
            continue;
        }
        // A character without a Windows-1252 code does not survive the trip there and back, so the
        // two strings differ. The length test after it can then count characters as stored bytes.
        if (platform::from_cp1252(platform::to_cp1252(text)) != text) {
            fault(QStringLiteral("text %1 holds a character that Windows-1252 cannot store")
                      .arg(number));
            continue;
        }
        if (text.size() > formats::Language_Text_Max) {
            fault(QStringLiteral("text %1 is %2 characters long; a text holds at most %3")
                      .arg(number)
                      .arg(text.size())
                      .arg(formats::Language_Text_Max));
            continue;
        }
        const auto [it, added] = texts.try_emplace(number, Text{text, origin});
        if (!added) {
            fault(QStringLiteral("text %1 is given twice for %2 (first at %3)")
                      .arg(number)
                      .arg(language_file, where(it->second.origin)));
        }
    }
    return faults;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        report(QStringLiteral("usage: language_compiler <output file> <source files...> "
                              "[--complete <reference files...>]"));
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString language_file = QFileInfo(output).fileName();

    QStringList sources, references;
    bool reference = false;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QStringLiteral("--complete"))
            reference = true;
        else
            (reference ? references : sources) << argument;
    }

    std::map<int, Text> texts;
    int faults = 0;
    for (const QString& source : sources) faults += read_source(source, language_file, texts);
    if (reference) {
        std::map<int, Text> required;
        for (const QString& source : references)
            faults += read_source(source, QStringLiteral("language 0"), required);
        // Only numbers are compared, and only one way: extra texts in the sources pass. A text
        // refused by read_source never entered the map, so it is reported here as missing as well.
        for (const auto& [number, text] : required) {
            if (texts.contains(number)) continue;
            report(QStringLiteral("%1: error: text %2 is missing; language 0 holds it at %3")
                       .arg(language_file)
                       .arg(number)
                       .arg(where(text.origin)));
            ++faults;
        }
    }
    // Tested only after everything is read, so one run lists all faults, and an output file from
    // an earlier run stays untouched.
    if (faults > 0) {
        report(QStringLiteral("%1: %2 fault(s) in its text sources; no language file written")
                   .arg(language_file)
                   .arg(faults));
        return 1;
    }

    QByteArray bytes;
    if (!texts.empty()) {
        // The map is ordered, so its last key sets the file size. With texts 1 and 3 the buffer
        // ends after record 3, and record 2 stays all zeros.
        const int last = texts.rbegin()->first;
        bytes =
            QByteArray(formats::language_record_offset(last) + formats::Language_Record_Size, '\0');
        // Each encoded record must be exactly Language_Record_Size bytes; any other length would
        // shift the records behind it.
        for (const auto& [number, text] : texts)
            bytes.replace(formats::language_record_offset(number), formats::Language_Record_Size,
                          formats::encode_language_record(text.text));
    }
    if (const int error = platform::files::save_atomic(output, bytes); error != 0) {
        report(output + QStringLiteral(": error: cannot be written (error %1)").arg(error));
        return 1;
    }
    return 0;
}
