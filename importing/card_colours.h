#pragma once

#include "card_library/card_table.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace zaduduzi {

// The colours of the card the conversion takes its threads from: program-wide, empty until a
// card has been read (Card_Count 0), at most 1000 entries. The automatic conversion replaces it
// with the colours it keeps for one run and has the whole card read again at its end.
cards::Card_Table& Card_Table();
int Card_Count();

// The names of the colour cards in the folder "paletas" as the card list shows them: each file
// name without its extension, trimmed and upper-cased, in the folder's alphabetical order.
QStringList Card_List_Names();

// Which of `names` the card list selects: the one the setting "Carta" names (compared trimmed and
// without regard to case) when it is listed, else the first; -1 for an empty list.
int Remembered_Card_Index(const QStringList& names, const QString& remembered);

// Reads the card `name` into Card_Table() (found without regard to case; at most 1000 colours).
// A missing, unreadable or empty card leaves the table empty.
void Load_Colour_Card(const QString& name);

// The setting "Carta" of the section "Configuracion", shared with the designer.
QString Remembered_Card();
void Remember_Card(const QString& name);

// The card colour nearest to (R, G, B): the entry number 1..count of `card`, 0 for an empty card.
// Nearest by the squared distance in RGB. Of several equally near entries only the last two in
// card order compete: the later one wins when its mean grey is strictly nearer to the colour's,
// otherwise the earlier one. This is the plain walk over the card, one colour at a time.
int Match_Card_Colour(const cards::Card_Table& card, int R, int G, int B);

// The same rule for a whole picture's worth of colours. The card is held as three arrays of
// channels, and every colour asked once is remembered (a picture repeats its colours many times
// over), so each distinct colour of a picture costs one walk over the card. The answers are those
// of Match_Card_Colour.
class Card_Matcher {
public:
    explicit Card_Matcher(const cards::Card_Table& card);
    Card_Matcher(const Card_Matcher&) = delete;
    Card_Matcher& operator=(const Card_Matcher&) = delete;

    int count() const { return static_cast<int>(red_.size()); }
    int match(int R, int G, int B) {
        const std::uint32_t key = static_cast<std::uint32_t>(R) |
                                  (static_cast<std::uint32_t>(G) << 8) |
                                  (static_cast<std::uint32_t>(B) << 16);
        if (key == last_key_) return last_entry_;
        if (red_.empty()) return 0;
        if (!memo_) allocate_memo();
        std::uint16_t& entry = memo_.get()[key];
        // 0 is never an answer once the card has colours; it marks "not asked yet".
        if (entry == 0) entry = static_cast<std::uint16_t>(walk(R, G, B));
        last_key_ = key;
        last_entry_ = entry;
        return entry;
    }

private:
    struct Free {
        void operator()(std::uint16_t* p) const;
    };
    void allocate_memo();
    int walk(int R, int G, int B) const;

    std::vector<float> red_, green_, blue_;
    // The walk's scratch: one distance per entry.
    mutable std::vector<float> distance_;
    // One answer per 24-bit colour, zero until asked; its pages come from the system only as the
    // colours of a picture touch them.
    std::unique_ptr<std::uint16_t, Free> memo_;
    std::uint32_t last_key_ = 0xFFFFFFFFu;
    int last_entry_ = 0;
};

} // namespace zaduduzi
