// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeGrid.h"
#include "MazeText.h"
#include "MazeTextReader.h"
#include "PathSearch.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t BigSize = 4000;

// Walls and pathways in an irregular but fixed mix, like a drawn maze.
MazeGrid BigMaze()
{
    MazeGrid grid;
    grid.ResizeMaze(BigSize, BigSize);
    std::uint32_t state = 12345;
    for (std::int32_t y = 0; y < BigSize; ++y) {
        std::int32_t *row = grid.MazeCells.Row(y);
        for (std::int32_t x = 0; x < BigSize; ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = (state >> 28) < 5 ? CellWall : CellPathway;
        }
    }
    return grid;
}

const std::string &BigText()
{
    static const std::string text = WriteMazeText(BigMaze());
    return text;
}

void ReadMaze(benchmark::State &state)
{
    const std::string &text = BigText();
    MazeGrid grid;
    grid.ResizeMaze(BigSize, BigSize);
    SilentMessages messages;
    // Each load reads into the table the one before replaced, as repeated loads may: fresh
    // memory would measure the system's page faults, not the reader.
    CellTable spare(BigSize, BigSize);
    spare.Fill(CellWall);
    grid.MazeCells.Fill(CellWall);
    for (auto _ : state) {
        MazeTextReader reader(grid, messages, std::move(spare));
        reader.Feed(text);
        if (!reader.Finish())
            state.SkipWithError("read failed");
        spare = reader.TakeReplacedCells();
        benchmark::DoNotOptimize(grid.MazeCells.Row(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadMaze)->Unit(benchmark::kMillisecond);

// The floor for reading: numbers only, no header, row or error handling.
void ReadBaselineFromChars(benchmark::State &state)
{
    const std::string &text = BigText();
    std::vector<std::int32_t> cells(static_cast<std::size_t>(BigSize) * BigSize + 2);
    for (auto _ : state) {
        const char *p = text.data();
        const char *const end = p + text.size();
        std::int32_t *out = cells.data();
        while (p != end) {
            if (*p == ',' || *p == '\r' || *p == '\n') {
                ++p;
                continue;
            }
            p = std::from_chars(p, end, *out++).ptr;
        }
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadBaselineFromChars)->Unit(benchmark::kMillisecond);

void WriteMaze(benchmark::State &state)
{
    const MazeGrid grid = BigMaze();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = WriteMazeText(grid);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(WriteMaze)->Unit(benchmark::kMillisecond);

// The floor for writing: to_chars into a buffer allocated once.
void WriteBaselineToChars(benchmark::State &state)
{
    const MazeGrid grid = BigMaze();
    std::vector<char> buffer(static_cast<std::size_t>(BigSize) * (BigSize * 12 + 2) + 32);
    std::size_t bytes = 0;
    for (auto _ : state) {
        char *out = buffer.data();
        char *const end = out + buffer.size();
        out = std::to_chars(out, end, grid.MazeSizeX).ptr;
        *out++ = ',';
        out = std::to_chars(out, end, grid.MazeSizeY).ptr;
        *out++ = ',';
        *out++ = '\r';
        *out++ = '\n';
        for (std::int32_t y = 0; y < grid.MazeSizeY; ++y) {
            const std::int32_t *row = grid.MazeCells.Row(y);
            for (std::int32_t x = 0; x < grid.MazeSizeX; ++x) {
                out = std::to_chars(out, end, row[x]).ptr;
                *out++ = ',';
            }
            *out++ = '\r';
            *out++ = '\n';
        }
        bytes = static_cast<std::size_t>(out - buffer.data());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(WriteBaselineToChars)->Unit(benchmark::kMillisecond);

// Open from disk into the maze the program starts with: file read, resize and parse.
void ColdLoad(benchmark::State &state)
{
    const std::string &text = BigText();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("wendmark-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".txt");
    {
        std::ofstream out(file, std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    SilentMessages messages;
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        std::string loaded(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(loaded.data(), static_cast<std::streamsize>(loaded.size()));
        MazeGrid grid;
        grid.NewMaze();
        if (!ReadMazeText(grid, loaded, messages))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(grid.MazeCells.Row(0));
    }
    std::filesystem::remove(file);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ColdLoad)->Unit(benchmark::kMillisecond);

// The same window on any maze: columns of wall with gaps at alternate ends, so the route
// snakes and the search has dead ends to back out of.
void DrawSearchWindow(MazeGrid &grid)
{
    for (std::int32_t x = 0; x <= MaxSearchX; ++x) {
        for (std::int32_t y = 0; y <= MaxSearchY; ++y) {
            const bool wallColumn = x % 4 == 2;
            const std::int32_t gap = (x / 4) % 2 == 0 ? MaxSearchY : 0;
            const bool pillar = x % 4 == 0 && y % 3 == 1 && x > 0 && y < MaxSearchY;
            grid.MazeCells(x, y) = (wallColumn && y != gap) || pillar ? CellWall : CellPathway;
        }
    }
}

void FindPathOn(benchmark::State &state)
{
    const auto size = static_cast<std::int32_t>(state.range(0));
    MazeGrid grid;
    grid.ResizeMaze(size, size);
    DrawSearchWindow(grid);
    PathSearch search;
    search.GoalX = MaxSearchX;
    search.GoalY = MaxSearchY;
    PathBuffer path;
    SilentMessages messages;
    for (auto _ : state) {
        FindPath(grid, search, path, messages);
        benchmark::DoNotOptimize(path.PathLength);
    }
    if (!search.PathFound)
        state.SkipWithError("no path in the benchmark maze");
    state.counters["pathLength"] = path.PathLength;
}
BENCHMARK(FindPathOn)->Arg(StartupMazeSize)->Arg(BigSize)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
