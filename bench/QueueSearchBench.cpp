// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What recording costs the queue searches: each search with its record against the same
// search without one, taken by turns so that a busy machine slows both alike.

#include "MazeGenerator.h"
#include "QueueSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Recording may cost at most this many plain searches.
constexpr double RecordBudget = 2.0;

struct Case {
    MazeGrid grid;
    PathSearch search;
};

// Open, the window's size, corner to corner.
Case OpenWindow()
{
    Case made;
    made.grid.MazeSizeX = MaxSearchX + 1;
    made.grid.MazeSizeY = MaxSearchY + 1;
    made.grid.NewMaze();
    made.search.GoalX = MaxSearchX;
    made.search.GoalY = MaxSearchY;
    return made;
}

// The largest maze, searched whole; its record stops at its limit.
Case BigMaze()
{
    Case made;
    GeneratorSettings settings;
    settings.Seed = 1;
    settings.SizeX = 4096;
    settings.SizeY = 4096;
    settings.Openings = 10;
    GenerateMaze(made.grid, settings);
    made.search.Area = WholeMazeArea(made.grid);
    made.search.GoalX = 4094;
    made.search.GoalY = 4094;
    return made;
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

template <typename Run>
double Microseconds(Run run)
{
    const auto begin = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
}

void Recording(benchmark::State &state, Case (*make)(), SearchKind kind)
{
    Case made = make();
    PathBuffer path;
    SearchRecord record;
    SilentMessages messages;
    std::vector<double> plain;
    std::vector<double> recorded;
    for (auto _ : state) {
        plain.push_back(Microseconds([&] { FindQueueRoute(made.grid, kind, made.search, path, messages); }));
        recorded.push_back(Microseconds([&] { FindQueueRoute(made.grid, kind, made.search, path, messages, &record); }));
        benchmark::DoNotOptimize(record.events.data());
    }
    const double anchor = Median(plain);
    const double searched = Median(recorded);
    state.counters["plain_median_us"] = anchor;
    state.counters["recorded_median_us"] = searched;
    state.counters["recorded_per_plain"] = searched / anchor;
    state.counters["taken"] = record.Figures().taken;
    state.counters["replayable"] = record.TooLongToReplay() ? 0 : 1;
    if (!made.search.PathFound)
        state.SkipWithError("no route in the benchmark maze");
    else if (searched > RecordBudget * anchor)
        state.SkipWithError("recording costs more than its budget");
}

BENCHMARK_CAPTURE(Recording, BreadthFirstOpenWindow, OpenWindow, SearchKind::BreadthFirst)->Iterations(2000);
BENCHMARK_CAPTURE(Recording, AStarOpenWindow, OpenWindow, SearchKind::AStar)->Iterations(2000);
BENCHMARK_CAPTURE(Recording, BreadthFirstBigMaze, BigMaze, SearchKind::BreadthFirst)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Recording, AStarBigMaze, BigMaze, SearchKind::AStar)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
