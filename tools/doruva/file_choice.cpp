/*
 * Finds the files of one language by their ending, and reads the language and the program back
 * from a chosen name by its length and position alone, without opening the file.
 */
#include "tools/doruva/file_choice.h"

#include "platform/files.h"
#include "platform/program.h"

namespace doruva {

namespace {

// The numeric value of a short text: blanks skipped, then its leading digits.
int leading_number(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    int value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    return value;
}

} // namespace

QStringList language_files(int language) {
    return platform::files::list(platform::program::folder() + QStringLiteral("doruva"),
                                 {QStringLiteral("*.") + QString::number(language)});
}

std::int16_t language_of_file_name(const QString& name, std::int16_t current) {
    // "Corvinda.3" has 10 characters and gives 3; "Corvinda.11" has 11 and gives 11. The dot is
    // not checked, so "Abcdefg.11", also 10 long, gives 1.
    if (name.size() == 10)
        return static_cast<std::int16_t>(leading_number(QStringView(name).right(1)));
    if (name.size() == 11)
        return static_cast<std::int16_t>(leading_number(QStringView(name).right(2)));
    return current;
}

QString program_of_file_name(const QString& name) {
    return name.left(8);
}

} // namespace doruva
