/*
 * Puts the palette's slots in the order the colour list shows them. Each slot is turned into one
 * text key for the chosen column, the keys are sorted with a collation of their own, and the slot
 * numbers are read back in that order. Numbers are padded to a fixed width so that comparing text
 * gives numeric order. Nothing is kept between calls, so a changed table needs a new call.
 */
#include "colour_list_sort.h"

#include "platform/text_codec.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace palette {

namespace {

const QString none = QStringLiteral("ZZZZZZZZ");

// A text whose first character is NUL counts as empty, just as one of blanks does.
QString or_none(const QString& text) {
    const QString t = platform::trim_blanks(text);
    return (t.isEmpty() || t.front() == QChar(0)) ? none : t;
}

// The sign takes one of the digits: -5 in three digits gives "-05". A value too long for the width
// is kept whole, not cut.
QString padded(qint64 value, int digits) {
    if (value < 0)
        return QStringLiteral("-") + QString::number(-value).rightJustified(digits - 1, u'0');
    return QString::number(value).rightJustified(digits, u'0');
}

// Case and accents fold away; the letters a Windows collation spells out are spelled out.
QString fold(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // The switch looks at the lower-case form, so one case serves both Æ and æ; each continue
        // goes on to the next character of the text.
        switch (c.toLower().unicode()) {
        case u'æ':
            out += QStringLiteral("ae");
            continue;
        case u'œ':
            out += QStringLiteral("oe");
            continue;
        case u'ß':
            out += QStringLiteral("ss");
            continue;
        case u'þ':
            out += QStringLiteral("th");
            continue;
        case u'ø':
            out += u'o';
            continue;
        case u'ð':
            out += u'd';
            continue;
        case u'ƒ':
            out += u'f';
            continue;
        default:
            break;
        }
        // The first character of a decomposition is the bare letter: É gives E and an accent, and
        // only the e is kept.
        const QString base = c.decomposition();
        out += (base.isEmpty() ? c : base.front()).toLower();
    }
    return out;
}

// Where a folded character sorts: punctuation and symbols first (and whatever is no digit and no
// letter a to z), then the digits, then the letters; so no name can sort after the letters of
// "ZZZZZZZZ" that stand for an empty text.
int weight(QChar c) {
    const char16_t u = c.unicode();
    // A UTF-16 unit is below 0x10000, so the three bands cannot overlap.
    if (u >= u'0' && u <= u'9') return 0x10000 + u;
    if (u >= u'a' && u <= u'z') return 0x20000 + u;
    return u;
}

} // namespace

QString list_sort_key(int column, const formats::Palette_Record& record, int slot) {
    const QString slot_text = padded(slot, 3);
    const QString name = or_none(record.Nombre);
    // 765 is three times 255, so white gives 0 and black 765: lighter colours come first and three
    // digits are enough.
    const int dark = 765 - record.R - record.G - record.B;
    switch (column) {
    case Sort_By_Stitches:
        // Colours without stitches get fourteen Z's, so they follow all counted ones and are
        // ordered by name among themselves.
        return (record.Puntos != 0 ? padded(record.Puntos, 14) : QString(14, u'Z')) + name +
               slot_text;
    case Sort_By_Name:
        return name + slot_text;
    case Sort_By_Code:
        // Keeps the last nine characters: "310" becomes "000000310", so 310 sorts before 5200, and
        // a longer code loses its beginning.
        return (QStringLiteral("0000000000") + or_none(record.Codigo)).right(9) + slot_text;
    case Sort_By_Maker:
        return or_none(record.Marca) + padded(dark, 3) + slot_text;
    case Sort_By_Lightness:
        return (platform::trim_blanks(record.Codigo).isEmpty() ? QStringLiteral("ZZZ")
                                                               : padded(dark, 3)) +
               slot_text;
    default:
        return slot_text;
    }
}

int compare_list_keys(const QString& a, const QString& b) {
    const QString fa = fold(a);
    const QString fb = fold(b);
    const qsizetype common = std::min(fa.size(), fb.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int wa = weight(fa[i]);
        const int wb = weight(fb[i]);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (fa.size() != fb.size()) return fa.size() < fb.size() ? -1 : 1;
    // Texts that fold alike, such as "Azul" and "azul", still get a fixed order; the result is 0
    // only for identical texts.
    return a.compare(b);
}

std::array<int, Slot_Count> sorted_order(int column, const Palette_Table& table) {
    std::array<int, Slot_Count> order{};
    std::iota(order.begin(), order.end(), 0);
    // Slot order, and any column outside the enum, returns the plain numbering made above.
    if (column < Sort_By_Stitches || column >= Sort_By_Slot) return order;

    std::vector<std::pair<QString, int>> keys;
    keys.reserve(Last_Colour_Slot);
    for (int s = First_Colour_Slot; s <= Last_Colour_Slot; ++s)
        keys.emplace_back(list_sort_key(column, table.at(s), s), s);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& x, const auto& y) {
        return compare_list_keys(x.first, y.first) < 0;
    });
    // The keys count from 0 and list positions from 1; entry 0 keeps its 0.
    for (int i = 0; i < Last_Colour_Slot; ++i)
        order[static_cast<std::size_t>(i + 1)] = keys[static_cast<std::size_t>(i)].second;
    return order;
}

} // namespace palette
