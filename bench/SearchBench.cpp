// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeGrid.h"
#include "PathSearch.h"
#include "SearchRecord.h"
#include "SearchReplay.h"
#include "SettingsComparison.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace {

// The costliest 21 x 14 maze found, from open fields, serpentines, combs and random mazes
// grown cell by cell towards more work. Loop elimination dominates: it scans the rest of the
// route from every cell, so a long route without shortcuts costs the square of its length.
// The single-cell corridors on the left force a route of over 160 steps in either order; the
// open area on the right adds detours nested so that three passes each scan it whole.
constexpr std::array<const char *, MaxSearchY + 1> WorstMaze = {
    ".#...#...#.......#...",
    ".#.#.#.#.#.#.......#.",
    ".#.#.#.#.#.#.#...#.#.",
    ".#.#.#.#.#.#.......#.",
    ".#.#.#.#.#.#.#.....#.",
    ".#.#.#.#.#.#....#..#.",
    ".#.#.#.#.#.#..#..#.#.",
    ".#.#.#.#.#.#.#.....#.",
    ".#.#.#.#.#.#.#..#.#..",
    ".#.#.#.#.#.#..#....#.",
    ".#.#.#.#.#..#..#.#.#.",
    ".#.#.#.#.#.#..#.#..#.",
    ".#.#.#.#.#.#.#..#.#..",
    "...#...#...#......#.#",
};

struct BenchSearch {
    MazeGrid grid;
    PathSearch search;
};

BenchSearch WorstSearch(bool apriori)
{
    BenchSearch bench;
    bench.grid.ResizeMaze(MaxSearchX + 1, MaxSearchY + 1);
    for (std::int32_t y = 0; y <= MaxSearchY; ++y) {
        for (std::int32_t x = 0; x <= MaxSearchX; ++x)
            bench.grid.MazeCells(x, y) = WorstMaze[y][x] == '#' ? CellWall : CellPathway;
    }
    bench.search.GoalX = 19;
    bench.search.GoalY = 13;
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

// While the comparison window is open it is refreshed after every search, on the event loop,
// before the runner sets off: four recorded searches and a breadth-first one in 10 ms at most.
constexpr double ComparisonBudgetMs = 10.0;

void CompareSettingsWorst(benchmark::State &state)
{
    BenchSearch bench = WorstSearch(false);
    const CellXY goal{bench.search.GoalX, bench.search.GoalY};
    SettingsComparison comparison;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        comparison = CompareSettings(bench.grid, {bench.search.StartX, bench.search.StartY}, goal);
        benchmark::DoNotOptimize(comparison);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2), ms.end());
    const double median = ms[ms.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["budget_ms"] = ComparisonBudgetMs;
    if (!comparison.shortest.found)
        state.SkipWithError("no route in the benchmark maze");
    else if (median > ComparisonBudgetMs)
        state.SkipWithError("the comparison takes longer than its budget");
}
BENCHMARK(CompareSettingsWorst)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
