// Sorting a full card of 1000 colours by code, beside the bubble sort in full passes whose order
// it keeps; and decoding a full card file.

#include "card_library/card_table.h"
#include "formats/card_file.h"

#include <benchmark/benchmark.h>
#include <random>
#include <utility>
#include <vector>

namespace {

cards::Card_Table random_card() {
    std::mt19937 random(1000);
    const QString alphabet = QStringLiteral("0123456789ABCDEZ");
    cards::Card_Table table;
    for (int i = 1; i <= cards::Card_Capacity; ++i) {
        QString code;
        const int length = 1 + static_cast<int>(random() % 5);
        for (int k = 0; k < length; ++k)
            code += alphabet[static_cast<qsizetype>(random() % alphabet.size())];
        table.append({static_cast<std::uint8_t>(i % 256), 0, 0, code, QString::number(i)});
    }
    return table;
}

void BM_Sort_Card(benchmark::State& state) {
    const cards::Card_Table card = random_card();
    for (auto _ : state) {
        cards::Card_Table table = card;
        cards::Sort_Card(table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_Sort_Card)->Unit(benchmark::kMicrosecond);

// The baseline: every pass compares every pair of neighbours, forming both keys each time.
void BM_Bubble_Sort(benchmark::State& state) {
    const cards::Card_Table card = random_card();
    for (auto _ : state) {
        std::vector<formats::Card_Record> v(card.colours().begin(), card.colours().end());
        const std::size_t n = v.size();
        for (std::size_t pass = 0; pass < n; ++pass)
            for (std::size_t j = 0; j + 1 < n; ++j)
                if (cards::card_sort_key(v[j].Codigo) > cards::card_sort_key(v[j + 1].Codigo))
                    std::swap(v[j], v[j + 1]);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_Bubble_Sort)->Unit(benchmark::kMillisecond);

void BM_Read_Card_Colours(benchmark::State& state) {
    const cards::Card_Table card = random_card();
    const QByteArray file = formats::write_card_colours({}, card.colours(), std::nullopt);
    for (auto _ : state) benchmark::DoNotOptimize(formats::read_card_colours(file));
}
BENCHMARK(BM_Read_Card_Colours)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
