// Loading a window's texts: every Lee opens, reads and closes the language file, as the
// language editor's changes must be seen at once. Forty texts is a large window.

#include "common/idioma.h"
#include "common/program_name.h"
#include "formats/language_record.h"
#include "platform/files.h"
#include "platform/program.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Texts = 40;

void Window_Load_Texts(benchmark::State& state) {
    QTemporaryDir dir;
    platform::program::set_folder(dir.path());
    QDir().mkpath(dir.path() + QStringLiteral("/doruva"));
    common::set_program_name(common::Program_Designer);
    common::Idioma idioma;
    idioma.Inicia(0);
    for (int n = 0; n < Texts; ++n)
        idioma.Guarda(n, QStringLiteral("Texto de la ventana %1").arg(n));
    for (auto _ : state) {
        common::Idioma window;
        window.Inicia(0);
        for (int n = 0; n < Texts; ++n) benchmark::DoNotOptimize(window.Lee(n));
    }
    state.SetItemsProcessed(state.iterations() * Texts);
}
BENCHMARK(Window_Load_Texts)->Unit(benchmark::kMicrosecond);

// The floor: decoding the same records from memory.
void Baseline_Decode(benchmark::State& state) {
    QByteArray file;
    for (int n = 0; n < Texts; ++n) {
        file.resize(formats::language_record_offset(n) + formats::Language_Record_Size, '\0');
        file.replace(
            formats::language_record_offset(n), formats::Language_Record_Size,
            formats::encode_language_record(QStringLiteral("Texto de la ventana %1").arg(n)));
    }
    for (auto _ : state)
        for (int n = 0; n < Texts; ++n)
            benchmark::DoNotOptimize(formats::decode_language_record(QByteArrayView(file).sliced(
                formats::language_record_offset(n), formats::Language_Record_Size)));
    state.SetItemsProcessed(state.iterations() * Texts);
}
BENCHMARK(Baseline_Decode)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
