#include "card_table.h"

#include "platform/text_codec.h"

#include <algorithm>
#include <utility>

namespace cards {

Card_Table::Card_Table(std::vector<Card_Record> colours) : colours_(std::move(colours)) {
    if (colours_.size() > static_cast<std::size_t>(Card_Capacity)) colours_.resize(Card_Capacity);
}

const Card_Record& Card_Table::entry(int n) const {
    static const Card_Record none;
    return n >= 1 && n <= count() ? colours_[static_cast<std::size_t>(n - 1)] : none;
}

bool Card_Table::set(int n, Card_Record record) {
    if (n < 1 || n > count()) return false;
    colours_[static_cast<std::size_t>(n - 1)] = std::move(record);
    return true;
}

bool Card_Table::append(Card_Record record) {
    if (full()) return false;
    colours_.push_back(std::move(record));
    return true;
}

bool Card_Table::remove(int n) {
    if (n < 1 || n > count()) return false;
    colours_.erase(colours_.begin() + (n - 1));
    return true;
}

QString card_sort_key(const QString& code) {
    return (QStringLiteral("0000000000") + platform::trim_blanks(code)).right(8);
}

void Sort_Card(Card_Table& table) {
    std::vector<std::pair<QString, Card_Record>> keyed;
    keyed.reserve(table.colours_.size());
    for (Card_Record& colour : table.colours_)
        keyed.emplace_back(card_sort_key(colour.Codigo), std::move(colour));
    // A stable sort on the key gives the bubble sort's order: that sort only exchanges neighbours
    // whose keys are strictly out of order, so equal keys never pass each other.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) table.colours_[i] = std::move(keyed[i].second);
}

} // namespace cards
