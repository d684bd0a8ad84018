// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeGrid.h"
#include "PathSearch.h"
#include "ShortestRoute.h"

#include <benchmark/benchmark.h>

namespace {

constexpr CellXY FarCorner{MaxSearchX, MaxSearchY};

MazeGrid OpenField(std::int32_t size)
{
    MazeGrid grid;
    grid.ResizeMaze(size, size);
    return grid;
}

// Wall rows with one gap at alternate ends: the only route walks every row of the window,
// the longest route the window allows without dead ends.
MazeGrid Serpentine(std::int32_t size)
{
    MazeGrid grid = OpenField(size);
    for (std::int32_t y = 1; y < MaxSearchY; y += 2) {
        const std::int32_t gap = (y / 2) % 2 == 0 ? MaxSearchX : 0;
        for (std::int32_t x = 0; x <= MaxSearchX; ++x)
            grid.MazeCells(x, y) = x == gap ? CellPathway : CellWall;
    }
    return grid;
}

void Measure(benchmark::State &state, const MazeGrid &grid)
{
    ShortestRoute route;
    for (auto _ : state) {
        route = FindShortestRoute(grid, {0, 0}, FarCorner);
        benchmark::DoNotOptimize(route.Cells.data());
    }
    if (!route.Found)
        state.SkipWithError("no route in the benchmark maze");
    state.counters["length"] = route.Length;
    state.counters["expanded"] = route.Expanded;
}

// The argument is the maze's side: the window's own size, and a large maze of which the
// search still reads only the window.
void ShortestRouteOpenField(benchmark::State &state)
{
    Measure(state, OpenField(static_cast<std::int32_t>(state.range(0))));
}
BENCHMARK(ShortestRouteOpenField)->Arg(MaxSearchX + 1)->Arg(4096)->Unit(benchmark::kMicrosecond);

void ShortestRouteSerpentine(benchmark::State &state)
{
    Measure(state, Serpentine(static_cast<std::int32_t>(state.range(0))));
}
BENCHMARK(ShortestRouteSerpentine)->Arg(MaxSearchX + 1)->Arg(4096)->Unit(benchmark::kMicrosecond);

// The depth-first search on the same serpentine, for scale.
void DepthFirstSerpentine(benchmark::State &state)
{
    MazeGrid grid = Serpentine(MaxSearchX + 1);
    PathSearch search;
    search.GoalX = FarCorner.x;
    search.GoalY = FarCorner.y;
    PathBuffer path;
    SilentMessages messages;
    for (auto _ : state) {
        FindPath(grid, search, path, messages);
        benchmark::DoNotOptimize(path.PathLength);
    }
    if (!search.PathFound)
        state.SkipWithError("no route in the benchmark maze");
    state.counters["length"] = path.PathLength;
}
BENCHMARK(DepthFirstSerpentine)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
