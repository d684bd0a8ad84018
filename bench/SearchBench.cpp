// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchSupport.h"
#include "MazeGrid.h"
#include "PathSearch.h"
#include "SearchRecord.h"
#include "SearchReplay.h"
#include "SettingsComparison.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct BenchSearch {
    MazeGrid grid;
    PathSearch search;
};

BenchSearch WorstSearch(bool apriori)
{
    BenchSearch bench;
    bench.grid = WorstSearchMaze();
    bench.search.GoalX = WorstSearchGoal.x;
    bench.search.GoalY = WorstSearchGoal.y;
    bench.search.UseApriori = apriori;
    return bench;
}

// The longest record there can be: an open maze with the destination just beyond the search
// window, so every window cell is entered, tried in all four directions and backed out of.
BenchSearch LongestRecordSearch(bool apriori)
{
    BenchSearch bench;
    bench.grid.NewMaze();
    bench.search.GoalX = MaxSearchX + 1;
    bench.search.GoalY = 0;
    bench.search.UseApriori = apriori;
    return bench;
}

void RunFindPath(benchmark::State &state, BenchSearch bench)
{
    const bool recording = state.range(1) != 0;
    PathBuffer path;
    SilentMessages messages;
    SearchRecord record;
    SearchRecord *const into = recording ? &record : nullptr;
    for (auto _ : state) {
        FindPath(bench.grid, bench.search, path, messages, into);
        benchmark::DoNotOptimize(path.PathLength);
        benchmark::DoNotOptimize(record.events.data());
    }
    state.counters["pathLength"] = path.PathLength;
    state.counters["events"] = static_cast<double>(record.events.size());
}

void FindPathWorst(benchmark::State &state)
{
    RunFindPath(state, WorstSearch(state.range(0) != 0));
}
BENCHMARK(FindPathWorst)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"apriori", "record"})->Unit(benchmark::kMicrosecond);

// The most events for the least search: the recorder's share is largest here.
void FindPathLongestRecord(benchmark::State &state)
{
    RunFindPath(state, LongestRecordSearch(state.range(0) != 0));
}
BENCHMARK(FindPathLongestRecord)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"apriori", "record"})
    ->Unit(benchmark::kMicrosecond);

// Stepping back to the end of the longest record redraws from the first step.
void TintsAfterLastStep(benchmark::State &state)
{
    BenchSearch bench = LongestRecordSearch(false);
    PathBuffer path;
    SilentMessages messages;
    SearchRecord record;
    FindPath(bench.grid, bench.search, path, messages, &record);
    const std::vector<ReplayStep> steps = ReplayStepsOf(record);
    for (auto _ : state) {
        ReplayTints tints = TintsAfterSteps(record, steps, steps.size());
        benchmark::DoNotOptimize(tints);
    }
    state.counters["steps"] = static_cast<double>(steps.size());
}
BENCHMARK(TintsAfterLastStep)->Unit(benchmark::kMicrosecond);

// The comparison's own work on the worst maze; WindowBench's CompareSettingsWithWindow adds
// the open window's refresh, which the user waits for too.
void CompareSettingsWorst(benchmark::State &state)
{
    BenchSearch bench = WorstSearch(false);
    const CellXY goal{bench.search.GoalX, bench.search.GoalY};
    SettingsComparison comparison;
    for (auto _ : state) {
        comparison = CompareSettings(bench.grid, {bench.search.StartX, bench.search.StartY}, goal);
        benchmark::DoNotOptimize(comparison);
    }
    if (!comparison.shortest.found)
        state.SkipWithError("no route in the benchmark maze");
}
BENCHMARK(CompareSettingsWorst)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
