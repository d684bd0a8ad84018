// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeGenerator.h"
#include "PathSearch.h"
#include "SearchFigures.h"
#include "SearchRecord.h"
#include "UserMessages.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

// The largest maze, searched whole from one corner room to the opposite one.
constexpr std::int32_t BigSide = 4096;
constexpr CellXY BigStart{0, 0};
constexpr CellXY BigGoal{BigSide - 2, BigSide - 2};
// The whole-maze search may cost this many breadth-first searches between the same cells.
constexpr double WholeMazeBudget = 1.5;

const MazeGrid &BigMaze()
{
    static const MazeGrid grid = [] {
        MazeGrid made;
        GeneratorSettings settings;
        settings.Algorithm = MazeAlgorithm::DepthFirst;
        settings.Seed = 1;
        settings.SizeX = BigSide;
        settings.SizeY = BigSide;
        settings.Openings = 10;
        GenerateMaze(made, settings);
        return made;
    }();
    return grid;
}

// The anchor: the plainest search that finds the destination at all. A queue of cell
// indices, one visited byte a cell, stopping at the destination. Returns the cells taken.
std::size_t PlainBreadthFirst(const MazeGrid &grid, CellXY start, CellXY goal)
{
    const std::int32_t columns = grid.MazeSizeX;
    const std::int32_t rows = grid.MazeSizeY;
    std::vector<std::uint8_t> visited(grid.MazeCells.CellCount(), 0);
    std::vector<std::int32_t> queue;
    queue.reserve(visited.size());
    const std::int32_t goalIndex = goal.y * columns + goal.x;
    queue.push_back(start.y * columns + start.x);
    visited[static_cast<std::size_t>(queue.back())] = 1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::int32_t index = queue[head];
        if (index == goalIndex)
            return head + 1;
        const std::int32_t x = index % columns;
        const std::int32_t y = index / columns;
        for (std::size_t d = 0; d < DirX.size(); ++d) {
            const std::int32_t nx = x + DirX[d];
            const std::int32_t ny = y + DirY[d];
            if (nx < 0 || ny < 0 || nx >= columns || ny >= rows)
                continue;
            const std::int32_t next = ny * columns + nx;
            if (visited[static_cast<std::size_t>(next)] != 0 || grid.MazeCells(nx, ny) != CellPathway)
                continue;
            visited[static_cast<std::size_t>(next)] = 1;
            queue.push_back(next);
        }
    }
    return 0;
}

double Milliseconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The whole-maze search as the destination click runs it: recorded for "Show the search",
// with loop elimination and the figures for the status bar. Sample by sample beside the
// anchor, so that a busy machine slows both alike; the ratio of the medians is the figure.
void WholeMazeSearch(benchmark::State &state)
{
    MazeGrid grid = BigMaze();
    PathSearch search;
    search.Area = WholeMazeArea(grid);
    search.StartX = BigStart.x;
    search.StartY = BigStart.y;
    search.GoalX = BigGoal.x;
    search.GoalY = BigGoal.y;
    PathBuffer path;
    SearchRecord record;
    SilentMessages messages;
    SearchFigures figures;
    std::size_t anchorCells = 0;
    std::vector<double> anchorMs;
    std::vector<double> searchMs;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        anchorCells = PlainBreadthFirst(grid, BigStart, BigGoal);
        benchmark::DoNotOptimize(anchorCells);
        const auto middle = std::chrono::steady_clock::now();
        FindPath(grid, search, path, messages, &record);
        figures = FiguresOf(record);
        benchmark::DoNotOptimize(figures);
        const auto end = std::chrono::steady_clock::now();
        anchorMs.push_back(Milliseconds(begin, middle));
        searchMs.push_back(Milliseconds(middle, end));
    }
    const double anchor = Median(anchorMs);
    const double searched = Median(searchMs);
    state.counters["anchor_median_ms"] = anchor;
    state.counters["search_median_ms"] = searched;
    state.counters["search_per_anchor"] = searched / anchor;
    state.counters["route"] = path.PathLength;
    state.counters["route_found"] = figures.routeBeforeElimination;
    state.counters["entered"] = figures.entered;
    state.counters["anchor_cells"] = static_cast<double>(anchorCells);
    state.counters["replayable"] = record.TooLongToReplay() ? 0 : 1;
    if (!search.PathFound || anchorCells == 0)
        state.SkipWithError("no route in the benchmark maze");
    else if (searched > WholeMazeBudget * anchor)
        state.SkipWithError("the whole-maze search costs more than its budget");
}
BENCHMARK(WholeMazeSearch)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
