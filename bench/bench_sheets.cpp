// Worksheets: drawing the puzzles of a sheet from its seed, and writing the
// sheet with its key as a PDF document (into memory), on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "print/logic/sheet.h"
#include "print/window/sheet_pages.h"

namespace {

// The largest sheet of the largest square: 60 puzzles of 6 x 6 for 1000.
print::SheetRequest largest(std::uint32_t seed) { return {app::Game::Magic6, {1000}, print::kMostPuzzles, seed}; }

void BM_MakeSheet(benchmark::State& state) {
    std::uint32_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(print::makeSheet(largest(seed++ % print::kSeeds)));
}
BENCHMARK(BM_MakeSheet)->Unit(benchmark::kMillisecond);

// From the request to the PDF bytes: the puzzles, then 30 pages of puzzles
// and 30 of the key on A4.
void BM_SheetToPdf(benchmark::State& state) {
    const bool key = state.range(0) != 0;
    std::uint32_t seed = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const print::Sheet sheet = print::makeSheet(largest(seed++ % print::kSeeds));
        const QByteArray pdf = print::sheetPdf(sheet, key ? print::Printed::PuzzlesAndKey : print::Printed::Puzzles,
                                               QPageSize(QPageSize::A4));
        bytes = static_cast<std::size_t>(pdf.size());
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pdf_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_SheetToPdf)->Arg(1)->Arg(0)->ArgName("key")->Unit(benchmark::kMillisecond);

// One page of every game, with its key.
void BM_OnePageOfEachGame(benchmark::State& state) {
    const app::GameInfo& info = app::games()[static_cast<std::size_t>(state.range(0))];
    const int count = print::puzzlesPerPage(info.game, 210, 297);
    std::vector<std::int32_t> numbers{info.start.highest};
    if (print::numberFixesPuzzle(info.game))
        for (std::int32_t n = info.start.highest - 1; static_cast<int>(numbers.size()) < count; --n)
            numbers.insert(numbers.begin(), n);
    std::uint32_t seed = 0;
    for (auto _ : state) {
        const print::Sheet sheet = print::makeSheet({info.game, numbers, count, seed++ % print::kSeeds});
        benchmark::DoNotOptimize(
            print::sheetPdf(sheet, print::Printed::PuzzlesAndKey, QPageSize(QPageSize::A4)).size());
    }
    state.SetLabel(std::string(info.cliName));
}
BENCHMARK(BM_OnePageOfEachGame)
    ->DenseRange(0, static_cast<int>(app::games().size()) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
