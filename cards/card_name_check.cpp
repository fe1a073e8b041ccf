/*
 * Decides whether a typed name can be given to a new card. The name is trimmed once into a copy,
 * the checks run on that copy, and the first one that fails returns its message and title from the
 * language texts. A name that passes them gives nullopt, and the caller's string stays as typed.
 */
#include "cards/card_name_check.h"

#include "platform/text_codec.h"

namespace chartsmith {

namespace {

namespace text_no {
constexpr int Empty_Name = 76;
constexpr int Type_A_Name = 77;
constexpr int Empty_Name_Title = 78;
constexpr int Slash = 79;
constexpr int Slash_Title = 80;
constexpr int Backslash = 81;
constexpr int Backslash_Title = 82;
constexpr int Question_Mark = 83;
constexpr int Question_Mark_Title = 84;
constexpr int Exists = 85;
constexpr int Exists_Title = 86;
} // namespace text_no

} // namespace

std::optional<Name_Refusal> check_new_card_name(const QString& typed, const QStringList& existing,
                                                const cards::Texts& text) {
    const QString name = platform::trim_blanks(typed);
    // Trimming comes first, so a name made of blanks alone is refused here as empty.
    if (name.isEmpty())
        return Name_Refusal{text(text_no::Empty_Name) + QStringLiteral("\n\n") +
                                text(text_no::Type_A_Name),
                            text(text_no::Empty_Name_Title)};
    if (name.contains(u'/'))
        return Name_Refusal{QStringLiteral("''/'' ") + text(text_no::Slash),
                            text(text_no::Slash_Title)};
    if (name.contains(u'\\'))
        return Name_Refusal{QStringLiteral("''\\'' ") + text(text_no::Backslash),
                            text(text_no::Backslash_Title)};
    if (name.contains(u'?'))
        return Name_Refusal{QStringLiteral("''?'' ") + text(text_no::Question_Mark),
                            text(text_no::Question_Mark_Title)};
    // Both sides are trimmed and upper-cased, so "dmc" clashes with an existing "DMC ". The
    // message quotes the name as typed, not the existing card's spelling.
    const QString upper = name.toUpper();
    for (const QString& card : existing)
        if (platform::trim_blanks(card).toUpper() == upper)
            return Name_Refusal{QStringLiteral("''") + name + QStringLiteral("'' ") +
                                    text(text_no::Exists),
                                text(text_no::Exists_Title)};
    return std::nullopt;
}

} // namespace chartsmith
