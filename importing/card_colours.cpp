#include "importing/card_colours.h"

#include "card_library/card_store.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace zaduduzi {

namespace {

const QString Section = QStringLiteral("Configuracion");
const QString Key = QStringLiteral("Carta");

int squared_distance(const cards::Card_Record& entry, int R, int G, int B) {
    const int dr = entry.R - R;
    const int dg = entry.G - G;
    const int db = entry.B - B;
    return dr * dr + dg * dg + db * db;
}

// Of two equally near entries, the later one wins only when strictly nearer in mean grey.
int settle_tie(int earlier, int later, int er, int eg, int eb, int lr, int lg, int lb, int R, int G,
               int B) {
    const double q = (R + G + B) / 3.0;
    const double g_later = (lr + lg + lb) / 3.0;
    const double g_earlier = (er + eg + eb) / 3.0;
    return std::fabs(q - g_later) < std::fabs(q - g_earlier) ? later : earlier;
}

} // namespace

cards::Card_Table& Card_Table() {
    static cards::Card_Table table;
    return table;
}

int Card_Count() {
    return Card_Table().count();
}

QStringList Card_List_Names() {
    QStringList names = cards::Card_Names();
    for (QString& name : names) name = platform::trim_blanks(name).toUpper();
    return names;
}

int Remembered_Card_Index(const QStringList& names, const QString& remembered) {
    if (names.isEmpty()) return -1;
    const QString wanted = platform::trim_blanks(remembered).toUpper();
    if (!wanted.isEmpty()) {
        const qsizetype found = names.indexOf(wanted);
        if (found > 0) return static_cast<int>(found);
    }
    return 0;
}

void Load_Colour_Card(const QString& name) {
    Card_Table() = cards::Read_Card(name);
}

QString Remembered_Card() {
    return platform::settings::get(platform::settings::Application, Section, Key, QString());
}

void Remember_Card(const QString& name) {
    platform::settings::save(platform::settings::Application, Section, Key, name);
}

int Match_Card_Colour(const cards::Card_Table& card, int R, int G, int B) {
    int best = 20000000;
    int last = 0;     // L: the last candidate
    int previous = 0; // P: the candidate before it
    for (int k = 1; k <= card.count(); ++k) {
        const int d = squared_distance(card.entry(k), R, G, B);
        if (d <= best) {
            previous = last;
            last = k;
            best = d;
        }
    }
    if (last == 0) return 0;
    if (previous == 0 || squared_distance(card.entry(previous), R, G, B) != best) return last;
    const cards::Card_Record& p = card.entry(previous);
    const cards::Card_Record& l = card.entry(last);
    return settle_tie(previous, last, p.R, p.G, p.B, l.R, l.G, l.B, R, G, B);
}

Card_Matcher::Card_Matcher(const cards::Card_Table& card) {
    const auto n = static_cast<std::size_t>(card.count());
    red_.reserve(n);
    green_.reserve(n);
    blue_.reserve(n);
    for (const cards::Card_Record& entry : card.colours()) {
        red_.push_back(entry.R);
        green_.push_back(entry.G);
        blue_.push_back(entry.B);
    }
    distance_.resize(n);
}

void Card_Matcher::Free::operator()(std::uint16_t* p) const {
    std::free(p);
}

void Card_Matcher::allocate_memo() {
    void* block = std::calloc(std::size_t{1} << 24, sizeof(std::uint16_t));
    if (!block) throw std::bad_alloc();
    memo_.reset(static_cast<std::uint16_t*>(block));
}

int Card_Matcher::walk(int R, int G, int B) const {
    // The distances first, in one loop the compiler runs several entries at a time (in single
    // floats, which hold every distance, at most 195,075, exactly); then the least of them, and
    // the last two entries at it, the only ones the tie rule compares: the plain walk's candidate
    // before its last is the latest earlier entry at the same distance, when there is one.
    const int n = count();
    const float* r = red_.data();
    const float* g = green_.data();
    const float* b = blue_.data();
    float* d = distance_.data();
    const auto fr = static_cast<float>(R);
    const auto fg = static_cast<float>(G);
    const auto fb = static_cast<float>(B);
    for (int i = 0; i < n; ++i) {
        const float dr = r[i] - fr;
        const float dg = g[i] - fg;
        const float db = b[i] - fb;
        d[i] = dr * dr + dg * dg + db * db;
    }
    float best = d[0];
    for (int i = 1; i < n; ++i) best = std::min(best, d[i]);
    int last = n - 1;
    while (d[last] != best) --last;
    int previous = last - 1;
    while (previous >= 0 && d[previous] != best) --previous;
    if (previous < 0) return last + 1;
    const auto channel = [](float v) { return static_cast<int>(v); };
    return settle_tie(previous + 1, last + 1, channel(r[previous]), channel(g[previous]),
                      channel(b[previous]), channel(r[last]), channel(g[last]), channel(b[last]), R,
                      G, B);
}

} // namespace zaduduzi
