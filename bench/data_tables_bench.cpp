// Costs of the title scene's data: splitting and reading the ten tables, and filling the record lists;
// and the reading of the tables against Python's csv module doing the same work (tables_python.py).
#include <benchmark/benchmark.h>
#include <stdio.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "game/data/CSVReader.h"
#include "game/data/DataController.h"
#include "game/data/StageTexts.h"

namespace {

std::string ReadFile(const std::string& relative) {
    std::ifstream in(std::string(RAVUDE_TEST_CONTENT_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const CSVReader::TableTexts& GameTables() {
    static const CSVReader::TableTexts tables = [] {
        CSVReader::TableTexts t;
        for (int i = 0; i < CSVReader::kTableCount; ++i) {
            t[static_cast<size_t>(i)] = {CSVReader::kSlotNames[static_cast<size_t>(i)],
                                         ReadFile(CSVReader::kDefaultPaths[static_cast<size_t>(i)])};
        }
        return t;
    }();
    return tables;
}

StageTexts GameStageTexts() {
    StageTexts s;
    s.bonusData = StageTexts::SplitEntries(ReadFile(StageTexts::kDefaultBonusPath));
    s.cupData = StageTexts::SplitEntries(ReadFile(StageTexts::kDefaultCupPath));
    s.cupDataHard = StageTexts::SplitEntries(ReadFile(StageTexts::kDefaultCupHardPath));
    s.cupDataHell = StageTexts::SplitEntries(ReadFile(StageTexts::kDefaultCupHellPath));
    return s;
}

// Splitting and typed reading of all ten tables, as the title scene's reader does once per load.
void BM_ReadAllTenTables(benchmark::State& state) {
    const auto& tables = GameTables();
    size_t bytes = 0;
    for (const auto& t : tables) bytes += t.text->size();
    engine::Engine engine;  // the rows belong to its game context
    for (auto _ : state) {
        services::Status status = CSVReader::ReadTables(tables);
        if (!status) state.SkipWithError(status.Message().c_str());
        benchmark::DoNotOptimize(CSVReader::Rows().dataItems.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_ReadAllTenTables)->Unit(benchmark::kMicrosecond);

// The largest table alone, split into its grid.
void BM_SplitItemGrid(benchmark::State& state) {
    const std::string& items = *GameTables()[1].text;
    for (auto _ : state) benchmark::DoNotOptimize(CSVReader::SplitCsvGrid(items));
    state.SetBytesProcessed(static_cast<int64_t>(items.size()) * state.iterations());
}
BENCHMARK(BM_SplitItemGrid)->Unit(benchmark::kMicrosecond);

// Reading the tables and turning them into the record lists with their per-stage texts.
void BM_ReadTablesAndFillLists(benchmark::State& state) {
    const auto& tables = GameTables();
    const StageTexts texts = GameStageTexts();
    engine::Engine engine;
    for (auto _ : state) {
        DataController lists;  // empty, as a new engine's
        CSVReader::ReadTables(tables);
        services::Status status = lists.AppendTableRecords(texts);
        if (!status) state.SkipWithError(status.Message().c_str());
        benchmark::DoNotOptimize(lists.Items.data());
    }
}
BENCHMARK(BM_ReadTablesAndFillLists)->Unit(benchmark::kMicrosecond);

// Seconds Python takes for one reading of the ten tables (best of its rounds), or none when it cannot run.
double PythonSecondsPerRead() {
    const std::string command = std::string("python3 '") + RAVUDE_BENCH_SOURCE_DIR + "/tables_python.py' '" +
                                RAVUDE_TEST_CONTENT_DIR + "' 30";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return 0;
    char line[256] = {};
    std::string out;
    while (fgets(line, sizeof line, pipe)) out += line;
    if (pclose(pipe) != 0) return 0;
    const std::string prefix = "seconds_per_read=";
    auto at = out.find(prefix);
    return at == std::string::npos ? 0 : std::atof(out.c_str() + at + prefix.size());
}

// The C++ reading of the ten tables, timed here as Python's is timed there (best of the rounds), and how
// many times faster it is.
void BM_ReadAllTenTablesAgainstPython(benchmark::State& state) {
    const double python = PythonSecondsPerRead();
    if (python <= 0) return state.SkipWithError("python3 or bench/tables_python.py did not run");
    const auto& tables = GameTables();
    engine::Engine engine;  // the rows belong to its game context
    double best = 1e9;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        services::Status status = CSVReader::ReadTables(tables);
        auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!status) state.SkipWithError(status.Message().c_str());
        best = std::min(best, seconds);
    }
    state.counters["cpp_us"] = best * 1e6;
    state.counters["python_us"] = python * 1e6;
    state.counters["times_faster"] = python / best;
}
BENCHMARK(BM_ReadAllTenTablesAgainstPython)->Unit(benchmark::kMicrosecond);

// A catalogue lookup near the end of the list, as the item screens make per shown item.
void BM_CatalogueLookup(benchmark::State& state) {
    engine::Engine engine;
    CSVReader::ReadTables(GameTables());
    DataController lists;
    lists.AppendTableRecords(GameStageTexts());
    for (auto _ : state) benchmark::DoNotOptimize(lists.GetInfoItemBytype(8, 12, 2, 0));
}
BENCHMARK(BM_CatalogueLookup);

}  // namespace

BENCHMARK_MAIN();
