#include "colour_list_sort.h"

#include "platform/text_codec.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace palette {

namespace {

const QString none = QStringLiteral("ZZZZZZZZ");

QString or_none(const QString& text) {
    const QString t = platform::trim_blanks(text);
    return (t.isEmpty() || t.front() == QChar(0)) ? none : t;
}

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
        default:
            break;
        }
        const QString base = c.decomposition();
        out += (base.isEmpty() ? c : base.front()).toLower();
    }
    return out;
}

} // namespace

QString list_sort_key(int column, const formats::Palette_Record& record, int slot) {
    const QString slot_text = padded(slot, 3);
    const QString name = or_none(record.Nombre);
    const int dark = 765 - record.R - record.G - record.B;
    switch (column) {
    case Sort_By_Stitches:
        return (record.Puntos != 0 ? padded(record.Puntos, 14) : QString(14, u'Z')) + name +
               slot_text;
    case Sort_By_Name:
        return name + slot_text;
    case Sort_By_Code:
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
    const int folded = fold(a).compare(fold(b));
    return folded != 0 ? folded : a.compare(b);
}

std::array<int, Slot_Count> sorted_order(int column, const Palette_Table& table) {
    std::array<int, Slot_Count> order{};
    std::iota(order.begin(), order.end(), 0);
    if (column < Sort_By_Stitches || column >= Sort_By_Slot) return order;

    std::vector<std::pair<QString, int>> keys;
    keys.reserve(Last_Colour_Slot);
    for (int s = First_Colour_Slot; s <= Last_Colour_Slot; ++s)
        keys.emplace_back(list_sort_key(column, table.at(s), s), s);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& x, const auto& y) {
        return compare_list_keys(x.first, y.first) < 0;
    });
    for (int i = 0; i < Last_Colour_Slot; ++i)
        order[static_cast<std::size_t>(i + 1)] = keys[static_cast<std::size_t>(i)].second;
    return order;
}

} // namespace palette
