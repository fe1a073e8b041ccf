/*
 * Reads, checks and converts what is typed in the dialogs for a new and a changed colour. The text
 * of a component box goes through leading_number and read_component to become a number from 0 to
 * 255. The two check functions then compare the whole entry with the card and return the first
 * refusal, with its message and the box to focus, or nullopt. entry_record turns an entry into the
 * record a card holds. Nothing here alters the card.
 */
#include "cards/colour_entry.h"

#include "cards/packed_colour.h"
#include "platform/rounding.h"
#include "platform/text_codec.h"

namespace chartsmith {

namespace {

// Language texts of the two dialogs.
namespace text_no {
constexpr int Changed_Same_Colour = 2;
constexpr int Changed_Same_Colour_Title = 3;
constexpr int Changed_Same_Name = 4;
constexpr int Changed_Same_Name_Title = 5;
constexpr int Changed_No_Name = 6;
constexpr int Changed_No_Name_Title = 7;
constexpr int New_Same_Colour = 25;
constexpr int New_Same_Colour_Title = 26;
constexpr int New_Same_Code = 27;
constexpr int New_Same_Code_Title = 28;
constexpr int New_Same_Name = 29;
constexpr int New_Same_Name_Title = 30;
constexpr int New_No_Code = 31;
constexpr int New_No_Code_Title = 32;
constexpr int New_No_Name = 33;
constexpr int New_No_Name_Title = 34;
constexpr int No_Black = 125;
constexpr int No_White = 126;
} // namespace text_no

// Typed text is trimmed and upper-cased both for the comparisons and in entry_record, so what is
// checked is also what is kept.
QString typed(const QString& box) {
    return platform::to_upper_cp1252(platform::trim_blanks(box));
}

// Card fields are trimmed but not upper-cased, so a match with typed text relies on the field
// being in upper case already, as entry_record makes it.
QString stored(const QString& field) {
    return platform::trim_blanks(field);
}

bool same_colour(const cards::Card_Record& colour, const Colour_Entry& entry) {
    return colour.R == entry.r && colour.G == entry.g && colour.B == entry.b;
}

// The first colour other than `skip` for which `matches` holds; 0 when there is none.
template <typename Match> int first_match(const cards::Card_Table& card, int skip, Match matches) {
    // Entries count from 1. That leaves 0 free to mean "none found", and as `skip` it leaves no
    // entry out.
    for (int e = 1; e <= card.count(); ++e)
        if (e != skip && matches(card.entry(e))) return e;
    return 0;
}

// Both check functions call this last, so a clash or an empty field is reported before pure black
// or white. These refusals carry no title.
std::optional<Entry_Refusal> black_or_white(const Colour_Entry& entry, const cards::Texts& text) {
    if (entry.r == 0 && entry.g == 0 && entry.b == 0)
        return Entry_Refusal{text(text_no::No_Black), {}, Entry_Focus::Stay};
    if (entry.r == 255 && entry.g == 255 && entry.b == 255)
        return Entry_Refusal{text(text_no::No_White), {}, Entry_Focus::Stay};
    return std::nullopt;
}

QString quoted(const QString& inside) {
    return QStringLiteral("''") + inside + QStringLiteral("'' ");
}

} // namespace

// Reads the number at the start of a text and ignores what follows: "12abc" gives 12, " -3.5x"
// gives -3.5 and "abc" gives 0. Only a point is taken as the decimal sign.
double leading_number(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ') ++i;
    double sign = 1;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-') sign = -1;
        ++i;
    }
    double value = 0;
    bool digits = false;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        value = value * 10 + (text[i].unicode() - u'0');
        digits = true;
        ++i;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        // Each further decimal weighs a tenth of the last: "2.75" becomes 2 + 7 * 0.1 + 5 * 0.01.
        double scale = 0.1;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            value += (text[i].unicode() - u'0') * scale;
            scale /= 10;
            digits = true;
            ++i;
        }
    }
    // A sign or a point without any digit also counts as 0.
    return digits ? sign * value : 0;
}

// The text member is filled only when the number was out of range and had to be replaced. Limiting
// before the conversion also keeps a very long number from overflowing the int. Halves round to
// the even neighbour: 2.5 gives 2 and 3.5 gives 4.
Component_Reading read_component(const QString& text) {
    const double number = leading_number(text);
    if (number > 255) return {QStringLiteral("255"), 255};
    if (number < 0) return {QStringLiteral("0"), 0};
    return {std::nullopt, static_cast<int>(platform::round_half_even(number))};
}

QString colour_heading(const QString& prefix, int r, int g, int b) {
    // The hexadecimal digits are not padded, so a packed value of 255 appears as "HFF".
    return prefix + QStringLiteral(" H") + QString::number(packed_colour(r, g, b), 16).toUpper();
}

// Clashes are looked for over the whole card, in the order colour, code, name, and only then are
// empty fields refused. An empty code is therefore reported as a duplicate if the card already
// holds an entry with a blank one.
std::optional<Entry_Refusal> check_new_colour(const cards::Card_Table& card,
                                              const Colour_Entry& entry, const cards::Texts& text) {
    const QString code = typed(entry.code);
    const QString name = typed(entry.name);
    if (const int e = first_match(card, 0, [&](const auto& c) { return same_colour(c, entry); })) {
        const cards::Card_Record& c = card.entry(e);
        return Entry_Refusal{quoted(stored(c.Codigo) + QStringLiteral(" / ") + stored(c.Nombre)) +
                                 text(text_no::New_Same_Colour),
                             text(text_no::New_Same_Colour_Title), Entry_Focus::Red};
    }
    if (const int e = first_match(card, 0, [&](const auto& c) { return stored(c.Codigo) == code; }))
        return Entry_Refusal{u' ' + quoted(stored(card.entry(e).Codigo)) +
                                 text(text_no::New_Same_Code),
                             text(text_no::New_Same_Code_Title), Entry_Focus::Code};
    if (const int e = first_match(card, 0, [&](const auto& c) { return stored(c.Nombre) == name; }))
        return Entry_Refusal{quoted(stored(card.entry(e).Codigo)) + text(text_no::New_Same_Name),
                             text(text_no::New_Same_Name_Title), Entry_Focus::Code};
    if (code.isEmpty())
        return Entry_Refusal{text(text_no::New_No_Code), text(text_no::New_No_Code_Title),
                             Entry_Focus::Code};
    if (name.isEmpty())
        return Entry_Refusal{text(text_no::New_No_Name), text(text_no::New_No_Name_Title),
                             Entry_Focus::Name};
    return black_or_white(entry, text);
}

// The selected entry is left out of both searches, since an unchanged colour or name would
// otherwise clash with itself. The code is not compared here.
std::optional<Entry_Refusal> check_changed_colour(const cards::Card_Table& card, int selected,
                                                  const Colour_Entry& entry,
                                                  const cards::Texts& text) {
    const QString name = typed(entry.name);
    if (const int e =
            first_match(card, selected, [&](const auto& c) { return same_colour(c, entry); })) {
        const cards::Card_Record& c = card.entry(e);
        return Entry_Refusal{text(text_no::Changed_Same_Colour) + u' ' + stored(c.Codigo) +
                                 QStringLiteral(" / ") + stored(c.Nombre),
                             text(text_no::Changed_Same_Colour_Title), Entry_Focus::Red};
    }
    if (const int e =
            first_match(card, selected, [&](const auto& c) { return stored(c.Nombre) == name; }))
        return Entry_Refusal{quoted(stored(card.entry(e).Codigo)) +
                                 text(text_no::Changed_Same_Name),
                             text(text_no::Changed_Same_Name_Title), Entry_Focus::Name};
    if (name.isEmpty())
        return Entry_Refusal{text(text_no::Changed_No_Name), text(text_no::Changed_No_Name_Title),
                             Entry_Focus::Name};
    return black_or_white(entry, text);
}

// The casts keep only the low 8 bits, so 256 would become 0. The components must already lie
// within 0 to 255, as read_component delivers them.
cards::Card_Record entry_record(const Colour_Entry& entry) {
    return {static_cast<std::uint8_t>(entry.r), static_cast<std::uint8_t>(entry.g),
            static_cast<std::uint8_t>(entry.b), typed(entry.code), typed(entry.name)};
}

} // namespace chartsmith
